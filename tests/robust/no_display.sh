#!/usr/bin/env bash
# The real executable started where no display can be opened: it must say so in one plain line,
# end with status 1 and leave no core file, whatever the reason the display is missing.
# Usage: no_display.sh PATH-OF-pipokichi
set -euo pipefail
program=$(realpath "${1:?path of pipokichi}")
root=$(cd "$(dirname "$0")/../.." && pwd)

readonly expected_status=1
readonly expected_line='ピポ吉: 画面（ディスプレイ）を開けないので起動できません。 The game needs a graphical display (X11 or Wayland) and could not open one.'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"

# A display number no X server listens on.
dead_display=60000
while [[ -e /tmp/.X11-unix/X$dead_display ]]; do ((dead_display++)); done

failures=0
# Each case starts from an empty environment, so no display of the test run leaks in; core files
# are allowed and would land in the case's own folder.
start_without_display()  # NAME [VARIABLE=VALUE...]
{
    local name=$1 status=0
    shift
    local folder=$work/$name
    mkdir "$folder"
    (
        cd "$folder"
        ulimit -c unlimited
        exec env -i PATH="$PATH" HOME="$folder" XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 \
            ASAN_OPTIONS="${ASAN_OPTIONS:-}" LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tools/lsan.supp}" \
            "$@" timeout -k 5 20 "$program"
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

start_without_display no-display-variable
start_without_display display-without-server DISPLAY=":$dead_display"
start_without_display wayland-without-compositor QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-nowhere
start_without_display platform-not-installed QT_QPA_PLATFORM=nonesuch

((failures == 0))
