/*
 * Lets the user pick a kind of query and one value from a list, and hands both to the toon
 * function on "&Ok". An activation from within the program starts afresh through herstel(), while
 * a return from another application keeps the choice made so far. focusgewisseld() tells the two
 * apart by watching the focus window, and event() uses up the flag it leaves.
 */
#include "frmquery.h"

#include "besturingen.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

namespace wp {

frmquery::frmquery(bronfunctie b, toonfunctie t, QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), bron(std::move(b)),
      toon(std::move(t)) {
    vastvenster(this, QStringLiteral("frmquery"), QStringLiteral("Query"), {1095, 1485, 4545, 2820});
    setModal(false);

    // In focus order: options, list, "&Ok", "&Annuleren".
    bouw({
        {maak(Option1[0], this), QStringLiteral("Option10"), QStringLiteral("Poule"), {240, 360, 1335, 255}},
        {maak(Option1[1], this), QStringLiteral("Option11"), QStringLiteral("Veld"), {240, 960, 1335, 255}},
        {maak(Option1[2], this),
         QStringLiteral("Option12"),
         QStringLiteral("Speler"),
         {240, 1560, 1335, 255}},
        {maak(lstmatch, this), QStringLiteral("lstmatch"), {}, {1680, 360, 2655, 1590}},
        {maak(Command2, this), QStringLiteral("Command2"), QStringLiteral("&Ok"), {3000, 2280, 1335, 375}},
        {maak(Command1, this),
         QStringLiteral("Command1"),
         QStringLiteral("&Annuleren"),
         {240, 2280, 1335, 375}},
    });
    auto* groep = new QButtonGroup(this);
    // The index i ties a button to queryopties[i], here and in ok(), so both must keep the same
    // order.
    for (int i = 0; i < int(Option1.size()); ++i) {
        groep->addButton(Option1[std::size_t(i)], i);
        connect(Option1[std::size_t(i)], &QRadioButton::clicked, this,
                [this, i] { vullijst(queryopties[std::size_t(i)]); });
    }
    Option1[0]->setChecked(true);
    lstmatch->setSelectionMode(QAbstractItemView::SingleSelection); // sorted by querylijst()

    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
    connect(Command2, &QPushButton::clicked, this, &frmquery::ok);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &frmquery::focusgewisseld);
}

void frmquery::vullijst(selectiekolom soort) {
    lstmatch->clear();
    lstmatch->addItems(querylijst(bron ? bron() : competitie{}, soort));
}

void frmquery::herstel() {
    buitenprogramma = false;
    Option1[0]->setChecked(true);
    // setChecked() emits no clicked(), so the list has to be filled here explicitly.
    vullijst(selectiekolom::poule);
}

void frmquery::showEvent(QShowEvent* e) {
    // A new showing counts as an activation even where the platform does not activate the window.
    QDialog::showEvent(e);
    herstel();
}

bool frmquery::event(QEvent* e) {
    // The flag spares one activation only: the branch below clears it, and the next activation
    // resets the dialog again.
    if (e->type() == QEvent::WindowActivate && !buitenprogramma)
        herstel();
    else if (e->type() == QEvent::WindowActivate)
        buitenprogramma = false;
    return QDialog::event(e);
}

void frmquery::focusgewisseld(QWindow* venster) {
    // No focus window at all: another application took over. Any other window of the program:
    // the next activation of this dialog is a return within the program.
    QWindow* eigen = windowHandle();
    if (!venster) {
        // Before the dialog has a native window eigen is null; testing it first keeps a null
        // laatstefocus from matching it.
        if (eigen && laatstefocus == eigen)
            buitenprogramma = true;
    } else if (venster != eigen) {
        buitenprogramma = false;
    }
    // Stored last, since the test above needs the window that had the focus before this change.
    laatstefocus = venster;
}

void frmquery::ok() {
    // Hiding leaves the options and the list selection as they are, so both can still be read
    // below.
    hide();
    selectiekolom kolom = selectiekolom::poule;
    for (std::size_t i = 0; i < Option1.size(); ++i)
        if (Option1[i]->isChecked())
            kolom = queryopties[i];
    const QList<QListWidgetItem*> gekozen = lstmatch->selectedItems();
    if (!toon)
        return;
    if (gekozen.isEmpty())
        toon(selectiekolom::alles, QString()); // every match, whatever the option
    else
        toon(kolom, gekozen.first()->text());
}

} // namespace wp
