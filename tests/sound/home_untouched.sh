#!/usr/bin/env bash
# The real program under X plays a wrong answer's sound and ends, in a home folder and a /tmp of
# its own (TMPDIR), once for each way a user's sound set-up may be: no cookie, an empty, damaged
# or valid cookie, a damaged cookie named by PULSE_COOKIE, a server reached over TCP that lets
# clients in by their cookie, no runtime folder, and no runtime folder with the server named by
# PULSE_SERVER. After each session both folders hold exactly what
# they held before (every name, type, mode, size, modification and change time, inode, link
# target and checksum), no file in them was opened for writing on the way (inotify's close-write
# catches one opened read-write and left unchanged), the answer was heard wherever a server can
# be found, and where none can, the one line about the silent sound says why.
# Usage: home_untouched.sh PIPOKICHI PATH-OF-heard_sounds
set -euo pipefail
test_name=home_untouched
program=${1:?path of the pipokichi executable}
heard_sounds=${2:?path of heard_sounds}
sound_tests=$(cd "$(dirname "$0")" && pwd)
sounds=$(cd "$(dirname "$program")" && pwd)
export E2E_LIMIT=280
# shellcheck source=../e2e/lib.sh
source "$sound_tests/../e2e/lib.sh"
e2e_start
# shellcheck source=lib.sh
source "$sound_tests/lib.sh"
watcher=
trap '[ -z "$watcher" ] || kill "$watcher"; e2e_cleanup; cleanup' EXIT
export QT_QPA_PLATFORM=xcb
readonly skin=FFECAA problem_box=89x89+72+80
start_server
server_socket=$XDG_RUNTIME_DIR/pulse/native
# The same server over TCP, where a client is let in by the server's cookie alone: the user's
# cookie must still reach it. A free port is found by trying.
for _ in 1 2 3 4 5 6 7 8 9 10; do
    tcp_port=$((20000 + RANDOM % 20000))
    HOME=$server_home pactl load-module module-native-protocol-tcp listen=127.0.0.1 port=$tcp_port \
        >/dev/null 2>&1 && break
    tcp_port=
done
[ -n "$tcp_port" ] || fail "no free port for the server's TCP listener"
server_cookie=$server_home/.config/pulse/cookie

session=$work/session
snapshot() {
    (
        cd "$session"
        find home tmp -printf '%p %y %m %s %T@ %C@ %i %l\n' | LC_ALL=C sort
        find home tmp -type f -exec sha256sum {} + | LC_ALL=C sort
    )
}

# Waits until the problem's face is shown in the game window and then gone: the board then takes
# an answer.
wait_for_answering() {
    local shot=$work/shot.png shown=0 tries=$((E2E_WAIT * 5))
    while ((tries-- > 0)); do
        crop_window "$shot"
        if (($(count_colour "$shot" "$skin" "$problem_box") > 1500)); then
            shown=1
        elif ((shown)); then
            return 0
        fi
        sleep 0.2
    done
    fail "the problem's face did not come and go"
}

# One visit of the game with one wrong answer, under the given environment changes (env's own
# arguments), recorded; sets heard and leaves the program's output in $E2E_WORK/program.log.
play_wrong_answer() {
    start_recording
    env "$@" HOME="$session/home" TMPDIR="$session/tmp" "$program" >"$E2E_WORK/program.log" 2>&1 &
    PROGRAM_PID=$!
    wait_window "図形記憶ゲーム「ピポ吉」"
    click_at 92 124 # ゲームスタート
    wait_window "「ピポ吉」ゲーム中・・・"
    click_at 116 24 # ゲームスタート in the game window
    wait_for_answering
    click_at 120 456 # できた with an empty board: wrong
    quit_game
    stop_recording
}

# Qt makes a runtime folder of its own in /tmp when the session has none, and says so, whatever
# the program does; here it finds the one it made in an earlier session.
qt_runtime_folder() {
    mkdir -m 700 "$session/tmp/runtime-$(id -un)"
}
qt_line="QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '$session/tmp/runtime-$(id -un)'"

# ROW SET-UP HEARD ENV-ARGUMENTS...: SET-UP is run in the empty home folder; HEARD is the sound
# expected, or "silent: REASON"; the program runs under env with the ENV-ARGUMENTS.
check_session() {
    local row=$1 set_up=$2 expected=$3
    shift 3
    rm -rf "$session"
    mkdir -m 700 "$session" "$session/home" "$session/tmp"
    (cd "$session/home" && eval "$set_up")
    snapshot >"$work/before.txt"
    inotifywait -m -r -e modify,attrib,close_write,create,delete,move --format '%e %w%f' \
        "$session/home" "$session/tmp" >"$work/events.txt" 2>"$work/inotify.txt" &
    watcher=$!
    wait_until 10 grep -q "Watches established" "$work/inotify.txt" || fail "$row: inotifywait did not start"

    play_wrong_answer "$@"
    kill "$watcher"
    wait "$watcher" 2>/dev/null || true
    watcher=
    snapshot >"$work/after.txt"
    local said
    said=$(grep -vxF "$qt_line" "$E2E_WORK/program.log" || true)
    printf '%-46s entries before %2d, after %2d; writes %d; heard: %s; said: %s\n' "$row" \
        "$(grep -c ' [fdl] ' "$work/before.txt")" "$(grep -c ' [fdl] ' "$work/after.txt")" \
        "$(wc -l <"$work/events.txt")" "${heard:-nothing}" "${said:-nothing}"
    diff "$work/before.txt" "$work/after.txt" >&2 || fail "$row: the home folder or /tmp changed"
    [ ! -s "$work/events.txt" ] || fail "$row: written to: $(cat "$work/events.txt")"
    case $expected in
        silent:*)
            [ -z "$heard" ] || fail "$row: expected silence, heard: $heard"
            [ "$said" = "Cannot play the sound $sounds/Wrong.Wav: no sound server (${expected#silent: })" ] ||
                fail "$row: expected one line saying why the sound is silent"
            ;;
        *)
            [ "$heard" = "$expected" ] || fail "$row: expected to hear $expected, heard: ${heard:-nothing}"
            [ -z "$said" ] || fail "$row: the program spoke: $said"
            ;;
    esac
}

damaged_cookie='head -c 100 /dev/urandom'
check_session "no cookie" ":" Wrong.Wav
check_session "empty cookie" "mkdir -p .config/pulse && : >.config/pulse/cookie" Wrong.Wav
check_session "damaged cookie" "mkdir -p .config/pulse && $damaged_cookie >.config/pulse/cookie" Wrong.Wav
check_session "valid cookie" "mkdir -p .config/pulse && head -c 256 /dev/urandom >.config/pulse/cookie" Wrong.Wav
check_session "damaged cookie in ~/.pulse-cookie" "$damaged_cookie >.pulse-cookie" Wrong.Wav
check_session "damaged cookie named by PULSE_COOKIE" "$damaged_cookie >my-cookie" Wrong.Wav \
    PULSE_COOKIE="$session/home/my-cookie"
check_session "TCP server, its cookie in the home folder" \
    "mkdir -p .config/pulse && cp '$server_cookie' .config/pulse/cookie" Wrong.Wav \
    PULSE_SERVER="tcp:127.0.0.1:$tcp_port"
check_session "TCP server, its cookie named by PULSE_COOKIE" "cp '$server_cookie' my-cookie" Wrong.Wav \
    PULSE_SERVER="tcp:127.0.0.1:$tcp_port" PULSE_COOKIE="$session/home/my-cookie"
check_session "TCP server, no cookie" ":" "silent: Access denied" PULSE_SERVER="tcp:127.0.0.1:$tcp_port"
check_session "no XDG_RUNTIME_DIR" qt_runtime_folder \
    "silent: XDG_RUNTIME_DIR is not set, so this session has none to find" -u XDG_RUNTIME_DIR
check_session "no XDG_RUNTIME_DIR, PULSE_SERVER named" qt_runtime_folder Wrong.Wav \
    -u XDG_RUNTIME_DIR PULSE_SERVER="unix:$server_socket"
