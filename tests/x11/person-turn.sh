#!/usr/bin/env bash
# A person's turn in the real window: START, a rack tile dragged onto the centre square
# shows there as a tile laid this turn, a right click takes it back to its rack slot,
# then PASS and DONE end the turn with an exchange of nothing and the next seat's rack
# comes up. Two person seats, so whoever starts, the first turn is a person's.
set -u
. "$(dirname "$0")/lib.sh"
x_start "$(dirname "$0")/two-people.ini"
"$X_BIN/tilestrips" strips "$X_TMP/strips" >/dev/null 2>&1 || x_fail "tilestrips could not draw the strips"
x_run game "$X_BIN/Vorpane"
wid=$(x_wait_window "Vorpane - English (UK)" 20) || x_fail "the game window did not appear"
sleep 0.5
read -r gx gy _ _ < <(x_geometry "$wid")

# The 46x46 cell at (X, Y) of the window's client area on screenshot SHOT, to OUT.
cell() { convert "$1" -crop "46x46+$((gx + $2))+$((gy + $3))" +repage "$4"; }
differ() { ! x_same "$1" "$2"; }
# The letter (A-Z, @) whose laid-this-turn face the cell shows above its numeral, or nothing.
laid_letter() {
  local i letters="@ABCDEFGHIJKLMNOPQRSTUVWXYZ"
  convert "$1" -crop 46x27+0+0 +repage "$X_TMP/top.png"
  for i in $(seq 0 26); do
    convert "$X_TMP/strips/board-strip.png" -crop "46x27+$((45 * i))+0" +repage "$X_TMP/hot.png"
    if ! differ "$X_TMP/top.png" "$X_TMP/hot.png"; then echo "${letters:$i:1}"; return; fi
  done
}

centre_x=189; centre_y=189      # square (5, 5)
slot_x=76; slot_y=476           # rack slot 1
done_x=489; done_y=483          # DONE, left under the notebook
pass_x=650; pass_y=483          # PASS, right under the notebook
start_x=573; start_y=314        # START on the notebook's first page

before=$(x_shot before)
cell "$before" $done_x $((done_y - 10)) "$X_TMP/no-done.png"
x_click "$wid" $start_x $start_y
# The person's turn has come when DONE shows. Each later step, too, waits for what it
# should show, since a loaded machine can take seconds to paint.
done_shows() {
  cell "$(x_shot waiting)" $done_x $((done_y - 10)) "$X_TMP/done-now.png"
  differ "$X_TMP/no-done.png" "$X_TMP/done-now.png"
}
x_until 20 done_shows || x_fail "no person's turn began after START"
sleep 0.5
turn=$(x_shot turn)
cell "$turn" $centre_x $centre_y "$X_TMP/centre-empty.png"
cell "$turn" $slot_x $slot_y "$X_TMP/slot-full.png"
frame_before=$(convert "$turn" -format "%[pixel:p{$((gx + 74)),$((gy + 500))}]" info:)

# Held over square (3, 3) on the way, the tile in hand shows centred on the pointer.
hold_x=$((99 + 23)); hold_y=$((99 + 23))
xdotool mousemove $((gx + slot_x + 23)) $((gy + slot_y + 23)) sleep 0.05 mousedown 1
for i in 1 2 3 4 5 6; do
  xdotool mousemove $((gx + slot_x + 23 + (hold_x - slot_x - 23) * i / 6)) $((gy + slot_y + 23 + (hold_y - slot_y - 23) * i / 6))
  sleep 0.04
done
convert "$turn" -crop "44x44+$((gx + hold_x - 22))+$((gy + hold_y - 22))" +repage "$X_TMP/unheld-cell.png"
held() {
  convert "$(x_shot held)" -crop "44x44+$((gx + hold_x - 22))+$((gy + hold_y - 22))" +repage "$X_TMP/held-cell.png"
  differ "$X_TMP/unheld-cell.png" "$X_TMP/held-cell.png"
}
x_until 10 held || x_fail "nothing showed under the pointer during the drag"
# The first picture that differs may catch the tile still on its way: taken again once
# it has come to rest, for the comparison with its face below.
sleep 0.2
held
for i in 1 2 3 4 5 6; do
  xdotool mousemove $((gx + hold_x + (centre_x + 23 - hold_x) * i / 6)) $((gy + hold_y + (centre_y + 23 - hold_y) * i / 6))
  sleep 0.04
done
sleep 0.05
xdotool mouseup 1
dropped() {
  local shot
  shot=$(x_shot dropped)
  cell "$shot" $centre_x $centre_y "$X_TMP/centre-dropped.png"
  cell "$shot" $slot_x $slot_y "$X_TMP/slot-emptied.png"
  differ "$X_TMP/centre-empty.png" "$X_TMP/centre-dropped.png" && differ $X_TMP/slot-full.png $X_TMP/slot-emptied.png
}
x_until 10 dropped || x_fail "the tile did not leave the rack slot for the centre square"
sleep 0.2
dropped  # again at rest, as the held tile above
letter=$(laid_letter "$X_TMP/centre-dropped.png")
x_check "[ -n \"$letter\" ]" "the centre square does not show a tile laid this turn"
letters="@ABCDEFGHIJKLMNOPQRSTUVWXYZ"; index=${letters%%"$letter"*}
convert "$X_TMP/strips/board-strip.png" -crop "44x44+$((45 * ${#index} + 1))+91" +repage "$X_TMP/normal.png"
x_check "! differ $X_TMP/held-cell.png $X_TMP/normal.png" "the tile in hand did not show under the pointer during the drag"

x_click "$wid" $((centre_x + 23)) $((centre_y + 23)) 3
taken_back() {
  local shot
  shot=$(x_shot taken-back)
  cell "$shot" $centre_x $centre_y "$X_TMP/centre-back.png"
  cell "$shot" $slot_x $slot_y "$X_TMP/slot-back.png"
  ! differ $X_TMP/centre-empty.png $X_TMP/centre-back.png
}
x_until 10 taken_back || x_fail "the right click left the centre square changed"
x_check "! differ $X_TMP/slot-full.png $X_TMP/slot-back.png" "the tile did not come back to its rack slot"

# PASS with tiles in the bag offers an exchange; DONE with nothing discarded ends the turn.
# PASS asks, on the status line, for the tiles to discard.
status_line="210 18 478 443"
x_crop "$wid" taken-back status-before $status_line >/dev/null
x_click "$wid" $pass_x $pass_y
passed() { x_shot passing >/dev/null; ! x_same "$(x_crop "$wid" passing status-passing $status_line)" "$X_TMP/status-before.png"; }
x_until 10 passed || x_fail "PASS did not ask for tiles to discard"
sleep 0.3
x_click "$wid" $done_x $done_y
next_rack() {
  frame_after=$(convert "$(x_shot next)" -format "%[pixel:p{$((gx + 74)),$((gy + 500))}]" info:)
  [ "$frame_after" != "$frame_before" ]
}
x_until 15 next_rack || x_fail "the next seat's rack did not come up after PASS and DONE"

x_key alt+F4
question=$(x_wait_window "Vorpane - Plenfor Software" 10) || x_fail "closing did not ask to abandon the game"
x_key alt+y
x_wait_exit game 15 || x_fail "the game did not end after closing and confirming"
echo "person's turn ok (laid $letter)"
