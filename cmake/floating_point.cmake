# SPDX-License-Identifier: MIT
# Every step of the arithmetic rounded to its own precision, on every target: no fused
# multiply-add, and no wider format for float and double steps (32-bit x86's x87 unit).
include(CheckCXXSourceCompiles)

target_compile_options(tallowick_build_options INTERFACE -ffp-contract=off)

set(evaluates_in_own_precision "#include <cfloat>
static_assert(FLT_EVAL_METHOD == 0);
int main() {}")
check_cxx_source_compiles("${evaluates_in_own_precision}" tallowick_float_steps_own_precision)
if(NOT tallowick_float_steps_own_precision)
  # SSE2 rounds each float and double step to its own format; every x86 of the last twenty years has it.
  set(CMAKE_REQUIRED_FLAGS "-msse2 -mfpmath=sse")
  check_cxx_source_compiles("${evaluates_in_own_precision}" tallowick_float_steps_own_precision_with_sse2)
  unset(CMAKE_REQUIRED_FLAGS)
  if(NOT tallowick_float_steps_own_precision_with_sse2)
    message(FATAL_ERROR "This compiler evaluates float and double arithmetic in a wider format "
                        "(FLT_EVAL_METHOD is not 0), which would change the plans tallowick reports, "
                        "and -msse2 -mfpmath=sse does not help: choose flags that round every step "
                        "to its own precision.")
  endif()
  target_compile_options(tallowick_build_options INTERFACE -msse2 -mfpmath=sse)
  message(STATUS "Float and double arithmetic in SSE2, each step rounded to its own precision")
endif()
