#!/usr/bin/env bash
# The real executable started where it cannot open a display: it must say why in one plain line,
# end with status 1 and leave no core file. A missing display and a missing platform plugin are
# told apart: the plugin is named, with the package that brings it and Qt's own words.
# Usage: no_display.sh PATH-OF-pipokichi PATH-OF-QT-XCB-PLUGIN
set -euo pipefail
program=$(realpath "${1:?path of pipokichi}")
xcb_plugin=${2:?path of Qt\'s X11 platform plugin}
root=$(cd "$(dirname "$0")/../.." && pwd)

readonly expected_status=1
readonly no_display='ピポ吉: 画面（ディスプレイ）を開けないので起動できません。 The game needs a graphical display (X11 or Wayland) and could not open one.'
readonly no_plugin='ピポ吉: 画面を開くための部品が入っていないので起動できません。'
readonly no_wayland="$no_plugin The Qt platform plugin \"wayland\" is missing (install qt6-wayland). Qt says: Could not find the Qt platform plugin \"wayland\" in \"\""
readonly no_such="$no_plugin The Qt platform plugin \"nonesuch\" is missing. Qt says: Could not find the Qt platform plugin \"nonesuch\" in \"\""
# A name from the environment is shown escaped: a clear-screen sequence must not act (Qt takes
# the name in lower case).
readonly no_odd="$no_plugin The Qt platform plugin \"odd\\x1b[2j\" is missing. Qt says: Could not find the Qt platform plugin \"odd\\x1b[2j\" in \"\""

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"

# A display number no X server listens on.
dead_display=60000
while [[ -e /tmp/.X11-unix/X$dead_display ]]; do ((dead_display++)); done

# A system without Qt's Wayland plugin: a copy of the program whose qt.conf (read beside the
# executable) gives it a plugin folder holding the X11 platform alone.
without_wayland=$work/without-wayland
mkdir -p "$without_wayland/plugins/platforms"
cp "$program" "$without_wayland/pipokichi"
ln -s "$xcb_plugin" "$without_wayland/plugins/platforms/"
printf '[Paths]\nPlugins = %s\n' "$without_wayland/plugins" >"$without_wayland/qt.conf"

failures=0
# Each case starts from an empty environment, so no display of the test run leaks in; core files
# are allowed and would land in the case's own folder.
start_without_display()  # NAME EXPECTED-LINE PROGRAM [VARIABLE=VALUE...]
{
    local name=$1 expected_line=$2 executable=$3 status=0
    shift 3
    local folder=$work/$name
    mkdir "$folder"
    (
        cd "$folder"
        ulimit -c unlimited
        exec env -i PATH="$PATH" HOME="$folder" XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 \
            ASAN_OPTIONS="${ASAN_OPTIONS:-}" LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tools/lsan.supp}" \
            "$@" timeout -k 5 20 "$executable"
    ) >"$folder/out" 2>"$folder/err" || status=$?
    local problems=()
    ((status == expected_status)) || problems+=("status $status, expected $expected_status")
    [[ $(cat "$folder/err") == "$expected_line" ]] || problems+=("said: $(cat "$folder/err")")
    [[ ! -s $folder/out ]] || problems+=("wrote to standard output: $(cat "$folder/out")")
    compgen -G "$folder/core*" >/dev/null && problems+=("left a core file")
    if ((${#problems[@]})); then
        printf 'FAIL %s: %s\n' "$name" "${problems[*]}" >&2
        ((failures++)) || true
    else
        echo "ok $name"
    fi
}

# name                             what it says  program               environment
start_without_display no-display-variable          "$no_display" "$program"
start_without_display display-without-server       "$no_display" "$program" DISPLAY=":$dead_display"
start_without_display wayland-without-compositor   "$no_display" "$program" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-nowhere
start_without_display wayland-session-no-compositor "$no_display" "$program" WAYLAND_DISPLAY=wayland-nowhere DISPLAY=":$dead_display"
start_without_display platform-not-installed       "$no_such"    "$program" QT_QPA_PLATFORM=nonesuch
start_without_display platform-named-with-escape   "$no_odd"     "$program" QT_QPA_PLATFORM=$'odd\e[2j'
start_without_display wayland-plugin-asked-missing "$no_wayland" "$without_wayland/pipokichi" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-0
start_without_display wayland-session-plugin-missing "$no_wayland" "$without_wayland/pipokichi" WAYLAND_DISPLAY=wayland-0

((failures == 0))
