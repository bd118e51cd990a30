#!/usr/bin/env bash
# The program under a real window manager (openbox on Xvfb): every window's frame, caption bar
# included, centred on the screen, also when the About window is opened again after being moved;
# the windows of a visit are modal dialogs of the title window; the About window asks for a bare
# caption bar and cannot be lost by what the window manager offers anyway (minimise, close);
# the mouse wheel over the palette's tabs leaves the page; the game-over message box is centred,
# a dialog of the game window, wide enough for its caption, and no box its caption bar offers
# (minimise, maximise, close) leaves the program without a window to answer.
# Usage: window_manager.sh PIPOKICHI PINGER [FOLDER-FOR-SCREENSHOTS]

source "$(dirname "$0")/lib.sh"
program=${1:?path of the pipokichi executable}
pinger=${2:?path of the pinger}
shots=${3:-$PWD}
title_caption="図形記憶ゲーム「ピポ吉」"
about_caption="「ピポ吉」について"
practice_caption="れんしゅうモード"

# Two pings answered in turn: whatever reached the window before them has been handled.
handled() { "$pinger" "$1" 50 100 ${2:-} | tail -n1 | grep -q 'pings 2 answered 2 '; }

e2e_start
start_window_manager openbox
start_program "$program"

wait_window "$title_caption"
title=$WID
expect_frame_centred "title window"
title_x=$WIN_X title_y=$WIN_Y

# the About window, its frame centred, its requests to the window manager
xdo mousemove --sync $((title_x + 260)) $((title_y + 108)) click --repeat 2 --delay 80 1
wait_window "$about_caption"
about=$WID
expect_frame_centred "About window"
expect_eq "$(xprop -id "$about" _MOTIF_WM_HINTS | sed 's/.*= //')" "0x3, 0x4, 0xa, 0x0, 0x0" \
    "About window's decoration hints (caption bar and border only, move only)"
expect_eq "$(transient_for "$about")" "$(printf '0x%x' "$title")" "About window transient for"
[[ $(xprop -id "$about" _NET_WM_STATE) == *_NET_WM_STATE_MODAL* ]] || fail "About window not modal for the window manager"

# moved away by hand, closed and opened again: centred again, not 10 px off
xdo windowmove "$about" 30 40
moved() { xwininfo -id "$about" | grep -q 'Absolute upper-left X: *30$'; }
wait_until "the About window has moved" moved
xdo key Return
wait_window_gone "$about_caption"
xdo mousemove --sync $((title_x + 260)) $((title_y + 108)) click --repeat 2 --delay 80 1
wait_window "$about_caption"
expect_frame_centred "About window opened again after a move"

# a close request the window has no box for is ignored
handled "$about" close || fail "the About window did not answer after a close request"
viewable "$about" || fail "a close request closed the About window"

# minimised (openbox takes the whole program to the taskbar) and restored: the About window is
# back on top, active, and the title window still takes no input
xdo windowminimize "$about"
wait_until "the About window is minimised" is_state "$about" Iconic
xdo windowactivate "$title"
wait_until "the About window is back" is_state "$about" Normal
wait_until "the About window is on top" on_top "$about"
wait_until "the About window is active" active "$about"
read_frame
painted() { crop_window "$shots/wm-about-restored.png" && [[ $(pixel "$shots/wm-about-restored.png" 2 2) == FFFFFF ]]; }
wait_until "the About window shows again" painted
xdo mousemove --sync $((title_x + 20)) $((title_y + 68)) click 1  # れんしゅう, left of the About window
xdo key Return                                                     # "O K" of the About window
wait_window_gone "$about_caption"
handled "$title" || fail "the title window did not answer"
! xdotool search --onlyvisible --name "$(caption_pattern "$practice_caption")" >/dev/null ||
    fail "the title window took a click while the About window was open"

# the practice window: a centred modal dialog of the title window
xdo mousemove --sync $((title_x + 92)) $((title_y + 68)) click 1
wait_window "$practice_caption"
practice=$WID
expect_frame_centred "practice window"
expect_eq "$(transient_for "$practice")" "$(printf '0x%x' "$title")" "practice window transient for"

# the wheel over the tab row and over a page leaves the page in front
read_frame
tabs_y=$((WIN_Y + 16 + 12))
move_mouse_away
crop_window "$shots/wm-practice-before-wheel.png"
xdo mousemove --sync $((WIN_X + 300)) $tabs_y click --repeat 3 5
xdo mousemove --sync $((WIN_X + 400)) $((WIN_Y + 200)) click --repeat 3 5
move_mouse_away
handled "$practice" || fail "the practice window did not answer"
crop_window "$shots/wm-practice-after-wheel.png"
same "$shots/wm-practice-before-wheel.png" "$shots/wm-practice-after-wheel.png" ||
    fail "the wheel changed the palette's page"

xdo mousemove --sync $((WIN_X + 108)) $((WIN_Y + 408)) click 1  # おわり
wait_window_gone "$practice_caption"
xdo mousemove --sync $((title_x + 92)) $((title_y + 124)) click 1  # ゲームスタート
wait_window "「ピポ吉」ゲーム中・・・"
game=$WID
expect_frame_centred "game window"
expect_eq "$(transient_for "$WID")" "$(printf '0x%x' "$title")" "game window transient for"
game_x=$WIN_X game_y=$WIN_Y
# three wrong answers: the clicks made during the pauses are answers once each pause is over
xdo mousemove --sync $((game_x + 116)) $((game_y + 24)) click 1  # ゲームスタート
xdo mousemove --sync $((game_x + 120)) $((game_y + 456)) click --repeat 3 --delay 300 1  # できた
E2E_WAIT=40 wait_window "ピポ吉"
box=$WID
expect_frame_centred "game over message box"
expect_eq "$(transient_for "$box")" "$(printf '0x%x' "$game")" "game over message box transient for"
box_frame="${FRAME_W}x$FRAME_H+$FRAME_X+$FRAME_Y"
shot_box() { import -window root -crop "$box_frame" +repage -depth 8 "$1"; }
shot_box "$shots/wm-game-over-box.png"
# Between the icon's square at the left of the caption bar and the three boxes' squares at its
# right, the caption is drawn in light ink: three glyphs take at least 18 columns, where an
# ellipsis alone takes about 6.
bar=$((WIN_Y - FRAME_Y))
caption_columns=$(convert "$shots/wm-game-over-box.png" -crop "$((FRAME_W - 4 * bar))x$bar+$bar+0" +repage \
    -colorspace gray -threshold 85% -scale 'x1!' -threshold 1% -format '%[fx:round(mean*w)]' info:)
echo "game over message box: caption ink in $caption_columns columns"
((caption_columns >= 18)) || fail "the game over message box is too narrow to show its caption"

# minimised, the whole program goes; brought back, the box is on top again, active, where it was
xdo windowminimize "$box"
wait_until "the message box is minimised" is_state "$box" Iconic
xdo windowactivate "$title"
wait_until "the message box is back" is_state "$box" Normal
wait_until "the message box is on top" on_top "$box"
wait_until "the message box is active" active "$box"
is_state "$game" Normal || fail "the game window stayed minimised"
wait_until "the message box is back in its place" frame_centred  # openbox slides it back
expect_frame_centred "game over message box brought back"

# maximised or made full-screen, it keeps its size and place
wmctrl -i -r "$box" -b add,maximized_vert,maximized_horz
wmctrl -i -r "$box" -b add,fullscreen
handled "$box" || fail "the message box did not answer after maximising"
unchanged() { [[ $(xprop -id "$box" _NET_WM_STATE) != *FULLSCREEN* ]] && shot_box "$E2E_WORK/box-now.png" &&
    same "$shots/wm-game-over-box.png" "$E2E_WORK/box-now.png"; }
wait_until "the message box is as it was" unchanged
expect_frame_centred "game over message box after maximising"

# its close box ends it as OK does, and the game window takes the next click ("おしまい")
wmctrl -i -c "$box"
wait_window_gone "ピポ吉"
xdo mousemove --sync $((game_x + 644)) $((game_y + 24)) click 1
wait_window_gone "「ピポ吉」ゲーム中・・・"
kill "$PROGRAM_PID"
wait "$PROGRAM_PID" 2>/dev/null || true
PROGRAM_PID=
stop_window_manager
echo "PASS: window manager; screenshots in $shots"
