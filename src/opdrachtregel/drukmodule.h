#pragma once
// The command line's printing as a Qt plugin it loads only when a PDF is asked for: every other
// run then starts on Qt Core alone (loading Qt Gui takes longer than all the rest of a --version
// run). The plugin is built from printing and core; QPluginLoader checks that it was built
// against a compatible Qt and that it implements this interface's version.
#include <QString>
#include <QtPlugin>

#include <utility>
#include <vector>

class QCoreApplication;
class QTextStream;

namespace wp {

struct opdracht;
struct uitvoering;
class werkmap;

class drukmodule {
public:
    virtual ~drukmodule() = default;
    // The application for printing: a QGuiApplication, on the offscreen platform unless one is
    // set, since PDF output needs fonts but never a screen.
    virtual QCoreApplication* maakapp(int& argc, char** argv) = 0;
    // The PDF files of `o` for the run `r`, in order: --bladen-pdf (filled with the run's
    // results), --lijst-pdf, --velden-pdf, --teams-pdf, --eindronde-pdf, --stand-pdf and --eindstand-pdf; the
    // first that cannot be written stops. Messages go to `fout`. Returns an `uitgang` code.
    virtual int drukaf(const opdracht& o, const uitvoering& r, const werkmap& map, QTextStream& fout) = 0;
    // The field sheets of --serveer --veldbladen-pdf at `pad`: each field and its whole link, and
    // the tournament's name and date. The message when the file could not be written, else empty.
    virtual QString veldbladen(const QString& pad, const std::vector<std::pair<int, QString>>& links,
                               const QString& toernooi) = 0;
};

} // namespace wp

#define WP_DRUKMODULE_IID "nl.wedstrijdplanner.drukmodule/2"
Q_DECLARE_INTERFACE(wp::drukmodule, WP_DRUKMODULE_IID)
