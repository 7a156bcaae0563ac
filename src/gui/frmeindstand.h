#pragma once
// "Eindstand": the final ranking of the tournament, a line per team whose place is decided
// (place, team, pool), and how far the ranking is decided. Follows every result (vernieuw()).
// "Afdrukken..." prints it (the prize list), "Opslaan als CSV..." writes it as a file of its own
// (type "Eindstand (CSV)"), Ctrl+C copies the whole table, Escape closes.
#include "besturingen.h"
#include "vensterregels/staat.h"

#include <QWidget>

class QAction;
class QLabel;
class QPushButton;
class QTableView;

namespace wp {

class eindstandmodel;

class frmeindstand : public QWidget {
    Q_OBJECT
public:
    explicit frmeindstand(const staat& gedeeld, QWidget* ouder = nullptr);
    void vernieuw();
    eindstandmodel* model() const { return model_; }

    QPushButton* comafdrukken = nullptr;
    QPushButton* comcsv = nullptr;
    QLabel* lbltoelichting = nullptr;
    QTableView* grdeindstand = nullptr;
    QAction* menkopieren = nullptr;
    QAction* mensluiten = nullptr;

Q_SIGNALS:
    void afdrukkengevraagd();

protected:
    void resizeEvent(QResizeEvent* e) override;
    // The table would copy only its current cell.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void slaopalscsv();

    const staat& gedeeld;
    eindstandmodel* model_ = nullptr;
};

// The look of a final-ranking table, shared with the standings window.
void richteindstandin(QTableView* g, eindstandmodel* model);

} // namespace wp
