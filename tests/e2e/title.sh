#!/usr/bin/env bash
# The real program under X, as a child meets it: the title window, the About window by a
# double-click on the picture, Enter to close it, Enter on the title window to end the program.
# Usage: title.sh PIPOKICHI [FOLDER-FOR-SCREENSHOTS]

source "$(dirname "$0")/lib.sh"
program=${1:?path of the pipokichi executable}
shots=${2:-$PWD}

e2e_start
start_program "$program"

wait_window "図形記憶ゲーム「ピポ吉」"
title=$WID
expect_eq "${WIN_W}x$WIN_H" 342x230 "title window client size"
expect_centred
move_mouse_away  # a pointer over a flat speed button would show its frame in the screenshot
crop_window "$shots/title.png"
expect_eq "$(pixel "$shots/title.png" 2 2)" FFFFFF "title window background"
(($(count_colour "$shots/title.png" FF0000 260x24+16+8) > 200)) || fail "the heading is not red"

double_click_at $((192 + 139 / 2)) $((48 + 121 / 2))  # the middle of the title picture
wait_window "「ピポ吉」について"
expect_eq "${WIN_W}x$WIN_H" 265x213 "About window client size"
expect_centred
crop_window "$shots/about.png"
expect_eq "$(pixel "$shots/about.png" 2 2)" FFFFFF "About window background"
(($(count_colour "$shots/about.png" FFFFFF 32x32+16+16) < 512)) || fail "the About window shows no icon"

press_key Return
wait_window_gone "「ピポ吉」について"
move_mouse_away  # the key must reach the title window by its focus, not by the pointer
expect_eq "$(xdo getwindowfocus)" "$title" "window with the keyboard focus after the About window closed"
press_key Return
wait_program_exit
expect_eq "$PROGRAM_STATUS" 0 "exit code"
[[ ! -s $E2E_WORK/program.log ]] || fail "the program printed messages"
echo "PASS: title and About windows; screenshots in $shots"
