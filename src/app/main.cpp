#include "menstart.h"
#include "opstartmeting.h"
#include "toepassing.h"
#include "werkmap.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("wedstrijdplanner"));
    QApplication::setApplicationVersion(QStringLiteral(WP_VERSIE));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("TAVO wedstrijdschema planner"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption werkmapoptie(QStringList{QStringLiteral("werkmap")},
                                          QStringLiteral("Map met de installatiebestanden en results.dat."),
                                          QStringLiteral("map"));
    parser.addOption(werkmapoptie);
    // For the start-up benchmark: print the time to the first exposed window and quit.
    QCommandLineOption meetoptie(QStringLiteral("meetopstart"));
    meetoptie.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(meetoptie);
    parser.process(app);

    wp::toepassing t(wp::werkmap::bepaal(parser.value(werkmapoptie), QDir::currentPath(),
                                         QCoreApplication::applicationDirPath(),
                                         QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    if (parser.isSet(meetoptie))
        wp::meetopstart(t.hoofdvenster());
    if (const int status = t.start(); status != 0)
        return status;
    return QApplication::exec();
}
