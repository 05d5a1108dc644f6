# Sourced by the picture scripts: a private home with settings of its own, so that nothing of
# the user's is read, removed on exit. Reads the settings file's text on standard input; sets
# and exports HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR, and sets work to the home.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config/capcalc" "$work/runtime"
chmod 700 "$work/runtime"
cat >"$work/config/capcalc/capcalc.ini"
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
