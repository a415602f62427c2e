#!/usr/bin/env bash
# The game on a screen of device pixel ratio 2 (QT_SCALE_FACTOR=2) in a real X server:
# the window is twice the size, a tile's letter edge is as sharp in device pixels as at
# ratio 1 (a picture blown up from ratio 1 would have edges twice as wide), and a tile
# dragged from the rack lands on the square under the mouse, also at a square's last
# pixel before its neighbour.
set -u
. "$(dirname "$0")/lib.sh"
X_SCREEN=1600x1200 x_start "$(dirname "$0")/two-people.ini"

# The width of the first light-to-dark edge along row Y of picture PNG from X on, in
# device pixels: where the grey level crosses 90 % and 10 % of the way from the face to
# the letter, found between pixels by linear interpolation.
edge_width() {
  convert "$1" -crop "60x1+$2+$3" +repage -colorspace Gray -depth 8 txt:- |
    awk 'NR > 1 { gsub(/[(),]/, " "); v[n++] = $3 }
      END {
        for (m = 4; m < n && v[m] >= 128; m++) {}
        hi = 0; for (i = m - 4; i < m; i++) if (v[i] > hi) hi = v[i]
        lo = 255; for (i = m; i < m + 4 && i < n; i++) if (v[i] < lo) lo = v[i]
        top = hi - 0.1 * (hi - lo); bottom = lo + 0.1 * (hi - lo)
        for (i = m - 4; i < m + 4; i++) {
          if (!a && v[i] >= top && v[i + 1] < top) a = i + (v[i] - top) / (v[i] - v[i + 1])
          if (!b && v[i] > bottom && v[i + 1] <= bottom) b = i + (v[i] - bottom) / (v[i] - v[i + 1])
        }
        printf "%.2f\n", b - a
      }'
}
# The mean edge width over three rows through the stem of the L of PLAY, square (5, 4),
# at ratio R in the window at client origin (GX, GY) on picture PNG.
stem_edge() {
  local png="$1" gx="$2" gy="$3" r="$4" y
  for y in 18 20 22; do
    edge_width "$png" $((gx + r * 144)) $((gy + r * (189 + y)))
  done | awk '{ total += $1 } END { printf "%.2f\n", total / NR }'
}
# True when the awk condition holds for a and b.
holds() { awk -v a="$2" -v b="$3" "BEGIN { exit !($1) }"; }

x_run plain "$X_BIN/Vorpane"
wid=$(x_wait_window "Vorpane - English (UK)" 20) || x_fail "the game window did not appear"
sleep 0.7
read -r gx gy w h < <(x_geometry "$wid")
x_check "[ ${w}x${h} = 695x529 ]" "client area at ratio 1 is ${w}x${h}"
plain=$(stem_edge "$(x_shot plain)" "$gx" "$gy" 1)
x_close plain "$wid" || x_fail "Alt+F4 did not end the game"

QT_SCALE_FACTOR=2 x_run scaled "$X_BIN/Vorpane"
wid=$(x_wait_window "Vorpane - English (UK)" 20) || x_fail "the scaled game window did not appear"
sleep 0.7
read -r gx gy w h < <(x_geometry "$wid")
x_check "[ ${w}x${h} = 1390x1058 ]" "client area at ratio 2 is ${w}x${h}"
scaled=$(stem_edge "$(x_shot scaled)" "$gx" "$gy" 2)
echo "letter edge: ${plain} device pixels at ratio 1, ${scaled} at ratio 2"
x_check "holds 'a > 0.3' $plain 0" "no letter edge found at ratio 1 ($plain)"
# Blown up, the edge would be twice as wide; drawn at the size shown, it stays as it was.
x_check "holds 'b <= 1.4 * a' $plain $scaled" "the letter edge at ratio 2 is $scaled device pixels, at ratio 1 $plain"

# Logical coordinates, doubled on the screen.
cell() { convert "$1" -crop "92x92+$((gx + 2 * $2))+$((gy + 2 * $3))" +repage "$4"; }
# The inside of a square, less the frame line it shares with its neighbours.
inside() { convert "$1" -crop "84x84+$((gx + 2 * $2 + 4))+$((gy + 2 * $3 + 4))" +repage "$4"; }
differ() { ! x_same "$1" "$2"; }
before=$(x_shot before)
cell "$before" 489 473 "$X_TMP/no-done.png"
x_click "$wid" $((2 * 573)) $((2 * 314))
done_shows() {
  cell "$(x_shot waiting)" 489 473 "$X_TMP/done-now.png"
  differ "$X_TMP/no-done.png" "$X_TMP/done-now.png"
}
x_until 20 done_shows || x_fail "no person's turn began after START"
sleep 0.5
# Square (3, 8) is at (324, 99); (3, 9) beside it at (369, 99); rack slot 1 at (76, 476).
turn=$(x_shot turn)
cell "$turn" 324 99 "$X_TMP/target-empty.png"
inside "$turn" 369 99 "$X_TMP/beside-empty.png"
cell "$turn" 76 476 "$X_TMP/slot-full.png"
# Dropped on the last device pixel of square (3, 8): logical 368.5, still that square.
x_drag "$wid" $((2 * 99)) $((2 * 499)) $((2 * 368 + 1)) $((2 * 120))
dropped() {
  local shot
  shot=$(x_shot dropped)
  cell "$shot" 324 99 "$X_TMP/target-now.png"
  cell "$shot" 76 476 "$X_TMP/slot-now.png"
  differ "$X_TMP/target-empty.png" "$X_TMP/target-now.png" && differ "$X_TMP/slot-full.png" "$X_TMP/slot-now.png"
}
x_until 10 dropped || x_fail "the tile did not go from rack slot 1 to square (3, 8)"
inside "$(x_shot after)" 369 99 "$X_TMP/beside-now.png"
x_check "x_same '$X_TMP/beside-empty.png' '$X_TMP/beside-now.png'" "the square beside the drop changed"
echo "scaled screen ok"
