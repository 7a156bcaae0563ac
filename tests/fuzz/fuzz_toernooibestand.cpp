// The tournament file: reading; what was read saved and read again, unchanged; and every output
// made from it (CSV both ways, scoreboard, standings, schedule lines, results.dat and the
// rich-text export, the printed list, field lists, team slips, standings and pool sheets).
#include "basis/werkmap.h"
#include "bestanden/lettervorm.h"
#include "bestanden/resultatenbestand.h"
#include "bestanden/toernooibestand.h"
#include "bestanden/toernooicontrole.h"
#include "fuzzhulp.h"
#include "model/wedstrijdoverzicht.h"
#include "opdrachtregel/opdrachtregel.h"
#include "opdrachtregel/uitslagopdracht.h"
#include "opnamevlak.h"
#include "tekenen/lijstopmaak.h"
#include "tekenen/standblad.h"
#include "tekenen/teamschemas.h"
#include "tekenen/tekenpouleblad.h"
#include "tekenen/veldlijsten.h"
#include "uitvoer/csvexport.h"
#include "uitvoer/rtfexport.h"
#include "uitvoer/scorebord.h"

#include <QTextStream>

// Takes the input through two stages. The first holds for whatever the reader accepts: it must
// pass the tournament check and survive a round trip through the writer. The second needs a
// schedule, and feeds that one tournament to the text outputs, the results file with its export,
// and the drawn sheets. Most outputs only have to return; the results file steps must also
// succeed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t lengte) {
    using namespace wp;
    // The bytes are not copied, so this array may only be used while the caller's data lives,
    // which is during this call.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(lengte));
    const leesuitkomst<toernooi> gelezen = toernooivanbytes(bytes, QStringLiteral("fuzz.toernooi"));
    if (!gelezen)
        return 0;
    const toernooi& t = *gelezen;
    // What the reader takes, the writer writes, and reading that gives the same tournament.
    if (!toernooifout(t).isEmpty())
        __builtin_trap();
    // The input itself may be laid out differently from what the writer makes, so the byte
    // comparison is between the first writing and the second.
    const QByteArray opnieuw = toernooibytes(t);
    const leesuitkomst<toernooi> terug = toernooivanbytes(opnieuw, QStringLiteral("opnieuw.toernooi"));
    if (!terug || !(*terug == t) || toernooibytes(*terug) != opnieuw)
        __builtin_trap();
    if (!t.schema)
        return 0;
    const speelschema& s = *t.schema;

    (void)schemacsv(s, t.uitslag);
    (void)schemacsv(s, t.uitslag, csvvorm::ruw);
    (void)standcsv(s, t.uitslag, t.punten);
    (void)scorebordhtml(s, t.uitslag, t.punten, QStringLiteral("12:00"));
    (void)standtekst(s, t.uitslag, t.punten);
    QString regels;
    QTextStream uit(&regels);
    schrijfschema(uit, s.rijen);

    fuzz::installatiebestand("cvrtf.dtf");
    const werkmap map(fuzz::werkmapje().path());
    // The order matters: the file is written first, then read back, and the export runs last on
    // the same folder.
    if (!schrijfresultaten(map.resultaten(), s.rijen) || !leesresultaten(map.resultaten()) ||
        !exporteerrtf(fuzz::pad(QStringLiteral("uit.rtf")), map))
        __builtin_trap();

    opnamevlak vlak;
    std::vector<lijstrij> rijen{lijstrij{}};
    for (const schemarij& r : s.rijen)
        rijen.push_back({r[0], r[1], r[2], r[3], r[4], r[5], r[6]});
    (void)tekenlijst(vlak, rijen);
    const std::vector<overzichtwedstrijd> overzicht = wedstrijdoverzicht(s, t.uitslag);
    (void)tekenveldlijsten(vlak, overzicht);
    (void)tekenteamschemas(vlak, teamoverzichten(s, overzicht));
    (void)tekenstand(vlak, allestanden(s, t.uitslag, t.punten));
    // Loaded on the first input that gets here and kept for the later ones; if the font cannot be
    // read, the sheets are drawn with an empty list.
    static const QStringList letters = [] {
        fuzz::installatiebestand("recht.fnt");
        const leesuitkomst<QStringList> l = leeslettervorm(fuzz::pad(QStringLiteral("recht.fnt")));
        return l ? *l : QStringList();
    }();
    for (std::size_t p = 0; p < s.teams.size(); ++p) {
        const int poule = int(p) + 1;
        // Without a filling the sheet gets a null pointer; otherwise the pointer is valid for this
        // pass of the loop only.
        const std::optional<bladinvulling> invulling =
            maakinvulling(s, poule, s.teams[p], t.uitslag, t.punten);
        tekenpouleblad(vlak, letters, s.teams[p], poulenaam(poule), invulling ? &*invulling : nullptr);
    }
    return 0;
}
