#!/usr/bin/env bash
# The program under one real window manager on Xvfb (the table in lib.sh): every window's frame,
# caption bar included, centred on the screen and staying where it first appears, also when the
# About window is opened again after being moved; the windows of a visit are modal dialogs of
# their opener and the program has one taskbar entry; whatever the window manager offers on a
# caption bar (minimise, maximise, full screen, roll-up, close) leaves the program answering, with
# the window of the visit back on top; the About window asks for a bare caption bar and ignores
# close requests; the mouse wheel over the palette's tabs leaves the page; pings are answered
# through the game's pauses; the program prints nothing but the line about its silent sound.
# Usage: window_manager.sh WINDOW-MANAGER PIPOKICHI PINGER [FOLDER-FOR-SCREENSHOTS]

source "$(dirname "$0")/lib.sh"
wm=${1:?name of the window manager}
program=${2:?path of the pipokichi executable}
pinger=${3:?path of the pinger}
shots=${4:-$PWD}/$wm
readonly max_ping_ms=200
title_caption="図形記憶ゲーム「ピポ吉」"
about_caption="「ピポ吉」について"
practice_caption="れんしゅうモード"
game_caption="「ピポ吉」ゲーム中・・・"
mkdir -p "$shots"

# Two pings answered in turn: whatever reached the window before them has been handled.
handled() { "$pinger" "$1" 50 100 ${2:-} | tail -n1 | grep -q 'pings 2 answered 2 '; }

# The window of the last wait_window: its frame centred, still where it was once the program has
# handled all it was told since, a modal dialog of OPENER (when given), and one taskbar entry.
expect_placed()  # WHAT [OPENER]
{
    expect_frame_centred "$1"
    local first="$FRAME_X,$FRAME_Y"
    handled "$WID" || fail "$1 did not answer"
    read_frame
    expect_eq "$FRAME_X,$FRAME_Y" "$first" "$1's place after it appeared"
    if [[ -n ${2:-} ]]; then
        expect_eq "$(transient_for "$WID")" "$(hex_id "$2")" "$1 transient for"
        [[ $(net_wm_state "$WID") == *_NET_WM_STATE_MODAL* ]] || fail "$1 is not modal for the window manager"
    fi
    expect_eq "$(taskbar_entries)" 1 "taskbar entries with $1 open"
}

offers() { [[ $(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS) == *_NET_WM_ACTION_$2[,]* ||
    $(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS) == *_NET_WM_ACTION_$2 ]]; }
geometry() { xwininfo -id "$1" | awk '/Absolute upper-left|Width|Height/ {printf "%s ", $NF}'; }

# Presses, through the window manager, every box of WINDOW's caption bar that it offers there
# (close aside), while TOP is the window of the visit: afterwards TOP is shown, unrolled, the
# size and in the place it had, on top and active, and answers. A minimised program comes back
# through its one taskbar entry, the title window. Notes what each box did in the row of WHAT.
press_caption_boxes()  # WINDOW TOP WHAT
{
    local window=$1 top=$2 what=$3 before effect
    before=$(geometry "$top")
    if offers "$window" MINIMIZE; then
        xdo windowminimize "$window"
        # a window without a minimise box of its own may be seen minimised for a moment before
        # the program brings it back; a window manager may minimise the windows below it too,
        # which the program then follows, or brings back with it
        if ! wait_until_quietly "$what minimised" is_state "$window" Iconic; then
            effect="stayed up"
        elif wait_until "$what: back at once, or the program on the taskbar with it" eval \
            "is_state $window Normal && is_state $title Normal || is_state $top Iconic && is_state $title Iconic" &&
            is_state "$title" Normal; then
            effect="back at once"
        else
            xdo windowactivate "$title"
            wait_until "$what back from the taskbar" is_state "$top" Normal
            effect="minimised, back with the program"
        fi
        note_box "$what" minimise "$effect"
    fi
    if offers "$window" MAXIMIZE_HORZ || offers "$window" MAXIMIZE_VERT; then
        wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
        handled "$window" || fail "$what did not answer after maximising"
        wait_until "$what is unmaximised" eval "! in_state $window MAXIMIZED"
        note_box "$what" maximise "kept its size"
    fi
    if offers "$window" FULLSCREEN; then
        wmctrl -i -r "$window" -b add,fullscreen
        handled "$window" || fail "$what did not answer after going full screen"
        wait_until "$what has left full screen" eval "! in_state $window FULLSCREEN"
        note_box "$what" "full screen" "kept its size"
    fi
    if offers "$window" SHADE; then
        wmctrl -i -r "$window" -b add,shaded
        handled "$window" || fail "$what did not answer after rolling up"
        wait_until "$what is unrolled" eval "! in_state $window SHADED"
        note_box "$what" roll-up "unrolled at once"
    fi
    wait_until "$what's visit shows" viewable "$top"
    wait_until "$what's visit is on top" on_top "$top"
    wait_until "$what's visit is active" active "$top"
    wait_until "$what's visit is in its place" eval '[[ $(geometry "$top") == "$before" ]]'
    handled "$top" || fail "$what: the window of the visit did not answer"
}

wait_until_quietly()  # WHAT COMMAND... : as wait_until within 5 s, but returns 1 instead of failing
{
    local tries=50
    shift
    until "$@"; do
        ((tries-- > 0)) || return 1
        sleep 0.1
    done
}

note_box() { echo "$wm: $1: $2 box: $3" | tee -a "$shots/boxes.txt"; }

e2e_start
: >"$shots/boxes.txt"
start_window_manager "$wm"
start_program "$program"

wait_window "$title_caption"
title=$WID
expect_placed "title window"
title_x=$WIN_X title_y=$WIN_Y
open_about() { xdo mousemove --sync $((title_x + 260)) $((title_y + 108)) click --repeat 2 --delay 80 1; }

# the About window, its frame centred, its requests to the window manager
open_about
wait_window "$about_caption"
about=$WID
expect_placed "About window" "$title"
expect_eq "$(xprop -id "$about" _MOTIF_WM_HINTS | sed 's/.*= //')" "0x3, 0x4, 0xa, 0x0, 0x0" \
    "About window's decoration hints (caption bar and border only, move only)"

# moved away by hand, closed and opened again: centred again, not 10 px off
xdo windowmove "$about" 30 40
wait_until "the About window has moved" eval '! frame_centred'
xdo key Return
wait_window_gone "$about_caption"
open_about
wait_window "$about_caption"
expect_placed "About window opened again after a move" "$title"

# a close request the window has no box for is ignored
handled "$about" close || fail "the About window did not answer after a close request"
viewable "$about" || fail "a close request closed the About window"

press_caption_boxes "$about" "$about" "About window"
press_caption_boxes "$title" "$about" "title window under the About window"
read_frame
painted() { crop_window "$shots/about-after-boxes.png" && [[ $(pixel "$shots/about-after-boxes.png" 2 2) == FFFFFF ]]; }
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
expect_placed "practice window" "$title"

# the wheel over the tab row and over a page leaves the page in front
read_frame
tabs_y=$((WIN_Y + 16 + 12))
move_mouse_away
crop_window "$shots/practice-before-wheel.png"
xdo mousemove --sync $((WIN_X + 300)) $tabs_y click --repeat 3 5
xdo mousemove --sync $((WIN_X + 400)) $((WIN_Y + 200)) click --repeat 3 5
move_mouse_away
handled "$practice" || fail "the practice window did not answer"
crop_window "$shots/practice-after-wheel.png"
same "$shots/practice-before-wheel.png" "$shots/practice-after-wheel.png" ||
    fail "the wheel changed the palette's page"
press_caption_boxes "$practice" "$practice" "practice window"
read_frame
xdo mousemove --sync $((WIN_X + 108)) $((WIN_Y + 408)) click 1  # おわり
wait_window_gone "$practice_caption"

xdo mousemove --sync $((title_x + 92)) $((title_y + 124)) click 1  # ゲームスタート
wait_window "$game_caption"
game=$WID
expect_placed "game window" "$title"
press_caption_boxes "$game" "$game" "game window"
read_frame
game_x=$WIN_X game_y=$WIN_Y
# three wrong answers, the window pinged through the first pauses: the clicks made during the
# pauses are answers once each pause is over
xdo mousemove --sync $((game_x + 116)) $((game_y + 24)) click 1  # ゲームスタート
"$pinger" "$game" 100 6000 >"$shots/pings.txt" &
pinger_pid=$!
renice -n -10 -p "$XVFB_PID" "$PROGRAM_PID" "$pinger_pid" >/dev/null 2>&1 || true
xdo mousemove --sync $((game_x + 120)) $((game_y + 456)) click --repeat 3 --delay 300 1  # できた
wait "$pinger_pid"
read -r _ pings _ answered_pings _ worst < <(tail -n1 "$shots/pings.txt")
expect_eq "$answered_pings" "$pings" "pings answered through the pauses"
echo "$wm: pings through the pauses: $pings, worst $worst ms"
((worst <= max_ping_ms)) || fail "a ping waited $worst ms for its answer (limit $max_ping_ms ms)"

E2E_WAIT=40 wait_window "ピポ吉"
box=$WID
expect_placed "game over message box" "$game"
if [[ $wm == openbox ]]; then
    # Between the icon's square at the left of openbox's caption bar and the three boxes' squares
    # at its right, the caption is drawn in light ink: three glyphs take at least 18 columns,
    # where an ellipsis alone takes about 6.
    import -window root -crop "${FRAME_W}x$FRAME_H+$FRAME_X+$FRAME_Y" +repage -depth 8 "$shots/game-over-box.png"
    bar=$((WIN_Y - FRAME_Y))
    caption_columns=$(convert "$shots/game-over-box.png" -crop "$((FRAME_W - 4 * bar))x$bar+$bar+0" +repage \
        -colorspace gray -threshold 85% -scale 'x1!' -threshold 1% -format '%[fx:round(mean*w)]' info:)
    echo "game over message box: caption ink in $caption_columns columns"
    ((caption_columns >= 18)) || fail "the game over message box is too narrow to show its caption"
fi
press_caption_boxes "$box" "$box" "game over message box"
press_caption_boxes "$game" "$box" "game window under the game over message box"
expect_frame_centred "game over message box after its caption boxes"

# its close box ends it as OK does, and the game window takes the next click ("おしまい")
wmctrl -i -c "$box"
wait_window_gone "ピポ吉"
xdo mousemove --sync $((game_x + 644)) $((game_y + 24)) click 1
wait_window_gone "$game_caption"
wait_window "$title_caption"
xdo key Return  # 終了
wait_program_exit
expect_eq "$PROGRAM_STATUS" 0 "exit code"
if grep -v "^Cannot play the sound .*/Wrong.Wav: no sound server" "$E2E_WORK/program.log"; then
    fail "the program printed the lines above"
fi
stop_window_manager
echo "PASS: window manager $wm; screenshots in $shots"
