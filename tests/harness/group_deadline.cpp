// SPDX-License-Identifier: MIT
// The end of a child's process group: at the child's own end, or at the deadline.
#include "group_deadline.h"

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>

namespace {

// True once `leader` has finished; it is left unreaped, so the number of its group cannot be
// taken by another group before this one is killed.
bool has_finished(pid_t leader)
{
    siginfo_t info{};
    while (waitid(P_PID, static_cast<id_t>(leader), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
        if (errno != EINTR)
            throw std::runtime_error("waitid failed");
    }
    return info.si_pid == leader;
}

}  // namespace

group_end end_group(pid_t leader, std::chrono::steady_clock::time_point deadline)
{
    bool finished = false;
    while (!(finished = has_finished(leader)) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    group_end end;
    kill(-leader, SIGKILL);
    int status = 0;
    while (waitpid(leader, &status, 0) < 0) {
        if (errno != EINTR)
            throw std::runtime_error("waitpid failed");
    }
    if (finished)
        end.wait_status = status;
    return end;
}
