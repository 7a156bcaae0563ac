#pragma once
// The results window: the generated schedule in a grid, narrowed by queries, copied, printed.
// It reads the schedule from the shared state; printing, saving and the query dialog belong to
// other windows, so those menu commands are signals the application connects.
#include "model/competitie.h"
#include "vensterregels/querykeuze.h"
#include "vensterregels/staat.h"

#include <QMainWindow>

#include <array>
#include <vector>

class QAction;
class QTableView;

namespace wp {

class schemamodel;

class result : public QMainWindow {
    Q_OBJECT
public:
    explicit result(const staat& gedeeld, QWidget* ouder = nullptr);
    ~result() override;

    // Header row and one empty row.
    void leeg();
    // Appends one match (number, round, time, pool, field, first team, second team).
    void resultaatregel(const schemarij& rij);
    // Clears and appends all rows at once (what generation does, without a signal per row).
    void vul(const schematabel& rijen);
    // Refills from the shared schedule: every match, or those of one pool, field or player.
    void toonselectie(selectiekolom kolom, const QString& waarde);

    // Grid rows in the grid's own count: header + shown matches + the empty row.
    int rijtal() const;
    // Header row and the shown matches (without the empty row), for the printed list.
    std::vector<std::array<QString, 7>> printrijen() const;
    // The current selection in the grid's clip format (kliptekst()).
    QString selectietekst() const;

    QTableView* grid() const { return grid_; }
    schemamodel* model() const { return model_; }

Q_SIGNALS:
    void printgevraagd();
    void opslaangevraagd();
    void selecterengevraagd();

protected:
    bool eventFilter(QObject* object, QEvent* e) override;

private:
    // Column widths that fill the view: the columns' own widths, scaled.
    void paskolommen();
    void kopieer();
    void selecteeralles();

    const staat& gedeeld;
    schemamodel* model_;
    QTableView* grid_;
    QAction* menprint;
    QAction* mencopy;
    QAction* mensave;
    QAction* menselect;
    QAction* menalles;
};

} // namespace wp
