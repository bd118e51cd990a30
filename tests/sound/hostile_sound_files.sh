#!/usr/bin/env bash
# Hostile sound files played through the real sound output: each is silent, says why in one line,
# holds up the playing thread no more than 50 ms and crashes nothing; a good file played after
# them all is heard. No byte of a file's name or contents reaches the terminal unescaped: a chunk
# id that clears the screen, one that is not UTF-8 and a name with a line break in it are shown
# as \xNN, each in its one line.
# Usage: hostile_sound_files.sh PATH-OF-sound_call_probe PATH-OF-heard_sounds
set -euo pipefail
test_name=hostile_sound_files
probe=${1:?path of sound_call_probe}
heard_sounds=${2:?path of heard_sounds}
sound_tests=$(cd "$(dirname "$0")" && pwd)
sounds=$(dirname "$probe")
readonly probe_seconds=60
readonly longest_wait_ms=50
# shellcheck source=lib.sh
source "$sound_tests/lib.sh"

good=$sounds/Correct.Wav
files=$work/files
mkdir "$files"
cd "$files"

# A copy of the good file with a 16-bit little-endian field at the given offset changed.
with_field() {
    cp "$good" "$1"
    printf "\\x$(printf %02x $(($3 & 255)))\\x$(printf %02x $(($3 >> 8)))" |
        dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}

: >empty.wav
printf 'RIF' >few-bytes.wav
head -c 20 "$good" >truncated-header.wav
head -c 36 "$good" >header-without-data.wav
head -c 1044 "$good" >data-past-the-end.wav  # the data chunk still claims its 82,908 bytes
with_field float.wav 20 3                      # encodings in the format chunk
with_field a-law.wav 20 6
with_field mu-law.wav 20 7
with_field ima-adpcm.wav 20 17
with_field extensible.wav 20 65534
with_field five-channels.wav 22 5
with_field 24-bit.wav 34 24
# An MP3 file renamed: an ID3 tag, then MPEG-1 layer III frame headers.
{ printf 'ID3\x04\x00\x00\x00\x00\x00\x00'; for _ in 1 2 3 4; do printf '\xff\xfb\x90\x64'; head -c 413 /dev/zero; done; } >mp3.wav
{ head -c 44 "$good"; } >sparse-1GiB.wav
truncate -s 1G sparse-1GiB.wav
mkdir directory.wav
mkfifo fifo.wav
# Chunks right after the header, claiming more bytes than the file holds, whose ids are a
# terminal's clear-screen sequence and bytes that are not UTF-8.
printf 'RIFF\x20\x00\x00\x00WAVE\x1b[2J\xff\xff\xff\x7f' >clear-screen-chunk.wav
printf 'RIFF\x20\x00\x00\x00WAVE\xff\xfe\xc0\x0a\xff\xff\xff\x7f' >not-utf-8-chunk.wav
ln -s /dev/zero dev-zero.wav
ln -s nowhere.wav dangling.wav
ln -s loop-b.wav loop-a.wav
ln -s loop-a.wav loop-b.wav
hostile=("$files/missing.wav" "$files"/*.wav)
# A name that would break the line and clear the screen, checked apart since grep reads lines.
strange_name=$'new\nline\e[2J\xff.wav'
cp mp3.wav "$strange_name"

start_server
start_recording
run "$probe" 200 "${hostile[@]}" "$files/$strange_name" "$good"
stop_recording
cat "$work/out.txt"
sed 's/^/  /' "$work/err.txt"
wait_ms=$(sed -n 's/^longest wait: \([0-9]*\).*/\1/p' "$work/out.txt")
((wait_ms < longest_wait_ms)) || fail "a call held up the playing thread for $wait_ms ms"
[ "$heard" = Correct.Wav ] || fail "expected to hear only the good file at the end, heard: $heard"
for file in "${hostile[@]}"; do
    [ "$(grep -c "^Cannot play the sound $file: " "$work/err.txt")" -eq 1 ] ||
        fail "expected one line on stderr about $file"
done
grep -qF "Cannot play the sound $files/clear-screen-chunk.wav: damaged: its \"\\x1b[2J\" chunk claims" \
    "$work/err.txt" || fail "the clear-screen chunk id is not shown escaped"
grep -qF "Cannot play the sound $files/not-utf-8-chunk.wav: damaged: its \"\\xff\\xfe\\xc0\\x0a\" chunk claims" \
    "$work/err.txt" || fail "the chunk id that is not UTF-8 is not shown escaped"
[ "$(grep -cF "Cannot play the sound $files/new\\x0aline\\x1b[2J\\xff.wav: not a WAV file" "$work/err.txt")" -eq 1 ] ||
    fail "expected one line about the file with a line break in its name, its name escaped"
! LC_ALL=C grep -q '[^ -~]' "$work/err.txt" || fail "a byte other than printable ASCII reached stderr"
[ "$(wc -l <"$work/err.txt")" -eq $((${#hostile[@]} + 1)) ] || fail "expected nothing else on stderr"
expect_no_file_written
