// SPDX-License-Identifier: MIT
// An input stream buffer over a file descriptor that flushes a given output stream
// just before it has to wait for more input, and at no other time.
#pragma once

#include <ext/stdio_filebuf.h>
#include <ostream>

// The reading itself (retried when a signal interrupts it) is the standard library's
// file buffer over a descriptor; this adds only the flush before each refill.
class descriptor_input : public __gnu_cxx::stdio_filebuf<char> {
public:
    // Takes `fd` over and closes it when done. `waiting_shows` is flushed before every
    // read(2), so what it holds is on screen while the program waits.
    descriptor_input(int fd, std::ostream& waiting_shows);

protected:
    int_type underflow() override;

private:
    std::ostream& waiting_shows_;
};
