// SPDX-License-Identifier: MIT
// Fixed pieces of text joined into one constant at compile time, so they are written in one go.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace joined_text_detail {

template <const std::string_view&... pieces>
inline constexpr auto storage = [] {
    std::array<char, (pieces.size() + ...)> text{};
    auto end = text.begin();
    ((end = std::copy(pieces.begin(), pieces.end(), end)), ...);
    return text;
}();

}  // namespace joined_text_detail

// A piece that many joined texts need.
inline constexpr std::string_view line_break = "\n";

// The pieces, each a named constant, one after another.
template <const std::string_view&... pieces>
inline constexpr std::string_view joined_text{joined_text_detail::storage<pieces...>.data(),
                                              joined_text_detail::storage<pieces...>.size()};
