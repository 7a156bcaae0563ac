/*
 * Turns sizes into positions by arithmetic alone: nothing here touches a window or keeps state, so
 * the functions can be called in any order. The layout functions in twips return unrounded
 * doubles; column widths and the window rectangle are worked out in whole units. Text is measured
 * through a callback from the caller, which keeps fonts out of this code.
 */
#include "vensterregels/indeling.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

namespace wp {

std::vector<kolom> pouleindeling(double breedte, int n) {
    std::vector<kolom> uit;
    if (n < 1)
        return uit;
    // For breedte 1200 and n = 3 the four gaps are 240 / 4 = 60 each and the columns 960 / 3 =
    // 320, so they start at 60, 440 and 820.
    const double tussen = 0.2 * breedte / (n + 1);
    const double c = (breedte - (n + 1) * tussen) / n;
    for (int i = 1; i <= n; ++i)
        uit.push_back({i * tussen + (i - 1) * c, c});
    return uit;
}

knoppenplaats knoppenindeling(double breedte, double hoogte) {
    knoppenplaats k;
    for (int i = 0; i < 4; ++i)
        k.boven[static_cast<size_t>(i)] = {i * breedte / 4, breedte / 4};
    k.ondertop = hoogte - 1500;
    k.opmerkingtop = hoogte - 990;
    k.opmerkingbreedte = breedte;
    return k;
}

std::vector<double> veldindeling(double breedte, int n, double veldbreedte) {
    std::vector<double> uit;
    if (n < 1)
        return uit;
    const double tussen = (breedte - n * veldbreedte) / (n + 1);
    for (int k = 1; k <= n; ++k)
        uit.push_back(k * tussen + (k - 1) * veldbreedte);
    return uit;
}

afmeting minimumhoofdvenster() {
    using namespace hoofdmaten;
    // With the present constants: 7675 wide and 3600 + 480 + 300 + 1500 + 100 = 5980 high.
    return {onderrechts + rand, veldtop + veldhoogte + vinkrij + onderrij + rand};
}

QString vinkbijschrift(const QString& letter, double ruimte,
                       const std::function<double(const QString&)>& breedte) {
    QString vol = QStringLiteral("Poule ") + letter;
    if (breedte(vol) <= ruimte)
        return vol;
    return letter;
}

std::vector<int> passendekolommen(const std::vector<int>& gewenst, const std::vector<int>& minimum,
                                  int beschikbaar) {
    const std::size_t n = gewenst.size();
    std::vector<double> ondergrens(n);
    // A minimum above the wish counts as the wish, and a column without a minimum may shrink to 0,
    // so vloer never exceeds wens.
    for (std::size_t k = 0; k < n; ++k)
        ondergrens[k] = std::min(k < minimum.size() ? minimum[k] : 0, gewenst[k]);
    const double wens = std::accumulate(gewenst.begin(), gewenst.end(), 0.0);
    const double vloer = std::accumulate(ondergrens.begin(), ondergrens.end(), 0.0);
    if (n == 0 || wens <= 0)
        return std::vector<int>(n, 0);
    std::vector<double> maat(n);
    if (beschikbaar >= wens) {
        for (std::size_t k = 0; k < n; ++k)
            maat[k] = gewenst[k] * beschikbaar / wens;
    } else if (beschikbaar > vloer) {
        // Here vloer < beschikbaar < wens, so the divisor is positive. Wishes 100 and 200 with
        // minimums 50 and 100 in 240: deel = 60 / 150 = 0.4, giving 80 and 160.
        const double deel = (wens - beschikbaar) / (wens - vloer);
        for (std::size_t k = 0; k < n; ++k)
            maat[k] = gewenst[k] - (gewenst[k] - ondergrens[k]) * deel;
    } else {
        maat = ondergrens;
    }
    // Whole pixels: round down, then give the pixels left over to the largest remainders.
    std::vector<int> uit(n);
    std::vector<std::size_t> volgorde(n);
    for (std::size_t k = 0; k < n; ++k) {
        // The 1e-9 keeps a width that floating point left just under a whole number from losing a
        // pixel.
        uit[k] = static_cast<int>(std::floor(maat[k] + 1e-9));
        volgorde[k] = k;
    }
    const int doel = static_cast<int>(std::lround(std::accumulate(maat.begin(), maat.end(), 0.0)));
    int over = doel - std::accumulate(uit.begin(), uit.end(), 0);
    // Stable, so equal remainders favour the leftmost column: three equal wishes in 100 give 34,
    // 33, 33.
    std::stable_sort(volgorde.begin(), volgorde.end(),
                     [&](std::size_t a, std::size_t b) { return maat[a] - uit[a] > maat[b] - uit[b]; });
    for (std::size_t i = 0; over > 0 && i < n; ++i, --over)
        ++uit[volgorde[i]];
    return uit;
}

QRect binnenscherm(const QRect& vrij, const QPoint& plek, const QSize& maat, const QSize& rand,
                   const QSize& minimum) {
    // The minimum is applied last, so it wins on a screen too small for it.
    const QSize binnen = maat.boundedTo(vrij.size() - rand).expandedTo(minimum);
    const QSize buiten = binnen + rand;
    // QRect::right() is left + width - 1, hence the + 1. The inner max keeps the upper bound from
    // dropping below the lower one, which std::clamp does not allow; a window wider than the
    // screen then starts at its left edge.
    const int x = std::clamp(plek.x(), vrij.left(), std::max(vrij.left(), vrij.right() + 1 - buiten.width()));
    const int y = std::clamp(plek.y(), vrij.top(), std::max(vrij.top(), vrij.bottom() + 1 - buiten.height()));
    return {QPoint(x, y), binnen};
}

} // namespace wp
