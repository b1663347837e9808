// SPDX-License-Identifier: MIT
// The report that ends each cycle: cases to buy, then the cost or the takings.
#pragma once

#include <ostream>

#include "dialogue/party_totals.h"

void write_report(std::ostream& out, const party_totals& totals);
