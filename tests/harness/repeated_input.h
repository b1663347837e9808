// SPDX-License-Identifier: MIT
// A stream buffer that hands out a head, one character repeated any number of times, then a
// tail, in constant memory: an input far longer than a test could hold.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <streambuf>
#include <string>
#include <utility>

class repeated_input : public std::streambuf {
public:
    repeated_input(std::string head, char fill, std::uint64_t count, std::string tail)
        : head_(std::move(head)), count_left_(count), tail_(std::move(tail))
    {
        block_.fill(fill);
    }

protected:
    int_type underflow() override
    {
        if (gptr() == egptr() && !refill())
            return traits_type::eof();
        return traits_type::to_int_type(*gptr());
    }

private:
    // Moves the get area on to the next piece that is not empty; false past the tail.
    bool refill()
    {
        if (!head_given_) {
            head_given_ = true;
            if (!head_.empty())
                return give(head_.data(), head_.size());
        }
        if (count_left_ > 0) {
            const auto size =
                static_cast<std::size_t>(std::min<std::uint64_t>(count_left_, block_.size()));
            count_left_ -= size;
            return give(block_.data(), size);
        }
        if (!tail_given_) {
            tail_given_ = true;
            if (!tail_.empty())
                return give(tail_.data(), tail_.size());
        }
        return false;
    }

    bool give(char* from, std::size_t size)
    {
        setg(from, from, from + size);
        return true;
    }

    std::string head_;
    std::array<char, 65536> block_;
    std::uint64_t count_left_;
    std::string tail_;
    bool head_given_ = false;
    bool tail_given_ = false;
};
