# SPDX-License-Identifier: MIT
# Configures the project as a packager would and checks how fortified the program's main source
# is then compiled: the level the C library takes from the compile command itself, whoever chose
# it. Run as: cmake -Dsource=DIR -Dscratch=DIR -Dcompiler=CXX -Dflags=CXXFLAGS
#   [-Dearlier_flags=CXXFLAGS] -Dfortifying=ON|OFF -Dwanted=LEVEL -P hardening_choice_test.cmake
# With fortifying=ON the compiler defines _FORTIFY_SOURCE=3 of its own accord when optimising,
# as some distributions' compilers do; with OFF it never does, whatever the compiler given
# would. With earlier_flags the same folder is first configured with those.
file(REMOVE_RECURSE "${scratch}")
file(MAKE_DIRECTORY "${scratch}")

# Put first, as such a compiler's own definitions are, so that the command line may undo them.
if(fortifying)
  set(compiler_default "-D_FORTIFY_SOURCE=3")
else()
  set(compiler_default "-U_FORTIFY_SOURCE")
endif()
file(WRITE "${scratch}/c++" "#!/bin/sh
for argument in \"$@\"; do
  case $argument in -O|-O[1-3sz]|-Ofast) exec '${compiler}' ${compiler_default} \"$@\" ;; esac
done
exec '${compiler}' \"$@\"
")
file(CHMOD "${scratch}/c++" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(configure flags)
  execute_process(
    # The flags are the command line's alone, whatever the test's own environment holds.
    COMMAND ${CMAKE_COMMAND} -E env --unset=CXXFLAGS --unset=CPPFLAGS --unset=LDFLAGS
            ${CMAKE_COMMAND} -S "${source}" -B "${scratch}/build" -DCMAKE_BUILD_TYPE=Release
            -DBUILD_TESTING=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "-DCMAKE_CXX_COMPILER=${scratch}/c++"
            "-DCMAKE_CXX_FLAGS=${flags}"
    OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "configuring with CXXFLAGS '${flags}' failed:\n${errors}")
  endif()
endfunction()
if(DEFINED earlier_flags)
  configure("${earlier_flags}")
endif()
configure("${flags}")

# The main source's compile command, made to print the macros it defines instead.
file(READ "${scratch}/build/compile_commands.json" commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON file GET "${commands}" ${i} file)
  if(file MATCHES "LinuxTallowick2.cpp$")
    string(JSON command GET "${commands}" ${i} command)
    string(JSON directory GET "${commands}" ${i} directory)
  endif()
endforeach()
separate_arguments(arguments UNIX_COMMAND "${command}")
list(FIND arguments "-o" output)
list(REMOVE_AT arguments ${output})
list(REMOVE_AT arguments ${output})
execute_process(COMMAND ${arguments} -E -dM WORKING_DIRECTORY "${directory}"
                OUTPUT_VARIABLE macros RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "preprocessing the main source failed: ${arguments}")
endif()
file(REMOVE_RECURSE "${scratch}")

string(REGEX MATCH "#define __USE_FORTIFY_LEVEL ([0-9]+)" found "${macros}")
if(NOT CMAKE_MATCH_1 STREQUAL wanted)
  message(FATAL_ERROR "With CXXFLAGS '${flags}' (a compiler that fortifies of its own: "
                      "${fortifying}) the program is compiled at fortification level "
                      "'${CMAKE_MATCH_1}', not ${wanted}:\n${command}")
endif()
