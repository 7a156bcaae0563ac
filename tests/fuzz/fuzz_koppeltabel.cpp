// Pairing tables: the first two bytes choose the pool (2..99 teams) and how many matches it asks
// for; the rest is the table. The generator's match count from the table's size is read too.
#include "bestanden/koppeltabel.h"
#include "fuzzhulp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t lengte) {
    using namespace wp;
    if (lengte < 2)
        return 0;
    const int teams = 2 + data[0] % 98;
    const int aantal = data[1] * 40;
    const QString naam = koppeltabelnaam(teams, false);
    const QString tabel = fuzz::alsbestand(naam, data + 2, lengte - 2);
    const leesuitkomst<std::vector<koppel>> k = leeskoppeltabel(tabel, aantal, teams);
    if (k) {
        if (k->size() != std::size_t(aantal))
            __builtin_trap();
        for (const koppel& p : *k)
            if (p.speler1 < 1 || p.speler1 > teams || p.speler2 < 1 || p.speler2 > teams ||
                p.speler1 == p.speler2)
                __builtin_trap();
    }
    const leesuitkomst<int> n = aantalwedstrijden(werkmap(fuzz::werkmapje().path()), teams);
    if (n && *n < 0)
        __builtin_trap();
    return 0;
}
