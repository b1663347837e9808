// SPDX-License-Identifier: MIT
// A stream buffer that counts how often the stream it serves is flushed.
#pragma once

#include <sstream>

class flush_counter : public std::stringbuf {
public:
    int flushes = 0;

protected:
    int sync() override
    {
        ++flushes;
        return 0;
    }
};
