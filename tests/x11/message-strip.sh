#!/usr/bin/env bash
# The message strip wears the colour of the seat a message is about from a game's first
# message on: "Player 2 pick a tile" while seat 2, a person, draws for the start, and the
# "... starts" of a game between two computer seats.
set -u
. "$(dirname "$0")/lib.sh"
x_start "$(dirname "$0")/draw-for-start.ini"
title="Vorpane - English (UK)"
seat1='srgb(176,88,80)'
seat2='srgb(96,176,88)'
grey='srgb(96,96,96)'

# The strip's right end, clear of its text: the message's colour.
strip_colour() {
  local gx gy
  read -r gx gy _ _ < <(x_geometry "$wid")
  convert "$(x_shot strip)" -format "%[pixel:p{$((gx + 680)),$((gy + 447))}]" info:
}

x_run game "$X_BIN/Vorpane"
wid=$(x_wait_window "$title" 20) || x_fail "the game window did not appear"
x_wait_active "$wid" || x_fail "the game window does not have the focus"
x_click "$wid" 573 314  # START
pick_colour() { colour=$(strip_colour); [ "$colour" = "$seat2" ]; }
x_until 15 pick_colour || x_fail "the strip under \"Player 2 pick a tile\" is $colour, not seat 2's $seat2"

# Two computer seats: the first message is the winner's "... starts", for a second.
kill "${X_PID[game]}"
x_wait_exit game 10 || x_fail "the first game did not end"
cp "$(dirname "$0")/computers.ini" "$X_DATA/Vorpane.ini"
x_run second "$X_BIN/Vorpane"
wid=$(x_wait_window "$title" 20) || x_fail "the second game window did not appear"
x_wait_active "$wid" || x_fail "the second game window does not have the focus"
x_click "$wid" 573 314
first_message() {
  colour=$(strip_colour)
  [ "$colour" = "$seat1" ] || [ "$colour" = "$seat2" ] || [ "$colour" = "$grey" ]
}
x_until 15 first_message || x_fail "no message showed in the strip (last $colour)"
x_check "[ \"$colour\" != \"$grey\" ]" "the strip under the first message of the game is grey"
echo "message strip ok"
