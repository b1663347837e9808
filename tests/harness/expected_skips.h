// SPDX-License-Identifier: MIT
// The tests that may skip, each with where and why: any other skip fails the run.
#pragma once

#include <string_view>

struct expected_skip {
    std::string_view test;  // suite.name
    std::string_view reason;
    bool (*here)();  // whether the reason holds for this build and machine
};

// The entry that allows `test` to skip here, or null.
const expected_skip* expected_skip_of(std::string_view test);
