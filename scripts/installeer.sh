#!/usr/bin/env bash
# Installs what the build and the tests need on Debian 12, skipping packages already present.
# Runs as root, or as a user with sudo.
set -euo pipefail
pakketten=(build-essential cmake qt6-base-dev qt6-base-dev-tools libgl-dev libbenchmark-dev
           fonts-dejavu-core fonts-liberation2 xvfb xauth dpkg-dev lintian
           qt6-translations-l10n
           cups-daemon cups-client printer-driver-cups-pdf poppler-utils
           clang libclang-rt-14-dev clang-format)
ontbrekend=()
for p in "${pakketten[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || ontbrekend+=("$p")
done
if [ ${#ontbrekend[@]} -gt 0 ]; then
  als_root=()
  [ "$(id -u)" -eq 0 ] || als_root=(sudo)
  "${als_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y --no-install-recommends "${ontbrekend[@]}"
fi
