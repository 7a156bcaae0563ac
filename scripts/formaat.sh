#!/usr/bin/env bash
# Checks that every C++ source and test is formatted by the tree's .clang-format; lists the files
# that are not. `scripts/formaat.sh -i` formats them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || scripts/installeer.sh formaat
mapfile -t bronnen < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'tools/*.cpp' 'tools/*.h')
if [ "${1:-}" = -i ]; then
  clang-format -i "${bronnen[@]}"
else
  clang-format --dry-run --Werror "${bronnen[@]}"
fi
