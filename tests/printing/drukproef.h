#pragma once
// Printouts for the printing tests: a two-glyph font, pool sheets, a match list and the page count
// of a written PDF.
#include "bestandshulp.h"
#include "drukwerk.h"

#include <QRegularExpression>

namespace wp::proef {

inline QStringList glyphs() {
    return {QStringLiteral("a0066"), QStringLiteral("b0006")};
}

// Pools A, B, ... of three teams each.
inline std::vector<pouleblad> bladen(int aantal) {
    std::vector<pouleblad> uit;
    for (int i = 1; i <= aantal; ++i)
        uit.push_back({QString(QChar(u'A' + i - 1)),
                       {QStringLiteral("ab"), QStringLiteral("ba"), QStringLiteral("a")}});
    return uit;
}

// The header row and `wedstrijden` matches.
inline std::vector<lijstrij> lijst(int wedstrijden) {
    std::vector<lijstrij> rijen{{QStringLiteral("Nr."), QStringLiteral("Ronde"), QStringLiteral("Tijd"),
                                 QStringLiteral("Poule"), QStringLiteral("Veld"), QStringLiteral("Speler 1"),
                                 QStringLiteral("Speler 2")}};
    for (int i = 1; i <= wedstrijden; ++i)
        rijen.push_back({QString::number(i), QStringLiteral("1"), QStringLiteral("9:30"), QStringLiteral("A"),
                         QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("y")});
    return rijen;
}

} // namespace wp::proef
