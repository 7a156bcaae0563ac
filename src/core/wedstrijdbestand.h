#pragma once
// The competition file (*.wed): 63-byte records in the layout of wedstrijdrecord. Record 1 the
// settings, record 2 the team counts, then one record per team of the shown pools.
#include "competitie.h"

#include <QString>

#include <array>
#include <optional>

namespace wp {

// Extension of a file name or path: the text after the last dot of the name (not of a folder),
// or the empty text when the name has no dot.
QString extensie(const QString& pad);

// Writes the competition (the four option texts, counts and the teams of pools 1..aantalpoules)
// to `pad`, whole or not at all. Returns an error text naming the file, or empty on success.
QString bewaarwedstrijd(const QString& pad, const competitie& c);

// What opening a competition file puts into the windows.
struct geopendewedstrijd {
    // The option texts as stored, trailing blanks included ("9 ").
    QString duurwedstrijd, duurpauze, beginuur, beginmin;
    int aantalvelden = 1;
    int aantalpoules = 1;
    // All seven lists (those beyond aantalpoules empty); names as stored, 25 characters.
    std::array<QStringList, maxpoules> teams{};
};

struct wedstrijdlezing {
    std::optional<geopendewedstrijd> wedstrijd; // empty on error or when the path is ignored
    QString fout; // error text naming the file; empty when read or silently ignored
};

// Reads a competition file. A path that does not exist or whose extension is not "wed" (in any
// case) gives neither a competition nor an error: it is ignored silently.
wedstrijdlezing openwedstrijd(const QString& pad);

} // namespace wp
