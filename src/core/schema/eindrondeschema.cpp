/*
 * Puts the final round behind the pool matches of a schedule. An earlier final round is cut off
 * first, then a fresh clock is run forward to the last pool round and the new rows are appended
 * from there. Rows and keys are cut and extended together, so the same index means the same match
 * in both.
 */
#include "schema/eindrondeschema.h"

#include "basis/tekst.h"
#include "bestanden/wedstrijdrecord.h"

#include <algorithm>

namespace wp {

void planeindronde(speelschema& s, rondeklok klok, int velden, const eindronde& e) {
    velden = std::clamp(velden, 1, maxvelden);
    int ronde = 0;
    // Starting with all fields taken makes the first match open a new round.
    int veld = velden;
    for (const eindwedstrijd& w : e.wedstrijden) {
        if (!w.echt)
            continue;
        // With 2 fields, three matches of one round get fields 1 and 2, then field 1 a clock round
        // later.
        if (w.ronde != ronde || veld == velden) {
            klok.volgende();
            ronde = w.ronde;
            veld = 0;
        }
        ++veld;
        s.rijen.push_back(eindronderij(e, s, w, klok.rondecel(), klok.tijdcel(),
                                       pasbreedte(QString::number(veld), wedstrijdrecord::breedtes[4])));
        s.sleutels.push_back(w.sleutel());
    }
}

leesuitkomst<speelschema> zeteindronde(speelschema s, const eindrondeinstelling& instelling, const opties& o,
                                       int velden, const uitslagen& u, const puntentelling& telling) {
    if (const leesuitkomst<eindschema> e = toetseindronde(instelling, s.teams); !e)
        return leesuitkomst<speelschema>::mislukt(e.fout());
    // The minimum keeps resize from adding empty rows when the schedule is shorter than its pools
    // require.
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
    // Without pool rows this is 0 and the clock stays at its start.
    const int laatste = poule == 0 ? 0 : kaal(s.rijen[poule - 1][1]).trimmed().toInt();
    while (klok.ronde() < laatste)
        klok.volgende();
    const eindronde e = berekeneindronde(s, u, telling);
    planeindronde(s, klok, velden, e);
    return s;
}

} // namespace wp
