#pragma once
// The printouts that need no printer: the sheet settings and A4 PDF files of pool sheets and of
// the match list. The PDF files are written whole or not at all.
#include "lijstopmaak.h"
#include "stand.h"
#include "tekenpouleblad.h"
#include "uitkomst.h"
#include "uitslag.h"

#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace wp {

struct pouleblad {
    QString poulenaam; // the pool letter, "A".."G"
    QStringList teams; // in list order
    // The results, points and places drawn on the sheet; none: the empty sheet.
    std::optional<bladinvulling> invulling{};
};

// Portrait A4 with 10 mm margins: the page of every PDF file the program writes itself.
QPageLayout a4layout();

// One printed sheet: line width 5 printer pixels, the 10000 x 20000 system, the sheet.
void tekenprintblad(tekenvlak& vlak, const QStringList& lettervorm, const pouleblad& blad);

// PDF files on `layout`, a sheet a page, or the list over as many pages as it needs (`rijen`[0] is
// the header row). The message names the file.
schrijfuitkomst bladenpdf(const QString& pad, const QStringList& lettervorm,
                          const std::vector<pouleblad>& bladen, const QPageLayout& layout = a4layout());
schrijfuitkomst lijstpdf(const QString& pad, const std::vector<lijstrij>& rijen,
                         const QPageLayout& layout = a4layout());

// The venue printouts of schedule `s` with results `u` as PDF files: the lists per field
// ("Wedstrijden per veld"), the team slips ("Teamschema's") and the standings of every pool.
// A schedule without matches (or, for the standings, without teams) is refused and an existing
// file left as it was. The message names the file.
schrijfuitkomst veldenpdf(const QString& pad, const speelschema& s, const uitslagen& u,
                          const QPageLayout& layout = a4layout());
schrijfuitkomst teamspdf(const QString& pad, const speelschema& s, const uitslagen& u,
                         const QPageLayout& layout = a4layout());
schrijfuitkomst standpdf(const QString& pad, const speelschema& s, const uitslagen& u,
                         const puntentelling& telling, const QPageLayout& layout = a4layout());

} // namespace wp
