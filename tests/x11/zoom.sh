#!/usr/bin/env bash
# The window menu's zoom in a real X server: a settings file without the key opens at
# 100 %; "Zoom 150 %" is saved, the game offers to start again and does, and comes back
# with a client area of 1043x794 (695 x 1.5 = 1042.5 and 529 x 1.5 = 793.5, rounded half
# up as Qt scales a window's size); there a tile dragged from the rack lands on the square
# under the mouse.
set -u
. "$(dirname "$0")/lib.sh"
X_SCREEN=1280x1024 x_start "$(dirname "$0")/two-people.ini"
x_run game "$X_BIN/Vorpane"
wid=$(x_wait_window "Vorpane - English (UK)" 20) || x_fail "the game window did not appear"
x_wait_active "$wid" || x_fail "the game does not have the focus"
sleep 0.5
read -r gx gy w h < <(x_geometry "$wid")
x_check "[ ${w}x${h} = 695x529 ]" "client area without a zoom key is ${w}x${h}"

# The window menu on the bare background: About, Full Screen, Zoom (100 %, 125 %, 150 %,
# 200 % beside it), Game review.
x_click "$wid" 20 500 3
sleep 0.5
x_key Down Down Down Right
sleep 0.3
x_key Down Down Return
x_until 5 "grep -Eq '^Zoom *= *150' \"$X_DATA/Vorpane.ini\"" || x_fail "the zoom was not saved"
# "Start Vorpane again at the new zoom now ?": Yes.
sleep 0.5
x_key y
x_wait_exit game 20 || x_fail "the game did not end to start again"
x_wait_gone "$wid" 10 || x_fail "the old window stayed"
wid=$(x_wait_window "Vorpane - English (UK)" 30) || x_fail "the game did not come back"
X_PID[again]=$(xdotool getwindowpid "$wid")
x_wait_active "$wid" || x_fail "the game does not have the focus after the restart"
sleep 0.5
read -r gx gy w h < <(x_geometry "$wid")
x_check "[ ${w}x${h} = 1043x794 ]" "client area at 150 % is ${w}x${h}"

# Logical coordinates of the window, 1.5 device pixels each on the screen.
at() { echo $(( ($1 * 3 + 1) / 2 )); }
inside() { convert "$1" -crop "60x60+$((gx + $(at $2) + 4))+$((gy + $(at $3) + 4))" +repage "$4"; }
differ() { ! x_same "$1" "$2"; }
inside "$(x_shot before)" 489 473 "$X_TMP/no-done.png"
x_click "$wid" "$(at 573)" "$(at 314)"
done_shows() {
  inside "$(x_shot waiting)" 489 473 "$X_TMP/done-now.png"
  differ "$X_TMP/no-done.png" "$X_TMP/done-now.png"
}
x_until 20 done_shows || x_fail "no person's turn began after START"
sleep 0.5
turn=$(x_shot turn)
inside "$turn" 324 99 "$X_TMP/target-empty.png"
inside "$turn" 369 99 "$X_TMP/beside-empty.png"
inside "$turn" 76 476 "$X_TMP/slot-full.png"
x_drag "$wid" "$(at 99)" "$(at 499)" "$(at 347)" "$(at 122)"
dropped() {
  local shot
  shot=$(x_shot dropped)
  inside "$shot" 324 99 "$X_TMP/target-now.png"
  inside "$shot" 76 476 "$X_TMP/slot-now.png"
  differ "$X_TMP/target-empty.png" "$X_TMP/target-now.png" && differ "$X_TMP/slot-full.png" "$X_TMP/slot-now.png"
}
x_until 10 dropped || x_fail "the tile did not go from rack slot 1 to square (3, 8) at 150 %"
inside "$(x_shot after)" 369 99 "$X_TMP/beside-now.png"
x_check "x_same '$X_TMP/beside-empty.png' '$X_TMP/beside-now.png'" "the square beside the drop changed"
echo "zoom ok"
