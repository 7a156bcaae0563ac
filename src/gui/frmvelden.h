#pragma once
// The organiser's desk for the live evening ("Velden"): per field the match called there, since
// when and for how long, and the one expected next; the steps by hand (call a match to a field,
// a field out of use and back, a postponement, a break on the spot), the begin, and the evening's
// two settings. Everything follows the evening's notifications and the clock.
#include "vensterregels/staat.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;

namespace wp {

class frmvelden : public QWidget {
    Q_OBJECT
public:
    explicit frmvelden(staat& gedeeld, QWidget* ouder = nullptr);

    // The table and the buttons from the evening as it stands now.
    void vernieuw();

    QTableWidget* grdvelden = nullptr;
    QLabel* lbltoestand = nullptr;
    QPushButton* combeginnen = nullptr;
    QSpinBox* spnwedstrijd = nullptr;
    QComboBox* cmbveld = nullptr;
    QPushButton* comroepen = nullptr;
    QPushButton* comveld = nullptr; // "Veld uit" / "Veld in" for the field chosen
    QSpinBox* spnminuten = nullptr;
    QPushButton* comuitstel = nullptr;
    QPushButton* compauze = nullptr;
    QComboBox* cmbtoewijzing = nullptr;
    QSpinBox* spnrust = nullptr;
    QLabel* lblmelding = nullptr;

private:
    // A step of the organiser's now; a refusal is told in the window.
    void doe(verloopstap s);
    int gekozenveld() const;
    void werkknoppenbij();

    staat& gedeeld;
    QTimer* klok = nullptr;
};

} // namespace wp
