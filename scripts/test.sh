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
ConfigureWithoutQt() {
    local log
    log=$(cmake -S "$root" -B "$1" -G Ninja -DCAPCALC_GUI=OFF -DCAPCALC_BENCH=OFF "${@:2}" 2>&1) || {
        echo "$log" >&2
        return 1
    }
    # Without the GUI nothing may look for Qt, and CMake has nothing to warn about.
    if grep -q '^Qt6' "$1/CMakeCache.txt" || grep -q 'CMake Warning' <<<"$log"; then
        echo "$log" >&2
        echo "the configure step without Qt found Qt or warned" >&2
        return 1
    fi
}
ConfigureWithoutQt "$noqt"
cmake --build "$noqt" --parallel
ctest --test-dir "$noqt" --output-on-failure -j2

echo "== engine on Windows (MinGW-w64, run under Wine) =="
# The same engine and its tests cross-compiled with Debian's MinGW-w64 and run on Windows's
# C runtime under Wine, so that number texts, rounding and the formulas hold there too.
windows=${CAPCALC_WINDOWS_BUILD_DIR:-$root/build-mingw}
ConfigureWithoutQt "$windows" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake"
# The Wine prefix is made before the build, whose test discovery already runs the programs.
CAPCALC_WINEPREFIX="$windows/wineprefix" bash "$root/scripts/wine-run.sh" wineboot --init >/dev/null 2>&1
cmake --build "$windows" --parallel
ctest --test-dir "$windows" --output-on-failure -j4 -R '^(engine|text)\.'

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
