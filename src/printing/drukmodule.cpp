/*
 * Gives the command line its printing: `wp_drukapp` makes the Qt application that fonts and
 * drawing need, and `wp_drukaf` then writes the requested PDFs, pool sheets before match list,
 * stopping at the first failure.
 */
#include "drukmodule.h"

#include "drukwerk.h"
#include "lettervorm.h"
#include "opdrachtregel.h"
#include "tekenpouleblad.h"
#include "werkmap.h"

#include <QGuiApplication>
#include <QTextStream>

// The platform must be set before the constructor, which loads the plugin; a value from the
// environment wins. Qt keeps the reference to `argc`, so it must outlive the application.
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
            // Pools count from 1, the vector from 0.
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
        // If this fails, a sheets file written above stays.
        if (const wp::schrijfuitkomst u = wp::lijstpdf(o.lijstpdf, rijen); !u) {
            fout << u.fout() << '\n';
            return wp::uitgang::ongeldig;
        }
    }
    return wp::uitgang::gelukt;
}
