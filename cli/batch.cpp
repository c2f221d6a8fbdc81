#include "batch.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <poll.h>
#include <unistd.h>

#include "batch_answers.h"
#include "text/codage.h"

using namespace calendar;

namespace {

constexpr std::size_t kBlock = 64 * 1024;

// True when standard input has data, or its end, ready to be read without waiting.
bool InputWaiting() {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    return poll(&in, 1, 0) > 0;
}

// The input not answered yet, in room that is never zeroed and grows only for a line longer than
// a block: reading costs nothing a byte but the read itself.
class Pending {
public:
    // Reads one block more after the text pending; false at the end of the input.
    bool Read();
    std::string_view Text() const { return {room_.get() + start_, end_ - start_}; }
    // Drops the first `n` bytes of the text, answered.
    void Drop(std::size_t n) { start_ += n; }

private:
    std::unique_ptr<char[]> room_;
    std::size_t size_ = 0; // of room_
    std::size_t start_ = 0, end_ = 0;
};

bool Pending::Read() {
    const std::size_t held = end_ - start_;
    if (held + kBlock > size_) {
        const std::size_t size = std::max(2 * size_, held + kBlock);
        std::unique_ptr<char[]> room(new char[size]);
        if (held > 0) // none before the first read, which has no room yet
            std::memcpy(room.get(), room_.get() + start_, held);
        room_ = std::move(room);
        size_ = size;
    } else if (held > 0) {
        std::memmove(room_.get(), room_.get() + start_, held);
    }
    start_ = 0;
    end_ = held;
    ssize_t got;
    do
        got = read(STDIN_FILENO, room_.get() + end_, kBlock);
    while (got < 0 && errno == EINTR);
    end_ += static_cast<std::size_t>(std::max<ssize_t>(got, 0));
    return got > 0;
}

inline Statut Answer(std::string_view line, Answers& answers, Output& out) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    const Statut statut = answers.Append(line, out.Buffer());
    out.Buffer() += '\n';
    if (out.Buffer().size() >= kBlock)
        out.Flush();
    return statut;
}

// Drops a byte-order mark at the start of the input; false while what came so far may be the
// beginning of one, which may come split across reads.
bool WithoutMark(Pending& pending, bool more) {
    const std::string_view text = pending.Text();
    if (more && text.size() < kBom.size() && kBom.starts_with(text))
        return false;
    if (text.starts_with(kBom))
        pending.Drop(kBom.size());
    return true;
}

// Answers every whole line of the text pending; `searched` of its bytes hold no newline.
Statut AnswerLines(Pending& pending, std::size_t searched, Answers& answers, Output& out) {
    Statut worst = kConverti;
    const std::string_view text = pending.Text();
    const char* const end = text.data() + text.size();
    const char* line = text.data();
    for (const char* from = line + searched; from != end;) {
        const auto* newline = static_cast<const char*>(std::memchr(from, '\n', end - from));
        if (!newline)
            break;
        worst =
            std::max(worst, Answer({line, static_cast<std::size_t>(newline - line)}, answers, out));
        line = from = newline + 1;
    }
    pending.Drop(static_cast<std::size_t>(line - text.data()));
    return worst;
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
    Pending pending;     // never more than one line and one block
    bool marked = false; // whether a byte-order mark has been looked for
    for (;;) {
        if (!out.Buffer().empty() && !InputWaiting())
            out.Flush(); // whoever feeds the input may be waiting for these answers
        const std::size_t searched = marked ? pending.Text().size() : 0; // holds no newline
        const bool more = pending.Read();
        if (!marked && !(marked = WithoutMark(pending, more)))
            continue;
        worst = std::max(worst, AnswerLines(pending, searched, answers, out));
        if (!more)
            break;
    }
    if (!pending.Text().empty()) // a last line without its newline
        worst = std::max(worst, Answer(pending.Text(), answers, out));
    out.Flush();
    return worst;
}
