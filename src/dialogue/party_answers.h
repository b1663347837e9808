// SPDX-License-Identifier: MIT
// The seven answers of one planning cycle.
#pragma once

struct party_answers {
    float cover_charge = 0;  // dollars each guest pays at the door
    float guest_count = 0;
    float beers_per_hour = 0;  // per guest
    float drinking_hours = 0;
    float bottle_count = 0;   // bottles of liquor the host buys
    double bottle_price = 0;  // average, dollars
    double case_price = 0;    // average, dollars
};
