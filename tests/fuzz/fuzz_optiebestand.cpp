// optie.dat: any bytes give the options or a message.
#include "bestanden/optierecord.h"
#include "fuzzhulp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t lengte) {
    const wp::leesuitkomst<wp::optiewaarden> o =
        wp::leesoptiebestand(wp::fuzz::alsbestand(QStringLiteral("optie.dat"), data, lengte));
    if (o && o->beginuur.isEmpty())
        __builtin_trap();
    return 0;
}
