#pragma once
// The application object: owns the shared state, the working directory, the random generator and
// the windows, runs start-up and ends the program.
#include "loting.h"
#include "staat.h"
#include "werkmap.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

namespace wp {

class frmopslaan;
class frmopties;
class frmprinter;
class frmquery;
class menstart;
class result;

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
    frmopties& optievenster() { return *optiedialoog; }
    // The results window, or nullptr before the first generation and after the user closed it.
    result* resultatenvenster() const;
    // The dialogs, created at their first showing (nullptr before).
    frmopslaan* opslaanvenster() const { return opslaan.get(); }
    frmquery* queryvenster() const { return query.get(); }
    frmprinter* printvenster() const { return printkeuze.get(); }

    // "&Schema genereren": generates from the windows' state and shows the outcome.
    void genereer();

private:
    void meldfout(const QString& tekst);
    void fataal(const QString& tekst);
    void beeindig(int status);
    result& maakresultaten();
    void toonopslaan();
    void toonquery();
    void toonprinter();
    void druklijst();

    werkmap werkmapje;
    staat toestand;
    lotgenerator lot;
    std::unique_ptr<frmopties> optiedialoog; // created first: the main window fills it
    std::unique_ptr<menstart> venster;
    QPointer<result> resultaten; // deletes itself when closed; made anew by the next generation
    std::unique_ptr<frmopslaan> opslaan;
    std::unique_ptr<frmquery> query;
    std::unique_ptr<frmprinter> printkeuze;
    eindefunctie einde;
    bool beeindigd = false;
};

} // namespace wp
