// SPDX-License-Identifier: MIT
// The environment that preloads one of the test fixtures into the program.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// Preloads `library` ahead of AddressSanitizer's runtime where the build has one.
// LD_PRELOAD splits its value at blanks, so it names the library alone, and LD_LIBRARY_PATH,
// split only at colons, the folder, whatever it holds.
inline std::vector<std::pair<std::string, std::string>> preloading(const char* library)
{
    const std::filesystem::path path(library);
    return {{"LD_PRELOAD", path.filename()},
            {"LD_LIBRARY_PATH", path.parent_path()},
            {"ASAN_OPTIONS", "verify_asan_link_order=0"}};
}
