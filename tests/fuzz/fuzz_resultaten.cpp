// results.dat: reading, the rich-text export from it, and the printed list of its rows.
#include "basis/werkmap.h"
#include "bestanden/resultatenbestand.h"
#include "fuzzhulp.h"
#include "opnamevlak.h"
#include "tekenen/lijstopmaak.h"
#include "uitvoer/rtfexport.h"

// Places the input in the process folder under the results file's name, then holds the code to one
// promise: once the reader accepts the bytes, the export and the list drawing must succeed too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t lengte) {
    using namespace wp;
    fuzz::installatiebestand("cvrtf.dtf");
    const werkmap map(fuzz::werkmapje().path());
    fuzz::alsbestand(QStringLiteral("results.dat"), data, lengte);
    const leesuitkomst<std::vector<wedstrijdrecord>> r = leesresultaten(map.resultaten());
    if (!r)
        return 0;
    // The export gets the folder, not r, so it depends on the files placed there above.
    if (!exporteerrtf(fuzz::pad(QStringLiteral("uit.rtf")), map))
        __builtin_trap();
    // Element 0 is a blank row, so the matches start at index 1.
    std::vector<lijstrij> rijen{lijstrij{}};
    for (const wedstrijdrecord& w : *r)
        rijen.push_back(
            {w.nr, w.ronde, w.uur + QLatin1Char(':') + w.minuut, w.poule, w.veld, w.speler1, w.speler2});
    opnamevlak vlak;
    if (!tekenlijst(vlak, rijen))
        __builtin_trap();
    return 0;
}
