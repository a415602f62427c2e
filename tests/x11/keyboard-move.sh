#!/usr/bin/env bash
# A whole first move played from the keyboard in the real window: on a loaded game whose
# person holds C R A T blank S E, the arrows bring the cursor frame to (5, 3), the letters
# C R A lay their tiles, a slipped E is taken back with Backspace, T follows, "?" and E
# lay the blank as an E, S ends CRATES, and Enter plays it. The score the game writes on
# the seat's score sheet (read back from a saved game) is the one vorpane-cli check gives
# for the same tiles, as the mouse would have laid them.
# keyboard-first.vr2: the first move of a two-person game on the UK list, seat 1 to move.
set -u
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board.sh"
x_start "$(dirname "$0")/quiet.ini"
board_strips
loaded="$X_TMP/keyboard-first.vr2"
cp "$(dirname "$0")/keyboard-first.vr2" "$loaded"
saved="$X_TMP/after-move.vr2"
x_run game "$X_BIN/Vorpane"
wid=$(x_wait_window "Vorpane - English (UK)" 20) || x_fail "the game window did not appear"
sleep 0.5
read -r gx gy _ _ < <(x_geometry "$wid")

differ() { ! x_same "$1" "$2"; }
# The colour of pixel (X, Y) of the window's client area on SHOT.
pixel() { convert "$1" -format "%[pixel:p{$((gx + $2)),$((gy + $3))}]" info:; }
# Whether square (ROW, COL) carries the cursor frame on SHOT: its light band, inside the edge.
framed() {
  local c
  c=$(pixel "$1" $((9 + 45 * ($3 - 1) + 10)) $((9 + 45 * ($2 - 1) + 2)))
  [ "$c" = "srgb(255,214,0)" ] || [ "$c" = "rgb(255,214,0)" ]
}
keys() { x_key "$@"; }

# The engine's score for the move, laid as "row,column,tile".
check=$("$X_BIN/vorpane-cli" check --lexicon "$X_DATA/English(UK).vr1" "$loaded" 5,3,C 5,4,R 5,5,A 5,6,T 5,7,@e 5,8,S)
expected=$(sed -n 's/.*"score":\([0-9]*\).*/\1/p' <<<"$check")
[ -n "$expected" ] && [ "$(sed -n 's/.*"code":\([0-9]*\).*/\1/p' <<<"$check")" = 0 ] ||
  x_fail "vorpane-cli did not accept CRATES: $check"

done_area="69 21 479 473"
x_shot start >/dev/null
no_done=$(x_crop "$wid" start no-done $done_area)

# Load game: the Options tab by its key, then the page's first file button (no key of its own).
x_wait_active "$wid" 10 || x_fail "the game window did not take the focus"
keys alt+7
sleep 0.5
x_click "$wid" 511 237
dialog=$(x_wait_window "Open saved game" 20) || x_fail "Load game did not open its dialog"
x_wait_active "$dialog" 10
x_key ctrl+a
xdotool type --delay 20 "$loaded"
x_key Return
x_wait_gone "$dialog" 10 || x_fail "the dialog did not take the saved game"
x_wait_active "$wid" 10 || x_fail "the game window did not get the focus back"

# The person's turn is on when DONE shows.
turn_on() { x_shot turn >/dev/null; differ "$(x_crop "$wid" turn done-face $done_area)" "$no_done"; }
x_until 20 turn_on || x_fail "no person's turn began with the loaded game"
sleep 0.5
x_shot turn >/dev/null
cell "$X_TMP/turn.png" 5 7 "$X_TMP/empty-5-7.png"

# The first key shows the frame; two steps left bring it to (5, 3).
keys Left
at_5_4() { framed "$(x_shot left1)" 5 4; }
x_until 10 at_5_4 || x_fail "Left did not show the cursor frame at (5, 4)"
keys Left c r a e
slipped() { local shot; shot=$(x_shot slipped); cell "$shot" 5 6 "$X_TMP/slip.png"; shows_laid "$X_TMP/slip.png" E; }
x_until 10 slipped || x_fail "typing E did not lay the E at (5, 6)"
x_check "framed $X_TMP/slipped.png 5 7" "the frame did not move on to (5, 7)"
keys BackSpace
taken() { local shot; shot=$(x_shot taken); cell "$shot" 5 6 "$X_TMP/taken-5-6.png"; framed "$shot" 5 6 && ! shows_laid "$X_TMP/taken-5-6.png" E; }
x_until 10 taken || x_fail "Backspace did not bring the frame back to (5, 6)"
keys t question
asking() { framed "$(x_shot asking)" 5 7; }
x_until 10 asking || x_fail "the frame did not move on to (5, 7) after T"
keys e s
typed() { framed "$(x_shot typed)" 5 9; }
x_until 10 typed || x_fail "the frame did not reach (5, 9) after CRATES"
sleep 0.3
x_shot typed >/dev/null
col=3
for letter in C R A T; do
  cell "$X_TMP/typed.png" 5 $col "$X_TMP/typed-$col.png"
  x_check "shows_laid $X_TMP/typed-$col.png $letter" "(5, $col) does not show $letter laid this turn"
  col=$((col + 1))
done
cell "$X_TMP/typed.png" 5 8 "$X_TMP/typed-8.png"
x_check "shows_laid $X_TMP/typed-8.png S" "(5, 8) does not show S laid this turn"
# The blank shows its letter: neither an empty square, nor a bare blank, nor an E tile.
cell "$X_TMP/typed.png" 5 7 "$X_TMP/typed-7.png"
x_check "differ $X_TMP/typed-7.png $X_TMP/empty-5-7.png" "(5, 7) shows no tile"
x_check "! shows_laid $X_TMP/typed-7.png @" "the blank at (5, 7) does not show its letter"
x_check "! shows_laid $X_TMP/typed-7.png E" "the blank at (5, 7) shows as an E tile"

# Enter is DONE: the game asks no letter for the blank and the second seat's turn comes.
frame_person=$(pixel "$X_TMP/typed.png" 74 500)
keys Return
next_seat() { [ "$(pixel "$(x_shot next)" 74 500)" != "$frame_person" ]; }
x_until 20 next_seat || x_fail "Enter did not play the move: the second seat's rack did not come up"
x_check "[ -z \"\$(xdotool search --onlyvisible --name '^Select' 2>/dev/null)\" ]" "a window asked for something"
# The frame comes back, where it was left, with the next person's turn.
x_until 10 'framed "$(x_shot frame-back)" 5 9' || x_fail "the frame did not come back in the second seat's turn"
sleep 0.5

# Save game, from the Options page, to read the score sheet back.
keys alt+7
sleep 0.5
x_click "$wid" 511 257
dialog=$(x_wait_window "Save game" 20) || x_fail "Save game did not open its dialog"
x_wait_active "$dialog" 10
x_key ctrl+a
xdotool type --delay 20 "$saved"
x_key Return
x_wait_gone "$dialog" 10 || x_fail "the save dialog did not close"
x_until 10 "[ -s '$saved' ]" || x_fail "the game was not saved"
sleep 0.5
# Seat 1's score sheet: its line count, then its lines (line 133 on; see SavedGameText).
sheet=$(sed -n 134p "$saved" | tr -d '\r')
score=$(sed -n 141p "$saved" | tr -d '\r')
x_check "[ \"$(sed -n 133p "$saved" | tr -d '\r')\" = 1 ]" "seat 1's score sheet does not hold one line"
x_check "[ \"\${sheet%%$'\t'*}\" = \"$expected\" ]" "the score sheet says '$sheet', vorpane-cli check $expected"
x_check "[ \"\${sheet#*$'\t'}\" = 'CRATES ' ]" "the score sheet says '$sheet', not CRATES"
x_check "[ \"$score\" = \"$expected\" ]" "seat 1 scored $score, vorpane-cli check $expected"

# Return in a message box is the box's: Ctrl+N (ABORT) asks, Return takes its default No,
# and the game window does not see it (DONE with no tiles would show its red error line).
status_line="210 18 478 443"
red_in_status() {
  [ "$(convert "$(x_crop "$wid" "$1" "status-$1" $status_line)" -fill black +opaque "rgb(255,0,0)" \
    -fill white -opaque "rgb(255,0,0)" -format "%[fx:maxima]" info:)" != 0 ]
}
keys ctrl+n
question=$(x_wait_window "Vorpane - Plenfor Software" 10) || x_fail "Ctrl+N did not ask to abandon the game"
x_wait_active "$question" 10
x_key Return
x_wait_gone "$question" 10 || x_fail "Return did not answer the question"
sleep 1
x_check "kill -0 ${X_PID[game]}" "the game ended"
x_shot answered >/dev/null
x_check "! red_in_status answered" "the Return of the question reached the game window too"
# Enter itself on the window is DONE: with no tiles laid, the red error line shows.
keys Return
x_until 10 "x_shot refused >/dev/null && red_in_status refused" || x_fail "Enter with no tiles laid showed no error"

x_key alt+F4
question=$(x_wait_window "Vorpane - Plenfor Software" 10) || x_fail "closing did not ask to abandon the game"
x_key alt+y
x_wait_exit game 15 || x_fail "the game did not end after closing and confirming"
echo "keyboard move ok: CRATES for $score, vorpane-cli check $expected"
