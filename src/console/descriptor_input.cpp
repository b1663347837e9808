// Buffered reads from a file descriptor; output is flushed only when a read may wait.
#include "console/descriptor_input.h"

#include <cerrno>
#include <unistd.h>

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
    for (;;) {
        const ssize_t got = read(fd_, buffer_.data(), buffer_.size());
        if (got < 0 && errno == EINTR)
            continue;
        // An error reads as the end of input: there is nothing more to be had.
        if (got <= 0)
            return traits_type::eof();
        setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
        return traits_type::to_int_type(*gptr());
    }
}
