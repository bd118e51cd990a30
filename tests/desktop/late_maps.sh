#!/usr/bin/env bash
# The About window closed with "O K" while the window system still has a request to show it in
# hand, under a real window manager:
#  1. "O K" clicked in the same breath as the window manager minimises the window: a window
#     manager that minimises it alone has the program bring it straight back (it has no minimise
#     box), one that minimises the program as one has it closed on the taskbar;
#  2. the window manager maps the window once the program has hidden it, as a window manager does
#     that carries out an earlier request to show it late.
# Each time the window is off the screen soon after and stays off, the title window answers, the
# About window opens again as a window on the screen, and the program prints nothing (the toolkit
# complains when it shows a window that it takes for shown already).
# Usage: late_maps.sh WINDOW-MANAGER PIPOKICHI PINGER SENT-CLICK

source "$(dirname "$0")/lib.sh"
wm=${1:?name of the window manager}
program=${2:?path of the pipokichi executable}
pinger=${3:?path of the pinger}
sent_click=${4:?path of sent_click}
title_caption="図形記憶ゲーム「ピポ吉」"
about_caption="「ピポ吉」について"

# The program, stopped by the test, is let go on whatever way it ends.
PROGRAM_STOPPED=
resume()
{
    [[ -n $PROGRAM_STOPPED ]] && kill -CONT "$PROGRAM_PID" 2>/dev/null
    PROGRAM_STOPPED=
    return 0
}
stop_program() { kill -STOP "$PROGRAM_PID" && PROGRAM_STOPPED=1; }
continue_program() { kill -CONT "$PROGRAM_PID" && PROGRAM_STOPPED=; }
check() { "$@" || { resume; fail "$*"; }; }

# Two pings answered in turn: whatever reached the window before them has been handled.
handled() { "$pinger" "$1" 50 100 | tail -n1 | grep -q 'pings 2 answered 2 '; }
not_viewable() { ! viewable "$1"; }
# A click on "O K" sent to the About window itself, which may not be on the screen (the keyboard is
# no help: the toolkit gives keys to the window it has last seen get the focus).
press_ok() { "$sent_click" "$1" 128 188 || fail "no click sent"; }

open_about()
{
    wait_window "$title_caption"
    title=$WID
    double_click_at 260 108
    wait_window "$about_caption"
    about=$WID
    wait_until "the About window is managed" is_state "$about" Normal
}

# After "O K" the About window may be mapped by the window manager once it catches up; it is off
# the screen again soon after and stays off.
expect_off_screen()  # WHAT
{
    local tries=20
    while ((tries-- > 0)) && ! viewable "$about"; do sleep 0.1; done
    E2E_WAIT=5 wait_until "$1: the About window is off the screen after \"O K\"" not_viewable "$about"
    tries=10
    while ((tries-- > 0)); do
        viewable "$about" && fail "$1: the About window is back on the screen after \"O K\""
        sleep 0.1
    done
    check handled "$title"
}

e2e_start
trap 'resume; e2e_cleanup' EXIT
start_window_manager "$wm"
start_program "$program"

# 1. the program stopped while the window manager minimises the window and "O K" is clicked
open_about
stop_program
xdo windowminimize "$about"
check wait_until "the About window is minimised" is_state "$about" Iconic
press_ok "$about"
continue_program
check handled "$title"
if is_state "$title" Iconic; then # minimised together: back through the title window
    xdo windowactivate "$title"
    wait_until "the title window is back" is_state "$title" Normal
fi
expect_off_screen "O K at the minimising"

# 2. mapped from outside once the program has hidden it
open_about
press_ok "$about"
wait_window_gone "$about_caption"
check handled "$title"
xdo windowmap "$about"
expect_off_screen "mapped after O K"

open_about
press_ok "$about"
wait_window_gone "$about_caption"
wait_window "$title_caption"
press_key Return # 終了
wait_program_exit
expect_eq "$PROGRAM_STATUS" 0 "exit code"
[[ ! -s $E2E_WORK/program.log ]] || fail "the program printed messages"
stop_window_manager
echo "PASS: late maps ($wm)"
