#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, headless (the test preset of WP_PRESET,
# "default" unless set).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/installeer.sh bouw proef
scripts/bouw.sh
ctest --preset "${WP_PRESET:-default}" -j "$(nproc)"
