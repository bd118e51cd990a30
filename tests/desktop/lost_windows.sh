#!/usr/bin/env bash
# Each kind of window a visit shows (About, practice, game, the game-over message box) has its X
# window destroyed from outside, as a tool or a crashing compositor does, the game window also in
# the middle of the answer pause: the visit ends as a close would end it, the window it came from
# takes the next click, a new visit works (the About window, shown again, comes back working), and
# "終了" ends the program with status 0.
# Usage: lost_windows.sh PIPOKICHI none|WINDOW-MANAGER (a name lib.sh knows)

source "$(dirname "$0")/lib.sh"
program=${1:?path of the pipokichi executable}
window_manager=${2:?none or the name of a window manager}
title_caption="図形記憶ゲーム「ピポ吉」"
about_caption="「ピポ吉」について"
practice_caption="れんしゅうモード"
game_caption="「ピポ吉」ゲーム中・・・"

# Waits for the window to be drawn and sets WIN_X, WIN_Y to its client area's place on the
# screen, which under a window manager lies inside the frame.
drawn() { crop_window "$E2E_WORK/drawn.png" && [[ $(pixel "$E2E_WORK/drawn.png" 2 2) != 000000 ]]; }
wait_client()  # CAPTION
{
    wait_window "$1"
    eval "$(xwininfo -id "$WID" | awk '/Absolute upper-left X/ {print "WIN_X=" $4}
                                       /Absolute upper-left Y/ {print "WIN_Y=" $4}')"
    wait_until "'$1' is drawn" drawn
}

# Destroys the window's X window, as `xdotool windowclose` does, and waits until it has gone.
take_away()  # CAPTION
{
    wait_client "$1"
    xdo windowclose "$WID"
    wait_window_gone "$1"
}

open_about() { wait_client "$title_caption" && double_click_at 260 108 && wait_client "$about_caption"; }
open_practice() { wait_client "$title_caption" && click_at 92 68 && wait_client "$practice_caption"; }
open_game() { wait_client "$title_caption" && click_at 92 124 && wait_client "$game_caption"; }

e2e_start
[[ $window_manager == none ]] || start_window_manager "$window_manager"
start_program "$program"
wait_client "$title_caption"
title=$WID

open_about
take_away "$about_caption"
open_practice # the title window answers, and a new visit opens
take_away "$practice_caption"
open_about # the same About window, with a window of its own again: "O K" has the focus
expect_eq "$(xprop -id "$WID" _MOTIF_WM_HINTS | sed 's/.*= //')" "0x3, 0x4, 0xa, 0x0, 0x0" \
    "the About window's new X window asks for a bare caption bar"
expect_eq "$(transient_for "$WID")" "$(hex_id "$title")" "the About window's new X window is a dialog of"
press_key Return
wait_window_gone "$about_caption"
open_game
take_away "$game_caption"

# taken away in the answer pause, while the program holds up its input and its screen
face_shown() { crop_window "$E2E_WORK/face.png" && (($(count_colour "$E2E_WORK/face.png" FFECAA 89x89+72+80) > 1500)); }
open_game
click_at 116 24 # ゲームスタート
wait_until "the face shows" face_shown
wait_until "the face has gone" eval '! face_shown'
click_at 120 456 # できた: the right face shows again through the answer pause
wait_until "the answer shows" face_shown
take_away "$game_caption"

# The game-over message box: three wrong answers, the clicks made during the pauses answering
# once each pause is over.
open_game
click_at 116 24                                # ゲームスタート
xdo mousemove --sync $((WIN_X + 120)) $((WIN_Y + 456)) click --repeat 3 --delay 300 1  # できた
E2E_WAIT=40 take_away "ピポ吉"
wait_client "$game_caption"
click_at 644 24 # おしまい: the game window answers again
wait_window_gone "$game_caption"

wait_client "$title_caption"
press_key Return # 終了
wait_program_exit
expect_eq "$PROGRAM_STATUS" 0 "exit code"
# no sound server runs here: the wrong answers are silent, and say so; nothing else is said
[[ $(grep -vc "^Cannot play the sound .*/Wrong.Wav: no sound server" "$E2E_WORK/program.log") -eq 0 ]] ||
    fail "the program printed messages"
stop_window_manager
echo "PASS: lost windows ($window_manager)"
