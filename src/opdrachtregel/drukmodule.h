#pragma once
// The command line's printing as a module it loads only when a PDF is asked for: every other run
// then starts on Qt Core alone (loading Qt Gui takes longer than all the rest of a --version run).
// The module is built from printing and core; the command line resolves these two functions.
class QCoreApplication;
class QTextStream;

namespace wp {
struct opdracht;
struct uitvoering;
class werkmap;
} // namespace wp

extern "C" {
// The application for printing: a QGuiApplication, on the offscreen platform unless one is set,
// since PDF output needs fonts but never a screen.
QCoreApplication* wp_drukapp(int& argc, char** argv);
// The PDF files of `o` for the run `r`, in order: --bladen-pdf (filled with the run's results),
// --lijst-pdf, --velden-pdf, --teams-pdf and --stand-pdf; the first that cannot be written stops.
// Messages go to `fout`. Returns an `uitgang` code.
int wp_drukaf(const wp::opdracht& o, const wp::uitvoering& r, const wp::werkmap& map, QTextStream& fout);
}

namespace wp {
using drukappfunctie = decltype(&wp_drukapp);
using drukaffunctie = decltype(&wp_drukaf);
} // namespace wp
