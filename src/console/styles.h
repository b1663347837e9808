// SPDX-License-Identifier: MIT
// The terminal style palette: fixed ANSI Select Graphic Rendition sequences, never reset.
#pragma once

#include <string_view>

inline constexpr std::string_view green_bold = "\x1b[32;1m";
inline constexpr std::string_view white_bold = "\x1b[37;1m";
inline constexpr std::string_view red_bold = "\x1b[31;1m";
inline constexpr std::string_view blue_bold = "\x1b[34;1m";
inline constexpr std::string_view yellow = "\x1b[33m";
inline constexpr std::string_view cyan_bold = "\x1b[36;1m";
inline constexpr std::string_view magenta_bold = "\x1b[1m\x1b[35m";
