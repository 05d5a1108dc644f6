#!/usr/bin/env bash
# Builds capcalc and runs every test with ctest: the everyday build, its .deb installed and
# started, the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer, and a
# bounded fuzz run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"

build=${CAPCALC_BUILD_DIR:-$root/build}
bash "$root/scripts/build.sh"
ctest --test-dir "$build" --output-on-failure --timeout 600 -j2

echo "== style =="
CAPCALC_BUILD_DIR=$build bash "$root/scripts/tidy.sh"

echo "== engine without Qt =="
# The engine and its tests stand alone: configured as on a machine without Qt.
noqt=${CAPCALC_NOQT_BUILD_DIR:-$root/build-noqt}
cmake -S "$root" -B "$noqt" -G Ninja -DCAPCALC_GUI=OFF -DCAPCALC_BENCH=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Keychain=ON >/dev/null
cmake --build "$noqt" --parallel
ctest --test-dir "$noqt" --output-on-failure -j2

echo "== package =="
CAPCALC_BUILD_DIR=$build bash "$root/scripts/check-package.sh"

echo "== sanitizer build =="
asan=${CAPCALC_ASAN_BUILD_DIR:-$root/build-asan}
CAPCALC_BUILD_DIR=$asan CAPCALC_BUILD_TYPE=Debug \
    bash "$root/scripts/build.sh" -DCAPCALC_SANITIZE=ON -DCAPCALC_BENCH=OFF
# Chromium inside Qt WebEngine frees with a mismatched delete of its own; not ours.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1:new_delete_type_mismatch=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$asan" --output-on-failure --timeout 900 -j2

echo "== fuzzing =="
bash "$root/scripts/fuzz.sh"
