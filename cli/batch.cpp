#include "batch.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <poll.h>
#include <unistd.h>

#include "text/codage.h"

using namespace calendar;

namespace {

constexpr std::size_t kBlock = 64 * 1024;

// True when standard input has data, or its end, ready to be read without waiting.
bool InputWaiting() {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    return poll(&in, 1, 0) > 0;
}

// Reads one block more onto the end of `pending`; false at the end of the input.
bool ReadBlock(std::string& pending) {
    const std::size_t size = pending.size();
    pending.resize(size + kBlock);
    ssize_t got;
    do
        got = read(STDIN_FILENO, pending.data() + size, kBlock);
    while (got < 0 && errno == EINTR);
    pending.resize(size + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    return got > 0;
}

// The answers to the lines already seen: an answer depends on nothing but its line and the
// format, and a batch repeats the same dates over and over. Kept in a table of fixed room, made
// once, so that no line, seen or not, allocates: open addressing from the line's hash, and the
// table starts over once three quarters full. Long lines and long answers, which seldom repeat,
// are not kept.
class Answers {
public:
    explicit Answers(Format format) : format_(format) {}

    Statut Append(std::string_view line, std::string& out) {
        if (line.size() > kLongest)
            return Repondre(line, format_, out);
        if (!places_) {
            places_.reset(new Place[kPlaces]); // left as it is: a page is touched once used
            lines_ = std::make_unique<unsigned char[]>(kPlaces);
        }
        const unsigned char size = static_cast<unsigned char>(line.size() + 1);
        std::size_t i = Hash(line) & (kPlaces - 1);
        for (; lines_[i] != 0; i = (i + 1) & (kPlaces - 1)) {
            const Place& p = places_[i];
            if (lines_[i] == size && std::memcmp(p.bytes, line.data(), line.size()) == 0) {
                out.append(p.bytes + line.size(), p.answer);
                return p.statut;
            }
        }
        const std::size_t start = out.size();
        const Statut statut = Repondre(line, format_, out);
        const std::size_t answer = out.size() - start;
        if (answer > kRoom - line.size())
            return statut;
        if (++kept_ > kPlaces / 4 * 3) {
            std::memset(lines_.get(), 0, kPlaces);
            kept_ = 1;
            i = Hash(line) & (kPlaces - 1);
        }
        lines_[i] = size;
        Place& p = places_[i];
        p.answer = static_cast<unsigned char>(answer);
        p.statut = statut;
        std::memcpy(p.bytes, line.data(), line.size());
        std::memcpy(p.bytes + line.size(), out.data() + start, answer);
        return statut;
    }

private:
    static constexpr std::size_t kLongest = 64; // bytes of a line kept
    static constexpr std::size_t kRoom = 240;   // bytes of a line and its answer kept
    static constexpr std::size_t kPlaces = 16384;
    struct Place {
        unsigned char answer; // the answer's length
        Statut statut;
        char bytes[kRoom]; // the line, then its answer
    };
    // FNV-1a: lines are a few dozen bytes, too short for a stronger hash to pay.
    static std::size_t Hash(std::string_view s) {
        std::size_t h = 14695981039346656037u;
        for (char c : s)
            h = (h ^ static_cast<unsigned char>(c)) * 1099511628211u;
        return h ^ (h >> 29);
    }
    Format format_;
    std::unique_ptr<Place[]> places_;        // kPlaces, made at the first line kept
    std::unique_ptr<unsigned char[]> lines_; // each place's line length + 1; 0 for a free one
    std::size_t kept_ = 0;
};

Statut Answer(std::string_view line, Answers& answers, Output& out) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    const Statut statut = answers.Append(line, out.Buffer());
    out.Buffer() += '\n';
    if (out.Buffer().size() >= kBlock)
        out.Flush();
    return statut;
}

} // namespace

bool Output::Flush() {
    std::size_t done = 0;
    while (done < buffer_.size() && error_ == 0) {
        const ssize_t put = write(STDOUT_FILENO, buffer_.data() + done, buffer_.size() - done);
        if (put >= 0)
            done += static_cast<std::size_t>(put);
        else if (errno != EINTR)
            error_ = errno;
    }
    buffer_.clear();
    return error_ == 0;
}

Statut Batch(Format format, Output& out) {
    Statut worst = kConverti;
    Answers answers(format);
    std::string pending; // the input not answered yet: never more than one line and one block
    bool first = true;
    for (;;) {
        if (!out.Buffer().empty() && !InputWaiting())
            out.Flush(); // whoever feeds the input may be waiting for these answers
        const std::size_t searched = pending.size(); // holds no newline
        const bool more = ReadBlock(pending);
        if (first) {
            // The mark may come split across reads: wait for the whole of it.
            if (more && pending.size() < kBom.size() && kBom.starts_with(pending))
                continue;
            if (pending.starts_with(kBom))
                pending.erase(0, kBom.size());
            first = false;
        }
        std::size_t start = 0;
        for (std::size_t end;
             (end = pending.find('\n', std::max(start, searched))) != std::string::npos;
             start = end + 1)
            worst = std::max(worst, Answer({pending.data() + start, end - start}, answers, out));
        pending.erase(0, start);
        if (!more)
            break;
    }
    if (!pending.empty()) // a last line without its newline
        worst = std::max(worst, Answer(pending, answers, out));
    out.Flush();
    return worst;
}
