// SPDX-License-Identifier: MIT
// When a read(2) or write(2) that failed is worth making again, and waiting until it is.
#pragma once

enum class direction { reading, writing };

// Called right after a read(2) or write(2) on `fd` failed, with errno as it left it.
// True when the call should be made again: it was interrupted by a signal, or `fd` is in
// non-blocking mode and was not ready, in which case this first waits until it is. False
// for a real failure.
bool ready_to_retry(int fd, direction way);
