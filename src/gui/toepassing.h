#pragma once
// The application object: owns the shared state, the working directory, the random generator and
// the windows, runs start-up and ends the program.
#include "loting.h"
#include "staat.h"
#include "werkmap.h"

#include <QObject>

#include <functional>
#include <memory>

namespace wp {

class frmopties;
class menstart;

class toepassing : public QObject {
    Q_OBJECT
public:
    explicit toepassing(werkmap map, QObject* ouder = nullptr);
    ~toepassing() override;

    // Runs the start-up sequence and shows the main window. Returns 0, or 1 after a start-up file
    // failed (the message has then been shown and printed on stderr).
    int start();

    // How the running program ends; QCoreApplication::exit by default. Tests replace it.
    using eindefunctie = std::function<void(int status)>;
    void zeteinde(eindefunctie einde);

    staat& gedeeld() { return toestand; }
    const werkmap& map() const { return werkmapje; }
    lotgenerator& generator() { return lot; }
    menstart& hoofdvenster() { return *venster; }
    frmopties& optievenster() { return *opties; }

private:
    void meldfout(const QString& tekst);
    void fataal(const QString& tekst);
    void beeindig(int status);

    werkmap werkmapje;
    staat toestand;
    lotgenerator lot;
    std::unique_ptr<frmopties> opties; // created first: the main window fills it
    std::unique_ptr<menstart> venster;
    eindefunctie einde;
    bool beeindigd = false;
};

} // namespace wp
