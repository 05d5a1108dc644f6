#!/usr/bin/env bash
# capcalc-cli select over a local catalogue file of 100,000 parts, as a whole process, beside
# the sqlite3 shell printing the same approved rows of that file (the baseline: it only reads
# and prints, the selection reads, sizes and ranks). One hyperfine run times both. Goal: the
# selection no slower than the shell.
#
# Usage: bench/catalogue/select-bench.sh [BUILD_DIR]    (default: build/)
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cli="$build/tools/cli/capcalc-cli"
for program in "$cli" "$(command -v sqlite3)" "$(command -v hyperfine)"; do
    [ -x "$program" ] || { echo "missing: $program (build capcalc-cli; run scripts/install-deps.sh)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config/capcalc"

# 100,000 parts of many sizes, voltages and suppliers, one in 12 with a capacitance that is
# no number and one in 20 not approved, made into a file by the program's own CSV import.
awk 'BEGIN {
    srand(18);
    split("1 3.3 10 22 47 100 350 650 1200 3000 0.47 abc", caps, " ");
    split("2.5 2.7 3.0 5.5 16 48", volts, " ");
    print "capid,TYPE,Supplier,cap,danwei,RatedVoltage,esr,size,io,lo,to,checked,vipclass";
    for (i = 1; i <= 100000; i++) {
        d = 8 + int(rand() * 60);
        printf "%d,M%d,S%d,%s,F,%s,%.5f,%dx%d,10,1000,65,%d,%d\n", i, i, int(rand() * 50),
            caps[1 + int(rand() * 12)], volts[1 + int(rand() * 6)], 0.0002 + rand() / 10,
            d, 2 * d, (i % 20 == 0) ? 0 : 1, int(rand() * 30);
    }
}' >"$work/parts.csv"
"$cli" catalogue import "$work/parts.csv" --out "$work/config/capcalc/parts.sqlite" >/dev/null
printf '[General]\nCatalogueFile=parts.sqlite\n' >"$work/config/capcalc/capcalc.ini"

select="env XDG_CONFIG_HOME=$work/config $cli select --power 500 --time 10 --bus 16 --to 8"
shell="sqlite3 $work/config/capcalc/parts.sqlite 'SELECT * FROM cap INNER JOIN Supplier ON cap.SupplierID = Supplier.id WHERE checked = 1'"

echo "approved rows: sqlite3 $(eval "$shell" | wc -l); $(eval "$select" 2>&1 >/dev/null)"
hyperfine --warmup 3 --runs 30 -N -n "capcalc-cli select" "$select" -n "sqlite3 shell (baseline)" "$shell"
