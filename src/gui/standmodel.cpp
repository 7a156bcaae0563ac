/*
 * Turns a standings line into cell text, alignment and column headers. The column number ties
 * these together: headers, figures and the two text columns (1 and 10) share one order, so moving
 * a column means changing each of them.
 */
#include "standmodel.h"
#include "basis/tekst.h"

#include <array>

namespace wp {

namespace {
// Built once, on the first call; a text left out would compile and give an empty header.
const std::array<QString, standmodel::kolommen>& koppen() {
    static const std::array<QString, standmodel::kolommen> k{
        QStringLiteral("Plaats"),   QStringLiteral("Team"),        QStringLiteral("Gespeeld"),
        QStringLiteral("Gewonnen"), QStringLiteral("Gelijk"),      QStringLiteral("Verloren"),
        QStringLiteral("Voor"),     QStringLiteral("Tegen"),       QStringLiteral("Saldo"),
        QStringLiteral("Punten"),   QStringLiteral("Beslist door")};
    return k;
}
} // namespace

standmodel::standmodel(QObject* ouder) : regelmodel(ouder) {}

QString standmodel::celtekst(const standregel& r, int kolom) const {
    if (kolom == beslistkolom)
        return r.beslistdoor;
    if (kolom == 1) {
        // The padding goes first, so no blanks stand between the name and what follows it.
        return kaal(r.naam) + teruggetrokkenmerk(r);
    }
    // Every other column is a figure of the line.
    static constexpr std::array<int standregel::*, kolommen> getallen{&standregel::plaats,
                                                                      nullptr,
                                                                      &standregel::gespeeld,
                                                                      &standregel::gewonnen,
                                                                      &standregel::gelijk,
                                                                      &standregel::verloren,
                                                                      &standregel::voor,
                                                                      &standregel::tegen,
                                                                      &standregel::saldo,
                                                                      &standregel::punten,
                                                                      nullptr};
    // The null entries keep index equal to column and must never be read through, so columns 1 and
    // 10 have returned above. Column 8 picks saldo: -3 becomes "-3".
    return QString::number(r.*getallen[std::size_t(kolom)]);
}

std::optional<Qt::Alignment> standmodel::uitlijning(int kolom) const {
    if (kolom != 1 && kolom != beslistkolom)
        return Qt::AlignRight | Qt::AlignVCenter;
    return std::nullopt;
}

QString standmodel::koptekst(int kolom) const {
    // Unchecked: kolom must be 0 to 10.
    return koppen()[std::size_t(kolom)];
}

} // namespace wp
