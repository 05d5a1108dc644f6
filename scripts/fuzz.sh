#!/usr/bin/env bash
# Builds the engine's fuzz targets with clang and libFuzzer into build-fuzz/ (or
# $CAPCALC_FUZZ_BUILD_DIR) and runs each for a share of FUZZ_SECONDS (90 by default), on a
# copy of the repository's corpus, so that no new input lands in the repository. Exits
# non-zero when a target finds a crash, a hang or a memory blow-up, and names the input.
# Each target's output goes to build-fuzz/logs/TARGET.log.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${CAPCALC_FUZZ_BUILD_DIR:-$root/build-fuzz}
build=$(mkdir -p "$build" && cd "$build" && pwd)
seconds=${FUZZ_SECONDS:-90}
targets=(parse_number recalculate number_format)
fuzz_src=$root/tests/fuzz

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCAPCALC_FUZZ=ON -DCAPCALC_GUI=OFF -DCAPCALC_BENCH=OFF
cmake --build "$build" --parallel 2 --target "${targets[@]/#/capcalc-fuzz-}"

# libFuzzer's progress goes to a log a target; the console gets a line a target.
logs=$build/logs
mkdir -p "$logs"
per_target=$((seconds / ${#targets[@]}))
((per_target > 0)) || per_target=1
failed=()
for target in "${targets[@]}"; do
    corpus=$build/fuzz-corpus/$target
    artifacts=$build/fuzz-artifacts/$target
    mkdir -p "$corpus" "$artifacts"
    stamp=$artifacts/.started
    touch "$stamp"
    cp -R "$fuzz_src/corpus/$target/." "$corpus/"
    if [ -d "$fuzz_src/regressions/$target" ]; then
        cp -R "$fuzz_src/regressions/$target/." "$corpus/"
    fi
    dict=()
    if [ "$target" != number_format ]; then
        dict=(-dict="$fuzz_src/number.dict")
    fi
    log=$logs/$target.log
    status=0
    "$build/tests/fuzz/capcalc-fuzz-$target" "$corpus" "${dict[@]}" \
        -max_total_time="$per_target" -timeout=5 -rss_limit_mb=2048 \
        -artifact_prefix="$artifacts/" -print_final_stats=1 >"$log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    if ((status != 0)); then
        failed+=("$target")
        tail -n 40 "$log" >&2
        echo "!! $target failed (exit $status; whole output: $log); inputs that show it:" >&2
        find "$artifacts" -type f -newer "$stamp" -print >&2 || true
    else
        echo "$target: ${runs:-?} inputs in ${per_target}s, no fault (log: $log)"
    fi
done

if ((${#failed[@]})); then
    echo "fuzzing found faults in: ${failed[*]}" >&2
    echo "add each input above to tests/fuzz/regressions/<target>/ once understood" >&2
    exit 1
fi
echo "fuzzed ${#targets[@]} targets for ${seconds}s, no fault"
