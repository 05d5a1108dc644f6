#!/usr/bin/env bash
# Configures and builds capcalc with CMake into build/ (or $CAPCALC_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${CAPCALC_BUILD_DIR:-$root/build}
type=${CAPCALC_BUILD_TYPE:-RelWithDebInfo}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
cmake --build "$build" --parallel
