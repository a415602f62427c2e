#!/usr/bin/env bash
# Setting up a position with no game running: a right click fills the tile bag in order,
# tiles are dragged from the bag to the board and the rack (and one back into the bag),
# and SOLVE lays a word.
set -u
. "$(dirname "$0")/lib.sh"
x_start "$(dirname "$0")/quiet.ini"
x_run game "$X_BIN/Vorpane"
wid=$(x_wait_window "Vorpane - English (UK)" 20) || x_fail "the game window did not appear"
sleep 0.5

crop() { x_crop "$wid" "$@"; }  # SHOT OUT W H X Y: prints the path of OUT.png
differ() { ! x_same "$1" "$2"; }
# The bag fills in this order; slot n is at 1 + its index.
order="@@AAAAAAABBBCCCCDDDDDEEEEEEEEFFFGGGHHHIIIIIIIJKKLLLLLMMMMMNNNNNOOOOOOOPPPQRRRRRSSSSSSTTTTTUUUUUVWWXYYZ"
slot_of() { local prefix="${order%%$1*}"; echo $(( ${#prefix} + 1 )); }
# Client coordinates: a bag slot (the bag lies at 491, 52), a board square, a rack slot.
bag_x() { echo $(( 501 + 16 * (($1 - 1) % 10) )); }
bag_y() { echo $(( 62 + 16 * (($1 - 1) / 10) )); }
square() { echo "$(( 9 + 45 * ($2 - 1) + 22 )) $(( 9 + 45 * ($1 - 1) + 22 ))"; }
rack_slot() { echo "$(( 98 + 45 * ($1 - 1) )) 498"; }
drag_to_board() {  # LETTER ROW COL
  local n; n=$(slot_of "$1"); read -r x y < <(square "$2" "$3")
  x_drag "$wid" "$(bag_x "$n")" "$(bag_y "$n")" "$x" "$y"
}
drag_to_rack() {  # LETTER SLOT
  local n; n=$(slot_of "$1"); read -r x y < <(rack_slot "$2")
  x_drag "$wid" "$(bag_x "$n")" "$(bag_y "$n")" "$x" "$y"
}

# The "Tile Bag" tab: rows 293..313 of the tab column at x 669..686. Each step waits for
# what it should show, since a loaded machine can take seconds to paint.
bag_area="165 181 491 52"
x_shot summary >/dev/null
summary_area=$(crop summary summary-area $bag_area)
x_click "$wid" 678 300
bag_shown() { x_shot bag-page >/dev/null; bag_empty=$(crop bag-page bag-empty $bag_area); differ "$bag_empty" "$summary_area"; }
x_until 10 bag_shown || x_fail "the Tile Bag tab did not open"
x_click "$wid" 560 140 3
filled() { x_shot filled >/dev/null; bag_full=$(crop filled bag-full $bag_area); differ "$bag_full" "$bag_empty"; }
x_until 10 filled || x_fail "a right click did not fill the bag"
square_empty=$(crop filled square-empty 44 44 190 190)
rack_empty=$(crop filled rack-empty 44 44 211 476)

# One tile out to the board and back into its own slot: the bag is whole again.
drag_to_board E 3 3
out() { x_shot out >/dev/null; differ "$(crop out bag-out $bag_area)" "$bag_full"; }
x_until 10 out || x_fail "the tile did not leave the bag"
read -r ex ey < <(square 3 3)
x_drag "$wid" "$ex" "$ey" "$(bag_x "$(slot_of E)")" "$(bag_y "$(slot_of E)")"
returned() { x_shot returned >/dev/null; ! differ "$(crop returned bag-returned $bag_area)" "$bag_full"; }
x_until 10 returned || x_fail "the tile did not go back into its bag slot"

drag_to_board C 5 4
drag_to_board A 5 5
drag_to_board T 5 6
drag_to_rack D 1
drag_to_rack O 2
drag_to_rack G 3
drag_to_rack S 4
# The drags are handled in order: once the last tile shows in rack slot 4, all are placed.
set_up() {
  x_shot set-up >/dev/null
  differ "$(crop set-up square-laid 44 44 190 190)" "$square_empty" &&
    differ "$(crop set-up rack-slot4 44 44 211 476)" "$rack_empty"
}
x_until 10 set_up || x_fail "the tiles dragged from the bag do not show on square (5, 5) and the rack"
board_set=$(crop set-up board-set 469 469 0 0)
rack_set=$(crop set-up rack-set 332 62 68 468)

# SOLVE sits where START does, on the bag's page.
x_click "$wid" 573 314
solved() {
  x_shot solved >/dev/null
  differ "$(crop solved board-solved 469 469 0 0)" "$board_set" &&
    differ "$(crop solved rack-solved 332 62 68 468)" "$rack_set"
}
x_until 20 solved || x_fail "SOLVE laid no word on the board from the rack"
x_check "kill -0 ${X_PID[game]}" "the game ended"
echo "notebook solve ok"
