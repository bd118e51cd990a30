# Shared by the sound tests: a private sound server with a null sink, a recorder of what it
# hears, and copies of a probe beside chosen sound files. Source it after setting probe_seconds.
# Each run has its own runtime folder, so parallel runs never meet. The server is PulseAudio, or
# PipeWire with its session manager and its PulseAudio protocol server when SOUND_SERVER is
# pipewire; the program reaches either through the same client library.

readonly server_seconds=300  # even a killed run leaves no server or listener behind for longer
readonly sound_server=${SOUND_SERVER:-pulseaudio}

work=$(mktemp -d)
chmod 700 "$work"
mkdir -m 700 "$work/runtime" "$work/home" "$work/server-home"
# The programs get an empty home of their own to show they write nothing. The server and its tools
# have another: as clients of the library the tools would write a cookie into the programs' home.
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
server_home=$work/server-home
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$sound_tests/../../tools/lsan.supp}
sink=sound_test_$$

server_pids=    # the time limits the server's processes run under
protocol_pid=   # the process that answers the PulseAudio protocol
listener_pid=
recorder_pid=
cleanup() {
    local pid
    [ -z "$protocol_pid" ] || kill -CONT "$protocol_pid" 2>/dev/null || true
    for pid in $recorder_pid $listener_pid $server_pids; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
    echo "$test_name: $*" >&2
    if [[ -n ${E2E_WORK:-} && -s $E2E_WORK/program.log ]]; then
        echo "--- program output" >&2
        cat "$E2E_WORK/program.log" >&2
    fi
    exit 1
}

# Retries a command every 20 ms until it succeeds; gives up after the given seconds.
wait_until() {
    local tries=$(($1 * 50))
    shift
    until "$@"; do
        ((--tries > 0)) || return 1
        sleep 0.02
    done
}

# Stops or resumes the server's PulseAudio protocol with a signal.
signal_server() {
    kill "-$1" "$protocol_pid"
}

server_answers() {
    HOME=$server_home timeout 2 pactl info >/dev/null 2>&1
}

# Runs one of the server's programs in the background under the time limit, its output in the
# server's log; sets started_pid to the program's own process.
start_server_program() {
    HOME=$server_home timeout "$server_seconds" "$@" >>"$work/server.log" 2>&1 &
    server_pids="$server_pids $!"
    wait_until 5 pgrep -P "$!" >/dev/null || fail "$1 did not start: $(cat "$work/server.log")"
    started_pid=$(pgrep -P "$!")
}

start_pulseaudio() {
    start_server_program pulseaudio --daemonize=no --exit-idle-time=-1 -n --disallow-exit \
        -L "module-null-sink sink_name=$sink" -L module-native-protocol-unix
    protocol_pid=$started_pid
    wait_until 10 server_answers || fail "PulseAudio did not start: $(cat "$work/server.log")"
}

sink_is_default() {
    [ "$(HOME=$server_home pactl get-default-sink 2>/dev/null)" = "$sink" ]
}

# PipeWire's session manager, which links a new stream to the default sink, wants a session bus:
# the three programs get one of their own. The graph and the null sink run at the sound files'
# rate in one channel, so that the recording holds the files' samples unchanged, as on
# PulseAudio, rather than resampled and mixed to stereo and back. The graph's cycle is at least
# 46 ms: with the machine busy with other tests, a 20 ms cycle missed now and then cut a gap into
# what the null sink passes on.
start_pipewire() {
    mkdir -p "$server_home/.config/pipewire/pipewire.conf.d"
    echo 'context.properties = { default.clock.rate = 44100 default.clock.min-quantum = 2048 }' \
        >"$server_home/.config/pipewire/pipewire.conf.d/rate.conf"
    start_server_program dbus-daemon --session --nofork --nopidfile --print-address=1
    wait_until 5 grep -q '^unix:' "$work/server.log" || fail "no session bus: $(cat "$work/server.log")"
    local DBUS_SESSION_BUS_ADDRESS
    DBUS_SESSION_BUS_ADDRESS=$(grep -m1 '^unix:' "$work/server.log")
    export DBUS_SESSION_BUS_ADDRESS
    start_server_program pipewire
    wait_until 10 test -S "$XDG_RUNTIME_DIR/pipewire-0" || fail "PipeWire did not start: $(cat "$work/server.log")"
    start_server_program wireplumber
    start_server_program pipewire-pulse
    protocol_pid=$started_pid
    wait_until 10 server_answers || fail "pipewire-pulse did not start: $(cat "$work/server.log")"
    HOME=$server_home pactl load-module module-null-sink sink_name="$sink" rate=44100 channels=1 >/dev/null ||
        fail "PipeWire took no null sink"
    wait_until 10 sink_is_default || fail "the null sink did not become PipeWire's default"
}

start_server() {
    case $sound_server in
        pulseaudio) start_pulseaudio ;;
        pipewire) start_pipewire ;;
        *) fail "no such sound server: $sound_server" ;;
    esac
    # An idle null sink delivers to a new recorder only after about two seconds; while anyone
    # listens it keeps the recorder's short latency, and each recorder starts at once.
    HOME=$server_home timeout "$server_seconds" parec -d "$sink.monitor" --latency-msec=20 \
        >/dev/null 2>&1 &
    listener_pid=$!
}

start_recording() {
    recording=$work/recording.raw
    rm -f "$recording"  # the last recording must not pass for the recorder's first bytes
    HOME=$server_home parec -d "$sink.monitor" --rate=44100 --channels=1 --format=s16le --latency-msec=20 \
        >"$recording" &
    recorder_pid=$!
    # Only once it has delivered its first bytes is the recorder surely listening.
    wait_until 5 test -s "$recording" || fail "the recorder delivered nothing"
}

# Stops the recorder and sets heard to the names of the separate sounds in the recording.
stop_recording() {
    kill -INT "$recorder_pid"
    wait "$recorder_pid" || true
    recorder_pid=
    "$heard_sounds" "$recording" "$sounds/Correct.Wav" "$sounds/Wrong.Wav" >"$work/heard.txt" ||
        fail "heard_sounds failed"
    heard=$(sed -n 's/^heard: *//p' "$work/heard.txt")
}

# A copy of a program in a folder of its own, with the given sound files beside it.
copy_beside() {
    local program=$1 folder=$work/$2
    shift 2
    mkdir "$folder"
    cp "$program" "$folder/"
    for sound in "$@"; do
        cp "$sounds/$sound" "$folder/"
    done
    echo "$folder/$(basename "$program")"
}

# Runs a program with a time limit, its output in $work/out.txt and $work/err.txt; fails on a
# non-zero exit.
run() {
    local status=0
    timeout -k 5 "$probe_seconds" "$@" >"$work/out.txt" 2>"$work/err.txt" || status=$?
    [ "$status" -eq 0 ] || fail "$* ended with $status: $(cat "$work/out.txt" "$work/err.txt")"
}

# The lines a program said on stderr about sound, whatever else the toolkit said there.
sound_lines() {
    grep -iE 'sound|pulse|audio|wav' "$work/err.txt" || true
}

# Fails unless the program's home folder is still empty.
expect_no_file_written() {
    [ -z "$(ls -A "$HOME")" ] || fail "files written into the home folder: $(find "$HOME" -mindepth 1)"
}
