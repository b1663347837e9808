// SPDX-License-Identifier: MIT
// libFuzzer target: the whole dialogue on arbitrary input, checking what must always hold.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "console/greeting.h"
#include "dialogue_loop.h"

namespace {

// Built by the first call from what write_greeting itself prints, then reused for every later
// input, so the checks follow any change of wording.
const std::string& greeting()
{
    static const std::string text = [] {
        std::ostringstream out;
        write_greeting(out);
        return out.str();
    }();
    return text;
}

std::size_t rounds_in(const std::string& output)
{
    std::size_t rounds = 0;
    // The search resumes one character past the last match, so even overlapping greetings would be
    // counted.
    for (auto at = output.find(greeting()); at != std::string::npos;
         at = output.find(greeting(), at + 1))
        ++rounds;
    return rounds;
}

// Calls abort rather than using assert, so the checks also hold in builds with NDEBUG, and
// libFuzzer reports the input as a crash.
void require(bool holds)
{
    if (!holds)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::istringstream in(input);
    std::ostringstream out;
    const int status = run_dialogue(in, out);
    const std::string output = out.str();

    require(status == 0 || status == 1);
    require(output.starts_with(greeting()));
    const auto yeses =
        std::count_if(input.begin(), input.end(), [](char c) { return c == 'y' || c == 'Y'; });
    // An upper bound only: two y's in the input allow at most three greetings, but a y that is
    // never read as a reply starts no round.
    require(rounds_in(output) <= static_cast<std::size_t>(yeses) + 1);
    return 0;
}
