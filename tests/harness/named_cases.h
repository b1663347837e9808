// SPDX-License-Identifier: MIT
// Names table-driven test cases after their `name` field, in test names and in failure messages.
#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>
#include <utility>

template <typename T>
concept named_case = std::constructible_from<std::string, decltype(std::declval<const T&>().name)>;

// For INSTANTIATE_TEST_SUITE_P: each test is named after its case.
inline constexpr auto case_name = [](const auto& info) { return std::string(info.param.name); };

namespace {

// Found by argument-dependent lookup for cases declared in a test file's unnamed namespace.
template <named_case T>
void PrintTo(const T& c, std::ostream* os)
{
    *os << c.name;
}

}  // namespace
