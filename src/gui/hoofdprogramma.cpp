/*
 * Starts the program: it picks the kind of application object, reads the options, sets the font,
 * then builds the toepassing and runs the event loop. Options are read before a window is built,
 * and the application object must exist before both. A start that fails returns its own status
 * without entering the loop.
 */
#include "hoofdprogramma.h"

#include "basis/bouwgegevens.h"
#include "basis/werkmap.h"
#include "menstart.h"
#include "toepassing.h"
#include "vertaling.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFont>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

namespace wp {

namespace {
// Looks at the raw arguments because the application object must be chosen before the parser can
// run on it.
bool alleentekst(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "-h" || a == "--help" || a == "--help-all" || a == "-v" || a == "--version")
            return true;
    }
    return false;
}
} // namespace

int hoofdprogramma(int argc, char** argv, const std::function<void(QWidget&)>& bijvenster) {
    std::unique_ptr<QCoreApplication> app = alleentekst(argc, argv)
                                                ? std::make_unique<QCoreApplication>(argc, argv)
                                                : std::make_unique<QApplication>(argc, argv);
    // Set before process(), which prints them for --version, and before AppDataLocation is asked
    // for, whose path contains the application name.
    QCoreApplication::setApplicationName(QStringLiteral("wedstrijdplanner"));
    QCoreApplication::setApplicationVersion(QLatin1String(versie));
    laadqtvertaling();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("TAVO wedstrijdschema planner"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption werkmapoptie(QStringList{QStringLiteral("werkmap")},
                                          QStringLiteral("Map met de installatiebestanden en results.dat."),
                                          QStringLiteral("map"));
    parser.addOption(werkmapoptie);
    parser.process(*app);

    // The windows' twips geometry was laid out for a small sans-serif face; the
    // desktop's default is larger and would cut the labels.
    QFont lettertype(QStringLiteral("Liberation Sans"), 9);
    lettertype.setStyleHint(QFont::SansSerif);
    QApplication::setFont(lettertype);

    // Declared after app and so destroyed before it: widgets may not outlive the QApplication.
    toepassing t(werkmap::bepaal(parser.value(werkmapoptie), QDir::currentPath(),
                                 QCoreApplication::applicationDirPath(),
                                 QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    if (bijvenster)
        bijvenster(t.hoofdvenster());
    if (const int status = t.start(); status != 0)
        return status;
    // Once the window is up, the tournament of the last run is offered.
    QTimer::singleShot(0, &t.hoofdvenster(), [&t] { t.hoofdvenster().biedlaatsteaan(); });
    // The zero timer fires only once this loop runs; t lives until the loop returns, so the
    // captured reference holds.
    return QApplication::exec();
}

} // namespace wp
