#include "batch.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>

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

Statut Answer(std::string_view line, Format format, Output& out) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    const Statut statut = Repondre(line, format, out.Buffer());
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
            worst = std::max(worst, Answer({pending.data() + start, end - start}, format, out));
        pending.erase(0, start);
        if (!more)
            break;
    }
    if (!pending.empty()) // a last line without its newline
        worst = std::max(worst, Answer(pending, format, out));
    out.Flush();
    return worst;
}
