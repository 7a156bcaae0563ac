#include "frmuitslagen.h"

#include "besturingen.h"
#include "uitslagmodel.h"
#include "vensterregels/querykeuze.h"
#include "vensterregels/toernooidag.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>

namespace wp {

using namespace Qt::StringLiterals;

namespace {

const QString alle = u"Alle"_s;

// The result cell's editor: Enter is handled here, not by the view, so a refused text stays in
// the cell to be corrected and a stored one closes the cell without being stored twice.
class uitslagcel : public QStyledItemDelegate {
public:
    using enterfunctie = std::function<bool(const QModelIndex&, const QString&)>;
    using verderfunctie = std::function<void()>;
    uitslagcel(enterfunctie e, verderfunctie v, QObject* ouder)
        : QStyledItemDelegate(ouder), enter(std::move(e)), verder(std::move(v)) {}

    QWidget* createEditor(QWidget* ouder, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        auto* t = new QLineEdit(ouder);
        t->setObjectName(u"txtuitslag"_s);
        t->setFrame(false);
        t->setAlignment(Qt::AlignCenter);
        bewerkt = index;
        return t;
    }

protected:
    bool eventFilter(QObject* object, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const int toets = static_cast<QKeyEvent*>(e)->key();
            auto* t = qobject_cast<QLineEdit*>(object);
            if (t && (toets == Qt::Key_Return || toets == Qt::Key_Enter)) {
                if (bewerkt.isValid() && enter(bewerkt, t->text())) {
                    Q_EMIT closeEditor(t, QAbstractItemDelegate::NoHint);
                    verder();
                }
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, e);
    }

private:
    enterfunctie enter;
    verderfunctie verder;
    mutable QPersistentModelIndex bewerkt;
};

// The combo box's entries: "Alle", then `waarden` without repeats.
void vulkeuze(QComboBox* k, QStringList waarden) {
    const QString was = k->currentText();
    waarden.removeDuplicates();
    k->blockSignals(true);
    k->clear();
    k->addItem(alle);
    k->addItems(waarden);
    const int i = k->findText(was);
    k->setCurrentIndex(i < 0 ? 0 : i);
    k->blockSignals(false);
}

QString gekozen(const QComboBox* k) {
    return k->currentIndex() <= 0 ? QString() : k->currentText();
}

} // namespace

frmuitslagen::frmuitslagen(staat& s, QWidget* ouder) : QWidget(ouder, Qt::Window), gedeeld(s) {
    setObjectName(u"frmuitslagen"_s);
    setWindowTitle(u"Uitslagen"_s);
    grijzeachtergrond(this);

    // The grid and the lines below it follow the window's size (resizeEvent).
    bouw({
        {maak(lblpoule, this), u"lblpoule"_s, u"Poule"_s, {120, 135, 540, 285}},
        {maak(cmbpoule, this), u"cmbpoule"_s, {}, {660, 90, 900, 330}},
        {maak(lblveld, this), u"lblveld"_s, u"Veld"_s, {1800, 135, 480, 285}},
        {maak(cmbveld, this), u"cmbveld"_s, {}, {2280, 90, 900, 330}},
        {maak(lblteam, this), u"lblteam"_s, u"Team"_s, {3420, 135, 540, 285}},
        {maak(cmbteam, this), u"cmbteam"_s, {}, {3960, 90, 3300, 330}},
        {maak(grduitslagen, this), u"grduitslagen"_s, {}, {120, 540, 0, 0}},
        {maak(lbluitleg, this),
         u"lbluitleg"_s,
         u"Typ de uitslag, bijvoorbeeld 21-15 of 21 15, en druk op Enter. Een lege cel of Delete wist de "
         u"uitslag."_s,
         {120, 0, 0, 285}},
        {maak(lblmelding, this), u"lblmelding"_s, {}, {120, 0, 0, 285}},
        {maak(lblopgeslagen, this), u"lblopgeslagen"_s, {}, {120, 0, 0, 285}},
    });
    statusregels.label = lblopgeslagen;
    zetopslagstatus(u"Nog niet opgeslagen als toernooibestand."_s);
    for (QComboBox* k : {cmbpoule, cmbveld, cmbteam}) {
        k->addItem(alle);
        connect(k, &QComboBox::currentIndexChanged, this, &frmuitslagen::filter);
    }
    lblmelding->setStyleSheet(u"color: #800000"_s);
    lblmelding->setWordWrap(true);
    lblopgeslagen->setWordWrap(true);

    tabel = new uitslagmodel(gedeeld, this);
    tabel->zetinvoer([this](int rij, const QString& t) { return voerin(rij, t); });
    QTableView* g = grduitslagen;
    g->setModel(tabel);
    g->setItemDelegateForColumn(
        uitslagmodel::uitslagkolom,
        new uitslagcel([this](const QModelIndex& i, const QString& t) { return voerin(i.row(), t); },
                       [this] { verder(); }, this));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::DoubleClicked);
    g->setWordWrap(false);
    g->setCornerButtonEnabled(false);
    g->verticalHeader()->hide();
    // Fixed row heights: the view never measures rows, so 70,000 of them open at once.
    g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    g->horizontalHeader()->setHighlightSections(false);
    g->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const int breedte[uitslagmodel::kolommen] = {600, 750, 750, 750, 600, 2400, 2400, 1050};
    for (int k = 0; k < uitslagmodel::kolommen; ++k)
        g->setColumnWidth(k, twipsnaarpixels(breedte[k]));
    g->horizontalHeader()->setStretchLastSection(true);
    g->installEventFilter(this);
    // The current cell is always a result cell, so typing anywhere in a row enters its result.
    connect(g->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
        if (i.isValid() && i.column() != uitslagmodel::uitslagkolom)
            grduitslagen->setCurrentIndex(tabel->index(i.row(), uitslagmodel::uitslagkolom));
    });

    resize(twipsmaat(10500, 7800));
    vernieuw();
}

void frmuitslagen::vernieuw() {
    if (gedeeld.laatsteschema) {
        const competitie c = schemacompetitie(*gedeeld.laatsteschema);
        vulkeuze(cmbpoule, querylijst(c, selectiekolom::poule));
        vulkeuze(cmbveld, querylijst(c, selectiekolom::veld));
        QStringList teams;
        for (const QString& t : querylijst(c, selectiekolom::speler)) {
            QString naam = t;
            while (naam.endsWith(QLatin1Char(' ')))
                naam.chop(1);
            teams.append(naam);
        }
        vulkeuze(cmbteam, teams);
    } else {
        for (QComboBox* k : {cmbpoule, cmbveld, cmbteam})
            vulkeuze(k, {});
    }
    lblmelding->clear();
    filter();
}

void frmuitslagen::filter() {
    if (!gedeeld.laatsteschema) {
        tabel->toon({});
        return;
    }
    tabel->toon(uitslagselectie(gedeeld.laatsteschema->rijen,
                                {gekozen(cmbpoule), gekozen(cmbveld), gekozen(cmbteam)}));
    // Begin at the first match still to be entered.
    const auto eerste =
        volgendeopen(*gedeeld.laatsteschema, gedeeld.uitslag, tabel->getoond(), tabel->getoond().size() - 1);
    ganaar(eerste ? int(*eerste) : 0);
}

void frmuitslagen::ganaar(int rij) {
    if (rij < 0 || rij >= tabel->rowCount())
        return;
    const QModelIndex i = tabel->index(rij, uitslagmodel::uitslagkolom);
    grduitslagen->setCurrentIndex(i);
    grduitslagen->scrollTo(i);
}

bool frmuitslagen::voerin(int rij, const QString& tekst) {
    volgende = -1;
    if (!gedeeld.laatsteschema || rij < 0 || rij >= tabel->rowCount())
        return false;
    const speelschema& s = *gedeeld.laatsteschema;
    const std::size_t i = tabel->getoond()[std::size_t(rij)];
    if (i >= s.sleutels.size())
        return false;
    const QString nr = s.rijen[i][0].trimmed();
    const leesuitkomst<std::optional<uitslag>> l = leesuitslag(tekst);
    if (!l) {
        lblmelding->setText(QStringLiteral("Wedstrijd %1: %2").arg(nr, l.fout()));
        return false;
    }
    const wedstrijdsleutel k = s.sleutels[i];
    const std::optional<uitslag>& nieuw = *l;
    const auto oud = gedeeld.uitslag.find(k);
    const bool zelfde =
        nieuw ? oud != gedeeld.uitslag.end() && oud->second == *nieuw : oud == gedeeld.uitslag.end();
    if (nieuw) {
        gedeeld.uitslag[k] = *nieuw;
        lblmelding->setText(QStringLiteral("Wedstrijd %1: %2.").arg(nr, uitslagtekst(*nieuw)));
        const auto na = volgendeopen(s, gedeeld.uitslag, tabel->getoond(), std::size_t(rij));
        volgende = na ? int(*na) : rij;
    } else {
        gedeeld.uitslag.erase(k);
        lblmelding->setText(QStringLiteral("Wedstrijd %1: uitslag gewist.").arg(nr));
    }
    if (!zelfde) {
        tabel->uitslaggewijzigd(rij);
        Q_EMIT gewijzigd(k.poule);
    }
    return true;
}

void frmuitslagen::verder() {
    if (volgende >= 0)
        ganaar(volgende);
    volgende = -1;
}

void frmuitslagen::zetopslagstatus(const QString& tekst) {
    statusregels.zetopslag(tekst);
}

void frmuitslagen::zetscorebordstatus(const QString& tekst) {
    if (statusregels.zetscorebord(tekst))
        schik();
}

bool frmuitslagen::eventFilter(QObject* object, QEvent* e) {
    if (object == grduitslagen && e->type() == QEvent::KeyPress &&
        !grduitslagen->indexWidget(grduitslagen->currentIndex())) {
        const int toets = static_cast<QKeyEvent*>(e)->key();
        if (toets == Qt::Key_Delete || toets == Qt::Key_Backspace) {
            voerin(grduitslagen->currentIndex().row(), {});
            return true;
        }
    }
    return QWidget::eventFilter(object, e);
}

void frmuitslagen::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    schik();
}

void frmuitslagen::schik() {
    const double breed = pixelsnaartwips(width()) - 240;
    const double hoog = pixelsnaartwips(height());
    const double regel = 285;
    // One line of explanation, then two lines each for the message and the file's state, and two
    // more for the scoreboard once there is one.
    const double status = statusregels.metscorebord() ? 4 * regel : 2 * regel;
    const double onder = hoog - 3 * regel - status - 180;
    plaats(grduitslagen, 120, 540, breed, std::max(600.0, onder - 540 - 60));
    plaats(lbluitleg, 120, onder, breed, regel);
    plaats(lblmelding, 120, onder + regel, breed, 2 * regel);
    plaats(lblopgeslagen, 120, onder + 3 * regel, breed, status);
}

} // namespace wp
