#!/usr/bin/env bash
# Builds capcalc, showing the build's progress, and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
echo "Building capcalc in ${CAPCALC_BUILD_DIR:-$root/build} (the first build takes a few minutes)..."
bash "$root/scripts/build.sh"
build=${CAPCALC_BUILD_DIR:-$root/build}
echo "The command line is $build/tools/cli/capcalc-cli (try: $build/tools/cli/capcalc-cli --help)."
if [ -x "$build/app/capcalc" ]; then
    exec "$build/app/capcalc"
fi
exec "$build/tools/cli/capcalc-cli" pass
