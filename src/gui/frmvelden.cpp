/*
 * Shows what is being played on the fields and lets the user steer the running evening. A button
 * builds a step, doe() hands it to the shared evening, and a refusal appears in the message label.
 * The window keeps no copy of the run: vernieuw() redraws labels, field list, table and settings
 * from the evening, whenever that signals a change and on a clock. Row, list index and field
 * number are tied together: row r and index r both stand for field r + 1, so the table and the
 * field list must be filled in the same order.
 */
#include "frmvelden.h"

#include "basis/tekst.h"
#include "besturingen.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace wp {

namespace {

// "12: Rood – Wit" of the rules' match at index `i`.
QString wedstrijdregel(const toernooiavond& a, int i) {
    // An index outside the rules' matches, such as the -1 used for "no match", gives an empty
    // text.
    if (i < 0 || std::size_t(i) >= a.liveinvoer().wedstrijden.size())
        return {};
    const verloopwedstrijd& w = a.liveinvoer().wedstrijden[std::size_t(i)];
    // Match numbers start at 1 and the overview at 0, so match 12 is read from place 11. A number
    // 0 turns into a huge unsigned value, fails the comparison and leaves just the number as text.
    const overzichtwedstrijd* m =
        std::size_t(w.nr - 1) < a.overzicht().size() ? &a.overzicht()[std::size_t(w.nr - 1)] : nullptr;
    // The number goes in first and both names together in one arg() call, so a team name that
    // itself contains "%3" is not filled in again.
    return m ? QStringLiteral("%1: %2 \u2013 %3").arg(w.nr).arg(m->team1, m->team2) : QString::number(w.nr);
}

// Without the editable flag a double click or key press opens no editor in the cell. The table
// becomes owner of the item through setItem().
QTableWidgetItem* cel(const QString& tekst) {
    auto* c = new QTableWidgetItem(tekst);
    c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return c;
}

} // namespace

// Qt::Window makes this a window of its own even when it has a parent, which still deletes it. The
// controls must all exist before the closing vernieuw(), which fills them without checking for
// null.
frmvelden::frmvelden(staat& s, QWidget* ouder) : QWidget(ouder, Qt::Window), gedeeld(s) {
    setObjectName(QStringLiteral("frmvelden"));
    setWindowTitle(QStringLiteral("Velden"));
    grijzeachtergrond(this);
    auto* hoofd = new QVBoxLayout(this);

    auto* boven = new QHBoxLayout;
    lbltoestand = new QLabel(this);
    lbltoestand->setObjectName(QStringLiteral("lbltoestand"));
    lbltoestand->setWordWrap(true);
    combeginnen = new QPushButton(QStringLiteral("Avond &beginnen"), this);
    combeginnen->setObjectName(QStringLiteral("combeginnen"));
    boven->addWidget(lbltoestand, 1);
    boven->addWidget(combeginnen);
    hoofd->addLayout(boven);

    grdvelden = new QTableWidget(0, 5, this);
    grdvelden->setObjectName(QStringLiteral("grdvelden"));
    grdvelden->setHorizontalHeaderLabels({QStringLiteral("Veld"), QStringLiteral("Nu"),
                                          QStringLiteral("Sinds"), QStringLiteral("Duur"),
                                          QStringLiteral("Daarna")});
    grdvelden->verticalHeader()->hide();
    grdvelden->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdvelden->setSelectionMode(QAbstractItemView::SingleSelection);
    // The two columns with match names share the extra width.
    grdvelden->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grdvelden->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    hoofd->addWidget(grdvelden, 1);

    auto* stappen = new QGridLayout;
    auto* lblwedstrijd = new QLabel(QStringLiteral("&Wedstrijd"), this);
    spnwedstrijd = new QSpinBox(this);
    spnwedstrijd->setObjectName(QStringLiteral("spnwedstrijd"));
    lblwedstrijd->setBuddy(spnwedstrijd);
    auto* lblveld = new QLabel(QStringLiteral("V&eld"), this);
    cmbveld = new QComboBox(this);
    cmbveld->setObjectName(QStringLiteral("cmbveld"));
    lblveld->setBuddy(cmbveld);
    comroepen = new QPushButton(QStringLiteral("&Roepen"), this);
    comroepen->setObjectName(QStringLiteral("comroepen"));
    comveld = new QPushButton(QStringLiteral("Veld &uit"), this);
    comveld->setObjectName(QStringLiteral("comveld"));
    auto* lblminuten = new QLabel(QStringLiteral("&Minuten"), this);
    spnminuten = new QSpinBox(this);
    spnminuten->setObjectName(QStringLiteral("spnminuten"));
    // One minutes box serves two steps: how long a match is postponed and how long a break lasts.
    spnminuten->setRange(1, verloopstap::maxminuten);
    spnminuten->setValue(10);
    lblminuten->setBuddy(spnminuten);
    comuitstel = new QPushButton(QStringLiteral("&Uitstellen"), this);
    comuitstel->setObjectName(QStringLiteral("comuitstel"));
    comuitstel->setText(QStringLiteral("U&itstellen"));
    compauze = new QPushButton(QStringLiteral("&Pauze"), this);
    compauze->setObjectName(QStringLiteral("compauze"));
    stappen->addWidget(lblwedstrijd, 0, 0);
    stappen->addWidget(spnwedstrijd, 0, 1);
    stappen->addWidget(lblveld, 0, 2);
    stappen->addWidget(cmbveld, 0, 3);
    stappen->addWidget(comroepen, 0, 4);
    stappen->addWidget(comveld, 0, 5);
    stappen->addWidget(lblminuten, 1, 0);
    stappen->addWidget(spnminuten, 1, 1);
    stappen->addWidget(comuitstel, 1, 4);
    stappen->addWidget(compauze, 1, 5);
    hoofd->addLayout(stappen);

    auto* instelling = new QFormLayout;
    cmbtoewijzing = new QComboBox(this);
    cmbtoewijzing->setObjectName(QStringLiteral("cmbtoewijzing"));
    // The order matters: index 0 is the fixed field and index 1 the first free one, both when the
    // choice is stored and when vernieuw() shows it.
    cmbtoewijzing->addItem(QStringLiteral("vast veld (de lijsten per veld kloppen)"));
    cmbtoewijzing->addItem(QStringLiteral("eerste vrije veld"));
    spnrust = new QSpinBox(this);
    spnrust->setObjectName(QStringLiteral("spnrust"));
    spnrust->setRange(0, avondinstelling::maxrust);
    spnrust->setSuffix(QStringLiteral(" min"));
    instelling->addRow(QStringLiteral("Veld&toewijzing"), cmbtoewijzing);
    instelling->addRow(QStringLiteral("Rust tussen twee wedstrijden van een team"), spnrust);
    hoofd->addLayout(instelling);

    lblmelding = new QLabel(this);
    lblmelding->setObjectName(QStringLiteral("lblmelding"));
    lblmelding->setWordWrap(true);
    hoofd->addWidget(lblmelding);

    connect(combeginnen, &QPushButton::clicked, this, [this] { doe({0, verloopsoort::begin}); });
    connect(comroepen, &QPushButton::clicked, this, [this] {
        doe({0, verloopsoort::roep, spnwedstrijd->value(), cmbveld->currentData().toInt()});
    });
    connect(comveld, &QPushButton::clicked, this, [this] {
        const int v = cmbveld->currentData().toInt();
        // Whether the field goes out or in is decided from the run at the moment of the click, not
        // from the caption on the button.
        const verloop* l = gedeeld.avond.live();
        doe({0, l && l->velduit(v) ? verloopsoort::veldin : verloopsoort::velduit, 0, v});
    });
    connect(comuitstel, &QPushButton::clicked, this, [this] {
        doe({0, verloopsoort::uitstel, spnwedstrijd->value(), 0, spnminuten->value()});
    });
    connect(compauze, &QPushButton::clicked, this, [this] {
        doe({0, verloopsoort::pauze, 0, 0, spnminuten->value()});
    });
    connect(cmbveld, &QComboBox::currentIndexChanged, this, &frmvelden::werkknoppenbij);
    // The row of a field chosen in the table: its field, and its called match, for the steps.
    connect(grdvelden, &QTableWidget::currentCellChanged, this, [this](int rij) {
        // The row is -1 when the table loses its current cell, for instance when its rows
        // disappear.
        if (rij < 0)
            return;
        cmbveld->setCurrentIndex(rij);
        // opveld() gives an index into the rules' matches, below 0 for an empty field; the number
        // box needs the match's own number, so it is looked up. On an empty field the box keeps
        // its value.
        if (const verloop* l = gedeeld.avond.live(); l && l->opveld(rij + 1) >= 0)
            spnwedstrijd->setValue(
                gedeeld.avond.liveinvoer().wedstrijden[std::size_t(l->opveld(rij + 1))].nr);
    });
    // Both settings are sent together, read from the controls, so changing one passes on the other
    // as shown.
    const auto zetinstelling = [this] {
        avondinstelling a;
        a.toewijzing = cmbtoewijzing->currentIndex() == 1 ? veldtoewijzing::vrij : veldtoewijzing::vast;
        a.rust = spnrust->value();
        // Told through the evening's notification and the file's status.
        static_cast<void>(gedeeld.avond.zetavondinstelling(a));
    };
    // activated fires for a choice by the user, not for setCurrentIndex(), so a redraw stores
    // nothing. editingFinished waits for Enter or loss of focus: typing 15 does not first store 1.
    connect(cmbtoewijzing, &QComboBox::activated, this, zetinstelling);
    connect(spnrust, &QSpinBox::editingFinished, this, zetinstelling);
    connect(&gedeeld.avond, &toernooiavond::gewijzigd, this, &frmvelden::vernieuw);
    // The clock: breaks end and rests run out without a result; "Duur" goes on.
    klok = new QTimer(this);
    // Every 15 seconds, so a duration in whole minutes lags by about a quarter of a minute at
    // most.
    klok->setInterval(15000);
    connect(klok, &QTimer::timeout, this, [this] {
        // First the evening is brought up to the present, then drawn; the redraw is needed even
        // when no match changes, because the durations do.
        gedeeld.avond.tik();
        vernieuw();
    });
    klok->start();
    resize(twipsmaat(10500, 6600));
    vernieuw();
}

// Field number from 1, or 0 while the list is empty, as an invalid item value converts to 0.
int frmvelden::gekozenveld() const {
    return cmbveld->currentData().toInt();
}

// Success only wipes an earlier refusal. The table is not redrawn here but through the evening's
// change signal.
void frmvelden::doe(verloopstap s) {
    if (const uitkomst u = gedeeld.avond.stap(s); !u) {
        lblmelding->setStyleSheet(QStringLiteral("color: #800000"));
        lblmelding->setText(u.fout());
        return;
    }
    lblmelding->setStyleSheet({});
    lblmelding->clear();
}

// Beginning is possible once, with a schedule present; the other steps need a begun evening. The
// caption follows the chosen field, so this also runs when another field is picked.
void frmvelden::werkknoppenbij() {
    const toernooiavond& a = gedeeld.avond;
    const verloop* l = a.live();
    const bool begonnen = a.begonnen();
    combeginnen->setEnabled(l && !begonnen);
    for (QWidget* w : std::initializer_list<QWidget*>{comroepen, comveld, comuitstel, compauze})
        w->setEnabled(begonnen);
    comveld->setText(l && l->velduit(gekozenveld()) ? QStringLiteral("Veld &in")
                                                    : QStringLiteral("Veld &uit"));
}

void frmvelden::vernieuw() {
    const toernooiavond& a = gedeeld.avond;
    const verloop* l = a.live();
    const int velden = l ? a.liveinvoer().instelling.velden : 0;
    {
        // Clearing and refilling would otherwise signal a changed index halfway, with the list
        // incomplete.
        const QSignalBlocker stil(cmbveld);
        const int was = cmbveld->currentIndex();
        cmbveld->clear();
        for (int v = 1; v <= velden; ++v)
            cmbveld->addItem(QStringLiteral("Veld %1").arg(v), v);
        // Keeps the chosen place where it still exists: with index 4 chosen and 3 fields left,
        // clamp(4, 0, 2) selects index 2, field 3. The first time, -1 becomes 0.
        cmbveld->setCurrentIndex(std::clamp(was, 0, std::max(0, velden - 1)));
    }
    // The range stays 1 to 1 without matches; a value above a shortened schedule is pulled down to
    // its last number.
    spnwedstrijd->setRange(1, std::max<int>(1, int(a.overzicht().size())));
    {
        const QSignalBlocker a1(cmbtoewijzing), a2(spnrust);
        // Shown from what the evening holds, so a setting it did not take over returns to the
        // stored value at the next redraw.
        cmbtoewijzing->setCurrentIndex(a.avondinstellingen().toewijzing == veldtoewijzing::vrij ? 1 : 0);
        spnrust->setValue(a.avondinstellingen().rust);
    }
    if (!l) {
        lbltoestand->setText(QStringLiteral("Nog geen wedstrijdschema: vul de poules in en kies Genereren."));
    } else if (!a.begonnen()) {
        lbltoestand->setText(QStringLiteral("De avond is nog niet begonnen: het schema loopt zoals gepland. "
                                            "\"Avond beginnen\" roept de eerste "
                                            "wedstrijden naar de velden."));
    } else {
        // Now is the later of the clock and the run's own minute: with the clock at 600 and the
        // run at 605, 605 is shown. Reading the first step relies on a begun evening having one.
        lbltoestand->setText(
            QStringLiteral("De avond loopt sinds %1; nu %2.")
                .arg(minuuttekst(a.stappen().front().minuut), minuuttekst(std::max(a.minuut(), l->nu()))));
    }
    grdvelden->setRowCount(velden);
    const std::vector<verwachting>& verwacht = a.verwachtingen();
    const int nu = l ? std::max(a.minuut(), l->nu()) : 0;
    // Without a schedule there are 0 fields, so the loop does not run and `l` is not followed
    // while null.
    for (int v = 1; v <= velden; ++v) {
        const int rij = v - 1;
        grdvelden->setItem(
            rij, 0,
            cel(l->velduit(v) ? QStringLiteral("Veld %1 (uit)").arg(v) : QStringLiteral("Veld %1").arg(v)));
        // Before the beginning no match counts as being on a field, which leaves the columns for
        // now, since and duration empty.
        const int i = a.begonnen() ? l->opveld(v) : -1;
        const wedstrijdtoestand* t = i >= 0 ? &l->toestand(std::size_t(i)) : nullptr;
        grdvelden->setItem(rij, 1, cel(i >= 0 ? wedstrijdregel(a, i) : QString()));
        grdvelden->setItem(rij, 2, cel(t ? minuuttekst(t->sinds) : QString()));
        grdvelden->setItem(rij, 3, cel(t ? QStringLiteral("%1 min").arg(nu - t->sinds) : QString()));
        // The first match expected on this field after the one there now.
        int volgende = -1;
        // Picks the waiting match with a known expectation on this field and the earliest call.
        // For calls at 630, 615 and 615 the second wins, since an equal time does not replace an
        // earlier find. Index k means the same match in the expectations, the run and the rules'
        // list.
        for (std::size_t k = 0; k < verwacht.size(); ++k)
            if (verwacht[k].bekend && verwacht[k].veld == v && l->toestand(k).fase == wedstrijdfase::wacht &&
                (volgende < 0 || verwacht[k].roep < verwacht[std::size_t(volgende)].roep))
                volgende = int(k);
        grdvelden->setItem(rij, 4,
                           cel(volgende >= 0 ? QStringLiteral("%1 (verwacht %2)")
                                                   .arg(wedstrijdregel(a, volgende),
                                                        minuuttekst(verwacht[std::size_t(volgende)].roep))
                                             : QString()));
    }
    // Needed at the end because the field list was refilled with its signals blocked, so nothing
    // else has updated the caption for the field now chosen.
    werkknoppenbij();
}

} // namespace wp
