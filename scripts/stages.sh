# shellcheck shell=bash
# Sourced by test.sh: runs the test command's stages one after the other, each with its whole
# output in a log file of its own, and ends with one line per stage.
#   StageInit LOG_DIR          the folder for the logs (old stage logs in it are removed)
#   RunStage NAME FUNCTION...  runs FUNCTION with `set -euo pipefail` in a bash of its own,
#                              which has the caller's functions and exported variables; its
#                              output goes to LOG_DIR/NAME.log
#   StageNote TEXT             (inside a stage) what the stage's line says when it passes
#   StageSummary               prints the line of every stage; fails if any stage failed
# A passed stage's line says its note (else its log's last line), after "N of N tests" for
# a stage that ran ctest. A failed stage shows its log's path at once, with the failed tests
# and their output, the first failed build step or else the log's end.

stage_lines=()
stage_failures=0

StageInit() {
    stage_log_dir=$1
    mkdir -p "$stage_log_dir"
    rm -f "$stage_log_dir"/*.log "$stage_log_dir"/*.note
}

StageNote() {
    echo "$*" >"$STAGE_NOTE_FILE"
}

# A line every five minutes, so that a long, quiet stage shows it is alive.
StageHeartbeat() { # $1 = stage name, $2 = its start (seconds since the epoch)
    local minutes
    while sleep 60 >/dev/null 2>&1; do
        minutes=$((($(date +%s) - $2) / 60))
        if ((minutes % 5 == 0)); then
            echo "   $1: still running after $minutes min"
        fi
    done
}

RunStage() { # $1 = name, $2... = the stage's function and its arguments
    local name=$1 log note status=0 start beat
    log=$stage_log_dir/$(tr ' /' '--' <<<"$name").log
    note=${log%.log}.note
    start=$(date +%s)
    echo "== $name (log: $log)"
    StageHeartbeat "$name" "$start" &
    beat=$!
    # A bash of its own, with this shell's functions: there `set -e` holds, which in a
    # subshell of a tested command (RunStage ... || ...) would be off.
    STAGE_NOTE_FILE=$note bash -c "$(declare -f)"$'\nset -euo pipefail\n"$@"' "$name" "${@:2}" \
        >"$log" 2>&1 </dev/null &
    wait $! || status=$?
    kill "$beat" 2>/dev/null || true
    wait "$beat" 2>/dev/null || true

    local seconds=$(($(date +%s) - start)) line
    if ((status == 0)); then
        line="passed: $(StagePassNote "$log" "$note")"
    else
        stage_failures=$((stage_failures + 1))
        local detail
        detail=$(StageFailNote "$log")
        line="FAILED (exit $status)${detail:+: $detail}; log: $log"
        StageExcerpt "$log" >&2
    fi
    line=$(printf '%-22s %s (%d s)' "$name" "$line" "$seconds")
    echo "$line"
    stage_lines+=("$line")
    return "$status"
}

# ctest's own summary lines, added up: "passed N of M tests".
StageTestCounts() { # $1 = log; prints "passed failed total", or nothing without ctest
    awk '/tests passed, [0-9]+ tests? failed out of [0-9]+/ {
            failed += $(NF - 5); total += $NF; found = 1 }
        END { if (found) print total - failed, failed, total }' "$1"
}

StagePassNote() { # $1 = log, $2 = note file
    local counts note=""
    counts=$(StageTestCounts "$1")
    [ -f "$2" ] && note=$(cat "$2")
    if [ -n "$counts" ]; then
        read -r passed _ total <<<"$counts"
        echo "$passed of $total tests${note:+; $note}"
    else
        echo "${note:-$(tail -n 1 "$1")}"
    fi
}

StageFailedTests() { # $1 = log; the names of the tests ctest lists as failed
    sed -n '/^The following tests FAILED:/,/^Errors while running CTest/ s/^[[:space:]]*[0-9]* - \([^ ]*\) .*/\1/p' "$1"
}

StageFailNote() { # $1 = log
    local counts failed
    counts=$(StageTestCounts "$1")
    if [ -n "$counts" ]; then
        read -r _ failed total <<<"$counts"
        local names more=""
        names=$(StageFailedTests "$1" | head -n 5 | paste -sd ' ')
        ((failed <= 5)) || more=" …"
        echo "$failed of $total tests failed: $names$more"
    elif grep -q '^FAILED: ' "$1"; then
        echo "build step failed: $(grep -m1 '^FAILED: ' "$1" | cut -c9-120)"
    fi
}

# What the console shows of a failed stage: each failed test's output as ctest printed it
# (the first 60 lines of at most 5 tests), the first failed build step, or the log's end.
StageExcerpt() { # $1 = log
    local names
    names=$(StageFailedTests "$1")
    echo "---- $1 (excerpt)"
    if [ -n "$names" ]; then
        awk -v names="$(head -n 5 <<<"$names")" '
            BEGIN { split(names, list, "\n"); for (i in list) wanted[list[i]] = 1 }
            / Test +#[0-9]+: / {
                showing = 0
                for (n in wanted) if (index($0, " " n " ") && $0 !~ / Passed /) showing = 1
                shown = 0
            }
            /^ *Start +[0-9]+: / || /^[0-9]+% tests passed/ { showing = 0 }
            showing && shown++ < 60' "$1"
        sed -n '/^The following tests FAILED:/,$p' "$1"
    elif grep -q '^FAILED: ' "$1"; then
        sed -n '/^FAILED: /,$p' "$1" | head -n 80
    else
        tail -n 40 "$1"
    fi
    echo "---- end of excerpt; whole log: $1"
}

StageSummary() {
    echo "== summary"
    printf '%s\n' "${stage_lines[@]}"
    if ((stage_failures)); then
        echo "$stage_failures of ${#stage_lines[@]} stages FAILED"
        return 1
    fi
    echo "all ${#stage_lines[@]} stages passed"
}
