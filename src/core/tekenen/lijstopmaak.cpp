/*
 * Draws a ruled table of match rows over as many pages as it needs. tekenlijst() sets the pen,
 * scale and font once, then gives each page's slice of the rows to tekenpagina(), which repeats
 * rijen[0] as the head. The surface's first page is taken to be open, so nieuwepagina() comes only
 * before later ones.
 */
#include "tekenen/lijstopmaak.h"

#include "basis/tekst.h"

#include <algorithm>

namespace wp {

namespace {

// One page: the header and `aantal` rows starting at rijen[eerste].
void tekenpagina(tekenvlak& vlak, const std::vector<lijstrij>& rijen, std::size_t eerste,
                 std::size_t aantal) {
    auto tekenrij = [&](const lijstrij& rij, std::size_t plek) {
        const double t = lijstboven + static_cast<double>(plek) * lijststap;
        for (std::size_t j = 0; j < rij.size(); ++j)
            vlak.tekst(lijstkolommen[j] + lijstinspring, t + lijstinspring, zonderstuurtekens(rij[j]));
        vlak.lijn(lijstkolommen[0], t, lijstrechts, t);
    };
    tekenrij(rijen.front(), 0);
    for (std::size_t i = 0; i < aantal; ++i)
        tekenrij(rijen[eerste + i], i + 1);
    const double b = lijstboven + static_cast<double>(aantal + 1) * lijststap;
    vlak.lijn(lijstkolommen[0], b, lijstrechts, b);
    vlak.lijn(lijstrechts, lijstboven, lijstrechts, b);
    for (double x : lijstkolommen)
        vlak.lijn(x, lijstboven, x, b);
}

} // namespace

int lijstpaginas(std::size_t aantalrijen) {
    if (aantalrijen <= 1)
        return 1;
    // Rounds up: 80 matches give 119 / 40 = 2 pages, 81 give 120 / 40 = 3.
    const std::size_t wedstrijden = aantalrijen - 1;
    return static_cast<int>((wedstrijden + lijstrijenperpagina - 1) / lijstrijenperpagina);
}

bool tekenlijst(tekenvlak& vlak, const std::vector<lijstrij>& rijen) {
    vlak.lijndikte(1);
    vlak.schaal(lijstbreedte, lijsthoogte);
    vlak.lettertype(QStringLiteral("Arial"), 10);
    if (rijen.empty())
        return true;
    const std::size_t wedstrijden = rijen.size() - 1;
    const int paginas = lijstpaginas(rijen.size());
    for (int pagina = 0; pagina < paginas; ++pagina) {
        if (pagina > 0 && !vlak.nieuwepagina())
            return false;
        // Row 0 is the header, so with 45 matches the second page starts at rijen[41] and holds
        // the remaining 45 - 40 = 5. A list of only a header gets one page with 0 rows.
        const std::size_t eerste = 1 + std::size_t(pagina) * lijstrijenperpagina;
        tekenpagina(vlak, rijen, eerste,
                    std::min<std::size_t>(lijstrijenperpagina, wedstrijden - (eerste - 1)));
    }
    return true;
}

} // namespace wp
