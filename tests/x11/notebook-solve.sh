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

# The "Tile Bag" tab: rows 293..313 of the tab column at x 669..686.
x_click "$wid" 678 300
x_shot bag-page >/dev/null
bag_empty=$(crop bag-page bag-empty 165 181 491 52)
x_click "$wid" 560 140 3
x_shot filled >/dev/null
bag_full=$(crop filled bag-full 165 181 491 52)
x_check "differ $bag_full $bag_empty" "a right click did not fill the bag"
square_empty=$(crop filled square-empty 44 44 190 190)

# One tile out to the board and back into its own slot: the bag is whole again.
drag_to_board E 3 3
read -r ex ey < <(square 3 3)
x_drag "$wid" "$ex" "$ey" "$(bag_x "$(slot_of E)")" "$(bag_y "$(slot_of E)")"
x_shot returned >/dev/null
x_check "! differ $(crop returned bag-returned 165 181 491 52) $bag_full" "the tile did not go back into its bag slot"

drag_to_board C 5 4
drag_to_board A 5 5
drag_to_board T 5 6
drag_to_rack D 1
drag_to_rack O 2
drag_to_rack G 3
drag_to_rack S 4
x_shot set-up >/dev/null
x_check "differ $(crop set-up square-laid 44 44 190 190) $square_empty" "no tile shows on square (5, 5)"
board_set=$(crop set-up board-set 469 469 0 0)
rack_set=$(crop set-up rack-set 332 62 68 468)

# SOLVE sits where START does, on the bag's page.
x_click "$wid" 573 314
sleep 2
x_shot solved >/dev/null
x_check "differ $(crop solved board-solved 469 469 0 0) $board_set" "SOLVE laid no word on the board"
x_check "differ $(crop solved rack-solved 332 62 68 468) $rack_set" "SOLVE took no tile from the rack"
x_check "kill -0 ${X_PID[game]}" "the game ended"
echo "notebook solve ok"
