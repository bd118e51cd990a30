#!/usr/bin/env bash
# A game of many answers, right and wrong, with the game window closed and reopened between them,
# recorded from a private PulseAudio server: each answer's own sound must be heard, whole and
# unharmed, in order, every time; a missing sound file is silent and says so once; a sound asked
# for again while it plays starts again from its beginning.
# Usage: game_sound.sh PATH-OF-game_sound_probe PATH-OF-heard_sounds PATH-OF-sound_call_probe
set -euo pipefail
test_name=game_sound${SOUND_SERVER:+_$SOUND_SERVER}
probe=${1:?path of game_sound_probe}
heard_sounds=${2:?path of heard_sounds}
call_probe=${3:?path of sound_call_probe}
sound_tests=$(cd "$(dirname "$0")" && pwd)
sounds=$(dirname "$probe")
readonly probe_seconds=120  # the game takes about 30 s; a hang must end the test, not CI
readonly spacing_ms=1200    # the sounds last 0.94 s
readonly answers=rwr/rrw/wrr/rwr/rrw/wrr/rwr/r  # 22 answers in 8 visits of the game window
# shellcheck source=lib.sh
source "$sound_tests/lib.sh"

# The sound files the answers must be heard as, in order.
expected_for() {
    local given=${1//\//} names=() i
    for ((i = 0; i < ${#given}; i++)); do
        [ "${given:i:1}" = r ] && names+=(Correct.Wav) || names+=(Wrong.Wav)
    done
    echo "${names[*]}"
}

# Whether every sound was heard where expected, though some not as any file: each differing
# place holds a sound that matched no file closely ("?").
only_damaged() {  # HEARD EXPECTED
    local -a heard_names expected_names
    local i
    read -ra heard_names <<<"$1"
    read -ra expected_names <<<"$2"
    [ ${#heard_names[@]} -eq ${#expected_names[@]} ] || return 1
    for ((i = 0; i < ${#heard_names[@]}; i++)); do
        [ "${heard_names[i]}" = "${expected_names[i]}" ] || [ "${heard_names[i]}" = "?" ] || return 1
    done
}

# Runs the command while recording, and sets heard. PipeWire's graph, with no sound card to keep
# its time and on a virtual machine's processors, now and then passes one cycle on damaged (about
# one game in ten here: one sound matching its file at 0.95). On PipeWire a recording in which
# that alone went wrong is made once more, and must then be heard whole; on PulseAudio, through
# the same client code, nothing is played twice.
record() {  # EXPECTED COMMAND...
    local expected=$1
    shift
    start_recording
    run "$@"
    stop_recording
    if [ "$sound_server" = pipewire ] && [ "$heard" != "$expected" ] && only_damaged "$heard" "$expected"; then
        echo "heard: $heard; a sound damaged on its way through PipeWire's graph: played once more"
        start_recording
        run "$@"
        stop_recording
    fi
}

start_server

record "$(expected_for "$answers")" "$probe" "$spacing_ms" "$answers"
cat "$work/heard.txt"
[ "$heard" = "$(expected_for "$answers")" ] || fail "expected to hear: $(expected_for "$answers")"
[ -z "$(sound_lines)" ] || fail "the game spoke about sound on stderr: $(sound_lines)"
expect_no_file_written

# Each answer plays only its own file: without Wrong.Wav the wrong answers are silent, and one
# line says why.
record "Correct.Wav Correct.Wav" "$(copy_beside "$probe" only-correct Correct.Wav)" "$spacing_ms" rw/wr
echo "without Wrong.Wav: heard: $heard; said: $(sound_lines)"
[ "$heard" = "Correct.Wav Correct.Wav" ] || fail "without Wrong.Wav expected Correct.Wav twice, heard: $heard"
[ "$(sound_lines | wc -l)" -eq 1 ] && sound_lines | grep -q "^Cannot play the sound $work/only-correct/Wrong.Wav: " ||
    fail "expected one line about the missing Wrong.Wav on stderr"

record "Correct.Wav(cut) Correct.Wav" "$call_probe" 300 "$sounds/Correct.Wav" "$sounds/Correct.Wav"
echo "played again after 300 ms: heard: $heard"
[ "$heard" = "Correct.Wav(cut) Correct.Wav" ] ||
    fail "expected the first play cut and the second whole, heard: $heard"
