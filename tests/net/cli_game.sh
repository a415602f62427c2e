#!/usr/bin/env bash
# vorpane-cli host and two joins play a whole game on a vorpane-server, on loopback,
# as a person would run them; every step is bounded in time.
set -euo pipefail
server="$1" cli="$2" lexicons="$3"
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
timeout 300 "$server" --listen 127.0.0.1 --port 0 --data "$work/data" --lexicons "$lexicons" >"$work/server.out" 2>&1 &
pid=$!
for _ in $(seq 100); do grep -q 'listening on port' "$work/server.out" && break; sleep 0.1; done
port=$(sed -n 's/.*listening on port \([0-9]*\).*/\1/p' "$work/server.out")
[ -n "$port" ] || { cat "$work/server.out"; exit 1; }
timeout 60 "$cli" host "ws://127.0.0.1:$port" --seat network --seat 2 --seat network >"$work/host.out"
code=$(sed -n 's/^code //p' "$work/host.out")
[ ${#code} -ge 16 ] || { echo "no code: $(cat "$work/host.out")"; exit 1; }
grep -q '^token [0-9a-f]\{32\}$' "$work/host.out" || { echo "no creator token"; exit 1; }
timeout 200 "$cli" join "ws://127.0.0.1:$port" --code "$code" --name Ann --level 1 >"$work/ann.out" 2>&1 &
ann=$!
timeout 200 "$cli" join "ws://127.0.0.1:$port" --code "$code" --name Bob --expert >"$work/bob.out" 2>&1
wait "$ann"
for who in ann bob; do
  grep -q '^seat [1-4] token [0-9a-f]\{32\}$' "$work/$who.out" || { echo "$who: no seat"; cat "$work/$who.out"; exit 1; }
  grep -q '^game over, scores -\?[0-9]* -\?[0-9]* -\?[0-9]*$' "$work/$who.out" || { echo "$who: no end"; cat "$work/$who.out"; exit 1; }
  if grep -q '^refused' "$work/$who.out"; then echo "$who: a move was refused"; cat "$work/$who.out"; exit 1; fi
done
# A wrong code is refused with a message and a non-zero exit.
if timeout 60 "$cli" join "ws://127.0.0.1:$port" --code 0000000000000000 --name Eve >"$work/eve.out" 2>&1; then
  echo "a wrong code was let in"; exit 1
fi
grep -q 'no table has this code' "$work/eve.out" || { cat "$work/eve.out"; exit 1; }
echo "a game of $(grep -c '^seat [0-9] ' "$work/ann.out") turns played to its end"
