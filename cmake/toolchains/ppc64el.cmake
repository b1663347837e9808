# SPDX-License-Identifier: MIT
# Debian ppc64el: cmake --preset ppc64el, or -DCMAKE_TOOLCHAIN_FILE=this file in a new build folder.
set(debian_triple powerpc64le-linux-gnu)
set(qemu_processor ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
