// The results file of --uitslagen, entered into the schedule of a generated tournament, and the
// standings made from what was entered.
#include "basis/werkmap.h"
#include "fuzzhulp.h"
#include "opdrachtregel/uitslagopdracht.h"
#include "schema/generatie.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t lengte) {
    using namespace wp;
    // Two pools, one "Dubbel": the same competition as the seeds were made for.
    static const speelschema schema = [] {
        competitie c;
        c.aantalpoules = 2;
        c.aantalvelden = 2;
        for (int i = 1; i <= 5; ++i)
            c.poules[0].teams.append(QStringLiteral("A%1").arg(i));
        for (int i = 1; i <= 4; ++i)
            c.poules[1].teams.append(QStringLiteral("B%1").arg(i));
        c.poules[1].dubbel = true;
        const generatieuitkomst g = stelschemaop(c, werkmap(QStringLiteral(WP_DATAMAP)));
        if (!g.gelukt)
            __builtin_trap();
        return maakspeelschema(c, g.schema, g.sleutels);
    }();
    const QString pad = fuzz::alsbestand(QStringLiteral("uitslagen.txt"), data, lengte);
    const leesuitkomst<uitslagen> u = leesuitslagenbestand(pad, schema, {});
    if (!u)
        return 0;
    for (const auto& [k, r] : *u)
        if (r.score1 < 0 || r.score1 > maxscore || r.score2 < 0 || r.score2 > maxscore || k.poule < 1 ||
            k.poule > 2)
            __builtin_trap();
    (void)standtekst(schema, *u, {});
    return 0;
}
