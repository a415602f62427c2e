#!/usr/bin/env bash
# The real editor under X, as a new user meets it: started beside the game (a stand-in
# file named "Vorpane") and alone, every page shown with Ctrl+Tab, skinned and with the
# skin switched off. Each page is kept as a picture for people to look at, in
# $X_BUILD/tests/editor/x11-pages/.
set -u
. "$X_SOURCE/tests/x11/lib.sh"
x_start

out="$X_BUILD/tests/editor/x11-pages"
rm -rf "$out"
mkdir -p "$out"
pages=(game gradient font background save-restore about)
# Middle of each tab along the tab row, skinned and in the platform style.
declare -A tab_x=([skinned]="25 82 135 197 284 356" [plain]="21 69 114 167 244 307")

# shoot NAME WID: the client area of WID as $out/NAME.png.
shoot() {
  local x y w h full
  read -r x y w h < <(x_geometry "$2")
  full=$(x_shot "$1")
  convert "$full" -crop "${w}x${h}+${x}+${y}" +repage "$out/$1.png"
}

# shows_other NAME EARLIER: a fresh picture NAME of the window $wid that differs from
# EARLIER. Each step waits for it, since a loaded machine can take seconds to paint.
shows_other() { shoot "$1" "$wid"; ! cmp -s "$out/$2.png" "$out/$1.png"; }

for game in vorpane tessalin; do
  folder="$X_TMP/$game"
  mkdir -p "$folder"
  cp "$X_BIN/Gildry" "$folder/"
  [ "$game" = vorpane ] && printf 'stand-in for the game\n' >"$folder/Vorpane"
  x_run "$game" "$folder/Gildry"
  wid=$(x_wait_window "Gildry - Normal") || x_fail "$game: the editor window did not appear"
  sleep 0.5
  read -r _ _ w h < <(x_geometry "$wid")
  x_check "[ $w = 395 ] && [ $h = 185 ]" "$game: client area is ${w}x${h}, not 395x185"
  if [ "$game" = vorpane ]; then
    x_check "[ -f '$folder/ConfigVorpane.ini' ] && [ ! -e '$folder/ConfigTessalin.ini' ]" \
      "beside the game the editor did not start on the game's style"
  else
    x_check "[ -f '$folder/ConfigTessalin.ini' ] && [ ! -e '$folder/ConfigVorpane.ini' ]" \
      "alone the editor did not start on Tessalin's style"
  fi
  for skin in skinned plain; do
    read -r -a xs <<<"${tab_x[$skin]}"
    for i in "${!pages[@]}"; do
      x_click "$wid" "${xs[$i]}" 10
      if [ "$i" -gt 0 ]; then
        x_until 10 "shows_other $game-$skin-$i-${pages[$i]} $game-$skin-$((i - 1))-${pages[$((i - 1))]}" ||
          x_fail "$game $skin: the ${pages[$i]} tab did not open its page"
      else
        sleep 0.2
        shoot "$game-$skin-$i-${pages[$i]}" "$wid"
      fi
    done
    # A blank tile hides the Gradient tab (Font takes its place) and disables the font box.
    x_click "$wid" "${xs[0]}" 10
    x_click "$wid" 260 94
    x_click "$wid" "${xs[1]}" 10
    x_until 10 "shows_other $game-$skin-blank-font $game-$skin-2-font" ||
      x_fail "$game $skin: the Font page of a blank tile looks like that of a normal tile"
    # Back to a normal tile on the Game page, and its "Skinned" box.
    x_click "$wid" "${xs[0]}" 10
    x_click "$wid" 190 94
    x_click "$wid" 320 62
    [ "$skin" = skinned ] && { x_until 10 "shows_other $game-unskinned $game-skinned-0-game" ||
      x_fail "$game: switching the skin off changed nothing on the screen"; }
    sleep 0.3
  done
  x_check "! cmp -s '$out/$game-skinned-0-game.png' '$out/$game-plain-0-game.png'" \
    "$game: switching the skin off changed nothing on the screen"
  x_close "$game" "$wid" || x_fail "$game: Alt+F4 did not end the editor"
  x_check "[ $X_CODE = 0 ]" "$game: the editor ended with code $X_CODE"
done
# A damaged style file: one warning, over the editor's window, and no second one.
folder="$X_TMP/damaged"
mkdir -p "$folder"
cp "$X_BIN/Gildry" "$folder/"
printf '[Tiles]\r\nGradientStart=-5\r\nGradientEnd=grey\r\n' >"$folder/ConfigTessalin.ini"
x_run damaged "$folder/Gildry"
wid=$(x_wait_window "Gildry - Normal") || x_fail "damaged: the editor window did not appear"
box=$(x_wait_window "Gildry" 10) || x_fail "damaged: no warning about the damaged file"
sleep 0.3
read -r ex ey ew eh < <(x_geometry "$wid")
read -r bx by bw bh < <(x_geometry "$box")
cx=$((bx + bw / 2)) cy=$((by + bh / 2))
full=$(x_shot damaged-warning)
cp "$full" "$out/damaged-warning.png"
x_check "[ $cx -ge $ex ] && [ $cx -le $((ex + ew)) ] && [ $cy -ge $ey ] && [ $cy -le $((ey + eh)) ]" \
  "damaged: the warning at $bx,$by ${bw}x${bh} is not over the window at $ex,$ey ${ew}x${eh}"
x_key Return
x_wait_gone "$box" 5 || x_fail "damaged: Return did not close the warning"
x_wait_window "Gildry" 2 >/dev/null && x_fail "damaged: a second warning came up"
x_close damaged "$wid" || x_fail "damaged: Alt+F4 did not end the editor"
echo "pages kept in $out"
