#include "batch.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <poll.h>
#include <unistd.h>
#include <unordered_map>

using namespace calendar;

namespace {

constexpr std::size_t kBlock = 64 * 1024;
constexpr std::string_view kBom = "\xEF\xBB\xBF";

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
// format, and a batch repeats the same dates over and over. Bounded: it starts over when full,
// and long lines, which seldom repeat, are not kept.
class Answers {
public:
    explicit Answers(Format format) : format_(format) {}

    Statut Append(std::string_view line, std::string& out) {
        if (line.size() > kLongest)
            return Repondre(line, format_, out);
        if (const auto found = known_.find(line); found != known_.end()) {
            out += found->second.text;
            return found->second.statut;
        }
        if (known_.size() >= kMost)
            known_.clear();
        const std::size_t start = out.size();
        const Statut statut = Repondre(line, format_, out);
        known_.emplace(std::string(line), Known{out.substr(start), statut});
        return statut;
    }

private:
    static constexpr std::size_t kLongest = 64; // bytes
    static constexpr std::size_t kMost = 16384;
    struct Known {
        std::string text;
        Statut statut;
    };
    // Looks a line up without copying it.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    Format format_;
    std::unordered_map<std::string, Known, Hash, std::equal_to<>> known_;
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
