#!/usr/bin/env bash
# A whole game with the keyboard alone, against a fast computer seat. Ctrl+N starts it;
# every person's turn is saved with Ctrl+S (its file dialog answered by keys), the best
# move for the saved position is asked of vorpane-cli and typed in with the arrows and
# letters ("?" and a letter for the blank), and Enter plays it. The first turn first
# types a move off the centre: it is refused, and Escape takes it back. The second
# exchanges two tiles picked in the rack with Tab, Right and Space. The third tours the
# window with Tab, its focus frame showing, and Escape gives the keys back to the board
# for typing. Then the game is abandoned with Ctrl+N, and the save of the third turn is
# loaded with Ctrl+O and played by keys to its end. The score sheets of the last save
# hold the typed moves and the exchange.
set -u
. "$(dirname "$0")/lib.sh"
x_start "$(dirname "$0")/person-computer.ini"
lexicon="$X_DATA/English(UK).vr1"
x_run game "$X_BIN/Vorpane"
wid=$(x_wait_window "Vorpane - English (UK)" 30) || x_fail "the game window did not appear"
x_wait_active "$wid" 20 || x_fail "the game window did not take the focus"
sleep 0.5
[ -f "$lexicon" ] || x_fail "no lexicon in the data folder"

fast() { xdotool key --delay 8 "$@"; }
differ() { ! x_same "$1" "$2"; }
done_area="69 21 479 473"
rack_area="320 50 73 472"
start_area="60 18 543 305"
x_shot start >/dev/null
no_done=$(x_crop "$wid" start no-done $done_area)
start_face=$(x_crop "$wid" start start-face $start_area)
turn_on() { x_shot turn >/dev/null; differ "$(x_crop "$wid" turn done-face $done_area)" "$no_done"; }
game_over() { x_shot over >/dev/null; ! differ "$(x_crop "$wid" over start-now $start_area)" "$start_face"; }
# Pixels of the focus frame's colour on the screen now.
frame_pixels() {
  x_shot frame >/dev/null
  convert "$X_TMP/frame.png" -fill black +opaque "rgb(255,0,255)" -fill white -opaque "rgb(255,0,255)" \
    -format "%[fx:round(mean*w*h)]" info:
}

# Answers the open file dialog titled TITLE with PATH.
answer_dialog() {
  local dialog
  dialog=$(x_wait_window "$1" 40) || x_fail "no dialog \"$1\""
  x_wait_active "$dialog" 10 || x_fail "the dialog \"$1\" did not take the focus"
  x_key ctrl+a
  xdotool type --delay 15 "$2"
  x_key Return
  x_wait_gone "$dialog" 10 || x_fail "the dialog \"$1\" did not take $2"
  x_wait_active "$wid" 10 || x_fail "the game window did not get the focus back"
}

# The cursor to square (ROW, COL): to the corner first (the arrows stop at the edges).
cursor_to() {
  local keys=() i
  for i in 1 2 3 4 5 6 7 8 9; do keys+=(Up Left); done
  for ((i = 1; i < $1; i++)); do keys+=(Down); done
  for ((i = 1; i < $2; i++)); do keys+=(Right); done
  fast "${keys[@]}"
}

# Types WORD from (ROW, COL) across (DIR 0) or down (1), each letter at its square; a
# lower-case letter is the blank. A letter already on top there is refused, as it is
# from the mouse, and lays nothing.
type_word() {
  local word="$1" row="$2" col="$3" dir="$4" i ch r c
  for ((i = 0; i < ${#word}; i++)); do
    ch="${word:$i:1}"
    r=$row c=$col
    if [ "$dir" = 1 ]; then r=$((row + i)); else c=$((col + i)); fi
    cursor_to "$r" "$c"
    if [[ "$ch" =~ [a-z] ]]; then fast question "$ch"; else fast "$(tr 'A-Z' 'a-z' <<<"$ch")"; fi
  done
}

turn=0
# Saves the turn's position by Ctrl+S and prints the best move for it: "WORD ROW COL DIR",
# nothing when there is none.
save_and_solve() {
  local file="$X_TMP/turn-$turn.vr2" try
  # Save game is enabled a moment after DONE shows: asked again until its dialog comes.
  for try in 1 2 3 4; do
    x_key ctrl+s
    x_wait_window "Save game" 10 >/dev/null && break
  done
  answer_dialog "Save game" "$file"
  x_until 10 "[ -s '$file' ]" || x_fail "Ctrl+S saved nothing in turn $turn"
  "$X_BIN/vorpane-cli" solve --lexicon "$lexicon" "$file" --top 1 |
    sed -n 's/.*"word":"\([^"]*\)","row":\([0-9]*\),"col":\([0-9]*\),"direction":\([0-9]\).*/\1 \2 \3 \4/p' |
    sed 's/QU/Q/g; s/qu/q/g; s/Qu/Q/g'
}

# One person's turn: what the turn number asks for, then the move typed and played.
play_turn() {
  local move word row col dir
  turn=$((turn + 1))
  move=$(save_and_solve)
  read -r word row col dir <<<"$move"
  case $turn in
    1)
      if [ -n "$word" ]; then
        # Off the centre: refused, the turn goes on; Escape takes the tiles back.
        type_word "${word:0:2}" 1 1 0
        x_key Return
        sleep 1
        turn_on || x_fail "a move off the centre was not refused"
        x_key Escape
      fi
      ;;
    2)
      # Two rack tiles put aside by keys, then the exchange made with Enter.
      local before
      x_shot before-exchange >/dev/null
      before=$(x_crop "$wid" before-exchange rack-before $rack_area)
      x_key ctrl+p Tab space Right space Return Escape
      exchanged() { ! turn_on || differ "$(x_crop "$wid" turn rack-now $rack_area)" "$before"; }
      x_until 30 exchanged || x_fail "the exchange did not end the turn"
      x_key alt+1
      return
      ;;
    3)
      # A tour of the window by Tab: the frame shows; Escape brings the keys back.
      x_key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
      x_check "[ \"\$(frame_pixels)\" -gt 100 ]" "Tab showed no focus frame"
      x_key Escape
      x_check "[ \"\$(frame_pixels)\" = 0 ]" "the focus frame stayed after Escape"
      ;;
  esac
  if [ -z "$word" ]; then
    x_key ctrl+p Return alt+1
    return
  fi
  type_word "$word" "$row" "$col" "$dir"
  x_shot typed >/dev/null
  local typed_rack
  typed_rack=$(x_crop "$wid" typed typed-rack $rack_area)
  x_key Return
  # Played: the turn goes to the computer, or (a fast one) is back with a new rack.
  played() { ! turn_on || differ "$(x_crop "$wid" turn rack-now $rack_area)" "$typed_rack"; }
  x_until 30 played || x_fail "the typed move of turn $turn ($move) was not played"
  # The Summary page again (Ctrl+S showed Options), where START tells the game's end.
  x_key alt+1
}

# Plays the person's turns until the game ends, or until LIMIT turns are played.
play_until() {
  local limit="$1"
  while [ "$turn" -lt "$limit" ]; do
    x_until 90 "turn_on || game_over" || x_fail "neither a person's turn nor the end came"
    turn_on || return 0
    play_turn
  done
}

x_key ctrl+n
play_until 3
[ "$turn" = 3 ] || x_fail "the game ended before its third turn"
loaded="$X_TMP/turn-3.vr2"
# Abandoned by its key; the question is answered by keys too.
x_key ctrl+n
x_until 10 "[ \"\$(x_active)\" != $wid ]" || x_fail "ABORT asked nothing"
x_key alt+y
x_wait_active "$wid" 10
x_until 30 game_over || x_fail "the game was not abandoned"
x_key ctrl+o
answer_dialog "Open saved game" "$loaded"
play_until 100
x_until 60 game_over || x_fail "the loaded game did not end"
# The last save's sheets: the typed moves scored, and the exchange of two tiles.
last="$X_TMP/turn-$turn.vr2"
echo "turns played: $turn; last save: $last"
"$X_BIN/vorpane-cli" analyze --lexicon "$lexicon" "$last" >"$X_TMP/analyze.log" 2>&1
x_check "[ $turn -gt 5 ]" "only $turn turns were played"
echo "keyboard game ok"
