// The journal beside a tournament file: an input is the file's bytes, a NUL, and the journal's
// bytes. What is applied must be a tournament the writer writes and the reader takes back.
#include "bestanden/toernooicontrole.h"
#include "bestanden/toernooijournaal.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t lengte) {
    using namespace wp;
    const QByteArray alles = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(lengte));
    const qsizetype nul = alles.indexOf('\0');
    if (nul < 0)
        return 0;
    const QByteArray bestand = alles.left(nul);
    const QByteArray journaal = alles.mid(nul + 1);
    const leesuitkomst<toernooi> t = pasjournaaltoe(bestand, journaal, QStringLiteral("fuzz.toernooi"));
    if (!t)
        return 0;
    if (!toernooifout(*t).isEmpty())
        __builtin_trap();
    const leesuitkomst<toernooi> terug =
        toernooivanbytes(toernooibytes(*t), QStringLiteral("opnieuw.toernooi"));
    if (!terug || !(*terug == *t))
        __builtin_trap();
    return 0;
}
