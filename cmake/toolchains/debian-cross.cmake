# SPDX-License-Identifier: MIT
# A build for another Debian architecture with Debian's cross compilers for triple
# `debian_triple`, its programs run under qemu-user for processor `qemu_processor` with the
# target's libraries. Included by the toolchain file of each architecture.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${debian_triple}-gcc)
set(CMAKE_CXX_COMPILER ${debian_triple}-g++)
# In the cache, where scripts/check-architectures finds it too.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${qemu_processor} -L /usr/${debian_triple}
    CACHE STRING "The emulator that runs the target's programs")
