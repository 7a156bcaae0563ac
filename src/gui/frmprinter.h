#pragma once
// The print-selection dialog: a check box and a preview of the sheet for every pool in use;
// "&Print" prints the ticked pools, one sheet each. Modeless, hidden (never destroyed) by its
// buttons, so the ticks last until the program ends.
//
// Construction (by the main window, once):
//     auto* dlg = new frmprinter(gedeeldestaat, [this] { return leescompetitie(); }, this);
// `s` is read at every activation for aantalpoules, poulenaam and lettervorm and must outlive the
// dialog; `competitienu` returns the competition as the main window's pool lists hold it at that
// moment (only the team lists are used). Show it with show(); layout and previews follow.
#include "model/competitie.h"
#include "tekenen/tekenpouleblad.h"
#include "tekenen/tekenvlak.h"
#include "vensterregels/staat.h"

#include <QDialog>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace wp {

// A preview picture: paints one pool sheet stretched over its inside, lines 1 pixel wide.
class poulevoorbeeld : public QWidget {
    Q_OBJECT
public:
    explicit poulevoorbeeld(QWidget* ouder = nullptr);
    // With `invulling` the sheet carries the pool's results, points and places.
    void toonblad(const QStringList& lettervorm, const QStringList& teams, const QString& poulenaam,
                  std::optional<bladinvulling> invulling = {});
    void wis();
    bool heeftblad() const { return heeftblad_; }
    const QStringList& teams() const { return teams_; }
    bool gevuld() const { return invul.has_value(); }
    // The preview's drawing: line width 1 pixel, the 10000 x 20000 system, the sheet.
    void teken(tekenvlak& vlak) const;

protected:
    void paintEvent(QPaintEvent* gebeurtenis) override;

private:
    bool heeftblad_ = false;
    QStringList glyphs;
    QStringList teams_;
    QString letter;
    std::optional<bladinvulling> invul;
};

class frmprinter : public QDialog {
    Q_OBJECT
public:
    frmprinter(const staat& s, std::function<competitie()> competitienu, QWidget* ouder = nullptr);

    // Places the columns of n pools (1..7) across the dialog and hides the others.
    void schikprintvenster(int n);

    std::array<QCheckBox*, maxpoules> Check1{};
    std::array<poulevoorbeeld*, maxpoules> Picture1{};
    QPushButton* Command1 = nullptr; // "&Annuleren"
    QPushButton* Command2 = nullptr; // "&Print"
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;

protected:
    bool event(QEvent* gebeurtenis) override;
    void showEvent(QShowEvent* gebeurtenis) override;

private:
    // "&Print": the sheets of the ticked pools in use, then hidden.
    void drukaf();
    // Layout and previews as the pools stand now.
    void activeer();
    int aantalpoules() const;
    QString letter(int i) const;
    // The results on pool p's sheet (1-based), when the last schedule has any for these teams.
    std::optional<bladinvulling> invulling(int p, const QStringList& teams) const;

    const staat& gedeeld;
    std::function<competitie()> competitienu;
};

} // namespace wp
