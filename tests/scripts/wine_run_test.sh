#!/usr/bin/env bash
# wine-run.sh against a stand-in for Wine's loader that fails its first starts the way Wine
# 8.0 does when the shared user data page cannot be mapped. $1 = scripts/wine-run.sh.
set -euo pipefail
wine_run=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
skipped=0

# The stand-in: fails its first FAKE_FAILED_STARTS starts as Wine does; afterwards prints
# its arguments, its personality and an error line, and exits with FAKE_STATUS.
cat >"$work/wine" <<'FAKE'
#!/usr/bin/env bash
starts=$(($(cat "$FAKE_DIR/starts" 2>/dev/null || echo 0) + 1))
echo "$starts" >"$FAKE_DIR/starts"
if ((starts <= FAKE_FAILED_STARTS)); then
    echo "err:virtual:virtual_alloc_first_teb wine: failed to map the shared user data: c0000018" >&2
    exit 1
fi
echo "ran: $*"
echo "personality: $(cat /proc/self/personality)"
echo "err:seh:the program's own error line" >&2
exit "$FAKE_STATUS"
FAKE
# A setarch as a container without the personality call has it.
mkdir "$work/refusing"
cat >"$work/refusing/setarch" <<'FAKE'
#!/bin/sh
echo "setarch: failed to set personality to x86_64: Operation not permitted" >&2
exit 1
FAKE
chmod +x "$work/wine" "$work/refusing/setarch"

Fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Runs wine-run.sh once with a fresh stand-in; sets status, out, err, starts and retries.
Run() { # $1 = failed starts, $2 = the program's exit status, $3 = PATH in front
    local case_dir=$work/case
    rm -rf "$case_dir" && mkdir -p "$case_dir/prefix"
    status=0
    PATH="$3${3:+:}$PATH" FAKE_DIR=$case_dir FAKE_FAILED_STARTS=$1 FAKE_STATUS=$2 \
        CAPCALC_WINE=$work/wine CAPCALC_WINEPREFIX=$case_dir/prefix \
        bash "$wine_run" program.exe --flag >"$case_dir/out" 2>"$case_dir/err" || status=$?
    out=$(cat "$case_dir/out")
    err=$(cat "$case_dir/err")
    starts=$(cat "$case_dir/starts")
    retries=0
    if [ -f "$case_dir/wine-retries.log" ]; then
        retries=$(wc -l <"$case_dir/wine-retries.log")
    fi
}

note="Wine could not start program.exe (failed to map the shared user data); starting it once more"
#    case                        failed starts  exit  status  starts  notes
cases="passes_through            0              3     3       1       0
       retries_a_failed_start    1              0     0       2       1
       retries_only_once         2              0     1       2       1"
while read -r name failed exit_status want_status want_starts want_notes; do
    Run "$failed" "$exit_status" ""
    [ "$status" = "$want_status" ] || Fail "$name: exit status $status, want $want_status"
    [ "$starts" = "$want_starts" ] || Fail "$name: $starts starts, want $want_starts"
    [ "$(grep -c "$note" <<<"$err")" = "$want_notes" ] || Fail "$name: the retry is not said as such: $err"
    [ "$retries" = "$want_notes" ] || Fail "$name: $retries retries noted beside the prefix, want $want_notes"
    if ((want_status == exit_status)); then
        grep -qx 'ran: program.exe --flag' <<<"$out" || Fail "$name: the program's output is missing: $out"
        grep -q "the program's own error line" <<<"$err" || Fail "$name: the program's error line is missing: $err"
    else
        # Wine's own lines of each failed start stay in the output.
        [ "$(grep -c 'failed to map the shared user data' <<<"$err")" = 3 ] ||
            Fail "$name: Wine's error lines are not all there: $err"
    fi
done <<<"$cases"

# A refused personality change leaves randomisation on, and the program still runs.
Run 0 0 "$work/refusing"
if [ "$status" != 0 ] || ! grep -qx 'ran: program.exe --flag' <<<"$out"; then
    Fail "refused setarch: the program did not run: $status $out $err"
fi

# Where the host allows it, Wine starts without address-space randomisation
# (ADDR_NO_RANDOMIZE, 0x0040000, in the personality).
if setarch "$(uname -m)" -R true 2>/dev/null; then
    Run 0 0 ""
    personality=$(sed -n 's/^personality: //p' <<<"$out")
    ((0x$personality & 0x0040000)) || Fail "randomisation is still on: personality $personality"
else
    echo "SKIP: this host refuses setarch -R"
    skipped=1
fi

((failures == 0)) || exit 1
((skipped == 0)) || exit 77
echo "wine-run.sh: all cases passed"
