/*
 * Places the blocks in order with one running page number and height, cutting each into parts of
 * at most a page's worth of lines.
 */
#include "tekenen/blokplan.h"

#include <algorithm>

namespace wp {

blokplan planblokken(const std::vector<std::size_t>& regels, const blokmaat& maat) {
    blokplan plan;
    int pagina = 0;
    double y = maat.boven;
    const auto perpagina = std::size_t((maat.onder - maat.boven - maat.hoogte(0)) / maat.stap);
    for (std::size_t b = 0; b < regels.size(); ++b) {
        std::size_t eerste = 0;
        do {
            const std::size_t aantal = std::min(perpagina, regels[b] - eerste);
            const double h = maat.hoogte(aantal);
            // The margin absorbs rounding, so an exact fit stays. At the top of a page no new one
            // is started, which would leave it blank.
            if (y + h > maat.onder + 1e-9 && y > maat.boven) {
                ++pagina;
                y = maat.boven;
            }
            plan.delen.push_back({b, eerste, aantal, pagina, y});
            y += h + maat.tussen;
            eerste += aantal;
        } while (eerste < regels[b]);
    }
    plan.verder = y;
    return plan;
}

} // namespace wp
