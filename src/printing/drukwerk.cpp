#include "drukwerk.h"

#include "heelbestand.h"
#include "schildervlak.h"
#include "tekenpouleblad.h"

#include <QPainter>
#include <QPdfWriter>

#include <functional>

namespace wp {

namespace {

constexpr int bladlijndikte = 5;
constexpr int pdfresolutie = 300;

// Writes a PDF through `tekenen`, which draws on a surface over the writer's pages.
schrijfuitkomst schrijfpdf(const QString& pad, const QPageLayout& layout, const QString& titel,
                           const std::function<bool(schildervlak&)>& tekenen) {
    return schrijfheel(pad, [&](QIODevice& apparaat) {
        QPdfWriter schrijver(&apparaat);
        schrijver.setResolution(pdfresolutie);
        schrijver.setPageLayout(layout);
        schrijver.setTitle(titel);
        schrijver.setCreator(QStringLiteral("wedstrijdplanner"));
        QPainter painter;
        if (!painter.begin(&schrijver))
            return false;
        schildervlak vlak(painter, schildervlak::heelapparaat(painter), &schrijver);
        const bool heel = tekenen(vlak);
        vlak.af();
        return painter.end() && heel;
    });
}

} // namespace

QPageLayout a4layout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

void tekenprintblad(tekenvlak& vlak, const QStringList& lettervorm, const pouleblad& blad) {
    vlak.lijndikte(bladlijndikte);
    vlak.schaal(bladbreedte, bladhoogte);
    tekenpouleblad(vlak, lettervorm, blad.teams, blad.poulenaam, blad.invulling ? &*blad.invulling : nullptr);
}

schrijfuitkomst bladenpdf(const QString& pad, const QStringList& lettervorm,
                          const std::vector<pouleblad>& bladen, const QPageLayout& layout) {
    if (bladen.empty())
        return schrijfuitkomst::mislukt(
            QStringLiteral("Er zijn geen poulebladen om in %1 te zetten.").arg(pad));
    return schrijfpdf(pad, layout, QStringLiteral("Poulebladen"), [&](schildervlak& vlak) {
        for (std::size_t i = 0; i < bladen.size(); ++i) {
            if (i > 0 && !vlak.nieuwepagina())
                return false;
            tekenprintblad(vlak, lettervorm, bladen[i]);
        }
        return true;
    });
}

schrijfuitkomst lijstpdf(const QString& pad, const std::vector<lijstrij>& rijen, const QPageLayout& layout) {
    return schrijfpdf(pad, layout, QStringLiteral("Wedstrijdschema"),
                      [&](schildervlak& vlak) { return tekenlijst(vlak, rijen); });
}

} // namespace wp
