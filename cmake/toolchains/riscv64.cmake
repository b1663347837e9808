# SPDX-License-Identifier: MIT
# Debian riscv64: cmake --preset riscv64, or -DCMAKE_TOOLCHAIN_FILE=this file in a new build folder.
set(debian_triple riscv64-linux-gnu)
set(qemu_processor riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
