#!/usr/bin/env bash
# The game with a sound server that is not there, and with one that accepts connections but never
# answers (stopped): the game plays silently, says why in one line per sound, writes no file and
# ends within a second of its last answer.
# Usage: sound_server_faults.sh PATH-OF-game_sound_probe PATH-OF-heard_sounds
set -euo pipefail
test_name=sound_server_faults${SOUND_SERVER:+_$SOUND_SERVER}
probe=${1:?path of game_sound_probe}
heard_sounds=${2:?path of heard_sounds}
sound_tests=$(cd "$(dirname "$0")" && pwd)
sounds=$(dirname "$probe")
readonly probe_seconds=60
readonly longest_exit_ms=1000
# shellcheck source=lib.sh
source "$sound_tests/lib.sh"
# The exit is timed without the leak check, which the game_sound test makes.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

# Runs the game and fails unless it ended within the limit after its last answer, with one line
# on stderr for each sound naming the given reason.
expect_silent_game() {
    local spacing_ms=$1 reason=$2 ending ended
    run "$probe" "$spacing_ms" rw/wr
    ended=$(date +%s%3N)
    ending=$(sed -n 's/^ending at //p' "$work/out.txt")
    echo "$reason: ended $((ended - ending)) ms after the last answer; said: $(sound_lines)"
    ((ended - ending < longest_exit_ms)) || fail "$reason: the game took $((ended - ending)) ms to end"
    [ "$(sound_lines | wc -l)" -eq 2 ] &&
        sound_lines | grep -q "^Cannot play the sound $sounds/Correct.Wav: $reason" &&
        sound_lines | grep -q "^Cannot play the sound $sounds/Wrong.Wav: $reason" ||
        fail "expected one line for each sound saying: $reason"
    expect_no_file_written
}

expect_silent_game 300 "no sound server"

start_server
start_recording
signal_server STOP
# The answers are further apart than the second the server is given to answer.
expect_silent_game 1500 "the sound server does not answer"
signal_server CONT
sleep 0.5  # nothing given up on may play late once the server answers again
stop_recording
[ -z "$heard" ] || fail "expected silence, heard: $heard"
