#pragma once
// The standings window: per pool of the last schedule a table of its teams in ranking order, the
// ranking rule in one line, and the points for a win, a draw and a loss, which are set here. It
// follows every change of the results at once (vernieuw()), and writes the standings as a CSV
// file ("Opslaan als CSV...").
#include "besturingen.h"
#include "model/competitie.h"
#include "vensterregels/staat.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTableView;

namespace wp {

class standmodel;

class frmstand : public QWidget {
    Q_OBJECT
public:
    explicit frmstand(staat& gedeeld, QWidget* ouder = nullptr);

    // Recomputes the standings of pool `poule` (1..7), or of every pool for 0, and takes the
    // points settings over from the shared state.
    void vernieuw(int poule = 0);
    void zetopslagstatus(const QString& tekst);
    void zetscorebordstatus(const QString& tekst);

    standmodel* model(int poule) const { return modellen[std::size_t(poule - 1)]; }

    QLabel* lblwinst = nullptr;
    QSpinBox* spnwinst = nullptr;
    QLabel* lblgelijk = nullptr;
    QSpinBox* spngelijk = nullptr;
    QLabel* lblverlies = nullptr;
    QSpinBox* spnverlies = nullptr;
    QPushButton* comcsv = nullptr;
    QScrollArea* scrstand = nullptr;
    std::array<QLabel*, maxpoules> lblstandpoule{};
    std::array<QTableView*, maxpoules> grdstand{};
    QLabel* lblregel = nullptr;
    QLabel* lblopgeslagen = nullptr;

Q_SIGNALS:
    // The points settings changed (the shared state holds the new ones).
    void puntengewijzigd();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void puntengezet();
    void schik();
    void plaatsonder();
    void slaopalscsv();

    staat& gedeeld;
    QWidget* poulevlak = nullptr;
    std::array<standmodel*, maxpoules> modellen{};
    statusregel statusregels;
};

} // namespace wp
