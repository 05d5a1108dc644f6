#!/bin/sh
# Runs a command on a private D-Bus session with an unlocked, empty keyring in a
# temporary home, so that keyring tests touch no one's real keyring.
set -eu
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_RUNTIME_DIR="$home" XDG_DATA_HOME="$home/.local/share"
export CAPCALC_TEST_KEYRING=1
dbus-run-session -- sh -c '
    echo -n capcalc-test | gnome-keyring-daemon --unlock --components=secrets >/dev/null
    exec "$@"' with-keyring "$@"
