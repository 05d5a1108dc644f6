#!/usr/bin/env bash
# One lookup of 20 parts as a whole process: `capcalc-cli lookup` against the TDS test
# server on loopback, beside FreeTDS's own tsql running the same query on the same server
# (the floor). hyperfine times both in one run; the rounds alternate which goes first, so
# that a drift of the machine weighs on both. Goal: the lookup within 1.5x of the floor.
#
# Usage: bench/catalogue/lookup-bench.sh [BUILD_DIR]    (default: build/)
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cli="$build/tools/cli/capcalc-cli"
server="$build/tests/tdsserver/server/capcalc-tdsserver"
for program in "$cli" "$server" "$(command -v tsql)" "$(command -v hyperfine)"; do
    [ -x "$program" ] || { echo "missing: $program (build capcalc-cli and capcalc-tdsserver; run scripts/install-deps.sh)" >&2; exit 1; }
done

work=$(mktemp -d)
server_pid=
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

"$root/tests/tdsserver/server/make-catalogue.sh" "$work/catalogue.sqlite"
user=bench
password='Bench;Pass=word'
CAPCALC_TDS_PASSWORD="$password" "$server" --db "$work/catalogue.sqlite" --port 0 \
    --user "$user" >"$work/server.out" 2>/dev/null &
server_pid=$!
for _ in $(seq 50); do
    grep -q '^listening on ' "$work/server.out" 2>/dev/null && break
    sleep 0.1
done
port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/server.out")
[ -n "$port" ] || { echo "the TDS test server did not start" >&2; exit 1; }

# The settings of a headless machine: the password in a file only its owner reads (quoted:
# in an INI file ";" would start a comment).
mkdir -p "$work/config/capcalc"
cat >"$work/config/capcalc/capcalc.ini" <<INI
[General]
CatalogueServer=127.0.0.1
CataloguePort=$port
CatalogueUser=$user
CataloguePassword="$password"
CatalogueEncrypt=off
INI
chmod 600 "$work/config/capcalc/capcalc.ini"

cat >"$work/query.sql" <<'SQL'
SELECT TOP 20 * FROM cap INNER JOIN Supplier ON cap.SupplierID = Supplier.id WHERE cap = '3000' AND RatedVoltage = '2.7' AND danwei = 'F' AND checked = 1 ORDER BY vipclass
go
SQL

lookup="env -u DBUS_SESSION_BUS_ADDRESS -u DISPLAY XDG_CONFIG_HOME=$work/config $cli lookup --unit F txt_C=3000 txtV_c=2.7"
floor="env TDSVER=7.4 tsql -H 127.0.0.1 -p $port -U $user -P '$password' -D filedown -o q <$work/query.sql"

# Both must find the same 20 parts before they are timed.
found=$(eval "$lookup" | tail -n +2 | wc -l)
floor_found=$(eval "$floor" | grep -c $'^10[0-9][0-9]\t' || true)
echo "parts found: capcalc-cli lookup $found, tsql $floor_found"
[ "$found" -eq 20 ] && [ "$floor_found" -eq 20 ] || { echo "both must find 20 parts" >&2; exit 1; }

for round in 1 2 3; do
    echo
    echo "== round $round"
    if [ $((round % 2)) -eq 1 ]; then
        hyperfine --warmup 5 --runs 60 -n "capcalc-cli lookup" "$lookup" -n "tsql (floor)" "$floor"
    else
        hyperfine --warmup 5 --runs 60 -n "tsql (floor)" "$floor" -n "capcalc-cli lookup" "$lookup"
    fi
done
