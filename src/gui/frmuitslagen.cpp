#include "frmuitslagen.h"
#include "basis/tekst.h"

#include "besturingen.h"
#include "melding.h"
#include "schema/terugtrekking.h"
#include "schema/uitslaginvoer.h"
#include "uitslagmodel.h"
#include "vensterregels/querykeuze.h"
#include "vensterregels/toernooidag.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QScopeGuard>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>
#include <functional>

namespace wp {

namespace {

const QString alle = QStringLiteral("Alle");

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
        t->setObjectName(QStringLiteral("txtuitslag"));
        t->setFrame(false);
        t->setAlignment(Qt::AlignCenter);
        // Kept for eventFilter(), which gets the editor but not its cell; mutable because
        // createEditor() is const, and persistent so that it becomes invalid if the row goes.
        bewerkt = index;
        return t;
    }

protected:
    bool eventFilter(QObject* object, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const int toets = static_cast<QKeyEvent*>(e)->key();
            auto* t = qobject_cast<QLineEdit*>(object);
            if (t && (toets == Qt::Key_Return || toets == Qt::Key_Enter)) {
                // closeEditor comes without commitData, as enter() has already stored the text.
                // verder() follows the closing, so the current cell moves only after the editor
                // has been closed.
                if (bewerkt.isValid() && enter(bewerkt, t->text())) {
                    Q_EMIT closeEditor(t, QAbstractItemDelegate::NoHint);
                    verder();
                }
                // Also swallowed after a refusal, or the default handling would commit and close
                // the editor.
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

const QString eindrondekeuze = QStringLiteral("Eindronde");

// The combo box's entries: "Alle", then `waarden` without repeats.
void vulkeuze(QComboBox* k, QStringList waarden) {
    // The choice is kept by its text, falling back to "Alle" when it is gone. Signals are blocked
    // because a change of index would run filter(); vernieuw() filters once when the boxes are
    // filled.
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
    setObjectName(QStringLiteral("frmuitslagen"));
    setWindowTitle(QStringLiteral("Uitslagen"));
    grijzeachtergrond(this);
    maakbesturingen();
    statusregels.label = lblopgeslagen;
    statusregels.zetopslag(QStringLiteral("Nog niet opgeslagen als toernooibestand."));
    richtfiltersin();
    lblmelding->setWordWrap(true);
    lblleeg->setWordWrap(true);
    lblleeg->setAlignment(Qt::AlignCenter);
    maakganaar();
    ongedaanacties(this, menongedaan, menopnieuw);
    connect(menongedaan, &QAction::triggered, this, &frmuitslagen::ongedaanmaken);
    connect(menopnieuw, &QAction::triggered, this, &frmuitslagen::opnieuwdoen);
    QAction* ganaar = nullptr;
    connect(vensteractie(this, ganaar, QStringLiteral("menganaar"), QStringLiteral("Ga naar wedstrijd"),
                         {QKeySequence(Qt::CTRL | Qt::Key_G)}),
            &QAction::triggered, this, [this] {
                txtganaar->setFocus(Qt::ShortcutFocusReason);
                txtganaar->selectAll();
            });
    werkactiesbij();
    lblopgeslagen->setWordWrap(true);
    richtroosterin();
    richtkolommenin();

    // Small enough for a laptop, never so small that the top row or the lines below are cut off.
    setMinimumSize(twipsmaat(9900, 4500));
    resize(twipsmaat(10500, 7800));
    vernieuw();
    connect(&gedeeld.avond, &toernooiavond::gewijzigd, this, &frmuitslagen::avondgewijzigd);
}

void frmuitslagen::avondgewijzigd(const avondwijziging& w) {
    if (eigen == 0)
        vanelders.insert(w.sleutels.begin(), w.sleutels.end());
    if (w.heeft(avondwijziging::schema)) {
        model_->werklivebij();
        richtkolommenin();
        vernieuw(true);
        return;
    }
    if (w.heeft(avondwijziging::naam)) {
        // Only a text changed, not who plays: the undo steps still hold.
        vernieuw(false);
        return;
    }
    if (w.heeft(avondwijziging::rijen))
        model_->rijengewijzigd();
    else if (w.heeft(avondwijziging::uitslagen))
        model_->uitslagengewijzigd(w.sleutels);
    // Where every match stands in the live evening follows each change.
    const int kolommen = model_->columnCount();
    model_->werklivebij();
    if (model_->columnCount() != kolommen) {
        richtkolommenin();
        naareersteopen();
    }
    werkactiesbij();
}

// A size or top of 0 is filled in by schik(). The top row ends at 9000 + 780 = 9780 twips, so it
// fits the minimum width of 9900 set in the constructor.
void frmuitslagen::maakbesturingen() {
    // The grid and the lines below it follow the window's size (resizeEvent).
    bouw({
        {maak(lblpoule, this), QStringLiteral("lblpoule"), QStringLiteral("&Poule"), {120, 135, 540, 285}},
        {maak(cmbpoule, this), QStringLiteral("cmbpoule"), {}, {660, 90, 900, 330}},
        {maak(lblveld, this), QStringLiteral("lblveld"), QStringLiteral("&Veld"), {1800, 135, 480, 285}},
        {maak(cmbveld, this), QStringLiteral("cmbveld"), {}, {2280, 90, 900, 330}},
        {maak(lblteam, this), QStringLiteral("lblteam"), QStringLiteral("&Team"), {3420, 135, 540, 285}},
        {maak(cmbteam, this), QStringLiteral("cmbteam"), {}, {3960, 90, 3300, 330}},
        {maak(lblganaar, this),
         QStringLiteral("lblganaar"),
         QStringLiteral("&Ga naar wedstrijd"),
         {7440, 135, 1560, 285}},
        {maak(txtganaar, this), QStringLiteral("txtganaar"), {}, {9000, 90, 780, 330}},
        {maak(grduitslagen, this), QStringLiteral("grduitslagen"), {}, {120, 540, 0, 0}},
        {maak(lblleeg, this),
         QStringLiteral("lblleeg"),
         QStringLiteral("Nog geen wedstrijdschema: vul de poules in en kies Genereren."),
         {120, 540, 0, 0}},
        {maak(lbluitleg, this),
         QStringLiteral("lbluitleg"),
         QStringLiteral(
             "Typ de uitslag (21-15 of 21 15; gelijk in de eindronde: 21-21 (3-1)) en druk op Enter. Leeg of "
             "Delete wist de uitslag."),
         {120, 0, 0, 285}},
        {maak(lblmelding, this), QStringLiteral("lblmelding"), {}, {120, 0, 0, 285}},
        {maak(lblopgeslagen, this), QStringLiteral("lblopgeslagen"), {}, {120, 0, 0, 285}},
    });
}

void frmuitslagen::richtfiltersin() {
    lblpoule->setBuddy(cmbpoule);
    lblveld->setBuddy(cmbveld);
    lblteam->setBuddy(cmbteam);
    lblganaar->setBuddy(txtganaar);
    // "Alle" is added before the connections, since the first entry of an empty box changes its
    // current index and would run filter() while model_ does not exist yet.
    for (QComboBox* k : {cmbpoule, cmbveld, cmbteam}) {
        k->addItem(alle);
        connect(k, &QComboBox::currentIndexChanged, this, &frmuitslagen::filter);
        // A filter chosen by mouse or keyboard: back to the grid, to enter the next result.
        connect(k, &QComboBox::activated, this, &frmuitslagen::naareersteopen);
        k->installEventFilter(this);
    }
}

void frmuitslagen::maakganaar() {
    txtganaar->setMaxLength(6);
    connect(txtganaar, &QLineEdit::returnPressed, this, [this] {
        if (ganaarwedstrijd(txtganaar->text()))
            txtganaar->clear();
    });
}

void frmuitslagen::richtroosterin() {
    model_ = new uitslagmodel(gedeeld, this);
    model_->werklivebij(); // an evening begun before the window was opened
    model_->zetinvoer([this](int rij, const QString& t) { return voerin(rij, t); });
    QTableView* g = grduitslagen;
    g->setModel(model_);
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
    vasterijen(g);
    g->installEventFilter(this);
    // The current cell is always a result cell, so typing anywhere in a row enters its result.
    connect(g->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
        if (i.isValid() && i.column() != uitslagmodel::uitslagkolom)
            grduitslagen->setCurrentIndex(model_->index(i.row(), uitslagmodel::uitslagkolom));
    });
}

void frmuitslagen::richtkolommenin() {
    QTableView* g = grduitslagen;
    g->horizontalHeader()->setHighlightSections(false);
    g->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const int breedte[uitslagmodel::kolommen] = {600, 750, 750, 750, 600, 2400, 2400, 1050};
    for (int k = 0; k < uitslagmodel::kolommen; ++k)
        g->setColumnWidth(k, twipsnaarpixels(breedte[k]));
    // The live evening's status, field and time.
    const int live[uitslagmodel::livekolommen] = {900, 800, 1500};
    for (int k = uitslagmodel::kolommen; k < model_->columnCount(); ++k)
        g->setColumnWidth(k, twipsnaarpixels(live[k - uitslagmodel::kolommen]));
    // Extra width goes to the two names, shared; a name that does not fit ends in "…" and shows
    // whole as the cell's tooltip.
    g->horizontalHeader()->setStretchLastSection(false);
    g->horizontalHeader()->setSectionResizeMode(5, QHeaderView::Stretch);
    g->horizontalHeader()->setSectionResizeMode(6, QHeaderView::Stretch);
    g->setTextElideMode(Qt::ElideRight);
}

void frmuitslagen::vernieuw(bool nieuwschema) {
    if (gedeeld.avond.schema()) {
        const competitie c = schemacompetitie(*gedeeld.avond.schema());
        QStringList poules = querylijst(c, selectiekolom::poule);
        if (poulewedstrijden(*gedeeld.avond.schema()) < gedeeld.avond.schema()->rijen.size())
            poules.append(eindrondekeuze);
        vulkeuze(cmbpoule, poules);
        vulkeuze(cmbveld, querylijst(c, selectiekolom::veld));
        QStringList teams;
        for (const QString& t : querylijst(c, selectiekolom::speler))
            teams.append(kaal(t));
        vulkeuze(cmbteam, teams);
    } else {
        for (QComboBox* k : {cmbpoule, cmbveld, cmbteam})
            vulkeuze(k, {});
    }
    // Steps of an earlier schedule would name matches that are gone.
    if (nieuwschema) {
        terug.clear();
        vooruit.clear();
    }
    werkactiesbij();
    const bool schema = gedeeld.avond.schema().has_value();
    grduitslagen->setVisible(schema);
    lblleeg->setVisible(!schema);
    lblmelding->clear();
    filter();
}

void frmuitslagen::filter() {
    if (!gedeeld.avond.schema()) {
        model_->toon({});
        return;
    }
    // The final round's pool column holds its round ("F" is also a pool letter): a pool chosen
    // keeps to the pool matches, "Eindronde" to the final round's.
    const speelschema& s = *gedeeld.avond.schema();
    const QString poule = gekozen(cmbpoule);
    const bool eind = poule == eindrondekeuze;
    std::vector<std::size_t> rijen =
        uitslagselectie(s.rijen, {eind ? QString() : poule, gekozen(cmbveld), gekozen(cmbteam)});
    if (!poule.isEmpty())
        std::erase_if(rijen, [&](std::size_t i) {
            return i >= s.sleutels.size() || iseindsleutel(s.sleutels[i]) != eind;
        });
    model_->toon(std::move(rijen));
    // Begin at the first match still to be entered.
    const auto eerste = model_->volgendeopen(model_->getoond().size() - 1);
    ganaar(eerste ? int(*eerste) : 0);
}

// rij is a row of the grid, not of the schedule; one out of range, such as -1 for a match that is
// not shown, is ignored.
void frmuitslagen::ganaar(int rij) {
    if (rij < 0 || rij >= model_->rowCount())
        return;
    const QModelIndex i = model_->index(rij, uitslagmodel::uitslagkolom);
    grduitslagen->setCurrentIndex(i);
    grduitslagen->scrollTo(i);
}

bool frmuitslagen::voerin(int rij, const QString& tekst) {
    volgende = -1;
    if (!gedeeld.avond.schema() || rij < 0 || rij >= model_->rowCount())
        return false;
    const speelschema& s = *gedeeld.avond.schema();
    const std::size_t i = model_->getoond()[std::size_t(rij)];
    if (i >= s.sleutels.size())
        return false;
    const leesuitkomst<std::optional<uitslag>> l = leesuitslag(tekst);
    if (!l) {
        meld(QStringLiteral("Wedstrijd %1: %2").arg(wedstrijdnaam(i, false), l.fout()), true);
        return false;
    }
    const wedstrijdsleutel k = s.sleutels[i];
    const std::optional<uitslag>& nieuw = *l;
    // A final-round match needs its two teams and a winner; a pool match takes no decider.
    const leesuitkomst<invoergevolg> toets = gedeeld.avond.toets({{k, nieuw}});
    if (!toets) {
        meld(toets.fout(), true);
        return false;
    }
    const auto gevonden = gedeeld.avond.uitslag().find(k);
    std::optional<uitslag> oud;
    if (gevonden != gedeeld.avond.uitslag().end())
        oud = gevonden->second;
    // A result that came in from elsewhere while the cursor stood here is not typed over unseen.
    if (oud && oud != nieuw && vanelders.contains(k) &&
        !vraag(this,
               QStringLiteral("Wedstrijd %1 heeft intussen elders de uitslag %2 gekregen. Vervangen door %3?")
                   .arg(wedstrijdnaam(i, true), uitslagtekst(*oud),
                        nieuw ? uitslagtekst(*nieuw) : QStringLiteral("geen uitslag")))) {
        meld(QStringLiteral("Wedstrijd %1: %2 blijft staan; er is niets veranderd.")
                 .arg(wedstrijdnaam(i, false), uitslagtekst(*oud)),
             false);
        return true; // answered: the cell closes, the row stays chosen
    }
    // Asked once: "Nee" closes the cell with nothing changed, so leaving it asks no more.
    if (!toets->vervallen.empty() && !vraag(this, vervalvraag(toets->vervallen))) {
        meld(oud ? QStringLiteral("Wedstrijd %1: %2 blijft staan; er is niets veranderd.")
                       .arg(wedstrijdnaam(i, false), uitslagtekst(*oud))
                 : QStringLiteral("Wedstrijd %1: er is niets veranderd.").arg(wedstrijdnaam(i, false)),
             false);
        return true;
    }
    vanelders.erase(k);
    if (nieuw) {
        if (oud && *oud != *nieuw)
            meld(QStringLiteral("Wedstrijd %1: %2 (was %3).")
                     .arg(wedstrijdnaam(i, false), uitslagtekst(*nieuw), uitslagtekst(*oud)),
                 false);
        else
            meld(QStringLiteral("Wedstrijd %1 %2.").arg(wedstrijdnaam(i, true), uitslagtekst(*nieuw)), false);
    } else if (oud) {
        meld(QStringLiteral("Wedstrijd %1: uitslag %2 gewist.")
                 .arg(wedstrijdnaam(i, false), uitslagtekst(*oud)),
             false);
    } else {
        meld(QStringLiteral("Wedstrijd %1: nog geen uitslag.").arg(wedstrijdnaam(i, false)), false);
    }
    if (oud != nieuw) {
        vooruit.clear();
        std::vector<verlorenuitslag> weg = zetuitslag(k, nieuw);
        terug.push_back({k, oud, nieuw, std::move(weg), std::move(laatstereglementair), std::nullopt});
        werkactiesbij();
    }
    if (nieuw) {
        // On to the next match called to a field once the evening runs, else the next open match
        // after this one in schedule order, within what is shown.
        auto na = model_->volgendegeroepen(std::size_t(rij));
        if (!na)
            na = model_->volgendeopen(std::size_t(rij));
        volgende = na ? int(*na) : rij;
    }
    return true;
}

std::vector<verlorenuitslag> frmuitslagen::zetuitslag(const wedstrijdsleutel& k,
                                                      const std::optional<uitslag>& waarde,
                                                      const std::vector<verlorenuitslag>& terugzetten,
                                                      bool volg) {
    // Through the evening's one entry path: it drops what a changed winner no longer holds, brings
    // the final round's names up to date and tells every window.
    toernooiavond& avond = gedeeld.avond;
    ++eigen;
    const auto klaar = qScopeGuard([this] { --eigen; });
    leesuitkomst<avondinvoer> g = avond.voerin({{k, waarde}}, volg);
    // Results put back one at a time in match order: each holds once the ones before it are in.
    for (const verlorenuitslag& v : terugzetten)
        static_cast<void>(avond.voerin({{v.sleutel, v.score}}, false)); // held when it was dropped
    if (!g)
        return {};
    laatstereglementair = std::move(g.waarde().reglementair);
    return std::move(g).waarde().vervallen;
}

std::optional<QString> frmuitslagen::trekterug(int poule, int team, const uitslag& score) {
    ++eigen;
    leesuitkomst<terugtrekgevolg> g = gedeeld.avond.trekterug(poule, team, score);
    --eigen;
    if (!g)
        return g.fout();
    vooruit.clear();
    stap st;
    st.reglementair = g->reglementair;
    st.vervallen = g->vervallen;
    st.teruggetrokken = terugtrekking{poule, team, score};
    terug.push_back(std::move(st));
    werkactiesbij();
    const QString naam = teruggetrokkennaam(*gedeeld.avond.schema(), poule, team);
    meld(g->reglementair.empty()
             ? QStringLiteral("%1 teruggetrokken; er was geen wedstrijd meer zonder uitslag.").arg(naam)
             : QStringLiteral("%1 teruggetrokken: %2 reglementair (%3 voor de tegenstander).")
                   .arg(naam,
                        g->reglementair.size() == 1
                            ? QStringLiteral("1 wedstrijd")
                            : QStringLiteral("%1 wedstrijden").arg(g->reglementair.size()),
                        uitslagtekst(score)),
         false);
    return std::nullopt;
}

void frmuitslagen::zetterugtrekking(const stap& st, bool terugnemen) {
    const terugtrekking& t = *st.teruggetrokken;
    toernooiavond& avond = gedeeld.avond;
    ++eigen;
    const auto klaar = qScopeGuard([this] { --eigen; });
    const QString naam = teruggetrokkennaam(*avond.schema(), t.poule, t.team);
    if (terugnemen) {
        static_cast<void>(
            avond.neemterugtrekkingterug(t.poule, t.team, st.reglementair)); // told by the evening
        // Results the forfeits had dropped, back in match order.
        for (const verlorenuitslag& v : st.vervallen)
            static_cast<void>(avond.voerin({{v.sleutel, v.score}}, false)); // held when it was dropped
        meld(QStringLiteral("Ongedaan gemaakt: %1 weer in het toernooi, zonder de reglementaire uitslagen.")
                 .arg(naam),
             false);
        return;
    }
    // Refused only when the team is withdrawn already: then the step holds as it is.
    static_cast<void>(avond.trekterug(t.poule, t.team, t.score));
    meld(QStringLiteral("Opnieuw gedaan: %1 teruggetrokken.").arg(naam), false);
}

std::optional<std::size_t> frmuitslagen::rijvan(const wedstrijdsleutel& k) const {
    if (!gedeeld.avond.schema())
        return std::nullopt;
    const auto& sleutels = gedeeld.avond.schema()->sleutels;
    for (std::size_t i = 0; i < sleutels.size(); ++i)
        if (sleutels[i] == k)
            return i;
    return std::nullopt;
}

QString frmuitslagen::wedstrijdnaam(std::size_t i, bool metteams) const {
    const schemarij& r = gedeeld.avond.schema()->rijen[i];
    QString naam = r[0].trimmed();
    if (metteams)
        naam += QStringLiteral(": ") + r[5].trimmed() + QStringLiteral(" \u2013 ") + r[6].trimmed();
    return naam;
}

void frmuitslagen::meld(const QString& tekst, bool fout) {
    // A refusal in the error colour; what was stored in the window's own.
    lblmelding->setStyleSheet(fout ? QStringLiteral("color: #800000") : QString());
    lblmelding->setText(tekst);
}

bool frmuitslagen::ongedaanmaken() {
    return verplaatsstap(terug, vooruit, true);
}

bool frmuitslagen::opnieuwdoen() {
    return verplaatsstap(vooruit, terug, false);
}

bool frmuitslagen::verplaatsstap(std::vector<stap>& van, std::vector<stap>& naar, bool terugnemen) {
    if (van.empty())
        return false;
    const stap st = van.back();
    // A step whose match no longer holds what the step left (a phone's result came in since) is
    // not put over it unasked; "Nee" changes nothing and keeps the step.
    if (!st.teruggetrokken) {
        const auto u = gedeeld.avond.uitslag().find(st.sleutel);
        const std::optional<uitslag> nu =
            u == gedeeld.avond.uitslag().end() ? std::nullopt : std::optional<uitslag>(u->second);
        if (nu != (terugnemen ? st.na : st.voor)) {
            const auto i = rijvan(st.sleutel);
            const QString naam = i ? wedstrijdnaam(*i, true) : QString();
            const QString nutekst = nu ? uitslagtekst(*nu) : QStringLiteral("geen uitslag");
            if (!vraag(this, QStringLiteral("Wedstrijd %1 heeft intussen elders %2 gekregen. Toch %3?")
                                 .arg(naam, nutekst,
                                      terugnemen ? QStringLiteral("ongedaan maken")
                                                 : QStringLiteral("opnieuw doen")))) {
                meld(QStringLiteral("Wedstrijd %1: %2 blijft staan; er is niets veranderd.")
                         .arg(naam, nutekst),
                     false);
                return false;
            }
        }
    }
    van.pop_back();
    naar.push_back(st);
    if (st.teruggetrokken)
        zetterugtrekking(st, terugnemen);
    else
        zetstap(st, terugnemen);
    return true;
}

void frmuitslagen::zetstap(const stap& st, bool terugnemen) {
    if (terugnemen) {
        // The forfeits this result made come out first: the bracket they were entered in comes back.
        if (!st.reglementair.empty()) {
            std::vector<uitslagwijziging> wis;
            for (const uitslagwijziging& w : st.reglementair)
                wis.push_back({w.sleutel, std::nullopt});
            // Clearing results entered before is never refused.
            ++eigen;
            static_cast<void>(gedeeld.avond.voerin(wis, false));
            --eigen;
        }
        zetuitslag(st.sleutel, st.voor, st.vervallen, false);
    } else {
        zetuitslag(st.sleutel, st.na);
    }
    const auto i = rijvan(st.sleutel);
    const QString nr = i ? wedstrijdnaam(*i, false) : QString();
    if (terugnemen)
        meld(st.voor
                 ? QStringLiteral("Ongedaan gemaakt: wedstrijd %1 weer %2.").arg(nr, uitslagtekst(*st.voor))
                 : QStringLiteral("Ongedaan gemaakt: wedstrijd %1 weer zonder uitslag.").arg(nr),
             false);
    else
        meld(st.na ? QStringLiteral("Opnieuw gedaan: wedstrijd %1 %2.").arg(nr, uitslagtekst(*st.na))
                   : QStringLiteral("Opnieuw gedaan: wedstrijd %1 zonder uitslag.").arg(nr),
             false);
}

void frmuitslagen::werkactiesbij() {
    menongedaan->setEnabled(!terug.empty());
    menopnieuw->setEnabled(!vooruit.empty());
}

void frmuitslagen::naareersteopen() {
    if (!gedeeld.avond.schema() || model_->getoond().empty())
        return;
    const auto eerste = model_->volgendeopen(model_->getoond().size() - 1);
    ganaar(eerste ? int(*eerste) : 0);
    grduitslagen->setFocus(Qt::OtherFocusReason);
}

bool frmuitslagen::ganaarwedstrijd(const QString& nummer) {
    if (!gedeeld.avond.schema())
        return false;
    const QString gezocht = nummer.trimmed();
    const schematabel& rijen = gedeeld.avond.schema()->rijen;
    std::optional<std::size_t> rij;
    for (std::size_t i = 0; i < rijen.size() && !rij; ++i)
        if (!gezocht.isEmpty() && rijen[i][0].trimmed() == gezocht)
            rij = i;
    if (!rij) {
        meld(QStringLiteral("Er is geen wedstrijd %1.").arg(gezocht), true);
        return false;
    }
    auto getoond = [&] {
        const auto& g = model_->getoond();
        const auto p = std::find(g.begin(), g.end(), *rij);
        return p == g.end() ? -1 : int(p - g.begin());
    };
    if (getoond() < 0) {
        // Hidden by a filter: show every match again rather than refuse.
        for (QComboBox* k : {cmbpoule, cmbveld, cmbteam}) {
            const QSignalBlocker stil(k);
            k->setCurrentIndex(0);
        }
        model_->toon(uitslagselectie(rijen, {}));
    }
    ganaar(getoond());
    grduitslagen->setFocus(Qt::OtherFocusReason);
    return true;
}

void frmuitslagen::verder() {
    if (volgende >= 0)
        ganaar(volgende);
    volgende = -1;
}

bool frmuitslagen::eventFilter(QObject* object, QEvent* e) {
    if (e->type() != QEvent::KeyPress)
        return QWidget::eventFilter(object, e);
    auto* toets = static_cast<QKeyEvent*>(e);
    // indexWidget() is set while a cell is being edited; then Delete, Backspace and Escape belong
    // to the editor.
    if (object == grduitslagen && !grduitslagen->indexWidget(grduitslagen->currentIndex())) {
        if (toets->key() == Qt::Key_Delete || toets->key() == Qt::Key_Backspace) {
            voerin(grduitslagen->currentIndex().row(), {});
            return true;
        }
        if (toets->key() == Qt::Key_Escape && toets->modifiers() == Qt::NoModifier) {
            lblmelding->clear();
            return true;
        }
    }
    // A score typed while a filter has the focus belongs to the grid's current match: the key
    // goes there and opens its cell, as if typed in the grid.
    auto* k = qobject_cast<QComboBox*>(object);
    // Without this the box would use the digit for its own search. Keys such as the arrows have an
    // empty text, so that is tested before at(0). Ctrl and Alt combinations are left to the
    // shortcuts.
    if (k && grduitslagen->isVisible() && model_->rowCount() > 0 && !toets->text().isEmpty() &&
        toets->text().at(0).isDigit() && !(toets->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (!grduitslagen->currentIndex().isValid())
            naareersteopen();
        grduitslagen->setFocus(Qt::OtherFocusReason);
        QKeyEvent kopie(toets->type(), toets->key(), toets->modifiers(), toets->text());
        QCoreApplication::sendEvent(grduitslagen, &kopie);
        return true;
    }
    return QWidget::eventFilter(object, e);
}

void frmuitslagen::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    naareersteopen();
}

// ActivationChange also comes when the window loses activation, hence the test of
// isActiveWindow().
void frmuitslagen::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // Back at the keyboard after another window: on to the first match still to be entered,
    // unless a cell is being typed in.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() &&
        !grduitslagen->indexWidget(grduitslagen->currentIndex()))
        naareersteopen();
}

void frmuitslagen::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    schik();
}

// In twips. For a window 7800 high without extra status lines, status is 2 * 285 = 570, onder is
// 7800 - 855 - 570 - 180 = 6195 and the grid gets 6195 - 540 - 60 = 5595. The explanation starts
// at 6195, the message at 6480 and the file's state at 7050, ending 180 above the bottom edge.
void frmuitslagen::schik() {
    const double breed = pixelsnaartwips(width()) - 240;
    const double hoog = pixelsnaartwips(height());
    const double regel = 285;
    // One line of explanation, then two lines each for the message and the file's state, and two
    // more for the scoreboard once there is one.
    const double status = (2 + statusregels.extraregels()) * regel;
    const double onder = hoog - 3 * regel - status - 180;
    plaats(grduitslagen, 120, 540, breed, std::max(600.0, onder - 540 - 60));
    // Takes the same place as the grid; vernieuw() shows only one of the two.
    plaats(lblleeg, 120, 540, breed, std::max(600.0, onder - 540 - 60));
    plaats(lbluitleg, 120, onder, breed, regel);
    plaats(lblmelding, 120, onder + regel, breed, 2 * regel);
    plaats(lblopgeslagen, 120, onder + 3 * regel, breed, status);
}

} // namespace wp
