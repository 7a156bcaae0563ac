/*
 * Draws a pool's cross table on a grid that scales with the number of teams. The width is n + 3
 * columns, the last three for the names; the height is n + 6 rows, three for the names on top and
 * two bands of 1.5 below. Four teams give rows of 20000 / 10 = 2000.
 */
#include "tekenpouleblad.h"

#include "tekentekst.h"
#include "vastrecord.h"

namespace wp {

void tekenpouleblad(tekenvlak& vlak, const QStringList& lettervorm, const QStringList& teams,
                    const QString& poulenaam, [[maybe_unused]] const bladinvulling* invulling) {
    const double W = bladbreedte;
    const double H = bladhoogte;
    const double n = static_cast<double>(teams.size());
    const double cw = W / (n + 3);
    const double rh = H / (n + 6);

    vlak.rechthoek(0, 0, W, H);
    for (qsizetype k = 0; k <= teams.size(); ++k) {
        vlak.lijn(k * cw, 0, k * cw, H);
        vlak.lijn(0, (3 + k) * rh, W, (3 + k) * rh);
    }
    vlak.lijn(0, (n + 4.5) * rh, W, (n + 4.5) * rh);
    vlak.lijn(n * cw, 3 * rh, 0, (n + 3) * rh);

    for (qsizetype i = 1; i <= teams.size(); ++i) {
        const double k = static_cast<double>(i);
        // The other stroke of each cross; the long diagonal above supplies the first for all self
        // cells at once.
        vlak.lijn((k - 1) * cw, (n + 3 - k) * rh, k * cw, (n + 4 - k) * rh);
        // Trailing blanks would take character cells and narrow the letters.
        const QString naam = kaal(teams.at(i - 1));
        tekentekst(vlak, lettervorm, naam, 0, n * cw, (k + 2) * rh, 3 * cw, rh);
        // Columns run from right to left: team 1 stands above column n - 1, so the self cells lie
        // from top right to bottom left.
        tekentekst(vlak, lettervorm, naam, 1, (n - k) * cw, 0, cw, 3 * rh);
    }

    tekentekst(vlak, lettervorm, poulenaam.toLower(), 1, n * cw, 0, 2 * cw, 3 * rh);
    tekentekst(vlak, lettervorm, QStringLiteral("poule"), 1, (n + 2) * cw, 0, cw, 3 * rh);
    tekentekst(vlak, lettervorm, QStringLiteral("punten"), 0, n * cw, (n + 3) * rh, 3 * cw, 1.5 * rh);
    tekentekst(vlak, lettervorm, QStringLiteral("plaats"), 0, n * cw, (n + 4.5) * rh, 3 * cw, 1.5 * rh);
}

} // namespace wp
