#!/usr/bin/env bash
# Plays answers through the real game window into a private PulseAudio server with a null sink
# and records its monitor: the answer sounds must be heard, and a missing or unsafe sound file
# must give silence without a message or a stall. Usage: game_sound.sh PATH-OF-game_sound_probe
set -euo pipefail
probe=${1:?path of game_sound_probe}
root=$(cd "$(dirname "$0")/../.." && pwd)

readonly heard_above=3000    # of 32767; the shipped sounds peak near 23000
readonly audible_above=1000
readonly whole_sound_ms=400  # of their 790 ms: played on while the window sleeps, not cut off at exit
readonly probe_seconds=30    # a run takes about 5 s; a hang must end the test, not CI
readonly server_seconds=300  # even a killed run leaves no server or listener behind for longer

work=$(mktemp -d)
chmod 700 "$work"
mkdir -m 700 "$work/runtime" "$work/home"
# Our own server, found by its socket in our own runtime folder, so parallel runs never meet.
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tools/lsan.supp}
sink=game_sound_$$

server_pid=
listener_pid=
recorder_pid=
cleanup() {
    local pid
    for pid in $recorder_pid $listener_pid $server_pid; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
    echo "game_sound: $*" >&2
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

start_server() {
    timeout "$server_seconds" pulseaudio --daemonize=no --exit-idle-time=-1 -n --disallow-exit \
        -L "module-null-sink sink_name=$sink" -L module-native-protocol-unix >"$work/server.log" 2>&1 &
    server_pid=$!
    wait_until 10 timeout 2 pactl info >/dev/null 2>&1 || fail "PulseAudio did not start: $(cat "$work/server.log")"
    # An idle null sink delivers to a new recorder only after about two seconds; while anyone
    # listens it keeps the recorder's short latency, and each case's recorder starts at once.
    timeout "$server_seconds" parec -d "$sink.monitor" --latency-msec=20 >/dev/null 2>&1 &
    listener_pid=$!
}

# A copy of the probe in a folder of its own, with the given sound files beside it.
probe_copy() {
    local folder=$work/$1
    shift
    mkdir "$folder"
    cp "$probe" "$folder/"
    for sound in "$@"; do
        cp "$(dirname "$probe")/$sound" "$folder/"
    done
    echo "$folder/$(basename "$probe")"
}

# Runs the probe with an answer while recording the sink; sets peak to the loudest sample heard
# and audible_ms to how long the recording was clearly above silence.
record_answer() {
    local program=$1 answer=$2 recording=$work/recording.raw errors=$work/probe.err status=0
    rm -f "$recording"  # the last case's recording must not pass for the recorder's first bytes
    parec -d "$sink.monitor" --rate=44100 --channels=1 --format=s16le --latency-msec=20 >"$recording" &
    recorder_pid=$!
    # Only once it has delivered its first bytes is the recorder surely listening.
    wait_until 5 test -s "$recording" || fail "the recorder delivered nothing"
    timeout -k 5 "$probe_seconds" "$program" "$answer" 2>"$errors" || status=$?
    kill -INT "$recorder_pid"
    wait "$recorder_pid" || true
    recorder_pid=
    [ "$status" -eq 0 ] || fail "$program $answer ended with $status: $(cat "$errors")"
    if grep -E 'QSoundEffect|PulseAudio|audio device|decoding' "$errors" >&2; then
        fail "$program $answer spoke about sound on stderr"
    fi
    read -r peak audible_ms < <(od -An -t d2 -v "$recording" | awk -v audible="$audible_above" '
        { for (i = 1; i <= NF; i++) { v = $i < 0 ? -$i : $i; if (v > m) m = v; if (v > audible) n++ } }
        END { printf "%d %d\n", m, n * 1000 / 44100 }')
}

expect_heard() {
    record_answer "$1" "$2"
    echo "$3: peak $peak, audible for $audible_ms ms"
    ((peak > heard_above)) || fail "$3: expected a sound, recorded a peak of $peak"
    ((audible_ms >= whole_sound_ms)) || fail "$3: expected the whole sound, heard $audible_ms ms of it"
}

expect_silence() {
    record_answer "$1" "$2"
    echo "$3: peak $peak"
    ((peak == 0)) || fail "$3: expected silence, recorded a peak of $peak"
}

start_server

expect_heard "$probe" right "right answer beside the built sounds"
expect_heard "$probe" wrong "wrong answer beside the built sounds"

# Each answer plays only its own file, and nothing at all without it.
expect_silence "$(probe_copy only-correct Correct.Wav)" wrong "wrong answer without Wrong.Wav"
expect_silence "$(probe_copy no-sounds)" right "right answer without any sound file"

# Opening a FIFO for reading would block the game for good; nor may the right answer fall back
# on the other sound.
fifo_probe=$(probe_copy fifo Wrong.Wav)
mkfifo "$(dirname "$fifo_probe")/Correct.Wav"
expect_silence "$fifo_probe" right "right answer with a FIFO for Correct.Wav"
