// SPDX-License-Identifier: MIT
// Prints the digests of this build's runs in the stored file's form; run on a native build
// that passes its tests, its output is tests/plan_digests.txt.
#include <iostream>

#include "plan_digests.h"

int main()
{
    std::cout << "# What every build's runs of the plan inputs digest to "
                 "(tests/harness/plan_inputs.cpp).\n"
                 "# Regenerate: build-check/tests/print_plan_digests > tests/plan_digests.txt\n";
    for (const auto& [name, digest] : all_digests())
        std::cout << name << ' ' << digest << '\n';
}
