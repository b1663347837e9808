// SPDX-License-Identifier: MIT
// Buffered reads from a file descriptor; output is flushed only when a read may wait.
#include "console/descriptor_input.h"

#include <unistd.h>

#include "console/descriptor_retry.h"

namespace {

// read(2), made again when interrupted or when a non-blocking descriptor is not ready yet.
ssize_t read_when_ready(int fd, char* into, std::size_t size)
{
    for (;;) {
        const ssize_t got = read(fd, into, size);
        if (got >= 0 || !ready_to_retry(fd, direction::reading))
            return got;
    }
}

}  // namespace

descriptor_input::descriptor_input(int fd, std::ostream& waiting_shows)
    : fd_(fd), waiting_shows_(waiting_shows)
{
}

// Called by the stream buffer only once every character read before has been taken.
descriptor_input::int_type descriptor_input::underflow()
{
    waiting_shows_.flush();
    const ssize_t got = read_when_ready(fd_, buffer_.data(), buffer_.size());
    // A read error ends the input just as its end does.
    if (got <= 0)
        return traits_type::eof();
    setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
    return traits_type::to_int_type(*gptr());
}
