#!/usr/bin/env bash
# The game's pauses under X, watched from outside: a window manager's ping every 100 ms through
# the answer pause and the display time after it is answered within 200 ms; the screen does not
# change within a pause; clicks made during the pauses are handled after them, in order.
# Usage: pause.sh PIPOKICHI PINGER [FOLDER-FOR-SCREENSHOTS]

source "$(dirname "$0")/../e2e/lib.sh"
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
same() { [[ $(compare -metric AE "$1" "$2" null: 2>&1) == 0 ]]; }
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
wait_until()  # WHAT COMMAND... : retries every 50 ms within the wait limit
{
    local what=$1 tries=$((E2E_WAIT * 20))
    shift
    until "$@"; do
        ((tries-- > 0)) || fail "timed out waiting until $what"
        sleep 0.05
    done
}

click_at 116 24  # ゲームスタート in the game window: the first display time
wait_until "the first face shows" face_shown
wait_until "the first face has gone" face_gone

"$pinger" "$game" 100 6500 >"$shots/pings.txt" &
pinger_pid=$!
click_at 120 456  # できた with an empty board: a wrong answer, then 2.5 s pause and 3 s display time
answered=$(date +%s%N)
snap_settled "$shots/pause-answer-start.png"
click_at $eye_tab_x $eye_tab_y
click_at $picture_x $picture_y
crop_window "$shots/pause-answer-middle.png"
(($(ms_since "$answered") < 2400)) || fail "the machine was too slow to look inside the answer pause"
same "$shots/pause-answer-start.png" "$shots/pause-answer-middle.png" ||
    fail "the screen changed during the answer pause"

# the caption line reads もんだい again: the display time of the next problem has begun
snap_settled "$shots/pause-display-start.png" "$shots/pause-answer-start.png"
shown=$(date +%s%N)
sleep 0.8
crop_window "$shots/pause-display-middle.png"
(($(ms_since "$shown") < 2400)) || fail "the machine was too slow to look inside the display time"
same "$shots/pause-display-start.png" "$shots/pause-display-middle.png" ||
    fail "the screen changed during the display time"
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
echo "PASS: pauses answer pings (worst $worst ms of $pings) and keep the screen; screenshots in $shots"
