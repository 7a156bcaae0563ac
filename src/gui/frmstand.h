#pragma once
// The standings window: per pool of the last schedule a table of its teams in ranking order, the
// ranking rule in one line, and the points for a win, a draw and a loss, which are set here. It
// follows every change of the results at once (vernieuw()), and writes the standings as a CSV
// file ("Opslaan als CSV...").
#include "besturingen.h"
#include "model/competitie.h"
#include "schema/loting.h"
#include "vensterregels/staat.h"

#include <QWidget>

#include <array>
#include <vector>

class QAction;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTableView;

namespace wp {

class eindstandmodel;
class standmodel;

class frmstand : public QWidget {
    Q_OBJECT
public:
    explicit frmstand(staat& gedeeld, QWidget* ouder = nullptr);

    // Recomputes the standings of pool `poule` (1..7), or of every pool for 0, and takes the
    // points settings over from the shared state.
    void vernieuw(int poule = 0);
    // What the window says about the tournament file, the schedule's end and, once one is
    // chosen, the scoreboard page, in the lines at its foot.
    statusregel& status() { return statusregels; }

    standmodel* model(int poule) const { return modellen[std::size_t(poule - 1)]; }

    // Ctrl+Z / Ctrl+Shift+Z: the last change of the points taken back or done again.
    bool ongedaanmaken();
    bool opnieuwdoen();

    QLabel* lblwinst = nullptr;
    QSpinBox* spnwinst = nullptr;
    QLabel* lblgelijk = nullptr;
    QSpinBox* spngelijk = nullptr;
    QLabel* lblverlies = nullptr;
    QSpinBox* spnverlies = nullptr;
    QPushButton* comcsv = nullptr;
    QPushButton* comlotgelijk = nullptr; // settles the full ties by lot
    QScrollArea* scrstand = nullptr;
    std::array<QLabel*, maxpoules> lblstandpoule{};
    std::array<QTableView*, maxpoules> grdstand{};
    // Under each table: how teams on the same points were told apart, and a full tie that
    // decides who goes on to the final round while it is not settled.
    std::array<QLabel*, maxpoules> lbltoelichting{};
    // The final ranking under the pools, while the schedule has a final round.
    QLabel* lbleindstand = nullptr;
    QTableView* grdeindstand = nullptr;
    eindstandmodel* eindmodel() const { return eindmodel_; }
    QLabel* lblregel = nullptr;
    QLabel* lblopgeslagen = nullptr;
    QLabel* lblleeg = nullptr; // instead of the tables while there is no schedule
    QLabel* lblmelding = nullptr;
    QAction* menongedaan = nullptr;
    QAction* menopnieuw = nullptr;

    // The program's one generator, for the lot of a tie; the window draws with its own until set.
    void zetgenerator(lotgenerator& g) { generator = &g; }

protected:
    bool eventFilter(QObject* object, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // The controls in their table: the points, the buttons, per pool a title and a table, the
    // final ranking, and the lines at the foot.
    void maakbesturingen();
    // The three points boxes, each with its label.
    void richtpuntenin();
    void maakacties();
    // The pools' titles and tables.
    void richtpoulesin();
    // The final ranking's table under the pools.
    void richteindstandonderin();
    void puntengezet();
    void zetpunten(const puntentelling& p);
    // One step of the points history: the last of `van` comes back, the points now go to `naar`;
    // `melding` (with %1 for the points) says what was done. False when `van` is empty.
    bool neemstap(std::vector<puntentelling>& van, std::vector<puntentelling>& naar, const QString& melding);
    void werkactiesbij();
    void schik();
    void plaatsonder();
    void slaopalscsv();
    void lootgelijk();
    // The line under pool `poule`'s table.
    QString toelichtingvan(int poule) const;

    staat& gedeeld;
    QWidget* poulevlak = nullptr;
    std::array<standmodel*, maxpoules> modellen{};
    eindstandmodel* eindmodel_ = nullptr;
    bool meteindstand = false;
    statusregel statusregels{[this] { plaatsonder(); }};
    std::vector<puntentelling> terug, vooruit;
    lotgenerator eigen;
    lotgenerator* generator = &eigen;
};

} // namespace wp
