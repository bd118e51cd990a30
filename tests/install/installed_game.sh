#!/usr/bin/env bash
# The installed game, started through its command in /usr/games under an X server of its own: it
# opens its title window, of the class its menu entry names; it finds the sounds beside its own
# executable and plays a wrong answer's; every library it has loaded by then comes with the
# packages its Depends bring in.
# Usage: installed_game.sh UNPACKED-FOLDER  (the folder of pack.sh)
set -euo pipefail
out=${1:?unpacked folder}
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/lib.sh"
root=$(cd "$out/root" && pwd -P)
game_dir=$root/usr/lib/pipokichi
depends=$(dpkg-deb -f "$out"/pipokichi_*.deb Depends)

e2e_start
trace=$E2E_WORK/trace
# the leak checker cannot work under a tracer; the other tests of the real program check leaks
ASAN_OPTIONS=detect_leaks=0 start_program strace -f -qq -o "$trace" -e trace=open,openat -e status=successful "$root/usr/games/pipokichi"
wait_window "図形記憶ゲーム「ピポ吉」"
# the desktop knows the window by its class as the game of the menu entry
desktop=$(echo "$root"/usr/share/applications/*.desktop)
class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[[ -n $class ]] || fail "the menu entry names no window class"
grep -qx "$WID" < <(timeout "$E2E_WAIT" xdotool search --onlyvisible --classname "^$class\$" || true) ||
    fail "the title window's class is not $class, which the menu entry names"
click_at 92 124    # ゲームスタート
wait_window "「ピポ吉」ゲーム中・・・"
click_at 116 24    # ゲームスタート in the game window
sleep 4            # the first face has come and gone
click_at 120 456   # できた with an empty board: wrong
sleep 1
# the libraries loaded by now, the sound's among them (strace's child is the game)
game_pid=$(ps --ppid "$PROGRAM_PID" -o pid= | tr -d ' ')
awk '$6 ~ /\.so/ { print $6 }' "/proc/$game_pid/maps" | sort -u >"$E2E_WORK/libraries"
quit_game_after_a_silent_answer "$game_dir"

opened=$E2E_WORK/opened
sed -n 's/.*open[a-z]*(.*"\([^"]*\)".*/\1/p' "$trace" | sort -u >"$opened"
for sound in Correct.Wav Wrong.Wav; do
    grep -qx "$game_dir/$sound" "$opened" || fail "$sound was not read from $game_dir"
done
! grep -i '\.wav$' "$opened" | grep -v "^$game_dir/" || fail "sounds read from elsewhere"

# Qt's X11 plugin loads libXcursor, and with it libXrender, only when it is there, for the
# desktop's cursor theme
closure=$(depends_closure "$depends")
packages=$(grep -v -e "^$root/" -e '/libXcursor\.so' -e '/libXrender\.so' "$E2E_WORK/libraries" | owners_of) ||
    fail "the game loaded a library that belongs to no package"
for package in $packages; do
    grep -qx "$package" <<<"$closure" || fail "the game loaded a library of $package, which Depends do not bring in"
done
echo "PASS: the installed game started from $root/usr/games/pipokichi and read its sounds from $game_dir"
