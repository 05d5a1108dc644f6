#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine, in a Wine prefix of the build's own
# (CAPCALC_WINEPREFIX), so that ctest and GoogleTest's test discovery can use it.
#   wine-run.sh PROGRAM [ARGUMENTS...]   runs the program; its exit status is the program's
#   wine-run.sh --server [OPTIONS...]    runs the prefix's wineserver (-p: keep it running,
#                                        -k: stop it and every program of the prefix)
# CAPCALC_WINE names the Wine loader to use (by default the installed wine64).
set -euo pipefail
export WINEPREFIX=${CAPCALC_WINEPREFIX:?set CAPCALC_WINEPREFIX to the build folder\'s Wine prefix}
# Wine's error lines stay: they are all a test shows when Wine fails before the program
# starts. Its fixme lines are noise for these console programs.
export WINEDEBUG=${WINEDEBUG:-fixme-all}
# No Mono or Gecko installer dialogs: the engine's tests need neither.
export WINEDLLOVERRIDES="mscoree=;mshtml="

Find() { # the first of the given programs that exists, as a path
    local candidate
    for candidate in "$@"; do
        if command -v "$candidate"; then
            return 0
        fi
    done
    return 1
}

if [ "${1-}" = --server ]; then
    server=$(Find wineserver64 wineserver /usr/lib/wine/wineserver64 /usr/lib/wine/wineserver) || {
        echo "wine-run: no wineserver found" >&2
        exit 127
    }
    exec "$server" "${@:2}"
fi

wine=${CAPCALC_WINE-}
if [ -z "$wine" ]; then
    wine=$(Find wine64 /usr/lib/wine/wine64 wine) || {
        echo "wine-run: no wine64 found" >&2
        exit 127
    }
fi

# Wine maps the shared user data page at a fixed address; with address-space randomisation
# the kernel now and then has put something there first, and the program never starts
# (a few starts in 10,000 under Wine 8.0). Without randomisation that cannot happen. A
# container may refuse the personality change; the retry below is left then.
no_randomisation=()
if setarch "$(uname -m)" -R true >/dev/null 2>&1; then
    no_randomisation=(setarch "$(uname -m)" -R)
fi

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

Start() { # runs the program once; its errors go to $errors
    "${no_randomisation[@]}" "$wine" "$@" 2>"$errors"
}

status=0
Start "$@" || status=$?
if ((status != 0)) && grep -q 'failed to map the shared user data' "$errors"; then
    # Wine never started the program, so nothing of it has run: starting it again is safe.
    cat "$errors" >&2
    retry_note="wine-run: Wine could not start $1 (failed to map the shared user data); starting it once more"
    echo "$retry_note" >&2
    # Beside the prefix, every retry of the build's: a passing test's output is not shown.
    echo "$(date -u +%FT%TZ) $retry_note" >>"$(dirname "$WINEPREFIX")/wine-retries.log"
    status=0
    Start "$@" || status=$?
fi
cat "$errors" >&2
exit "$status"
