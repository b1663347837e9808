# SPDX-License-Identifier: MIT
# Debian arm64: cmake --preset arm64, or -DCMAKE_TOOLCHAIN_FILE=this file in a new build folder.
set(debian_triple aarch64-linux-gnu)
set(qemu_processor aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
