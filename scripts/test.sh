#!/usr/bin/env bash
# Builds capcalc and runs every test with ctest: the everyday build, its .deb installed and
# started, the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer, and a
# bounded fuzz run. Each stage's output goes to a log of its own in build/logs/ (or
# $CAPCALC_LOG_DIR); the console shows one line per stage, a failed stage's log path with
# its failed tests' output or the log's end, and a summary. Exits non-zero when any stage
# failed. The builds run $CAPCALC_JOBS jobs where that is set (a shared machine).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${CAPCALC_BUILD_DIR:-$root/build}
noqt=${CAPCALC_NOQT_BUILD_DIR:-$root/build-noqt}
windows=${CAPCALC_WINDOWS_BUILD_DIR:-$root/build-mingw}
asan=${CAPCALC_ASAN_BUILD_DIR:-$root/build-asan}
# Each stage runs in a bash of its own, which sees exported variables only.
export root build noqt windows asan
export CAPCALC_LOG_DIR=${CAPCALC_LOG_DIR:-$build/logs}
# shellcheck source=scripts/stages.sh
source "$root/scripts/stages.sh"
StageInit "$CAPCALC_LOG_DIR"

Packages() {
    bash "$root/scripts/install-deps.sh"
}

Ctest() { # $1 = build folder, then ctest's options
    ctest --test-dir "$1" --output-on-failure --no-tests=error "${@:2}"
}

Build() {
    bash "$root/scripts/build.sh"
    Ctest "$build" --timeout 600 -j2
}

Style() {
    CAPCALC_BUILD_DIR=$build bash "$root/scripts/tidy.sh"
    StageNote "clang-tidy found nothing"
}

ConfigureWithoutQt() {
    local log
    log=$(cmake -S "$root" -B "$1" -G Ninja -DCAPCALC_GUI=OFF -DCAPCALC_BENCH=OFF "${@:2}" 2>&1) || {
        echo "$log"
        return 1
    }
    echo "$log"
    # Without the GUI nothing may look for Qt, and CMake has nothing to warn about.
    if grep -q '^Qt6' "$1/CMakeCache.txt" || grep -q 'CMake Warning' <<<"$log"; then
        echo "the configure step without Qt found Qt or warned"
        return 1
    fi
}

# The engine and its tests stand alone: configured as on a machine without Qt.
EngineWithoutQt() {
    ConfigureWithoutQt "$noqt"
    cmake --build "$noqt" --parallel ${CAPCALC_JOBS:+"$CAPCALC_JOBS"}
    Ctest "$noqt" -j2
}

# The same engine and its tests cross-compiled with Debian's MinGW-w64 and run on Windows's
# C runtime under Wine, so that number texts, rounding and the formulas hold there too.
EngineOnWindows() {
    local wine_run=$root/scripts/wine-run.sh
    ConfigureWithoutQt "$windows" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake"
    export CAPCALC_WINEPREFIX=$windows/wineprefix
    rm -f "$windows/wine-retries.log"
    # One wineserver for the whole step, started before the build (whose test discovery runs
    # the programs already) and stopped at its end: no program waits for a server to start
    # or meets one that is shutting down. One left from an interrupted run goes first.
    # The server lives in the prefix's folder, which must be there before it.
    mkdir -p "$CAPCALC_WINEPREFIX"
    bash "$wine_run" --server -k 2>/dev/null || true
    bash "$wine_run" --server -p
    # shellcheck disable=SC2064 # the path as it is now
    trap "bash $(printf %q "$wine_run") --server -k || true" EXIT
    bash "$wine_run" wineboot --init
    cmake --build "$windows" --parallel ${CAPCALC_JOBS:+"$CAPCALC_JOBS"}
    Ctest "$windows" -j4 -R '^(engine|text)\.'
    local retried=0
    if [ -f "$windows/wine-retries.log" ]; then
        retried=$(wc -l <"$windows/wine-retries.log")
        cat "$windows/wine-retries.log"
    fi
    StageNote "Wine starts retried: $retried"
}

Package() {
    CAPCALC_BUILD_DIR=$build bash "$root/scripts/check-package.sh"
    StageNote "the .deb made, checked, installed, run and removed"
}

SanitizerBuild() {
    CAPCALC_BUILD_DIR=$asan CAPCALC_BUILD_TYPE=Debug \
        bash "$root/scripts/build.sh" -DCAPCALC_SANITIZE=ON -DCAPCALC_BENCH=OFF
    # Chromium inside Qt WebEngine frees with a mismatched delete of its own; not ours.
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1:new_delete_type_mismatch=0}
    export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
    Ctest "$asan" --timeout 900 -j2
}

Fuzzing() {
    bash "$root/scripts/fuzz.sh"
}

# Without the packages nothing else can run.
RunStage packages Packages || {
    StageSummary || true
    exit 1
}
RunStage "build and tests" Build || true
RunStage style Style || true
RunStage "engine without Qt" EngineWithoutQt || true
RunStage "engine on Windows" EngineOnWindows || true
RunStage package Package || true
RunStage "sanitizer build" SanitizerBuild || true
RunStage fuzzing Fuzzing || true
StageSummary
