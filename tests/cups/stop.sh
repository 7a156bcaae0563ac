#!/usr/bin/env bash
# Stops the private CUPS scheduler that start.sh started in folder $1 and removes the folder.
set -uo pipefail
map=${1:?usage: stop.sh FOLDER}
[ -e "$map" ] || exit 0
if [ -f "$map/cupsd.pid" ]; then
  pid=$(cat "$map/cupsd.pid")
  if kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid"
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null
  fi
fi
rm -rf "$map"
