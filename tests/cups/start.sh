#!/usr/bin/env bash
# Starts a CUPS scheduler of the tests' own in folder $1: its own configuration, spool, cache,
# state and logs there, reached only through the socket $1/cups.sock (no network port). Queues:
# "proefpdf" (the default) and "tweede" hand every job's file to the backend below, which keeps it
# in $1/uit as <job number>-<job title>.pdf; "uit" is stopped and refuses jobs.
#
# The backend is our own: the cups-pdf backend reads its settings from the machine's /etc/cups
# and must run as root, so a private instance cannot point it at a folder of its own. The queues
# are raw, so the file kept is the very PDF the program sent.
#
# Where cupsd or lpstat is not installed the script does nothing and succeeds; the tests then skip.
set -euo pipefail
map=${1:?usage: start.sh FOLDER}
cupsd=$(command -v cupsd || true)
[ -n "$cupsd" ] || [ ! -x /usr/sbin/cupsd ] || cupsd=/usr/sbin/cupsd
if [ -z "$cupsd" ] || ! command -v lpstat >/dev/null; then
  echo "cupsd or lpstat is not installed: the CUPS printing tests will skip"
  exit 0
fi
hier=$(cd "$(dirname "$0")" && pwd)

"$hier/stop.sh" "$map" # a daemon left by an aborted run
mkdir -m 0700 "$map"
map=$(cd "$map" && pwd -P)
mkdir -m 0755 "$map"/{bin,bin/backend,ppd,spool,spool/tmp,cache,state,log}
mkdir -m 0777 "$map/uit"
chmod 1777 "$map/spool/tmp"
# Everything but the backends is the installed scheduler's own.
for sub in filter daemon cgi-bin notifier monitor driver; do
  if [ -e "/usr/lib/cups/$sub" ]; then ln -s "/usr/lib/cups/$sub" "$map/bin/$sub"; fi
done

cat > "$map/bin/backend/proefpdf" <<'EOB'
#!/bin/sh
# proefpdf:/FOLDER — keeps each job's file as FOLDER/<job>-<title>.pdf, written whole.
[ $# -eq 0 ] && { echo 'direct proefpdf "Unknown" "Test PDF folder"'; exit 0; }
umask 022
map=${DEVICE_URI#proefpdf:}
titel=$(printf '%s' "$3" | tr -c 'A-Za-z0-9._-' '_')
doel=$(printf '%s/%05d-%s.pdf' "$map" "$1" "$titel")
if [ -n "${6:-}" ]; then cat "$6"; else cat; fi > "$doel.deel" || exit 1
mv "$doel.deel" "$doel"
EOB
# Mode 0700: run as the scheduler's own user (root runs it as root, not as lp).
chmod 0700 "$map/bin/backend/proefpdf"

groep=$(id -gn)
cat > "$map/cups-files.conf" <<EOF2
ServerRoot $map
ServerBin $map/bin
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
RequestRoot $map/spool
TempDir $map/spool/tmp
CacheDir $map/cache
StateDir $map/state
ErrorLog $map/log/error_log
AccessLog $map/log/access_log
PageLog $map/log/page_log
SystemGroup $groep
EOF2
cat > "$map/cupsd.conf" <<EOF2
Listen $map/cups.sock
LogLevel warn
MaxLogSize 0
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultAuthType None
MaxJobs 0
PreserveJobFiles No
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF2
cat > "$map/printers.conf" <<EOF2
<DefaultPrinter proefpdf>
Info PDF files of the tests
DeviceURI proefpdf:$map/uit
State Idle
Accepting Yes
Shared No
</DefaultPrinter>
<Printer tweede>
Info A second queue into the same folder
DeviceURI proefpdf:$map/uit
State Idle
Accepting Yes
Shared No
</Printer>
<Printer uit>
Info A queue that is switched off
DeviceURI proefpdf:$map/uit
State Stopped
StateMessage switched off by the tests
Accepting No
Shared No
</Printer>
EOF2

# The daemon lives in its own session with every descriptor on files, so CTest does not wait for
# it; `timeout` ends it even when no clean-up ever runs.
setsid timeout --kill-after=10 3600 "$cupsd" -f -c "$map/cupsd.conf" -s "$map/cups-files.conf" \
  </dev/null >"$map/log/cupsd.out" 2>&1 &
echo $! >"$map/cupsd.pid"

for _ in $(seq 300); do
  if [ -S "$map/cups.sock" ] && lpstat -h "$map/cups.sock" -r 2>/dev/null | grep -q 'is running' &&
     lpstat -h "$map/cups.sock" -p proefpdf >/dev/null 2>&1; then
    echo "private CUPS running at $map/cups.sock"
    exit 0
  fi
  if ! kill -0 "$(cat "$map/cupsd.pid")" 2>/dev/null; then break; fi
  sleep 0.1
done
echo "the private CUPS did not start:" >&2
cat "$map/log/cupsd.out" "$map/log/error_log" >&2 2>/dev/null || true
"$hier/stop.sh" "$map"
exit 1
