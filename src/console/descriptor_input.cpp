// SPDX-License-Identifier: MIT
// Buffered reads from a file descriptor; output is flushed only when a read may wait.
#include "console/descriptor_input.h"

#include <unistd.h>

#include "console/descriptor_retry.h"

descriptor_input::descriptor_input(int fd, std::ostream& waiting_shows)
    : fd_(fd), waiting_shows_(waiting_shows)
{
    setg(buffer_.data(), buffer_.data(), buffer_.data());
}

descriptor_input::int_type descriptor_input::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    waiting_shows_.flush();
    ssize_t got = 0;
    while ((got = read(fd_, buffer_.data(), buffer_.size())) < 0 &&
           ready_to_retry(fd_, direction::reading)) {}
    // A read error ends the input just as its end does.
    if (got <= 0)
        return traits_type::eof();
    setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
    return traits_type::to_int_type(*gptr());
}
