/*
 * Shows the standings of the evening: a table per pool with the final standings below them in one
 * scroll area, the points boxes above and the message and status lines underneath. Changes made
 * here go to gedeeld.avond, whose gewijzigd signal leads back to vernieuw(); that refills the
 * models and calls schik() when heights may have changed. Points pass through puntengezet() or
 * neemstap() to zetpunten(), with `terug` and `vooruit` as the undo and redo stacks. schik()
 * places what lies inside the scroll area and plaatsonder() what depends on the window's size.
 */
#include "frmstand.h"

#include "bestandskiezer.h"
#include "besturingen.h"
#include "eindstandmodel.h"
#include "frmeindstand.h"
#include "melding.h"
#include "standmodel.h"
#include "uitvoer/csvexport.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>

namespace wp {

namespace {

// "De stand wordt herberekend met 3 punten voor winst."
QString puntenvraag(int punten, const QString& waarvoor) {
    // The singular is for exactly 1: "1 punt", but "0 punten" and "3 punten".
    return QStringLiteral("De stand wordt herberekend met %1 %2 voor %3.")
        .arg(punten)
        .arg(punten == 1 ? QStringLiteral("punt") : QStringLiteral("punten"), waarvoor);
}

// "winst 2, gelijk 1, verlies 0."
QString puntenuitleg(const puntentelling& p) {
    return QStringLiteral("winst %1, gelijk %2, verlies %3.").arg(p.winst).arg(p.gelijk).arg(p.verlies);
}

// The size that shows the whole table `g`, every column and every row, without scrolling.
QSize volletabel(const QTableView* g) {
    // Counts on rows of the default height. With a header of 25 pixels, 4 rows of 30 and a frame
    // of 1, the height is 25 + 120 + 2 = 147. The header's size hint is used because its real
    // height need not be set before the first show.
    return {g->horizontalHeader()->length() + 2 * g->frameWidth(),
            g->horizontalHeader()->sizeHint().height() +
                g->verticalHeader()->defaultSectionSize() * g->model()->rowCount() + 2 * g->frameWidth()};
}

// Puts the title `kop` (`kopbreedte` twips wide) at `y` and, with `mettabel`, the whole table
// `g` under it; `y` moves below them and `breed` grows to the table's width.
void stapel(QLabel* kop, int kopbreedte, QTableView* g, bool mettabel, int& y, int& breed) {
    const int labelhoogte = twipsnaarpixels(285);
    kop->setGeometry(0, y, twipsnaarpixels(kopbreedte), labelhoogte);
    y += labelhoogte + 2;
    if (!mettabel)
        return;
    // At 15 twips a pixel, a table 147 high stacked from y = 0 starts at 21, below a title of 19
    // and a gap of 2; `y` ends at 21 + 147 + 12 = 180.
    const QSize maat = volletabel(g);
    g->setGeometry(0, y, maat.width(), maat.height());
    y += maat.height() + twipsnaarpixels(180);
    breed = std::max(breed, maat.width());
}

// Puts the line `l` under the table just stacked (`breedte` pixels wide; 0: none), wrapped, and
// moves `y` below it; an empty line takes no room.
void onderschrift(QLabel* l, int breedte, int& y) {
    l->setVisible(breedte > 0 && !l->text().isEmpty());
    // Asks whether the label would show inside its parent. isVisible() would be false as long as
    // the window itself is not on screen, and the first layout runs in the constructor.
    if (!l->isVisibleTo(l->parentWidget()))
        return;
    const int boven = y - twipsnaarpixels(150);
    const int hoogte = l->heightForWidth(breedte);
    l->setGeometry(0, boven, breedte, hoogte);
    y = boven + hoogte + twipsnaarpixels(180);
}

// The label's text in bold.
void vet(QLabel* l) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
}

} // namespace

frmstand::frmstand(staat& s, QWidget* ouder) : QWidget(ouder, Qt::Window), gedeeld(s) {
    setObjectName(QStringLiteral("frmstand"));
    setWindowTitle(QStringLiteral("Stand"));
    grijzeachtergrond(this);
    // Fills the widget pointers that the calls below work on, so it comes first.
    maakbesturingen();
    richtpuntenin();
    lblleeg->setWordWrap(true);
    lblleeg->setAlignment(Qt::AlignCenter);
    maakacties();
    richtpoulesin();
    richteindstandonderin();
    connect(comcsv, &QPushButton::clicked, this, &frmstand::slaopalscsv);
    connect(comlotgelijk, &QPushButton::clicked, this, &frmstand::lootgelijk);
    // Every change of the evening, whoever made it: one pool's table when only its results
    // changed, else all of them.
    connect(&gedeeld.avond, &toernooiavond::gewijzigd, this, [this](const avondwijziging& w) {
        // A change of settings alone leaves the standings as they are; one that comes together
        // with something else goes on.
        if (w.heeft(avondwijziging::instelling) && w.wat == avondwijziging::instelling)
            return;
        // Results alone in pool 3 give vernieuw(3). Results combined with any other change give 0,
        // which means all pools.
        vernieuw(w.wat == avondwijziging::uitslagen ? w.poule : 0);
    });
    lblregel->setWordWrap(true);
    lblopgeslagen->setWordWrap(true);
    statusregels.label = lblopgeslagen;
    // The scroll area becomes the owner of poulevlak, which was made without a parent.
    scrstand->setWidget(poulevlak);
    // schik() sets the size of poulevlak itself; a resizable scroll area would stretch it to the
    // view instead.
    scrstand->setWidgetResizable(false);
    scrstand->setFrameShape(QFrame::NoFrame);

    // Wide enough for a whole table and the scroll bar beside it (less only where the screen is).
    resize(twipsmaat(14100, 7800));
    // The signal tells of later changes, so the present state has to be fetched here once.
    vernieuw();
}

void frmstand::maakbesturingen() {
    // Made before the table, because the pool labels and grids below are created as its children.
    poulevlak = new QWidget;
    poulevlak->setObjectName(QStringLiteral("poulevlak"));
    std::vector<besturing> tabel{
        {maak(lblwinst, this),
         QStringLiteral("lblwinst"),
         QStringLiteral("Punten voor &winst"),
         {120, 150, 1800, 285}},
        {maak(spnwinst, this), QStringLiteral("spnwinst"), {}, {1920, 105, 720, 330}},
        {maak(lblgelijk, this),
         QStringLiteral("lblgelijk"),
         QStringLiteral("&gelijk"),
         {2880, 150, 720, 285}},
        {maak(spngelijk, this), QStringLiteral("spngelijk"), {}, {3600, 105, 720, 330}},
        {maak(lblverlies, this),
         QStringLiteral("lblverlies"),
         QStringLiteral("&verlies"),
         {4560, 150, 720, 285}},
        {maak(spnverlies, this), QStringLiteral("spnverlies"), {}, {5280, 105, 720, 330}},
        {maak(comcsv, this),
         QStringLiteral("comcsv"),
         QStringLiteral("Opslaan als &CSV..."),
         {6360, 83, 2280, 375}},
        {maak(comlotgelijk, this),
         QStringLiteral("comlotgelijk"),
         QStringLiteral("Gelijke stand &loten"),
         {8760, 83, 2280, 375}},
        {maak(scrstand, this), QStringLiteral("scrstand"), {}, {120, 600, 0, 0}},
    };
    // Widgets for the largest number of pools are made once; schik() shows those the schedule
    // uses. Object names count from 0 and pools from 1, so lblstandpoule0 carries the name from
    // poulenaam(1). The zero sizes are filled in by schik().
    for (std::size_t i = 0; i < maxpoules; ++i) {
        const QString nr = QString::number(i);
        tabel.push_back({maak(lblstandpoule[i], poulevlak),
                         QStringLiteral("lblstandpoule") + nr,
                         QStringLiteral("Poule ") + poulenaam(int(i) + 1),
                         {0, 0, 0, 285}});
        tabel.push_back({maak(grdstand[i], poulevlak), QStringLiteral("grdstand") + nr, {}, {0, 0, 0, 0}});
        tabel.push_back(
            {maak(lbltoelichting[i], poulevlak), QStringLiteral("lbltoelichting") + nr, {}, {0, 0, 0, 0}});
    }
    tabel.push_back({maak(lbleindstand, poulevlak),
                     QStringLiteral("lbleindstand"),
                     QStringLiteral("Eindstand"),
                     {0, 0, 0, 285}});
    tabel.push_back({maak(grdeindstand, poulevlak), QStringLiteral("grdeindstand"), {}, {0, 0, 0, 0}});
    // Shares its place with scrstand; vernieuw() shows one or the other, depending on whether
    // there is a schedule.
    tabel.push_back({maak(lblleeg, this),
                     QStringLiteral("lblleeg"),
                     QStringLiteral("Nog geen wedstrijdschema: vul de poules in en kies Genereren."),
                     {120, 600, 0, 0}});
    tabel.push_back({maak(lblmelding, this), QStringLiteral("lblmelding"), {}, {120, 0, 0, 285}});
    tabel.push_back(
        {maak(lblregel, this), QStringLiteral("lblregel"), rangschikkingsregel(), {120, 0, 0, 570}});
    tabel.push_back({maak(lblopgeslagen, this), QStringLiteral("lblopgeslagen"), {}, {120, 0, 0, 570}});
    bouw(tabel);
}

void frmstand::richtpuntenin() {
    lblwinst->setBuddy(spnwinst);
    lblgelijk->setBuddy(spngelijk);
    lblverlies->setBuddy(spnverlies);
    for (QSpinBox* k : {spnwinst, spngelijk, spnverlies}) {
        // Set before the connection below: setRange() may move the value into the range, and that
        // must not count as a change by the user.
        k->setRange(puntentelling::minimum, puntentelling::maximum);
        // Typed digits count only once the box is left or Enter pressed, so one change is
        // asked and undone as one, not per digit.
        k->setKeyboardTracking(false);
        connect(k, &QSpinBox::valueChanged, this, &frmstand::puntengezet);
    }
}

void frmstand::maakacties() {
    ongedaanacties(this, menongedaan, menopnieuw);
    connect(menongedaan, &QAction::triggered, this, &frmstand::ongedaanmaken);
    connect(menopnieuw, &QAction::triggered, this, &frmstand::opnieuwdoen);
    // Both stacks are still empty, so undo and redo start disabled.
    werkactiesbij();
}

void frmstand::richtpoulesin() {
    for (QLabel* l : lblstandpoule)
        vet(l);
    for (QLabel* l : lbltoelichting) {
        l->setWordWrap(true);
        // toelichtingvan() marks its text with tags and escapes the names, so the format is fixed
        // rather than guessed by Qt from the text.
        l->setTextFormat(Qt::RichText);
    }
    for (std::size_t i = 0; i < maxpoules; ++i) {
        modellen[i] = new standmodel(this);
        QTableView* g = grdstand[i];
        leesrooster(g, modellen[i]);
        // Nothing can be selected, but a table still has a current row; eventFilter() uses that
        // one to find the team to move.
        g->setSelectionMode(QAbstractItemView::NoSelection);
        // The tables take the focus (to scroll and read), never a points box: a score typed
        // here by mistake changes nothing.
        g->setFocusPolicy(Qt::StrongFocus);
        g->setCornerButtonEnabled(false);
        g->horizontalHeader()->setHighlightSections(false);
        g->horizontalHeader()->setDefaultSectionSize(twipsnaarpixels(1080));
        g->setColumnWidth(0, twipsnaarpixels(750));
        g->setColumnWidth(1, twipsnaarpixels(2700));
        g->setColumnWidth(standmodel::beslistkolom, twipsnaarpixels(1400));
        // Ctrl+Up/Down on a team of a full tie puts it above or below its tied neighbour.
        g->installEventFilter(this);
        g->setToolTip(
            QStringLiteral("Staan teams op alles gelijk, dan zet Ctrl+pijl omhoog of omlaag het team van de "
                           "huidige regel boven of onder het andere."));
        // A table is made as tall as its rows, so the scrolling is left to scrstand around it.
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

void frmstand::richteindstandonderin() {
    eindmodel_ = new eindstandmodel(this);
    richteindstandin(grdeindstand, eindmodel_);
    // This table gets no event filter: teams of a full tie are moved in their pool's table.
    grdeindstand->setSelectionMode(QAbstractItemView::NoSelection);
    grdeindstand->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdeindstand->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vet(lbleindstand);
}

void frmstand::vernieuw(int poule) {
    // Without these, setValue() would call puntengezet() halfway. Going from 2, 1, 0 to 3, 0, 1,
    // the first call would leave 3, 1, 0 in the boxes and be taken for a change by the user. They
    // last until the method ends.
    const QSignalBlocker a(spnwinst), b(spngelijk), c(spnverlies);
    spnwinst->setValue(gedeeld.avond.punten().winst);
    spngelijk->setValue(gedeeld.avond.punten().gelijk);
    spnverlies->setValue(gedeeld.avond.punten().verlies);
    const std::size_t aantal = gedeeld.avond.schema() ? gedeeld.avond.schema()->teams.size() : 0;
    comcsv->setEnabled(aantal > 0);
    comlotgelijk->setEnabled(aantal > 0);
    scrstand->setVisible(gedeeld.avond.schema().has_value());
    lblleeg->setVisible(!gedeeld.avond.schema().has_value());
    for (std::size_t i = 0; i < maxpoules; ++i) {
        const int p = int(i) + 1;
        if (poule != 0 && p != poule)
            continue;
        // A pool beyond the schedule gets an empty list, so rows of an earlier, larger schedule
        // disappear.
        if (i < aantal)
            modellen[i]->zet(gedeeld.avond.stand(p));
        else
            modellen[i]->zet({});
        const QString voor = lbltoelichting[i]->text();
        // Comes after the model has been filled, because toelichtingvan() reads the rows from it.
        lbltoelichting[i]->setText(toelichtingvan(p));
        // Setting `poule` to 0 inside the loop also refills the pools after this one and makes
        // schik() run at the end.
        if (lbltoelichting[i]->text() != voor)
            poule = 0; // the line's height may change: the tables are stacked anew
    }
    eindstandstaat e = bepaaleindstand(gedeeld);
    const bool was = meteindstand;
    meteindstand = e.eindronde;
    // Counted before the new rows go in, to tell below whether the table changes height.
    const int rijen = eindmodel_->rowCount();
    // Has to read e.regels before they are moved into the model. Without rows the title carries
    // the reason.
    lbleindstand->setText(e.regels.empty() ? QStringLiteral("Eindstand: ") + e.toelichting
                                           : QStringLiteral("Eindstand"));
    eindmodel_->zet(std::move(e.regels));
    // A score in one pool usually leaves all heights alone, and then the tables need no new
    // layout. A full refresh, the final standings appearing or vanishing, or another number of
    // rows does.
    if (poule == 0 || was != meteindstand || rijen != eindmodel_->rowCount())
        schik();
}

void frmstand::puntengezet() {
    const puntentelling nieuw{spnwinst->value(), spngelijk->value(), spnverlies->value()};
    const puntentelling oud = gedeeld.avond.punten();
    // Stops when the boxes already agree with the evening, so no question is asked and no undo
    // step is stored for nothing.
    if (nieuw == oud)
        return;
    // With no results yet there are no standings to recalculate, so the change goes through
    // without a question.
    if (!gedeeld.avond.uitslag().empty()) {
        // Names the first value that differs, in the order win, draw, loss; the loss is what
        // remains when the other two are equal.
        const QString tekst = nieuw.winst != oud.winst ? puntenvraag(nieuw.winst, QStringLiteral("winst"))
                              : nieuw.gelijk != oud.gelijk
                                  ? puntenvraag(nieuw.gelijk, QStringLiteral("gelijkspel"))
                                  : puntenvraag(nieuw.verlies, QStringLiteral("verlies"));
        if (!vraag(this, tekst)) {
            vernieuw(); // the boxes show the points in force again
            return;
        }
    }
    // The stacks are updated before zetpunten(), which sets the undo and redo actions by them. A
    // fresh change empties `vooruit`, because the steps in it no longer follow from the present
    // points.
    terug.push_back(oud);
    vooruit.clear();
    zetpunten(nieuw);
    lblmelding->clear();
}

// The one way by which a change, an undo and a redo reach the evening. The boxes and tables are
// not touched here.
void frmstand::zetpunten(const puntentelling& p) {
    // Told through the evening's notification (the file's outcome in the status line).
    static_cast<void>(gedeeld.avond.zetpunten(p));
    werkactiesbij();
}

bool frmstand::ongedaanmaken() {
    return neemstap(terug, vooruit, QStringLiteral("Ongedaan gemaakt: weer %1"));
}

bool frmstand::opnieuwdoen() {
    return neemstap(vooruit, terug, QStringLiteral("Opnieuw gedaan: %1"));
}

// Undo and redo are the same step with the stacks exchanged. After a change from 2, 1, 0 to 3, 1,
// 0, `terug` holds 2, 1, 0; undo puts 3, 1, 0 on `vooruit` and sets 2, 1, 0 again. No question is
// asked on this path.
bool frmstand::neemstap(std::vector<puntentelling>& van, std::vector<puntentelling>& naar,
                        const QString& melding) {
    if (van.empty())
        return false;
    // Read before zetpunten() replaces them, or the way back would be lost.
    naar.push_back(gedeeld.avond.punten());
    const puntentelling p = van.back();
    van.pop_back();
    zetpunten(p);
    lblmelding->setText(melding.arg(puntenuitleg(p)));
    return true;
}

void frmstand::werkactiesbij() {
    menongedaan->setEnabled(!terug.empty());
    menopnieuw->setEnabled(!vooruit.empty());
}

void frmstand::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Focus on the tables, not in a points box.
    if (grdstand[0]->isVisible())
        grdstand[0]->setFocus(Qt::OtherFocusReason);
    else
        scrstand->setFocus(Qt::OtherFocusReason);
}

void frmstand::slaopalscsv() {
    // The schedule is dereferenced below, so the method checks for it itself and does not lean on
    // the button being disabled.
    if (!gedeeld.avond.schema())
        return;
    const auto pad = kiesopslaanbestand(this, QStringLiteral("Stand opslaan als CSV"),
                                        csvfilter() + QStringLiteral("|*.") + csvextensie());
    // No path means no file was chosen; the method ends without a message.
    if (!pad)
        return;
    // Written from the evening's own data, not from the tables on screen.
    const schrijfuitkomst u =
        schrijfstandcsv(*pad, *gedeeld.avond.schema(), gedeeld.avond.uitslag(), gedeeld.avond.punten());
    if (!u)
        toonmelding(this, u.fout());
}

void frmstand::schik() {
    // The pools of the schedule one below the other, each table as tall as its teams.
    const std::size_t aantal = gedeeld.avond.schema() ? gedeeld.avond.schema()->teams.size() : 0;
    // `y` is where the next item goes, `breed` the widest table so far; stapel() and
    // onderschrift() move them along.
    int y = 0;
    int breed = 0;
    for (std::size_t i = 0; i < maxpoules; ++i) {
        const bool zichtbaar = i < aantal;
        lblstandpoule[i]->setVisible(zichtbaar);
        grdstand[i]->setVisible(zichtbaar);
        if (zichtbaar)
            stapel(lblstandpoule[i], 3000, grdstand[i], true, y, breed);
        // Comes after stapel(), which gives the table the width the text is wrapped to. For a pool
        // not in use the width 0 hides the line.
        onderschrift(lbltoelichting[i], zichtbaar ? grdstand[i]->width() : 0, y);
    }
    lbleindstand->setVisible(meteindstand);
    // A final round without rows shows its title alone, which then holds the explanation; hence
    // the generous 9000 twips for it below.
    grdeindstand->setVisible(meteindstand && eindmodel_->rowCount() > 0);
    if (meteindstand)
        stapel(lbleindstand, 9000, grdeindstand, eindmodel_->rowCount() > 0, y, breed);
    // The scroll bars follow from this size. At least 1 by 1, also when nothing was stacked.
    poulevlak->resize(std::max(breed, 1), std::max(y, 1));
}

// Builds on the rows in the pool's model, so that has to be up to date. A pool outside the
// schedule gives an empty text, which onderschrift() leaves out.
QString frmstand::toelichtingvan(int poule) const {
    if (!gedeeld.avond.schema() || poule > int(gedeeld.avond.schema()->teams.size()))
        return {};
    // Rich text for the mark in bold; the names as typed, escaped.
    QString t = gelijktoelichting(modellen[std::size_t(poule - 1)]->regels()).toHtmlEscaped();
    const std::vector<int>& gelijk = gedeeld.avond.ronde().gelijkstand;
    // For a pool in the list the bold notice goes first, and the plain explanation follows after a
    // line break if there is one.
    if (std::find(gelijk.begin(), gelijk.end(), poule) != gelijk.end())
        t = QStringLiteral(
                "<b>%1</b>: de volgorde beslist wie er doorgaat. Kies \"Gelijke stand loten\" of zet "
                "de teams met Ctrl+pijl omhoog of omlaag.")
                .arg(onbeslisttekst(poule)) +
            (t.isEmpty() ? QString() : QStringLiteral("<br>") + t);
    return t;
}

void frmstand::lootgelijk() {
    if (!gedeeld.avond.schema())
        return;
    // The tables are not refreshed here; they follow the evening's notification. What comes back
    // are the decisions of this draw, for the message below.
    const std::vector<gelijkbeslissing> b = gedeeld.avond.lootgelijk(*generator);
    if (b.empty()) {
        toonmelding(
            this,
            QStringLiteral("Er staan geen teams op alles gelijk die nog niet door loting geplaatst zijn."));
        return;
    }
    QStringList regels;
    for (const gelijkbeslissing& g : b)
        regels.append(beslissingtekst(*gedeeld.avond.schema(), g));
    toonmelding(this, QStringLiteral("Geloot bij gelijke stand:\n") + regels.join(u'\n'));
}

bool frmstand::eventFilter(QObject* object, QEvent* e) {
    if (e->type() != QEvent::KeyPress || !gedeeld.avond.schema())
        return QWidget::eventFilter(object, e);
    const auto* k = static_cast<QKeyEvent*>(e);
    // Ctrl must be the sole modifier; Ctrl+Shift with an arrow goes on to the table as usual.
    if (k->modifiers() != Qt::ControlModifier || (k->key() != Qt::Key_Up && k->key() != Qt::Key_Down))
        return QWidget::eventFilter(object, e);
    for (std::size_t i = 0; i < maxpoules; ++i) {
        if (object != grdstand[i])
            continue;
        const int rij = grdstand[i]->currentIndex().row();
        const std::vector<standregel>& regels = modellen[i]->regels();
        // Without a current row there is no team to move; the key is still swallowed.
        if (rij < 0 || rij >= int(regels.size()))
            return true;
        const bool omhoog = k->key() == Qt::Key_Up;
        // The current row goes along with the team, from 2 to 1 on a move up, so pressing again
        // moves the same team on. `regels` is not read after the call, since the notification may
        // have refilled the model by then.
        if (gedeeld.avond.verschuifgelijk(int(i) + 1, regels[std::size_t(rij)].team, omhoog))
            grdstand[i]->setCurrentIndex(modellen[i]->index(omhoog ? rij - 1 : rij + 1, 1));
        // Swallowed even if nothing moved, so the table does not act on the key itself.
        return true;
    }
    return QWidget::eventFilter(object, e);
}

void frmstand::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // schik() is not needed: the tables are sized by their contents, not by the window.
    plaatsonder();
}

void frmstand::plaatsonder() {
    const double breed = pixelsnaartwips(width()) - 240;
    const double hoog = pixelsnaartwips(height());
    // Two lines for the file's state, two more for the scoreboard once there is one.
    const double status = 285.0 * (2 + statusregels.extraregels());
    // Worked out from the bottom up. In a window 7800 twips high with 570 for the status, the
    // ranking rule starts at 6540, the message at 6255, and the scroll area gets 6255 - 660 =
    // 5595.
    const double onder = hoog - 570 - status - 120;
    const double melding = onder - 285;
    // At least 600 high, so a very low window cannot give a negative height.
    plaats(scrstand, 120, 600, breed, std::max(600.0, melding - 600 - 60));
    plaats(lblleeg, 120, 600, breed, std::max(600.0, melding - 600 - 60));
    plaats(lblmelding, 120, melding, breed, 285);
    plaats(lblregel, 120, onder, breed, 570);
    plaats(lblopgeslagen, 120, onder + 570, breed, status);
}

} // namespace wp
