# SPDX-License-Identifier: MIT
# The hardening Debian builds with: stack protection, fortified calls, control-flow or branch
# protection where the architecture has it, a position-independent executable, read-only
# relocations bound at start-up, and no build path in the binary. Each piece is added to the
# project's own targets only where the builder's flags have not already chosen it, so a
# packager's choice (say -D_FORTIFY_SOURCE=3) stands.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckPIESupported)

# Every target, GoogleTest's included, is position-independent, so that they link together.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported()

string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
set(builder_compile_flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}")
set(builder_link_flags "${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS_${build_type}}")

# Adds `flags` unless the builder's flags already say something matching `chosen`.
function(harden flags chosen)
  if(NOT builder_compile_flags MATCHES "${chosen}")
    target_compile_options(tallowick_build_options INTERFACE ${flags})
  endif()
endfunction()

harden(-fstack-protector-strong "-f(no-)?stack-protector")
# Each where the compiler takes it for its target without a word: x86's control-flow
# protection, AArch64's branch protection (BTI and return-address signing), as Debian builds
# each architecture. clang only warns of a flag that is not for its target.
set(CMAKE_REQUIRED_FLAGS -Werror)
foreach(flag -fstack-clash-protection -fcf-protection -mbranch-protection=standard)
  string(MAKE_C_IDENTIFIER "takes${flag}" result)
  check_cxx_compiler_flag(${flag} ${result})
  if(${result})
    string(REGEX REPLACE "^-f" "-f(no-)?" chosen "${flag}")
    string(REGEX REPLACE "=.*" "" chosen "${chosen}")
    harden(${flag} "${chosen}")
  endif()
endforeach()
unset(CMAKE_REQUIRED_FLAGS)

# Fortification needs the optimiser, and a compiler that defines it of its own accord when
# optimising (as some distributions' do) has chosen already. Asked afresh at every configure,
# as the builder's flags may have changed since the last.
unset(tallowick_compiler_fortifies CACHE)
set(CMAKE_REQUIRED_QUIET ON)
set(CMAKE_REQUIRED_FLAGS "-O2 ${builder_compile_flags}")
check_cxx_source_compiles("#ifndef _FORTIFY_SOURCE
#error not fortified
#endif
int main() {}" tallowick_compiler_fortifies)
unset(CMAKE_REQUIRED_FLAGS)
unset(CMAKE_REQUIRED_QUIET)
if(NOT tallowick_compiler_fortifies)
  harden("$<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>" "_FORTIFY_SOURCE")
endif()

if(NOT builder_link_flags MATCHES "relro")
  target_link_options(tallowick_build_options INTERFACE -Wl,-z,relro,-z,now)
endif()

# Two builds from different folders give the same binary.
target_compile_options(tallowick_build_options INTERFACE
  -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
  -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
