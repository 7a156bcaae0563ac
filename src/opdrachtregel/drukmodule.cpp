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
        if (!font) {
            fout << font.fout() << '\n';
            return wp::uitgang::ongeldig;
        }
        std::vector<wp::pouleblad> bladen;
        for (int p = 1; p <= r.wedstrijd.aantalpoules; ++p) {
            const QStringList& teams = r.wedstrijd.poules[std::size_t(p - 1)].teams;
            bladen.push_back(
                {wp::poulenaam(p), teams, wp::maakinvulling(r.schema, p, teams, r.uitslag, r.punten)});
        }
        if (const wp::schrijfuitkomst u = wp::bladenpdf(o.bladenpdf, *font, bladen); !u) {
            fout << u.fout() << '\n';
            return wp::uitgang::ongeldig;
        }
    }
    if (!o.lijstpdf.isEmpty()) {
        std::vector<wp::lijstrij> rijen{wp::schemakoppen()};
        rijen.insert(rijen.end(), r.schema.rijen.begin(), r.schema.rijen.end());
        if (const wp::schrijfuitkomst u = wp::lijstpdf(o.lijstpdf, rijen); !u) {
            fout << u.fout() << '\n';
            return wp::uitgang::ongeldig;
        }
    }
    // The venue printouts, with the run's results.
    const auto geschreven = [&fout](const wp::schrijfuitkomst& u) {
        if (!u)
            fout << u.fout() << '\n';
        return u.gelukt();
    };
    if (!o.veldenpdf.isEmpty() && !geschreven(wp::veldenpdf(o.veldenpdf, r.schema, r.uitslag)))
        return wp::uitgang::ongeldig;
    if (!o.teamspdf.isEmpty() && !geschreven(wp::teamspdf(o.teamspdf, r.schema, r.uitslag)))
        return wp::uitgang::ongeldig;
    if (!o.standpdf.isEmpty() && !geschreven(wp::standpdf(o.standpdf, r.schema, r.uitslag, r.punten)))
        return wp::uitgang::ongeldig;
    return wp::uitgang::gelukt;
}
