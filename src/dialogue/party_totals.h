// SPDX-License-Identifier: MIT
// What a cycle's answers add up to: cases to buy and the cost to the host.
#pragma once

#include "dialogue/party_answers.h"

inline constexpr float beers_per_case = 24;

struct party_totals {
    float beers_consumed = 0;
    float cases_gross = 0;   // before the bottle credit
    float cases_needed = 0;  // after one case per bottle; may be negative
    double liquor_cost = 0;
    double beer_cost = 0;  // for a whole number of cases
    double cost_after_door = 0;
    double total_cost = 0;  // zero or less: the door money covers it
};

// Whole cases to buy: the single-precision ceiling of what is needed.
float cases_to_buy(const party_totals& totals);

party_totals compute_totals(const party_answers& answers);
