#!/usr/bin/env bash
# The two sounds, synthesised by sox: 16-bit mono 44.1 kHz, peak at -3 dBFS.
# -D turns dithering off, so every run writes the same bytes.
set -euo pipefail
out=$1
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
sx() { sox -D -V1 "$@"; }
# The audio output drops the last tenth of a second or so of a sound; a little
# silence at the end lets the whole tone be heard.
tail_pad=0.15
fmt=(-r 44100 -b 16 -c 1)

# Correct: a quick rising arpeggio C6 E6 G6 and a high C7, each a bell-like
# tone (a sine with a quieter octave above) that rings into the next one.
note() { # name start length freq octave
  sx -n "${fmt[@]}" "$tmp/$1.wav" synth "$3" sine "$4" sine "$5" \
     remix 1v0.8,2v0.2 fade q 0.004 "$3" "$3" pad "$2" 0
}
note c1 0.00 0.30 1046.50 2093.00
note c2 0.08 0.30 1318.51 2637.02
note c3 0.16 0.30 1567.98 3135.96
note c4 0.24 0.55 2093.00 4186.01
sx -m "$tmp"/c1.wav "$tmp"/c2.wav "$tmp"/c3.wav "$tmp"/c4.wav "${fmt[@]}" "$tmp/correct.wav"
sx "$tmp/correct.wav" -t wav "${fmt[@]}" "$out/Correct.Wav" gain -n -3 pad 0 "$tail_pad"

# Wrong: a gentle falling "oh-oh" (B4 then F#4): two
# pure sines with a slow attack and a long fade, so nothing clicks or buzzes.
sx -n "${fmt[@]}" "$tmp/w1.wav" synth 0.30 sine 493.88 fade q 0.03 0.30 0.22
sx -n "${fmt[@]}" "$tmp/w2.wav" synth 0.55 sine 369.99 fade q 0.03 0.55 0.45 pad 0.24 0
sx -m "$tmp/w1.wav" "$tmp/w2.wav" "${fmt[@]}" "$tmp/wrong.wav"
sx "$tmp/wrong.wav" -t wav "${fmt[@]}" "$out/Wrong.Wav" gain -n -3 pad 0 "$tail_pad"
