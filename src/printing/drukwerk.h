#pragma once
// The printouts that need no printer: the sheet settings and A4 PDF files of pool sheets and of
// the match list. The PDF files are written whole or not at all.
#include "avond/toernooiavond.h"
#include "basis/uitkomst.h"
#include "model/stand.h"
#include "model/uitslag.h"
#include "tekenen/eindrondeblad.h"
#include "tekenen/lijstopmaak.h"
#include "tekenen/standblad.h"
#include "tekenen/tekenpouleblad.h"

#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>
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

// One printed sheet: line width 5 printer pixels, the 10000 x 20000 system, the sheet; `voet`
// (the tournament's name and date) right-aligned just below the sheet's frame, in the page's margin.
void tekenprintblad(tekenvlak& vlak, const QStringList& lettervorm, const pouleblad& blad,
                    const QString& voet = {});

// PDF files on `layout`, a sheet a page, or the list over as many pages as it needs (`rijen`[0] is
// the header row), with `voet` at the foot of every page. The message names the file.
schrijfuitkomst bladenpdf(const QString& pad, const QStringList& lettervorm,
                          const std::vector<pouleblad>& bladen, const QPageLayout& layout = a4layout(),
                          const QString& voet = {});
schrijfuitkomst lijstpdf(const QString& pad, const std::vector<lijstrij>& rijen,
                         const QPageLayout& layout = a4layout(), const QString& voet = {});

// A venue printout of schedule `s` with results `u`, ready to draw: its title (the print job's and
// the PDF's), the words that name it in a message, the PDF file name a print dialog offers, and the
// drawing of its pages. `teken` is empty when there is nothing to print; `leeg` then says so, with
// %1 for where ("af te drukken", "in <pad> te zetten").
struct drukstuk {
    QString titel;
    QString wat;
    QString bestandsnaam;
    QString leeg;
    std::function<bool(tekenvlak&)> teken;
    bool liggend = false; // drawn across the page: printed and written in landscape
    // A poster: on paper larger than A4 its type grows with the paper (papiervergroting()).
    bool affiche = false;
};

// How many times A4 (turned as `layout` is) the paper of `layout` is, for a poster's type: 1 for
// A4 and anything smaller or hardly larger, 1.41 for A3.
double papiervergroting(const QPageLayout& layout);
// Whether a printer offering `maten` has A3 paper.
bool heefta3(const QList<QPageSize>& maten);
// The lists per field ("Wedstrijden per veld"), the team slips ("Teamschema's") and the standings
// of every pool ("Stand"); the first two need matches, the standings teams.
// The evening's own overview, bracket and standings, worked out when it changed; the overloads on
// values make an evening of them first.
drukstuk veldlijstenstuk(const toernooiavond& a);
drukstuk veldlijstenstuk(const speelschema& s, const uitslagen& u);
// Where phones reach the venue's pages, as the file was last served ("http://192.168.1.10:8080");
// empty when that is not known: never served, or served on every address of the machine at once.
QString zaalbasis(const zaalinstelling& z);
// The team slips list a team's final-round matches too, as far as `telling` and the results tell
// who plays them.
drukstuk teamschemasstuk(const toernooiavond& a);
drukstuk teamschemasstuk(const speelschema& s, const uitslagen& u, const puntentelling& telling = {});
// The line under the standings: the points for a win, a draw and a loss, and when given the time
// the standings were printed ("Stand van 20:14.").
QString standbijschrift(const puntentelling& telling, const std::optional<QTime>& tijd);
// The standings end with the final ranking once the final round has begun.
drukstuk standstuk(const toernooiavond& a, const std::optional<QTime>& tijd = std::nullopt);
drukstuk standstuk(const speelschema& s, const uitslagen& u, const puntentelling& telling,
                   const std::optional<QTime>& tijd = std::nullopt);
// The final ranking of bracket `e` and how far it is decided.
eindstanddeel eindstanddeelvan(const toernooiavond& a);
// The final ranking alone ("Eindstand"), the places decided so far: the prize list. Nothing to
// print without a final round.
drukstuk eindstandstuk(const toernooiavond& a);
drukstuk eindstandstuk(const speelschema& s, const uitslagen& u, const puntentelling& telling);

// The bracket of the final round ("Eindronde"), from the matches as drawn; `vakken` empty: nothing
// to print.
drukstuk eindrondestuk(std::vector<eindrondevak> vakken);
// The bracket of schedule `s` with results `u`; nothing to print without a final round.
drukstuk eindrondestuk(const toernooiavond& a);
drukstuk eindrondestuk(const speelschema& s, const uitslagen& u, const puntentelling& telling);

// A printout as a PDF file on `layout` (turned to landscape for a printout drawn across); one with nothing to
// print is refused and an existing file left as it was. The message names the file.
schrijfuitkomst stukpdf(const QString& pad, const drukstuk& stuk, const QPageLayout& layout = a4layout());
schrijfuitkomst veldenpdf(const QString& pad, const speelschema& s, const uitslagen& u,
                          const QPageLayout& layout = a4layout());
schrijfuitkomst teamspdf(const QString& pad, const speelschema& s, const uitslagen& u,
                         const QPageLayout& layout = a4layout(), const puntentelling& telling = {});
// The bracket on A4 landscape pages.
schrijfuitkomst eindrondepdf(const QString& pad, const speelschema& s, const uitslagen& u,
                             const puntentelling& telling, const QPageLayout& layout = a4layout());
schrijfuitkomst standpdf(const QString& pad, const speelschema& s, const uitslagen& u,
                         const puntentelling& telling, const QPageLayout& layout = a4layout());
schrijfuitkomst eindstandpdf(const QString& pad, const speelschema& s, const uitslagen& u,
                             const puntentelling& telling, const QPageLayout& layout = a4layout());

} // namespace wp
