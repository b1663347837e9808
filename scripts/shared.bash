# SPDX-License-Identifier: MIT
# Sourced by the scripts: starts each in the repository's top folder, with TMPDIR whole.

# A relative TMPDIR names a folder of the caller's: resolved before moving, once; a TMPDIR
# that names no folder stops the script here.
if [[ -n ${TMPDIR:-} ]]; then
  TMPDIR=$(realpath -e -- "$TMPDIR")
  export TMPDIR
fi
cd "$(dirname "${BASH_SOURCE[0]}")/.."
# The builds and the tests use every core, unless the caller says otherwise.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)} CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

# Holds preset $1's build folder for as long as this script and its steps live, or stops at
# once, naming $2, when another run holds it: two runs in one folder would spoil each other.
hold_build_folder() {
  mkdir -p build-locks
  exec {build_lock}>"build-locks/$1"
  if ! flock --nonblock "$build_lock"; then
    echo "$2: another run in $PWD is using the $1 build: wait for it to end, or run this in another clone" >&2
    exit 1
  fi
}

# Runs preset $2's workflow, configured afresh so that nothing its folder kept can change the
# verdict, unless $3 is --keep; $1 leads what it says. The build and ctest show their own
# progress. Step by step: cmake --workflow takes a step that a signal ended for one that passed.
run_workflow() {
  local fresh=--fresh presets
  [[ ${3:-} != --keep ]] || fresh=
  hold_build_folder "$2" "$1"
  echo "$1: cmake --preset $2${fresh:+ $fresh}, then its build, then its tests if it has any" >&2
  cmake --preset "$2" $fresh && cmake --build --preset "$2" && presets=$(ctest --list-presets) || return
  [[ $presets != *"\"$2\""* ]] || ctest --preset "$2"
}
