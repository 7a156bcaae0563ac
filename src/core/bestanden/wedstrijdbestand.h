#pragma once
// The competition file (*.wed): 63-byte records in the layout of wedstrijdrecord. Record 1 the
// settings, record 2 the team counts, then one record per team of the shown pools.
#include "basis/uitkomst.h"
#include "model/competitie.h"

#include <QString>

#include <array>

namespace wp {

// Extension of a file name or path: the text after the last dot of the name (not of a folder),
// or the empty text when the name has no dot.
QString extensie(const QString& pad);

// Writes the competition (the four option texts, counts and the teams of pools 1..aantalpoules)
// to `pad`, whole or not at all.
schrijfuitkomst bewaarwedstrijd(const QString& pad, const competitie& c);

// What opening a competition file puts into the windows.
struct geopendewedstrijd {
    // The option texts as stored, trailing blanks included ("9 ").
    QString duurwedstrijd, duurpauze, beginuur, beginmin;
    int aantalvelden = 1;
    int aantalpoules = 1;
    // All seven lists (those beyond aantalpoules empty); names as stored, 25 characters.
    std::array<QStringList, maxpoules> teams{};
    // The draw's choices; a file written before they existed has blanks there: off, no seeds.
    bool clubsuitelkaar = false;
    QStringList reekshoofden; // trailing blanks removed
};

// Whether the program's open command reads the file at `pad`: a file exists there and its
// extension is "wed" in any case. Any other path is passed over without a message.
bool iswedstrijdbestand(const QString& pad);

// The largest competition file read: the settings, the counts, and seven pools of 999 teams
// (the widest count field's limit), far above any real competition.
constexpr qint64 wedstrijdbestandgrens = (2 + qint64(maxpoules) * 999) * 63;

// Reads the competition file at `pad`; a file larger than wedstrijdbestandgrens is refused
// before it is read.
leesuitkomst<geopendewedstrijd> openwedstrijd(const QString& pad);

// The competition an opened file gives: its counts, its four option texts and all seven team
// lists, on top of `basis`, which keeps what the file does not hold (the break boxes, the check
// box, the pools' modes).
competitie metwedstrijd(const geopendewedstrijd& w, competitie basis);

} // namespace wp
