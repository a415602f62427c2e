# Real-X test harness: source it from a scenario script run by CTest (label x11).
#
#   x_start [INI]            Xvfb 1024x768x24 + openbox on a free display; private HOME,
#                            XDG_DATA_HOME, XDG_RUNTIME_DIR; INI (optional) is copied in
#                            as the game's "Vorpane.ini". Sets DISPLAY, X_HOME, X_DATA
#                            (the game's data folder), X_TMP. Installs the clean-up trap.
#                            X_SCREEN=WxH in the environment asks for another screen size.
#   x_run NAME PROGRAM [ARG...]  starts PROGRAM in the background on that display;
#                            its pid lands in X_PID[NAME], its output in $X_TMP/NAME.log.
#   x_wait_window TITLE [SECONDS]  prints the id of the visible window whose title is
#                            exactly TITLE once the window manager has placed it, waiting up
#                            to SECONDS (default 20); fails if none.
#   x_wait_gone WID [SECONDS]      waits until the window is no longer viewable.
#   x_wait_exit NAME [SECONDS]     waits until X_PID[NAME] exits and sets X_CODE to its
#                            exit code; fails if it still runs. Call it directly, not in $(...).
#   x_geometry WID           prints "X Y W H": the client area's origin on the screen and size.
#   x_click WID X Y [BUTTON] clicks at (X, Y) in WID's client coordinates.
#   x_drag WID X1 Y1 X2 Y2   presses at (X1, Y1), moves in steps with short pauses, releases.
#   x_key KEY...             sends keys (xdotool names: Return, alt+F4, a) to the focused window.
#   x_wait_menu [SECONDS]    waits until a pop-up menu is shown (default 10 s).
#   x_wait_no_menu [SECONDS] waits until no pop-up menu is shown (default 10 s).
#   x_wait_still WID [SECS]  waits until WID's place and size stay the same over half a
#                            second (default 10 s): a window the manager is still moving
#                            takes clicks at its old place.
#   x_active                 prints the id of the active window.
#   x_wait_active WID [SECS] waits until WID is the active window (default 10 s): a loaded
#                            window manager takes a moment to move the focus.
#   x_crop WID SHOT OUT W H X Y  crops $X_TMP/SHOT.png to W x H at (X, Y) of WID's client
#                            area into $X_TMP/OUT.png; prints its path.
#   x_same A B               true when two pictures have no pixel that differs.
#   x_close NAME WID [SECS]  closes WID with Alt+F4 through the window manager and waits for
#                            program NAME to end; a loaded machine can lose the key, so it
#                            activates the window and sends it again, up to three times.
#   x_shot NAME              screenshot of the whole screen to $X_TMP/NAME.png; prints the path.
#   x_fail MESSAGE           takes a screenshot, keeps every screenshot and log of this test
#                            in build/x11-failures/<test>/, prints MESSAGE and exits 1.
#   x_until SECONDS COND     evaluates the shell text COND every 0.2 s until it holds;
#                            fails if it still does not after SECONDS. A check of what an
#                            action shows polls with it (take the screenshot inside COND):
#                            a loaded machine can take seconds to paint.
#   x_check COND MESSAGE     evaluates the shell text COND; when it fails, x_fail MESSAGE.
#                            Example: x_check "[ ${w}x${h} = 695x529 ]" "client area is ${w}x${h}"
#
# X_KEEP=1 in the environment keeps the screenshots of a passing run too, in
# build/x11-shots/<test>/, for a look by eye.
#
# Scenarios use `set -u`, not `set -e`: each step checks and calls x_fail itself.
# Environment from CTest: X_BUILD (the build folder), X_BIN (its bin/), X_TEST (the
# test's name), X_SOURCE (the source folder). Register a scenario in CMakeLists.txt with
# vorpane_x11_test(NAME script.sh).

X_BUILD="${X_BUILD:-$(pwd)}"
X_TEST="${X_TEST:-$(basename "${0%.sh}")}"
declare -gA X_PID=()
X_XVFB=""
X_WM=""

_x_cleanup() {
  local name
  for name in "${!X_PID[@]}"; do
    kill "${X_PID[$name]}" 2>/dev/null
  done
  [ -n "$X_WM" ] && kill "$X_WM" 2>/dev/null
  [ -n "$X_XVFB" ] && kill "$X_XVFB" 2>/dev/null
  wait 2>/dev/null
  if [ -n "${X_KEEP:-}" ] && [ -n "${X_TMP:-}" ]; then
    rm -rf "$X_BUILD/x11-shots/$X_TEST"
    mkdir -p "$X_BUILD/x11-shots/$X_TEST"
    cp "$X_TMP"/*.png "$X_TMP"/*.log "$X_BUILD/x11-shots/$X_TEST"/ 2>/dev/null
  fi
  [ -n "${X_TMP:-}" ] && rm -rf "$X_TMP"
}

# Starts Xvfb on a display it picks itself (-displayfd), so tests run side by side, and
# exports DISPLAY. A server that names its display and then ends at once (seen when
# another server took the same number a moment before) is started again, twice at most.
_x_server() {
  local fifo="$X_TMP/display" attempt i
  for attempt in 1 2 3; do
    : >"$fifo"
    Xvfb -displayfd 3 -screen 0 "${X_SCREEN:-1024x768}x24" -nolisten tcp 3>"$fifo" 2>>"$X_TMP/xvfb.log" &
    X_XVFB=$!
    for i in $(seq 100); do
      [ -s "$fifo" ] && break
      sleep 0.1
    done
    if [ -s "$fifo" ]; then
      sleep 0.2
      if kill -0 "$X_XVFB" 2>/dev/null; then
        export DISPLAY=":$(head -n1 "$fifo")"
        return 0
      fi
    fi
    kill "$X_XVFB" 2>/dev/null
    wait "$X_XVFB" 2>/dev/null
    echo "Xvfb attempt $attempt did not stay up" >>"$X_TMP/xvfb.log"
  done
  echo "Xvfb did not start"
  cat "$X_TMP/xvfb.log"
  exit 1
}

x_start() {
  local ini="${1:-}"
  X_TMP="$(mktemp -d "/tmp/x11-${X_TEST}.XXXXXX")"
  trap _x_cleanup EXIT
  _x_server
  export X_HOME="$X_TMP/home"
  export HOME="$X_HOME"
  export XDG_DATA_HOME="$X_HOME/.local/share"
  export XDG_CONFIG_HOME="$X_HOME/.config"
  export XDG_RUNTIME_DIR="$X_TMP/runtime"
  export X_DATA="$XDG_DATA_HOME/Plenfor Software/Vorpane"
  mkdir -p "$X_DATA" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  [ -n "$ini" ] && cp "$ini" "$X_DATA/Vorpane.ini"
  export QT_QPA_PLATFORM=xcb
  unset SESSION_MANAGER
  openbox --sm-disable >"$X_TMP/openbox.log" 2>&1 &
  X_WM=$!
  # The manager has taken over once it owns the root window's supporting-check property.
  # A loaded machine can take many seconds; a window mapped before then is never focused.
  local deadline=$((SECONDS + 60))
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    [ $SECONDS -lt $deadline ] || x_fail "the window manager did not start within 60 s"
    sleep 0.1
  done
}

x_run() {
  local name="$1"; shift
  "$@" >"$X_TMP/$name.log" 2>&1 &
  X_PID[$name]=$!
}

x_wait_window() {
  local title="$1" seconds="${2:-20}" i wid
  for i in $(seq $((seconds * 10))); do
    for wid in $(xdotool search --onlyvisible --name "^$(printf '%s' "$title" | sed 's/[][\.*^$()+?{}|]/\\&/g')\$" 2>/dev/null); do
      # Only once the manager has framed and placed it: before that, clicks land where the
      # window is about to move from and the focus never comes.
      xprop -id "$wid" WM_STATE 2>/dev/null | grep -q 'window state: Normal' || continue
      echo "$wid"
      return 0
    done
    sleep 0.1
  done
  return 1
}

x_wait_gone() {
  local wid="$1" seconds="${2:-10}" i
  for i in $(seq $((seconds * 10))); do
    xwininfo -id "$wid" 2>/dev/null | grep -q 'IsViewable' || return 0
    sleep 0.1
  done
  return 1
}

x_wait_exit() {
  local name="$1" seconds="${2:-10}" pid="${X_PID[$1]}" i
  X_CODE=""
  for i in $(seq $((seconds * 10))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      X_CODE=$?
      unset "X_PID[$name]"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

x_geometry() {
  xwininfo -id "$1" | awk '
    /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /^  Width/ {w=$NF} /^  Height/ {h=$NF}
    END {print x, y, w, h}'
}

x_click() {
  local wid="$1" x="$2" y="$3" button="${4:-1}" gx gy
  read -r gx gy _ _ < <(x_geometry "$wid")
  xdotool mousemove $((gx + x)) $((gy + y)) sleep 0.05 click "$button"
  sleep 0.1
}

x_drag() {
  local wid="$1" x1="$2" y1="$3" x2="$4" y2="$5" gx gy i
  read -r gx gy _ _ < <(x_geometry "$wid")
  xdotool mousemove $((gx + x1)) $((gy + y1)) sleep 0.05 mousedown 1
  for i in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((gx + x1 + (x2 - x1) * i / 8)) $((gy + y1 + (y2 - y1) * i / 8))
    sleep 0.04
  done
  sleep 0.05
  xdotool mouseup 1
  sleep 0.1
}

x_key() {
  xdotool key --delay 60 "$@"
  sleep 0.1
}

# The pop-up menus shown now: windows of a program that the window manager leaves alone.
_x_menus() {
  local w
  for w in $(xdotool search --onlyvisible --class '.' 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && echo "$w"
  done
}

x_wait_menu() {
  x_until "${1:-10}" '[ -n "$(_x_menus)" ]'
}

x_wait_no_menu() {
  x_until "${1:-10}" '[ -z "$(_x_menus)" ]'
}

x_wait_still() {
  local wid="$1" seconds="${2:-10}" last="" now deadline=$((SECONDS + ${2:-10}))
  while [ $SECONDS -le $deadline ]; do
    now="$(x_geometry "$wid" 2>/dev/null)"
    [ -n "$now" ] && [ "$now" = "$last" ] && return 0
    last="$now"
    sleep 0.5
  done
  return 1
}

x_active() {
  xdotool getactivewindow 2>/dev/null
}

x_wait_active() {
  local wid="$1" seconds="${2:-10}" i
  for i in $(seq $((seconds * 10))); do
    [ "$(x_active)" = "$wid" ] && return 0
    sleep 0.1
  done
  return 1
}

x_crop() {
  local wid="$1" gx gy
  read -r gx gy _ _ < <(x_geometry "$wid")
  convert "$X_TMP/$2.png" -crop "$4x$5+$((gx + $6))+$((gy + $7))" +repage "$X_TMP/$3.png"
  echo "$X_TMP/$3.png"
}

x_same() {
  [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = "0" ]
}

x_close() {
  local name="$1" wid="$2" seconds="${3:-10}" try
  for try in 1 2 3; do
    xdotool windowactivate --sync "$wid" 2>/dev/null
    x_key alt+F4
    x_wait_exit "$name" "$seconds" && return 0
  done
  return 1
}

x_shot() {
  local path="$X_TMP/$1.png"
  import -window root "$path" 2>/dev/null
  echo "$path"
}

x_fail() {
  local keep="$X_BUILD/x11-failures/$X_TEST"
  x_shot failure >/dev/null
  # Who had the focus and where each window stood, for failures seen only on a loaded machine.
  { echo "active window: $(x_active)"
    xprop -root _NET_ACTIVE_WINDOW _NET_SUPPORTING_WM_CHECK _NET_CLIENT_LIST 2>&1
    xwininfo -root -tree 2>&1; } >"$X_TMP/x-state.log"
  rm -rf "$keep"
  mkdir -p "$keep"
  cp "$X_TMP"/*.png "$X_TMP"/*.log "$keep"/ 2>/dev/null
  echo "FAILED: $*"
  echo "screenshots and logs kept in $keep"
  exit 1
}

x_until() {
  local deadline=$((SECONDS + $1))
  shift
  until eval "$1"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.2
  done
}

x_check() {
  eval "$1" || x_fail "$2"
}
