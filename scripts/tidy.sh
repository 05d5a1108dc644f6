#!/usr/bin/env bash
# Checks the project's own sources with clang-tidy (.clang-tidy at the root) against the
# compile commands of a configured build; any finding fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${CAPCALC_BUILD_DIR:-$root/build}
# Every translation unit below the source tree's own folders; generated files (moc, rcc)
# live in the build folder and are left out.
files=$(cd "$root" && git ls-files '*.cpp' | grep -E '^(engine|text|window|catalogue|webpanel|presentation|report|modules|settings|app|tools|tests|bench)/' |
    sed "s#^#$root/#")
run-clang-tidy -quiet -p "$build" -j "${CAPCALC_JOBS:-$(nproc)}" $files >"$build/clang-tidy.log" 2>&1 || {
    grep -E "(warning|error):" "$build/clang-tidy.log" | sort -u >&2 || cat "$build/clang-tidy.log" >&2
    echo "clang-tidy found problems (full log: $build/clang-tidy.log)" >&2
    exit 1
}
echo "clang-tidy: clean"
