# SPDX-License-Identifier: MIT
# Checks that a configure preset holds what it says whatever surrounds it: configured in a
# hostile environment (other compilers, CXXFLAGS and LDFLAGS that a link would refuse, launchers
# that fail), and again in the same folder after a command line that chose otherwise, it makes
# the same choices as in a clean environment. Run as:
#   cmake -Dsource=DIR -Dscratch=DIR -Dpreset=NAME -P preset_holds_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${scratch}")
set(hostile_environment CC=clang CXX=clang++ CFLAGS=-Wl,--bogus-flag CXXFLAGS=-DBOGUS
    LDFLAGS=-Wl,--bogus-flag CMAKE_TOOLCHAIN_FILE=${source}/cmake/toolchains/arm64.cmake
    CMAKE_CXX_COMPILER_LAUNCHER=false CMAKE_CXX_LINKER_LAUNCHER=false)
set(earlier_choices -DTALLOWICK_GTEST_FROM_SOURCE=ON -DTALLOWICK_WERROR=OFF -DTALLOWICK_SANITIZE=ON
    -DCMAKE_CXX_FLAGS=-DEARLIER -DCMAKE_SHARED_LINKER_FLAGS=-Wl,--earlier -DBUILD_TESTING=OFF
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O0 -DCMAKE_CXX_FLAGS_RELEASE=-O0 -DCMAKE_CXX_COMPILER_LAUNCHER=env
    -DTALLOWICK_PACKAGE_TESTS=ON)
set(entries CMAKE_BUILD_TYPE CMAKE_CXX_COMPILER CMAKE_CXX_FLAGS CMAKE_CXX_FLAGS_RELWITHDEBINFO
    CMAKE_CXX_FLAGS_RELEASE CMAKE_CXX_COMPILER_LAUNCHER CMAKE_CXX_LINKER_LAUNCHER
    CMAKE_TOOLCHAIN_FILE CMAKE_EXE_LINKER_FLAGS CMAKE_SHARED_LINKER_FLAGS
    CMAKE_MODULE_LINKER_FLAGS CMAKE_STATIC_LINKER_FLAGS BUILD_TESTING TALLOWICK_GTEST_FROM_SOURCE
    TALLOWICK_WERROR TALLOWICK_SANITIZE TALLOWICK_FUZZ TALLOWICK_BENCH TALLOWICK_PACKAGE_TESTS)

# Configures the preset in folder `folder` with the environment and arguments that follow.
function(configure folder)
  cmake_parse_arguments(PARSE_ARGV 1 with "" "" "ENVIRONMENT;ARGUMENTS")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=CC --unset=CXX --unset=CFLAGS --unset=CXXFLAGS
            --unset=CPPFLAGS --unset=LDFLAGS --unset=CMAKE_TOOLCHAIN_FILE
            --unset=CMAKE_CXX_COMPILER_LAUNCHER --unset=CMAKE_CXX_LINKER_LAUNCHER ${with_ENVIRONMENT}
            ${CMAKE_COMMAND} -S "${source}" --preset "${preset}" -B "${folder}" ${with_ARGUMENTS}
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --preset ${preset} ${with_ARGUMENTS} (${with_ENVIRONMENT}) failed:\n${output}")
  endif()
endfunction()

# The values of `entries` in folder `folder`'s cache, one "NAME=VALUE" each, into `out`.
function(choices folder out)
  load_cache("${folder}" READ_WITH_PREFIX cached_ ${entries})
  # A compiler named by the preset is cached as named, and whole once CMake has looked for it.
  find_program(compiler "${cached_CMAKE_CXX_COMPILER}" NO_CACHE REQUIRED)
  file(REAL_PATH "${compiler}" cached_CMAKE_CXX_COMPILER)
  set(values)
  foreach(entry IN LISTS entries)
    list(APPEND values "${entry}=${cached_${entry}}")
  endforeach()
  set(${out} "${values}" PARENT_SCOPE)
endfunction()

configure("${scratch}/clean" ARGUMENTS --fresh)
choices("${scratch}/clean" wanted)
configure("${scratch}/hostile" ENVIRONMENT ${hostile_environment} ARGUMENTS --fresh ${earlier_choices})
configure("${scratch}/hostile" ENVIRONMENT ${hostile_environment})
choices("${scratch}/hostile" got)
file(REMOVE_RECURSE "${scratch}")
if(NOT got STREQUAL wanted)
  list(JOIN wanted "\n  " wanted_text)
  list(JOIN got "\n  " got_text)
  message(FATAL_ERROR "Preset ${preset} chose otherwise in a hostile environment after other choices:\n"
                      "clean:\n  ${wanted_text}\nhostile:\n  ${got_text}")
endif()
message(STATUS "Preset ${preset} holds its choices")
