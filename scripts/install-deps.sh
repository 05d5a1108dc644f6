#!/usr/bin/env bash
# Installs the Debian packages that capcalc needs to build, run and test.
# As root it runs apt-get itself, with apt's and dpkg's progress in build/logs/apt.log (or
# $CAPCALC_LOG_DIR/apt.log); otherwise it prints the one line to run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

packages=(
    build-essential cmake ninja-build pkg-config git
    qt6-base-dev qt6-webengine-dev qt6-charts-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libqt6sql6-odbc libgl-dev
    # Qt's Gui package looks for XKB's CMake files at every configure.
    libxkbcommon-dev
    qtkeychain-qt6-dev
    poppler-utils
    tdsodbc unixodbc unixodbc-dev freetds-bin
    libsqlite3-dev sqlite3 libqt6sql6-sqlite libssl-dev openssl
    libcsv-dev
    libbenchmark-dev libgtest-dev
    fonts-noto-cjk fonts-dejavu-core
    desktop-file-utils
    # The design file's type: shared-mime-info's database, xmllint and GLib's gio to read it.
    shared-mime-info libxml2-utils libglib2.0-bin
    xvfb xauth imagemagick xdotool openbox
    dbus dbus-daemon gnome-keyring
    locales
    clang clang-tidy libclang-rt-14-dev
    hyperfine
    g++-mingw-w64-x86-64-posix wine64 googletest
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

# The number tests also run under a locale whose decimal mark is a comma.
locale_missing=false
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    locale_missing=true
fi

if [ "$(id -u)" -ne 0 ]; then
    if ((${#missing[@]})) || $locale_missing; then
        echo "capcalc's set-up needs root for these steps; as root (su -, or sudo where it is set up), run:" >&2
        if ((${#missing[@]})); then
            echo "  apt-get install -y ${missing[*]}" >&2
        fi
        if $locale_missing; then
            echo "  sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen && locale-gen" >&2
            echo "(without the de_DE.UTF-8 locale the comma-locale tests fail to find it and skip)" >&2
        fi
    fi
    if ((${#missing[@]})); then
        exit 1
    fi
    exit 0
fi

if ((${#missing[@]})); then
    log_dir=${CAPCALC_LOG_DIR:-$root/build/logs}
    mkdir -p "$log_dir"
    log=$log_dir/apt.log
    export DEBIAN_FRONTEND=noninteractive
    echo "installing ${#missing[@]} packages: ${missing[*]} (progress in $log)"
    { apt-get update -q && apt-get install -y -q "${missing[@]}"; } >"$log" 2>&1 || {
        tail -n 30 "$log" >&2
        echo "apt-get failed; its whole output: $log" >&2
        exit 1
    }
fi

if $locale_missing; then
    sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' >>/etc/locale.gen
    locale-gen >/dev/null
fi

if ((${#missing[@]})); then
    echo "installed ${#missing[@]}, all ${#packages[@]} packages present"
else
    echo "all ${#packages[@]} packages present"
fi
