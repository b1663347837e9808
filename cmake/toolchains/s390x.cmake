# SPDX-License-Identifier: MIT
# Debian s390x: cmake --preset s390x, or -DCMAKE_TOOLCHAIN_FILE=this file in a new build folder.
set(debian_triple s390x-linux-gnu)
set(qemu_processor s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
