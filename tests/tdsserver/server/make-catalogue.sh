#!/usr/bin/env bash
# Makes a catalogue SQLite file for capcalc-tdsserver from seed.sql (an old file is replaced).
# Usage: make-catalogue.sh FILE
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 FILE" >&2
    exit 2
fi
seed="$(dirname "$0")/seed.sql"
rm -f -- "$1"
sqlite3 -bail "$1" <"$seed"
