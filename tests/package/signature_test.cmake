# SPDX-License-Identifier: MIT
# The packaged program is stripped as Debian strips it: no symbol table, and no .comment
# section with the compiler's signature.
# Run as: cmake -Ddeb=FILE -Dscratch=DIR -P signature_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/unpack_package.cmake)
unpack_package("${deb}" "${scratch}/root")
execute_process(COMMAND readelf -S "${scratch}/root/usr/bin/tallowick" OUTPUT_VARIABLE sections
                COMMAND_ERROR_IS_FATAL ANY)
foreach(section .comment .symtab)
  string(FIND "${sections}" " ${section} " found)
  if(found GREATER_EQUAL 0)
    message(SEND_ERROR "The packaged program keeps a ${section} section:\n${sections}")
  endif()
endforeach()
file(REMOVE_RECURSE "${scratch}")
