/*
 * Shows what importing a list of teams would do and carries it out only on confirmation.
 * toonlijst() stores the list and the starting choice, and werkbij() turns them, with the two
 * controls, into a plan and redraws the preview, the problems and the explanation. Every change of
 * a control makes a new plan. importeer() hands the plan on view to the caller's function and
 * hides the window once that accepts it.
 */
#include "frmimport.h"

#include "besturingen.h"
#include "model/competitie.h"

#include <QCheckBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

namespace wp {

frmimport::frmimport(lotgenerator& g, toepasfunctie t, QWidget* ouder)
    : QWidget(ouder, Qt::Window), generator(g), toepassen(std::move(t)) {
    vastvenster(this, QStringLiteral("frmimport"), QStringLiteral("Teams importeren"),
                {1200, 1200, 8400, 7560});
    grijzeachtergrond(this);
    // Nothing else changes while the list is looked at: what it adds to must stay as it was.
    setWindowModality(Qt::ApplicationModal);
    bouw({
        {maak(lblbron, this), QStringLiteral("lblbron"), {}, {240, 120, 7920, 285}},
        {maak(trvoorbeeld, this), QStringLiteral("trvoorbeeld"), {}, {240, 450, 7920, 3420}},
        {maak(lblproblemen, this),
         QStringLiteral("lblproblemen"),
         QStringLiteral("&Problemen"),
         {240, 3990, 7920, 285}},
        {maak(lstproblemen, this), QStringLiteral("lstproblemen"), {}, {240, 4290, 7920, 1500}},
        {maak(chkloten, this),
         QStringLiteral("chkloten"),
         QStringLiteral("&Verdelen met loting"),
         {240, 5910, 3240, 330}},
        {maak(lblpoules, this),
         QStringLiteral("lblpoules"),
         QStringLiteral("P&oules"),
         {3600, 5940, 900, 285}},
        {maak(spnpoules, this), QStringLiteral("spnpoules"), {}, {4500, 5910, 900, 330}},
        {maak(lbluitleg, this), QStringLiteral("lbluitleg"), {}, {240, 6360, 7920, 285}},
        {maak(comimporteren, this),
         QStringLiteral("comimporteren"),
         QStringLiteral("&Importeren"),
         {4440, 6840, 1740, 375}},
        {maak(comannuleren, this),
         QStringLiteral("comannuleren"),
         QStringLiteral("&Annuleren"),
         {6420, 6840, 1740, 375}},
    });
    // The buddy makes Alt with the label's underlined letter move the focus to the control it
    // names.
    lblproblemen->setBuddy(lstproblemen);
    lblpoules->setBuddy(spnpoules);
    trvoorbeeld->setHeaderLabels({QStringLiteral("Team"), QStringLiteral("Club"),
                                  QStringLiteral("Reekshoofd"), QStringLiteral("Rij")});
    trvoorbeeld->setRootIsDecorated(false);
    trvoorbeeld->setSelectionMode(QAbstractItemView::NoSelection);
    trvoorbeeld->header()->setStretchLastSection(false);
    trvoorbeeld->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    trvoorbeeld->setColumnWidth(1, twipsnaarpixels(2400));
    trvoorbeeld->setColumnWidth(2, twipsnaarpixels(1200));
    trvoorbeeld->setColumnWidth(3, twipsnaarpixels(600));
    lstproblemen->setWordWrap(true);
    lstproblemen->setSelectionMode(QAbstractItemView::NoSelection);
    spnpoules->setRange(1, maxpoules);
    chkloten->setToolTip(
        QStringLiteral("De rijen zonder poule worden door loting over de poules verdeeld: "
                       "teams van een club uit elkaar, reekshoofden elk in een eigen poule."));
    // Connected after setRange(), which lifts the box from 0 to 1 and would otherwise run
    // werkbij() before there is a list.
    connect(chkloten, &QCheckBox::toggled, this, &frmimport::werkbij);
    connect(spnpoules, &QSpinBox::valueChanged, this, &frmimport::werkbij);
    connect(comimporteren, &QPushButton::clicked, this, &frmimport::importeer);
    connect(comannuleren, &QPushButton::clicked, this, &QWidget::hide);
    dialoogtoetsen(
        this, QStringLiteral("Importeren"), [this] { hide(); }, [this] { importeer(); });
}

void frmimport::toonlijst(teamlijst l, const QString& bron, const importkeuze& k) {
    lijst = std::move(l);
    keuze = k;
    lblbron->setText(QStringLiteral("Uit %1: %2 %3.")
                         .arg(bron, QString::number(lijst.teams.size()),
                              lijst.teams.size() == 1 ? QStringLiteral("team") : QStringLiteral("teams")));
    // The pool count cannot go below what the list or the default pool needs: with 3 from the list
    // and default pool 2 the minimum is 3, and a requested count of 2 becomes 3 as well.
    const int minste = std::max({1, hoogstepoule(lijst), keuze.standaardpoule});
    {
        // Setting the minimum, value and check mark can each signal a change. Blocked, they do not
        // make plans from half-set controls; the one call after this block makes the plan.
        const QSignalBlocker stil1(spnpoules), stil2(chkloten);
        spnpoules->setMinimum(minste);
        spnpoules->setValue(std::max(minste, keuze.aantalpoules));
        // The drawing is off again for each new list, whatever was chosen for the previous one.
        chkloten->setChecked(false);
    }
    werkbij();
    trvoorbeeld->setFocus();
}

void frmimport::werkbij() {
    // A copy, so that `keuze` keeps the values the window was opened with.
    importkeuze k = keuze;
    k.aantalpoules = spnpoules->value();
    k.loten = chkloten->isChecked();
    // importeer() passes on this same plan_, so the division on view is the one imported, not the
    // result of a new drawing.
    plan_ = maakimportplan(lijst, k, generator);

    // Each team with what the list says of it; a team that was there already is shown grey.
    QHash<QString, std::vector<const lijstteam*>> uitlijst;
    // Filled from back to front, because the rows are taken from the end below. For one name on
    // rows 4 and 9 the vector holds 9, 4, and row 4 is used first. The pointers stay valid as
    // `lijst` does not change in this method.
    for (auto t = lijst.teams.crbegin(); t != lijst.teams.crend(); ++t)
        uitlijst[t->naam].push_back(&*t);
    trvoorbeeld->clear();
    for (std::size_t p = 0; p < plan_.poules.size(); ++p) {
        const QStringList& teams = plan_.poules[p];
        auto* poule = new QTreeWidgetItem(trvoorbeeld);
        poule->setText(0, QStringLiteral("Poule %1 (%2 %3)")
                              .arg(poulenaam(int(p) + 1), QString::number(teams.size()),
                                   teams.size() == 1 ? QStringLiteral("team") : QStringLiteral("teams")));
        QFont vet = poule->font(0);
        vet.setBold(true);
        poule->setFont(0, vet);
        // Has an effect only on an item that is already in the tree, hence after the item was made
        // with trvoorbeeld as its parent.
        poule->setFirstColumnSpanned(true);
        // A copy from which each match is struck off. `bestaand` may have fewer pools than the
        // plan, and a pool beyond its end counts as empty.
        QStringList er = p < keuze.bestaand.size() ? keuze.bestaand[p] : QStringList();
        for (const QString& naam : teams) {
            auto* rij = new QTreeWidgetItem(poule);
            rij->setText(0, naam);
            const bool zaad = plan_.reekshoofden.contains(naam);
            rij->setText(2, zaad ? QStringLiteral("ja") : QString());
            // Tested before the list's rows, so a team that was there already uses none of them.
            // With one existing A and two in the plan, the first is grey and the second takes its
            // details from the list.
            if (const qsizetype i = er.indexOf(naam); i >= 0) {
                er.removeAt(i);
                for (int c = 0; c < 4; ++c)
                    rij->setForeground(c, QColor(96, 96, 96));
                rij->setText(1, QStringLiteral("(staat er al)"));
                continue;
            }
            std::vector<const lijstteam*>& bron = uitlijst[naam];
            // Without a list row left for this name, the line keeps just its name and a possible
            // "ja".
            if (bron.empty())
                continue;
            const lijstteam* t = bron.back();
            bron.pop_back();
            rij->setText(1, t->club);
            // The number replaces the "ja" set above; a seeded team without a positive number
            // keeps it.
            if (t->reekshoofd && t->reeks > 0)
                rij->setText(2, QString::number(t->reeks));
            rij->setText(3, QString::number(t->rij));
        }
        poule->setExpanded(true);
    }

    lstproblemen->clear();
    for (const lijstprobleem& x : plan_.problemen) {
        auto* regel = new QListWidgetItem(probleemregel(x), lstproblemen);
        if (x.weigert)
            regel->setForeground(QColor(128, 0, 0));
    }
    for (const QString& m : plan_.lotingmeldingen)
        new QListWidgetItem(m, lstproblemen);
    // Comes after both the problems and the messages of the drawing, as only then is it certain
    // that there is nothing to tell.
    if (lstproblemen->count() == 0)
        new QListWidgetItem(QStringLiteral("Geen."), lstproblemen);

    // A single refusing problem blocks the whole import; the other problems are listed but do not
    // count here.
    const auto geweigerd = std::count_if(plan_.problemen.cbegin(), plan_.problemen.cend(),
                                         [](const lijstprobleem& x) { return x.weigert; });
    comimporteren->setEnabled(geweigerd == 0);
    // One refusal reads "een probleem", three read "3 problemen". Without refusals the text
    // depends on `bestaand`: empty means the teams are replaced, otherwise they are added to.
    if (geweigerd > 0)
        lbluitleg->setText(
            QStringLiteral("Niet te importeren: %1 in rood. Verbeter de lijst en importeer opnieuw; "
                           "er is niets veranderd.")
                .arg(geweigerd == 1 ? QStringLiteral("een probleem")
                                    : QStringLiteral("%1 problemen").arg(geweigerd)));
    else
        lbluitleg->setText(
            keuze.bestaand.empty()
                ? QStringLiteral("Importeren vervangt de teams van de poules; Ctrl+Z maakt het ongedaan.")
                : QStringLiteral("Importeren voegt de teams toe; Ctrl+Z maakt het ongedaan."));
}

void frmimport::importeer() {
    // Needed besides the disabled button, because the Enter command calls this method directly.
    if (!plan_.kan())
        return;
    // Without a function the plan counts as accepted. When the function returns false the window
    // stays open with its plan, so the user can choose again or cancel.
    if (toepassen && !toepassen(plan_))
        return;
    hide();
}

} // namespace wp
