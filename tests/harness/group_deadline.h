// SPDX-License-Identifier: MIT
// Waits for a child that leads a process group of its own, then ends whatever is left of the
// group, so that no process a test started outlives it, however the run went.
#pragma once

#include <chrono>
#include <optional>
#include <sys/types.h>

struct group_end {
    std::optional<int> wait_status;  // the leader's; empty when the deadline came first
};

// Waits for `leader` to finish until `deadline`; then kills every process left in its group
// (the leader too, if it is still running) and reaps the leader.
group_end end_group(pid_t leader, std::chrono::steady_clock::time_point deadline);
