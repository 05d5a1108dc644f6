#!/usr/bin/env bash
# Writes a sample report with capcalc-cli and saves a picture of its first page, by default to
# docs/report.png. It builds the program first if there is none; the command runs with a
# private home and settings of its own, so nothing of the user's is read.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${CAPCALC_BUILD_DIR:-$root/build}
out=$(realpath -m "${1:-$root/docs/report.png}")

bash "$root/scripts/install-deps.sh"
if [ ! -x "$build/tools/cli/capcalc-cli" ]; then
    bash "$root/scripts/build.sh" >/dev/null
fi

source "$root/scripts/private-home.sh" <<'INI'
[General]
AppTitle=超级电容计算器
ContactText=联系电话 0755-12345678
INI

"$build/tools/cli/capcalc-cli" report --out "$work/report.pdf" --unit F --mode module \
    txt_C=3000 txtV_c=2.7 txtEsr=0.00029 txtIo=210 txtIx=20 txtTo=65 txtTx=40 txtLo=1500 \
    txtMc=500 txtMv=16.2 txtI_c=10 txtFdv=8 txtFdi=5 txtSize=60x138 txtSup=示例电子 \
    --power 200 --time 60
mkdir -p "$(dirname "$out")"
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$work/report.pdf" "${out%.png}"
echo "saved $out"
