#pragma once
// The rules of the tournament-day windows: which matches the entry window shows, where Enter
// goes next, and what the windows say about the tournament file.
#include "basis/uitkomst.h"
#include "model/competitie.h"
#include "model/uitslag.h"

#include <QString>
#include <QTime>

#include <cstddef>
#include <optional>
#include <vector>

namespace wp {

// The schedule's pools and fields as a competition, for the filter lists of querylijst(): the
// team lists as generated, the number of pools generated and the highest field played on.
competitie schemacompetitie(const speelschema& s);

// The entry window's filter: a pool letter, a field number, a team name; empty means any.
struct uitslagfilter {
    QString poule;
    QString veld;
    QString team;
};

// Rows (0-based, schedule order) that pass every part of `f`: the pool column, the field column,
// and the team as either of the two teams, trailing blanks removed on both sides.
std::vector<std::size_t> uitslagselectie(const schematabel& rijen, const uitslagfilter& f);

// The question before a generation that loses results, naming the first ten of them and then
// how many more.
QString verliesvraag(const std::vector<verlorenuitslag>& verloren);

// "Opgeslagen in <pad> om 20:14:03", or "Niet opgeslagen: ", the writer's message and that the
// result is kept.
QString opslagstatus(const QString& pad, const schrijfuitkomst& uitkomst, const QTime& tijd);
// When the schedule ends: the start of its last match and that start plus the match duration,
// in minutes after midnight of the first day (past 24:00 when it runs into the night); nothing
// for an empty schedule or unreadable times.
struct schemaeinde {
    int laatste = 0;
    int klaar = 0;
};
std::optional<schemaeinde> eindevan(const schematabel& rijen, int duur);
// "Laatste wedstrijd 23:40, klaar om 24:00".
QString eindetekst(const schemaeinde& e);
// The warning when the schedule runs past midnight, empty when it does not.
QString middernachtwaarschuwing(const schemaeinde& e);

// What the windows say while no tournament file takes the results.
QString nietopgeslagenstatus();
// "Geopend: <pad> om 20:14:03".
QString geopendstatus(const QString& pad, const QTime& tijd);
// "Scorebord bijgewerkt: <pad> om 20:14:03", or the writer's message and when it is tried again.
QString scorebordstatus(const QString& pad, const schrijfuitkomst& uitkomst, const QTime& tijd);

} // namespace wp
