#!/usr/bin/env bash
# Builds capcalc and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" >/dev/null
build=${CAPCALC_BUILD_DIR:-$root/build}
if [ -x "$build/app/capcalc" ]; then
    exec "$build/app/capcalc"
fi
exec "$build/tools/cli/capcalc-cli" pass
