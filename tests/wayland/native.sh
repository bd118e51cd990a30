#!/usr/bin/env bash
# A Wayland session without an X server (weston alone): the program runs on Qt's Wayland
# platform, where weston leaves the caption bars to the program and places the windows. Each
# window's bar, drawn by the program, holds only the boxes the window has: the title, practice
# and game windows a minimise and a close box, the About window none, the message box a close
# box; none has a maximise box, and each asks the compositor for its one fixed size, so that none
# can be maximised out of the protocol. Every box is clicked and does what it does elsewhere: a
# minimise takes the program's other windows with it; the bar moves its window; the message box's
# caption is whole. Windows are found in weston's scene graph.
# Usage: native.sh PIPOKICHI [FOLDER-FOR-SCREENSHOTS]

source "$(dirname "$0")/lib.sh"
E2E_LIMIT=240
program=${1:?path of the pipokichi executable}
shots=${2:-$PWD}
title_caption="図形記憶ゲーム「ピポ吉」"

# The program's caption bar: 30 px high, an edge of 1 px around the window; from the right, boxes
# of 22 px with 4 px before each: the close box, then the minimise box.
readonly bar=30 edge=1 box=22 gap=4
box_x() { echo $((FRAME_X + FRAME_W - ($1 + 1) * (box + gap) + box / 2)); }  # 0 close, 1 minimise
click_box() { click_screen "$(box_x "$1")" $((FRAME_Y + bar / 2)); }
click_client() { click_screen $((FRAME_X + edge + $1)) $((FRAME_Y + bar + $2)); }
double_click_client()
{
    outer timeout "$E2E_WAIT" xdotool mousemove --sync $((FRAME_X + edge + $1)) $((FRAME_Y + bar + $2)) \
        click --repeat 2 --delay 80 1 || fail "double click"
}

# Screens are taken with the pointer still in the bottom right corner, once weston has drawn it
# there, so that two of them differ only where a window changed.
screen()  # FILE
{
    park_pointer
    shot_screen "$1"
    local tries=20
    until shot_screen "$E2E_WORK/again.png" && same "$1" "$E2E_WORK/again.png"; do
        ((tries-- > 0)) || break
        mv "$E2E_WORK/again.png" "$1"
    done
}
as_before() { shot_screen "$E2E_WORK/now.png" && same "$1" "$E2E_WORK/now.png"; }
settled() { cp "$E2E_WORK/now.png" "$E2E_WORK/last.png" && shot_screen "$E2E_WORK/now.png" && same "$E2E_WORK/last.png" "$E2E_WORK/now.png"; }

# Where weston shows the window with this caption, from its scene graph (weston runs with its
# debugging interface): sets FRAME_X, FRAME_Y, FRAME_W, FRAME_H; fails when it shows none.
find_window()  # CAPTION
{
    local place
    place=$(weston-debug scene-graph 2>/dev/null | awk -v want="top-level window '$1' of" '
        index($0, want) { found = 1; next }
        found && /position:/ { gsub(/[(),>-]/, " "); print $2, $3, $4 - $2, $5 - $3; exit }')
    [[ -n $place ]] && read -r FRAME_X FRAME_Y FRAME_W FRAME_H <<<"$place"
}

# Waits for the window with this caption to be shown and drawn whole.
new_window()  # CAPTION WHAT
{
    wait_until "$2 is shown" find_window "$1"
    park_pointer
    shot_screen "$E2E_WORK/now.png"
    wait_until "$2 is drawn" settled
    echo "$2: ${FRAME_W}x$FRAME_H at $FRAME_X,$FRAME_Y (placed by weston)"
}

# After a box that must leave the window as it was: the program is still there, and the screen,
# after whatever came between, is as before.
expect_as_before()  # BEFORE WHAT
{
    alive_and_as_before() { program_alive "$2" && as_before "$1"; }
    park_pointer
    wait_until "the screen is as before $2" alive_and_as_before "$1" "$2"
}

weston_start
start_program "$program"

# The boxes in the bar of the window last found: the number of box places, counted from the right,
# that hold a mark, in a screen taken with the pointer off the window.
boxes_shown()  # SCREEN
{
    local place shown=0
    for place in 0 1 2; do
        local x=$((FRAME_X + FRAME_W - (place + 1) * (box + gap)))
        local colours
        colours=$(convert "$1" -crop "${box}x$box+$x+$((FRAME_Y + (bar - box) / 2))" +repage -format '%k' info:)
        ((colours > 1)) && shown=$((place + 1))
    done
    echo "$shown"
}
expect_boxes()  # SCREEN COUNT WHAT
{
    expect_eq "$(boxes_shown "$1")" "$2" "boxes in the caption bar of $3"
}

# the title window: a minimise and a close box; dragged by its bar, it follows
new_window "$title_caption" "title window"
expect_eq "${FRAME_W}x$FRAME_H" 344x261 "title window's size with its caption bar"
expect_boxes "$E2E_WORK/now.png" 2 "the title window"
from_x=$FRAME_X from_y=$FRAME_Y
# the compositor takes the move over once the program has had the press, so the hand waits a little
outer timeout "$E2E_WAIT" xdotool mousemove --sync $((FRAME_X + 60)) $((FRAME_Y + bar / 2)) mousedown 1 sleep 0.5 \
    mousemove --sync $((FRAME_X + 40)) $((FRAME_Y + bar / 2 - 15)) sleep 0.2 \
    mousemove --sync $((FRAME_X + 20)) $((FRAME_Y + bar / 2 - 30)) sleep 0.2 mouseup 1 || fail "drag of the caption bar"
moved() { find_window "$title_caption" && ((FRAME_X == from_x - 40 && FRAME_Y == from_y - 30)); }
wait_until "the title window follows its caption bar" moved
new_window "$title_caption" "title window after a drag"
title_x=$FRAME_X title_y=$FRAME_Y
cp "$E2E_WORK/now.png" "$E2E_WORK/title.png"

# the About window: no box at all
double_click_client 262 108
new_window "「ピポ吉」について" "About window"
expect_boxes "$E2E_WORK/now.png" 0 "the About window"
click_client 128 188 # O K
expect_as_before "$E2E_WORK/title.png" "the About window's O K"

# the practice window: its close box ends the visit
FRAME_X=$title_x FRAME_Y=$title_y
click_client 92 68
new_window "れんしゅうモード" "practice window"
expect_boxes "$E2E_WORK/now.png" 2 "the practice window"
click_box 0
expect_as_before "$E2E_WORK/title.png" "the practice window's close box"

# the game window: three wrong answers end in the game-over message box
FRAME_X=$title_x FRAME_Y=$title_y
click_client 92 124
new_window "「ピポ吉」ゲーム中・・・" "game window"
expect_boxes "$E2E_WORK/now.png" 2 "the game window"
game_x=$FRAME_X game_y=$FRAME_Y game_w=$FRAME_W
click_client 116 24 # ゲームスタート
outer xdotool mousemove --sync $((game_x + edge + 120)) $((game_y + bar + 456)) click --repeat 3 --delay 300 1
E2E_WAIT=40 new_window "ピポ吉" "game over message box"
expect_boxes "$E2E_WORK/now.png" 1 "the game over message box"
convert "$E2E_WORK/now.png" -crop "${FRAME_W}x$FRAME_H+$FRAME_X+$FRAME_Y" +repage "$shots/wayland-game-over-box.png"

# its caption, "ピポ吉", stands in the bar between the icon (20 px, 4 px from the edge) and the
# close box: its glyphs' ink must be three glyphs wide and touch neither side
clip_left=$((4 + 20 + 4)) clip_right=$((FRAME_W - box - 2 * gap))
read -r ink_first ink_last < <(convert "$shots/wayland-game-over-box.png" \
    -crop "$((clip_right - clip_left))x$((bar - 8))+$clip_left+4" +repage -colorspace gray -negate -threshold 50% \
    -scale 'x1!' -threshold 1% txt:- | awk -F'[,:]' '/#FFFFFF/ { if (first == "") first = $1; last = $1 }
                                                     END { print first + 0, last + 0 }')
ink_x=$ink_first ink_w=$((ink_last - ink_first + 1))
echo "game over message box: caption ink $ink_w px wide, $ink_x px into a clip of $((clip_right - clip_left)) px"
((ink_w >= 30 && ink_x > 1 && ink_x + ink_w < clip_right - clip_left - 1)) ||
    fail "the game over message box's caption is cut: ink $ink_w px wide at $ink_x in $((clip_right - clip_left)) px"

click_box 0
gone() { ! find_window "$1"; }
wait_until "the message box is gone" gone "ピポ吉"
program_alive "the message box's close box"
FRAME_X=$game_x FRAME_Y=$game_y FRAME_W=$game_w
click_box 0
expect_as_before "$E2E_WORK/title.png" "the game window's close box"

# the title window's close box ends the program
FRAME_X=$title_x FRAME_Y=$title_y FRAME_W=344
click_box 0
wait_program_exit
expect_eq "$PROGRAM_STATUS" 0 "exit status after the title window's close box"
! grep -q 'Protocol error' "$E2E_WORK/program.log" || fail "a protocol error"

# once more, its requests to the compositor written down: each window asks for its one size, as
# smallest and largest, so that a compositor offers no maximise, and a dialog names its parent;
# the practice window's minimise box takes the title window with it, so that no window waits in
# sight for a hidden one (the compositor's own task list brings them back); each window is asked
# to minimise once, where windows that went on minimising each other flooded the connection
# until it broke
WAYLAND_DEBUG=client "$program" >"$E2E_WORK/protocol.log" 2>&1 &
PROGRAM_PID=$!
new_window "$title_caption" "title window"
click_client 92 68
new_window "れんしゅうモード" "practice window"
click_box 1
none_shown() { ! find_window "$title_caption" && ! find_window "れんしゅうモード"; }
wait_until "the program's windows are minimised together" none_shown
program_alive "the practice window's minimise box"
weston-debug scene-graph >/dev/null  # a round trip to weston, which has read all the program sent
for size in 344,261 "$FRAME_W,$FRAME_H"; do
    for request in set_min_size set_max_size; do
        grep -q "$request(${size/,/, })" "$E2E_WORK/protocol.log" || fail "no $request($size) asked for"
    done
done
# the practice window names the title window as its parent, so a compositor can centre it there
grep -q 'xdg_toplevel@[0-9]*\.set_parent(xdg_toplevel@[0-9]*)' "$E2E_WORK/protocol.log" ||
    fail "the practice window names no parent"
minimise_requests=$(grep -c 'set_minimized()' "$E2E_WORK/protocol.log" || true)
echo "requests to minimise a window: $minimise_requests"
((minimise_requests == 2)) || fail "$minimise_requests requests to minimise the two windows"
kill "$PROGRAM_PID"
wait "$PROGRAM_PID" 2>/dev/null || true

# and the title window's minimise box hides it, the program still there
start_program "$program"
new_window "$title_caption" "title window"
click_box 1
title_hidden() { ! find_window "$title_caption"; }
wait_until "the title window is minimised" title_hidden
program_alive "the title window's minimise box"
echo "PASS: Qt's Wayland platform under weston; screenshots in $shots"
