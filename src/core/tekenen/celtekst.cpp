#include "tekenen/celtekst.h"

#include "basis/tekst.h"

#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace wp {

namespace {

const QString ellips = QStringLiteral("\u2026");

// The start of `tekst` that could show in `breedte` at `verhouding` times the current font size:
// no more characters than full stops fit there (hardly any character is narrower), a few over.
// A name of millions of characters is then measured and laid out in its first few dozen only.
// Never splits a surrogate pair; the text itself when it is short enough.
QString zichtbaarbegin(tekenvlak& vlak, const QString& tekst, double breedte, double verhouding = 1) {
    constexpr qsizetype ruim = 64; // at most one cell's worth of characters is always measured whole
    if (tekst.size() <= ruim)
        return tekst;
    const double punt = vlak.tekstbreedte(QStringLiteral(".")) * verhouding;
    const double aantal = punt > 0 ? breedte / punt : double(tekst.size());
    const qsizetype n = qsizetype(std::min(double(tekst.size()), std::max(aantal, 0.0) * 2 + double(ruim)));
    if (n >= tekst.size())
        return tekst;
    return tekst.left(tekst.at(n - 1).isHighSurrogate() ? n - 1 : n);
}

} // namespace

QString drukletter() {
    return {};
}

QString afgekapt(tekenvlak& vlak, const QString& heel, double breedte) {
    const QString tekst = zichtbaarbegin(vlak, heel, breedte);
    // Grapheme boundaries, so an emoji or a letter with its accent is kept or dropped whole.
    std::vector<qsizetype> grenzen;
    QTextBoundaryFinder zoeker(QTextBoundaryFinder::Grapheme, tekst);
    for (qsizetype p = zoeker.toNextBoundary(); p > 0; p = zoeker.toNextBoundary())
        grenzen.push_back(p);
    // The widest start that fits: widths grow with length, so a binary search over the bounds.
    std::size_t laag = 0, hoog = grenzen.size();
    while (laag < hoog) {
        const std::size_t midden = (laag + hoog + 1) / 2;
        if (vlak.tekstbreedte(tekst.left(grenzen[midden - 1]).trimmed() + ellips) <= breedte)
            laag = midden;
        else
            hoog = midden - 1;
    }
    return laag == 0 ? ellips : tekst.left(grenzen[laag - 1]).trimmed() + ellips;
}

QString tekenincel(tekenvlak& vlak, double x, double y, double breedte, const QString& tekst, int punten,
                   int minpunten, bool rechts) {
    const QString heel = zonderstuurtekens(tekst);
    if (heel.isEmpty())
        return heel;
    // What cannot show even at the smallest size is never measured; a text cut here is too wide.
    const QString t = zichtbaarbegin(vlak, heel, breedte, punten > 0 ? double(minpunten) / punten : 1.0);
    const bool ingekort = t.size() < heel.size();
    QString getekend = t;
    int p = punten;
    if (ingekort) {
        vlak.lettertype(drukletter(), p = minpunten);
        getekend = afgekapt(vlak, t, breedte);
    } else if (vlak.tekstbreedte(t) > breedte) {
        while (p > minpunten) {
            vlak.lettertype(drukletter(), --p);
            if (vlak.tekstbreedte(t) <= breedte)
                break;
        }
        if (vlak.tekstbreedte(t) > breedte)
            getekend = afgekapt(vlak, t, breedte);
    }
    vlak.tekst(rechts ? x + breedte - vlak.tekstbreedte(getekend) : x, y, getekend);
    if (p != punten)
        vlak.lettertype(drukletter(), punten);
    return getekend;
}

void tekenkoppen(tekenvlak& vlak, std::span<const tabelkolom> kolommen, double y, double inkorting,
                 int punten, int minpunten) {
    for (const tabelkolom& k : kolommen)
        tekenincel(vlak, k.x, y, k.breedte - inkorting, QString::fromUtf16(k.kop), punten, minpunten);
}

QString bladnummer(int pagina, int paginas) {
    return QStringLiteral("blad %1 van %2").arg(pagina).arg(paginas);
}

void tekenkop(tekenvlak& vlak, double links, double rechts, double y, const QString& titel, int punten,
              int pagina, int paginas) {
    constexpr int nummerpunten = 11;
    vlak.lettertype(drukletter(), nummerpunten);
    const QString nummer = bladnummer(pagina, paginas);
    const double nummerbreedte = vlak.tekstbreedte(nummer);
    vlak.tekst(rechts - nummerbreedte, y, nummer);
    vlak.lettertype(drukletter(), punten);
    tekenincel(vlak, links, y, rechts - links - nummerbreedte - 0.5, titel, punten, nummerpunten);
    vlak.lettertype(drukletter(), nummerpunten);
}

void kniplijn(tekenvlak& vlak, double x1, double x2, double y) {
    constexpr double streep = 0.3, gat = 0.2;
    vlak.streepjeslijn(x1, x2, y, streep, gat);
}

QStringList afgebroken(tekenvlak& vlak, const QString& tekst, double breedte) {
    QStringList regels;
    QString regel;
    for (const QString& heel : zonderstuurtekens(tekst).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A word cut to what could show is too long for a line of its own.
        const QString woord = zichtbaarbegin(vlak, heel, breedte);
        const bool ingekort = woord.size() < heel.size();
        const QString langer = regel.isEmpty() ? woord : regel + QLatin1Char(' ') + woord;
        if (!ingekort && vlak.tekstbreedte(langer) <= breedte) {
            regel = langer;
            continue;
        }
        if (!regel.isEmpty())
            regels.append(regel);
        regel = !ingekort && vlak.tekstbreedte(woord) <= breedte ? woord : afgekapt(vlak, woord, breedte);
    }
    if (!regel.isEmpty())
        regels.append(regel);
    return regels;
}

} // namespace wp
