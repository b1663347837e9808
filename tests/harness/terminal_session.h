// SPDX-License-Identifier: MIT
// Drives the real tallowick executable through a pseudo-terminal, as a person at a keyboard.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

class terminal_session {
public:
    terminal_session();
    ~terminal_session();
    terminal_session(const terminal_session&) = delete;
    terminal_session& operator=(const terminal_session&) = delete;

    // Reads the screen until `text` shows after what was last waited for;
    // false if it has not shown within ten seconds or the program ended first.
    bool wait_for(std::string_view text);
    void type(std::string_view keys);
    // Sends the program a signal, as kill(1) does.
    void send(int signal);
    // Reads to the end of the program's output and returns its exit status.
    std::optional<int> wait_for_exit();
    // Reads to the end of the program's output and returns the signal that ended it, if any.
    std::optional<int> wait_for_signal_death();
    // Everything the terminal showed, typed echoes included, with "\r\n" as "\n".
    std::string screen() const;

private:
    bool read_some(int timeout_ms);
    // Reads to the end of the program's output and returns its wait status.
    std::optional<int> wait_for_end();

    int master_ = -1;
    pid_t child_ = -1;
    std::string shown_;
    std::size_t waited_up_to_ = 0;
};
