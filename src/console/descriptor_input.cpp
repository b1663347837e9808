// SPDX-License-Identifier: MIT
// Buffered reads from a file descriptor; output is flushed only when a read may wait.
#include "console/descriptor_input.h"

descriptor_input::descriptor_input(int fd, std::ostream& waiting_shows)
    : stdio_filebuf(fd, std::ios::in, 65536), waiting_shows_(waiting_shows)
{
}

descriptor_input::int_type descriptor_input::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    waiting_shows_.flush();
    return stdio_filebuf::underflow();
}
