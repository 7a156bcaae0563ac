// recht.fnt and the stroke lettering drawn with it: every glyph key and a pool sheet.
#include "bestanden/lettervorm.h"
#include "fuzzhulp.h"
#include "opnamevlak.h"
#include "tekenen/tekenpouleblad.h"
#include "tekenen/tekentekst.h"

// Stores the input as a font file, reads it back and, if it is accepted, draws all its keys as one
// text, then as a team name on a sheet.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t lengte) {
    using namespace wp;
    const leesuitkomst<QStringList> font =
        leeslettervorm(fuzz::alsbestand(QStringLiteral("recht.fnt"), data, lengte));
    if (!font)
        return 0;
    // Each entry's first character is its key; an empty entry adds nothing.
    QString sleutels;
    for (const QString& ingang : *font)
        sleutels += ingang.left(1);
    opnamevlak vlak;
    tekentekst(vlak, *font, sleutels, 0, 0, 0, 1000, 100);
    tekentekst(vlak, *font, sleutels, 1, 0, 0, 100, 1000);
    tekenpouleblad(vlak, *font, QStringList{sleutels, QStringLiteral("Rood\tWit"), QString()},
                   QStringLiteral("A"));
    return 0;
}
