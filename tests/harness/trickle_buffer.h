// SPDX-License-Identifier: MIT
// A stream buffer that hands out its text one character at each underflow, as a slow device does.
#pragma once

#include <streambuf>
#include <string>
#include <utility>

// The buffer owns its one-character get area, so no read depends on how a C++ library
// buffers its own stream buffers. It steps a pointer rather than calling the string's
// accessors, which unoptimised, under AddressSanitizer, made most of a long answer's time.
class trickle_buffer : public std::streambuf {
public:
    explicit trickle_buffer(std::string text)
        : text_(std::move(text)), next_(text_.data()), end_(next_ + text_.size())
    {
    }
    // The pointers point into the buffer's own text.
    trickle_buffer(const trickle_buffer&) = delete;
    trickle_buffer& operator=(const trickle_buffer&) = delete;

protected:
    int_type underflow() override
    {
        if (gptr() < egptr())
            return traits_type::to_int_type(*gptr());
        if (next_ == end_)
            return traits_type::eof();
        char* at = next_++;
        setg(at, at, at + 1);
        return traits_type::to_int_type(*at);
    }

private:
    std::string text_;
    char* next_;
    char* end_;
};
