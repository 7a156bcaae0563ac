#!/usr/bin/env bash
# Configures and builds with the preset WP_PRESET (default: "default", into build/; "debug",
# "ci" and "sanitizer" are the others in CMakePresets.json), a job per core, at least two.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${WP_PRESET:-default}"
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(( $(nproc) > 1 ? $(nproc) : 2 ))"
