#!/usr/bin/env bash
# The game's pauses under X, watched from outside: a window manager's ping every 100 ms through
# the answer pause and the display time after it is answered within 200 ms; the screen does not
# change within a pause; clicks made during the pauses are handled after them, in order.
# Usage: pause.sh PIPOKICHI PINGER [FOLDER-FOR-SCREENSHOTS]

source "$(dirname "$0")/lib.sh"
program=${1:?path of the pipokichi executable}
pinger=${2:?path of the pinger}
shots=${3:-$PWD}
skin=FFECAA
problem_box=89x89+72+80
caption_line=87x16+72+60
head_slot=200x60+20+210
eye_slot=200x40+20+288
eye_tab_x=305 eye_tab_y=69
# on the first page this point lies in head 0, on the eye page in eye 0
picture_x=350 picture_y=130
readonly max_ping_ms=200

e2e_start
start_program "$program"
wait_window "図形記憶ゲーム「ピポ吉」"
click_at 92 124  # ゲームスタート
wait_window "「ピポ吉」ゲーム中・・・"
game=$WID
move_mouse_away

snap() { crop_window "$E2E_WORK/$1.png"; }
face_in() { (($(count_colour "$1" "$skin" "$problem_box") > 1500)); }
face_shown() { snap probe && face_in "$E2E_WORK/probe.png"; }
face_gone() { snap probe && (($(count_colour "$E2E_WORK/probe.png" "$skin" "$problem_box") == 0)); }
ms_since() { echo $((($(date +%s%N) - $1) / 1000000)); }
# Takes screenshots until two in a row are equal and show a face in the problem box (and, when
# given, a caption line other than that of SHOT); leaves the last in FILE.
snap_settled()  # FILE [SHOT]
{
    local tries=$((E2E_WAIT * 10)) line="[$caption_line]"
    crop_window "$E2E_WORK/settle-0.png"
    while ((tries-- > 0)); do
        crop_window "$1"
        if same "$1" "$E2E_WORK/settle-0.png" && face_in "$1" &&
            { [[ -z ${2:-} ]] || ! same "$1$line" "$2$line"; }; then
            return 0
        fi
        cp "$1" "$E2E_WORK/settle-0.png"
    done
    fail "the window never settled"
}
click_at 116 24  # ゲームスタート in the game window: the first display time
wait_until "the first face shows" face_shown
wait_until "the first face has gone" face_gone

# One wrong answer and the pauses after it, watched from their start to their middle: the
# screen must not change. On a machine too slow to take both screenshots within a pause, that
# pause is left for the next answer to show.
answer_pause_seen=false display_time_seen=false
watch_pauses()  # ROUND [ACTION-DURING-THE-ANSWER-PAUSE...]
{
    local round=$1 answered shown
    shift
    click_at 120 456  # できた with an empty board: a wrong answer, then 2.5 s pause and 3 s display time
    answered=$(date +%s%N)
    snap_settled "$shots/pause-answer-start.png"
    "$@"
    crop_window "$shots/pause-answer-middle.png"
    if (($(ms_since "$answered") < 2400)); then
        same "$shots/pause-answer-start.png" "$shots/pause-answer-middle.png" ||
            fail "the screen changed during the answer pause (answer $round)"
        answer_pause_seen=true
    fi

    # the caption line reads もんだい again: the display time of the next problem has begun
    snap_settled "$shots/pause-display-start.png" "$shots/pause-answer-start.png"
    shown=$(date +%s%N)
    sleep 0.8
    crop_window "$shots/pause-display-middle.png"
    if (($(ms_since "$shown") < 2400)); then
        same "$shots/pause-display-start.png" "$shots/pause-display-middle.png" ||
            fail "the screen changed during the display time (answer $round)"
        display_time_seen=true
    fi
}
clicks_during_the_pause()
{
    click_at $eye_tab_x $eye_tab_y
    click_at $picture_x $picture_y
}

"$pinger" "$game" 100 6500 >"$shots/pings.txt" &
pinger_pid=$!
# The ping's round trip is the program's, not the machine's: on a machine shared with builds the
# X server, the program and the pinger go first where allowed (as root).
renice -n -10 -p "$XVFB_PID" "$PROGRAM_PID" "$pinger_pid" >/dev/null 2>&1 || true
watch_pauses 1 clicks_during_the_pause
(($(count_colour "$shots/pause-display-middle.png" "$skin" "$eye_slot") == 0)) ||
    fail "a click was handled during the pause"
wait "$pinger_pid"
read -r _ pings _ answered_pings _ worst < <(tail -n1 "$shots/pings.txt")
((pings >= 60)) || fail "only $pings pings were sent"
expect_eq "$answered_pings" "$pings" "pings answered"
((worst <= max_ping_ms)) || fail "a ping waited $worst ms for its answer (limit $max_ping_ms ms)"

# after the pauses the two clicks take effect in the order they were made: the eye page, then eye 0
wait_until "the clicked part is on the board" eval '
    snap after && (($(count_colour "$E2E_WORK/after.png" "$skin" "$eye_slot") > 500))'
(($(count_colour "$E2E_WORK/after.png" "$skin" "$head_slot") == 0)) || fail "a head was placed: clicks out of order"
cp "$E2E_WORK/after.png" "$shots/pause-after.png"

$answer_pause_seen && $display_time_seen || watch_pauses 2
$answer_pause_seen || fail "the machine was too slow to look inside the answer pause"
$display_time_seen || fail "the machine was too slow to look inside the display time"
echo "PASS: pauses answer pings (worst $worst ms of $pings) and keep the screen; screenshots in $shots"
