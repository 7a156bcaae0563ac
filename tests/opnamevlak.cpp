/*
 * Appends drawing and settings calls to `opnamen`, stamped with the page and line width in force.
 * Font size and system widths are kept as well, since later texts and measurements depend on them;
 * measuring itself leaves no record.
 */
#include "opnamevlak.h"

namespace wp {

void opnamevlak::schaal(double breedte, double hoogte) {
    // The first positive width stays the reference for `tekstbreedte`; later systems change only
    // the current width.
    if (eerstebreedte <= 0)
        eerstebreedte = breedte;
    huidigebreedte = breedte;
    opnamen.push_back({opname::soort::schaal, breedte, hoogte, 0, 0, 0, {}, pagina, dikte});
}

void opnamevlak::lijndikte(int pixels) {
    // Set before recording, so this call's own record already carries the new width.
    dikte = pixels;
    opnamen.push_back({opname::soort::lijndikte, 0, 0, 0, 0, pixels, {}, pagina, dikte});
}

void opnamevlak::lijn(double x1, double y1, double x2, double y2) {
    opnamen.push_back({opname::soort::lijn, x1, y1, x2, y2, 0, {}, pagina, dikte});
}

void opnamevlak::rechthoek(double x1, double y1, double x2, double y2) {
    opnamen.push_back({opname::soort::rechthoek, x1, y1, x2, y2, 0, {}, pagina, dikte});
}

void opnamevlak::vulvlak(double x1, double y1, double x2, double y2) {
    opnamen.push_back({opname::soort::vulvlak, x1, y1, x2, y2, 0, {}, pagina, dikte});
}

void opnamevlak::lettertype(const QString& naam, int p) {
    punten = p;
    opnamen.push_back({opname::soort::lettertype, 0, 0, 0, 0, p, naam, pagina, dikte});
}

void opnamevlak::tekst(double x, double y, const QString& tekst) {
    opnamen.push_back({opname::soort::tekst, x, y, 0, 0, punten, tekst, pagina, dikte});
}

double opnamevlak::tekstbreedte(const QString& tekst) {
    qsizetype tekens = 0;
    for (qsizetype i = 0; i < tekst.size(); ++i)
        if (!tekst.at(i).isLowSurrogate())
            ++tekens;
    // A system laid over the same area with fewer units across makes each unit larger, so a text
    // takes fewer of them.
    const double verhouding = eerstebreedte > 0 ? huidigebreedte / eerstebreedte : 1.0;
    // Five characters at 20 points, 0.2 each, after widths 10 then 20: 5 * 0.2 * 2 * 2 = 4 units.
    return double(tekens) * tekenbreedte * punten / 10.0 * verhouding;
}

bool opnamevlak::nieuwepagina() {
    if (!paginasmogelijk)
        return false;
    // Recorded before the count goes up, so the break belongs to the page it ends; a refused break
    // leaves no record.
    opnamen.push_back({opname::soort::nieuwepagina, 0, 0, 0, 0, 0, {}, pagina, dikte});
    ++pagina;
    return true;
}

std::vector<opname> opnamevlak::van(opname::soort wat) const {
    std::vector<opname> uit;
    for (const opname& o : opnamen)
        if (o.wat == wat)
            uit.push_back(o);
    return uit;
}

} // namespace wp
