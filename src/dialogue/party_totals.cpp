// SPDX-License-Identifier: MIT
// The requirement and cost arithmetic, each step in its own precision.
#include "dialogue/party_totals.h"

#include <cfloat>
#include <cmath>

// A wider evaluation format (32-bit x86's x87 unit) rounds only when a value is stored,
// which changes case counts and amounts: on such a target, build with -msse2 -mfpmath=sse.
static_assert(FLT_EVAL_METHOD == 0,
              "float and double steps must each be rounded to their own precision: "
              "this target evaluates them in a wider format (use -msse2 -mfpmath=sse)");

float cases_to_buy(const party_totals& totals)
{
    return std::ceil(totals.cases_needed);
}

party_totals compute_totals(const party_answers& answers)
{
    party_totals totals;
    totals.beers_consumed = answers.drinking_hours * (answers.guest_count * answers.beers_per_hour);
    totals.cases_gross = totals.beers_consumed / beers_per_case;
    totals.cases_needed = totals.cases_gross - answers.bottle_count;
    totals.liquor_cost = answers.bottle_price * answers.bottle_count;
    totals.beer_cost = answers.case_price * cases_to_buy(totals);
    const float door_money = answers.cover_charge * answers.guest_count;
    totals.cost_after_door = totals.beer_cost - door_money;
    totals.total_cost = totals.cost_after_door + totals.liquor_cost;
    return totals;
}
