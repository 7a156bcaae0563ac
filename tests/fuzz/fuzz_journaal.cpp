// The journal beside a tournament file: an input is the file's bytes, a NUL, and the journal's
// bytes. What is applied must be a tournament the writer writes and the reader takes back; the
// lines from the first that fails its check on are left out, exactly as if they were not there.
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
    journaalrest rest;
    const leesuitkomst<toernooi> t =
        pasjournaaltoe(bestand, journaal, QStringLiteral("fuzz.toernooi"), &rest);
    if (rest) {
        if (rest.begin < 0 || rest.begin > journaal.size() || rest.regels < 1 ||
            !(journaalrestvan(journaal).begin == rest.begin))
            __builtin_trap();
        journaalrest zonder;
        const leesuitkomst<toernooi> voor =
            pasjournaaltoe(bestand, journaal.left(rest.begin), QStringLiteral("fuzz.toernooi"), &zonder);
        if (zonder || bool(voor) != bool(t) || (t && !(*voor == *t)))
            __builtin_trap();
    }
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
