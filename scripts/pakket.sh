#!/usr/bin/env bash
# Builds into build/ as scripts/bouw.sh does and makes the Debian package there; prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bouw.sh >&2
cpack --config build/CPackConfig.cmake -B build >&2
ls -t build/wedstrijdplanner_*.deb | head -n 1 | xargs realpath
