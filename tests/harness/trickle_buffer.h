// SPDX-License-Identifier: MIT
// A stream buffer that hands out its text one character at each underflow, as a slow device does.
#pragma once

#include <streambuf>
#include <string>
#include <utility>

// The buffer owns its one-character get area, so no read depends on how a C++ library
// buffers its own stream buffers.
class trickle_buffer : public std::streambuf {
public:
    explicit trickle_buffer(std::string text) : text_(std::move(text)) {}

protected:
    int_type underflow() override
    {
        if (gptr() < egptr())
            return traits_type::to_int_type(*gptr());
        if (next_ == text_.size())
            return traits_type::eof();
        char* at = text_.data() + next_++;
        setg(at, at, at + 1);
        return traits_type::to_int_type(*at);
    }

private:
    std::string text_;
    std::size_t next_ = 0;
};
