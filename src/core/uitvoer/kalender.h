#pragma once
// Each team's matches as an iCalendar file (RFC 5545), made with the calendar library, which
// folds the lines and escapes the texts as the standard says: one event per match with its
// planned start and end (a step of the schedule later), the field as its place, the opponent and
// the pool in its summary. The UID of a match is stable (the tournament and the match's key), so
// a calendar that imports the file again updates its events; an event moved by the live
// evening's estimate gets a SEQUENCE that grows with every later estimate. Times are the
// venue's clock as the schedule states them (floating, without a time zone).
#include "basis/uitkomst.h"
#include "model/stand.h"
#include "model/uitslag.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <map>
#include <optional>
#include <utility>

namespace wp {

// What the live evening expects: a match's estimated start in minutes after midnight of the
// tournament's day, by its key, and when the estimate was made. A match without one keeps its
// planned time and SEQUENCE 0.
struct kalenderschatting {
    std::map<wedstrijdsleutel, int> begin;
    QDateTime moment;
};

struct kalenderkeuze {
    QDate datum;      // the tournament's day
    QString toernooi; // its name (may be empty): the calendar's name and part of every UID
    int stap = 0;     // minutes from a round's start to the next one's: each event's length
    const kalenderschatting* schatting = nullptr;
};

// The UID of the match with key `k` in the tournament of `keuze`: "wp-<tournament>-<key>@wedstrijdplanner".
QString kalenderuid(const kalenderkeuze& keuze, const wedstrijdsleutel& k);

// The calendar of team `team` (1-based position) of pool `poule` (1..7): its pool matches and the
// final-round matches it is known to play. Empty when there is no such team.
QByteArray teamkalender(const speelschema& s, const uitslagen& u, const puntentelling& telling, int poule,
                        int team, const kalenderkeuze& keuze);

// A file name for a team's calendar that every file system takes: the pool letter and the team's
// position ("A03"), then its name in ASCII letters, digits and "-" (accents dropped, anything else
// a "-", at most 40 characters), then ".ics". Unique within a tournament.
QString kalenderbestandsnaam(int poule, int team, const QString& naam);

// The pool (1..7) and position of the team whose calendar is named `bestand` in `s`.
std::optional<std::pair<int, int>> kalenderteam(const speelschema& s, const QString& bestand);

// Every team's calendar into the folder `map` (made when missing), each file whole or not at all;
// the first that cannot be written ends with its message, the files before it written.
schrijfuitkomst schrijfkalenders(const QString& map, const speelschema& s, const uitslagen& u,
                                 const puntentelling& telling, const kalenderkeuze& keuze);

} // namespace wp
