// SPDX-License-Identifier: MIT
// An input stream buffer over a file descriptor that flushes a given output stream
// just before it has to wait for more input, and at no other time; a descriptor in
// non-blocking mode is waited for like a blocking one.
#pragma once

#include <array>
#include <cstddef>
#include <ostream>
#include <streambuf>

class descriptor_input : public std::streambuf {
public:
    // Bytes asked for by each read(2).
    static constexpr std::size_t capacity = 65536;

    // Reads `fd`, which stays open. `waiting_shows` is flushed before every read(2), so
    // what it holds is on screen while the program waits.
    descriptor_input(int fd, std::ostream& waiting_shows);
    descriptor_input(const descriptor_input&) = delete;
    descriptor_input& operator=(const descriptor_input&) = delete;

protected:
    int_type underflow() override;

private:
    int fd_;
    std::ostream& waiting_shows_;
    std::array<char, capacity> buffer_;
};
