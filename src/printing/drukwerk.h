#pragma once
// The printouts that need no printer: the sheet settings and A4 PDF files of pool sheets and of
// the match list. The PDF files are written whole or not at all.
#include "lijstopmaak.h"
#include "tekenpouleblad.h"
#include "uitkomst.h"

#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace wp {

struct pouleblad {
    QString poulenaam; // the pool letter, "A".."G"
    QStringList teams; // in list order
    // The results, points and places, when the pool has any.
    std::optional<bladinvulling> invulling = {};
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

} // namespace wp
