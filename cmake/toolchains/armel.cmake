# SPDX-License-Identifier: MIT
# Debian armel: cmake --preset armel, or -DCMAKE_TOOLCHAIN_FILE=this file in a new build folder.
set(debian_triple arm-linux-gnueabi)
set(qemu_processor arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
