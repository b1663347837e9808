# SPDX-License-Identifier: MIT
# Debian armhf: cmake --preset armhf, or -DCMAKE_TOOLCHAIN_FILE=this file in a new build folder.
set(debian_triple arm-linux-gnueabihf)
set(qemu_processor arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
