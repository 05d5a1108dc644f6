#!/usr/bin/env bash
# Makes the Debian package from an existing build (cpack -G DEB), checks what it holds
# and what it depends on, installs it with its dependencies, runs the installed programs
# and removes the package again. Installing needs root; without root the checks of the
# package file still run and the rest is skipped with a note.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${CAPCALC_BUILD_DIR:-$root/build}" && pwd)

fail() {
    echo "check-package: FAILED: $*" >&2
    exit 1
}

expected_files=(
    /usr/bin/capcalc
    /usr/bin/capcalc-cli
    # The keyring module, loaded only when the keyring is asked, and the command line's
    # report, loaded only by `capcalc-cli report`.
    "/usr/$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")/capcalc/capcalc-keyring.so"
    "/usr/$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")/capcalc/capcalc-cli-report.so"
    # The web engine's view, loaded once the window has been painted.
    "/usr/$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")/capcalc/capcalc-webview.so"
    /usr/share/applications/capcalc.desktop
    /usr/share/doc/capcalc/copyright
    /usr/share/icons/hicolor/32x32/apps/capcalc.png
    /usr/share/mime/packages/capcalc.xml
)
design_type=application/x-capcalc-design

[ -f "$build/CPackConfig.cmake" ] || fail "no configured build in $build (run scripts/build.sh)"

work=$(mktemp -d)
installed_here=0
cleanup() {
    if ((installed_here)); then
        echo "== removing the package =="
        DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq capcalc >/dev/null ||
            echo "check-package: could not remove capcalc; run: apt-get remove capcalc" >&2
    fi
    rm -rf "$work"
}
trap cleanup EXIT

echo "== making the package =="
rm -f "$build"/capcalc_*.deb
(cd "$build" && cpack -G DEB) >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    fail "cpack -G DEB"
}
debs=("$build"/capcalc_*.deb)
{ [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ]; } || fail "expected one capcalc_*.deb in $build"
deb=${debs[0]}
echo "made $deb"

# Exactly the product's files: neither the TDS test server nor tests nor benchmarks.
check_file_list() { # $1: list of the package's regular files, one a line
    local missing extra
    missing=$(comm -13 <(sort <<<"$1") <(printf '%s\n' "${expected_files[@]}" | sort))
    extra=$(comm -23 <(sort <<<"$1") <(printf '%s\n' "${expected_files[@]}" | sort))
    [ -z "$missing" ] || fail "the package lacks: $missing"
    [ -z "$extra" ] || fail "the package holds files it should not: $extra"
}

echo "== package contents =="
dpkg-deb -x "$deb" "$work/root"
check_file_list "$(cd "$work/root" && find . -type f -printf '/%P\n')"

# The licence as Debian's copyright file names it.
grep -qx 'License: GPL-3.0-or-later' "$work/root/usr/share/doc/capcalc/copyright" ||
    fail "the copyright file does not say GPL-3.0-or-later"

# The menu entry must start the installed program and name the installed icon.
entry=$work/root/usr/share/applications/capcalc.desktop
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon_name=$(sed -n 's/^Icon=//p' "$entry")
[ -x "$work/root/usr/bin/$exec_name" ] || fail "Exec=$exec_name is not a program in the package"
[ -f "$work/root/usr/share/icons/hicolor/32x32/apps/$icon_name.png" ] ||
    fail "Icon=$icon_name has no icon in the package"

# The design file's type: a valid type file that shared-mime-info reads without a complaint
# (it exits 0 whatever it cannot read), and the type that the menu entry opens.
mime_xml=$work/root/usr/share/mime/packages/capcalc.xml
xmllint --noout "$mime_xml" || fail "the design file's type file is not well-formed XML"
mkdir -p "$work/mime/packages"
cp "$mime_xml" "$work/mime/packages/"
XDG_DATA_DIRS="$work:/usr/share" update-mime-database "$work/mime" 2>"$work/mime.err"
[ ! -s "$work/mime.err" ] || fail "update-mime-database: $(cat "$work/mime.err")"
grep -qx "50:$design_type:\*.capcalc" "$work/mime/globs2" ||
    fail "the type file gives $design_type no *.capcalc glob"
[ "$(sed -n 's/^MimeType=//p' "$entry")" = "$design_type;" ] ||
    fail "the menu entry's MimeType is not $design_type;"

# Each library the programs link to must come from a package the package depends on.
owner_of() { # a library's path as ldd shows it; /lib and /usr/lib are one folder
    local path=$1 alternative
    case $path in
    /usr/*) alternative=${path#/usr} ;;
    *) alternative=/usr$path ;;
    esac
    { dpkg-query -S "$path" || dpkg-query -S "$alternative"; } 2>/dev/null | head -n1 | cut -d: -f1
}
depends=$(dpkg-deb -f "$deb" Depends)
depend_names=$(tr ',|' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
# The modules count as well: what they link is loaded when they are.
mapfile -t modules < <(find "$work/root/usr" -path '*/capcalc/*.so' -type f)
for program in "$work/root/usr/bin/capcalc" "$work/root/usr/bin/capcalc-cli" "${modules[@]}"; do
    ldd_out=$(ldd "$program")
    for library in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        # The dynamic loader, NEEDED where thread-local storage asks for it, stands in
        # ldd's list by its path alone, without "=>".
        path=$(awk -v lib="$library" '($1 == lib && $2 == "=>") { print $3 }
            $1 ~ ("/" lib "$") { print $1 }' <<<"$ldd_out" | head -n1)
        { [ -n "$path" ] && [ "$path" != "not" ]; } || fail "$(basename "$program"): $library not found"
        owner=$(owner_of "$path")
        [ -n "$owner" ] || fail "$(basename "$program"): no Debian package holds $path"
        grep -Fxq "$owner" <<<"$depend_names" ||
            fail "$(basename "$program") links to $library of $owner, which Depends lacks"
    done
done
echo "Depends: $depends"

if [ "$(id -u)" -ne 0 ]; then
    echo "check-package: SKIPPED the install check (needs root). As root it would run:"
    echo "  apt-get install -y $deb"
    echo "  dpkg -L capcalc; capcalc-cli pass; timeout 5 capcalc (offscreen)"
    echo "  apt-get remove -y capcalc"
    exit 0
fi

if dpkg-query -W -f='${Status}' capcalc 2>/dev/null | grep -q "install ok installed"; then
    fail "capcalc is installed already; remove it first (apt-get remove capcalc) so this check neither replaces nor removes your copy"
fi

echo "== installing =="
# A copy that apt's own user may read, so that apt need not fall back to reading as root.
mkdir -m 0755 "$work/apt"
cp "$deb" "$work/apt/"
chmod 0644 "$work/apt/$(basename "$deb")"
installed_here=1
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$work/apt/$(basename "$deb")" \
    >"$work/apt.log" 2>&1 || {
    cat "$work/apt.log" >&2
    fail "apt-get install"
}
check_file_list "$(dpkg -L capcalc | while read -r f; do [ -f "$f" ] && echo "$f"; done)"
# dpkg's trigger of shared-mime-info has added the type to the system's database.
grep -q "^50:$design_type:\*.capcalc\$" /usr/share/mime/globs2 ||
    fail "the installed package did not register $design_type in /usr/share/mime/globs2"
echo "registered $design_type"

echo "== installed capcalc-cli =="
/usr/bin/capcalc-cli pass >"$work/pass.out" || fail "capcalc-cli pass exited with $?"
grep -qx 'txtCt=40.0000000' "$work/pass.out" || {
    cat "$work/pass.out" >&2
    fail "capcalc-cli pass did not print txtCt=40.0000000"
}
echo "capcalc-cli pass: txtCt=40.0000000"
# The report module is found where the package puts it.
env -i PATH=/usr/bin:/bin HOME="$work" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" \
    /usr/bin/capcalc-cli report --out "$work/report.pdf" >/dev/null 2>"$work/report.err" ||
    { cat "$work/report.err" >&2; fail "capcalc-cli report exited with $?"; }
[ -s "$work/report.pdf" ] || fail "capcalc-cli report wrote no file"
echo "capcalc-cli report: $(wc -c <"$work/report.pdf") bytes"

echo "== installed capcalc, 5 s offscreen =="
mkdir -p "$work/home/config" "$work/runtime"
chmod 0700 "$work/runtime"
status=0
env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" \
    XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
    timeout 5 /usr/bin/capcalc >"$work/capcalc.log" 2>&1 || status=$?
fatal='fatal|failed to start|cannot be loaded|Could not (find|load)|Cannot load library|cannot open shared object|Segmentation fault|Aborted|core dumped'
if [ "$status" -ne 124 ] || grep -Eiq "$fatal" "$work/capcalc.log"; then
    cat "$work/capcalc.log" >&2
    fail "capcalc ended with status $status before the time limit or printed a fatal error"
fi
echo "capcalc was still running after 5 s"

echo "check-package: OK"
