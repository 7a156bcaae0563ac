#include "opdrachtregel/drukmodule.h"

#include "basis/werkmap.h"
#include "bestanden/lettervorm.h"
#include "drukwerk.h"
#include "opdrachtregel/opdrachtregel.h"
#include "tekenen/tekenpouleblad.h"

#include <QGuiApplication>
#include <QTextStream>

QCoreApplication* wp_drukapp(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
}

int wp_drukaf(const wp::opdracht& o, const wp::uitvoering& r, const wp::werkmap& map, QTextStream& fout) {
    if (!o.bladenpdf.isEmpty()) {
        const wp::leesuitkomst<QStringList> font = wp::leeslettervorm(map.pad(QStringLiteral("recht.fnt")));
        if (!wp::gemeld(font, fout))
            return wp::uitgang::ongeldig;
        std::vector<wp::pouleblad> bladen;
        for (int p = 1; p <= r.wedstrijd.aantalpoules; ++p) {
            const QStringList& teams = r.wedstrijd.poules[std::size_t(p - 1)].teams;
            bladen.push_back(
                {wp::poulenaam(p), teams, wp::maakinvulling(r.schema, p, teams, r.uitslag, r.punten)});
        }
        if (!wp::gemeld(wp::bladenpdf(o.bladenpdf, *font, bladen), fout))
            return wp::uitgang::ongeldig;
    }
    if (!o.lijstpdf.isEmpty()) {
        std::vector<wp::lijstrij> rijen{wp::schemakoppen()};
        rijen.insert(rijen.end(), r.schema.rijen.begin(), r.schema.rijen.end());
        if (!wp::gemeld(wp::lijstpdf(o.lijstpdf, rijen), fout))
            return wp::uitgang::ongeldig;
    }
    // The venue printouts, with the run's results.
    if (!o.veldenpdf.isEmpty() && !wp::gemeld(wp::veldenpdf(o.veldenpdf, r.schema, r.uitslag), fout))
        return wp::uitgang::ongeldig;
    if (!o.teamspdf.isEmpty() && !wp::gemeld(wp::teamspdf(o.teamspdf, r.schema, r.uitslag), fout))
        return wp::uitgang::ongeldig;
    if (!o.standpdf.isEmpty() && !wp::gemeld(wp::standpdf(o.standpdf, r.schema, r.uitslag, r.punten), fout))
        return wp::uitgang::ongeldig;
    return wp::uitgang::gelukt;
}
