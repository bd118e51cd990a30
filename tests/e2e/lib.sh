# Helpers for the end-to-end tests of the real executable: an X server of the test's own, the
# program under it, and a user's hands and eyes (xdotool for the mouse and keys, ImageMagick for
# screenshots). Source it from a test script, then call e2e_start first.
#
# Without a window manager a window has no frame: its X window is its client area, so window
# positions are client positions. A real click made while the program sleeps is delivered once
# the sleep is over.

set -euo pipefail

E2E_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
E2E_WAIT=${E2E_WAIT:-20}        # seconds that one wait for a window or an exit may take
E2E_LIMIT=${E2E_LIMIT:-120}     # seconds that the whole test may take
E2E_SCREEN=1024x768
SCREEN_W=${E2E_SCREEN%x*}
SCREEN_H=${E2E_SCREEN#*x}

E2E_WORK=
XVFB_PID=
PROGRAM_PID=
WATCHDOG_PID=

fail()
{
    echo "FAIL: $*" >&2
    if [[ -n $E2E_WORK && -s $E2E_WORK/program.log ]]; then
        echo "--- program output" >&2
        cat "$E2E_WORK/program.log" >&2
    fi
    if [[ -n $PROGRAM_PID ]]; then
        echo "--- the program (process $PROGRAM_PID) $(kill -0 "$PROGRAM_PID" 2>/dev/null && echo runs || echo has ended)" >&2
    fi
    if [[ -n ${DISPLAY:-} && -n $XVFB_PID ]]; then
        local answers=no
        timeout 5 xdpyinfo >/dev/null 2>&1 && answers=yes
        echo "--- X server $DISPLAY (process $XVFB_PID$(kill -0 "$XVFB_PID" 2>/dev/null || echo ", gone")) answers: $answers" >&2
        [[ -s $E2E_WORK/xvfb.log ]] && tail -n 5 "$E2E_WORK/xvfb.log" >&2
        timeout 5 xwininfo -root -tree 2>&1 | grep -E '^ {5}0x' >&2
    fi
    exit 1
}

expect_eq()  # ACTUAL EXPECTED WHAT
{
    [[ $1 == "$2" ]] || fail "$3: got '$1', expected '$2'"
}

e2e_cleanup()
{
    local pid
    for pid in $PROGRAM_PID $XVFB_PID $WATCHDOG_PID; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in $PROGRAM_PID $XVFB_PID; do
        wait "$pid" 2>/dev/null || true
    done
    [[ -n $E2E_WORK ]] && rm -rf "$E2E_WORK"
}

# Ends the test with a failure once it has run too long; ends itself soon after the test is over.
start_watchdog()
{
    (
        for ((second = 0; second < E2E_LIMIT; second++)); do
            sleep 1
            kill -0 $$ 2>/dev/null || exit 0
        done
        kill -TERM $$
    ) >/dev/null 2>&1 &
    WATCHDOG_PID=$!
}

# A private runtime folder, a UTF-8 locale, Qt on X, and an X server on a free display.
e2e_start()
{
    E2E_WORK=$(mktemp -d)
    trap e2e_cleanup EXIT
    trap 'fail "interrupted"' INT TERM
    start_watchdog

    mkdir -m 700 "$E2E_WORK/runtime"
    export XDG_RUNTIME_DIR=$E2E_WORK/runtime
    export LANG=C.UTF-8 LC_ALL=C.UTF-8
    export QT_QPA_PLATFORM=xcb
    # the program's output must stay empty, so the leak checker lists no suppressions it used
    export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$E2E_ROOT/tools/lsan.supp}:print_suppressions=0
    unset WAYLAND_DISPLAY
    # With dbus-x11 installed and no session bus, the first bus client launches a bus daemon of
    # its own that outlives the program and keeps a tracer waiting; these tests need no bus.
    export DBUS_SESSION_BUS_ADDRESS=disabled:

    # No reset when the last client leaves: an X server that resets drops a client connecting
    # meanwhile, and each xdotool that looks for a window which is not yet there is a last client.
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN}x24" -nolisten tcp -noreset 3>"$E2E_WORK/display" \
        2>"$E2E_WORK/xvfb.log" &
    XVFB_PID=$!
    local tries=$((E2E_WAIT * 10))
    until [[ -s $E2E_WORK/display ]]; do
        ((tries-- > 0)) || fail "Xvfb did not start: $(cat "$E2E_WORK/xvfb.log")"
        sleep 0.1
    done
    export DISPLAY=:$(head -n1 "$E2E_WORK/display")
    tries=$((E2E_WAIT * 10))
    until timeout 5 xdpyinfo >/dev/null 2>&1; do
        ((tries-- > 0)) || fail "the X server does not answer"
        sleep 0.1
    done
}

start_program()  # EXECUTABLE [ARGS...]
{
    "$@" >"$E2E_WORK/program.log" 2>&1 &
    PROGRAM_PID=$!
}

# Waits for the program to end; sets PROGRAM_STATUS to its exit code.
wait_program_exit()
{
    local tries=$((E2E_WAIT * 10))
    while kill -0 "$PROGRAM_PID" 2>/dev/null; do
        ((tries-- > 0)) || fail "the program did not end"
        sleep 0.1
    done
    PROGRAM_STATUS=0
    wait "$PROGRAM_PID" || PROGRAM_STATUS=$?
    PROGRAM_PID=
}

caption_pattern()  # CAPTION -> an anchored regular expression matching exactly that caption
{
    printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\\.*^$+?(){}|/]/\\&/g')"
}

xdo()  # xdotool, bounded in time
{
    timeout "$E2E_WAIT" xdotool "$@" || fail "xdotool $* failed"
}

# The visible windows with exactly this caption, one id a line. Status 1: there is none; 2: the
# search proved nothing, since xdotool gives up with an X error when a window goes away while it
# walks the window tree, as the program's windows do all the time.
search_windows()  # CAPTION
{
    local found status=0
    found=$(timeout "$E2E_WAIT" xdotool search --onlyvisible --name "$(caption_pattern "$1")" \
        2>"$E2E_WORK/search.err") || status=$?
    if grep -q '^X Error' "$E2E_WORK/search.err"; then
        return 2
    fi
    ((status == 0)) || return 1
    echo "$found"
}

# Waits until a visible window has exactly this caption; sets WID, WIN_X, WIN_Y, WIN_W, WIN_H.
wait_window()  # CAPTION
{
    local tries=$((E2E_WAIT * 10)) found
    until found=$(search_windows "$1"); do
        ((tries-- > 0)) || fail "no window '$1'"
        sleep 0.1
    done
    WID=${found%%$'\n'*}
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdo getwindowgeometry --shell "$WID")"
    WIN_X=$X WIN_Y=$Y WIN_W=$WIDTH WIN_H=$HEIGHT
}

wait_window_gone()  # CAPTION
{
    local tries=$((E2E_WAIT * 10)) status
    while true; do
        status=0
        search_windows "$1" >/dev/null || status=$?
        ((status == 1)) && return
        ((tries-- > 0)) || fail "window '$1' is still there"
        sleep 0.1
    done
}

# Whether the window of the last wait_window sits in the middle of the screen (to a pixel).
expect_centred()
{
    local dx=$((2 * WIN_X + WIN_W - SCREEN_W)) dy=$((2 * WIN_Y + WIN_H - SCREEN_H))
    ((dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2)) ||
        fail "window at $WIN_X,$WIN_Y (${WIN_W}x$WIN_H) is not centred on the ${E2E_SCREEN} screen"
}

# Mouse and keys; positions are relative to the window of the last wait_window.
click_at()  # X Y
{
    xdo mousemove --sync $((WIN_X + $1)) $((WIN_Y + $2)) click 1
}

double_click_at()  # X Y
{
    xdo mousemove --sync $((WIN_X + $1)) $((WIN_Y + $2)) click --repeat 2 --delay 80 1
}

drag()  # X1 Y1 X2 Y2
{
    xdo mousemove --sync $((WIN_X + $1)) $((WIN_Y + $2)) mousedown 1 \
        mousemove --sync $((WIN_X + $3)) $((WIN_Y + $4)) mouseup 1
}

move_mouse_away()  # to the top left corner of the screen, off every centred window
{
    xdo mousemove --sync 0 0
}

press_key()  # KEY (xdotool's names: Return, space, Escape); goes to the window with the focus
{
    xdo key "$1"
}

# Screenshots: the window of the last wait_window, cut from the screen.
crop_window()  # FILE
{
    import -window root -crop "${WIN_W}x${WIN_H}+${WIN_X}+${WIN_Y}" +repage -depth 8 "$1"
}

pixel()  # FILE X Y -> the colour there as RRGGBB
{
    convert "$1" -format "%[hex:u.p{$2,$3}]" info: | cut -c1-6
}

count_colour()  # FILE RRGGBB [WxH+X+Y] -> how many pixels (of that part) have about that colour
{
    # the pixels of that colour become transparent; the negated alpha channel then marks them
    convert "$1" ${3:+-crop "$3" +repage} -alpha off -fuzz 10% -transparent "#$2" -alpha extract -negate \
        -format '%[fx:round(mean*w*h)]' info:
}

# Leaves the game window through "おしまい" (handled after an answer pause and the next display
# time) and the program through the title window's "終了"; fails unless it ended with status 0.
quit_game()
{
    click_at 644 24 # おしまい
    wait_window_gone "「ピポ吉」ゲーム中・・・"
    wait_window "図形記憶ゲーム「ピポ吉」"
    press_key Return
    wait_program_exit
    expect_eq "$PROGRAM_STATUS" 0 "exit code"
}

# Leaves a game in which one wrong answer was given as quit_game does, and fails unless the
# program printed one line only: no sound server runs here, so the wrong answer's sound from the
# given folder is silent and says so, and nothing else is said.
quit_game_after_a_silent_answer()  # SOUND-FOLDER
{
    local sound_folder=$1
    quit_game
    local sound_line="Cannot play the sound $sound_folder/Wrong.Wav: no sound server"
    [[ $(grep -vc "^$sound_line" "$E2E_WORK/program.log") -eq 0 ]] || fail "the program printed messages"
    [[ $(grep -c "^$sound_line" "$E2E_WORK/program.log") -eq 1 ]] || fail "no line about the silent sound"
}
