#!/usr/bin/env bash
# Full screen in a real X server: the gradient backdrop covers the screen under the
# game, the screen's own mode stays, a click on the backdrop leaves the game in front
# with the focus, and "Save preferences" keeps the mode the window is in for the next
# start, both ways. Started in full screen the window takes the largest zoom that fits the
# screen: 125 % on 1024x768 (869x661 fits, 1043x794 does not); windowed it is 100 %.
#
# Every step waits for the state the step before should bring (a menu shown, the backdrop
# painted, the game active and standing still, a page shown): a click sent while the game
# is still switching lands beside it, and a game in full screen that loses the focus
# minimises itself, as switching to another program should make it do.
set -u
. "$(dirname "$0")/lib.sh"
x_start "$(dirname "$0")/fullscreen.ini"
x_run game "$X_BIN/Vorpane"
wid=$(x_wait_window "Vorpane - English (UK)" 20) || x_fail "the game window did not appear"
# A point of the window at the zoom it opened with.
zoom=125
z() { echo $(( ($1 * zoom + 50) / 100 )); }

# The top-left corner shows the gradient's first row, navy (0, 0, 128), once painted.
corner_navy() {
  corner=$(convert "$(x_shot corner)" -format '%[pixel:p{2,2}]' info:)
  [ "$corner" = 'srgb(0,0,128)' ]
}
# The game in the mode it should show, painted, active and standing still.
# The window menu, opened on the bare background, then closed by the keys given. It shows
# only once the game has handled every event before it.
window_menu() {
  x_click "$wid" "$(z 20)" "$(z 500)" 3
  x_wait_menu || x_fail "the window menu did not open"
  x_key "$@"
  x_wait_no_menu || x_fail "the window menu did not close"
}
settled() {  # full|windowed
  [ "$1" = windowed ] || x_until 20 corner_navy || x_fail "the backdrop's corner is $corner, not the gradient's navy"
  x_wait_active "$wid" 20 || x_fail "the game does not have the focus"
  x_wait_still "$wid" || x_fail "the game window does not stand still"
  if [ "$1" = windowed ]; then
    window_menu Escape
    x_check '! corner_navy' "the backdrop shows while the game is in a window"
  fi
}

settled full
read -r x y w h < <(x_geometry "$wid")
x_check "[ ${w}x${h} = 869x661 ]" "client area in full screen is ${w}x${h}"
x_check "[ \"\$(xdpyinfo 2>/dev/null | awk '/dimensions:/ {print \$2}')\" = 1024x768 ]" "the screen's mode changed"

# A click on the backdrop; then the window menu, which shows once the click is handled.
xdotool mousemove 20 20 sleep 0.05 click 1
window_menu Escape
x_check "[ \"\$(x_active)\" = \"$wid\" ]" "a click on the backdrop took the focus from the game"
shot=$(x_shot clicked)
# The game's client area still shows at its place, not the backdrop over it.
centre=$(convert "$shot" -format '%[pixel:p{'$((x + 20))','$((y + 500))'}]' info:)
x_check "[ \"$centre\" != 'srgb(0,0,128)' ] && [ \"$centre\" != 'srgb(0,0,0)' ]" "the backdrop covers the game ($centre)"

# The notebook's area, which a tab changes.
notebook() { x_shot "$1" >/dev/null; x_crop "$wid" "$1" "$1-notebook" "$(z 221)" "$(z 370)" "$(z 469)" 0; }
# "Full Screen" (the window menu's second item) switches to MODE; Save preferences on
# the Options page keeps the mode now shown.
switch_and_save() {  # full|windowed
  local before
  window_menu Down Down Return
  settled "$1"
  before=$(notebook options-before)
  x_click "$wid" "$(z 678)" "$(z 264)"  # the Options tab
  x_until 10 "! x_same \"\$(notebook options-after)\" \"$before\"" || x_fail "the Options tab did not open its page"
  x_click "$wid" "$(z 511)" "$(z 277)"  # Save preferences
}
restart() {
  x_close "$1" "$wid" || x_fail "Alt+F4 did not end the game"
  x_run "$2" "$X_BIN/Vorpane"
  wid=$(x_wait_window "Vorpane - English (UK)" 20) || x_fail "the game window did not appear again"
}
switch_and_save windowed
x_until 10 "grep -Eq 'FullScreen *= *0' \"$X_DATA/Vorpane.ini\"" || x_fail "the windowed mode was not saved"
restart game windowed
zoom=100
settled windowed
read -r _ _ w h < <(x_geometry "$wid")
x_check "[ ${w}x${h} = 695x529 ]" "client area in a window is ${w}x${h}"

switch_and_save full
x_until 10 "grep -Eq 'FullScreen *= *1' \"$X_DATA/Vorpane.ini\"" || x_fail "the full-screen mode was not saved"
restart windowed again
settled full
x_close again "$wid" || x_fail "Alt+F4 did not end the game"
echo "full screen ok"
