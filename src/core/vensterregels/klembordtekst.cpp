/*
 * Flattens tables into tab-separated text, each function with its own rule for where a row ends.
 * The texts are built whole in memory and returned; putting them on the clipboard is left to the
 * caller.
 */
#include "vensterregels/klembordtekst.h"

#include "basis/tekst.h"

#include <algorithm>

namespace wp {

namespace {
QString cel(const schematabel& rijen, int rij, int kolom) {
    // An empty row supplies the column count, so the check works even when rijen has no rows.
    if (rij < 0 || rij >= int(rijen.size()) || kolom < 0 || kolom >= int(schemarij().size()))
        return {};
    return rijen[std::size_t(rij)][std::size_t(kolom)];
}
} // namespace

QString kliptekst(const schematabel& rijen, const celbereik& bereik) {
    QString tekst;
    for (int r = bereik.boven; r <= bereik.onder; ++r) {
        if (r > bereik.boven)
            tekst += QLatin1Char('\r');
        for (int k = bereik.links; k <= bereik.rechts; ++k) {
            if (k > bereik.links)
                tekst += QLatin1Char('\t');
            tekst += cel(rijen, r, k);
        }
    }
    return tekst;
}

QString kopietekst(const std::vector<QStringList>& poules) {
    qsizetype rijen = 0;
    for (const auto& p : poules)
        rijen = std::max(rijen, p.size());
    QString tekst;
    for (qsizetype r = 0; r < rijen; ++r) {
        for (const auto& p : poules) {
            // A pool that has run out still gets its tab, which keeps later pools in their column:
            // pools of two and one teams end with a row of one name and two tabs.
            if (r < p.size())
                tekst += p.at(r);
            tekst += QLatin1Char('\t');
        }
        tekst += QLatin1Char('\r');
    }
    return tekst;
}

QString eindstandkliptekst(const std::vector<eindstandregel>& regels) {
    QString uit = QStringLiteral("Plaats\tTeam\tPoule\n");
    // A tab or line break inside a name would split the row, so control characters become blanks
    // first.
    for (const eindstandregel& r : regels)
        uit += QString::number(r.plaats) + QLatin1Char('\t') + zonderstuurtekens(eindstandnaam(r)) +
               QLatin1Char('\t') + poulenaam(r.team.poule) + QLatin1Char('\n');
    return uit;
}

} // namespace wp
