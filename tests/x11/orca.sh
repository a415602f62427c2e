#!/usr/bin/env bash
# A blind player's game with Orca itself: in a session whose accessibility bus is on,
# Orca runs with its debug log, which holds every utterance it speaks ("SPEECH OUTPUT"),
# with or without a voice to speak it. Against a fast computer seat, from the keyboard
# alone: Orca says a laid tile, the refusal of a move off the centre, the tiles taken
# back, a hint with its rank and score, the computer's move with its word and score and
# the turn coming back, the board cursor's square as the focused cell, the report key's
# time and scores, and each control Tab reaches. Through AT-SPI, as Orca sees it, every
# button, switch, tab and chooser that shows offers one action, and START's starts.
set -u
if [ -z "${X_SESSION_BUS:-}" ]; then
  X_SESSION_BUS="$(mktemp -d /tmp/x11-a11y-bus.XXXXXX)"
  chmod 700 "$X_SESSION_BUS"
  export X_SESSION_BUS
  XDG_RUNTIME_DIR="$X_SESSION_BUS" exec dbus-run-session -- bash "$0" "$@"
fi
. "$(dirname "$0")/lib.sh"
command -v orca >/dev/null || { echo "orca is not installed (scripts/setup installs it)"; exit 1; }
x_start "$(dirname "$0")/person-computer.ini"
trap '_x_cleanup; rm -rf "$X_SESSION_BUS"' EXIT
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
  --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled "<true>" >"$X_TMP/a11y-bus.log" 2>&1 ||
  x_fail "the accessibility bus did not start: $(cat "$X_TMP/a11y-bus.log")"
said="$X_TMP/orca-debug.log"
# Orca runs once per user: another one running (a desktop's) would be this test's.
pgrep -u "$(id -u)" -x orca >/dev/null && x_fail "another Orca of this user is running"
# With no voice to be had, Orca logs each utterance all the same.
x_run orca /usr/bin/python3 "$(dirname "$0")/orca-line-log.py" --disable braille --debug-file="$said"
# Orca greets once it listens; a loaded machine takes a minute to start it.
x_until 180 "grep -aq \"SPEECH OUTPUT: 'Screen reader on.'\" '$said' 2>/dev/null || ! kill -0 ${X_PID[orca]}" &&
  grep -aq "SPEECH OUTPUT: 'Screen reader on.'" "$said" || x_fail "Orca did not start: $(tail -3 "$X_TMP/orca.log")"
x_run game "$X_BIN/Vorpane"
wid=$(x_wait_window "Vorpane - English (UK)" 30) || x_fail "the game window did not appear"
x_wait_active "$wid" 20 || x_fail "the game window did not take the focus"
x_until 30 "grep -aq \"SPEECH OUTPUT: 'Vorpane - English (UK) frame\" '$said'" || x_fail "Orca did not meet the window"

# Orca's utterances since mark (a line count of the log), one a line.
spoken() { tail -n +"$1" "$said" | grep -a "SPEECH OUTPUT:" | sed "s/.*SPEECH OUTPUT: '\\(.*\\)'.*/\\1/"; }
mark() { wc -l <"$said"; }
# Waits until Orca has said something matching the extended regular expression since mark.
heard() {
  local from="$1" pattern="$2" what="$3"
  x_until 30 "spoken $from | grep -Eq \"$pattern\"" || { spoken "$from" >"$X_TMP/spoken.log"; x_fail "Orca did not say $what (its words: $(tr '\n' '|' <"$X_TMP/spoken.log"))"; }
}

# Through AT-SPI: one action on every control that shows, and START's starts the game.
/usr/bin/python3 - "$X_TMP/actions.log" <<'PY' || { cat "$X_TMP/actions.log"; x_fail "a control offers no single action through AT-SPI"; }
import sys, pyatspi
log = open(sys.argv[1], "w")
app = next(a for a in pyatspi.Registry.getDesktop(0) if a and a.name == "Vorpane")
roles = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_COMBO_BOX}
wrong, start, seen = [], None, 0
def walk(node):
    global start, seen
    for child in node:
        if child is None:
            continue
        state = child.getState()
        if child.getRole() in roles and state.contains(pyatspi.STATE_SHOWING):
            seen += 1
            action = child.queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            print(child.getRoleName(), repr(child.name), names, file=log)
            if len(names) != 1:
                wrong.append(child.name)
            if child.name == "START":
                start = child
        walk(child)
walk(app)
if wrong or seen < 10 or start is None:
    print("wrong:", wrong, "seen:", seen, "start:", start, file=log)
    sys.exit(1)
start.queryAction().doAction(0)
PY

# The person's turn: the first key shows the cursor, read as the focused square.
m=$(mark)
heard "$m" "Player 1 to play" "the person's turn"
# The turn is told a moment before the board takes keys: Left until the frame moves.
for try in 1 2 3 4 5 6 7 8; do
  x_key Left
  x_until 3 "spoken $m | grep -Eq 'Row 5, column [1-4]'" && break
done
heard "$m" "Row 5, column [1-4]: empty" "the board cursor's square"
# Tiles laid on row 2, far from the centre: of these letters the rack surely holds some.
m=$(mark)
x_key Up Up Up e a i o u t s r n l
heard "$m" "[A-Z] laid at row 2, column [0-9]+" "a tile laid"
# Off the centre the move is refused, and Escape takes the tiles back.
m=$(mark)
x_key Return
heard "$m" "Must play at least|Only one word allowed|Not in dictionary|Word is not on the centre four squares|Tiles are not connected|No words found|Stacked tile is the same" "the refusal"
m=$(mark)
x_key Escape
heard "$m" "Tile taken back from row 2, column [0-9]+" "the tiles taken back"
# A hint with its rank and score, then played: the move, the computer's, the turn back.
m=$(mark)
x_key ctrl+h
heard "$m" "Hint 1 of [0-9]+: .+, [0-9]+ points?" "the hint"
# Enter plays it once the hint has laid its last tile (DONE waits until then).
m=$(mark)
for try in 1 2 3 4 5 6 7 8 9 10; do
  x_key Return
  x_until 4 "spoken $m | grep -Eq 'Player 1: .+ for [0-9]+ points?'" && break
done
heard "$m" "Player 1: .+ for [0-9]+ points?" "the person's move"
heard "$m" "Player 2: (.+ for [0-9]+ points?|passed|exchanged)" "the computer's move"
heard "$m" "Player 1 to play" "the turn coming back"
# The report key: the time, the tiles left and the scores.
m=$(mark)
x_key ctrl+t
heard "$m" "[0-9]+ tiles? left\. Player 1 [0-9]+, Player 2 [0-9]+" "the report"
# Tab reaches the rack and the buttons, and Orca names them.
m=$(mark)
x_key Tab
heard "$m" "Rack of Player 1" "the rack"
x_key Tab
heard "$m" "DONE" "the DONE button"
spoken 1 >"$X_TMP/spoken.log"
echo "orca ok"
