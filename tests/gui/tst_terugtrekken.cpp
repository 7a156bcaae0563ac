// Withdrawing a team through the whole program, headless: "Team terugtrekken..." in "&Uitslagen",
// the dialog's pool, team and forfeit score, the question naming the number of forfeits, the
// forfeits in the entry window and the mark in the standings, the bound tournament file at once,
// and Ctrl+Z / Ctrl+Shift+Z in the entry window taking it back and doing it again.
#include "bestanden/toernooijournaal.h"
#include "frmeindronde.h"
#include "frmopslaan.h"
#include "frmstand.h"
#include "frmterugtrekken.h"
#include "frmuitslagen.h"
#include "melding.h"
#include "menstart.h"
#include "programmaproef.h"
#include "schema/terugtrekking.h"
#include "standmodel.h"
#include "toepassing.h"
#include "uitslagmodel.h"
#include "vensterproef.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace wp;

class tst_terugtrekken : public proef::programmaproef {
    Q_OBJECT

    void voerin(int rij, const QString& tekst) { proef::typuitslag(invoer(), rij, tekst); }
    // The schedule rows in which team `team` of pool A plays.
    std::vector<int> rijenvan(int team) const {
        std::vector<int> uit;
        const speelschema& s = *app->gedeeld().avond.schema();
        for (std::size_t i = 0; i < s.sleutels.size(); ++i)
            if (s.sleutels[i].poule == 1 && (s.sleutels[i].speler1 == team || s.sleutels[i].speler2 == team))
                uit.push_back(int(i));
        return uit;
    }
    QString standnaam(int poule, const QString& begin) const {
        m->menstand->trigger();
        const standmodel* sm = app->standvenster()->model(poule);
        for (int r = 0; r < sm->rowCount(); ++r)
            if (sm->tekst(r, 1).startsWith(begin))
                return sm->tekst(r, 1);
        return {};
    }

private Q_SLOTS:
    void init() {
        QFile::remove(pad(QStringLiteral("results.dat")));
        start();
    }
    void cleanup() { app.reset(); }

    // A withdrawn team in the final round: its semi-final forfeited at once; its match for third
    // place once the other semi-final is typed (in that result's undo step) or comes from the
    // network.
    void eindrondeforfait_data() {
        QTest::addColumn<bool>("netwerk");
        QTest::newRow("getypt") << false;
        QTest::newRow("van het netwerk") << true;
    }
    void eindrondeforfait() {
        typ(0, {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")});
        QTest::mouseClick(m->compouleplus, Qt::LeftButton);
        typ(1, {QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B3")});
        m->meneindronde->trigger();
        frmeindronde& e = *app->eindrondevenster();
        e.spnaantal->setValue(2);
        e.cmbschema->setCurrentIndex(1);   // kruis
        e.cmbplaatsen->setCurrentIndex(1); // derde
        QTest::mouseClick(e.comok, Qt::LeftButton);
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        const speelschema& s = *app->gedeeld().avond.schema();
        const int poule = int(poulewedstrijden(s));
        QCOMPARE(poule, 6);
        for (int rij = 0; rij < poule; ++rij)
            voerin(rij, QStringLiteral("21-10"));
        const puntentelling& telling = app->gedeeld().avond.punten();
        eindronde b = berekeneindronde(s, app->gedeeld().avond.uitslag(), telling);
        std::vector<const eindwedstrijd*> halve;
        for (const eindwedstrijd& w : b.wedstrijden)
            if (w.echt && w.grootte == 4)
                halve.push_back(&w);
        QCOMPARE(halve.size(), std::size_t(2));
        const eindteam weg = *halve[0]->team[0];
        const wedstrijdsleutel eerste = halve[0]->sleutel(), tweede = halve[1]->sleutel();
        const int tweedenr = halve[1]->nr;

        m->menterugtrekken->trigger();
        frmterugtrekken& d = *app->terugtrekvenster();
        d.cmbpoule->setCurrentIndex(d.cmbpoule->findData(weg.poule));
        d.cmbteam->setCurrentIndex(d.cmbteam->findData(weg.team));
        {
            vragenbeantwoorder ja(true);
            QTest::mouseClick(d.comok, Qt::LeftButton);
            QCOMPARE(ja.teksten.size(), 1);
        }
        QCOMPARE(app->gedeeld().avond.uitslag().at(eerste), (uitslag{0, 1}));
        QVERIFY(!app->gedeeld().avond.uitslag().contains(tweede));

        QFETCH(bool, netwerk);
        if (netwerk)
            QVERIFY(app->netwerkuitslag({QStringLiteral("2026-12-24T21:00:00"), QStringLiteral("Veld 1"),
                                         QStringLiteral("127.0.0.1"), tweede, uitslag{3, 1},
                                         QStringLiteral("id")})
                        .gelukt());
        else
            voerin(tweedenr - 1, QStringLiteral("3-1"));
        b = berekeneindronde(s, app->gedeeld().avond.uitslag(), telling);
        const eindwedstrijd* derde = nullptr;
        for (const eindwedstrijd& w : b.wedstrijden)
            if (w.echt && w.beste == 3)
                derde = &w;
        QVERIFY(derde);
        QVERIFY(derde->team[0] == weg || derde->team[1] == weg);
        QVERIFY2(derde->score.has_value(), "the match for third place is forfeited");
        QVERIFY(derde->team[std::size_t(derde->winnaar)] != weg);
        const wedstrijdsleutel derdesleutel = derde->sleutel();
        if (netwerk)
            return; // results from the network are not in the entry window's steps
        // One Ctrl+Z takes the semi-final and the forfeit it brought; the withdrawal stays.
        frmuitslagen& f = invoer();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(f.grduitslagen, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!app->gedeeld().avond.uitslag().contains(tweede));
        QVERIFY(!app->gedeeld().avond.uitslag().contains(derdesleutel));
        QVERIFY(app->gedeeld().avond.uitslag().contains(eerste));
        QVERIFY(isteruggetrokken(s, weg.poule, weg.team));
        QTest::keyClick(f.grduitslagen, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(app->gedeeld().avond.uitslag().contains(tweede));
        QVERIFY(app->gedeeld().avond.uitslag().contains(derdesleutel));
    }

    // The dialog's controls lie inside it, apart, in the order they are read; Enter is OK from any box;
    // Escape closes it and changes nothing.
    void dialoog() {
        typ(0, {QStringLiteral("Rood"), QStringLiteral("Wit")});
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        m->menterugtrekken->trigger();
        frmterugtrekken& d = *app->terugtrekvenster();
        const QList<QWidget*> w{d.lblpoule, d.cmbpoule,  d.lblteam,    d.cmbteam, d.lblscore,
                                d.txtscore, d.lbluitleg, d.lblmelding, d.comok,   d.comannuleren};
        proef::binnen(&d, w);
        proef::geenoverlap(w);
        proef::focusvolgorde({d.cmbpoule, d.cmbteam, d.txtscore, d.comok, d.comannuleren});
        QVERIFY(QTest::qWaitForWindowActive(&d));
        // Enter in any box is "OK": it asks, and "Nee" changes nothing.
        for (QWidget* vak : std::initializer_list<QWidget*>{d.cmbpoule, d.cmbteam, d.txtscore}) {
            vragenbeantwoorder nee(false);
            QTest::keyClick(vak, Qt::Key_Return);
            QCOMPARE(nee.teksten.size(), 1);
            QVERIFY(d.isVisible());
        }
        QTest::keyClick(d.txtscore, Qt::Key_Escape);
        QVERIFY(!d.isVisible());
        QVERIFY(app->gedeeld().avond.uitslag().empty());
        QVERIFY(app->gedeeld().avond.schema()->teruggetrokken.empty());
    }

    void terugtrekkenenongedaan() {
        m->werkuitslagenmenubij();
        QVERIFY(!m->menterugtrekken->isEnabled()); // no schedule yet
        typ(0, {QStringLiteral("Rood"), QStringLiteral("Wit"), QStringLiteral("Blauw"),
                QStringLiteral("Oranje")});
        QTest::mouseClick(m->compouleplus, Qt::LeftButton);
        typ(1, {QStringLiteral("Geel"), QStringLiteral("Groen"), QStringLiteral("Paars")});
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        m->werkuitslagenmenubij();
        QVERIFY(m->menterugtrekken->isEnabled());
        // Bound to a tournament file, so every change is stored at once.
        m->menopslaan->trigger();
        frmopslaan* d = app->opslaanvenster();
        QVERIFY(d->zetmap(map.path()));
        d->comfilter->setCurrentIndex(3);
        Q_EMIT d->comfilter->activated(3);
        d->txtfile->setText(QStringLiteral("avond.toernooi"));
        QTest::mouseClick(d->comok, Qt::LeftButton);
        const QString bestand = pad(QStringLiteral("avond.toernooi"));
        QVERIFY(app->binding().gebonden());

        // Wit (A2) plays one match, then withdraws: its other two become forfeits.
        const std::vector<int> wit = rijenvan(2);
        QCOMPARE(wit.size(), std::size_t(3));
        voerin(wit[0], QStringLiteral("4-4"));
        const uitslagen gespeeld = app->gedeeld().avond.uitslag();

        m->menterugtrekken->trigger();
        frmterugtrekken* t = app->terugtrekvenster();
        QVERIFY(t && t->isVisible());
        QCOMPARE(t->cmbpoule->count(), 2);
        t->cmbpoule->setCurrentIndex(0);
        t->cmbteam->setCurrentIndex(t->cmbteam->findText(QStringLiteral("Wit")));
        QCOMPARE(t->txtscore->text(), QStringLiteral("1-0"));
        // A score without a winner: refused in the window, OK greyed.
        t->txtscore->setText(QStringLiteral("2-2"));
        QVERIFY(!t->comok->isEnabled());
        QVERIFY2(t->lblmelding->text().startsWith(QStringLiteral("2-2 kan geen reglementaire uitslag zijn")),
                 qPrintable(t->lblmelding->text()));
        t->txtscore->clear();
        QTest::keyClicks(t->txtscore, QStringLiteral("3-0"));
        QVERIFY(t->comok->isEnabled());
        QVERIFY2(t->lbluitleg->text().startsWith(
                     QStringLiteral("2 wedstrijden zonder uitslag worden reglementair gewonnen door de "
                                    "tegenstander (3-0): wedstrijden %1 en %2. Gespeelde wedstrijden blijven")
                         .arg(wit[1] + 1)
                         .arg(wit[2] + 1)),
                 qPrintable(t->lbluitleg->text()));
        {
            // "Nee" changes nothing and the window stays.
            vragenbeantwoorder nee(false);
            QTest::mouseClick(t->comok, Qt::LeftButton);
            QCOMPARE(nee.teksten, QStringList{QStringLiteral(
                                      "Wit (poule A) terugtrekken? 2 wedstrijden zonder uitslag worden "
                                      "reglementair (3-0 voor de tegenstander).")});
            QVERIFY(t->isVisible());
            QCOMPARE(app->gedeeld().avond.uitslag(), gespeeld);
        }
        {
            vragenbeantwoorder ja(true);
            QTest::mouseClick(t->comok, Qt::LeftButton);
            QCOMPARE(ja.teksten.size(), 1);
        }
        QVERIFY(!t->isVisible());
        const speelschema& s = *app->gedeeld().avond.schema();
        QVERIFY(isteruggetrokken(s, 1, 2));
        QCOMPARE(app->gedeeld().avond.uitslag().size(), std::size_t(3));
        for (const int rij : {wit[1], wit[2]}) {
            const wedstrijdsleutel& k = s.sleutels[std::size_t(rij)];
            QCOMPARE(app->gedeeld().avond.uitslag().at(k),
                     k.speler1 == 2 ? (uitslag{0, 3}) : (uitslag{3, 0}));
        }
        frmuitslagen& f = invoer();
        QCOMPARE(f.lblmelding->text(),
                 QStringLiteral(
                     "Wit (poule A) teruggetrokken: 2 wedstrijden reglementair (3-0 voor de tegenstander)."));
        QCOMPARE(f.model()->tekst(wit[0], uitslagmodel::uitslagkolom), QStringLiteral("4-4"));
        QCOMPARE(standnaam(1, QStringLiteral("Wit")), QStringLiteral("Wit (teruggetrokken)"));
        QCOMPARE(standnaam(1, QStringLiteral("Rood")), QStringLiteral("Rood"));
        // In the file already (its journal), forfeits and mark.
        leesuitkomst<toernooi> opgeslagen = leestoernooimetjournaal(bestand);
        QVERIFY2(opgeslagen, qPrintable(opgeslagen.fout()));
        QCOMPARE(opgeslagen->schema->teruggetrokken, (std::vector<terugtrekking>{{1, 2, {3, 0}}}));
        QCOMPARE(opgeslagen->uitslag, app->gedeeld().avond.uitslag());

        // The dialog knows it: the team is marked, and choosing it again is refused.
        m->menterugtrekken->trigger();
        QCOMPARE(t->cmbteam->currentText(), QStringLiteral("Wit (teruggetrokken)"));
        QVERIFY(!t->comok->isEnabled());
        QCOMPARE(t->lblmelding->text(), QStringLiteral("Wit (poule A) is al teruggetrokken."));
        QCOMPARE(t->txtscore->text(), QStringLiteral("3-0")); // set once, kept
        t->hide();

        // Ctrl+Z in the entry window: one step takes it all back, the played match stays.
        invoer();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(f.grduitslagen, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!isteruggetrokken(*app->gedeeld().avond.schema(), 1, 2));
        QCOMPARE(app->gedeeld().avond.uitslag(), gespeeld);
        QCOMPARE(
            f.lblmelding->text(),
            QStringLiteral("Ongedaan gemaakt: Wit (poule A) weer in het toernooi, zonder de reglementaire "
                           "uitslagen."));
        QCOMPARE(standnaam(1, QStringLiteral("Wit")), QStringLiteral("Wit"));
        opgeslagen = leestoernooimetjournaal(bestand);
        QVERIFY2(opgeslagen, qPrintable(opgeslagen.fout()));
        QVERIFY(opgeslagen->schema->teruggetrokken.empty());
        QCOMPARE(opgeslagen->uitslag, gespeeld);
        // Ctrl+Shift+Z does it again.
        invoer();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(f.grduitslagen, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(isteruggetrokken(*app->gedeeld().avond.schema(), 1, 2));
        QCOMPARE(app->gedeeld().avond.uitslag().size(), std::size_t(3));
        QCOMPARE(f.lblmelding->text(), QStringLiteral("Opnieuw gedaan: Wit (poule A) teruggetrokken."));
        QCOMPARE(leestoernooimetjournaal(bestand)->schema->teruggetrokken.size(), std::size_t(1));

        // A forfeit replaced by a played result: simply typed; the team stays withdrawn.
        voerin(wit[1], QStringLiteral("5-7"));
        QCOMPARE(app->gedeeld().avond.uitslag().at(s.sleutels[std::size_t(wit[1])]), (uitslag{5, 7}));
        QVERIFY(isteruggetrokken(*app->gedeeld().avond.schema(), 1, 2));
        QCOMPARE(leestoernooimetjournaal(bestand)->uitslag, app->gedeeld().avond.uitslag());
    }
};

QTEST_MAIN(tst_terugtrekken)
#include "tst_terugtrekken.moc"
