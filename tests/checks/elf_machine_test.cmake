# SPDX-License-Identifier: MIT
# The build's executables are for the machine the build names: their ELF headers show the
# class, byte order and machine, and for ARM the float ABI, of the Debian architecture named,
# or, for a native build, those of another executable of the host's, such as cmake itself.
# Run as: cmake "-Dexecutables=A|B" (-Darchitecture=NAME | -Dlike=FILE) -P elf_machine_test.cmake

cmake_minimum_required(VERSION 3.25)

# Each architecture as its executables' headers show it: bits, byte order, machine (elf.h's
# EM_ number) and, for ARM alone, the float ABI's bits of e_flags, which tell armhf's hard
# floats (EF_ARM_ABI_FLOAT_HARD) from armel's soft ones.
set(shown_by_amd64 64 little 62)
set(shown_by_i386 32 little 3)
set(shown_by_arm64 64 little 183)
set(shown_by_armhf 32 little 40 1024)
set(shown_by_armel 32 little 40 512)
set(shown_by_ppc64el 64 little 21)
set(shown_by_riscv64 64 little 243)
set(shown_by_s390x 64 big 22)
set(em_arm 40)
set(ef_arm_abi_float_bits 1536)

# The number in the `size` bytes at `offset` of the header's hexadecimal digits `hex`, read in
# byte order `order`, into `out`.
function(header_number hex offset size order out)
  math(EXPR first "${offset} * 2")
  math(EXPR length "${size} * 2")
  string(SUBSTRING "${hex}" ${first} ${length} digits)
  if(order STREQUAL "little")
    string(REGEX MATCHALL ".." bytes "${digits}")
    list(REVERSE bytes)
    string(JOIN "" digits ${bytes})
  endif()
  math(EXPR number "0x${digits}")
  set(${out} ${number} PARENT_SCOPE)
endfunction()

# What the ELF header of `file` shows, in the table's form, into `out`.
function(elf_machine file out)
  file(READ "${file}" hex LIMIT 52 HEX)
  string(LENGTH "${hex}" length)
  if(NOT hex MATCHES "^7f454c46(01|02)(01|02)" OR length LESS 104)
    message(FATAL_ERROR "${file} is no ELF file of 32 or 64 bits in either byte order")
  endif()
  set(bits 32)
  set(flags_at 36)
  if(CMAKE_MATCH_1 STREQUAL "02")
    set(bits 64)
    set(flags_at 48)
  endif()
  set(order little)
  if(CMAKE_MATCH_2 STREQUAL "02")
    set(order big)
  endif()
  header_number(${hex} 18 2 ${order} machine)
  set(shown ${bits} ${order} ${machine})
  if(machine EQUAL em_arm)
    header_number(${hex} ${flags_at} 4 ${order} flags)
    math(EXPR float_abi "${flags} & ${ef_arm_abi_float_bits}")
    list(APPEND shown ${float_abi})
  endif()
  set(${out} ${shown} PARENT_SCOPE)
endfunction()

if(DEFINED like)
  elf_machine(${like} expected)
  set(expectation "those of ${like}")
elseif(DEFINED shown_by_${architecture})
  set(expected ${shown_by_${architecture}})
  set(expectation "those of ${architecture}")
else()
  message(FATAL_ERROR "No architecture is named \"${architecture}\": a cross build names "
                      "Debian's, one of amd64 i386 arm64 armhf armel ppc64el riscv64 s390x, "
                      "in TALLOWICK_ARCHITECTURE or in its toolchain file's name.")
endif()
string(REPLACE "|" ";" executables "${executables}")
foreach(executable ${executables})
  elf_machine(${executable} shown)
  string(JOIN " " shown_words ${shown})
  if(NOT shown STREQUAL expected)
    string(JOIN " " expected_words ${expected})
    message(SEND_ERROR "${executable} shows ${shown_words} (bits, byte order, machine, ARM's "
                       "float ABI), not ${expected_words}, ${expectation}")
  else()
    message(STATUS "${executable}: ${shown_words}, ${expectation}")
  endif()
endforeach()
