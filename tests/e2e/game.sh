#!/usr/bin/env bash
# The real program under X: the game window from the title window, a game started, a face in the
# problem box that goes after its display time, a wrong answer that crosses out an apple, and
# "おしまい" clicked during the pauses, which takes effect once they are over.
# Usage: game.sh PIPOKICHI [FOLDER-FOR-SCREENSHOTS]

source "$(dirname "$0")/lib.sh"
program=${1:?path of the pipokichi executable}
shots=${2:-$PWD}
skin=FFECAA
problem_box=89x89+72+80
last_marker=32x32+544+8

e2e_start
start_program "$program"
wait_window "図形記憶ゲーム「ピポ吉」"
click_at 92 124  # ゲームスタート

wait_window "「ピポ吉」ゲーム中・・・"
expect_eq "${WIN_W}x$WIN_H" 702x482 "game window client size"
expect_centred
crop_window "$shots/game-waiting.png"
(($(count_colour "$shots/game-waiting.png" "$skin" "$problem_box") == 0)) || fail "a face before the game started"

click_at 116 24  # ゲームスタート in the game window
sleep 1          # within the first display time of 3 s
crop_window "$shots/game-problem.png"
(($(count_colour "$shots/game-problem.png" "$skin" "$problem_box") > 1500)) || fail "no face in the problem box"
(($(count_colour "$shots/game-problem.png" 000000 133x29+242+10) > 20)) || fail "no problem number"

sleep 3          # the display time is over: the face has gone
crop_window "$shots/game-answering.png"
(($(count_colour "$shots/game-answering.png" "$skin" "$problem_box") == 0)) || fail "the face stayed"

click_at 120 456  # できた with an empty board: wrong
sleep 1
crop_window "$shots/game-answer.png"
(($(count_colour "$shots/game-answer.png" "$skin" "$problem_box") > 1500)) || fail "no answer face"
(($(count_colour "$shots/game-answer.png" 000000 "$last_marker") > \
    $(count_colour "$shots/game-answering.png" 000000 "$last_marker") + 30)) ||
    fail "the last apple is not crossed out"

quit_game_after_a_silent_answer "${program%/*}"
echo "PASS: game window; screenshots in $shots"
