#pragma once
// "Eindstand": the final ranking of the tournament, a line per team whose place is decided
// (place, team, pool), and how far the ranking is decided. Follows every result (vernieuw()).
#include "besturingen.h"
#include "vensterregels/staat.h"

#include <QWidget>

class QLabel;
class QTableView;

namespace wp {

class eindstandmodel;

class frmeindstand : public QWidget {
    Q_OBJECT
public:
    explicit frmeindstand(const staat& gedeeld, QWidget* ouder = nullptr);
    void vernieuw();
    eindstandmodel* model() const { return model_; }

    QLabel* lbltoelichting = nullptr;
    QTableView* grdeindstand = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    const staat& gedeeld;
    eindstandmodel* model_ = nullptr;
};

// The look of a final-ranking table, shared with the standings window.
void richteindstandin(QTableView* g, eindstandmodel* model);

} // namespace wp
