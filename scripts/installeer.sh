#!/usr/bin/env bash
# Installs the Debian 12 packages of the lists named as arguments, skipping those already present.
# Runs as root, or as a user with sudo.
#   bouw       building and running the program (scripts/start.sh)
#   proef      what the tests and benchmarks use beyond that (scripts/test.sh)
#   pakket     building and checking the Debian package (scripts/pakketproef.sh)
#   sanitizer  the clang build with sanitizers and fuzzing (scripts/sanitizer.sh)
#   formaat    the format check (scripts/formaat.sh)
#   beeld      running the program under Xvfb by hand with a window manager, screenshots and PDFs
#              as pictures
# Without arguments: every list.
set -euo pipefail
declare -A lijst
lijst[bouw]="build-essential cmake qt6-base-dev qt6-base-dev-tools libgl-dev libqrencode-dev pkg-config
             fonts-dejavu-core fonts-liberation2 qt6-translations-l10n libcairo2-dev libfontconfig-dev
             libzip-dev libxlsxwriter-dev libical-dev"
lijst[proef]="xvfb xauth poppler-utils libbenchmark-dev
              cups-daemon cups-client printer-driver-cups-pdf chromium chromium-driver python3-selenium
              python3-openpyxl python3-icalendar"
lijst[beeld]="xvfb xauth poppler-utils imagemagick xdotool openbox"
lijst[pakket]="dpkg-dev lintian"
lijst[sanitizer]="clang libclang-rt-14-dev"
lijst[formaat]="clang-format"

gekozen=("$@")
[ ${#gekozen[@]} -gt 0 ] || gekozen=(bouw proef pakket sanitizer formaat beeld)
pakketten=()
for naam in "${gekozen[@]}"; do
  [ -n "${lijst[$naam]:-}" ] || { echo "installeer.sh: geen lijst \"$naam\" (${!lijst[*]})" >&2; exit 2; }
  for p in ${lijst[$naam]}; do
    pakketten+=("$p")
  done
done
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
