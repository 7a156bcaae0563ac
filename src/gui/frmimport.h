#pragma once
// "Teams importeren": the preview of a team list before anything changes. It shows what will be
// taken, pool by pool, and every problem on a line of its own; "Verdelen met loting" spreads the
// rows without a pool by the draw, over as many pools as "Poules" says. "Importeren" is grey
// while a problem refuses the list, and hands the plan to the main window.
#include "invoer/teamlijst.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace wp {

class frmimport : public QWidget {
    Q_OBJECT
public:
    // Takes the plan; false when it was not taken (the user kept the results it would cost), and
    // the window then stays open.
    using toepasfunctie = std::function<bool(const importplan& plan)>;

    frmimport(lotgenerator& generator, toepasfunctie toepassen, QWidget* ouder = nullptr);

    // A new list from `bron` ("teams.xlsx", "het klembord"), placed as `keuze` says.
    void toonlijst(teamlijst lijst, const QString& bron, const importkeuze& keuze);

    const importplan& plan() const { return plan_; }

    QLabel* lblbron = nullptr;
    QTreeWidget* trvoorbeeld = nullptr;
    QLabel* lblproblemen = nullptr;
    QListWidget* lstproblemen = nullptr;
    QCheckBox* chkloten = nullptr;
    QLabel* lblpoules = nullptr;
    QSpinBox* spnpoules = nullptr;
    QLabel* lbluitleg = nullptr;
    QPushButton* comimporteren = nullptr;
    QPushButton* comannuleren = nullptr;

private:
    void werkbij();
    void importeer();

    lotgenerator& generator;
    toepasfunctie toepassen;
    teamlijst lijst;
    importkeuze keuze;
    importplan plan_;
};

} // namespace wp
