// Linked into every test program: however a test is started, by CTest or by hand, it has no
// default print destination and asks CUPS on a socket that cannot exist, so a test that gets
// through to a print queue fails instead of printing on the user's printer. A test that needs a
// queue points CUPS_SERVER at one it made itself, in main(), before anything asks CUPS.
#include <QByteArray>
#include <QtGlobal>

namespace {

const bool geenprinter = [] {
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    qputenv("CUPS_SERVER",
            QByteArrayLiteral("/dev/null/cups.sock")); // a path below a device file: never a socket
    return true;
}();

} // namespace
