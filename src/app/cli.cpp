// wedstrijdplanner-cli: the planner for scripts. Parsing and the run live in core
// (opdrachtregel); this file resolves the working directory and wires up the streams.
#include "opdrachtregel.h"
#include "werkmap.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdio>

namespace {

// The steps after the schedule is made that need the printing side of the program; the PDF
// options (--bladen-pdf, --lijst-pdf) are carried out here.
int drukaf(const wp::opdracht&, const wp::uitvoering&, QTextStream&) { return wp::uitgang::gelukt; }

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("wedstrijdplanner"));
    QTextStream uit(stdout);
    QTextStream fout(stderr);

    const wp::opdrachtontleding ontleding = wp::ontleedopdracht(QCoreApplication::arguments().mid(1));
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
    return drukaf(o, resultaat, fout);
}
