# SPDX-License-Identifier: MIT
# Debian i386: cmake --preset i386, or -DCMAKE_TOOLCHAIN_FILE=this file in a new build folder.
set(debian_triple i686-linux-gnu)
set(qemu_processor i386)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
# Debian 12's qemu-i386 hangs in pthread_create for a dynamically linked guest, and some
# tests start threads.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
