#!/usr/bin/env bash
# Full screen in a real X server: the gradient backdrop covers the screen under the
# game, the screen's own mode stays, and a click on the backdrop leaves the game in
# front with the focus.
set -u
. "$(dirname "$0")/lib.sh"
x_start "$(dirname "$0")/fullscreen.ini"
x_run game "$X_BIN/Vorpane"
wid=$(x_wait_window "Vorpane - English (UK)" 20) || x_fail "the game window did not appear"
sleep 0.7
read -r x y w h < <(x_geometry "$wid")
x_check "[ ${w}x${h} = 695x529 ]" "client area is ${w}x${h}"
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
x_close game "$wid" || x_fail "Alt+F4 did not end the game"
echo "full screen ok"
