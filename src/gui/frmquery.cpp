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

using namespace Qt::StringLiterals;

frmquery::frmquery(bronfunctie b, toonfunctie t, QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), bron(std::move(b)),
      toon(std::move(t)) {
    vastvenster(this, u"frmquery"_s, u"Query"_s, {1095, 1485, 4545, 2820});
    setModal(false);

    // In focus order: options, list, "&Ok", "&Annuleren".
    bouw({
        {maak(Option1[0], this), u"Option10"_s, u"Poule"_s, {240, 360, 1335, 255}},
        {maak(Option1[1], this), u"Option11"_s, u"Veld"_s, {240, 960, 1335, 255}},
        {maak(Option1[2], this), u"Option12"_s, u"Speler"_s, {240, 1560, 1335, 255}},
        {maak(lstmatch, this), u"lstmatch"_s, {}, {1680, 360, 2655, 1590}},
        {maak(Command2, this), u"Command2"_s, u"&Ok"_s, {3000, 2280, 1335, 375}},
        {maak(Command1, this), u"Command1"_s, u"&Annuleren"_s, {240, 2280, 1335, 375}},
    });
    auto* groep = new QButtonGroup(this);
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
    vullijst(selectiekolom::poule);
}

void frmquery::showEvent(QShowEvent* e) {
    // A new showing counts as an activation even where the platform does not activate the window.
    QDialog::showEvent(e);
    herstel();
}

bool frmquery::event(QEvent* e) {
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
        if (eigen && laatstefocus == eigen)
            buitenprogramma = true;
    } else if (venster != eigen) {
        buitenprogramma = false;
    }
    laatstefocus = venster;
}

void frmquery::ok() {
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
