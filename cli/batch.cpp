#include "batch.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <poll.h>
#include <unistd.h>

#include "keyboard.h"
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
// format, and a batch repeats the same dates over and over. Kept in room of a fixed size, made
// once, so that no line, seen or not, allocates: each line and its answer one after the other
// in one block of bytes, found through a table of places by the line's hash (open addressing);
// both start over once either is full. Long lines and long answers, which seldom repeat, are
// not kept.
class Answers {
public:
    explicit Answers(Format format) : format_(format) {}

    Statut Append(std::string_view line, std::string& out) {
        if (line.size() > kLongest)
            return Repondre(line, format_, out);
        if (!places_) {
            places_ = std::make_unique<Place[]>(kPlaces);
            bytes_.reserve(kBytes);
        }
        const auto size = static_cast<unsigned char>(line.size() + 1);
        std::size_t i = Hacher(line) & (kPlaces - 1);
        for (; places_[i].line != 0; i = (i + 1) & (kPlaces - 1)) {
            const Place& p = places_[i];
            if (p.line == size &&
                std::memcmp(bytes_.data() + p.start, line.data(), line.size()) == 0) {
                out.append(bytes_.data() + p.start + line.size(), p.answer);
                return p.statut;
            }
        }
        const std::size_t start = out.size();
        const Statut statut = Repondre(line, format_, out);
        const std::size_t answer = out.size() - start;
        if (answer > kLongestAnswer)
            return statut;
        if (++kept_ > kPlaces / 4 * 3 || bytes_.size() + line.size() + answer > kBytes) {
            for (std::size_t k = 0; k < kPlaces; ++k)
                places_[k].line = 0;
            bytes_.clear(); // its room stays
            kept_ = 1;
            i = Hacher(line) & (kPlaces - 1);
        }
        places_[i] = {static_cast<std::uint32_t>(bytes_.size()), size,
                      static_cast<unsigned char>(answer), statut};
        bytes_.append(line).append(out, start, answer);
        return statut;
    }

private:
    static constexpr std::size_t kLongest = 64;        // bytes of a line kept
    static constexpr std::size_t kLongestAnswer = 255; // bytes of an answer kept
    static constexpr std::size_t kPlaces = 16384;
    static constexpr std::size_t kBytes = 1 << 20; // of the lines and answers kept
    struct Place {
        std::uint32_t start = 0; // of the line in bytes_, its answer right after
        unsigned char line = 0;  // the line's length + 1; 0 for a free place
        unsigned char answer = 0;
        Statut statut = kConverti;
    };
    Format format_;
    std::unique_ptr<Place[]> places_; // kPlaces, made at the first line kept
    std::string bytes_;               // kBytes of room, made then too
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
