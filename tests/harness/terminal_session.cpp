// SPDX-License-Identifier: MIT
// A pseudo-terminal session: the program's output read as the terminal shows it.
#include "terminal_session.h"

#include <chrono>
#include <csignal>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include "group_deadline.h"

namespace {

// Runs the executable on a pseudo-terminal whose master end the test holds. What is typed goes in
// by write(), and what comes back gathers in shown_, which only read_some() extends and which the
// waits for text and for the end both draw on. Each wait sets one deadline from patience at its
// start, shared by its reads. A wait for the end gives the child up, so typing and signals belong
// before it.
constexpr auto patience = std::chrono::seconds(10);

// Never negative, as poll() takes a negative timeout to mean no limit. The cast drops fractions,
// so 0.9 ms left gives 0, which wait_for() takes as time up.
int milliseconds_until(std::chrono::steady_clock::time_point deadline)
{
    using namespace std::chrono;
    const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

terminal_session::terminal_session()
{
    child_ = forkpty(&master_, nullptr, nullptr, nullptr);
    if (child_ == 0) {
        // As from an interactive shell: these signals neither ignored nor blocked, whatever
        // the test or its parent did with them.
        for (const int reset : {SIGPIPE, SIGINT, SIGTERM})
            signal(reset, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        execl(TALLOWICK_EXECUTABLE, "tallowick", static_cast<char*>(nullptr));
        // Reached only if execl() fails; _exit() skips the exit handlers and stdio flushing
        // inherited from the test process.
        _exit(127);
    }
}

terminal_session::~terminal_session()
{
    // Still running: the deadline is now. The terminal's child leads a session of its own.
    if (child_ > 0)
        end_group(child_, std::chrono::steady_clock::now());
    if (master_ >= 0)
        close(master_);
}

bool terminal_session::read_some(int timeout_ms)
{
    pollfd ready{master_, POLLIN, 0};
    // A hang-up also makes poll() return above zero, though only POLLIN is asked for, so read() is
    // what meets the end.
    if (poll(&ready, 1, timeout_ms) <= 0)
        return false;
    char buffer[4096];
    const ssize_t got = read(master_, buffer, sizeof buffer);
    if (got <= 0)
        return false;  // the program has closed the terminal
    shown_.append(buffer, static_cast<std::size_t>(got));
    return true;
}

bool terminal_session::wait_for(std::string_view text)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        // The mark counts in this text, not in shown_: after "a\r\nb", waiting for "b" leaves it
        // at 3, though shown_ holds 4 bytes.
        const std::string seen = screen();
        if (const auto at = seen.find(text, waited_up_to_); at != std::string::npos) {
            waited_up_to_ = at + text.size();
            return true;
        }
        const int left = milliseconds_until(deadline);
        if (left == 0 || !read_some(left))
            return false;
    }
}

void terminal_session::type(std::string_view keys)
{
    while (!keys.empty()) {
        // write() may take only part of the keys; the rest goes in the next turn.
        const ssize_t put = write(master_, keys.data(), keys.size());
        if (put <= 0)
            return;
        keys.remove_prefix(static_cast<std::size_t>(put));
    }
}

void terminal_session::send(int signal)
{
    kill(child_, signal);
}

std::optional<int> terminal_session::wait_for_end()
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (read_some(milliseconds_until(deadline))) {}
    const std::optional<int> status = end_group(child_, deadline).wait_status;
    // Keeps the destructor from ending the same process id again.
    child_ = -1;
    return status;
}

std::optional<int> terminal_session::wait_for_exit()
{
    const std::optional<int> status = wait_for_end();
    if (!status || !WIFEXITED(*status))
        return std::nullopt;
    return WEXITSTATUS(*status);
}

std::optional<int> terminal_session::wait_for_signal_death()
{
    const std::optional<int> status = wait_for_end();
    if (!status || !WIFSIGNALED(*status))
        return std::nullopt;
    return WTERMSIG(*status);
}

std::string terminal_session::screen() const
{
    std::string text;
    text.reserve(shown_.size());
    // A '\r' goes only when '\n' follows it directly: "a\r\nb\r" gives "a\nb\r".
    for (std::size_t i = 0; i < shown_.size(); ++i)
        if (!(shown_[i] == '\r' && i + 1 < shown_.size() && shown_[i + 1] == '\n'))
            text += shown_[i];
    return text;
}
