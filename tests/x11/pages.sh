#!/usr/bin/env bash
# The Dictionary and player pages by hand: a word typed with the letter buttons and
# added with a double-click and Yes is in the lexicon file and still listed after a
# restart; seat 2 set to Computer at Hard with the mouse lands in "Vorpane.ini".
set -u
. "$(dirname "$0")/lib.sh"
x_start "$(dirname "$0")/pages.ini"

word=ZOVKAR
title="Vorpane - English (UK)"
dialog="Vorpane - Plenfor Software"
lexicon="$X_DATA/English(UK).vr1"

# Notebook controls in the window's client coordinates: the notebook starts at x 469;
# a tab is clicked where no neighbour overlaps it. Each step waits for what it should
# show, since a loaded machine can take seconds to paint.
notebook_area="221 370 469 0"
tab() {  # N: opens page N and waits until the notebook shows another page
  local tops=(0 9 47 85 123 161 199 237 275 314) was
  x_shot tab-before >/dev/null
  was=$(crop tab-before tab-was $notebook_area)
  x_click "$wid" 678 $((tops[$1] + 28))
  x_until 10 "x_shot tab-after >/dev/null; ! same \$(crop tab-after tab-now $notebook_area) $was" ||
    x_fail "tab $1 did not open its page"
  sleep 0.3
}
letter() {  # LETTER: its button on the letter pad (A is button 1)
  local i=$(($(printf '%d' "'$1") - 64))
  x_click "$wid" $((469 + 29 + 19 * ((i - 1) % 8) + 8)) $((222 + 18 * ((i - 1) / 8) + 8))
}
typed_word="573 315"
double_click() {
  local gx gy
  read -r gx gy _ _ < <(x_geometry "$wid")
  xdotool mousemove $((gx + $1)) $((gy + $2)) sleep 0.05 click --repeat 2 --delay 80 1
  sleep 0.2
}
crop() { x_crop "$wid" "$@"; }  # SHOT OUT W H X Y: prints the path of OUT.png
same() { x_same "$1" "$2"; }
count_area="57 23 594 191"      # the value panel: the number of words
top_line="150 14 497 58"        # the word list's first line
settings_area="156 77 495 219"  # seat 2's kind chooser and strength bars
in_lexicon() { "$X_BIN/vorpane-cli" lexicon check "$lexicon" "$word"; }
type_word() {
  local c
  for c in $(grep -o . <<<"$word"); do letter "$c"; done
}
# area_is NAME AREA REF: a fresh screenshot NAME whose AREA is the same as REF.
area_is() { x_shot "$1" >/dev/null; same "$(crop "$1" "$1-area" $2)" "$3"; }
known_word() {  # NAME: types the word, double-clicks, closes the box
  type_word
  double_click $typed_word
  local box
  box=$(x_wait_window "$dialog" 10) || x_fail "no answer to a double-click on a listed word"
  x_shot "$1-box" >/dev/null
  # An information box has OK; were it the question, Return would answer its default No.
  x_key Return
  x_wait_gone "$box" 5 || x_fail "Return did not close the box"
}
start_game() {
  x_run "$1" "$X_BIN/Vorpane"
  wid=$(x_wait_window "$title" 20) || x_fail "the game window did not appear"
  sleep 0.5
}

# ---- First run: add the word, set seat 2 up, save the preferences.
start_game first
x_check "[ -f \"$lexicon\" ]" "no lexicon file in the data folder"
x_check "[ \"$(in_lexicon)\" = \"$word 0\" ]" "$word is a word before the test added it"

tab 6
x_shot dictionary >/dev/null
count_before=$(crop dictionary count-before $count_area)
empty_top=$(crop dictionary empty-top $top_line)
type_word
x_shot typed >/dev/null
double_click $typed_word
question=$(x_wait_window "$dialog" 10) || x_fail "no question after a double-click on the typed word"
x_key alt+y
x_wait_gone "$question" 5 || x_fail "Yes did not close the question"
x_until 10 "[ \"\$(in_lexicon)\" = \"$word 1\" ]" || x_fail "the lexicon file lacks $word after Yes"
# Typed again, the word is known: the list scrolls to it and selects it.
known_word known1
x_until 10 "! area_is known1 \"$top_line\" $empty_top" || x_fail "the list does not show $word"
listed=$(crop known1 listed $top_line)
# The list shows the letter's words and their number; the page shows the whole count
# when it is opened again.
tab 1
x_shot summary >/dev/null
tab 6
x_until 10 "! area_is recount \"$count_area\" $count_before" || x_fail "the number of words did not change"
count_after=$(crop recount count-after $count_area)

tab 3
x_shot seat2-none >/dev/null
none_face=$(crop seat2-none none-face $settings_area)
x_click "$wid" 573 230   # the kind chooser
sleep 0.5
x_shot dropped >/dev/null
# The drop-down's rows are 18 pixels high under the chooser; row 2 is "Computer".
x_click "$wid" 573 268
x_until 10 "! area_is computer \"$settings_area\" $none_face" || x_fail "the settings panel did not change for Computer"
computer_face=$(crop computer computer-face $settings_area)
# The third bar runs from "Easy" to "Hard": its thumb starts in the middle.
x_drag "$wid" 570 283 630 283
x_until 10 "! area_is hard \"$settings_area\" $computer_face" || x_fail "the strength bar did not move"
sleep 0.3
x_shot hard >/dev/null
hard_face=$(crop hard hard-face $settings_area)

tab 9
x_shot tools >/dev/null
tab 7
x_click "$wid" 510 276   # "Save preferences"
ini="$X_DATA/Vorpane.ini"
player2() { sed -n '/^\[Player2\]/,/^\[/p' "$ini"; }
saved() { grep -qE '^Sort *= *2$' <<<"$(player2)" && grep -qE '^Easy *= *4$' <<<"$(player2)"; }
x_until 10 saved || x_fail "seat 2 is not saved as Computer at Hard: $(player2)"
x_shot saved >/dev/null

x_close first "$wid" || x_fail "Alt+F4 did not end the first run"

# ---- Second run: the word and the seat come back.
start_game second
tab 6
x_until 10 "area_is dictionary2 \"$count_area\" $count_after" || x_fail "the number of words differs after the restart"
known_word known2
x_until 10 "area_is known2 \"$top_line\" $listed" || x_fail "$word is not at the top of the list after the restart"

tab 3
x_until 10 "area_is seat2-again \"$settings_area\" $hard_face" || x_fail "seat 2 does not show Computer at Hard after the restart"
x_check "[ \"$(in_lexicon)\" = \"$word 1\" ]" "the lexicon file lost $word"
echo "pages ok"
