// SPDX-License-Identifier: MIT
// Whether AddressSanitizer is built in, for the tests whose runtime or figures it changes.
#pragma once

#if defined(__has_feature)
#define TALLOWICK_HAS_FEATURE(x) __has_feature(x)
#else
#define TALLOWICK_HAS_FEATURE(x) 0
#endif

#if defined(__SANITIZE_ADDRESS__) || TALLOWICK_HAS_FEATURE(address_sanitizer)
#define TALLOWICK_ADDRESS_SANITIZER 1
#else
#define TALLOWICK_ADDRESS_SANITIZER 0
#endif
