#!/usr/bin/env bash
# The sounds are sought beside the executable only, whatever bytes its folder's name holds. The
# real program is copied with its two sounds into a folder whose name is not valid UTF-8 and
# started from another folder holding sound files of the same names; it opens the game window and
# answers once, with every file access traced: each access to a sound file must be in the
# executable's own folder, under its exact name, and never in the folder it was started from.
# Usage: exe_folder.sh PATH-OF-pipokichi
source "$(dirname "$0")/../e2e/lib.sh"
program=$(realpath "${1:?path of pipokichi}")
sounds=(Correct.Wav Wrong.Wav)

e2e_start
home=$E2E_WORK/sounds-$'\xff\xfe'
start=$E2E_WORK/start
mkdir "$home" "$start"
cp "$program" "$home/pipokichi"
for sound in "${sounds[@]}"; do
    cp "$(dirname "$program")/$sound" "$home/"
    cp "$(dirname "$program")/$sound" "$start/"
done

# The leak checker stops the program under its own tracer at exit, which strace already is.
cd "$start"
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
    start_program strace -f -xx -s 4096 -e trace=%file -o "$E2E_WORK/trace" "$home/pipokichi"
wait_window "図形記憶ゲーム「ピポ吉」"
click_at 92 124  # ゲームスタート: the game window prepares its sounds
wait_window "「ピポ吉」ゲーム中・・・"
click_at 116 24  # ゲームスタート in the game window
sleep 4          # the first display time of 3 s
click_at 120 456  # できた with an empty board: the wrong answer's sound
sleep 1
quit_game

# strace -xx writes every byte of a path as \xHH.
traced()  # TEXT
{
    printf '%s' "$1" | od -An -tx1 -v | tr -d ' \n' | sed 's/../\\x&/g'
}

for sound in "${sounds[@]}"; do
    accessed=$(grep -o '"[^"]*"' "$E2E_WORK/trace" | grep -F -- "$(traced "/$sound")\"" | sort | uniq -c) ||
        fail "$sound was never sought"
    while read -r count path; do
        expect_eq "$path" "\"$(traced "$home/$sound")\"" "a path of $sound sought ($count times)"
        echo "$sound sought $count times, beside the executable"
    done <<<"$accessed"
done
echo "PASS: sounds sought only beside the executable in a folder named with invalid UTF-8"
