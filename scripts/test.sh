#!/usr/bin/env bash
# Builds capcalc and runs every test with ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
build=${CAPCALC_BUILD_DIR:-$root/build}
ctest --test-dir "$build" --output-on-failure --timeout 600 -j2
