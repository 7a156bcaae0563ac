#pragma once
// The schedule with its results and the standings as CSV files that Dutch spreadsheet programs
// open with a double click: UTF-8 with a byte-order mark, ";" between fields, CR LF after every
// record (the last included), and a field quoted as RFC 4180 does (between double quotes, each
// double quote doubled) when it holds ";", a double quote, CR or LF.
//
// A spreadsheet runs a cell that starts with "=", "+", "-" or "@" (and some a tab or CR first) as
// a formula: a team called =HYPERLINK(...) would become a live link. By default such a text gets
// a leading "'", which spreadsheets take as "text, not a formula"; a plain number ("-3", "+31")
// stays as it is. `csvvorm::ruw` writes every text exactly as it stands, control characters
// included, for those who read the file back.
//
// Schedule columns: Nr;Ronde;Tijd;Poule;Veld;Team 1;Team 2;Score 1;Score 2, one match a line in
// time order; the scores are empty while a match has no result. The scores are two numbers, not
// one text like "21-15", which a spreadsheet would take for a date. A schedule with a final round
// (its matches after the pool matches, their round in the pool column) has two more columns,
// Beslissing 1;Beslissing 2: the decider of a level final-round match, empty otherwise.
// Standings columns: Poule;Plaats;Team;Gespeeld;Gewonnen;Gelijk;Verloren;Voor;Tegen;Saldo;Punten,
// pools in order, teams in ranking order.
// The final ranking is a file of its own, one table as a spreadsheet expects (a second table in
// the standings file would be sorted and filtered as if it were more teams): Plaats;Team;Poule,
// the places decided so far in ranking order, a withdrawn team as "Rood (teruggetrokken)" as the
// standings show it.
#include "basis/uitkomst.h"
#include "model/stand.h"
#include "model/uitslag.h"

#include <QByteArray>
#include <QString>

namespace wp {

// The file type as the save-as dialog offers it, and the extension without the dot.
QString csvfilter();   // "CSV (*.csv)"
QString csvextensie(); // "csv"

enum class csvvorm {
    beschermd, // a text a spreadsheet would run as a formula starts with "'"
    ruw,       // every text exactly as it stands
};

// True when a spreadsheet would take `veld` for a formula: it starts with "=", "+", "-", "@", a
// tab, CR or LF and is not a plain number.
bool csvformule(QStringView veld);

// One field as it stands in a record: guarded, quoted when it must be, UTF-8.
QByteArray csvveld(const QString& veld, csvvorm vorm = csvvorm::beschermd);

// The files' bytes.
QByteArray schemacsv(const speelschema& s, const uitslagen& u, csvvorm vorm = csvvorm::beschermd);
QByteArray standcsv(const speelschema& s, const uitslagen& u, const puntentelling& telling,
                    csvvorm vorm = csvvorm::beschermd);
QByteArray eindstandcsv(const speelschema& s, const uitslagen& u, const puntentelling& telling,
                        csvvorm vorm = csvvorm::beschermd);

// Writes them whole or not at all; the message names the file.
schrijfuitkomst schrijfschemacsv(const QString& pad, const speelschema& s, const uitslagen& u,
                                 csvvorm vorm = csvvorm::beschermd);
schrijfuitkomst schrijfstandcsv(const QString& pad, const speelschema& s, const uitslagen& u,
                                const puntentelling& telling, csvvorm vorm = csvvorm::beschermd);
// Refused without a final round: "Er is geen eindronde om in <pad> te zetten."
schrijfuitkomst schrijfeindstandcsv(const QString& pad, const speelschema& s, const uitslagen& u,
                                    const puntentelling& telling, csvvorm vorm = csvvorm::beschermd);

} // namespace wp
