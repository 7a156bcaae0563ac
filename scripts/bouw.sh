#!/usr/bin/env bash
# Configures and builds into build/ (two jobs per core, at least two).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(( $(nproc) > 1 ? $(nproc) : 2 ))"
