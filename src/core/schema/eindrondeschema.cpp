#include "schema/eindrondeschema.h"

#include "basis/tekst.h"
#include "bestanden/wedstrijdrecord.h"

#include <algorithm>

namespace wp {

namespace {

QString spelercel(const QString& tekst) {
    return pasbreedte(tekst, wedstrijdrecord::breedtes[6]);
}

// The pool column of a final-round row: the round's text, filled up to the column's width but
// never cut ("1/16" is wider than a pool letter).
QString rondecel(const eindwedstrijd& w) {
    const QString t = rondetekst(w.beste, w.grootte);
    return pasbreedte(t, std::max(int(t.size()), wedstrijdrecord::breedtes[5]));
}

} // namespace

void planeindronde(speelschema& s, rondeklok klok, int velden, const eindronde& e) {
    velden = std::clamp(velden, 1, maxvelden);
    int ronde = 0;
    int veld = velden;
    for (const eindwedstrijd& w : e.wedstrijden) {
        if (!w.echt)
            continue;
        if (w.ronde != ronde || veld == velden) {
            klok.volgende();
            ronde = w.ronde;
            veld = 0;
        }
        ++veld;
        s.rijen.push_back(schemarij{QString::number(w.nr).leftJustified(wedstrijdrecord::breedtes[0]),
                                    klok.rondecel(), klok.tijdcel(), rondecel(w),
                                    pasbreedte(QString::number(veld), wedstrijdrecord::breedtes[4]),
                                    spelercel(slottekst(e, s, w, 0)), spelercel(slottekst(e, s, w, 1))});
        s.sleutels.push_back(w.sleutel());
    }
}

leesuitkomst<speelschema> zeteindronde(speelschema s, const eindrondeinstelling& instelling, const opties& o,
                                       int velden, const uitslagen& u, const puntentelling& telling) {
    if (const leesuitkomst<eindschema> e = toetseindronde(instelling, s.teams); !e)
        return leesuitkomst<speelschema>::mislukt(e.fout());
    const std::size_t poule = std::min(poulewedstrijden(s), s.rijen.size());
    s.rijen.resize(poule);
    s.sleutels.resize(poule);
    s.eindronde = instelling;
    if (instelling.aantal == 0) {
        s.eindronde = {};
        return s;
    }
    const leesuitkomst<tijdinstelling> tijden = leestijden(o);
    if (!tijden)
        return leesuitkomst<speelschema>::mislukt(tijden.fout());
    // The clock as generation left it after the last pool round.
    rondeklok klok(*tijden);
    const int laatste = poule == 0 ? 0 : kaal(s.rijen[poule - 1][1]).trimmed().toInt();
    while (klok.ronde() < laatste)
        klok.volgende();
    const eindronde e = berekeneindronde(s, u, telling);
    planeindronde(s, klok, velden, e);
    return s;
}

void werkeindrondebij(speelschema& s, const eindronde& e) {
    const std::size_t n = std::min(s.rijen.size(), s.sleutels.size());
    for (const eindwedstrijd& w : e.wedstrijden) {
        if (!w.echt)
            continue;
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
