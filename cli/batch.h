#pragma once

#include <string>

#include "records/format.h"
#include "request.h"

// Standard output, written in blocks. A failed write is kept, not thrown: the program ends with
// its message once it has nothing more to do.
class Output {
public:
    ~Output() { Flush(); }

    std::string& Buffer() { return buffer_; }
    // Writes what is buffered; false once any write has failed.
    bool Flush();
    bool Failed() const { return error_ != 0; }
    int Error() const { return error_; }

private:
    std::string buffer_;
    int error_ = 0;
};

// Answers each line of standard input with one line of standard output and gives the worst
// status of them all. An answer is written as soon as the input has no further line waiting.
Statut Batch(calendar::Format format, Output& out);
