// SPDX-License-Identifier: MIT
// The start-up floor: a minimal program that writes the same greeting and first prompt, then ends.
#include <iostream>

#include "console/greeting.h"
#include "console/styles.h"

int main()
{
    std::ios::sync_with_stdio(false);
    write_greeting(std::cout);
    std::cout << green_bold << "\nHow much are you charging at the door? " << std::flush;
}
