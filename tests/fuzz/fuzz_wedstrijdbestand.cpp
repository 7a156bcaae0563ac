// The competition file: opening, and saving what was opened and opening that again. Whatever the
// bytes, opening gives a competition or a message; a saved competition opens with the same teams.
#include "bestanden/wedstrijdbestand.h"
#include "fuzzhulp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t lengte) {
    using namespace wp;
    const QString invoer = fuzz::alsbestand(QStringLiteral("in.wed"), data, lengte);
    const leesuitkomst<geopendewedstrijd> w = openwedstrijd(invoer);
    if (!w)
        return 0;
    const competitie c = metwedstrijd(*w, competitie());
    const QString uit = fuzz::pad(QStringLiteral("uit.wed"));
    if (!bewaarwedstrijd(uit, c))
        return 0; // more teams than a count field holds: refused, as it must be
    const leesuitkomst<geopendewedstrijd> terug = openwedstrijd(uit);
    if (!terug)
        __builtin_trap();
    for (int p = 0; p < w->aantalpoules; ++p)
        if (terug->teams[std::size_t(p)].size() != w->teams[std::size_t(p)].size())
            __builtin_trap();
    return 0;
}
