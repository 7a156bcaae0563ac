// wedstrijdplanner-cli: the planner for scripts. Parsing and the run live in core
// (opdrachtregel); this file resolves the working directory, wires up the streams and loads the
// printing module when a PDF is asked for.
#include "basis/werkmap.h"
#include "opdrachtregel/drukmodule.h"
#include "opdrachtregel/opdrachtregel.h"
#include "zaal/zaalopdracht.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStandardPaths>
#include <QTextStream>

#include <memory>

namespace {

struct drukmodule {
    wp::drukappfunctie app = nullptr;
    wp::drukaffunctie drukaf = nullptr;
    QString fout;
};

// The module lies where the installation puts it, relative to this program (the build tree has
// the same layout). Found before any application object exists, so through /proc.
drukmodule laaddrukmodule() {
    const QString programma = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    const QString pad =
        QDir::cleanPath(QFileInfo(programma).absolutePath() + QStringLiteral("/" WP_DRUKMODULE));
    QLibrary bibliotheek(pad);
    drukmodule m;
    if (!bibliotheek.load()) {
        m.fout = QStringLiteral("De printmodule %1 kan niet geladen worden: %2")
                     .arg(pad, bibliotheek.errorString());
        return m;
    }
    m.app = reinterpret_cast<wp::drukappfunctie>(bibliotheek.resolve("wp_drukapp"));
    m.drukaf = reinterpret_cast<wp::drukaffunctie>(bibliotheek.resolve("wp_drukaf"));
    if (!m.app || !m.drukaf)
        m.fout = QStringLiteral("De printmodule %1 kan niet geladen worden: %2")
                     .arg(pad, bibliotheek.errorString());
    return m;
}

} // namespace

int main(int argc, char** argv) {
    QStringList argumenten;
    for (int i = 1; i < argc; ++i)
        argumenten.append(QString::fromLocal8Bit(argv[i]));
    const wp::leesuitkomst<wp::opdracht> ontleding = wp::ontleedopdracht(argumenten);
    // Printing to PDF needs the GUI side of Qt (fonts), never a screen; everything else runs on
    // the core alone.
    const bool drukken = ontleding && wp::druktpdf(*ontleding);
    const drukmodule module = drukken ? laaddrukmodule() : drukmodule{};
    std::unique_ptr<QCoreApplication> app(module.app ? module.app(argc, argv)
                                                     : new QCoreApplication(argc, argv));
    QCoreApplication::setApplicationName(QStringLiteral("wedstrijdplanner"));
    QTextStream uit(stdout);
    QTextStream fout(stderr);

    if (!ontleding) {
        fout << ontleding.fout() << '\n' << "Zie wedstrijdplanner-cli --help.\n";
        return wp::uitgang::ongeldig;
    }
    const wp::opdracht& o = *ontleding;
    if (o.help) {
        uit << wp::gebruikstekst();
        return wp::uitgang::gelukt;
    }
    if (o.versie) {
        uit << wp::versietekst() << '\n';
        return wp::uitgang::gelukt;
    }
    if (!module.fout.isEmpty()) {
        fout << module.fout << '\n';
        return wp::uitgang::ongeldig;
    }

    if (o.serveer) {
        const QHostAddress adres =
            o.adres.isEmpty() ? QHostAddress(QHostAddress::AnyIPv4) : QHostAddress(o.adres);
        if (adres.isNull()) {
            fout << "De optie --adres verwacht een IP-adres, niet \"" << o.adres << "\".\n";
            return wp::uitgang::ongeldig;
        }
        return wp::serveer(o.bestand, adres, quint16(o.poort), uit, fout);
    }

    const wp::werkmap map =
        wp::werkmap::bepaal(o.werkmappad, QDir::currentPath(), QCoreApplication::applicationDirPath(),
                            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    wp::afdrukstap afdrukken;
    if (drukken)
        afdrukken = [&](const wp::uitvoering& r) { return module.drukaf(o, r, map, fout); };
    return wp::voeruit(o, map, uit, fout, afdrukken);
}
