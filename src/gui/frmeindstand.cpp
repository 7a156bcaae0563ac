/*
 * Shows the final ranking and keeps it in step with the shared evening: its change signal runs
 * vernieuw(), which refills the model, the sentence above the table and the state of the buttons.
 * Copying takes the lines from the model, saving writes from the evening's own data, and printing
 * is left to whoever receives the signal. An event filter on the table sends its copy and Escape
 * keys to the window's commands.
 */
#include "frmeindstand.h"

#include "bestandskiezer.h"
#include "eindstandmodel.h"
#include "klembord.h"
#include "melding.h"
#include "uitvoer/csvexport.h"
#include "vensterregels/klembordtekst.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace wp {

void richteindstandin(QTableView* g, eindstandmodel* model) {
    leesrooster(g, model);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setWordWrap(false);
    g->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The widths come after leesrooster(), because the columns exist only once the model is set.
    // Together they take 5400 twips, which fits in the 6060 the table gets at the window's
    // starting width.
    g->setColumnWidth(0, twipsnaarpixels(900));
    g->setColumnWidth(1, twipsnaarpixels(3600));
    g->setColumnWidth(2, twipsnaarpixels(900));
}

frmeindstand::frmeindstand(const staat& s, QWidget* ouder) : QWidget(ouder, Qt::Window), gedeeld(s) {
    setObjectName(QStringLiteral("frmeindstand"));
    setWindowTitle(QStringLiteral("Eindstand"));
    grijzeachtergrond(this);
    bouw({
        {maak(comafdrukken, this),
         QStringLiteral("comafdrukken"),
         QStringLiteral("&Afdrukken..."),
         {120, 120, 1800, 375}},
        {maak(comcsv, this),
         QStringLiteral("comcsv"),
         QStringLiteral("Opslaan als &CSV..."),
         {2040, 120, 2400, 375}},
        {maak(lbltoelichting, this), QStringLiteral("lbltoelichting"), {}, {120, 600, 0, 570}},
        {maak(grdeindstand, this), QStringLiteral("grdeindstand"), {}, {120, 1230, 0, 0}},
    });
    connect(comafdrukken, &QPushButton::clicked, this, &frmeindstand::afdrukkengevraagd);
    connect(comcsv, &QPushButton::clicked, this, &frmeindstand::slaopalscsv);
    // The whole table, not only the row the cursor is on: the prize list goes into a letter.
    connect(vensteractie(this, menkopieren, QStringLiteral("menkopieren"), QStringLiteral("Kopi\u00EBren"),
                         {QKeySequence(QKeySequence::Copy)}),
            &QAction::triggered, this, [this] { zetklembord(eindstandkliptekst(model_->regels())); });
    grdeindstand->installEventFilter(this);
    connect(vensteractie(this, mensluiten, QStringLiteral("mensluiten"), QStringLiteral("Sluiten"),
                         {QKeySequence(Qt::Key_Escape)}),
            &QAction::triggered, this, &QWidget::hide);
    lbltoelichting->setWordWrap(true);
    // Has to exist before vernieuw() below, which fills it. The copy command above reads model_
    // only when triggered, so it may be connected earlier.
    model_ = new eindstandmodel(this);
    richteindstandin(grdeindstand, model_);
    resize(twipsmaat(6300, 7800));
    vernieuw();
    // The window holds a reference to the shared state, which must therefore outlive it.
    connect(&gedeeld.avond, &toernooiavond::gewijzigd, this, &frmeindstand::vernieuw);
}

void frmeindstand::vernieuw() {
    eindstandstaat e = bepaaleindstand(gedeeld);
    lbltoelichting->setText(gedeeld.avond.schema() ? e.toelichting
                                                   : QStringLiteral("Er is nog geen schema."));
    // Depends on the final round and not on the number of lines: both buttons work while no place
    // is decided yet.
    comafdrukken->setEnabled(e.eindronde);
    comcsv->setEnabled(e.eindronde);
    // Comes last, as it moves the lines out of `e`.
    model_->zet(std::move(e.regels));
}

void frmeindstand::slaopalscsv() {
    const std::optional<speelschema>& s = gedeeld.avond.schema();
    if (!s)
        return;
    const auto pad = kiesopslaanbestand(this, QStringLiteral("Eindstand opslaan als CSV"),
                                        QStringLiteral("Eindstand (CSV) (*.csv)|*.csv"));
    if (!pad)
        return;
    // The outcome tests true on success, so a message appears only when writing failed. The file
    // is made from the schedule, results and points, not from the lines in the table.
    if (const schrijfuitkomst u =
            schrijfeindstandcsv(*pad, *s, gedeeld.avond.uitslag(), gedeeld.avond.punten());
        !u)
        toonmelding(this, u.fout());
}

bool frmeindstand::eventFilter(QObject* o, QEvent* e) {
    // A shortcut key reaches the table first as ShortcutOverride and, once that is accepted, as an
    // ordinary KeyPress. Both have to be caught here.
    if (o != grdeindstand || (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress))
        return QWidget::eventFilter(o, e);
    const auto* toets = static_cast<QKeyEvent*>(e);
    QAction* actie = toets->matches(QKeySequence::Copy)                                       ? menkopieren
                     : toets->key() == Qt::Key_Escape && toets->modifiers() == Qt::NoModifier ? mensluiten
                                                                                              : nullptr;
    if (!actie)
        return QWidget::eventFilter(o, e);
    // Only the KeyPress runs the command; triggering on the ShortcutOverride as well would run it
    // twice for one key.
    if (e->type() == QEvent::KeyPress)
        actie->trigger();
    // Accepting the override keeps Qt from trying the key as a shortcut, and returning true keeps
    // the table from handling it, so its own copy of one cell does not happen.
    e->accept();
    return true;
}

void frmeindstand::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // 240 is the margin of 120 on both sides: a width of 6300 leaves about 6060.
    const double breed = pixelsnaartwips(width()) - 240;
    plaats(lbltoelichting, 120, 600, breed, 570);
    // 1350 is the table's top of 1230 and a lower margin of 120, so a height of 7800 gives about
    // 6450. Below a height of 1950 the table stays at 600 and runs past that margin.
    plaats(grdeindstand, 120, 1230, breed, std::max(600.0, pixelsnaartwips(height()) - 1350.0));
}

} // namespace wp
