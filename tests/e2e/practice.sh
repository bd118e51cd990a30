#!/usr/bin/env bash
# The real program under X: "れんしゅう" opens the practice window, a click on a part puts it on
# the board, "おわり" ends the visit, Enter on the title window ends the program.
# Usage: practice.sh PIPOKICHI [FOLDER-FOR-SCREENSHOTS]

source "$(dirname "$0")/lib.sh"
program=${1:?path of the pipokichi executable}
shots=${2:-$PWD}
skin=FFECAA
head_slot=209x87+9+41  # the board's head slot in the practice window

e2e_start
start_program "$program"
wait_window "図形記憶ゲーム「ピポ吉」"
click_at 92 68  # れんしゅう

wait_window "れんしゅうモード"
expect_eq "${WIN_W}x$WIN_H" 697x443 "practice window client size"
expect_centred
crop_window "$shots/practice-empty.png"
(($(count_colour "$shots/practice-empty.png" FFFFFF "$head_slot") == 209 * 87)) || fail "the board is not empty"

click_at 570 195  # the head picture in the second column, second row of the page "かお"
move_mouse_away
crop_window "$shots/practice-head.png"
(($(count_colour "$shots/practice-head.png" "$skin" "$head_slot") > 2000)) ||
    fail "no head on the board after a click on a head picture"

click_at 108 408  # おわり
wait_window_gone "れんしゅうモード"
wait_window "図形記憶ゲーム「ピポ吉」"
press_key Return
wait_program_exit
expect_eq "$PROGRAM_STATUS" 0 "exit code"
[[ ! -s $E2E_WORK/program.log ]] || fail "the program printed messages"
echo "PASS: practice window; screenshots in $shots"
