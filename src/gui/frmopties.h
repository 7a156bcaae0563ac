#pragma once
// The options dialog: the time settings of the schedule live in its boxes as plain texts.
// Modeless and fixed in size; "OK" only hides it, so the values stay.
#include "basis/uitkomst.h"
#include "basis/werkmap.h"
#include "model/competitie.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace wp {

class frmopties : public QDialog {
    Q_OBJECT
public:
    explicit frmopties(const werkmap& map, QWidget* ouder = nullptr);

    // Loads the last record of optie.dat into the match duration, time between matches, start
    // time and check box; the break boxes are left alone. A failure's message names the file;
    // then nothing changed.
    uitkomst leesopties();

    // All seven texts and the check box as they stand.
    opties waarden() const;
    void zetopties(const opties& o);
    // What opening a competition file puts back: four texts exactly as stored.
    void zetwedstrijdopties(const QString& duurwedstrijd, const QString& duurpauze, const QString& beginuur,
                            const QString& beginmin);

    QLineEdit* txtduurwedstrijd = nullptr;
    QLineEdit* txtduurpauze = nullptr;
    QLineEdit* txtbeginuur = nullptr;
    QLineEdit* txtbeginmin = nullptr;
    QLineEdit* txtuurpauze = nullptr;
    QLineEdit* txtminpauze = nullptr;
    QLineEdit* txtpauze = nullptr;
    QLineEdit* txttoernooi = nullptr; // the tournament's name, printed with the date
    QLabel* lbltoernooi = nullptr;
    QCheckBox* chkmeerdaneen = nullptr;
    QPushButton* comok = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    std::array<QLabel*, 3> Label3{};
    std::array<QLabel*, 2> Label5{};

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The controls in their table: the labels, then the boxes in the tab order.
    void maakbesturingen();
    // The labels' alignment, the check box's start, the rest of the tab order and "OK".
    void richtin();

    const werkmap& map;
    bool buitenmaatgezet = false;
};

} // namespace wp
