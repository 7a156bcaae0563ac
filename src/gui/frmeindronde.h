#pragma once
// "Eindronde": the settings of the final round. How many of each pool go through (0: none), how
// the bracket is filled and which places are played out. "OK" hands the settings to the
// application, which checks them against the pools and asks before results are lost; a refusal
// is told in the window and the window stays, "Annuleren" leaves everything as it was.
#include "besturingen.h"
#include "model/competitie.h"

#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace wp {

class frmeindronde : public QWidget {
    Q_OBJECT
public:
    // Takes the settings: nothing when they are in force, else what to say in the window (empty
    // when the user chose to keep the old ones).
    using toepasfunctie = std::function<std::optional<QString>(const eindrondeinstelling&)>;

    explicit frmeindronde(toepasfunctie toepassen, QWidget* ouder = nullptr);

    // The controls show `e`; the message line is cleared.
    void zet(const eindrondeinstelling& e);
    eindrondeinstelling waarden() const;

    QLabel* lblaantal = nullptr;
    QSpinBox* spnaantal = nullptr;
    QLabel* lblschema = nullptr;
    QComboBox* cmbschema = nullptr;
    QLabel* lblplaatsen = nullptr;
    QComboBox* cmbplaatsen = nullptr;
    QLabel* lbluitleg = nullptr;
    QLabel* lblmelding = nullptr;
    QPushButton* comok = nullptr;
    QPushButton* comannuleren = nullptr;

protected:
    // As in a dialog: Enter (wherever the focus is) is "OK", Escape is "Annuleren".
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ok();
    void werkbij();

    toepasfunctie toepassen;
};

} // namespace wp
