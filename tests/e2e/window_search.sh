#!/usr/bin/env bash
# The waits for a window to come and to go, with an xdotool that answers from a script: a search
# that ends with an X error (a window went away while xdotool walked the window tree) proves
# neither that the window is there nor that it is not, and is made again.
# Usage: window_search.sh
source "$(dirname "$0")/lib.sh"

E2E_WORK=$(mktemp -d)
trap 'rm -rf "$E2E_WORK"' EXIT
stub=$E2E_WORK/bin
mkdir "$stub"
# Each search gives the next answer of the script: "error", "none" or a window id.
cat >"$stub/xdotool" <<'STUB'
#!/usr/bin/env bash
if [[ $1 == getwindowgeometry ]]; then
    echo "WINDOW=$3" X=10 Y=20 WIDTH=30 HEIGHT=40 SCREEN=0 | tr ' ' '\n'
    exit 0
fi
answer=$(head -n1 "$ANSWERS")
sed -i 1d "$ANSWERS"
echo "$answer" >>"$ANSWERS.given"
case $answer in
    error) echo 'X Error of failed request:  BadWindow (invalid Window parameter)' >&2; exit 1 ;;
    none) exit 1 ;;
    *) echo "$answer" ;;
esac
STUB
chmod +x "$stub/xdotool"
PATH=$stub:$PATH
export ANSWERS=$E2E_WORK/answers
E2E_WAIT=2

answers()  # ANSWER...
{
    printf '%s\n' "$@" >"$ANSWERS"
    : >"$ANSWERS.given"
}
given() { paste -sd ' ' "$ANSWERS.given"; }

answers error 4242
wait_window "a window"
expect_eq "$WID $WIN_X $WIN_Y $WIN_W $WIN_H" "4242 10 20 30 40" "the window found after a search that failed"

answers error 4242 error none
wait_window_gone "a window"
expect_eq "$(given)" "error 4242 error none" "the searches until the window had gone"

answers none none 4242
wait_window "a window"
expect_eq "$WID" 4242 "the window found once it came"
echo "PASS: window searches"
