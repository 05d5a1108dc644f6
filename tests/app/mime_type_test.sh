#!/usr/bin/env bash
# The design file's type as a freedesktop.org desktop sees it: the type file is valid, the
# menu entry names its type, and a design that capcalc-cli writes is recognised by its name
# and, renamed without it, by its content, while other JSON is not.
# Usage: mime_type_test.sh MIME_XML DESKTOP_ENTRY CAPCALC_CLI
set -euo pipefail
mime_xml=$1 entry=$2 cli=$3
type=application/x-capcalc-design

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

xmllint --noout "$mime_xml" || fail "$mime_xml is not well-formed XML"

# update-mime-database says what it cannot read on stderr but exits 0 all the same.
mkdir -p "$work/data/mime/packages"
cp "$mime_xml" "$work/data/mime/packages/capcalc.xml"
XDG_DATA_DIRS="$work/data:/usr/share" update-mime-database "$work/data/mime" 2>"$work/update.err"
[ ! -s "$work/update.err" ] || fail "update-mime-database: $(cat "$work/update.err")"
grep -qx "50:$type:\*.capcalc" "$work/data/mime/globs2" || fail "no *.capcalc glob for $type"

entry_types=$(sed -n 's/^MimeType=//p' "$entry")
[ "$entry_types" = "$type;" ] || fail "the desktop entry's MimeType is '$entry_types', not '$type;'"

content_type() { # the type that GLib, as a file manager uses it, gives a file
    XDG_DATA_HOME="$work/data" XDG_DATA_DIRS=/usr/share gio info -a standard::content-type "$1" |
        sed -n 's/^ *standard::content-type: //p'
}
mkdir -p "$work/home"
HOME="$work/home" XDG_CONFIG_HOME="$work/home" "$cli" design save --out "$work/job.capcalc"
cp "$work/job.capcalc" "$work/job"
printf '{\n  "format": "something-else",\n  "version": 1\n}\n' >"$work/other"
for case in "job.capcalc $type" "job $type" "other text/plain"; do
    read -r name expected <<<"$case"
    got=$(content_type "$work/$name")
    [ "$got" = "$expected" ] || fail "$name is $got, not $expected"
done
echo "mime type: valid, named by the entry, recognised by name and content"
