// SPDX-License-Identifier: MIT
// The multicoloured cheer written when entry is free.
#pragma once

#include <ostream>

void free_entry_cheer(std::ostream& out);
