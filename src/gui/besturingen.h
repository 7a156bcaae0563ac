#pragma once
// Windows built from tables: a window lists its controls (widget, name, caption, rectangle in
// twips) in one table that its constructor hands to bouw(). The helpers the windows share: the
// grey background, showing a window in front, and the outer size.
#include "twips.h"

#include <QKeySequence>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QAbstractItemModel;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QTableView;
class QWidget;

namespace wp {

// One row of a window's table. `widget` is made by maak() as the row is written, so the table's
// order is the order of creation, which is the focus order and the stacking order. `tekst` is the
// caption or starting text of a label, text box or button (empty: none). A computed place is
// left at zero and set by the window's layout.
struct besturing {
    QWidget* widget = nullptr;
    QString naam;
    QString tekst;
    twipsvak vak;
};

// Makes a control of `doel`'s type in `ouder` and keeps it in `doel`.
template <class T> T* maak(T*& doel, QWidget* ouder) {
    doel = new T(ouder);
    return doel;
}

// Names, captions and places every control of `tabel`. No button becomes a default button, so
// Enter never presses one by accident.
void bouw(const std::vector<besturing>& tabel);

// A window of fixed size: its name, title and outer rectangle in twips (position and size).
void vastvenster(QWidget* venster, const QString& naam, const QString& titel, const twipsvak& vak);

// Light grey (192, 192, 192) behind the window's controls.
void grijzeachtergrond(QWidget* venster);

// Shows the window in front and gives it the focus.
void toon(QWidget& venster);

// A menu command with caption `tekst`, added to `menu` (a drop-down menu or the menu bar itself);
// its objectName is `naam`, so tests find it.
QAction* menuactie(QMenu* menu, const QString& naam, const QString& tekst);
QAction* menuactie(QMenuBar* menu, const QString& naam, const QString& tekst);

// A command of `venster` without a menu: reached by its keys `toetsen` while the focus is inside
// the window, kept in `doel` and named `naam`.
QAction* vensteractie(QWidget* venster, QAction*& doel, const QString& naam, const QString& tekst,
                      const QList<QKeySequence>& toetsen);

// A dialog's two keys from any box: Escape runs `sluiten` (leaving everything as it was), Enter
// runs `bevestigen` as its OK button would (a button with the focus still takes Space). The
// commands are named "mensluiten" and "menbevestigen"; `ok` is the caption of the latter.
void dialoogtoetsen(QWidget* venster, const QString& ok, std::function<void()> sluiten,
                    std::function<void()> bevestigen);

// The window's undo and redo commands, reached by their keys as vensteractie() says: Ctrl+Z
// ("Ongedaan maken", kept in `ongedaan`) and Ctrl+Shift+Z or Ctrl+Y ("Opnieuw", in `opnieuw`).
void ongedaanacties(QWidget* venster, QAction*& ongedaan, QAction*& opnieuw);

// The inside size that keeps the window's outer size at its size now: a window's twips size is
// its outer size, and once it is shown its frame is known and taken off the inside. The size
// itself where there is no frame.
QSize binnenmaat(const QWidget& venster);

// A grid's rows: no row numbers, and all of one fixed height (a line of the grid's font and
// `ruimte` pixels), so the view never measures rows and 70,000 of them open at once.
void vasterijen(QTableView* grid, int ruimte = 6);

// A grid of `model`'s lines to read, not to edit: no cell opens for typing; rows as vasterijen().
void leesrooster(QTableView* grid, QAbstractItemModel* model);

// The state line of a window: the tournament file's state, the schedule's end and, once one is
// chosen, the scoreboard page's, each on a line of its own in `label`. When a line comes or goes,
// the window is laid out again (`herschik`) to make room for it.
class statusregel {
public:
    explicit statusregel(std::function<void()> herschik) : herschik(std::move(herschik)) {}
    QLabel* label = nullptr;
    void zetopslag(const QString& tekst);
    // The scoreboard page's state (empty: none chosen).
    void zetscorebord(const QString& tekst);
    bool metscorebord() const { return !scorebord.isEmpty(); }
    // "Laatste wedstrijd 23:40, klaar om 24:00", a line between the two (empty: none).
    void zeteinde(const QString& tekst);
    // Lines the window keeps for the label beyond the file's two.
    int extraregels() const { return (scorebord.isEmpty() ? 0 : 2) + (einde.isEmpty() ? 0 : 1); }

private:
    // Sets `regel` to `tekst`; lays the window out again when the line comes or goes.
    void zet(QString& regel, const QString& tekst);
    void toon();
    std::function<void()> herschik;
    QString opslag, scorebord, einde;
};

} // namespace wp
