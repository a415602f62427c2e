# Reading the board off a screenshot: source it after lib.sh once the game window is up.
#   board_strips             draws the game's tile strips into $X_TMP/strips (tilestrips)
#   cell SHOT ROW COL OUT    the inside of square (ROW, COL) on SHOT into OUT
#   shows_laid CELL LETTER   whether a cell picture shows LETTER ('@' a blank) as a tile
#                            laid this turn, above its numeral
# cell reads the client area's origin from gx and gy (x_geometry of the game window).

board_strips() {
  "$X_BIN/tilestrips" strips "$X_TMP/strips" >/dev/null 2>&1 || x_fail "tilestrips could not draw the strips"
}

# Squares overlap their neighbours by a pixel, which a neighbour's repaint changes: only
# the inside counts.
cell() { convert "$1" -crop "44x44+$((gx + 10 + 45 * ($3 - 1)))+$((gy + 10 + 45 * ($2 - 1)))" +repage "$4"; }

shows_laid() {
  local letters="@ABCDEFGHIJKLMNOPQRSTUVWXYZ" index
  index=${letters%%"$2"*}
  convert "$1" -crop 44x26+0+0 +repage "$X_TMP/top.png"
  convert "$X_TMP/strips/board-strip.png" -crop "44x26+$((45 * ${#index} + 1))+1" +repage "$X_TMP/hot.png"
  x_same "$X_TMP/top.png" "$X_TMP/hot.png"
}
