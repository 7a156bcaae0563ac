#pragma once
// The query dialog: narrows the results window to one pool, field or player. Modeless, hidden by
// its buttons. It reads the competition through a source function at the moment it fills its
// list, and refills the results window through a function, because that window may have been
// closed and made anew meanwhile.
#include "model/competitie.h"
#include "vensterregels/querykeuze.h"

#include <QDialog>
#include <QPointer>
#include <QWindow>

#include <array>
#include <functional>

class QListWidget;
class QPushButton;
class QRadioButton;

namespace wp {

class frmquery : public QDialog {
    Q_OBJECT
public:
    using bronfunctie = std::function<competitie()>;
    using toonfunctie = std::function<void(selectiekolom kolom, const QString& waarde)>;

    frmquery(bronfunctie bron, toonfunctie toon, QWidget* ouder = nullptr);

    std::array<QRadioButton*, 3> Option1{};
    QListWidget* lstmatch;
    QPushButton* Command1; // "&Annuleren"
    QPushButton* Command2; // "&Ok"

    // Empties the list and fills it with what a query of `soort` offers.
    void vullijst(selectiekolom soort);

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void herstel();
    void ok();
    void focusgewisseld(QWindow* venster);

    bronfunctie bron;
    toonfunctie toon;
    // Set while the program as a whole has lost the focus with this dialog active: coming back
    // from another application is no activation within the program.
    bool buitenprogramma = false;
    QPointer<QWindow> laatstefocus;
};

} // namespace wp
