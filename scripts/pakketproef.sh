#!/usr/bin/env bash
# CI: builds the Debian package, checks its contents and lintian's verdict, unpacks it into a
# temporary folder and runs the unpacked wedstrijdplanner-cli on a small competition from an
# unrelated folder, with the data folder read-only as after a real installation.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/installeer.sh bouw pakket
pakket=$(scripts/pakket.sh)
echo "pakket: $pakket"

fout() {
  echo "pakketproef: $*" >&2
  exit 1
}

inhoud=$(dpkg-deb -c "$pakket" | awk '{print $NF}' | sed 's|^\./|/|')
echo "$inhoud"
for nodig in /usr/bin/wedstrijdplanner /usr/bin/wedstrijdplanner-cli \
             /usr/lib/wedstrijdplanner/modulen/wedstrijdplanner-druk.so \
             /usr/share/wedstrijdplanner/optie.dat /usr/share/wedstrijdplanner/recht.fnt \
             /usr/share/wedstrijdplanner/cvrtf.dtf /usr/share/wedstrijdplanner/poule2.dat \
             /usr/share/wedstrijdplanner/poule99D.dat /usr/share/applications/wedstrijdplanner.desktop \
             /usr/share/icons/hicolor/32x32/apps/wedstrijdplanner.png \
             /usr/share/man/man1/wedstrijdplanner.1.gz /usr/share/man/man1/wedstrijdplanner-cli.1.gz \
             /usr/share/doc/wedstrijdplanner/copyright /usr/share/doc/wedstrijdplanner/changelog.gz; do
  grep -qxF "$nodig" <<<"$inhoud" || fout "$nodig ontbreekt in het pakket"
done
! grep -q 'results\.dat\|\.stamp$' <<<"$inhoud" || fout "het pakket bevat results.dat of een stempel"
for afhankelijk in fonts-liberation2 qt6-translations-l10n libqt6widgets6 libqt6network6 libqrencode4 libcairo2 libzip4 libxlsxwriter4 libical3; do
  dpkg-deb -f "$pakket" Depends | grep -qw "$afhankelijk" || fout "Depends mist $afhankelijk"
done

lintian --fail-on error "$pakket"

tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
dpkg-deb -x "$pakket" "$tmp/wortel"
[ "$(dpkg-deb -f "$pakket" Version)" = "$("$tmp/wortel/usr/bin/wedstrijdplanner-cli" --version | awk '{print $2}')" ] ||
  fout "de pakketversie is niet die van het programma"
exec_regel=$(sed -n 's/^Exec=//p' "$tmp/wortel/usr/share/applications/wedstrijdplanner.desktop")
[ -x "$tmp/wortel/usr/bin/${exec_regel%% *}" ] || fout "Exec=$exec_regel staat niet in /usr/bin"
man -l "$tmp/wortel/usr/share/man/man1/wedstrijdplanner-cli.1.gz" 2>/dev/null | grep -q 'AFSLUITCODE' ||
  fout "de manualpagina van wedstrijdplanner-cli is onleesbaar"

# A competition file of 63-byte records: the settings (10 minutes a match, 5 between, start
# 10:30, 2 fields, 2 pools), the team counts (4 and 3), then one record per team.
record() { printf '%-3s%-2s%-2s%-2s%-2s%-2s%-25s%-25s' "$@"; }
werk="$tmp/werk"
thuis="$tmp/thuis"
mkdir -p "$werk" "$thuis"
{
  record 10 5 10 30 2 2 '' ''
  record 4 3 0 0 0 0 '' ''
  for team in Rood Wit Blauw Groen Geel Oranje Paars; do record '' '' '' '' '' '' "$team" ''; done
} >"$werk/klein.wed"

# Read-only data folder, results.dat in the user's data folder; root could write anywhere, so
# as root the run is an ordinary user's.
datamap="$tmp/wortel/usr/share/wedstrijdplanner"
chmod -R a-w "$datamap"
als_gebruiker=()
if [ "$(id -u)" -eq 0 ]; then
  chmod 755 "$tmp"
  chown -R nobody "$werk" "$thuis"
  als_gebruiker=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
cli() {
  (cd "$werk" && "${als_gebruiker[@]}" env HOME="$thuis" XDG_DATA_HOME="$thuis/data" \
     "$tmp/wortel/usr/bin/wedstrijdplanner-cli" "$@")
}

cli --opslaan kopie.wed klein.wed >"$tmp/schema1.txt"
[ "$(wc -l <"$tmp/schema1.txt")" -eq 9 ] || fout "klein.wed gaf geen 9 wedstrijden"
awk -F '\t' 'NF != 7 { exit 1 }' "$tmp/schema1.txt" || fout "een regel heeft geen 7 kolommen"
grep -qP '^1\t1\t10:30\tA\t' "$tmp/schema1.txt" || fout "de eerste wedstrijd begint niet om 10:30 in poule A"
[ -f "$thuis/data/wedstrijdplanner/results.dat" ] || fout "results.dat staat niet in de gegevensmap van de gebruiker"
[ ! -e "$datamap/results.dat" ] || fout "results.dat staat in de installatiemap"

cli --dubbel A --rtf schema.rtf kopie.wed >"$tmp/schema2.txt"
[ "$(wc -l <"$tmp/schema2.txt")" -eq 15 ] || fout "kopie.wed met --dubbel A gaf geen 15 wedstrijden"
grep -q 'Oranje' "$werk/schema.rtf" || fout "de RTF-export mist een team"

# The PDF options load the printing module beside the unpacked program.
cli --lijst-pdf lijst.pdf --bladen-pdf bladen.pdf kopie.wed >/dev/null || fout "de PDF-opties mislukken"
head -c 5 "$werk/lijst.pdf" | grep -q '%PDF-' || fout "lijst.pdf is geen PDF"
head -c 5 "$werk/bladen.pdf" | grep -q '%PDF-' || fout "bladen.pdf is geen PDF"
cat "$tmp/schema1.txt"
echo "pakketproef: gelukt"
