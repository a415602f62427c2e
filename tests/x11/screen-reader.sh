#!/usr/bin/env bash
# The game window as a desktop screen reader meets it: in a session bus with the
# accessibility bus switched on (as a desktop with a reader running has it), Qt's bridge
# becomes active and the window's changes are told (the ScreenReaderEvents class of
# app_tests, on this display).
set -u
# The accessibility bus's socket lies in the runtime folder the session bus starts it
# with: a private one, so that runs side by side keep apart.
if [ -z "${X_SESSION_BUS:-}" ]; then
  X_SESSION_BUS="$(mktemp -d /tmp/x11-a11y-bus.XXXXXX)"
  chmod 700 "$X_SESSION_BUS"
  export X_SESSION_BUS
  XDG_RUNTIME_DIR="$X_SESSION_BUS" exec dbus-run-session -- bash "$0" "$@"
fi
. "$(dirname "$0")/lib.sh"
x_start
trap '_x_cleanup; rm -rf "$X_SESSION_BUS"' EXIT
# Asking for the accessibility bus starts it; switching it on is what a reader does.
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
  --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled "<true>" >"$X_TMP/a11y-bus.log" 2>&1 ||
  x_fail "the accessibility bus did not start: $(cat "$X_TMP/a11y-bus.log")"
x_run events "$X_BIN/app_tests" ScreenReaderEvents
x_wait_exit events 240
cat "$X_TMP/events.log"
x_check "[ $X_CODE = 0 ]" "the screen reader was not told of the changes (exit $X_CODE)"
echo "screen reader ok"
