#pragma once
// "Team terugtrekken": the organiser picks a pool and a team and sets the forfeit score once; the
// window says how many matches become forfeits. "OK" asks for confirmation, naming that number,
// and hands the withdrawal to the application; a refusal is told in the window, which stays.
#include "besturingen.h"
#include "vensterregels/staat.h"

#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace wp {

class frmterugtrekken : public QWidget {
    Q_OBJECT
public:
    // Withdraws the team: nothing when done, else the refusal to show.
    using toepasfunctie = std::function<std::optional<QString>(int poule, int team, const uitslag& score)>;

    frmterugtrekken(const staat& gedeeld, toepasfunctie toepassen, QWidget* ouder = nullptr);

    // Pools and teams from the schedule as it stands, the choice kept where it still exists; the
    // forfeit score stays as last typed.
    void vernieuw();

    QLabel* lblpoule = nullptr;
    QComboBox* cmbpoule = nullptr;
    QLabel* lblteam = nullptr;
    QComboBox* cmbteam = nullptr;
    QLabel* lblscore = nullptr;
    QLineEdit* txtscore = nullptr;
    QLabel* lbluitleg = nullptr;
    QLabel* lblmelding = nullptr;
    QPushButton* comok = nullptr;
    QPushButton* comannuleren = nullptr;

private:
    struct keuze {
        int poule = 0, team = 0;
        uitslag score;
    };
    // The choice as it stands, or the reason it cannot be made.
    leesuitkomst<keuze> gekozen() const;
    void vulteams();
    void werkbij();
    void ok();

    const staat& gedeeld;
    toepasfunctie toepassen;
};

} // namespace wp
