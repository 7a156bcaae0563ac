#pragma once
// "Schema eindronde": the bracket of the final round as it stands, drawn as on paper: a box per
// match with the teams or where they come from, the scores, lines to the next round. It follows
// every result at once (vernieuw()). The drawing takes the window's width; what is taller than
// the window (32 slots, every place played out) scrolls. "Afdrukken" prints it.
#include "besturingen.h"
#include "tekenen/eindrondeblad.h"
#include "vensterregels/staat.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;

namespace wp {

// The canvas: the bracket scaled to the canvas's width.
class eindrondedoek : public QWidget {
    Q_OBJECT
public:
    explicit eindrondedoek(QWidget* ouder = nullptr);
    void zet(std::vector<eindrondevak> vakken);
    const std::vector<eindrondevak>& vakken() const { return vakken_; }
    // The height the canvas needs at width `breedte` (pixels).
    int hoogtevoor(int breedte) const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::vector<eindrondevak> vakken_;
};

class frmschemaeindronde : public QWidget {
    Q_OBJECT
public:
    explicit frmschemaeindronde(const staat& gedeeld, QWidget* ouder = nullptr);

    // Draws the bracket of the shared state anew.
    void vernieuw();

    QPushButton* comafdrukken = nullptr;
    // Shown while a pool's full tie decides who goes on ("Poule D: gelijke stand, nog niet
    // beslist"): settles it by lot, as the standings window's button does.
    QPushButton* comlotgelijk = nullptr;
    QLabel* lbltoelichting = nullptr;
    QScrollArea* scrschema = nullptr;
    eindrondedoek* picschema = nullptr;

Q_SIGNALS:
    void afdrukkengevraagd();
    void gelijklotengevraagd();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void schik();

    const staat& gedeeld;
};

} // namespace wp
