// SPDX-License-Identifier: MIT
// Buffered writes to a file descriptor, retried until the kernel has taken every byte.
#include "console/descriptor_output.h"

#include <unistd.h>

#include "console/descriptor_retry.h"

descriptor_output::descriptor_output(int fd) : fd_(fd)
{
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool descriptor_output::write_out()
{
    const char* next = pbase();
    const char* const end = pptr();
    // What could not be written is dropped: the stream is bad from here on anyway.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    while (next < end) {
        const ssize_t written = write(fd_, next, static_cast<std::size_t>(end - next));
        if (written < 0 && ready_to_retry(fd_, direction::writing))
            continue;
        if (written <= 0)
            return false;
        next += written;
    }
    return true;
}

descriptor_output::int_type descriptor_output::overflow(int_type c)
{
    if (!write_out())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof()))
        sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
}

int descriptor_output::sync()
{
    return write_out() ? 0 : -1;
}

bool descriptor_output::close()
{
    const bool written = write_out();
    // Some file systems (NFS among them) report a lost write only when the file is closed.
    const bool closed = ::close(fd_) == 0;
    return written && closed;
}
