#!/usr/bin/env bash
# Two computer seats on "Play fast": START turns into ABORT while they play, and the
# button reads START again when the game is over, with words on the board.
set -u
. "$(dirname "$0")/lib.sh"
x_start "$(dirname "$0")/computers.ini"
x_run game "$X_BIN/Vorpane"
wid=$(x_wait_window "Vorpane - English (UK)" 20) || x_fail "the game window did not appear"
sleep 0.5

# Crops of the screen in the window's client coordinates.
crop() { x_crop "$wid" "$@"; }  # SHOT OUT W H X Y: prints the path of OUT.png
differ() { ! x_same "$1" "$2"; }

# START sits on the Summary page at (62, 304) of the notebook, which starts at x 469.
button="85 21 531 304"
x_shot before >/dev/null
start_face=$(crop before start-face $button)
board_before=$(crop before board-before 469 469 0 0)

x_click "$wid" 573 314
playing() { x_shot playing >/dev/null; differ "$(crop playing abort-face $button)" "$start_face"; }
x_until 10 playing || x_fail "the button did not change from START while the game runs"

# The game ends by itself, in about 50 s here and longer on a loaded machine; the button
# reads START again.
ended() { x_shot poll >/dev/null; ! differ "$(crop poll poll-face $button)" "$start_face"; }
x_until 95 ended || x_fail "the button did not read START again within 95 s"
x_shot ended >/dev/null
x_check "differ $(crop ended board-after 469 469 0 0) $board_before" "the board did not change during the game"
x_check "kill -0 ${X_PID[game]}" "the game ended"
echo "notebook start ok"
