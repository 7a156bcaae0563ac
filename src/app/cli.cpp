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
#include <QPluginLoader>
#include <QStandardPaths>
#include <QTextStream>

#include <memory>

namespace {

struct geladenmodule {
    wp::drukmodule* module = nullptr;
    QString fout;
};

// The plugin lies where the installation puts it, relative to this program (the build tree has
// the same layout). It makes the application object, so it is found before one exists: through
// /proc, as Qt finds the program's own path. Qt refuses a plugin built against an incompatible Qt,
// and one that is not this interface's version gives no module.
geladenmodule laaddrukmodule() {
    const QString programma = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    const QString pad =
        QDir::cleanPath(QFileInfo(programma).absolutePath() + QStringLiteral("/" WP_DRUKMODULE));
    static QPluginLoader lader; // the plugin stays loaded for the whole run
    lader.setFileName(pad);
    geladenmodule m;
    QObject* object = lader.instance();
    m.module = qobject_cast<wp::drukmodule*>(object);
    if (!m.module)
        m.fout = QStringLiteral("De printmodule %1 kan niet geladen worden: %2")
                     .arg(pad, object ? QStringLiteral("het is geen printmodule van deze versie.")
                                      : lader.errorString());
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
    const geladenmodule module = drukken ? laaddrukmodule() : geladenmodule{};
    std::unique_ptr<QCoreApplication> app(module.module ? module.module->maakapp(argc, argv)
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
        wp::veldbladschrijver veldbladen;
        if (!o.veldbladenpdf.isEmpty())
            veldbladen = [&](const std::vector<std::pair<int, QString>>& links, const QString& toernooi) {
                return module.module->veldbladen(o.veldbladenpdf, links, toernooi);
            };
        return wp::serveer(o.bestand, adres, quint16(o.poort), uit, fout, veldbladen);
    }

    const wp::werkmap map =
        wp::werkmap::bepaal(o.werkmappad, QDir::currentPath(), QCoreApplication::applicationDirPath(),
                            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    wp::afdrukstap afdrukken;
    if (drukken)
        afdrukken = [&](const wp::uitvoering& r) { return module.module->drukaf(o, r, map, fout); };
    return wp::voeruit(o, map, uit, fout, afdrukken);
}
