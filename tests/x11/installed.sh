#!/usr/bin/env bash
# The installed game: cmake --install puts the programs, word lists, style file, desktop
# entries and icons in their places, and the game started from there finds its word
# lists and style file and opens.
set -u
. "$(dirname "$0")/lib.sh"
x_start "$(dirname "$0")/quiet.ini"
prefix="$X_TMP/prefix"
cmake --install "$X_BUILD" --prefix "$prefix" >"$X_TMP/install.log" 2>&1 || x_fail "cmake --install failed"
for f in games/Vorpane games/Gildry bin/vorpane-cli "share/vorpane/English(UK).vr1" "share/vorpane/OSPD.vr1" \
         share/vorpane/ConfigVorpane.ini share/vorpane/WordLists-Copyright.txt \
         share/applications/vorpane.desktop share/icons/hicolor/128x128/apps/vorpane.png share/icons/hicolor/scalable/apps/vorpane.svg; do
  x_check "[ -f \"$prefix/$f\" ]" "not installed: $f"
done
x_check "grep -q '^Exec=Vorpane' \"$prefix/share/applications/vorpane.desktop\"" "desktop entry without Exec"
x_run game "$prefix/games/Vorpane"
wid=$(x_wait_window "Vorpane - English (UK)" 20) || x_fail "the installed game did not open"
x_check "[ -f \"$X_DATA/English(UK).vr1\" ]" "the word list was not copied into the data folder"
x_shot opened >/dev/null
x_close game "$wid" || x_fail "Alt+F4 did not end the installed game"
x_check "[ $X_CODE = 0 ]" "the installed game ended with code $X_CODE"
echo "installed ok"
