#include "frmquery.h"

#include "twips.h"

#include <algorithm>

#include <QButtonGroup>
#include <QEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

namespace wp {

namespace {
// Alphabetical as a sorted list box orders: case-insensitive first, the exact text breaking ties
// so the order never depends on insertion.
class lijstitem : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    bool operator<(const QListWidgetItem& ander) const override {
        const QString a = text(), b = ander.text();
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
    }
};
} // namespace

frmquery::frmquery(bronfunctie b, toonfunctie t, QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), bron(std::move(b)),
      toon(std::move(t)) {
    setObjectName(QStringLiteral("frmquery"));
    setWindowTitle(QStringLiteral("Query"));
    setModal(false);
    setFixedSize(twipsnaarpixels(4545), twipsnaarpixels(2820));
    move(twipsnaarpixels(1095), twipsnaarpixels(1485));

    // Created in focus order: options, list, "&Ok", "&Annuleren".
    const QString teksten[3] = {QStringLiteral("Poule"), QStringLiteral("Veld"), QStringLiteral("Speler")};
    auto* groep = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(teksten[i], this);
        r->setObjectName(QStringLiteral("Option1") + QString::number(i));
        plaats(r, 240, 360 + 600 * i, 1335, 255);
        groep->addButton(r, i);
        Option1[std::size_t(i)] = r;
        connect(r, &QRadioButton::clicked, this, [this, i] { vullijst(i); });
    }
    Option1[0]->setChecked(true);

    lstmatch = new QListWidget(this);
    lstmatch->setObjectName(QStringLiteral("lstmatch"));
    lstmatch->setSelectionMode(QAbstractItemView::SingleSelection);
    lstmatch->setSortingEnabled(true);
    plaats(lstmatch, 1680, 360, 2655, 1590);

    Command2 = new QPushButton(QStringLiteral("&Ok"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    plaats(Command2, 3000, 2280, 1335, 375);
    Command1 = new QPushButton(QStringLiteral("&Annuleren"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    plaats(Command1, 240, 2280, 1335, 375);
    Command1->setAutoDefault(false);
    Command2->setAutoDefault(false);

    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
    connect(Command2, &QPushButton::clicked, this, &frmquery::ok);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &frmquery::focusgewisseld);
}

void frmquery::vullijst(int optie) {
    lstmatch->clear();
    const competitie c = bron ? bron() : competitie{};
    const int poules = std::clamp(c.aantalpoules, 0, maxpoules);
    if (optie == 0) {
        for (int i = 1; i <= poules; ++i)
            lstmatch->addItem(new lijstitem(poulenaam(i)));
    } else if (optie == 1) {
        for (int v = 1; v <= std::clamp(c.aantalvelden, 0, maxvelden); ++v)
            lstmatch->addItem(new lijstitem(QString::number(v)));
    } else {
        for (int i = 0; i < poules; ++i)
            for (const QString& team : c.poules[std::size_t(i)].teams)
                lstmatch->addItem(new lijstitem(team));
    }
}

void frmquery::herstel() {
    buitenprogramma = false;
    Option1[0]->setChecked(true);
    vullijst(0);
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
    int kolom = 4;
    if (Option1[1]->isChecked())
        kolom = 5;
    else if (Option1[2]->isChecked())
        kolom = 6;
    const QList<QListWidgetItem*> gekozen = lstmatch->selectedItems();
    QString waarde;
    if (gekozen.isEmpty())
        kolom = 0;
    else
        waarde = gekozen.first()->text();
    if (toon)
        toon(kolom, waarde);
}

} // namespace wp
