#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine, quietly and in a Wine prefix of the
# build's own (CAPCALC_WINEPREFIX), so that ctest and GoogleTest's test discovery can use it.
set -euo pipefail
export WINEPREFIX=${CAPCALC_WINEPREFIX:?set CAPCALC_WINEPREFIX to the build folder\'s Wine prefix}
export WINEDEBUG=-all
# No Mono or Gecko installer dialogs: the engine's tests need neither.
export WINEDLLOVERRIDES="mscoree=;mshtml="
wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
exec "$wine" "$@"
