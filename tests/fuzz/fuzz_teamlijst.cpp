// A team list as any file may hold it (text, CSV, a workbook's zip of XML), read, its columns
// found and the plan of an import made, drawn and not drawn.
#include "invoer/rekenblad.h"
#include "invoer/teamlijst.h"
#include "model/competitie.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t lengte) {
    using namespace wp;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(lengte));
    const leesuitkomst<rekenblad> blad = leesrekenblad(bytes, QStringLiteral("lijst"));
    if (!blad)
        return 0;
    if (int(blad->size()) > maxbladrijen)
        __builtin_trap();
    const teamlijst lijst = leesteamlijst(*blad);
    for (const bool loten : {false, true}) {
        lotgenerator g;
        importkeuze k;
        k.aantalpoules = 3;
        k.loten = loten;
        const importplan plan = maakimportplan(lijst, k, g);
        std::size_t teams = 0;
        for (const QStringList& p : plan.poules)
            teams += std::size_t(p.size());
        // Every team of the list is in a pool once, whatever the list holds.
        if (teams != lijst.teams.size() || plan.poules.size() > std::size_t(maxpoules))
            __builtin_trap();
    }
    return 0;
}
