// SPDX-License-Identifier: MIT
// AddressSanitizer's defaults for the in-process tests, where a build has it.
#include "address_sanitizer.h"

#if TALLOWICK_ADDRESS_SANITIZER
// The frames of a thread that a cancellation unwinds end without their guard zones on the
// stack being cleared, and some runtimes (g++ 12's) then report a later call's use of that
// stack as an overflow, so that even the library's own extraction fails to end a cancelled
// thread. Frames kept apart from the stack, as when looking for a use after return, leave none.
extern "C" const char* __asan_default_options()
{
    return "detect_stack_use_after_return=1";
}
#endif
