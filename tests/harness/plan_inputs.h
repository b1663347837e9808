// SPDX-License-Identifier: MIT
// The plans every build must answer alike, byte for byte: a long batch and single answers
// at the edges of what can be read.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Plans whose arithmetic overflows single or double precision although every answer is read
// cleanly, then `ordinary_plans` ordinary plans with decimals from Park and Miller's
// pseudo-random sequence, every round answered y but the last.
std::string batch_input(int ordinary_plans);

// The rounds of the batch the tests run.
inline constexpr int batch_ordinary_plans = 20000;
inline constexpr int batch_overflowing_plans = 8;

// An input's name, and what makes its text: the longest inputs take megabytes, so they are
// made only by the test that runs them, and not in every test process as it starts.
struct named_input {
    std::string name;
    std::function<std::string()> make;
};

// One round each: answers too large or too small for their field, answers a C++ library's
// own number parser may read otherwise, ties and subnormals, then answers as long as a
// library may cut short.
std::vector<named_input> edge_inputs();
