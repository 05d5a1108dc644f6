#!/usr/bin/env bash
# The test command's stages (scripts/stages.sh): a stage's output stays in its log, each
# stage ends with its line, a failed ctest's tests and their output reach the console, and
# a failure fails the whole. $1 = scripts/stages.sh.
set -euo pipefail
stages=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

Fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# A real ctest run: two tests, one of which fails with a line of its own.
mkdir "$work/project"
cat >"$work/project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.20)
project(stages_fixture NONE)
enable_testing()
add_test(NAME fixture.holds COMMAND sh -c "echo fine")
add_test(NAME fixture.breaks COMMAND sh -c "echo 'the output of the broken test'; exit 3")
CMAKE
cmake -S "$work/project" -B "$work/tests" >/dev/null

# Each case's stage functions, run under stages.sh in a shell of its own as test.sh does.
cat >"$work/cases.sh" <<'CASES'
Quiet() {
    for i in $(seq 500); do echo "progress line $i"; done
    StageNote "the note of the stage"
}
PassingTests() { ctest --test-dir "$TESTS" -R holds; }
FailingTests() { ctest --test-dir "$TESTS" --output-on-failure; }
StopsAtFirstError() {
    false
    echo "after the error"
}
CASES

Run() { # $1... = "name Function" pairs; sets status and console
    status=0
    console=$(
        export TESTS=$work/tests
        set -euo pipefail
        # shellcheck source=/dev/null
        source "$stages"
        # shellcheck source=/dev/null
        source "$work/cases.sh"
        StageInit "$work/logs"
        for pair in "$@"; do
            read -r name function <<<"$pair"
            RunStage "$name" "$function" 2>&1 || true
        done
        StageSummary 2>&1
    ) || status=$?
}

Has() { # $1 = case, $2 = an extended regular expression the console must match
    grep -Eq "$2" <<<"$console" || Fail "$1: the console lacks /$2/:"$'\n'"$console"
}

Run "quiet Quiet" "tests PassingTests"
[ "$status" = 0 ] || Fail "passing: exit status $status"
Has passing '^quiet +passed: the note of the stage \([0-9]+ s\)$'
Has passing '^tests +passed: 1 of 1 tests \([0-9]+ s\)$'
Has passing '^all 2 stages passed$'
grep -q 'progress line' <<<"$console" && Fail "passing: a stage's progress reached the console"
grep -q 'progress line 500' "$work/logs/quiet.log" || Fail "passing: the stage's log lacks its progress"

Run "quiet Quiet" "tests FailingTests" "stops StopsAtFirstError"
[ "$status" != 0 ] || Fail "failing: exit status 0"
Has failing "^tests +FAILED \(exit 8\): 1 of 2 tests failed: fixture.breaks; log: $work/logs/tests.log"
Has failing '^the output of the broken test$'
Has failing '^stops +FAILED \(exit 1\)'
Has failing '^2 of 3 stages FAILED$'
grep -q 'after the error' "$work/logs/stops.log" && Fail "failing: the stage went on after an error"

((failures == 0)) || exit 1
echo "stages.sh: all cases passed"
