#pragma once
// The application object: owns the shared state, the working directory, the random generator and
// the windows, runs start-up and ends the program.
#include "basis/werkmap.h"
#include "bestanden/toernooibestand.h"
#include "bestanden/toernooibinding.h"
#include "schema/loting.h"
#include "vensterregels/staat.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTime>

#include <functional>
#include <memory>
#include <optional>

namespace wp {

struct drukstuk;
class frmnetwerk;
class frmeindronde;
class frmeindstand;
class frmopslaan;
class frmschemaeindronde;
class frmopties;
class frmprinter;
class frmquery;
class frmstand;
class frmterugtrekken;
class frmvelden;
class frmuitslagen;
class menstart;
class result;
class zaalserver;
class zaalsite;
class toepassingsbron;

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

    staat& gedeeld() { return gedeeld_; }
    const werkmap& map() const { return map_; }
    lotgenerator& generator() { return generator_; }
    menstart& hoofdvenster() { return *hoofdvenster_; }
    frmopties& optievenster() { return *optievenster_; }
    // The results window, or nullptr before the first generation and after the user closed it.
    result* resultatenvenster() const;
    // The dialogs, created at their first showing (nullptr before).
    frmopslaan* opslaanvenster() const { return opslaanvenster_.get(); }
    frmquery* queryvenster() const { return queryvenster_.get(); }
    frmprinter* printvenster() const { return printvenster_.get(); }
    frmuitslagen* invoervenster() const { return invoervenster_.get(); }
    frmstand* standvenster() const { return standvenster_.get(); }
    frmnetwerk* netwerkvenster() const { return netwerkvenster_.get(); }
    // The venue's site and server, made with the network dialog (nullptr before).
    zaalsite* netwerksite() const { return site.get(); }
    zaalserver* netwerkserver() const { return server.get(); }
    // "&Netwerk...": the dialog, made (with the site and the stopped server) at its first showing.
    void toonnetwerk();
    // A result from the network: stored as one typed in the entry window, and kept in the history.
    schrijfuitkomst netwerkuitslag(const netwerkinvoer& n);
    frmeindronde* eindrondevenster() const { return eindrondevenster_.get(); }
    frmschemaeindronde* schemaeindrondevenster() const { return schemaeindrondevenster_.get(); }
    frmeindstand* eindstandvenster() const { return eindstandvenster_.get(); }
    frmterugtrekken* terugtrekvenster() const { return terugtrekvenster_.get(); }
    // The organiser's desk of the live evening, made at its first showing (nullptr before).
    frmvelden* veldenvenster() const { return veldenvenster_.get(); }
    // "Avond &beginnen": the live evening begins now; a refusal is shown.
    void beginavond();
    // "&Velden": the desk.
    void toonvelden();
    // "Team terugtrekken...": the dialog, made at its first showing.
    void toonterugtrekken();
    // "OK" in the final round's settings: in force for the next generation and, on a schedule that
    // exists, put into it at once (pool matches and their results untouched; final-round results
    // that no longer hold are asked about first). Nothing when taken; else the refusal, or an empty
    // text when the user kept the old settings.
    std::optional<QString> zeteindronde(const eindrondeinstelling& e);

    // "&Schema genereren": generates from the windows' state and shows the outcome.
    void genereer();
    // Opens a tournament file: all or nothing; a bad file gives a message and changes nothing.
    void opentoernooi(const QString& pad);
    // Writes everything to `pad`; on success the file takes every later change.
    schrijfuitkomst bewaartoernooi(const QString& pad);
    // Everything the planner holds now, as the tournament file keeps it; without `metschema` the
    // schedule and the results are left out.
    toernooi huidigtoernooi(bool metschema = true) const { return gedeeld_.avond.alstoernooi(metschema); }
    // The bound tournament file with its lock and journal.
    const toernooibinding& binding() const { return gedeeld_.avond.binding(); }
    // Waits for a write of the bound file still running after a generation, and tells its outcome
    // in the windows (done by itself once the write ends).
    void wachtopbestand();

protected:
    bool eventFilter(QObject* object, QEvent* e) override;

private:
    void verbindavond();
    // Every view follows a change of the evening.
    void avondgewijzigd(const avondwijziging& w);
    void verbindhoofdvenster();
    void verbindopties();
    // What the watcher of the bound file does when the file is removed or moved away.
    void verbindbewaker();
    void meldfout(const QString& tekst);
    void fataal(const QString& tekst);
    void beeindig(int status);
    result& maakresultaten();
    void toonopslaan();
    void toonquery();
    void toonprinter();
    void druklijst();
    void toonuitslagen();
    void toonstand();
    // The venue printouts and the scoreboard page of the last schedule.
    const speelschema* schemavooruitvoer();
    // The printout with the tournament's name and today's date at the foot of its pages.
    drukstuk mettoernooi(drukstuk stuk) const;
    void drukveldlijsten();
    void drukteamschemas();
    void drukstand();
    void kiesscorebord();
    schrijfuitkomst schrijfscorebord(const QString& pad, const QTime& tijd);
    void werkscorebordbij();
    void meldscorebord(const QString& tekst);
    frmuitslagen& maakinvoer();
    frmstand& maakstand();
    void tooneindrondeinstelling();
    void toonschemaeindronde();
    void tooneindstand();
    void drukeindronde();
    void drukeindstand();
    // A window that shows the file's and the scoreboard's state, made on first use `afstand`
    // pixels right of and below the main window and connected by `verbind`.
    template <typename W, typename F> W& statusvenster(std::unique_ptr<W>& w, int afstand, F verbind);
    // Hands the file's and the scoreboard's state to a status window, or to every one there is.
    template <typename W> void geefstatus(W& w);
    void toonstatus();
    // The windows every change of the results follows: the bracket, the final standings and, when
    // shown, the withdrawal.
    void vernieuweindvensters();
    // The whole file now, or on a worker thread when `opachtergrond` (a large new schedule).
    void herschrijfgebonden(bool opachtergrond = false);
    // The outcome of a write on the worker thread, when there is one, in the windows.
    void meldbestand(const std::optional<schrijfuitkomst>& u);
    // Whether a file is bound; lets go of it once the windows no longer name one ("&Nieuw", a
    // competition file opened).
    bool volgbinding();
    void meldstatus(const QString& tekst);
    void schemagewijzigd();
    // The views the application keeps itself follow a change: the venue's site, the network
    // window, the menu's rules and the withdrawal dialog.
    void volgvensters();
    void hernoem(int poule, int positie, const QString& oud, const QString& nieuw);
    void plancompetitie();
    void onthoudcompetitie();
    // Before quitting or "&Nieuw": true when nothing is lost (the user saved, said "Nee", or
    // nothing exists only in the program).
    bool magweg();
    // The save-file chooser for a tournament file and the save; false when cancelled or failed
    // (the failure shown).
    bool bewaarelders(const QString& titel);
    // A write to the bound file failed: once while the file is gone, the offer to save elsewhere.
    void naschrijven(const schrijfuitkomst& u);
    // Watches the bound file, so the windows say at once when it is removed or moved away.
    void bewaakbestand();

    werkmap map_;
    staat gedeeld_;
    lotgenerator generator_;
    std::unique_ptr<frmopties> optievenster_; // created first: the main window fills it
    std::unique_ptr<menstart> hoofdvenster_;
    QPointer<result> resultatenvenster_; // deletes itself when closed; made anew by the next generation
    QObject* resultatenfilter = nullptr; // the window the event filter watches, only compared
    std::unique_ptr<frmopslaan> opslaanvenster_;
    std::unique_ptr<frmquery> queryvenster_;
    std::unique_ptr<frmprinter> printvenster_;
    std::unique_ptr<frmuitslagen> invoervenster_;
    std::unique_ptr<frmstand> standvenster_;
    std::unique_ptr<toepassingsbron> netwerkbron;
    std::unique_ptr<zaalsite> site;
    std::unique_ptr<zaalserver> server;
    std::unique_ptr<frmnetwerk> netwerkvenster_;
    // The venue's network as the bound file keeps it (its links' verifiers, where it was served).
    zaalinstelling zaal_;
    // The links of the bound file taken into the site when the network starts; new codes and a
    // stop kept in the file.
    void zaalgestart(bool aan);
    void zaalcodesvernieuwd();
    std::unique_ptr<frmeindronde> eindrondevenster_;
    std::unique_ptr<frmterugtrekken> terugtrekvenster_;
    std::unique_ptr<frmschemaeindronde> schemaeindrondevenster_;
    std::unique_ptr<frmeindstand> eindstandvenster_;
    std::unique_ptr<frmvelden> veldenvenster_;
    QString bestandsstatus;   // what the windows say about the tournament file
    QString scorebordmelding; // ... and about the scoreboard page
    QString eindestatus;      // ... and when the schedule ends
    QRect resultaatvak;       // where the results window was when it was closed last
    eindefunctie einde;
    bool beeindigd = false;
    toernooi bewaardecompetitie; // the competition as last written to the bound file
    bool competitiegepland = false;
    bool bindingfout = false;   // the last write to the bound file failed
    bool wegaangeboden = false; // ... and, the file being gone, saving elsewhere was offered
    QFileSystemWatcher bewaker;
};

} // namespace wp
