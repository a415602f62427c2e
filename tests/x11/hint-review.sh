#!/usr/bin/env bash
# HINT steps and the game review on a loaded game (seat 1 a person to move, seat 2 the
# computer): HINT three times lays the moves solve ranks first, second and third, each
# with its own message, at scores that do not rise; DONE plays the third, the computer
# answers, and "Game review" from the window menu lists those two turns.
# hint-steps.vr2 is turn 6 of a level-4 self-play game on the UK list, saved with seat 1
# made a person: its rack's four best moves score 17, 13, 12 and 10, so the ranks do not
# depend on how the search breaks ties.
set -u
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board.sh"
x_start "$(dirname "$0")/quiet.ini"
board_strips
saved="$X_TMP/hint-steps.vr2"
cp "$(dirname "$0")/hint-steps.vr2" "$saved"
x_run game "$X_BIN/Vorpane"
wid=$(x_wait_window "Vorpane - English (UK)" 20) || x_fail "the game window did not appear"
sleep 0.5
read -r gx gy _ _ < <(x_geometry "$wid")

crop() { x_crop "$wid" "$@"; }  # SHOT OUT W H X Y: prints the path of OUT.png
differ() { ! x_same "$1" "$2"; }
# The saved game's board: row R's letters are line 3 + 12 (R - 1) of the file.
board_row() { sed -n "$((3 + 12 * ($1 - 1)))p" "$saved" | tr -d '\r'; }
field() { sed -n "s/.*\"$1\":\([^,}]*\).*/\1/p" <<<"$2" | tr -d '"'; }

# The moves solve ranks first for the person's rack, best first.
mapfile -t ranked < <("$X_BIN/vorpane-cli" solve --lexicon "$X_DATA/English(UK).vr1" "$saved" --top 4)
[ ${#ranked[@]} -eq 4 ] || x_fail "solve did not rank four moves: ${ranked[*]}"

# HINT shows under DONE at the notebook's left once a person's turn is on.
hint_x=513; hint_y=514
hint_area="69 21 479 504"
x_shot start >/dev/null
no_hint=$(crop start no-hint $hint_area)

# Load game: the Options tab (page 7), then its first file button; the dialog takes a path.
x_click "$wid" 678 265
sleep 0.5
x_click "$wid" 511 237
dialog=$(x_wait_window "Open saved game" 20) || x_fail "Load game did not open its dialog"
x_wait_active "$dialog" 10
x_key ctrl+a
xdotool type --delay 20 "$saved"
x_key Return
x_wait_gone "$dialog" 10 || x_fail "the dialog did not take the saved game"

status_line="210 18 478 443"
board_area="469 469 0 0"
loaded() { x_shot loaded >/dev/null; differ "$(crop loaded hint-face $hint_area)" "$no_hint"; }
x_until 20 loaded || x_fail "the loaded game shows no HINT"
sleep 1
x_shot before-hints >/dev/null
board_before=$(crop before-hints board-before $board_area)
previous_board=$board_before
previous_status=$(crop before-hints status-before $status_line)
for rank in 1 2 3; do
  x_click "$wid" $hint_x $hint_y
  shot=hint-$rank
  # The hint's message goes again after a few seconds: look for it first, in fresh
  # screenshots, before the slower checks of the board.
  new_status() {
    x_shot $shot-status >/dev/null
    crop $shot-status status-$rank $status_line >/dev/null
    differ "$X_TMP/status-$rank.png" "$previous_status" && differ "$X_TMP/status-$rank.png" "$X_TMP/status-before.png"
  }
  x_until 20 new_status || x_fail "HINT $rank showed no message of its own"
  hinted() { x_shot $shot >/dev/null; differ "$(crop $shot board-$rank $board_area)" "$previous_board"; }
  x_until 20 hinted || x_fail "HINT $rank laid nothing new"
  sleep 1
  hinted
  move=${ranked[$((rank - 1))]}
  word=$(field word "$move"); row=$(field row "$move"); col=$(field col "$move")
  direction=$(field direction "$move"); tiles=$(field tiles "$move")
  laid=0
  for i in $(seq 0 $((${#word} - 1))); do
    r=$((row + (direction == 1 ? i : 0))); c=$((col + (direction == 1 ? 0 : i)))
    letter=${word:$i:1}
    on_board=$(board_row $r); on_board=${on_board:$((c - 1)):1}
    upper=$(tr a-z A-Z <<<"$letter"); [ "$letter" != "$upper" ] && shown="@" || shown=$letter
    cell "$X_TMP/$shot.png" $r $c "$X_TMP/cell.png"
    cell "$X_TMP/before-hints.png" $r $c "$X_TMP/cell-before.png"
    if [ "$(tr a-z A-Z <<<"$on_board")" = "$upper" ]; then
      x_check "x_same $X_TMP/cell.png $X_TMP/cell-before.png" "HINT $rank changed ($r, $c), where $word uses the tile on the board"
    else
      x_check "shows_laid $X_TMP/cell.png $shown" "HINT $rank: ($r, $c) does not show $shown laid for $word"
      laid=$((laid + 1))
    fi
  done
  x_check "[ $laid -eq $tiles ]" "HINT $rank laid $laid tiles of $word, solve says $tiles"

  previous_board="$X_TMP/board-$rank.png"
  previous_status="$X_TMP/status-$rank.png"
  echo "hint $rank/10: $word for $(field score "$move")"
done
s1=$(field score "${ranked[0]}"); s2=$(field score "${ranked[1]}"); s3=$(field score "${ranked[2]}")
x_check "[ $s1 -ge $s2 ] && [ $s2 -ge $s3 ]" "the ranked scores rise: $s1 $s2 $s3"
x_check "differ $X_TMP/board-1.png $X_TMP/board-3.png" "HINT 3 laid what HINT 1 did"

# DONE plays the third move; the computer answers (seat 2's total on the Summary page
# changes) and the person's colour comes back. The computer plays fast: a poll may never
# see its turn, only what it left.
frame_person=$(convert "$X_TMP/before-hints.png" -format "%[pixel:p{$((gx + 74)),$((gy + 500))}]" info:)
seat2_total="40 14 590 115"
seat2_before=$(crop before-hints seat2-before $seat2_total)
x_click "$wid" 489 483
answered() {
  x_shot answered >/dev/null
  differ "$(crop answered seat2-now $seat2_total)" "$seat2_before" &&
    [ "$(convert "$X_TMP/answered.png" -format "%[pixel:p{$((gx + 74)),$((gy + 500))}]" info:)" = "$frame_person" ]
}
x_until 60 answered || x_fail "the computer did not answer the person's move"
sleep 0.5

# A right click on the bare background left of the rack opens the window menu (Alt+Space is
# the window manager's here); its last item is "Game review".
x_click "$wid" 20 500 3
sleep 0.5
x_key Up Return
review=$(x_wait_window "Game review" 20) || x_fail "Game review did not open from the window menu"
sleep 1
read -r rx ry rw rh < <(x_geometry "$review")
x_shot review >/dev/null
# The rows, left of the board picture (469 wide at the window's right).
convert "$X_TMP/review.png" -crop "$((rw - 480))x${rh}+${rx}+${ry}" +repage "$X_TMP/review-rows.png"
# Each row shows its seat's name on the seat's page colour (seat 1 rgb(176,88,80), seat 2
# rgb(96,176,88)): the bands of each colour down the rows count the rows of that seat.
bands() {
  convert "$X_TMP/review-rows.png" -fuzz 4% -fill white -opaque "$1" -fill black +opaque white \
    -scale "1x${rh}!" -threshold 5% -depth 8 txt:- |
    awk 'NR > 1 { on = ($0 ~ /#FFFFFF/); if (on && !was) n++; was = on } END { print n + 0 }'
}
seat1=$(bands "rgb(176,88,80)"); seat2=$(bands "rgb(96,176,88)")
x_check "[ $seat1 -eq 1 ] && [ $seat2 -eq 1 ]" "Game review shows $seat1 rows of seat 1 and $seat2 of seat 2, not one each"
x_check "kill -0 ${X_PID[game]}" "the game ended"
echo "hint steps and game review ok"
