#pragma once
// The main window: pools, teams and fields are entered here, and its controls are where the
// competition lives (teams in the pool lists, modes in the mode buttons' captions).
#include "basis/uitkomst.h"
#include "basis/werkmap.h"
#include "model/competitie.h"
#include "schema/loting.h"
#include "vensterregels/indeling.h"
#include "vensterregels/staat.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QKeyEvent;
class QDropEvent;
class QPushButton;

namespace wp {

class frmimport;
class frmopties;
struct besturing;
struct importplan;
struct importkeuze;
struct teamlijst;

class menstart : public QMainWindow {
    Q_OBJECT
public:
    menstart(staat& gedeeld, const werkmap& map, frmopties& opties, lotgenerator& generator,
             QWidget* ouder = nullptr);

    // The start-up sequence (also "&Nieuw"): start values, recht.fnt, empty pools, layout,
    // optie.dat. A failure carries the message of the first file that fails; the sequence stops
    // there.
    uitkomst startvolgorde();
    uitkomst initialiseer();
    void wisteams();

    void toonpoules(int n);
    void plaatsknoppen();
    void toonvelden(int n);

    // The competition as the controls hold it now.
    competitie huidigecompetitie() const;
    // Puts a whole competition into the controls: all seven lists, the modes, the counts and
    // every option box (what opening a tournament file restores).
    void toonwedstrijd(const competitie& c);

    // The layout in exact twips as last computed (for the windows that follow it and for tests).
    const std::vector<kolom>& poulekolommen() const { return poulekolommen_; }
    const knoppenplaats& knoppen() const { return knoppen_; }
    const std::vector<double>& veldlinks() const { return veldlinks_; }

    std::array<QPushButton*, maxpoules> comaantal{};
    std::array<QLineEdit*, maxpoules> txtteam{};
    std::array<QListWidget*, maxpoules> lstpoule{};
    std::array<QLabel*, maxvelden> picveld{};
    QPushButton* compouleplus = nullptr;
    QPushButton* compoulemin = nullptr;
    QPushButton* comveldplus = nullptr;
    QPushButton* comveldmin = nullptr;
    QPushButton* comannuleren = nullptr;    // "&Loten": draws lots
    QCheckBox* chkclubsuitelkaar = nullptr; // the draw spreads each club's teams over the pools
    QPushButton* comwis = nullptr;
    QPushButton* comschema = nullptr;
    QLabel* opmerking = nullptr;
    QMenu* menbestand = nullptr;
    QAction* mennieuw = nullptr;
    QAction* menopvragen = nullptr;
    QMenu* menrecent = nullptr;       // "Recente bestanden": the files opened or saved last
    QAction* menimporteren = nullptr; // "&Teams importeren...": a team list from a spreadsheet
    QAction* menopslaan = nullptr;
    QAction* mentoernooiopslaan = nullptr; // Ctrl+S: the bound file, or save as a tournament
    QAction* menprinten = nullptr;
    QAction* menongedaan = nullptr; // "Ongedaan maken": undoes the last draw
    QAction* menafsluiten = nullptr;
    QAction* menkopie = nullptr;
    QAction* menopties = nullptr;
    QMenu* menuitslagen = nullptr;
    QAction* meninvoeren = nullptr;
    QAction* menstand = nullptr;
    QAction* menveldlijsten = nullptr;
    QAction* menteamschemas = nullptr;
    QAction* menstandafdrukken = nullptr;
    QAction* menscorebord = nullptr;
    QAction* mennetwerk = nullptr;
    QAction* meneindronde = nullptr;
    QAction* menschemaeindronde = nullptr;
    QAction* meneindstand = nullptr;
    QAction* menterugtrekken = nullptr;
    QMenu* menavond = nullptr;
    QAction* menavondbeginnen = nullptr;
    QAction* menvelden = nullptr;

    // Asked before the window closes and before "&Nieuw": false keeps everything as it is.
    void zetverlieswacht(std::function<bool()> wacht) { verlieswacht = std::move(wacht); }
    // Asked before the window closes, before the loss of work: false keeps the program running.
    void zetsluitwacht(std::function<bool()> wacht) { sluitwacht = std::move(wacht); }

    // Opens a competition file or (through toernooigevraagd) a tournament file, as "Op&vragen"
    // does with the file chosen.
    void openbestand(const QString& pad);
    // At start: the tournament worked with last, when it is still there, is offered for opening.
    void biedlaatsteaan();

    // Applies the menu table's rules of when an item can be chosen: the printouts of the last
    // schedule only once there is one with matches.
    void werkuitslagenmenubij();

Q_SIGNALS:
    void opslaangevraagd();
    void toernooiopslaangevraagd();
    void uitprintengevraagd();
    void schemagevraagd();
    void invoerengevraagd();
    void standgevraagd();
    void veldlijstengevraagd();
    void teamschemasgevraagd();
    void standafdrukkengevraagd();
    void scorebordgevraagd();
    void netwerkgevraagd();
    // "&Nieuw" has run: no tournament file takes the changes any more.
    void nieuwbegonnen();
    // Something of the competition changed in this window: teams, modes, counts, the draw.
    void competitiegewijzigd();
    // The name of team `positie` (1-based) of pool `poule` was corrected in its list.
    void teamhernoemd(int poule, int positie, const QString& oud, const QString& nieuw);
    void eindrondegevraagd();
    void schemaeindrondegevraagd();
    void eindstandgevraagd();
    void terugtrekkengevraagd();
    void avondbeginnengevraagd();
    void veldengevraagd();
    // "Op&vragen" chose a tournament file: the application opens it.
    void toernooigevraagd(const QString& pad);
    // A start-up file failed at "&Nieuw" or "&Opties": the program must end with this text.
    void fataal(const QString& tekst);
    // The window was closed or "&Afsluiten" chosen: the program ends.
    void afgesloten();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* object, QEvent* e) override;

private:
    struct menuregel;
    static std::vector<menuregel> menutabel();
    std::vector<besturing> maakbesturingen();
    // The pool list, entry box and mode button of pool i (0-based): their signals and actions.
    void koppelpoule(int i);
    // Pool `i`'s context menu command that marks or unmarks the current team as seed.
    void maakreekshoofdactie(int i);
    // Pool `i`'s team names corrected in place, each correction told (teamhernoemd).
    void maakhernoembaar(int i);
    void koppelknoppen();
    void bouwmenus();
    bool heeftschema() const;
    void afsluiten();
    void wisselmodus(int i);
    void voegteamtoe(int i);
    // The plus and minus buttons: `aantal` becomes `nieuw` and is shown by `toon`, within
    // 1..`maximum`; at an edge nothing changes.
    void zetaantal(int& aantal, int nieuw, int maximum, void (menstart::*toon)(int));
    void wisselectie();
    void kopieer();
    void lotenuit();
    // Whether the pools may become `na` (from `voor`): yes, or the user agreed to lose the results
    // it would cost.
    bool magindelen(const std::vector<QStringList>& voor, const std::vector<QStringList>& na);
    // Puts `na` into the shown pools after a draw or a move that started from `voor`, once the
    // user agreed to lose the results it would cost; false when the user said no.
    bool pasindelingtoe(const std::vector<QStringList>& voor, const std::vector<QStringList>& na,
                        const QString& wat);
    void onthoudstap(const std::vector<QStringList>& voor, const std::vector<QStringList>& na,
                     const QString& wat);
    void werkongedaanbij();
    // Moves the team at `rij` of pool `van` (0-based) to `naarrij` of pool `naar`, keeps it
    // selected and focused there.
    void verplaats(int van, int rij, int naar, int naarrij);
    bool verplaatsmettoetsen(int i, const QKeyEvent* e);
    bool laatvallen(int i, QDropEvent* e);
    void teamgetypt(int i);
    // A key pressed in a team box: a character or a paste that would make the name longer than a
    // file keeps is refused (a paste cut to fit) and the help line says why. True when handled.
    bool typinteam(QLineEdit* vak, const QKeyEvent* k);
    // The seeds as the lists mark them, and marking them again after the lists were refilled.
    QStringList reekshoofden() const;
    void markeerreekshoofden(const QStringList& namen);
    // The context menu's "&Reekshoofd" on the current team of pool i (0-based).
    void zetreekshoofd(int i, bool aan);
    void ongedaanmaken();
    // A team list from a file ("&Teams importeren...") or pasted into pool `i` (0-based), shown in
    // the preview; rows without a pool go to pool A or to the pool pasted into.
    void importeerteams();
    void plakteams(int i);
    void toonimport(teamlijst lijst, const QString& bron, const importkeuze& keuze);
    // The preview's plan into the lists, one step for Ctrl+Z; false when the user kept the
    // results it would cost.
    bool pasimporttoe(const importplan& plan);
    void zetgetoondepoules(const std::vector<QStringList>& poules);
    void zetminimummaat();
    void nieuw();
    void opvragen();
    void vulrecent();
    void openopties();
    QString hulptekst(const QObject* object) const;
    std::vector<QStringList> getoondepoules() const;

    staat& gedeeld;
    const werkmap& map;
    frmopties& optievenster;
    lotgenerator& generator;
    lotingherstel lotingterug;
    QWidget* achtergrond = nullptr;
    std::vector<kolom> poulekolommen_;
    knoppenplaats knoppen_;
    std::vector<double> veldlinks_;
    bool buitenmaatgezet = false;
    std::function<bool()> verlieswacht;
    std::function<bool()> sluitwacht;
    // What each undo step of lotingterug did ("Loting"); an import also keeps the pool count and
    // the seeds it replaced.
    struct stapnaam {
        QString wat;
        int aantalpoules = 0; // 0: the step left the count as it was
        std::optional<QStringList> zaden;
    };
    std::vector<stapnaam> stapnamen;
    frmimport* importvenster = nullptr;
    bool tevelang = false;    // a paste into a team box was cut: its edit keeps the message
    int laatstelijst = -1;    // the pool list that had the focus last, 0-based; -1 none yet
    QStringList gewistezaden; // seeds wiped since the last undo, marked again when it brings them back
};

} // namespace wp
