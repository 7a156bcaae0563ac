#pragma once
// The results entry window: the last schedule with its scores, narrowed by pool, field and team.
// Keyboard first: typing in a row opens its result cell, Enter stores the result and moves to the
// next shown match without one, an empty cell clears it. A refused text is told in the window
// itself, and nothing is stored. The results live in the shared state; every change is signalled
// so the application writes the tournament file and the standings follow.
#include "besturingen.h"
#include "schema/uitslaginvoer.h"
#include "vensterregels/staat.h"

#include <QWidget>

#include <optional>
#include <set>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace wp {

class uitslagmodel;

class frmuitslagen : public QWidget {
    Q_OBJECT
public:
    explicit frmuitslagen(staat& gedeeld, QWidget* ouder = nullptr);

    // Refills filters and table from the shared state (after a generation or an opened file),
    // keeping the chosen filters where they still exist. `nieuwschema`: the matches changed, so
    // the undo steps go; false after a name was corrected, when they still hold.
    void vernieuw(bool nieuwschema = true);
    // Stores `tekst` as the result of shown row `rij`: true when stored or cleared, or when the
    // user, asked, kept what is stored (the cell then closes with nothing changed).
    bool voerin(int rij, const QString& tekst);
    // What the window says about the tournament file and, once one is chosen, the scoreboard page,
    // in the line under the grid.
    statusregel& status() { return statusregels; }

    uitslagmodel* model() const { return model_; }

    // Withdraws team `team` of pool `poule`: its open matches become forfeits with `score`, as
    // one undo step. Nothing when done (told in the message line), else the refusal.
    std::optional<QString> trekterug(int poule, int team, const uitslag& score);

    // Ctrl+Z and Ctrl+Shift+Z: the last stored, changed or cleared result (or withdrawal) taken
    // back or done again, told in the message line. False when there is nothing to take back or
    // redo.
    bool ongedaanmaken();
    bool opnieuwdoen();
    // Focus to the grid on the first shown match without a result.
    void naareersteopen();
    // Ctrl+G: the match with this number in the grid, the filters opened up when it is hidden.
    bool ganaarwedstrijd(const QString& nummer);

    QLabel* lblpoule = nullptr;
    QComboBox* cmbpoule = nullptr;
    QLabel* lblveld = nullptr;
    QComboBox* cmbveld = nullptr;
    QLabel* lblteam = nullptr;
    QComboBox* cmbteam = nullptr;
    QTableView* grduitslagen = nullptr;
    QLabel* lbluitleg = nullptr;
    QLabel* lblmelding = nullptr;
    QLabel* lblopgeslagen = nullptr;
    QLabel* lblganaar = nullptr;
    QLineEdit* txtganaar = nullptr;
    QLabel* lblleeg = nullptr; // instead of the grid while there is no schedule
    QAction* menongedaan = nullptr;
    QAction* menopnieuw = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* object, QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // The controls in their table: the filters, the go-to box, the grid and the lines below it.
    void maakbesturingen();
    // The three filters and their labels.
    void richtfiltersin();
    // The go-to box: Enter goes to the match typed.
    void maakganaar();
    // The grid: its model, its result cell's editor, selection and keys.
    void richtroosterin();
    // The grid's columns: widths, headers and the names' share of extra width.
    void richtkolommenin();
    // One change of one match's result, as it can be taken back.
    struct stap {
        wedstrijdsleutel sleutel;
        std::optional<uitslag> voor, na;
        // Final-round results the change dropped, put back when it is undone.
        std::vector<verlorenuitslag> vervallen;
        // Forfeits the change made: of a withdrawn team's final-round match it made known, or
        // all those of a withdrawal.
        std::vector<uitslagwijziging> reglementair;
        // A withdrawal (`sleutel`, `voor` and `na` unused).
        std::optional<wp::terugtrekking> teruggetrokken;
    };
    // The evening changed: the grid follows (the names too when the schedule's texts changed).
    void avondgewijzigd(const avondwijziging& w);
    // Moves the last step of `van` to `naar`, and takes it back (`terugnemen`) or does it again.
    // False when `van` is empty.
    bool verplaatsstap(std::vector<stap>& van, std::vector<stap>& naar, bool terugnemen);
    // Takes the result step `st` back, or does it again, and says so in the message line.
    void zetstap(const stap& st, bool terugnemen);
    // Takes the withdrawal step `st` back, or does it again.
    void zetterugtrekking(const stap& st, bool terugnemen);
    // Puts `waarde` as the result of `sleutel` (nullopt: none), and the results `terugzetten`
    // again; with `volg` the forfeits it makes due too (kept in laatstereglementair). Returns the
    // final-round results that were dropped.
    std::vector<verlorenuitslag> zetuitslag(const wedstrijdsleutel& sleutel,
                                            const std::optional<uitslag>& waarde,
                                            const std::vector<verlorenuitslag>& terugzetten = {},
                                            bool volg = true);
    // The match number and its teams, "6: Oranje – Wit", of schedule row `rij`.
    QString wedstrijdnaam(std::size_t rij, bool metteams) const;
    std::optional<std::size_t> rijvan(const wedstrijdsleutel& sleutel) const;
    void meld(const QString& tekst, bool fout);
    void werkactiesbij();
    void filter();
    void ganaar(int rij);
    void verder();
    void schik();

    staat& gedeeld;
    uitslagmodel* model_ = nullptr;
    int volgende = -1; // where Enter goes once the editor has closed; -1: stay
    std::vector<stap> terug, vooruit;
    std::vector<uitslagwijziging> laatstereglementair; // the forfeits the last zetuitslag() made
    // Matches whose result changed elsewhere (a phone, another window) since this window last
    // entered them: typing over one asks first, as undoing a step over one does.
    std::set<wedstrijdsleutel> vanelders;
    int eigen = 0; // inside a change of this window's own
    statusregel statusregels{[this] { schik(); }};
};

} // namespace wp
