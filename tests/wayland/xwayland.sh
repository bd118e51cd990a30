#!/usr/bin/env bash
# A Wayland session with an X server (weston with XWayland): the program runs on X11 there, so
# that it places its windows, which are modal dialogs of their opener, and its window manager
# draws each window only the caption boxes it asks for. weston's window manager for XWayland puts
# a window's frame where the window was created and tells no frame widths, and places dialogs
# itself: the title window's frame must stand at the point where its client area, centred, would
# start; each window's error against a frame centred on the screen is printed. Every caption box
# of every window is clicked: weston offers a close box alone on windows that allow no maximise.
# Usage: xwayland.sh PIPOKICHI [FOLDER-FOR-SCREENSHOTS]

source "$(dirname "$0")/lib.sh"
program=${1:?path of the pipokichi executable}
shots=${2:-$PWD}
title_caption="図形記憶ゲーム「ピポ吉」"
about_caption="「ピポ吉」について"
practice_caption="れんしゅうモード"
game_caption="「ピポ吉」ゲーム中・・・"

# weston's frames: a shadow of 32 px around a border of 6 px and a caption bar of 27 px.
readonly shadow=32 border=6 caption_bar=27

weston_start --xwayland
export DISPLAY=$XWAYLAND_DISPLAY  # the session offers both; nothing tells the program which to use
start_program "$program"

wait_window "$title_caption" || true
title=$WID

# The frame weston drew around the window of the last wait_window; sets FRAME_X, FRAME_Y, FRAME_W,
# FRAME_H, and WIN_X, WIN_Y as absolute.
read_frame()
{
    local parent
    parent=$(xwininfo -id "$WID" -children | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    eval "$(xwininfo -id "$parent" | awk '/Absolute upper-left X/ {print "FRAME_X=" $4}
        /Absolute upper-left Y/ {print "FRAME_Y=" $4} /Width/ {print "FRAME_W=" $2} /Height/ {print "FRAME_H=" $2}')"
    eval "$(xwininfo -id "$WID" | awk '/Absolute upper-left X/ {print "WIN_X=" $4}
                                       /Absolute upper-left Y/ {print "WIN_Y=" $4}')"
    FRAME_X=$((FRAME_X + shadow)) FRAME_Y=$((FRAME_Y + shadow))
    FRAME_W=$((FRAME_W - 2 * shadow)) FRAME_H=$((FRAME_H - 2 * shadow))
}

placed()
{
    read_frame
    WANT_X=$(((SCREEN_W - WIN_W) / 2)) WANT_Y=$(((SCREEN_H - WIN_H) / 2))
    ((FRAME_X - WANT_X <= 1 && WANT_X - FRAME_X <= 1 && FRAME_Y - WANT_Y <= 1 && WANT_Y - FRAME_Y <= 1))
}

tell_place()  # WHAT
{
    local off
    off=$(awk -v x="$FRAME_X" -v y="$FRAME_Y" -v w="$FRAME_W" -v h="$FRAME_H" -v sw="$SCREEN_W" -v sh="$SCREEN_H" \
        'BEGIN { printf "%.1f,%.1f", x + w / 2 - sw / 2, y + h / 2 - sh / 2 }')
    echo "$1: frame ${FRAME_W}x$FRAME_H at $FRAME_X,$FRAME_Y; off centre by $off px"
}

expect_placed()  # WHAT
{
    wait_until "$1 is placed by the program" placed
    tell_place "$1"
}

# weston places a dialog itself; it must be whole on the screen
expect_on_screen()  # WHAT
{
    read_frame
    ((FRAME_X >= 0 && FRAME_Y >= 0 && FRAME_X + FRAME_W <= SCREEN_W && FRAME_Y + FRAME_H <= SCREEN_H)) ||
        fail "$1: frame ${FRAME_W}x$FRAME_H at $FRAME_X,$FRAME_Y is not whole on the screen"
    tell_place "$1 (placed by weston)"
}

expect_dialog_of()  # WINDOW OPENER WHAT
{
    expect_eq "$(transient_for "$1")" "$(hex_id "$2")" "$3 transient for"
}

click_win() { click_screen $((WIN_X + $1)) $((WIN_Y + $2)); }
double_click_win()
{
    outer timeout "$E2E_WAIT" xdotool mousemove --sync $((WIN_X + $1)) $((WIN_Y + $2)) click --repeat 2 --delay 80 1 ||
        fail "double click"
}
# weston's close box, the rightmost of the caption bar
click_close_box() { read_frame && click_screen $((FRAME_X + FRAME_W - 17)) $((FRAME_Y + 14)); }

expect_placed "title window"
title_x=$WIN_X title_y=$WIN_Y

# the About window: placed, a dialog of the title window, which takes no click meanwhile
wait_until "the title window is active" active "$title"
double_click_win 260 108
wait_window "$about_caption"
about=$WID
expect_on_screen "About window"
expect_dialog_of "$about" "$title" "About window"
outer xdotool mousemove --sync $((title_x + 20)) $((title_y + 68)) click 1 # れんしゅう, left of the About window
# its close box, which weston draws anyway, is ignored; "O K" ends it
click_close_box
program_alive "the About window's close box"
viewable "$about" || fail "the About window's close box closed it"
read_frame
click_win 128 188 # O K
wait_window_gone "$about_caption"
! xdotool search --onlyvisible --name "$(caption_pattern "$practice_caption")" >/dev/null ||
    fail "the title window took a click while the About window was open"

# again, after the window was hidden
wait_until "the title window is active again" active "$title"
WIN_X=$title_x WIN_Y=$title_y
double_click_win 260 108
wait_window "$about_caption"
expect_on_screen "About window opened again"
click_win 128 188
wait_window_gone "$about_caption"

# the practice window, ended by its close box
wait_until "the title window is active again" active "$title"
WIN_X=$title_x WIN_Y=$title_y
click_win 92 68
wait_window "$practice_caption"
practice=$WID
expect_on_screen "practice window"
expect_dialog_of "$practice" "$title" "practice window"
click_close_box
wait_window_gone "$practice_caption"
program_alive "the practice window's close box"

# the game window; three wrong answers end in the game-over message box
wait_until "the title window is active again" active "$title"
WIN_X=$title_x WIN_Y=$title_y
click_win 92 124
wait_window "$game_caption"
game=$WID
expect_on_screen "game window"
expect_dialog_of "$game" "$title" "game window"
game_x=$WIN_X game_y=$WIN_Y
click_win 116 24 # ゲームスタート
outer xdotool mousemove --sync $((game_x + 120)) $((game_y + 456)) click --repeat 3 --delay 300 1 # できた
E2E_WAIT=40 wait_window "ピポ吉"
box=$WID
expect_on_screen "game over message box"
expect_dialog_of "$box" "$game" "game over message box"
read_frame
shot_screen "$E2E_WORK/screen.png"
convert "$E2E_WORK/screen.png" -crop "${FRAME_W}x$FRAME_H+$FRAME_X+$FRAME_Y" +repage "$shots/xwayland-game-over-box.png"
# its close box ends it as "OK" does, and the game window takes the next click
click_close_box
wait_window_gone "ピポ吉"
program_alive "the message box's close box"
WID=$game
click_close_box
wait_window_gone "$game_caption"
program_alive "the game window's close box"

# the title window's close box ends the program
wait_until "the title window is active again" active "$title"
WIN_X=$title_x WIN_Y=$title_y
WID=$title
click_close_box
wait_program_exit
expect_eq "$PROGRAM_STATUS" 0 "exit status after the title window's close box"
echo "PASS: XWayland under weston; screenshots in $shots"
