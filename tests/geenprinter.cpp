// Linked into every test program: however a test is started, by CTest or by hand, it has no
// default print destination and asks CUPS on a socket that cannot exist, so a test that gets
// through to a print queue fails instead of printing on the user's printer. A test that needs a
// queue points CUPS_SERVER at one it made itself, in main(), before anything asks CUPS.
// Likewise the user's settings (recent files, the last print destination) are never read or
// written: each test process has a configuration folder of its own, empty at its start and
// removed at its end, also for the programs it starts.
#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

namespace {

const bool geenprinter = [] {
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    qputenv("CUPS_SERVER",
            QByteArrayLiteral("/dev/null/cups.sock")); // a path below a device file: never a socket
    return true;
}();

QTemporaryDir& eigeninstellingen() {
    static QTemporaryDir map;
    return map;
}

QTemporaryDir& eigengegevens() {
    static QTemporaryDir map;
    return map;
}

const bool geeninstellingen = [] {
    // Without a folder of its own, one that cannot exist: the settings are then not kept at all.
    const QTemporaryDir& map = eigeninstellingen();
    qputenv("XDG_CONFIG_HOME",
            map.isValid() ? map.path().toLocal8Bit() : QByteArrayLiteral("/dev/null/instellingen"));
    // What a run keeps in the user's data folder (the venue's codes) goes to a folder of the
    // process's own too: never the user's, and writable whoever runs the tests.
    const QTemporaryDir& gegevens = eigengegevens();
    qputenv("XDG_DATA_HOME",
            gegevens.isValid() ? gegevens.path().toLocal8Bit() : QByteArrayLiteral("/dev/null/gegevens"));
    return true;
}();

} // namespace
