#!/usr/bin/env bash
# A window manager that starts while the program runs (a session that brings it up late, or a
# user who starts one by hand): the program, started on a bare X server, follows it from the next
# window on. The About window, opened then, has its frame centred, is a modal dialog with the
# program's one taskbar entry, and is unrolled when the window manager rolls it up.
# Usage: late_window_manager.sh PIPOKICHI WINDOW-MANAGER (a name lib.sh knows)

source "$(dirname "$0")/lib.sh"
program=${1:?path of the pipokichi executable}
wm=${2:?name of the window manager}
title_caption="図形記憶ゲーム「ピポ吉」"
about_caption="「ピポ吉」について"

e2e_start
start_program "$program"
wait_window "$title_caption"
title=$WID
start_window_manager "$wm"
wait_until "$wm frames the title window" frame_known
read_frame

xdo mousemove --sync $((WIN_X + 260)) $((WIN_Y + 108)) click --repeat 2 --delay 80 1
wait_window "$about_caption"
expect_frame_centred "About window opened after $wm started"
expect_eq "$(transient_for "$WID")" "$(hex_id "$title")" "About window transient for"
in_state "$WID" MODAL || fail "the About window is not modal for $wm"
expect_eq "$(taskbar_entries)" 1 "taskbar entries with the About window open"

wmctrl -i -r "$WID" -b add,shaded
wait_until "the About window is unrolled" eval "! in_state $WID SHADED"
press_key Return # "O K"
wait_window_gone "$about_caption"
wait_window "$title_caption"
press_key Return # 終了
wait_program_exit
expect_eq "$PROGRAM_STATUS" 0 "exit code"
stop_window_manager
echo "PASS: $wm started after the program"
