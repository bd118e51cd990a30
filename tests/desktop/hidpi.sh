#!/usr/bin/env bash
# The program on high-resolution screens (Qt's scale factor 1, 1.25, 1.5 and 2 under Xvfb and
# openbox): every window's frame centred on the screen to half a screen pixel; the board's raised
# edge painted to the board's outermost screen pixels; at 2 the problem face shows the detail of
# the full part pictures, as the pictures scaled straight to 2x do, not a face drawn at 1x and
# blown up; at 1.5 and 2 no rows or columns come out doubled as from a blown-up drawing; at 1 the
# face is the parts scaled to 0.4.
# Usage: hidpi.sh PIPOKICHI [FOLDER-FOR-SCREENSHOTS]

source "$(dirname "$0")/lib.sh"
program=${1:?path of the pipokichi executable}
shots=${2:-$PWD}
parts=$E2E_ROOT/assets/parts
skin=FFECAA
E2E_SCREEN=1600x1200 SCREEN_W=1600 SCREEN_H=1200  # the game window at 2x fits

at() { awk -v v="$1" -v s="$scale" 'BEGIN { print int(v * s) }'; }  # layout pixels to screen pixels
rmse() { compare -metric RMSE "$1" "$2" null: 2>&1 | sed 's/.*(\(.*\))/\1/'; }
below() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }

# The problem box's face, columns 0-82 and rows 0-88 of the box at 72,80 in the window.
face_area() { echo "$(at 83)x$(at 89)+$(at 72)+$(at 80)"; }
# A face whole on the screen: two screenshots in a row show the same face; the last is kept.
face_shown()
{
    crop_window "$E2E_WORK/next.png"
    if same "$E2E_WORK/next.png" "$E2E_WORK/probe.png" &&
        (($(count_colour "$E2E_WORK/next.png" "$skin" "$(face_area)") > 1500)); then
        return 0
    fi
    mv "$E2E_WORK/next.png" "$E2E_WORK/probe.png"
    return 1
}

# How many of the area's columns repeat the column to their left exactly, in percent; ROTATE 90
# asks the same of its rows. A drawing blown up without smoothing repeats every second (at 2)
# or third (at 1.5) of them.
repeated_lines()  # FILE AREA ROTATE
{
    convert "$1" -crop "$2" +repage -rotate "$3" \( +clone -roll +1+0 \) -compose difference -composite \
        -colorspace gray -format '%w %h\n' -write info: -scale 'x1!' -threshold 0 -negate \
        -format '%[fx:round(100 * mean)]' info: | tail -n1
}

# Each part's own rows (the next part covers the lowest two) against the part pictures scaled
# straight to this size; prints "kind digit rmse rmse-of-the-same-at-half-resolution" per part.
compare_parts()  # FILE
{
    local kind digit own_top own_rows height
    local -A top=([head]=0 [eye]=33 [nose]=51 [mouth]=65) rows=([head]=33 [eye]=18 [nose]=14 [mouth]=24)
    local -A drawn=([head]=35 [eye]=20 [nose]=16 [mouth]=24)
    for kind in head eye nose mouth; do
        convert "$1" -crop "$(at 83)x$(at "${rows[$kind]}")+$(at 72)+$(at $((80 + top[$kind])))" +repage \
            "$E2E_WORK/band.png"
        for digit in 0 1 2 3 4 5 6 7; do
            # drawn from one pixel left of the box, so the box shows the scaled picture from its second column
            convert "$parts/$kind$digit.jpg" -resize "$(at 84)x$(at "${drawn[$kind]}")!" \
                -crop "$(at 83)x$(at "${rows[$kind]}")+$(at 1)+0" +repage "$E2E_WORK/ref-$digit.png"
            echo "$(rmse "$E2E_WORK/band.png" "$E2E_WORK/ref-$digit.png") $digit"
        done | sort -g | head -n1 >"$E2E_WORK/best"
        read -r error digit <"$E2E_WORK/best"
        convert "$E2E_WORK/band.png" -sample 50% -sample "$(at 83)x$(at "${rows[$kind]}")!" "$E2E_WORK/half.png"
        echo "$kind $digit $error $(rmse "$E2E_WORK/half.png" "$E2E_WORK/ref-$digit.png")"
    done
}

# The window of the last wait_window: its frame centred to half a screen pixel.
expect_centred_exactly()  # WHAT
{
    frame_centred || true
    echo "scale $scale: $1: frame ${FRAME_W}x$FRAME_H at $FRAME_X,$FRAME_Y, $(awk -v o="$FRAME_OFF" \
        'BEGIN { print o / 2 }') px off centre"
    ((FRAME_OFF <= 1)) || fail "scale $scale: $1 is off centre"
}

# The board's right and bottom edges are dark down to the board's last screen column and row,
# where the white board would show if the edge were painted half a pixel inside.
expect_board_edges()  # FILE
{
    local right=$(($(round $((12 + 211))) - 1)) bottom=$(($(round $((200 + 219))) - 1)) side x y edge inside
    for side in "$right $(at 300)" "$(at 100) $bottom"; do
        read -r x y <<<"$side"
        edge=$(pixel "$1" "$x" "$y")
        inside=$(pixel "$1" "$((x - (x == right ? 4 : 0)))" "$((y - (y == bottom ? 4 : 0)))")
        echo "scale $scale: board edge at $x,$y is $edge, the board inside $inside"
        [[ $edge != "$inside" ]] || fail "scale $scale: the board's edge leaves its outermost pixel at $x,$y unpainted"
    done
}
round() { awk -v v="$1" -v s="$scale" 'BEGIN { print int(v * s + 0.5) }'; }

e2e_start
start_window_manager openbox
for scale in 1 1.25 1.5 2; do
    QT_SCALE_FACTOR=$scale start_program "$program"
    wait_window "図形記憶ゲーム「ピポ吉」"
    expect_centred_exactly "title window"
    title=$WID title_x=$WIN_X title_y=$WIN_Y
    xdo mousemove --sync $((title_x + $(at 250))) $((title_y + $(at 100)))
    xdo mousemove --sync $((title_x + $(at 260))) $((title_y + $(at 108))) click --repeat 2 --delay 80 1
    wait_window "「ピポ吉」について"
    expect_centred_exactly "About window"
    xdo key Return
    wait_window_gone "「ピポ吉」について"
    wait_until "the title window takes input again" active "$title"
    xdo mousemove --sync $((title_x + $(at 92))) $((title_y + $(at 68))) click 1  # れんしゅう
    wait_window "れんしゅうモード"
    expect_centred_exactly "practice window"
    click_at "$(at 108)" "$(at 408)"  # おわり
    wait_window_gone "れんしゅうモード"
    wait_until "the title window takes input again" active "$title"
    xdo mousemove --sync $((title_x + $(at 92))) $((title_y + $(at 124))) click 1  # ゲームスタート
    wait_window "「ピポ吉」ゲーム中・・・"
    expect_centred_exactly "game window"
    expect_eq "${WIN_W}x$WIN_H" "$(round 702)x$(round 482)" "game window at scale $scale"
    click_at "$(at 116)" "$(at 24)"  # ゲームスタート in the game window: a face for 3 s
    move_mouse_away
    rm -f "$E2E_WORK/probe.png"
    wait_until "a face shows at scale $scale" face_shown
    cp "$E2E_WORK/probe.png" "$shots/hidpi-$scale.png"
    kill "$PROGRAM_PID"
    wait "$PROGRAM_PID" 2>/dev/null || true
    PROGRAM_PID=
    expect_board_edges "$shots/hidpi-$scale.png"
    [[ $scale == 1.25 ]] && continue  # the face is compared at whole scales and at 1.5

    shot=$shots/hidpi-$scale.png
    # at 1.5 the parts' edges fall between screen pixels, so only whole scales compare to the pixel
    [[ $scale != 1.5 ]] && compare_parts "$shot" >"$shots/hidpi-$scale-parts.txt"
    [[ $scale == 1.5 ]] && : >"$shots/hidpi-$scale-parts.txt"
    while read -r kind digit error half_error; do
        echo "scale $scale: $kind $digit, rmse $error against the picture scaled, $half_error at half resolution"
        below "$error" 0.08 || fail "scale $scale: the $kind is not $kind $digit scaled (rmse $error)"
        if [[ $scale == 2 ]]; then
            below "$error" "$(awk -v e="$half_error" 'BEGIN { print e / 2 }')" ||
                fail "scale 2: the $kind shows no more detail than at half resolution ($error against $half_error)"
        fi
    done <"$shots/hidpi-$scale-parts.txt"
    if [[ $scale != 1 ]]; then
        for turn in 0 90; do
            repeated=$(repeated_lines "$shot" "$(face_area)" $turn)
            echo "scale $scale: $repeated % of the face's lines repeat their neighbour (turn $turn)"
            ((repeated < 10)) || fail "scale $scale: $repeated % of the face's lines repeat their neighbour (turn $turn)"
        done
    fi
done
echo "PASS: HiDPI face; screenshots in $shots"
