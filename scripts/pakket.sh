#!/usr/bin/env bash
# Builds into build/ as scripts/bouw.sh does and makes the Debian package there; prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bouw.sh >&2
uitvoer=$(cpack --config build/CPackConfig.cmake)
echo "$uitvoer" >&2
sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' <<<"$uitvoer"
