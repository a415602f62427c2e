#!/usr/bin/env bash
# Seat names as a player meets them. A name read from "Vorpane.ini" shows on its tab and
# as its page's title exactly as the same name typed on the page does; an empty "Name="
# is the seat's own name; the names of a loaded game reach the tabs. A saved game whose
# dictionary is missing is refused with the error icon.
# seat-names.ini: seat 1 "Name=" (empty), seat 2 "Alpha".
set -u
. "$(dirname "$0")/lib.sh"
x_start "$(dirname "$0")/seat-names.ini"
title="Vorpane - English (UK)"
# OSPD's list is missing: a folder stands where its file should be, so none is copied in.
mkdir -p "$X_DATA/OSPD.vr1"
named="$X_TMP/named.vr2"
cp "$(dirname "$0")/keyboard-first.vr2" "$named"
ospd="$X_TMP/ospd.vr2"
sed '1s/^0/2/' "$(dirname "$0")/keyboard-first.vr2" >"$ospd"

crop() { x_crop "$wid" "$@"; }
notebook_area="226 379 469 0"
tabs_area="26 379 669 0"
# settled NAME AREA: $X_TMP/NAME.png is AREA of the window once two pictures agree; the
# pointer waits off the window, so no hint or hover is in the picture.
settled() {
  xdotool mousemove 1010 760
  x_until 20 "x_shot \"$1-a\" >/dev/null; crop \"$1-a\" \"$1\" $2 >/dev/null; sleep 0.4;
              x_shot \"$1-b\" >/dev/null; crop \"$1-b\" \"$1-again\" $2 >/dev/null;
              x_same \"\$X_TMP/$1.png\" \"\$X_TMP/$1-again.png\"" || x_fail "the window did not settle for $1"
}
tab() {  # N: opens page N and waits until the notebook shows another page
  local tops=(0 9 47 85 123 161 199 237 275 314)
  x_shot tab-before >/dev/null
  crop tab-before tab-was $notebook_area >/dev/null
  x_click "$wid" 678 $((tops[$1] + 28))
  x_until 10 "x_shot tab-after >/dev/null; ! x_same \$(crop tab-after tab-now $notebook_area) \$X_TMP/tab-was.png" ||
    x_fail "tab $1 did not open its page"
}
load_game() {  # FILE: Load game on the Options page, FILE typed into the dialog
  tab 7
  x_click "$wid" 511 237
  local dialog
  dialog=$(x_wait_window "Open saved game" 20) || x_fail "Load game did not open its dialog"
  x_wait_active "$dialog" 10
  x_key ctrl+a
  xdotool type --delay 20 "$1"
  x_key Return
  x_wait_gone "$dialog" 10 || x_fail "the dialog did not take $1"
}
same() { x_same "$X_TMP/$1.png" "$X_TMP/$2.png"; }

# ---- The names from the settings.
x_run first "$X_BIN/Vorpane"
wid=$(x_wait_window "$title" 30) || x_fail "the game window did not appear"
settled from-settings-summary "$notebook_area"
tab 3
settled from-settings-page "$notebook_area"
# A loaded game's names ("Player 1" to "Player 4") replace them on the tabs.
load_game "$named"
# The loaded game opens on the Summary; the click makes sure of it.
x_click "$wid" 678 37
settled loaded-tabs "$tabs_area"
kill "${X_PID[first]}"
x_wait_exit first 10 || x_fail "the first game did not end"

# ---- The same names typed on the pages, from the seats' own names.
cp "$(dirname "$0")/quiet.ini" "$X_DATA/Vorpane.ini"
x_run second "$X_BIN/Vorpane"
wid=$(x_wait_window "$title" 30) || x_fail "the game window did not appear again"
settled default-tabs "$tabs_area"
same loaded-tabs default-tabs || x_fail "the loaded game's names did not reach the tabs"
tab 3
x_wait_active "$wid" 10 || x_fail "the game window did not take the focus"
# A click on the page's title opens its name editor.
x_shot before-edit >/dev/null
crop before-edit title-before 112 25 517 19 >/dev/null
x_click "$wid" 573 31
x_until 10 "x_shot editing >/dev/null; ! x_same \$(crop editing title-editing 112 25 517 19) \$X_TMP/title-before.png" ||
  x_fail "a click on the title did not open the name editor"
# The editor holds the name shown: replaced with the typed one.
x_key ctrl+a BackSpace
xdotool type --delay 40 alpha
x_key Return
settled typed-page "$notebook_area"
same from-settings-page typed-page ||
  x_fail "seat 2's tab and page show the name from the settings otherwise than the typed one"
tab 1
settled typed-summary "$notebook_area"
same from-settings-summary typed-summary ||
  x_fail "the Summary shows the empty and the read names otherwise than the seats' own and typed ones"

# ---- A saved game whose dictionary is missing: refused, with the error icon.
load_game "$ospd"
box=$(x_wait_window "Vorpane - Plenfor Software" 20) || x_fail "no refusal of a game on a missing dictionary"
sleep 0.5
x_shot refusal >/dev/null
read -r bx by bw bh < <(x_geometry "$box")
convert "$X_TMP/refusal.png" -crop "${bw}x${bh}+${bx}+${by}" +repage "$X_TMP/refusal-box.png"
# The error icon is a red disc; the warning's is a yellow triangle.
count() { convert "$X_TMP/refusal-box.png" -fx "$1" -format '%[fx:round(mean*w*h)]' info:; }
red=$(count 'r > 0.6 && g < 0.35 && b < 0.35')
yellow=$(count 'r > 0.75 && g > 0.55 && b < 0.3')
x_check "[ $red -gt 100 ] && [ $yellow -lt 20 ]" "the refusal shows no error icon ($red red, $yellow yellow pixels)"
x_key Return
x_wait_gone "$box" 5 || x_fail "Return did not close the refusal"
x_close second "$wid" || x_fail "Alt+F4 did not end the game"
echo "seat names ok"
