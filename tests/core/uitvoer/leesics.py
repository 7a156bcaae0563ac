#!/usr/bin/python3
"""Reads iCalendar files back with a calendar library (python3-icalendar) and prints, as JSON, per
file its calendar name and every event (uid, start, end, summary, location, sequence, description),
after checking the lines as RFC 5545 has them: CR LF after every line, none longer than 75 octets,
each valid UTF-8 on its own (a fold never splits a character).

Usage: leesics.py FILE.ics... Exits 77 when the library is missing, 1 on a fault in a file."""

import json
import sys

sys.dont_write_bytecode = True
try:
    import icalendar
except ImportError:
    print("leesics: python3-icalendar ontbreekt", file=sys.stderr)
    sys.exit(77)

uit = {}
for pad in sys.argv[1:]:
    data = open(pad, "rb").read()
    if not data.endswith(b"\r\n"):
        sys.exit(f"{pad}: eindigt niet op CR LF")
    for nr, regel in enumerate(data[:-2].split(b"\r\n"), 1):
        if b"\n" in regel or b"\r" in regel:
            sys.exit(f"{pad}:{nr}: een losse LF of CR")
        if len(regel) > 75:
            sys.exit(f"{pad}:{nr}: {len(regel)} octetten")
        try:
            regel.decode("utf-8")
        except UnicodeDecodeError:
            sys.exit(f"{pad}:{nr}: geen hele UTF-8-tekens")
    kalender = icalendar.Calendar.from_ical(data)
    gebeurtenissen = []
    for e in kalender.walk("VEVENT"):
        gebeurtenissen.append({
            "uid": str(e.get("UID")),
            "begin": e.decoded("DTSTART").isoformat(),
            "einde": e.decoded("DTEND").isoformat(),
            "samenvatting": str(e.get("SUMMARY")),
            "plaats": str(e.get("LOCATION", "")),
            "volgnummer": int(e.get("SEQUENCE", 0)),
            "beschrijving": str(e.get("DESCRIPTION", "")),
        })
    uit[pad.rsplit("/", 1)[-1]] = {"naam": str(kalender.get("X-WR-CALNAME", "")),
                                   "versie": str(kalender.get("VERSION")),
                                   "gebeurtenissen": gebeurtenissen}
json.dump(uit, sys.stdout, ensure_ascii=False)
