// SPDX-License-Identifier: MIT
// The one shape every remark on an answer takes.
#pragma once

#include <ostream>
#include <string_view>

void print_remark(std::ostream& out, std::string_view text);
