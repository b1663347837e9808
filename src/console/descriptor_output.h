// SPDX-License-Identifier: MIT
// An output stream buffer that writes to a file descriptor only when full or flushed, waiting
// for a descriptor in non-blocking mode like a blocking one.
#pragma once

#include <array>
#include <cstddef>
#include <streambuf>

class descriptor_output : public std::streambuf {
public:
    // Bytes held before a write is made, unless flushed sooner.
    static constexpr std::size_t capacity = 65536;

    explicit descriptor_output(int fd);
    descriptor_output(const descriptor_output&) = delete;
    descriptor_output& operator=(const descriptor_output&) = delete;

    // Writes out what is buffered and closes the descriptor; false if any of it failed,
    // the errors that only close(2) reports included.
    bool close();

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    // Writes out what is buffered, in full; false once the descriptor refuses it.
    bool write_out();

    int fd_;
    std::array<char, capacity> buffer_;
};
