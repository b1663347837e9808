// SPDX-License-Identifier: MIT
// The table of expected skips, and the conditions that make each expected.
#include "expected_skips.h"

#include <array>
#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace {

constexpr bool with_libcxx()
{
#ifdef _LIBCPP_VERSION
    return true;
#else
    return false;
#endif
}

// Builds whose threads qemu-user, which runs their tests, does not cancel as the C++ library's
// extraction needs: 32-bit x86 and 64-bit POWER.
constexpr bool cancellation_unsupported_by_the_emulator()
{
#if defined(TALLOWICK_UNDER_EMULATOR) && (defined(__i386__) || defined(__powerpc64__))
    return true;
#else
    return false;
#endif
}

bool no_c_utf8_locale()
{
    const locale_t found = newlocale(LC_NUMERIC_MASK, "C.UTF-8", locale_t{});
    if (found)
        freelocale(found);
    return !found;
}

bool skip_requested()
{
    return std::getenv("TALLOWICK_SKIP_ON_REQUEST") != nullptr;
}

constexpr std::array<expected_skip, 4> expected_skips = {{
    {"ReadingReference.AgreesWithTheLibrarysExtractionWhereThatFollowsTheRule",
     "libc++'s extraction follows a rule of its own", [] { return with_libcxx(); }},
    {"ReadingCancelled.ThreadEndsCancelledMidNumberWithTheProcessAlive",
     "the C++ library's own >> does not survive a thread's cancellation: libc++, and i386 and "
     "ppc64el under qemu-user",
     [] { return with_libcxx() || cancellation_unsupported_by_the_emulator(); }},
    {"DialogueLoop.EachCycleTakesTheProcesssNumericLocaleFromTheEnvironment",
     "this C library has no locale C.UTF-8", no_c_utf8_locale},
    {"SkipJudge.AllowedSkipOnRequest",
     "TALLOWICK_SKIP_ON_REQUEST asks for it, to show ctest counting an allowed skip",
     skip_requested},
}};

}  // namespace

const expected_skip* expected_skip_of(std::string_view test)
{
    for (const expected_skip& skip : expected_skips)
        if (skip.test == test && skip.here())
            return &skip;
    return nullptr;
}
