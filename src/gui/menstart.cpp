#include "menstart.h"

#include "basis/bouwgegevens.h"
#include "basis/tekst.h"
#include "bestanden/lettervorm.h"
#include "bestanden/toernooibestand.h"
#include "bestanden/toernooicontrole.h"
#include "bestanden/wedstrijdbestand.h"
#include "bestandskiezer.h"
#include "besturingen.h"
#include "frmimport.h"
#include "frmopties.h"
#include "instellingen.h"
#include "invoer/rekenblad.h"
#include "invoer/teamlijst.h"
#include "klembord.h"
#include "melding.h"
#include "model/teamnaam.h"
#include "pictogrammen.h"
#include "vensterregels/klembordtekst.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <utility>

namespace wp {

namespace {
// The name an entry had before it was edited (Qt::UserRole marks a seed).
constexpr int naamrol = Qt::UserRole + 1;
} // namespace

namespace {
const QString enkel = QStringLiteral("Enkel");
const QString dubbel = QStringLiteral("Dubbel");

constexpr double veldbreedte = hoofdmaten::veldhoogte; // twips, the field icon

// Whole pixels that hold `twips`: a minimum rounded down would let controls overlap by a pixel.
int pixelsomvattend(double twips) {
    return static_cast<int>(std::ceil(twips / twipsperpixel - 1e-9));
}
} // namespace

menstart::menstart(staat& s, const werkmap& m, frmopties& o, lotgenerator& g, QWidget* ouder)
    : QMainWindow(ouder), gedeeld(s), map(m), optievenster(o), generator(g) {
    setObjectName(QStringLiteral("menstart"));
    setWindowTitle(QStringLiteral("TAVO wedstrijdschema planner ") + QLatin1String(versie));
    setWindowIcon(vensterpictogram());
    grijzeachtergrond(this);

    achtergrond = new QWidget(this);
    achtergrond->setObjectName(QStringLiteral("achtergrond"));
    achtergrond->setMouseTracking(true);
    achtergrond->installEventFilter(this);
    setCentralWidget(achtergrond);

    const std::vector<besturing> tabel = maakbesturingen();
    bouw(tabel);
    for (int i = 0; i < maxpoules; ++i)
        koppelpoule(i);
    // A help text longer than the window is wide goes on a second line rather than being cut.
    opmerking->setWordWrap(true);
    opmerking->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QLabel* v : picveld) {
        v->setPixmap(veldpictogram());
        v->setScaledContents(true);
    }

    // Every control reports mouse moves here, those with a help text and those over which the
    // help line must keep its text; passed on, a move would reach the background, which empties it.
    for (const besturing& b : tabel) {
        b.widget->setMouseTracking(true);
        b.widget->installEventFilter(this);
    }

    bouwmenus();
    koppelknoppen();
    connect(this, &menstart::competitiegewijzigd, this, &menstart::werkongedaanbij);
    werkongedaanbij();
    connect(chkclubsuitelkaar, &QCheckBox::toggled, this, &menstart::competitiegewijzigd);
    werkuitslagenmenubij();

    // The outer size: without a window manager frame it equals the geometry. The height is the
    // least at which the lower button row clears the field icons.
    move(twipsnaarpixels(960), twipsnaarpixels(1545));
    resize(twipsnaarpixels(7920), pixelsomvattend(minimumhoofdvenster().hoogte));
    zetminimummaat();
    txtteam[0]->setFocus();
}

std::vector<besturing> menstart::maakbesturingen() {
    // The table's order is the focus order: the four top buttons, then pool by pool entry box,
    // list and mode button, then the lower row. Lefts, widths and the lower tops are computed by
    // the layout (toonpoules, plaatsknoppen, toonvelden).
    std::vector<besturing> tabel{
        {maak(compouleplus, achtergrond),
         QStringLiteral("compouleplus"),
         QStringLiteral("Poule &toevoegen"),
         {0, 0, 0, 375}},
        {maak(compoulemin, achtergrond),
         QStringLiteral("compoulemin"),
         QStringLiteral("Poule &verwijderen"),
         {0, 0, 0, 375}},
        {maak(comveldplus, achtergrond),
         QStringLiteral("comveldplus"),
         QStringLiteral("Veld toevoegen"),
         {0, 0, 0, 375}},
        {maak(comveldmin, achtergrond),
         QStringLiteral("comveldmin"),
         QStringLiteral("veld verwijderen"),
         {0, 0, 0, 375}},
    };
    for (std::size_t i = 0; i < maxpoules; ++i) {
        const QString nr = QString::number(i);
        tabel.push_back(
            {maak(txtteam[i], achtergrond), QStringLiteral("txtteam") + nr, {}, {0, 1080, 0, 285}});
        tabel.push_back(
            {maak(lstpoule[i], achtergrond), QStringLiteral("lstpoule") + nr, {}, {0, 1440, 0, 1980}});
        tabel.push_back(
            {maak(comaantal[i], achtergrond), QStringLiteral("comaantal") + nr, enkel, {0, 600, 0, 375}});
    }
    for (std::size_t k = 0; k < maxvelden; ++k)
        tabel.push_back({maak(picveld[k], achtergrond),
                         QStringLiteral("picveld") + QString::number(k),
                         {},
                         {0, 3600, veldbreedte, 480}});
    tabel.push_back({maak(comannuleren, achtergrond),
                     QStringLiteral("comannuleren"),
                     QStringLiteral("&Loten"),
                     {360, 0, 2175, 375}});
    tabel.push_back({maak(chkclubsuitelkaar, achtergrond),
                     QStringLiteral("chkclubsuitelkaar"),
                     QStringLiteral("Clubs uit elkaar"),
                     {360, 0, 2175, 285}});
    tabel.push_back({maak(comwis, achtergrond),
                     QStringLiteral("comwis"),
                     QStringLiteral("&Wis selectie"),
                     {2880, 0, 2175, 375}});
    tabel.push_back({maak(comschema, achtergrond),
                     QStringLiteral("comschema"),
                     QStringLiteral("&Schema genereren"),
                     {5400, 0, 2175, 375}});
    tabel.push_back({maak(opmerking, achtergrond),
                     QStringLiteral("opmerking"),
                     {},
                     {0, 0, 0, hoofdmaten::opmerkinghoogte}});
    return tabel;
}

void menstart::koppelpoule(int i) {
    QListWidget* l = lstpoule[static_cast<size_t>(i)];
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    // Teams are dragged between the lists and within one; the drop is done here (laatvallen),
    // so it is one step to undo and seeds stay first.
    l->setDragDropMode(QAbstractItemView::DragDrop);
    l->setDefaultDropAction(Qt::MoveAction);
    l->installEventFilter(this);
    // One more for the seed mark, which is not part of the name.
    txtteam[static_cast<size_t>(i)]->setMaxLength(teamnaambreedte + 1);
    connect(txtteam[static_cast<size_t>(i)], &QLineEdit::textEdited, this, [this, i] { teamgetypt(i); });
    maakreekshoofdactie(i);
    // The list last worked in is the one whose selection "&Wis selectie" removes.
    connect(l, &QListWidget::itemSelectionChanged, this, [this, l, i] {
        if (!l->selectedItems().isEmpty())
            laatstelijst = i;
    });
    l->viewport()->setMouseTracking(true);
    l->viewport()->installEventFilter(this);
    maakhernoembaar(i);
    connect(comaantal[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { wisselmodus(i); });
    // Every change of a list, however made, is a change of the competition.
    for (auto signaal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(l->model(), signaal, this, &menstart::competitiegewijzigd);
    connect(l->model(), &QAbstractItemModel::rowsMoved, this, &menstart::competitiegewijzigd);
    connect(l->model(), &QAbstractItemModel::dataChanged, this, &menstart::competitiegewijzigd);
    connect(comaantal[static_cast<size_t>(i)], &QPushButton::clicked, this, &menstart::competitiegewijzigd);
    connect(txtteam[static_cast<size_t>(i)], &QLineEdit::returnPressed, this, [this, i] { voegteamtoe(i); });
}

void menstart::maakreekshoofdactie(int i) {
    QListWidget* l = lstpoule[static_cast<size_t>(i)];
    // The context menu marks or unmarks the current team as seed.
    auto* zaad = new QAction(QStringLiteral("&Reekshoofd"), l);
    zaad->setObjectName(QStringLiteral("menreekshoofd") + QString::number(i));
    zaad->setCheckable(true);
    l->addAction(zaad);
    l->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(l, &QListWidget::currentRowChanged, zaad, [l, zaad](int rij) {
        zaad->setEnabled(rij >= 0);
        zaad->setChecked(rij >= 0 && l->item(rij)->data(Qt::UserRole).toBool());
    });
    connect(zaad, &QAction::triggered, this, [this, i](bool aan) { zetreekshoofd(i, aan); });
}

void menstart::maakhernoembaar(int i) {
    QListWidget* l = lstpoule[static_cast<size_t>(i)];
    // A name is corrected in place (double-click or F2); each entry remembers the name it
    // had, so the correction can follow the team into the schedule.
    l->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    connect(l->model(), &QAbstractItemModel::rowsInserted, this, [l](const QModelIndex&, int van, int tot) {
        const QSignalBlocker stil(l);
        for (int r = van; r <= tot; ++r) {
            QListWidgetItem* item = l->item(r);
            item->setFlags(item->flags() | Qt::ItemIsEditable);
            item->setData(naamrol, item->text());
        }
    });
    connect(l, &QListWidget::itemChanged, this, [this, i, l](QListWidgetItem* item) {
        const QString oud = item->data(naamrol).toString();
        const QString nieuw = item->text();
        const QSignalBlocker stil(l);
        if (kaal(nieuw).isEmpty()) {
            item->setText(oud); // a name cannot be emptied; removing is "&Wis selectie"
            return;
        }
        if (nieuw == oud)
            return;
        item->setData(naamrol, nieuw);
        Q_EMIT teamhernoemd(i + 1, l->row(item) + 1, oud, nieuw);
    });
}

void menstart::koppelknoppen() {
    const auto knop = [this](QPushButton* k, int& aantal, int stap, int maximum,
                             void (menstart::*toon)(int)) {
        connect(k, &QPushButton::clicked, this,
                [this, &aantal, stap, maximum, toon] { zetaantal(aantal, aantal + stap, maximum, toon); });
    };
    knop(compouleplus, gedeeld.aantalpoules, 1, maxpoules, &menstart::toonpoules);
    knop(compoulemin, gedeeld.aantalpoules, -1, maxpoules, &menstart::toonpoules);
    knop(comveldplus, gedeeld.aantalvelden, 1, maxvelden, &menstart::toonvelden);
    knop(comveldmin, gedeeld.aantalvelden, -1, maxvelden, &menstart::toonvelden);
    connect(comwis, &QPushButton::clicked, this, &menstart::wisselectie);
    connect(comannuleren, &QPushButton::clicked, this, [this] {
        const meldingonderwerp o(onderwerpvan(comannuleren->text()));
        lotenuit();
    });
    // A click changes what these buttons would do next; the help line says so at once, not only
    // when the mouse moves again. Connected after the buttons' own handlers, so it reads the new counts.
    for (QPushButton* b : {compouleplus, compoulemin, comveldplus, comveldmin})
        connect(b, &QPushButton::clicked, this, [this, b] { opmerking->setText(hulptekst(b)); });
    connect(comschema, &QPushButton::clicked, this, [this] {
        const meldingonderwerp o(onderwerpvan(comschema->text()));
        Q_EMIT schemagevraagd();
    });
}

// One row of the menu table: a drop-down on the menu bar, a separator line in a drop-down, or a
// command in a drop-down (`menu`) or, without one, on the menu bar itself.
struct menstart::menuregel {
    using menulid = QMenu* menstart::*;
    // The drop-down `menu` with caption `tekst`.
    menuregel(menulid m, QString n, QString t) : menu(m), naam(std::move(n)), tekst(std::move(t)) {}
    // A separator line in `menu`.
    menuregel(menulid m) : menu(m) {}
    menuregel(menulid m, QAction* menstart::*a, QString n, QString t, QKeySequence k, void (menstart::*d)(),
              bool (menstart::*r)() const = nullptr)
        : menu(m), actie(a), naam(std::move(n)), tekst(std::move(t)), toets(std::move(k)), doe(d), aan(r) {}

    menulid menu = nullptr;
    QAction* menstart::*actie = nullptr;
    QString naam;
    QString tekst;
    QKeySequence toets;
    void (menstart::*doe)() = nullptr;       // what choosing it does: a signal or a handler
    bool (menstart::*aan)() const = nullptr; // when it can be chosen; none: always
};

// The menus in the order the menu bar shows them. The standard shortcuts; an item that opens a
// dialog says so with "...".
std::vector<menstart::menuregel> menstart::menutabel() {
    using m = menstart;
    return {
        {&m::menbestand, QStringLiteral("menbestand"), QStringLiteral("&Bestand")},
        {&m::menbestand, &m::mennieuw, QStringLiteral("mennieuw"), QStringLiteral("&Nieuw"),
         QKeySequence::New, &m::nieuw},
        {&m::menbestand, &m::menopvragen, QStringLiteral("menopvragen"), QStringLiteral("Op&vragen..."),
         QKeySequence::Open, &m::opvragen},
        {&m::menbestand,
         &m::menimporteren,
         QStringLiteral("menimporteren"),
         QStringLiteral("&Teams importeren..."),
         {},
         &m::importeerteams},
        {&m::menbestand,
         &m::menopslaan,
         QStringLiteral("menopslaan"),
         QStringLiteral("&Opslaan..."),
         {},
         &m::opslaangevraagd},
        {&m::menbestand, &m::mentoernooiopslaan, QStringLiteral("mentoernooiopslaan"),
         QStringLiteral("Toernooi op&slaan"), QKeySequence::Save, &m::toernooiopslaangevraagd},
        {&m::menbestand, &m::menprinten, QStringLiteral("menprinten"), QStringLiteral("&Uitprinten..."),
         QKeySequence::Print, &m::uitprintengevraagd},
        // Its caption and whether it can be chosen follow the undo steps (werkongedaanbij).
        {&m::menbestand, &m::menongedaan, QStringLiteral("menongedaan"), QStringLiteral("Ongedaan maken"),
         QKeySequence::Undo, &m::ongedaanmaken},
        {&m::menbestand, &m::menafsluiten, QStringLiteral("menafsluiten"), QStringLiteral("&Afsluiten"),
         QKeySequence(Qt::CTRL | Qt::Key_Q), &m::afsluiten},
        {nullptr, &m::menkopie, QStringLiteral("menkopie"), QStringLiteral("&Kopieren"), {}, &m::kopieer},
        {nullptr,
         &m::menopties,
         QStringLiteral("menopties"),
         QStringLiteral("&Opties..."),
         {},
         &m::openopties},
        {&m::menuitslagen, QStringLiteral("menuitslagen"), QStringLiteral("&Uitslagen")},
        {&m::menuitslagen,
         &m::meninvoeren,
         QStringLiteral("meninvoeren"),
         QStringLiteral("&Invoeren"),
         {},
         &m::invoerengevraagd},
        {&m::menuitslagen,
         &m::menstand,
         QStringLiteral("menstand"),
         QStringLiteral("&Stand"),
         {},
         &m::standgevraagd},
        {&m::menuitslagen,
         &m::menterugtrekken,
         QStringLiteral("menterugtrekken"),
         QStringLiteral("Team &terugtrekken..."),
         {},
         &m::terugtrekkengevraagd,
         &m::heeftschema},
        {&m::menuitslagen},
        {&m::menuitslagen,
         &m::menveldlijsten,
         QStringLiteral("menveldlijsten"),
         QStringLiteral("Wedstrijden per &veld afdrukken"),
         {},
         &m::veldlijstengevraagd,
         &m::heeftschema},
        {&m::menuitslagen,
         &m::menteamschemas,
         QStringLiteral("menteamschemas"),
         QStringLiteral("Tea&mschema's afdrukken"),
         {},
         &m::teamschemasgevraagd,
         &m::heeftschema},
        {&m::menuitslagen,
         &m::menstandafdrukken,
         QStringLiteral("menstandafdrukken"),
         QStringLiteral("Stand &afdrukken"),
         {},
         &m::standafdrukkengevraagd,
         &m::heeftschema},
        {&m::menuitslagen},
        {&m::menuitslagen,
         &m::menscorebord,
         QStringLiteral("menscorebord"),
         QStringLiteral("Score&bord..."),
         {},
         &m::scorebordgevraagd},
        {&m::menuitslagen,
         &m::mennetwerk,
         QStringLiteral("mennetwerk"),
         QStringLiteral("&Netwerk..."),
         {},
         &m::netwerkgevraagd},
        {&m::menuitslagen},
        {&m::menuitslagen,
         &m::meneindronde,
         QStringLiteral("meneindronde"),
         QStringLiteral("&Eindronde..."),
         {},
         &m::eindrondegevraagd},
        {&m::menuitslagen,
         &m::menschemaeindronde,
         QStringLiteral("menschemaeindronde"),
         QStringLiteral("Schema eind&ronde"),
         {},
         &m::schemaeindrondegevraagd},
        {&m::menuitslagen,
         &m::meneindstand,
         QStringLiteral("meneindstand"),
         QStringLiteral("Eindstan&d"),
         {},
         &m::eindstandgevraagd},
        // The live evening: offered, never imposed; until it begins the schedule runs as planned.
        {&m::menavond, QStringLiteral("menavond"), QStringLiteral("&Avond")},
        {&m::menavond,
         &m::menavondbeginnen,
         QStringLiteral("menavondbeginnen"),
         QStringLiteral("Avond &beginnen"),
         {},
         &m::avondbeginnengevraagd,
         &m::heeftschema},
        {&m::menavond,
         &m::menvelden,
         QStringLiteral("menvelden"),
         QStringLiteral("&Velden"),
         {},
         &m::veldengevraagd,
         &m::heeftschema},
    };
}

void menstart::bouwmenus() {
    for (const menuregel& r : menutabel()) {
        if (!r.actie) {
            if (r.naam.isEmpty()) {
                (this->*r.menu)->addSeparator();
            } else {
                QMenu* menu = menuBar()->addMenu(r.tekst);
                menu->setObjectName(r.naam);
                this->*r.menu = menu;
            }
            continue;
        }
        QAction* a =
            r.menu ? menuactie(this->*r.menu, r.naam, r.tekst) : menuactie(menuBar(), r.naam, r.tekst);
        if (!r.toets.isEmpty())
            a->setShortcut(r.toets);
        // What the command asks or tells is titled by it.
        connect(a, &QAction::triggered, this, [this, doe = r.doe, onderwerp = onderwerpvan(r.tekst)] {
            const meldingonderwerp o(onderwerp);
            (this->*doe)();
        });
        this->*r.actie = a;
    }
    // The files worked with last, under the command that opens a file.
    menrecent = new QMenu(QStringLiteral("&Recente bestanden"), menbestand);
    menrecent->setObjectName(QStringLiteral("menrecent"));
    menrecent->menuAction()->setObjectName(QStringLiteral("menrecent"));
    menbestand->insertMenu(menimporteren, menrecent);
    connect(menrecent, &QMenu::aboutToShow, this, &menstart::vulrecent);
    vulrecent();
    // Saving and quitting are at hand in every window of the program, not only in this one.
    mentoernooiopslaan->setShortcutContext(Qt::ApplicationShortcut);
    menafsluiten->setShortcutContext(Qt::ApplicationShortcut);
    // A drop-down's rules are applied as it opens.
    connect(menuitslagen, &QMenu::aboutToShow, this, &menstart::werkuitslagenmenubij);
    connect(menavond, &QMenu::aboutToShow, this, &menstart::werkuitslagenmenubij);
}

void menstart::werkuitslagenmenubij() {
    for (const menuregel& r : menutabel())
        if (r.aan)
            (this->*r.actie)->setEnabled((this->*r.aan)());
}

bool menstart::heeftschema() const {
    return gedeeld.avond.schema() && !gedeeld.avond.schema()->rijen.empty();
}

void menstart::afsluiten() {
    close();
}

uitkomst menstart::startvolgorde() {
    // A fresh start: optie.dat is in force again and no tournament file takes the changes.
    gedeeld.bestandgeopend = false;
    gedeeld.toernooipad.clear();
    if (uitkomst u = initialiseer(); !u)
        return u;
    wisteams();
    toonpoules(gedeeld.aantalpoules);
    plaatsknoppen();
    toonvelden(gedeeld.aantalvelden);
    return optievenster.leesopties();
}

uitkomst menstart::initialiseer() {
    gedeeld.aantalpoules = 1;
    gedeeld.aantalvelden = 1;
    gedeeld.vensterbreedte = pixelsnaartwips(frameGeometry().width()) - 100;
    for (int i = 1; i <= maxpoules; ++i)
        gedeeld.poulenaam[static_cast<size_t>(i - 1)] = poulenaam(i);
    leesuitkomst<QStringList> l = leeslettervorm(map.pad(QStringLiteral("recht.fnt")));
    if (!l)
        return uitkomst::mislukt(l.fout());
    gedeeld.lettervorm = std::move(l).waarde();
    return {};
}

void menstart::wisteams() {
    for (int i = 0; i < maxpoules; ++i) {
        txtteam[static_cast<size_t>(i)]->clear();
        lstpoule[static_cast<size_t>(i)]->clear();
    }
}

void menstart::toonpoules(int n) {
    poulekolommen_ = pouleindeling(gedeeld.vensterbreedte, n);
    for (int i = 0; i < maxpoules; ++i) {
        const auto j = static_cast<size_t>(i);
        const bool zichtbaar = i < n;
        if (zichtbaar) {
            const kolom& k = poulekolommen_[j];
            plaats(txtteam[j], k.links, 1080, k.breedte, 285);
            plaats(lstpoule[j], k.links, 1440, k.breedte, 1980);
            plaats(comaantal[j], k.links, 600, k.breedte, 375);
        }
        txtteam[j]->setVisible(zichtbaar);
        lstpoule[j]->setVisible(zichtbaar);
        comaantal[j]->setVisible(zichtbaar);
    }
}

void menstart::plaatsknoppen() {
    knoppen_ = knoppenindeling(gedeeld.vensterbreedte, gedeeld.vensterhoogte);
    const auto& k = knoppen_;
    QPushButton* boven[] = {compouleplus, compoulemin, comveldplus, comveldmin};
    for (size_t i = 0; i < 4; ++i)
        plaats(boven[i], k.boven[i].links, 0, k.boven[i].breedte, 375);
    for (QPushButton* b : {comannuleren, comschema, comwis})
        plaats(b, linkstwips(b), k.ondertop, breedtetwips(b), 375);
    plaats(chkclubsuitelkaar, linkstwips(comannuleren), k.ondertop - hoofdmaten::vinkrij,
           breedtetwips(comannuleren), 285);
    plaats(opmerking, 0, k.opmerkingtop, k.opmerkingbreedte, hoofdmaten::opmerkinghoogte);
}

void menstart::toonvelden(int n) {
    veldlinks_ = veldindeling(gedeeld.vensterbreedte, n, veldbreedte);
    for (int k = 0; k < maxvelden; ++k) {
        const auto j = static_cast<size_t>(k);
        if (k < n)
            plaats(picveld[j], veldlinks_[j], 3600, veldbreedte, 480);
        picveld[j]->setVisible(k < n);
    }
}

competitie menstart::huidigecompetitie() const {
    competitie c;
    for (size_t i = 0; i < maxpoules; ++i) {
        const QListWidget* l = lstpoule[i];
        for (int r = 0; r < l->count(); ++r)
            c.poules[i].teams.append(l->item(r)->text());
        c.poules[i].dubbel = comaantal[i]->text() == dubbel;
    }
    c.aantalpoules = gedeeld.aantalpoules;
    c.aantalvelden = gedeeld.aantalvelden;
    c.optie = optievenster.waarden();
    c.clubsuitelkaar = chkclubsuitelkaar->isChecked();
    c.reekshoofden = reekshoofden();
    c.eindronde = gedeeld.avond.volgendeeindronde();
    return c;
}

void menstart::toonwedstrijd(const competitie& c) {
    gedeeld.aantalpoules = std::clamp(c.aantalpoules, 1, maxpoules);
    gedeeld.aantalvelden = std::clamp(c.aantalvelden, 1, maxvelden);
    for (size_t i = 0; i < maxpoules; ++i) {
        txtteam[i]->clear();
        lstpoule[i]->clear();
        lstpoule[i]->addItems(c.poules[i].teams);
        comaantal[i]->setText(c.poules[i].dubbel ? dubbel : enkel);
    }
    chkclubsuitelkaar->setChecked(c.clubsuitelkaar);
    markeerreekshoofden(c.reekshoofden);
    optievenster.zetopties(c.optie);
    toonpoules(gedeeld.aantalpoules);
    toonvelden(gedeeld.aantalvelden);
}

void menstart::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    gedeeld.vensterbreedte = pixelsnaartwips(frameGeometry().width()) - 100;
    gedeeld.vensterhoogte = pixelsnaartwips(frameGeometry().height()) - 100;
    toonpoules(gedeeld.aantalpoules);
    plaatsknoppen();
    toonvelden(gedeeld.aantalvelden);
}

void menstart::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (buitenmaatgezet)
        return;
    buitenmaatgezet = true;
    zetminimummaat();
    resize(binnenmaat(*this));
}

void menstart::closeEvent(QCloseEvent* e) {
    if ((sluitwacht && !sluitwacht()) || (verlieswacht && !verlieswacht())) {
        e->ignore();
        return;
    }
    e->accept();
    Q_EMIT afgesloten();
}

void menstart::zetminimummaat() {
    // The minimum is an outer size; Qt's minimum is the inside, so the frame (once known) comes off.
    const afmeting m = minimumhoofdvenster();
    const QSize rand = frameGeometry().size() - size();
    setMinimumSize(QSize(pixelsomvattend(m.breedte), pixelsomvattend(m.hoogte)) -
                   rand.expandedTo(QSize(0, 0)));
}

bool menstart::eventFilter(QObject* object, QEvent* e) {
    for (int i = 0; i < maxpoules; ++i) {
        QListWidget* l = lstpoule[static_cast<size_t>(i)];
        if (!l || !txtteam[static_cast<size_t>(i)]) // still being built
            break;
        if (object == l && e->type() == QEvent::FocusIn)
            laatstelijst = i;
        if (object == l && e->type() == QEvent::KeyPress &&
            verplaatsmettoetsen(i, static_cast<QKeyEvent*>(e)))
            return true;
        // Ctrl+V in a pool list: a column or rows copied from a spreadsheet, through the preview.
        if (object == l && e->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(e)->matches(QKeySequence::Paste)) {
            plakteams(i);
            return true;
        }
        if (object == l->viewport() && e->type() == QEvent::Drop)
            return laatvallen(i, static_cast<QDropEvent*>(e));
        // The box takes no 26th character of a name (a seed's * does not count); the help line
        // says why, also when a paste is cut.
        if (object == txtteam[static_cast<size_t>(i)] && e->type() == QEvent::KeyPress)
            return typinteam(txtteam[static_cast<size_t>(i)], static_cast<QKeyEvent*>(e));
    }
    // Ctrl+Z in a team box undoes its typing; with nothing typed to undo it undoes the draw.
    if (e->type() == QEvent::ShortcutOverride) {
        const auto* vak = qobject_cast<QLineEdit*>(object);
        if (vak && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Undo) && !vak->isUndoAvailable())
            return true; // not accepted: the shortcut goes to "Ongedaan maken"
    }
    if (e->type() != QEvent::MouseMove)
        return QMainWindow::eventFilter(object, e);
    if (object == achtergrond) {
        opmerking->clear();
        return false;
    }
    const QString tekst = hulptekst(object);
    if (!tekst.isNull())
        opmerking->setText(tekst);
    // Without a pressed button the move ends here: passed on, it would reach the background.
    return static_cast<QMouseEvent*>(e)->buttons() == Qt::NoButton;
}

namespace {
// The characters of a team box's text that count as its name: a leading * marks a seed.
qsizetype naamlengte(const QString& tekst) {
    return tekst.size() - (tekst.startsWith(u'*') ? 1 : 0);
}
} // namespace

bool menstart::typinteam(QLineEdit* vak, const QKeyEvent* k) {
    QString erbij;
    if (k->matches(QKeySequence::Paste))
        erbij = QApplication::clipboard()->text().left(teamnaambreedte + 1);
    else if (!k->text().isEmpty() && k->text().at(0).isPrint())
        erbij = k->text();
    if (erbij.isEmpty())
        return false;
    const qsizetype van = vak->hasSelectedText() ? vak->selectionStart() : vak->cursorPosition();
    const qsizetype weg = vak->selectedText().size();
    const auto na = [&] { return QString(vak->text()).replace(van, weg, erbij); };
    if (naamlengte(na()) <= teamnaambreedte)
        return false;
    opmerking->setText(
        QStringLiteral("Een teamnaam heeft hoogstens %1 tekens: meer bewaren de bestanden niet.")
            .arg(teamnaambreedte));
    if (!k->matches(QKeySequence::Paste))
        return true; // the character is refused
    tevelang = true; // the edit the paste makes keeps this message
    while (!erbij.isEmpty() && naamlengte(na()) > teamnaambreedte)
        erbij.chop(1);
    vak->insert(erbij);
    return true;
}

QString menstart::hulptekst(const QObject* object) const {
    const int n = gedeeld.aantalpoules;
    const int m = gedeeld.aantalvelden;
    if (object == compoulemin)
        return n != 1 ? QStringLiteral("Hiermee wordt poule %1 verwijderd.").arg(n)
                      : QStringLiteral("Het minimum aantal poules is 1. Verwijderen is dus niet mogelijk.");
    if (object == compouleplus)
        return QStringLiteral("Hiermee wordt een extra %1e poule toegevoegd. Maximum is 7 poules.")
            .arg(n + 1);
    if (object == comveldmin)
        return m != 1 ? QStringLiteral("Hiermee wordt veld %1 verwijderd.").arg(m)
                      : QStringLiteral("Het minimum aantal velden is 1. Verwijderen is dus niet mogelijk.");
    if (object == comveldplus)
        return QStringLiteral("Hiermee wordt een extra %1e veld toegevoegd. Maximum is 7 velden.").arg(m + 1);
    if (object == comwis)
        return QStringLiteral("Hiermee worden de geselecteerde teams uit de poule verwijderd.");
    if (object == chkclubsuitelkaar)
        return QStringLiteral(
            "Bij het loten komen de teams van een club (de naam zonder teamnummer) zo veel mogelijk in "
            "verschillende poules.");
    for (size_t i = 0; i < maxpoules; ++i) {
        if (object == comaantal[i])
            return QStringLiteral("Klik om te wisselen tussen een enkele of een dubbele competitie");
        if (object == lstpoule[i] || object == lstpoule[i]->viewport())
            return QStringLiteral("Dit is een lijst met de teams die zich in deze poule bevinden.");
        if (object == txtteam[i])
            return QStringLiteral("Vul hier de namen van de teams in, elk hoogstens %1 tekens. Een * voor de "
                                  "naam maakt het team reekshoofd; die * telt niet mee.")
                .arg(teamnaambreedte);
    }
    return {}; // field icons, "&Loten", "&Schema genereren", the help line: keep the text
}

void menstart::wisselmodus(int i) {
    QPushButton* k = comaantal[static_cast<size_t>(i)];
    k->setText(k->text() == enkel ? dubbel : enkel);
}

void menstart::voegteamtoe(int i) {
    QLineEdit* t = txtteam[static_cast<size_t>(i)];
    QListWidget* l = lstpoule[static_cast<size_t>(i)];
    // No pairing table and no file holds more teams in one pool: the name stays in the box.
    if (l->count() >= maxteamsperpoule) {
        opmerking->setText(QStringLiteral("Poule %1 heeft al %2 teams; meer teams passen niet in een poule.")
                               .arg(poulenaam(i + 1), QString::number(maxteamsperpoule)));
        return;
    }
    QString naam = t->text();
    // A * before the name marks a seed, which stands after the seeds already in the list.
    const bool reekshoofd = naam.startsWith(u'*') && naam.size() > 1;
    if (reekshoofd) {
        naam.remove(0, 1);
        naam = knipteamnaam(naam);
        int rij = 0;
        while (rij < l->count() && l->item(rij)->data(Qt::UserRole).toBool())
            ++rij;
        l->insertItem(rij, naam);
        markeerreekshoofden(reekshoofden() + QStringList{kaal(naam)});
    } else {
        l->addItem(knipteamnaam(naam));
    }
    t->clear();
}

void menstart::teamgetypt(int i) {
    // A paste that was cut keeps its message.
    if (std::exchange(tevelang, false))
        return;
    QString naam = kaal(txtteam[static_cast<size_t>(i)]->text());
    if (naam == QStringLiteral("*")) {
        opmerking->setText(
            QStringLiteral("Een * voor de naam maakt het team reekshoofd: het staat bovenaan zijn poule en "
                           "komt bij het loten in een poule zonder ander reekshoofd."));
        return;
    }
    if (naam.startsWith(u'*'))
        naam.remove(0, 1);
    if (naam.isEmpty())
        return;
    for (int p = 0; p < gedeeld.aantalpoules; ++p) {
        const QListWidget* l = lstpoule[static_cast<size_t>(p)];
        for (int r = 0; r < l->count(); ++r) {
            if (kaal(l->item(r)->text()) != naam)
                continue;
            opmerking->setText(
                p == i
                    ? QStringLiteral("\"%1\" staat al in deze poule; twee teams met dezelfde naam in een "
                                     "poule kunnen niet "
                                     "gegenereerd worden.")
                          .arg(naam)
                    : QStringLiteral(
                          "\"%1\" staat ook in poule %2: dat is hetzelfde team, dat nooit twee wedstrijden "
                          "tegelijk speelt.")
                          .arg(naam, poulenaam(p + 1)));
            return;
        }
    }
    opmerking->setText(hulptekst(txtteam[static_cast<size_t>(i)]));
}

void menstart::zetreekshoofd(int i, bool aan) {
    QListWidget* l = lstpoule[static_cast<size_t>(i)];
    if (l->currentRow() < 0)
        return;
    const QString naam = kaal(l->currentItem()->text());
    QStringList zaad = reekshoofden();
    zaad.removeAll(naam);
    if (aan)
        zaad.append(naam);
    markeerreekshoofden(zaad);
    // Seeds stand first: the team moves up to the seeds, or down below them.
    const std::vector<QStringList> voor = getoondepoules();
    std::vector<QStringList> na = voor;
    reekshoofdenvoorop(na[static_cast<size_t>(i)], zaad);
    if (na != voor) {
        zetgetoondepoules(na);
        onthoudstap(voor, na, QStringLiteral("Reekshoofd"));
        for (int r = 0; r < l->count(); ++r)
            if (kaal(l->item(r)->text()) == naam)
                l->setCurrentRow(r);
    }
}

QStringList menstart::reekshoofden() const {
    QStringList namen;
    for (const QListWidget* l : lstpoule)
        for (int r = 0; r < l->count(); ++r)
            if (l->item(r)->data(Qt::UserRole).toBool())
                namen.append(kaal(l->item(r)->text()));
    namen.removeDuplicates();
    return namen;
}

void menstart::markeerreekshoofden(const QStringList& namen) {
    for (QListWidget* l : lstpoule)
        for (int r = 0; r < l->count(); ++r) {
            QListWidgetItem* item = l->item(r);
            const bool reekshoofd = namen.contains(kaal(item->text()));
            item->setData(Qt::UserRole, reekshoofd);
            QFont f = l->font();
            f.setBold(reekshoofd);
            item->setFont(f);
            item->setToolTip(reekshoofd ? QStringLiteral("Reekshoofd") : QString());
        }
}

void menstart::zetaantal(int& aantal, int nieuw, int maximum, void (menstart::*toon)(int)) {
    if (nieuw < 1 || nieuw > maximum)
        return;
    aantal = nieuw;
    (this->*toon)(aantal);
    Q_EMIT competitiegewijzigd();
}

void menstart::wisselectie() {
    // Only the list the user worked in last: the click itself takes the focus to the button.
    if (laatstelijst < 0 || laatstelijst >= gedeeld.aantalpoules)
        return;
    QListWidget* l = lstpoule[static_cast<size_t>(laatstelijst)];
    const auto gekozen = l->selectedItems();
    if (gekozen.isEmpty())
        return;
    const std::vector<QStringList> voor = getoondepoules();
    const QStringList zaad = reekshoofden();
    for (QListWidgetItem* item : gekozen) {
        // A seed wiped is a seed again when Ctrl+Z brings it back.
        if (item->data(Qt::UserRole).toBool())
            gewistezaden.append(kaal(item->text()));
        delete l->takeItem(l->row(item));
    }
    // The view would select the entry that moved up; nothing is selected after a removal.
    l->selectionModel()->clear();
    markeerreekshoofden(zaad);
    onthoudstap(voor, getoondepoules(), QStringLiteral("Verwijderen"));
    l->setFocus();
}

std::vector<QStringList> menstart::getoondepoules() const {
    std::vector<QStringList> poules;
    for (int i = 0; i < gedeeld.aantalpoules; ++i) {
        const QListWidget* l = lstpoule[static_cast<size_t>(i)];
        QStringList teams;
        for (int r = 0; r < l->count(); ++r)
            teams.append(l->item(r)->text());
        poules.push_back(teams);
    }
    return poules;
}

void menstart::kopieer() {
    zetklembord(kopietekst(getoondepoules()));
}

void menstart::zetgetoondepoules(const std::vector<QStringList>& poules) {
    const QStringList zaad = reekshoofden();
    const std::vector<QStringList> nu = getoondepoules();
    for (size_t i = 0; i < poules.size() && i < maxpoules; ++i) {
        // A list that stays as it is keeps its current team.
        if (i < nu.size() && nu[i] == poules[i])
            continue;
        lstpoule[i]->clear();
        lstpoule[i]->addItems(poules[i]);
    }
    markeerreekshoofden(zaad);
}

bool menstart::magindelen(const std::vector<QStringList>& voor, const std::vector<QStringList>& na) {
    // The schedule stays as it is while nothing changes in who plays; results it would lose are
    // asked about first, as before a generation.
    if (gedeeld.avond.schema() && !gedeeld.avond.uitslag().empty()) {
        const std::size_t verloren = verlorenuitslagen(*gedeeld.avond.schema(), gedeeld.avond.uitslag(), na);
        if (verloren > verlorenuitslagen(*gedeeld.avond.schema(), gedeeld.avond.uitslag(), voor) &&
            !vraag(this, verliesvraag(verloren)))
            return false;
    }
    return true;
}

bool menstart::pasindelingtoe(const std::vector<QStringList>& voor, const std::vector<QStringList>& na,
                              const QString& wat) {
    if (!magindelen(voor, na))
        return false;
    zetgetoondepoules(na);
    onthoudstap(voor, na, wat);
    return true;
}

void menstart::verplaats(int van, int rij, int naar, int naarrij) {
    const std::vector<QStringList> voor = getoondepoules();
    std::vector<QStringList> na = voor;
    const int nieuw = verplaatsteam(na, van, rij, naar, naarrij, reekshoofden());
    if (nieuw < 0 || na == voor || !pasindelingtoe(voor, na, QStringLiteral("Verplaatsen")))
        return;
    QListWidget* l = lstpoule[static_cast<size_t>(naar)];
    l->setCurrentRow(nieuw);
    l->setFocus();
}

bool menstart::verplaatsmettoetsen(int i, const QKeyEvent* e) {
    if (e->modifiers() != Qt::ControlModifier)
        return false;
    const int rij = lstpoule[static_cast<size_t>(i)]->currentRow();
    int naar = i, naarrij = rij;
    switch (e->key()) {
    case Qt::Key_Left:
        naar = i - 1;
        break;
    case Qt::Key_Right:
        naar = i + 1;
        break;
    case Qt::Key_Up:
        naarrij = rij - 1;
        break;
    case Qt::Key_Down:
        naarrij = rij + 1;
        break;
    default:
        return false;
    }
    if (rij >= 0 && naar >= 0 && naar < gedeeld.aantalpoules && naarrij >= 0)
        verplaats(i, rij, naar, naarrij);
    return true;
}

bool menstart::laatvallen(int i, QDropEvent* e) {
    const auto* bron = qobject_cast<const QListWidget*>(e->source());
    const auto van = std::find(lstpoule.begin(), lstpoule.end(), bron);
    // Only teams from the pool lists are taken; anything else dropped here changes nothing.
    e->setDropAction(Qt::IgnoreAction);
    e->accept();
    if (van == lstpoule.end() || bron->currentRow() < 0)
        return true;
    const QListWidget* doel = lstpoule[static_cast<size_t>(i)];
    const QPoint punt = e->position().toPoint();
    const QModelIndex onder = doel->indexAt(punt);
    int rij = onder.isValid() ? onder.row() : doel->count();
    if (onder.isValid() && punt.y() > doel->visualRect(onder).center().y())
        ++rij;
    const int vanpoule = int(van - lstpoule.begin());
    // Within one list the row counts after the team left its place.
    if (vanpoule == i && rij > bron->currentRow())
        --rij;
    // Nothing for the source to remove (the drop action says so): the move is done here.
    verplaats(vanpoule, bron->currentRow(), i, rij);
    return true;
}

void menstart::lotenuit() {
    const std::vector<QStringList> voor = getoondepoules();
    std::vector<QStringList> poules = voor;
    // Typed into fewer pools than are in use: the draw keeps each pool's size, so the user may
    // first have them spread evenly over all the pools ("Nee": the draw as it always is).
    if (inminderpoules(poules)) {
        int teams = 0, gevuld = 0;
        for (const QStringList& p : poules) {
            teams += int(p.size());
            gevuld += p.isEmpty() ? 0 : 1;
        }
        QStringList groottes;
        for (const int g : gelijkegroottes(teams, int(poules.size())))
            groottes.append(QString::number(g));
        if (vraag(this,
                  QStringLiteral("De %1 teams staan in %2 van de %3 poules. Gelijk over alle %3 poules "
                                 "verdelen (%4 teams)?\n\nNee: loten met de poules zo groot als ze nu zijn.")
                      .arg(teams)
                      .arg(gevuld)
                      .arg(poules.size())
                      .arg(groottes.join(QStringLiteral(", ")))))
            verdeelgelijk(poules, reekshoofden());
    }
    const lotingverslag verslag = loot(poules, generator, {chkclubsuitelkaar->isChecked(), reekshoofden()});
    if (!pasindelingtoe(voor, poules, QStringLiteral("Loting")))
        return;
    for (const QString& m : verslag.meldingen())
        toonmelding(this, m);
    // The draw is now the last thing done: the team boxes forget their own undo (a name entered
    // leaves an undoable clear behind), so Ctrl+Z in a box undoes the draw until the user types.
    for (QLineEdit* t : txtteam)
        t->setText(t->text());
}

void menstart::ongedaanmaken() {
    const auto terug = lotingterug.herstel(getoondepoules());
    if (terug) {
        const stapnaam stap = stapnamen.empty() ? stapnaam{} : stapnamen.back();
        if (!stapnamen.empty())
            stapnamen.pop_back();
        zetgetoondepoules(*terug);
        if (stap.aantalpoules > 0 && stap.aantalpoules != gedeeld.aantalpoules) {
            gedeeld.aantalpoules = stap.aantalpoules;
            toonpoules(gedeeld.aantalpoules);
        }
        if (stap.zaden)
            markeerreekshoofden(*stap.zaden);
        QStringList zaad = reekshoofden();
        for (const QString& naam : std::exchange(gewistezaden, {}))
            for (const QStringList& p : *terug)
                for (const QString& t : p)
                    if (kaal(t) == naam && !zaad.contains(naam))
                        zaad.append(naam);
        markeerreekshoofden(zaad);
    } else {
        gewistezaden.clear();
        stapnamen.clear(); // the lists changed since: every step is forgotten
    }
    werkongedaanbij();
}

void menstart::onthoudstap(const std::vector<QStringList>& voor, const std::vector<QStringList>& na,
                           const QString& wat) {
    lotingterug.onthoud(voor, na);
    stapnamen.push_back({wat, 0, std::nullopt});
    if (stapnamen.size() > lotingherstel::maxstappen)
        stapnamen.erase(stapnamen.begin());
    werkongedaanbij();
}

void menstart::werkongedaanbij() {
    // Says what Ctrl+Z would undo, and is grey when it would undo nothing.
    const bool kan = !stapnamen.empty() && lotingterug.kanherstellen(getoondepoules());
    menongedaan->setEnabled(kan);
    menongedaan->setText(kan ? stapnamen.back().wat + QStringLiteral(" ongedaan maken")
                             : QStringLiteral("Ongedaan maken"));
}

void menstart::nieuw() {
    if (verlieswacht && !verlieswacht())
        return;
    if (const uitkomst u = startvolgorde(); !u) {
        Q_EMIT fataal(u.fout());
        return;
    }
    Q_EMIT nieuwbegonnen();
}

void menstart::opvragen() {
    // Both kinds together first, so a file of either kind shows without changing the type.
    const QString toernooi = QStringLiteral("*.") + toernooiextensie();
    const auto pad = kiesbestand(this, QStringLiteral("Opvragen"),
                                 QStringLiteral("Alle plannerbestanden (*.wed %1)|*.wed;%1|"
                                                "TAVO wedstrijd (*.wed)|*.wed|")
                                         .arg(toernooi) +
                                     toernooifilter() + QLatin1Char('|') + toernooi);
    if (pad)
        openbestand(*pad);
}

void menstart::openbestand(const QString& pad) {
    if (extensie(pad).toLower() == toernooiextensie()) {
        Q_EMIT toernooigevraagd(pad);
        return;
    }
    if (!iswedstrijdbestand(pad))
        return;
    const leesuitkomst<geopendewedstrijd> l = openwedstrijd(pad);
    if (!l) {
        toonmelding(this, l.fout());
        return;
    }
    const competitie c = metwedstrijd(*l, huidigecompetitie());
    const opties& o = c.optie;
    optievenster.zetwedstrijdopties(o.duurwedstrijd, o.duurpauze, o.beginuur, o.beginmin);
    gedeeld.aantalvelden = c.aantalvelden;
    gedeeld.aantalpoules = c.aantalpoules;
    for (size_t i = 0; i < maxpoules; ++i) {
        lstpoule[i]->clear();
        lstpoule[i]->addItems(c.poules[i].teams);
    }
    // The draw's choices as the file keeps them (an older file: off, no seeds).
    chkclubsuitelkaar->setChecked(c.clubsuitelkaar);
    markeerreekshoofden(c.reekshoofden);
    toonpoules(gedeeld.aantalpoules);
    toonvelden(gedeeld.aantalvelden);
    // The file's values are in force now; a tournament file bound before no longer matches.
    gedeeld.bestandgeopend = true;
    gedeeld.toernooipad.clear();
    onthoudrecent(pad);
}

void menstart::vulrecent() {
    menrecent->clear();
    const QStringList lijst = recentebestanden();
    for (qsizetype i = 0; i < lijst.size(); ++i) {
        const QString pad = lijst[i];
        QAction* a =
            menrecent->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(pad)));
        a->setObjectName(QStringLiteral("menrecent") + QString::number(i));
        connect(a, &QAction::triggered, this, [this, pad] {
            const meldingonderwerp o(QStringLiteral("Opvragen"));
            // A file gone since (a USB stick taken out) is said, and leaves the list.
            if (!QFileInfo::exists(pad)) {
                vergeetrecent(pad);
                toonmelding(this, QStringLiteral("%1 bestaat niet meer; het is uit de lijst gehaald.")
                                      .arg(QDir::toNativeSeparators(pad)));
                return;
            }
            openbestand(pad);
        });
    }
    if (lijst.isEmpty())
        menrecent->addAction(QStringLiteral("(nog geen)"))->setEnabled(false);
}

void menstart::biedlaatsteaan() {
    for (const QString& pad : recentebestanden()) {
        if (extensie(pad).toLower() != toernooiextensie())
            continue;
        if (!QFileInfo::exists(pad))
            return;
        const meldingonderwerp o(QStringLiteral("Laatste toernooi"));
        if (vraag(this, QStringLiteral("Het toernooi van de vorige keer weer openen?\n\n%1")
                            .arg(QDir::toNativeSeparators(pad))))
            openbestand(pad);
        return;
    }
}

void menstart::importeerteams() {
    const auto pad =
        kiesbestand(this, QStringLiteral("Teams importeren"),
                    QStringLiteral("Teamlijsten (*.xlsx *.ods *.csv *.txt *.tsv)|*.xlsx;*.ods;*.csv;*.txt;"
                                   "*.tsv|Alle bestanden (*)|*"));
    if (!pad)
        return;
    const leesuitkomst<rekenblad> blad = leesrekenbladbestand(*pad);
    if (!blad) {
        toonmelding(this, blad.fout());
        return;
    }
    importkeuze keuze;
    keuze.aantalpoules = gedeeld.aantalpoules;
    toonimport(leesteamlijst(*blad), QFileInfo(*pad).fileName(), keuze);
}

void menstart::plakteams(int i) {
    const QString tekst = QApplication::clipboard()->text();
    if (tekst.trimmed().isEmpty())
        return;
    importkeuze keuze;
    keuze.aantalpoules = gedeeld.aantalpoules;
    keuze.standaardpoule = i + 1;
    keuze.bestaand = getoondepoules();
    keuze.bestaandezaden = reekshoofden();
    toonimport(leesteamlijst(leestekstblad(tekst)), QStringLiteral("het klembord"), keuze);
}

void menstart::toonimport(teamlijst lijst, const QString& bron, const importkeuze& keuze) {
    if (!importvenster)
        importvenster = new frmimport(
            generator, [this](const importplan& p) { return pasimporttoe(p); }, this);
    importvenster->toonlijst(std::move(lijst), bron, keuze);
    toon(*importvenster);
}

bool menstart::pasimporttoe(const importplan& plan) {
    const int was = gedeeld.aantalpoules;
    const int n = std::max(was, int(plan.poules.size()));
    // Before: every list the import fills, hidden ones included, so undo puts each back.
    std::vector<QStringList> voor;
    for (int p = 0; p < n; ++p) {
        QStringList teams;
        const QListWidget* l = lstpoule[static_cast<size_t>(p)];
        for (int r = 0; r < l->count(); ++r)
            teams.append(l->item(r)->text());
        voor.push_back(teams);
    }
    std::vector<QStringList> na = plan.poules;
    na.resize(std::size_t(n));
    if (!magindelen(voor, na))
        return false;
    const QStringList zaden = reekshoofden();
    gedeeld.aantalpoules = n;
    toonpoules(n);
    zetgetoondepoules(na);
    markeerreekshoofden(plan.reekshoofden);
    lotingterug.onthoud(voor, na);
    stapnamen.push_back({QStringLiteral("Importeren"), was, zaden});
    if (stapnamen.size() > lotingherstel::maxstappen)
        stapnamen.erase(stapnamen.begin());
    for (QLineEdit* t : txtteam)
        t->setText(t->text());
    Q_EMIT competitiegewijzigd();
    return true;
}

void menstart::openopties() {
    // After a file was opened its values are in force; optie.dat would silently replace them.
    if (gedeeld.bestandgeopend) {
        toon(optievenster);
        return;
    }
    if (const uitkomst u = optievenster.leesopties(); !u) {
        Q_EMIT fataal(u.fout());
        return;
    }
    toon(optievenster);
}

} // namespace wp
