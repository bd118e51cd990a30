#!/usr/bin/env bash
# Takes the README's pictures of the four windows (title, About, practice, a game during a
# question) from the real program, framed by a window manager (openbox) on an X server of its
# own, into docs/screenshots/. Needs the test tools (make test installs them).
# Usage: tools/take-screenshots.sh [PIPOKICHI]  (default: build/bin/pipokichi, from make run)

source "$(dirname "$0")/../tests/e2e/lib.sh"
program=${1:-$E2E_ROOT/build/bin/pipokichi}
shots=$E2E_ROOT/docs/screenshots
[[ -x $program ]] || fail "no program at $program: build it first (make build)"
mkdir -p "$shots"

e2e_start
openbox --sm-disable >"$E2E_WORK/openbox.log" 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null; e2e_cleanup' EXIT
tries=100
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    ((tries-- > 0)) || fail "openbox did not start: $(cat "$E2E_WORK/openbox.log")"
    sleep 0.1
done

# Like wait_window, but WIN_X and WIN_Y are the client area's (where the clicks go) and FRAME is
# the window with its frame, as a crop geometry.
wait_framed_window()  # CAPTION
{
    wait_window "$1"
    local left right top bottom
    sleep 0.3  # the frame is drawn a moment after the window maps
    WIN_X=$(xwininfo -id "$WID" | awk '/Absolute upper-left X/ { print $NF }')
    WIN_Y=$(xwininfo -id "$WID" | awk '/Absolute upper-left Y/ { print $NF }')
    IFS=', ' read -r left right top bottom < <(xprop -id "$WID" _NET_FRAME_EXTENTS | sed 's/.*= //')
    FRAME=$((WIN_W + left + right))x$((WIN_H + top + bottom))+$((WIN_X - left))+$((WIN_Y - top))
}

shoot()  # NAME
{
    import -window root -crop "$FRAME" +repage -depth 8 "$shots/$1.png"
    echo "$shots/$1.png"
}

# The calendar clock stands still at one moment, so the game draws the same first face each time
# and the pictures change only when the windows do; the program's timers run on the real clock.
FAKETIME_DONT_FAKE_MONOTONIC=1 start_program faketime -f '2026-12-16 10:00:00' "$program"
wait_framed_window "図形記憶ゲーム「ピポ吉」"
move_mouse_away
shoot title

double_click_at $((192 + 139 / 2)) $((48 + 121 / 2))  # the title picture
wait_framed_window "「ピポ吉」について"
shoot about
press_key Return
wait_window_gone "「ピポ吉」について"

wait_framed_window "図形記憶ゲーム「ピポ吉」"
click_at 92 68  # れんしゅう
wait_framed_window "れんしゅうモード"
# a face put together by clicks: a part of each page onto the board
for part in "255 28 570 95" "297 28 345 80" "339 28 570 98" "383 28 345 80"; do
    read -r tab_x tab_y picture_x picture_y <<<"$part"
    click_at "$tab_x" "$tab_y"
    click_at "$picture_x" "$picture_y"
done
move_mouse_away
shoot practice
click_at 108 408  # おわり
wait_window_gone "れんしゅうモード"

wait_framed_window "図形記憶ゲーム「ピポ吉」"
click_at 92 124  # ゲームスタート
wait_framed_window "「ピポ吉」ゲーム中・・・"
move_mouse_away
click_at 116 24  # ゲームスタート in the game window: the first face, shown for 3 s
sleep 1
shoot game
sleep 2.5
click_at 644 24  # おしまい
wait_window_gone "「ピポ吉」ゲーム中・・・"
wait_window "図形記憶ゲーム「ピポ吉」"
press_key Return
wait_program_exit
