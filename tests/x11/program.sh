#!/usr/bin/env bash
# The game program as a person meets it: it opens after the splash (3 s on the screen
# from its first paint) with its title and size, a second start brings the first forward
# (also from minimised) and ends, the about box opens from the window menu and closes on
# a key, and Alt+F4 ends the game.
set -u
. "$(dirname "$0")/lib.sh"
x_start "$(dirname "$0")/quiet.ini"
title="Vorpane - English (UK)"
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
x_run first "$X_BIN/Vorpane"
# The splash is the program's only window on the screen until the game window comes.
# Polls bound its time there from above: from before the last look that did not find it
# to the first look that finds it gone. Less than 3 s even so is a splash cut short.
splash=""
missed_at=$(now_ms)
for i in $(seq 400); do
  looked_at=$(now_ms)
  splash=$(xdotool search --onlyvisible --class Vorpane 2>/dev/null | head -n1)
  [ -n "$splash" ] && break
  missed_at=$looked_at
  sleep 0.02
done
[ -n "$splash" ] || x_fail "no splash came up"
x_shot splash >/dev/null
while xwininfo -id "$splash" 2>/dev/null | grep -q IsViewable; do sleep 0.02; done
at_most_ms=$(( $(now_ms) - missed_at ))
x_check "[ $at_most_ms -ge 3000 ]" "the splash was on the screen for less than ${at_most_ms} ms, not its 3 s"
wid=$(x_wait_window "$title" 20) || x_fail "the game window did not appear"
sleep 0.5
read -r x y w h < <(x_geometry "$wid")
x_check "[ ${w}x${h} = 695x529 ]" "client area is ${w}x${h}"
x_check "[ \"\$(xdotool getwindowname $wid)\" = \"$title\" ]" "wrong title"
x_wait_active "$wid" || x_fail "the game window does not have the focus after start-up"
x_shot opened >/dev/null

# Another window in front, then a second start: it ends and the first comes forward.
mkdir -p "$X_TMP/bin" && cp "$X_BIN/Gildry" "$X_TMP/bin/"
x_run other "$X_TMP/bin/Gildry"
other=$(x_wait_window "Gildry - Normal") || x_fail "the other window did not appear"
xdotool windowactivate --sync "$other" 2>/dev/null
x_wait_active "$other" || x_fail "the other window did not take the focus"
x_run second "$X_BIN/Vorpane"
x_wait_exit second 10 || x_fail "the second start did not end"
x_check "[ $X_CODE = 0 ]" "the second start ended with code $X_CODE"
sleep 0.5
x_wait_active "$wid" || x_fail "the first game did not come to the front"
x_check "kill -0 ${X_PID[first]}" "the first game ended"
x_close other "$other" || x_fail "the other window did not close"

# Minimised, a second start restores it.
xdotool windowminimize --sync "$wid" 2>/dev/null
x_wait_gone "$wid" 5 || x_fail "the game window did not minimise"
x_run third "$X_BIN/Vorpane"
x_wait_exit third 10 || x_fail "the second start (minimised first) did not end"
wid2=$(x_wait_window "$title" 5) || x_fail "the minimised game was not restored"
x_check "[ $wid2 = $wid ]" "a different window came up"
sleep 0.5
x_wait_active "$wid" || x_fail "the restored game does not have the focus"

# The about box from the window menu (a right click on the window's background).
x_shot no-menu >/dev/null
no_menu=$(x_crop "$wid" no-menu no-menu-area 150 27 22 502)
x_click "$wid" 20 500 3
menu_shows() { x_shot menu >/dev/null; ! x_same "$(x_crop "$wid" menu menu-area 150 27 22 502)" "$no_menu"; }
x_until 10 menu_shows || x_fail "no window menu came up"
x_key Down Return
about=$(x_wait_window "About Vorpane - v1.0.0.0" 5) || x_fail "the about box did not open from the window menu"
read -r ax ay aw ah < <(x_geometry "$about")
x_check "[ ${aw}x${ah} = 294x349 ]" "about box is ${aw}x${ah}"
x_shot about >/dev/null
x_key space
x_wait_gone "$about" 5 || x_fail "a key did not close the about box"

# No game runs: Alt+F4 ends the program.
x_close first "$wid" || x_fail "Alt+F4 did not end the game"
x_check "[ $X_CODE = 0 ]" "the game ended with code $X_CODE"
echo "program ok"
