/*
 * Applies one network result to the schedule and results passed in, and gathers the key of every
 * match it changed for the caller to store.
 */
#include "zaal/zaalinvoer.h"

#include "schema/terugtrekking.h"
#include "schema/uitslaginvoer.h"

namespace wp {

leesuitkomst<std::vector<wedstrijdsleutel>> voernetwerkin(speelschema& schema, uitslagen& uitslag,
                                                          const puntentelling& punten,
                                                          netwerkgeschiedenis& geschiedenis,
                                                          const netwerkinvoer& n) {
    const leesuitkomst<invoergevolg> g = voerin(schema, uitslag, punten, {{n.sleutel, n.score}});
    if (!g)
        return leesuitkomst<std::vector<wedstrijdsleutel>>::mislukt(g.fout());
    // Reached only when voerin accepted the result, so a refused send leaves no entry.
    geschiedenis.push_back(n);
    std::vector<wedstrijdsleutel> gewijzigd{n.sleutel};
    for (const verlorenuitslag& v : g->vervallen)
        gewijzigd.push_back(v.sleutel);
    // A withdrawn team's final-round match this result made known is forfeited, as when typed.
    for (const uitslagwijziging& w : volgterugtrekkingen(schema, uitslag, punten).reglementair)
        gewijzigd.push_back(w.sleutel);
    return gewijzigd;
}

} // namespace wp
