# Helpers of the Wayland tests: weston, Wayland's reference compositor, runs in a window of an X
# server of the test's own (its X11 backend on Xvfb), so that xdotool's mouse on that X server
# reaches the compositor, and through it the program, as a user's hand would, and a screenshot of
# that X server is what the user sees. Source it instead of ../desktop/lib.sh.

source "$(dirname "${BASH_SOURCE[0]}")/../desktop/lib.sh"

WESTON_PID=
OUTER_DISPLAY=
XWAYLAND_DISPLAY=

weston_cleanup()
{
    [[ -n $OUTER_DISPLAY && -n ${WAYLAND_SHOTS:-} ]] && outer import -window root "$WAYLAND_SHOTS/last-screen.png" 2>/dev/null
    if [[ -n $PROGRAM_PID ]]; then
        kill "$PROGRAM_PID" 2>/dev/null || true
        wait "$PROGRAM_PID" 2>/dev/null || true
        PROGRAM_PID=
    fi
    if [[ -n $WESTON_PID ]]; then
        kill "$WESTON_PID" 2>/dev/null || true
        wait "$WESTON_PID" 2>/dev/null || true
    fi
    e2e_cleanup
}

# weston on a free X display and a Wayland socket in the private runtime folder, its output the
# size of the screen at the X display's top left; no panel, no animations, a plain background.
# With --xwayland it also serves an X server (XWayland) whose display sets XWAYLAND_DISPLAY.
# WAYLAND_DISPLAY names the compositor afterwards; DISPLAY is unset, QT_QPA_PLATFORM too.
weston_start()  # [--xwayland]
{
    # The X server is larger than weston's output, so that the pointer can enter weston's window:
    # weston follows the pointer from where it entered.
    E2E_SCREEN=$((SCREEN_W + 64))x$((SCREEN_H + 64))
    e2e_start
    E2E_SCREEN=${SCREEN_W}x$SCREEN_H
    trap weston_cleanup EXIT
    OUTER_DISPLAY=$DISPLAY
    unset DISPLAY QT_QPA_PLATFORM
    cat >"$E2E_WORK/weston.ini" <<'INI'
[core]
idle-time=0

[shell]
panel-position=none
background-color=0xff204060
animation=none
close-animation=none
startup-animation=none
focus-animation=none
INI
    DISPLAY=$OUTER_DISPLAY weston --config="$E2E_WORK/weston.ini" --backend=x11-backend.so --use-pixman --debug \
        --width="$SCREEN_W" --height="$SCREEN_H" --socket=pipo-wayland "$@" >"$E2E_WORK/weston.log" 2>&1 &
    WESTON_PID=$!
    wait_until "weston listens" test -S "$XDG_RUNTIME_DIR/pipo-wayland"
    export WAYLAND_DISPLAY=pipo-wayland
    outer xdotool mousemove --sync $((SCREEN_W + 32)) $((SCREEN_H + 32)) mousemove --sync $((SCREEN_W / 2)) $((SCREEN_H / 2))
    if [[ " $* " == *" --xwayland "* ]]; then
        listening() { grep -q 'xserver listening on display' "$E2E_WORK/weston.log"; }
        wait_until "weston offers an X server" listening
        XWAYLAND_DISPLAY=$(sed -n 's/.*xserver listening on display //p' "$E2E_WORK/weston.log" | head -n1)
    fi
}

# The user's hand and eyes are on the X display weston shows its output in; its top left is the
# output's.
outer() { DISPLAY=$OUTER_DISPLAY "$@"; }
click_screen() { outer timeout "$E2E_WAIT" xdotool mousemove --sync "$1" "$2" click 1 || fail "click at $1,$2"; }
# A still pointer in the bottom right corner, off the windows, once weston has drawn it there:
# weston draws the pointer into its output, the tip of its arrow white.
pointer_parked()
{
    [[ $(outer convert x:root -crop 1x1+$((SCREEN_W - 3))+$((SCREEN_H - 3)) -format '%[hex:u.p]' info: | cut -c1-6) == FFFFFF ]]
}
park_pointer()
{
    outer timeout "$E2E_WAIT" xdotool mousemove --sync $((SCREEN_W - 2)) $((SCREEN_H - 2))
    wait_until "weston draws the pointer in the corner" pointer_parked
}
shot_screen() { outer import -window root -crop "${SCREEN_W}x$SCREEN_H+0+0" +repage -depth 8 "$1"; }

weston_alive() { kill -0 "$WESTON_PID" 2>/dev/null || fail "weston has ended: $(tail -n5 "$E2E_WORK/weston.log")"; }
program_alive()  # WHAT: the program still runs and has not lost its display
{
    kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended after $1"
    ! grep -q 'Protocol error\|fatal error' "$E2E_WORK/program.log" || fail "protocol error after $1"
}
