/*
 * Builds the windows' controls from their tables and gives the windows their shared behaviour:
 * place on the screen, keys, read-only grids and the state line. A window's constructor passes its
 * rows to bouw() and adds its commands through vensteractie(), on which dialoogtoetsen() and
 * ongedaanacties() rest. toon() fits a window inside the screen before showing it, and once more
 * when its real frame can be measured. A statusregel keeps its texts apart from its label and asks
 * for a new layout only when the number of lines changes.
 */
#include "besturingen.h"

#include "vensterregels/indeling.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTableView>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace wp {

void bouw(const std::vector<besturing>& tabel) {
    for (const besturing& b : tabel) {
        b.widget->setObjectName(b.naam);
        if (!b.tekst.isEmpty()) {
            // These three types have no setText() in common, so each is tried in turn; a starting
            // text on another kind of widget is ignored.
            if (auto* l = qobject_cast<QLabel*>(b.widget))
                l->setText(b.tekst);
            else if (auto* t = qobject_cast<QLineEdit*>(b.widget))
                t->setText(b.tekst);
            else if (auto* k = qobject_cast<QAbstractButton*>(b.widget))
                k->setText(b.tekst);
        }
        // Stands outside the caption test, so that a button without a starting text loses its
        // auto-default as well.
        if (auto* k = qobject_cast<QPushButton*>(b.widget))
            k->setAutoDefault(false);
        plaats(b.widget, b.vak);
    }
}

void vastvenster(QWidget* venster, const QString& naam, const QString& titel, const twipsvak& vak) {
    venster->setObjectName(naam);
    venster->setWindowTitle(titel);
    venster->setFixedSize(twipsmaat(vak.breedte, vak.hoogte));
    venster->move(twipsnaarpixels(vak.links), twipsnaarpixels(vak.boven));
}

void grijzeachtergrond(QWidget* venster) {
    QPalette kleuren = venster->palette();
    kleuren.setColor(QPalette::Window, QColor(192, 192, 192));
    venster->setPalette(kleuren);
    // The changed Window colour is painted behind a child widget only when it fills its own
    // background.
    venster->setAutoFillBackground(true);
}

namespace {

QSize rand(const QWidget& venster) {
    // size() leaves the frame out and frameGeometry() counts it: 816 x 640 around 800 x 600 gives
    // 16 x 40. A negative difference becomes zero.
    return (venster.frameGeometry().size() - venster.size()).expandedTo(QSize(0, 0));
}

// A window the window manager has not framed yet has no frame to measure: this much is kept free
// for its title bar and borders, or its lower edge and the scroll bar there would end below the
// screen.
QSize verwachterand(const QWidget& venster) {
    // isEmpty() holds as soon as one of the two sides is zero, so a frame with a title bar but no
    // side borders also gets the estimate.
    if (const QSize r = rand(venster); !r.isEmpty())
        return r;
    return {16, 40};
}

void pasinscherm(QWidget& venster, const QRect& vrij, const QSize& rand) {
    // `rand` is the parameter here and hides the function of that name. A window that already fits
    // is neither resized nor moved.
    const QRect vak = binnenscherm(vrij, venster.pos(), venster.size(), rand, venster.minimumSize());
    if (vak.size() != venster.size())
        venster.resize(vak.size());
    if (vak.topLeft() != venster.pos())
        venster.move(vak.topLeft());
}

} // namespace

void toon(QWidget& venster) {
    // Wholly on the screen the user works on (that of the window active now, the main window as
    // a rule): a size or place from a larger screen or an earlier run is brought inside.
    const QWidget* actief = QApplication::activeWindow();
    const QScreen* scherm = actief ? actief->screen() : venster.screen();
    // Measured before show(), since it decides whether the fit below worked with a real frame or
    // with the estimate.
    const bool omlijst = !rand(venster).isEmpty();
    if (scherm)
        pasinscherm(venster, scherm->availableGeometry(), verwachterand(venster));
    venster.show();
    venster.raise();
    venster.activateWindow();
    // Once framed, fitted again with the frame it really has.
    if (scherm && !omlijst)
        QTimer::singleShot(250, &venster, [&venster, vrij = scherm->availableGeometry()] {
            // Runs 250 ms after showing. The window is the timer's context object, so the call
            // lapses if it is destroyed first, and the screen's area was copied, so the screen
            // itself is no longer needed. Without a measurable frame the first fit stands.
            if (const QSize r = rand(venster); !r.isEmpty())
                pasinscherm(venster, vrij, r);
        });
}

QAction* menuactie(QMenu* menu, const QString& naam, const QString& tekst) {
    QAction* a = menu->addAction(tekst);
    a->setObjectName(naam);
    return a;
}

QAction* menuactie(QMenuBar* menu, const QString& naam, const QString& tekst) {
    QAction* a = menu->addAction(tekst);
    a->setObjectName(naam);
    return a;
}

QAction* vensteractie(QWidget* venster, QAction*& doel, const QString& naam, const QString& tekst,
                      const QList<QKeySequence>& toetsen) {
    // The window is the parent and deletes the action; `doel` only points to it.
    doel = new QAction(tekst, venster);
    doel->setObjectName(naam);
    doel->setShortcuts(toetsen);
    // Limits the keys to focus inside `venster`, which works only because the action is also added
    // to that widget below.
    doel->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    venster->addAction(doel);
    return doel;
}

void dialoogtoetsen(QWidget* venster, const QString& ok, std::function<void()> sluiten,
                    std::function<void()> bevestigen) {
    // Only serves the reference parameter: the second call overwrites it, while both actions live
    // on as children of the window.
    QAction* a = nullptr;
    QObject::connect(vensteractie(venster, a, QStringLiteral("mensluiten"), QStringLiteral("Annuleren"),
                                  {QKeySequence(Qt::Key_Escape)}),
                     &QAction::triggered, venster, std::move(sluiten));
    // Return is the main key and Enter the one on the keypad; Qt tells them apart, so both are
    // listed.
    QObject::connect(vensteractie(venster, a, QStringLiteral("menbevestigen"), ok,
                                  {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}),
                     &QAction::triggered, venster, std::move(bevestigen));
}

void ongedaanacties(QWidget* venster, QAction*& ongedaan, QAction*& opnieuw) {
    // Nothing is connected here: the caller connects triggered() of both actions.
    vensteractie(venster, ongedaan, QStringLiteral("menongedaan"), QStringLiteral("Ongedaan maken"),
                 {QKeySequence::Undo});
    vensteractie(venster, opnieuw, QStringLiteral("menopnieuw"), QStringLiteral("Opnieuw"),
                 {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
}

QSize binnenmaat(const QWidget& venster) {
    const QSize rand = venster.frameGeometry().size() - venster.size();
    // With a frame of 16 x 40, a size of 800 x 600 gives 784 x 560, which is 800 x 600 outside. To
    // be applied once: after that resize a second call would give 768 x 520.
    if (rand.width() > 0 || rand.height() > 0)
        return venster.size() - rand;
    return venster.size();
}

void vasterijen(QTableView* grid, int ruimte) {
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The height follows the font of this moment; a grid that gets another font later needs this
    // call again.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + ruimte);
}

void leesrooster(QTableView* grid, QAbstractItemModel* model) {
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vasterijen(grid);
}

void statusregel::zetopslag(const QString& tekst) {
    // Never asks for a new layout, as extraregels() does not count this line.
    opslag = tekst;
    toon();
}

void statusregel::zetscorebord(const QString& tekst) {
    zet(scorebord, tekst);
}

void statusregel::zeteinde(const QString& tekst) {
    zet(einde, tekst);
}

void statusregel::zet(QString& regel, const QString& tekst) {
    // Compared before the assignment, which would wipe out the old state. From empty to a text, or
    // back, the layout changes; from one text to another it does not. herschik() comes last, so
    // that extraregels() already gives the new count.
    const bool regelserbij = regel.isEmpty() != tekst.isEmpty();
    regel = tekst;
    toon();
    if (regelserbij)
        herschik();
}

void statusregel::toon() {
    QStringList regels{opslag, einde, scorebord};
    // Empty texts are dropped before joining, so that they leave no blank lines. `label` must be
    // set before the first text arrives.
    regels.removeAll(QString());
    label->setText(regels.join(QLatin1Char('\n')));
}

} // namespace wp
