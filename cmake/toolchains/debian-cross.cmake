# SPDX-License-Identifier: MIT
# A build for another Debian architecture with Debian's cross compilers for triple
# `debian_triple`, its programs run under qemu-user for processor `qemu_processor` with the
# target's libraries. Included by the toolchain file of each architecture.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${qemu_processor})
set(CMAKE_C_COMPILER ${debian_triple}-gcc)
set(CMAKE_CXX_COMPILER ${debian_triple}-g++)
# What every add_test of a built target, gtest_discover_tests' among them, is run with.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${qemu_processor} -L /usr/${debian_triple})
