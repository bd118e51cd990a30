# Helpers of the desktop tests on top of the end-to-end ones: source it instead of ../e2e/lib.sh.

source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

wait_until()  # WHAT COMMAND... : retries every 50 ms within the wait limit
{
    local what=$1 tries=$((E2E_WAIT * 20))
    shift
    until "$@"; do
        ((tries-- > 0)) || fail "timed out waiting until $what"
        sleep 0.05
    done
}

same()  # FILE FILE : the two pictures are equal to the pixel
{
    [[ $(compare -metric AE "$1" "$2" null: 2>&1) == 0 ]]
}

# The X11 window managers the desktop tests run under, as families run them, each started on the
# test's X server. GNOME's, Xfce's and KDE's need a session bus of their own (Xfce's settings
# come through it; without one xfwm4 gives up). A test run takes no session manager.
declare -A WINDOW_MANAGER_COMMAND=(
    [openbox]="openbox --sm-disable"
    [metacity]="metacity --replace --sm-disable"
    [xfwm4]="dbus-run-session -- xfwm4 --replace --sm-client-disable"
    [mutter]="dbus-run-session -- mutter --x11 --replace --sm-disable"
    [kwin]="dbus-run-session -- kwin_x11 --replace"
)
WM_PID=

# Starts one of the window managers above and waits until it manages the screen: it has named
# itself on the root window, on a window of its own. Settings it writes go to a home of its own.
# One that gives up at once (on a loaded machine openbox has failed to open a display that was
# there) is started again.
start_window_manager()  # NAME
{
    local command=${WINDOW_MANAGER_COMMAND[$1]:-} attempt tries
    [[ -n $command ]] || fail "no window manager named '$1'"
    mkdir -p "$E2E_WORK/wm-home"
    wm_named() { [[ $(xprop -id "$(xprop -root _NET_SUPPORTING_WM_CHECK | sed -n 's/.*# //p')" _NET_WM_NAME \
        2>/dev/null) == *'= "'* ]]; }
    for attempt in 1 2 3; do
        HOME=$E2E_WORK/wm-home XDG_CONFIG_HOME=$E2E_WORK/wm-home/.config XDG_DATA_HOME=$E2E_WORK/wm-home/.local/share \
            $command >"$E2E_WORK/$1.log" 2>&1 &
        WM_PID=$!
        tries=$((E2E_WAIT * 20))
        until wm_named; do
            kill -0 "$WM_PID" 2>/dev/null || break
            ((tries-- > 0)) || fail "$1 did not take the screen: $(cat "$E2E_WORK/$1.log")"
            sleep 0.05
        done
        wm_named && return 0
    done
    fail "$1 did not start: $(cat "$E2E_WORK/$1.log")"
}

stop_window_manager()
{
    [[ -n $WM_PID ]] && kill "$WM_PID" 2>/dev/null
    WM_PID=
}

# What the window manager says about a window, and the window's place in X.
wm_state() { xprop -id "$1" WM_STATE | sed -n 's/.*window state: //p'; }
is_state() { [[ $(wm_state "$1") == "$2" ]]; }
net_wm_state() { xprop -id "$1" _NET_WM_STATE; }
in_state() { [[ $(net_wm_state "$1") == *_NET_WM_STATE_$2* ]]; }
transient_for() { xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*# //p'; }
hex_id() { printf '0x%x' "$1"; }
on_top() { [[ $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*, //; s/.*# //') == $(hex_id "$1") ]]; }
active() { [[ $(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //; s/,.*//') == $(hex_id "$1") ]]; }  # xfwm4 adds ", 0x0"
viewable() { [[ $(xwininfo -id "$1" 2>/dev/null) == *IsViewable* ]]; }

# Under a reparenting window manager the window of the last wait_window is placed by its client
# area: sets WIN_X, WIN_Y (absolute) and FRAME_X, FRAME_Y, FRAME_W, FRAME_H from the frame's
# widths the window manager has set; fails when it sets none.
frame_known() { [[ $(xprop -id "$WID" _NET_FRAME_EXTENTS) == *=* ]]; }
read_frame()
{
    wait_until "the window manager tells the frame of $WID" frame_known
    local left right top bottom
    IFS=', ' read -r left right top bottom <<<"$(xprop -id "$WID" _NET_FRAME_EXTENTS | sed 's/.*= //')"
    eval "$(xwininfo -id "$WID" | awk '/Absolute upper-left X/ {print "WIN_X=" $4}
                                       /Absolute upper-left Y/ {print "WIN_Y=" $4}')"
    FRAME_X=$((WIN_X - left)) FRAME_Y=$((WIN_Y - top))
    FRAME_W=$((WIN_W + left + right)) FRAME_H=$((WIN_H + top + bottom))
}

# Whether the frame is centred on the screen within a pixel; sets WANT_X, WANT_Y and FRAME_OFF,
# the larger distance from the centred place in half pixels (a frame of odd width centres to half
# a pixel at best).
frame_centred()
{
    read_frame
    WANT_X=$(((SCREEN_W - FRAME_W) / 2)) WANT_Y=$(((SCREEN_H - FRAME_H) / 2))
    local dx=$((2 * FRAME_X + FRAME_W - SCREEN_W)) dy=$((2 * FRAME_Y + FRAME_H - SCREEN_H))
    FRAME_OFF=$((${dx#-} > ${dy#-} ? ${dx#-} : ${dy#-}))
    ((FRAME_OFF <= 2))
}

expect_frame_centred()  # WHAT
{
    frame_centred || fail "$1: frame at $FRAME_X,$FRAME_Y, centred would be $WANT_X,$WANT_Y"
    echo "$1: frame ${FRAME_W}x$FRAME_H at $FRAME_X,$FRAME_Y, $(awk -v o="$FRAME_OFF" 'BEGIN { print o / 2 }') px off centre"
}

# The entries a taskbar that follows the window-manager conventions shows for the program: the
# windows the window manager manages that ask not to be left off the taskbar.
taskbar_entries()
{
    local id count=0
    for id in $(xprop -root _NET_CLIENT_LIST | sed -n 's/.*# //p' | tr -d ,); do
        [[ $(net_wm_state "$id") == *_NET_WM_STATE_SKIP_TASKBAR* ]] || count=$((count + 1))
    done
    echo "$count"
}
