#!/usr/bin/env bash
# Full screen in a real X server: the gradient backdrop covers the screen under the
# game, the screen's own mode stays, a click on the backdrop leaves the game in front
# with the focus, and "Save preferences" keeps the mode the window is in for the next
# start, both ways. Started in full screen the window takes the largest zoom that fits the
# screen: 125 % on 1024x768 (869x661 fits, 1043x794 does not); windowed it is 100 %.
set -u
. "$(dirname "$0")/lib.sh"
x_start "$(dirname "$0")/fullscreen.ini"
x_run game "$X_BIN/Vorpane"
wid=$(x_wait_window "Vorpane - English (UK)" 20) || x_fail "the game window did not appear"
sleep 0.7
read -r x y w h < <(x_geometry "$wid")
x_check "[ ${w}x${h} = 869x661 ]" "client area in full screen is ${w}x${h}"
# A point of the window at the zoom it opened with.
zoom=125
z() { echo $(( ($1 * zoom + 50) / 100 )); }
x_check "[ \"\$(xdpyinfo 2>/dev/null | awk '/dimensions:/ {print \$2}')\" = 1024x768 ]" "the screen's mode changed"
# The top-left corner shows the gradient's first row, navy (0, 0, 128), once painted.
corner_navy() {
  corner=$(convert "$(x_shot fullscreen)" -format '%[pixel:p{2,2}]' info:)
  [ "$corner" = 'srgb(0,0,128)' ]
}
x_until 10 corner_navy || x_fail "the backdrop's corner is $corner"
x_wait_active "$wid" || x_fail "the game does not have the focus"

xdotool mousemove 20 20 sleep 0.05 click 1
sleep 0.4
x_wait_active "$wid" || x_fail "a click on the backdrop took the focus from the game"
shot=$(x_shot clicked)
# The game's client area still shows at its place, not the backdrop over it.
centre=$(convert "$shot" -format '%[pixel:p{'$((x + 20))','$((y + 500))'}]' info:)
x_check "[ \"$centre\" != 'srgb(0,0,128)' ] && [ \"$centre\" != 'srgb(0,0,0)' ]" "the backdrop covers the game ($centre)"

# The window menu's "Full Screen" (its second item) switches; Save preferences on the
# Options page keeps the mode now shown; the next start opens in it.
switch_and_save() {
  x_click "$wid" "$(z 20)" "$(z 500)" 3
  sleep 0.5
  x_key Down Down Return
  sleep 0.7
  x_click "$wid" "$(z 678)" "$(z 264)"  # the Options tab
  x_click "$wid" "$(z 511)" "$(z 277)"  # Save preferences
  sleep 0.3
}
restart() {
  x_close "$1" "$wid" || x_fail "Alt+F4 did not end the game"
  x_run "$2" "$X_BIN/Vorpane"
  wid=$(x_wait_window "Vorpane - English (UK)" 20) || x_fail "the game window did not appear again"
  x_wait_active "$wid" || x_fail "the game does not have the focus after the restart"
}
switch_and_save
x_until 5 "grep -Eq 'FullScreen *= *0' \"$X_DATA/Vorpane.ini\"" || x_fail "the windowed mode was not saved"
restart game windowed
zoom=100
read -r _ _ w h < <(x_geometry "$wid")
x_check "[ ${w}x${h} = 695x529 ]" "client area in a window is ${w}x${h}"
sleep 1
corner=$(convert "$(x_shot windowed)" -format '%[pixel:p{2,2}]' info:)
x_check "[ \"$corner\" != 'srgb(0,0,128)' ]" "the game opened in full screen after saving the windowed mode"

switch_and_save
x_until 5 "grep -Eq 'FullScreen *= *1' \"$X_DATA/Vorpane.ini\"" || x_fail "the full-screen mode was not saved"
restart windowed again
x_until 10 corner_navy || x_fail "the game did not open in full screen after saving it (corner $corner)"
x_close again "$wid" || x_fail "Alt+F4 did not end the game"
echo "full screen ok"
