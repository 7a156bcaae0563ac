#!/usr/bin/env bash
# Configures and builds into build/ with the default preset (a job per core, at least two).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default
cmake --build --preset default -j "$(( $(nproc) > 1 ? $(nproc) : 2 ))"
