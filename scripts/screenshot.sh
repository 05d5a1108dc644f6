#!/usr/bin/env bash
# Starts capcalc under Xvfb, with a window manager, and saves a picture of its window, by
# default to docs/window.png; then opens the hold-up analysis (Ctrl+H), types a required
# time and an efficiency into it, and saves that window, by default to docs/holdup.png;
# then opens the life analysis (Ctrl+L), which takes that hold-up requirement, and saves
# it, by default to docs/life.png; then starts it again in English and saves that, by
# default to docs/window-en.png.
# It builds the program first if there is none; the program runs with a private home and
# settings of its own, so nothing of the user's is read.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${CAPCALC_BUILD_DIR:-$root/build}
out=$(realpath -m "${1:-$root/docs/window.png}")
holdup_out=$(realpath -m "${2:-$root/docs/holdup.png}")
english_out=$(realpath -m "${3:-$root/docs/window-en.png}")
life_out=$(realpath -m "${4:-$root/docs/life.png}")

bash "$root/scripts/install-deps.sh"
if [ ! -x "$build/app/capcalc" ]; then
    bash "$root/scripts/build.sh" >/dev/null
fi

# No site host: the panel stays empty instead of showing an error page.
source "$root/scripts/private-home.sh" <<'INI'
[General]
AppTitle=超级电容计算器
ContactText=
SiteHost=
INI

export CAPCALC_PROGRAM=$build/app/capcalc CAPCALC_SHOT=$out CAPCALC_HOLDUP_SHOT=$holdup_out \
    CAPCALC_ENGLISH_SHOT=$english_out CAPCALC_LIFE_SHOT=$life_out
mkdir -p "$(dirname "$out")" "$(dirname "$holdup_out")" "$(dirname "$english_out")" \
    "$(dirname "$life_out")"
# A window manager draws the frame with the title and the icon.
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    set -euo pipefail
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1
    "$CAPCALC_PROGRAM" >"$HOME/capcalc.log" 2>&1 &
    app=$!
    trap "kill $app $wm 2>/dev/null || true" EXIT
    id=$(timeout 60 xdotool search --sync --onlyvisible --class capcalc | head -n 1)
    sleep 3 # the title timer and the web panel settle
    import -frame -window "$id" "$CAPCALC_SHOT"
    xdotool windowactivate --sync "$id" key ctrl+h
    holdup=$(timeout 30 xdotool search --sync --onlyvisible --name "^备电分析\$" | head -n 1)
    # The load power has the focus; Tab passes the reset buttons, which are off while the
    # voltages follow the main window.
    xdotool windowactivate --sync "$holdup"
    xdotool key Tab ctrl+a
    xdotool type 90
    xdotool key Tab Tab Tab ctrl+a
    xdotool type 60
    sleep 1
    import -frame -window "$holdup" "$CAPCALC_HOLDUP_SHOT"
    xdotool windowactivate --sync "$id" key ctrl+l
    life=$(timeout 30 xdotool search --sync --onlyvisible --name "^寿命分析\$" | head -n 1)
    sleep 1
    import -frame -window "$life" "$CAPCALC_LIFE_SHOT"
    kill $app
    wait $app 2>/dev/null || true
    # The user'"'"'s remembered choice, as 视图 → 语言 → English leaves it.
    printf "[General]\nLanguage=en\n" >"$XDG_CONFIG_HOME/capcalc/preferences.ini"
    "$CAPCALC_PROGRAM" >"$HOME/capcalc-en.log" 2>&1 &
    app=$!
    id=$(timeout 60 xdotool search --sync --onlyvisible --class capcalc | head -n 1)
    sleep 3
    import -frame -window "$id" "$CAPCALC_ENGLISH_SHOT"
'
echo "saved $out, $holdup_out, $life_out and $english_out"
