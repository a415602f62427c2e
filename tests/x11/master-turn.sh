#!/usr/bin/env bash
# Two master seats that may think for a minute a turn (a turn ends sooner only once one
# candidate is left): ABORT, and closing the window, while one thinks end the game within
# seconds rather than when its minute is up.
set -u
. "$(dirname "$0")/lib.sh"
x_start "$(dirname "$0")/masters.ini"
x_run game "$X_BIN/Vorpane"
wid=$(x_wait_window "Vorpane - English (UK)" 20) || x_fail "the game window did not appear"
sleep 0.5

crop() { x_crop "$wid" "$@"; }  # SHOT OUT W H X Y: prints the path of OUT.png
differ() { ! x_same "$1" "$2"; }

# START sits on the Summary page at (62, 304) of the notebook, which starts at x 469.
button="85 21 531 304"
x_shot before >/dev/null
start_face=$(crop before start-face $button)
playing() { x_shot playing >/dev/null; differ "$(crop playing abort-face $button)" "$start_face"; }
stopped() { x_shot poll >/dev/null; ! differ "$(crop poll poll-face $button)" "$start_face"; }
# Answers the "Abandon game ?" question with Yes.
abandon() {
  local box
  box=$(x_wait_window "Vorpane - Plenfor Software" 20) || x_fail "$1 did not ask whether to abandon the game"
  xdotool windowactivate --sync "$box" 2>/dev/null
  x_key alt+y
}

# The message strip says who is thinking, a dot more every quarter second: a mark that
# moves between two looks shows a master thinking right now.
strip="180 14 480 442"
thinking() {
  local i marks
  x_shot thinking >/dev/null
  marks=$(crop thinking mark-0 $strip)
  for i in 1 2 3 4; do
    sleep 0.3
    x_shot mark >/dev/null
    differ "$(crop mark mark-$i $strip)" "$marks" && return 0
  done
  return 1
}

x_click "$wid" 573 314
x_until 20 playing || x_fail "the button did not change from START while the game runs"
x_until 30 thinking || x_fail "no progress mark moved while the master thought"
x_click "$wid" 573 314
abandon ABORT
x_until 20 stopped || x_fail "the game did not stop within 20 s of ABORT while the master thought"

# Again, and this time close the window while it thinks.
x_click "$wid" 573 314
x_until 20 playing || x_fail "the second game did not start"
x_until 30 thinking || x_fail "no progress mark moved in the second game"
xdotool windowactivate --sync "$wid" 2>/dev/null
x_key alt+F4
abandon "Closing the window"
x_wait_exit game 20 || x_fail "the program did not end within 20 s of closing while the master thought"

echo "master turn ok"
