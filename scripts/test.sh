#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, headless (the default test preset).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/installeer.sh
scripts/bouw.sh
ctest --preset default -j "$(nproc)"
