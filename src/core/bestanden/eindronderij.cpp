/*
 * Builds a final-round match as a schedule row and later refreshes its two player cells, both
 * through the same fitting of slottekst, so a refreshed cell gets the same form as a new one.
 */
#include "bestanden/eindronderij.h"

#include "basis/tekst.h"
#include "bestanden/wedstrijdrecord.h"

#include <algorithm>

namespace wp {

namespace {

QString spelercel(const QString& tekst) {
    return pasbreedte(tekst, wedstrijdrecord::breedtes[6]);
}

} // namespace

schemarij eindronderij(const eindronde& e, const speelschema& s, const eindwedstrijd& w, QString ronde,
                       QString tijd, QString veld) {
    // The round's text fills the pool column to its width but is never cut ("1/16" is wider
    // than a pool letter).
    const QString poule = rondetekst(w.beste, w.grootte);
    // Row cells and record widths are ordered differently: the pool cell is fourth here but takes
    // width 5.
    return {QString::number(w.nr).leftJustified(wedstrijdrecord::breedtes[0]),
            std::move(ronde),
            std::move(tijd),
            poule.leftJustified(wedstrijdrecord::breedtes[5]),
            std::move(veld),
            spelercel(slottekst(e, s, w, 0)),
            spelercel(slottekst(e, s, w, 1))};
}

void werkeindrondebij(speelschema& s, const eindronde& e) {
    const std::size_t n = std::min(s.rijen.size(), s.sleutels.size());
    for (const eindwedstrijd& w : e.wedstrijden) {
        if (!w.echt)
            continue;
        // Match 1 is row 0; number 0 wraps to a huge index, which the bound check skips. A row
        // with another match's key stays untouched.
        const std::size_t rij = std::size_t(w.nr - 1);
        if (rij >= n || s.sleutels[rij] != w.sleutel())
            continue;
        for (int slot = 0; slot < 2; ++slot) {
            QString& cel = s.rijen[rij][std::size_t(5 + slot)];
            const QString nieuw = spelercel(slottekst(e, s, w, slot));
            if (cel != nieuw)
                cel = nieuw;
        }
    }
}

} // namespace wp
