#!/usr/bin/env bash
# The harness itself on a program that already exists: the editor opens, shows on the
# screenshot, takes a click and a key, and ends on Alt+F4 through the window manager.
set -u
. "$(dirname "$0")/lib.sh"
x_start
# A copy, so the style file the editor writes beside itself lands in the private folder.
mkdir -p "$X_TMP/bin" && cp "$X_BIN/Gildry" "$X_TMP/bin/"
x_run editor "$X_TMP/bin/Gildry"
wid=$(x_wait_window "Gildry - Normal") || x_fail "the editor window did not appear"
read -r x y w h < <(x_geometry "$wid")
x_check "[ $w -gt 100 ] && [ $h -gt 100 ]" "client area ${w}x${h} is too small"
shot=$(x_shot opened)
mean=$(convert "$shot" -crop "${w}x${h}+${x}+${y}" -format '%[fx:mean]' info:)
x_check "awk 'BEGIN{exit !($mean > 0.05)}'" "the window is black on the screenshot (mean $mean)"
x_click "$wid" 5 5
x_wait_active "$wid" || x_fail "the clicked window is not active"
x_close editor "$wid" || x_fail "Alt+F4 did not end the editor"
x_check "[ $X_CODE = 0 ]" "the editor ended with code $X_CODE"
echo "harness ok"
