// The steps file of --verloop, its results entered and the rules of the live evening run over it
// on the schedule of a generated tournament, as the command line does.
#include "basis/werkmap.h"
#include "fuzzhulp.h"
#include "opdrachtregel/verloopopdracht.h"
#include "schema/generatie.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t lengte) {
    using namespace wp;
    // Two pools, one "Dubbel", two fields: the competition the seeds were made for (22 matches).
    static const competitie c = [] {
        competitie w;
        w.aantalpoules = 2;
        w.aantalvelden = 2;
        for (int i = 1; i <= 5; ++i)
            w.poules[0].teams.append(QStringLiteral("A%1").arg(i));
        for (int i = 1; i <= 4; ++i)
            w.poules[1].teams.append(QStringLiteral("B%1").arg(i));
        w.poules[1].dubbel = true;
        return w;
    }();
    static const speelschema schema = [] {
        const generatieuitkomst g = stelschemaop(c, werkmap(QStringLiteral(WP_DATAMAP)));
        if (!g.gelukt)
            __builtin_trap();
        return maakspeelschema(c, g.schema, g.sleutels);
    }();
    const QString pad = fuzz::alsbestand(QStringLiteral("verloop.txt"), data, lengte);
    speelschema s = schema;
    uitslagen u;
    const leesuitkomst<avonduitkomst> a =
        speelavond(pad, std::nullopt, {}, {veldtoewijzing::vrij, 3}, c, s, u, {});
    if (!a)
        return 0;
    // One line per match, each with its five cells.
    if (a->regels.count(QLatin1Char('\n')) != qsizetype(schema.rijen.size()) ||
        a->regels.count(QLatin1Char('\t')) != 4 * qsizetype(schema.rijen.size()))
        __builtin_trap();
    return 0;
}
