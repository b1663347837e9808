// SPDX-License-Identifier: MIT
// Prints the plans of this build's runs in the stored file's form; run on a native build that
// passes its tests, its output is tests/plan_digests.txt.
#include <iostream>

#include "plan_digests.h"

int main()
{
    std::cout
        << "# The plans every build's runs of the plan inputs show "
           "(tests/harness/plan_inputs.cpp),\n"
           "# read back by tests/harness/plan_summary.cpp: the bands each answer drew, from 1\n"
           "# in the order they are tested, then the report's numbers. The batch's blocks\n"
           "# hold a digest of their rounds' plans, then two digits of each round's own.\n"
           "# Regenerate after a change of plan, not of wording:\n"
           "# build-check/tests/print_plan_digests > tests/plan_digests.txt\n";
    for (const auto& [name, digest] : all_digests())
        std::cout << name << ' ' << digest << '\n';
}
