/*
 * Wraps a drawing surface so that a line with name and date lands at the foot of the pages.
 * metvoet runs a drawing on a voetvlak, which forwards its calls to the real surface and remembers
 * the last scale and font on the way. That state places the foot just before a page ends and then
 * puts the drawing's font back.
 */
#include "tekenen/toernooiregel.h"

#include "basis/tekst.h"
#include "tekenen/celtekst.h"

#include <QLocale>

#include <algorithm>

namespace wp {

namespace {
constexpr int voetpunten = 8;
constexpr double voetrand = 1.5;   // from the right edge, as the tables' margin
constexpr double voetboven = 0.45; // above the bottom edge: below every layout's last line
} // namespace

QString toernooiregel(const QString& naam, const QDate& datum) {
    const QString dag =
        QLocale(QLocale::Dutch, QLocale::Netherlands).toString(datum, QStringLiteral("d MMMM yyyy"));
    const QString schoon = kaal(zonderstuurtekens(naam));
    return schoon.isEmpty() ? dag : schoon + QStringLiteral(", ") + dag;
}

void voetvlak::schaal(double b, double h) {
    breedte = b;
    hoogte = h;
    onder.schaal(b, h);
}

void voetvlak::lettertype(const QString& naam, int punten) {
    letter = naam;
    letterpunten = punten;
    lettergezet = true;
    onder.lettertype(naam, punten);
}

void voetvlak::voet() {
    if (regel.isEmpty() || breedte <= 0 || hoogte <= 0)
        return;
    onder.lettertype(drukletter(), voetpunten);
    // On a page 21 wide, a text 6 wide starts at 21 - 1.5 - 6 = 13.5; one wider than 19.5 starts
    // at 0.
    const double x = std::max(0.0, breedte - voetrand - onder.tekstbreedte(regel));
    onder.tekst(x, hoogte - voetboven, regel);
    // The drawing goes on with its own font.
    if (lettergezet)
        onder.lettertype(letter, letterpunten);
}

bool voetvlak::nieuwepagina() {
    // The foot has to come first: the next call closes the page.
    voet();
    return onder.nieuwepagina();
}

void voetvlak::af() {
    voet();
}

std::function<bool(tekenvlak&)> metvoet(std::function<bool(tekenvlak&)> teken, const QString& regel) {
    if (!teken)
        return teken;
    return [teken = std::move(teken), regel](tekenvlak& vlak) {
        voetvlak v(vlak, regel);
        const bool heel = teken(v);
        v.af();
        return heel;
    };
}

} // namespace wp
