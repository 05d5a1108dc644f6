#!/usr/bin/env bash
# Configures and builds capcalc with CMake into build/ (or $CAPCALC_BUILD_DIR), with as many
# jobs as the build tool chooses, or $CAPCALC_JOBS on a shared machine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${CAPCALC_BUILD_DIR:-$root/build}
type=${CAPCALC_BUILD_TYPE:-RelWithDebInfo}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
cmake --build "$build" --parallel ${CAPCALC_JOBS:+"$CAPCALC_JOBS"}
