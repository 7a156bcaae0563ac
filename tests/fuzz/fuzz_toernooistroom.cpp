// The tournament file's streaming reader against the full parser: what the streaming way takes,
// the full parser reads to the same tournament; and the reader as the program calls it gives
// exactly what the full parser gives, the same tournament or the same message.
#include "bestanden/toernooibestand.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t lengte) {
    using namespace wp;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(lengte));
    const QString pad = QStringLiteral("fuzz.toernooi");
    const leesuitkomst<toernooi> volledig = toernooivanbytes(bytes, pad, toernooileeswijze::volledig);
    const leesuitkomst<toernooi> stroom = toernooivanbytes(bytes, pad, toernooileeswijze::stroom);
    const leesuitkomst<toernooi> gewoon = toernooivanbytes(bytes, pad);
    if (stroom &&
        (!volledig || !(*stroom == *volledig) || toernooibytes(*stroom) != toernooibytes(*volledig)))
        __builtin_trap();
    if (gewoon.gelukt() != volledig.gelukt())
        __builtin_trap();
    if (gewoon ? !(*gewoon == *volledig) || toernooibytes(*gewoon) != toernooibytes(*volledig)
               : gewoon.fout() != volledig.fout())
        __builtin_trap();
    return 0;
}
