// wedstrijdplanner-cli: the planner for scripts. Parsing and the run live in core
// (opdrachtregel); this file resolves the working directory and wires up the streams.
#include "drukwerk.h"
#include "lettervorm.h"
#include "opdrachtregel.h"
#include "werkmap.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace {

// The steps after the schedule is made that need Qt Gui: the PDF options --bladen-pdf and
// --lijst-pdf, with the same code as the windows' printing.
int drukaf(const wp::opdracht& o, const wp::uitvoering& r, const wp::werkmap& map, QTextStream& fout) {
    if (!o.bladenpdf.isEmpty()) {
        const wp::lettervormlezing font = wp::leeslettervorm(map.pad(QStringLiteral("recht.fnt")));
        if (!font.fout.isEmpty()) {
            fout << font.fout << '\n';
            return wp::uitgang::ongeldig;
        }
        std::vector<wp::pouleblad> bladen;
        for (int p = 1; p <= r.wedstrijd.aantalpoules; ++p)
            bladen.push_back({wp::poulenaam(p), r.wedstrijd.poules[std::size_t(p - 1)].teams});
        if (const wp::schrijfuitkomst u = wp::bladenpdf(o.bladenpdf, font.lettervorm, bladen); !u) {
            fout << u.fout() << '\n';
            return wp::uitgang::ongeldig;
        }
    }
    if (!o.lijstpdf.isEmpty()) {
        std::vector<wp::lijstrij> rijen{wp::schemakoppen()};
        rijen.insert(rijen.end(), r.schema.begin(), r.schema.end());
        if (const wp::schrijfuitkomst u = wp::lijstpdf(o.lijstpdf, rijen); !u) {
            fout << u.fout() << '\n';
            return wp::uitgang::ongeldig;
        }
    }
    return wp::uitgang::gelukt;
}

} // namespace

int main(int argc, char** argv) {
    QStringList argumenten;
    for (int i = 1; i < argc; ++i)
        argumenten.append(QString::fromLocal8Bit(argv[i]));
    const wp::opdrachtontleding ontleding = wp::ontleedopdracht(argumenten);
    // Printing to PDF needs the GUI side of Qt (fonts), never a screen; everything else runs on
    // the core alone.
    std::unique_ptr<QCoreApplication> app;
    if (ontleding.gelezen &&
        (!ontleding.gelezen->bladenpdf.isEmpty() || !ontleding.gelezen->lijstpdf.isEmpty())) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("wedstrijdplanner"));
    QTextStream uit(stdout);
    QTextStream fout(stderr);

    if (!ontleding.gelezen) {
        fout << ontleding.fout << '\n' << "Zie wedstrijdplanner-cli --help.\n";
        return wp::uitgang::ongeldig;
    }
    const wp::opdracht& o = *ontleding.gelezen;
    if (o.help) {
        uit << wp::gebruikstekst();
        return wp::uitgang::gelukt;
    }
    if (o.versie) {
        uit << wp::versietekst() << '\n';
        return wp::uitgang::gelukt;
    }

    const wp::werkmap map =
        wp::werkmap::bepaal(o.werkmap, QDir::currentPath(), QCoreApplication::applicationDirPath(),
                            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    wp::uitvoering resultaat;
    if (const int code = wp::voeruit(o, map, uit, fout, &resultaat); code != wp::uitgang::gelukt)
        return code;
    return drukaf(o, resultaat, map, fout);
}
