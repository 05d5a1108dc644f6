#!/usr/bin/env bash
# Starts capcalc under Xvfb, with a window manager, and saves a picture of its window, by
# default to docs/window.png; then opens the hold-up analysis (Ctrl+H), types a required
# time and an efficiency into it, and saves that window, by default to docs/holdup.png;
# then opens the life analysis (Ctrl+L), which takes that hold-up requirement, and saves
# it, by default to docs/life.png; then opens the load profile (Ctrl+G), types four steps
# into its table and saves it, by default to docs/profile.png; then opens the selection
# (Ctrl+F) over a small local catalogue and saves that window, by default to
# docs/select.png; then starts it again in English and saves that, by default to
# docs/window-en.png.
# It builds the program first if there is none; the program runs with a private home and
# settings of its own, so nothing of the user's is read.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${CAPCALC_BUILD_DIR:-$root/build}
out=$(realpath -m "${1:-$root/docs/window.png}")
holdup_out=$(realpath -m "${2:-$root/docs/holdup.png}")
english_out=$(realpath -m "${3:-$root/docs/window-en.png}")
select_out=$(realpath -m "${4:-$root/docs/select.png}")
life_out=$(realpath -m "${5:-$root/docs/life.png}")
profile_out=$(realpath -m "${6:-$root/docs/profile.png}")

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
CatalogueFile=catalogue.sqlite
INI

# A few parts of the kind a catalogue holds, for the selection's picture.
cat >"$work/parts.csv" <<'CSV'
capid,TYPE,Supplier,cap,danwei,RatedVoltage,esr,size,io,lo,to,vipclass
1,BCAP3000-P270,Maxwell Technologies,3000,F,2.7,0.00029,60x138,150,1500,65,1
2,BCAP0650-P270,Maxwell Technologies,650,F,2.7,0.0008,60x51,90,1500,65,1
3,BCAP0350-E270,Maxwell Technologies,350,F,2.7,0.0032,33x62,50,1500,65,2
4,KAM1200-2R7,锦州凯美能源有限公司,1200,F,2.7,0.0005,60x85,110,1000,65,2
5,KAM0100-2R7,锦州凯美能源有限公司,100,F,2.7,0.015,22x45,20,1000,65,3
6,UCK0400-3R0,上海奥威科技开发有限公司,400,F,3.0,0.002,35x72,60,1000,65,3
7,SCM5R5-105,宁波南车新能源科技有限公司,1,F,5.5,0.07,21.5x7.5,1,1000,70,4
8,DRL0022-2R7,锦州凯美能源有限公司,22,F,2.7,0.045,16x26,5,1000,65,4
CSV
"$build/tools/cli/capcalc-cli" catalogue import "$work/parts.csv" \
    --out "$XDG_CONFIG_HOME/capcalc/catalogue.sqlite" >/dev/null

export CAPCALC_PROGRAM=$build/app/capcalc CAPCALC_SHOT=$out CAPCALC_HOLDUP_SHOT=$holdup_out \
    CAPCALC_ENGLISH_SHOT=$english_out CAPCALC_SELECT_SHOT=$select_out CAPCALC_LIFE_SHOT=$life_out \
    CAPCALC_PROFILE_SHOT=$profile_out
mkdir -p "$(dirname "$out")" "$(dirname "$holdup_out")" "$(dirname "$english_out")" \
    "$(dirname "$select_out")" "$(dirname "$life_out")" "$(dirname "$profile_out")"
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
    # The load power has the focus; Tab passes the current limit and the voltages (their
    # reset buttons are off while the voltages follow the main window) to the required time.
    xdotool windowactivate --sync "$holdup"
    xdotool key Tab ctrl+a
    xdotool type 90
    xdotool key Tab Tab Tab Tab ctrl+a
    xdotool type 60
    sleep 1
    import -frame -window "$holdup" "$CAPCALC_HOLDUP_SHOT"
    xdotool windowactivate --sync "$id" key ctrl+l
    life=$(timeout 30 xdotool search --sync --onlyvisible --name "^寿命分析\$" | head -n 1)
    sleep 1
    import -frame -window "$life" "$CAPCALC_LIFE_SHOT"
    # Before the selection: the bus and cut-off typed there become the whole design'"'"'s.
    # The window opens with the keys in its step table. Insert adds a step after the current
    # one (a copy of it); a typed key opens a cell, Tab ends it and opens the next; in the
    # kind'"'"'s choice Home picks 功率, End 静置, Down the next. Steps: 10 W for 20 s, a rest
    # of 10 s, 20 mA for 20 s, a charger of 50 mA for 10 s.
    xdotool windowactivate --sync "$id" key ctrl+g
    profile=$(timeout 30 xdotool search --sync --onlyvisible --name "^负载曲线\$" | head -n 1)
    xdotool windowactivate --sync "$profile"
    sleep 1
    xdotool key Insert type 20
    xdotool key Tab Home Return Tab type 10
    xdotool key Return Insert type 10
    xdotool key Tab End Return Insert type 20
    xdotool key Tab Home Down Return Tab type 0.02
    xdotool key Return Insert type 10
    xdotool key Tab Home Down Down Return Tab type 0.05
    xdotool key Return
    sleep 1
    import -frame -window "$profile" "$CAPCALC_PROFILE_SHOT"
    # 500 W through a 90 % converter for 10 s from a 16 V bus down to 8 V. The load power
    # has the focus; Tab passes the current, which is off for a power load.
    xdotool windowactivate --sync "$id" key ctrl+f
    select=$(timeout 30 xdotool search --sync --onlyvisible --name "^选型\$" | head -n 1)
    xdotool windowactivate --sync "$select"
    for value in 500 90 10 16 8; do
        xdotool key ctrl+a
        xdotool type "$value"
        xdotool key Tab
    done
    sleep 2 # the parts are read and ranked
    import -frame -window "$select" "$CAPCALC_SELECT_SHOT"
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
echo "saved $out, $holdup_out, $life_out, $select_out, $profile_out and $english_out"
