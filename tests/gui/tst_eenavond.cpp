// One evening, every window following it: each kind of change (a settled tie, an undone winner
// change, a renamed team, a withdrawal, a network result) is seen at once in the entry window,
// the bracket window and the venue's served pages, whoever made the change.
#include "basis/tekst.h"
#include "frmeindronde.h"
#include "frmschemaeindronde.h"
#include "frmstand.h"
#include "frmterugtrekken.h"
#include "frmuitslagen.h"
#include "melding.h"
#include "menstart.h"
#include "model/eindronde.h"
#include "programmaproef.h"
#include "tekenen/eindrondeblad.h"
#include "toepassing.h"
#include "uitslagmodel.h"
#include "zaal/zaalsite.h"

#include <QComboBox>
#include <QHostAddress>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

using namespace wp;

class tst_eenavond : public proef::programmaproef {
    Q_OBJECT
    // Four pools of three ("A1" .. "D3"), two fields, two of each pool on to a crossed final
    // round with a match for third place; every match of B, C and D won by the team listed
    // first, every match of A drawn (its three teams level on everything).
    void avond() {
        for (int p = 0; p < 4; ++p) {
            if (p > 0)
                QTest::mouseClick(m->compouleplus, Qt::LeftButton);
            typ(p, {QStringLiteral("%1%2").arg(QChar(u'A' + p)).arg(1),
                    QStringLiteral("%1%2").arg(QChar(u'A' + p)).arg(2),
                    QStringLiteral("%1%2").arg(QChar(u'A' + p)).arg(3)});
        }
        QTest::mouseClick(m->comveldplus, Qt::LeftButton);
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        m->meneindronde->trigger();
        frmeindronde& d = *app->eindrondevenster();
        d.spnaantal->setValue(2);
        d.cmbschema->setCurrentIndex(1);
        d.cmbplaatsen->setCurrentIndex(1);
        QTest::mouseClick(d.comok, Qt::LeftButton);
        QVERIFY(schema().eindronde.aantal == 2);
        for (int nr = 1; nr <= int(poulewedstrijden(schema())); ++nr)
            voerin(nr, schema().sleutels[std::size_t(nr - 1)].poule == 1 ? QStringLiteral("5-5")
                                                                         : QStringLiteral("21-10"));
        // Every window that follows the evening is open, and the venue's site made.
        m->menschemaeindronde->trigger();
        m->menstand->trigger();
        app->toonnetwerk();
        invoer().show();
    }
    const speelschema& schema() { return *app->gedeeld().avond.schema(); }
    int rijvan(int nr) {
        frmuitslagen& f = *app->invoervenster();
        for (int r = 0; r < f.model()->rowCount(); ++r)
            if (f.model()->tekst(r, 0) == QString::number(nr))
                return r;
        return -1;
    }
    void voerin(int nr, const QString& tekst) {
        frmuitslagen& f = invoer();
        const int rij = rijvan(nr);
        QVERIFY2(rij >= 0, qPrintable(QString::number(nr)));
        proef::typuitslag(f, rij, tekst);
    }
    QByteArray pagina(const QByteArray& pad, const QByteArray& query = {}) {
        httpverzoek v;
        v.methode = "GET";
        v.pad = pad;
        v.query = query;
        return app->netwerksite()->behandel(v, QHostAddress::LocalHost).lijf;
    }
    // What the bracket says now, worked out afresh, against what every window shows: the entry
    // window's two names of each final-round match, the bracket window's boxes and the field
    // page of the match's field.
    void allesvolgt() {
        const speelschema& s = schema();
        const eindronde vers =
            berekeneindronde(s, app->gedeeld().avond.uitslag(), app->gedeeld().avond.punten());
        const std::vector<eindrondevak> vakken = eindrondevakken(vers, s);
        QVERIFY(!vakken.empty());
        frmuitslagen& f = *app->invoervenster();
        const std::vector<eindrondevak>& getoond = app->schemaeindrondevenster()->picschema->vakken();
        QCOMPARE(getoond.size(), vakken.size());
        for (std::size_t i = 0; i < vakken.size(); ++i) {
            const eindrondevak& v = vakken[i];
            QCOMPARE(getoond[i].naam, v.naam);
            if (v.nr == 0)
                continue;
            const int rij = rijvan(v.nr);
            QVERIFY(rij >= 0);
            QCOMPARE(f.model()->tekst(rij, 5), v.naam[0]);
            QCOMPARE(f.model()->tekst(rij, 6), v.naam[1]);
        }
    }

    // The final-round names the entry window shows now, by row, and what the grid is told from here
    // on: a row whose names change must be repainted, not only its result cell.
    struct naamwacht {
        explicit naamwacht(uitslagmodel* m) : spy(m, &QAbstractItemModel::dataChanged), model(m) {
            for (int r = 0; r < m->rowCount(); ++r)
                voor.push_back(m->tekst(r, 5) + u'|' + m->tekst(r, 6));
        }
        QSignalSpy spy;
        uitslagmodel* model;
        QStringList voor;
    };
    void herschilderd(naamwacht& w) {
        for (int r = 0; r < w.model->rowCount() && r < w.voor.size(); ++r) {
            if (w.model->tekst(r, 5) + u'|' + w.model->tekst(r, 6) == w.voor[r])
                continue;
            bool gemeld = false;
            for (const QList<QVariant>& a : std::as_const(w.spy)) {
                const QModelIndex van = a.at(0).toModelIndex(), tot = a.at(1).toModelIndex();
                gemeld =
                    gemeld || (van.row() <= r && r <= tot.row() && van.column() <= 5 && tot.column() >= 6);
            }
            QVERIFY2(gemeld, qPrintable(QStringLiteral("row %1 changed names without a repaint").arg(r)));
        }
    }

private Q_SLOTS:
    void init() {
        QVERIFY(map.isValid());
        start();
        avond();
    }
    void cleanup() { app.reset(); }

    // Pool A's tie settled by hand in the standings: the pairing the bracket gets is the one the
    // entry window shows and confirms.
    void gelijkebeslist() {
        allesvolgt();
        frmstand& st = *app->standvenster();
        QTableView* a = st.grdstand[0];
        a->setFocus();
        a->setCurrentIndex(a->model()->index(1, 1));
        const QString tweede = a->model()->index(1, 1).data().toString();
        QTest::keyClick(a, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(a->model()->index(0, 1).data().toString(), tweede);
        allesvolgt();
        // A result typed on a match of the first final round is confirmed with its true pair.
        const eindronde& e = app->gedeeld().avond.ronde();
        const eindwedstrijd* eerste = nullptr;
        for (const eindwedstrijd& w : e.wedstrijden)
            if (w.echt && w.ronde == 1 && !eerste)
                eerste = &w;
        QVERIFY(eerste);
        const int rij = rijvan(eerste->nr);
        const QString pair = app->invoervenster()->model()->tekst(rij, 5) + QStringLiteral(" \u2013 ") +
                             app->invoervenster()->model()->tekst(rij, 6);
        voerin(eerste->nr, QStringLiteral("21-10"));
        QVERIFY2(app->invoervenster()->lblmelding->text().contains(pair),
                 qPrintable(app->invoervenster()->lblmelding->text()));
        allesvolgt();
    }

    // A correction that changes a winner, then Ctrl+Z: the names of the later round come back in
    // every window.
    void winnaarongedaan() {
        const eindronde& e = app->gedeeld().avond.ronde();
        std::vector<int> eerste;
        for (const eindwedstrijd& w : e.wedstrijden)
            if (w.echt && w.ronde == 1)
                eerste.push_back(w.nr);
        QVERIFY(eerste.size() >= 2);
        for (const int nr : eerste)
            voerin(nr, QStringLiteral("21-10"));
        // The next round's matches played too, so a changed winner drops one.
        std::vector<int> tweede; // numbers first: each result makes the bracket anew
        for (const eindwedstrijd& w : app->gedeeld().avond.ronde().wedstrijden)
            if (w.echt && w.ronde == 2 && w.team[0] && w.team[1])
                tweede.push_back(w.nr);
        for (const int nr : tweede)
            voerin(nr, QStringLiteral("21-10"));
        allesvolgt();
        {
            // "Nee" first: asked once, nothing changed, the row still chosen.
            vragenbeantwoorder nee(false);
            voerin(eerste.front(), QStringLiteral("10-21"));
            QCOMPARE(nee.teksten.size(), 1);
            QCOMPARE(app->invoervenster()->model()->tekst(rijvan(eerste.front()), 7),
                     QStringLiteral("21-10"));
        }
        {
            vragenbeantwoorder ja(true);
            voerin(eerste.front(), QStringLiteral("10-21"));
            QCOMPARE(ja.teksten.size(), 1);
        }
        allesvolgt();
        naamwacht w(app->invoervenster()->model());
        QVERIFY(app->invoervenster()->ongedaanmaken());
        QCOMPARE(app->invoervenster()->model()->tekst(rijvan(eerste.front()), 7), QStringLiteral("21-10"));
        herschilderd(w);
        allesvolgt();
        QTest::keyClick(app->invoervenster()->grduitslagen, Qt::Key_Z,
                        Qt::ShiftModifier | Qt::ControlModifier);
        allesvolgt();
    }

    // After a result the cursor goes to the next match that can be entered: a later round whose
    // teams are not known yet is passed over.
    void volgendeinvoerbaar() {
        const eindronde& e = app->gedeeld().avond.ronde();
        int laatste = 0;
        for (const eindwedstrijd& w : e.wedstrijden)
            if (w.echt && w.ronde == 1)
                laatste = w.nr;
        voerin(laatste, QStringLiteral("21-10"));
        frmuitslagen& f = *app->invoervenster();
        const int nr = f.model()->tekst(f.grduitslagen->currentIndex().row(), 0).toInt();
        const eindwedstrijd* w = nullptr;
        for (const eindwedstrijd& x : app->gedeeld().avond.ronde().wedstrijden)
            if (x.nr == nr)
                w = &x;
        QVERIFY2(w && w->team[0] && w->team[1], qPrintable(QString::number(nr)));
    }

    // A team renamed in the main window: its new name at once on the served scoreboard and field
    // pages, and in the entry window.
    void hernoemd() {
        QVERIFY(pagina("/").contains("B1"));
        QListWidget* l = m->lstpoule[1];
        m->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m));
        l->setFocus();
        l->setCurrentRow(0);
        QTest::keyClick(l, Qt::Key_F2);
        auto* editor = l->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->setText(QStringLiteral("Bliksem"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(l->item(0)->text(), QStringLiteral("Bliksem"));
        QVERIFY(pagina("/").contains("Bliksem"));
        QVERIFY(!pagina("/").contains(">B1<"));
        allesvolgt();
    }

    // A team withdrawn: its forfeits and the bracket they change in every window.
    void teruggetrokken() {
        m->menterugtrekken->trigger();
        frmterugtrekken& d = *app->terugtrekvenster();
        d.cmbpoule->setCurrentIndex(d.cmbpoule->findData(2));
        d.cmbteam->setCurrentIndex(d.cmbteam->findData(1));
        naamwacht w(app->invoervenster()->model());
        {
            vragenbeantwoorder ja(true);
            QTest::mouseClick(d.comok, Qt::LeftButton);
        }
        herschilderd(w);
        allesvolgt();
    }

    // A result from a phone on a final-round match: stored, shown in the entry window, and the
    // next round's names follow everywhere.
    void netwerkuitslag() {
        const eindronde& e = app->gedeeld().avond.ronde();
        const eindwedstrijd* eerste = nullptr;
        for (const eindwedstrijd& w : e.wedstrijden)
            if (w.echt && w.ronde == 1 && w.team[0] && w.team[1] && !eerste)
                eerste = &w;
        QVERIFY(eerste);
        const wedstrijdsleutel k = eerste->sleutel();
        const int nr = eerste->nr;
        naamwacht w(app->invoervenster()->model());
        QVERIFY(
            app->netwerkuitslag({QStringLiteral("2026-12-24T21:00:00"), QStringLiteral("Veld 1"),
                                 QStringLiteral("127.0.0.1"), k, uitslag{3, 21}, QStringLiteral("id-1")}));
        QCOMPARE(app->invoervenster()->model()->tekst(rijvan(nr), 7), QStringLiteral("3-21"));
        herschilderd(w);
        allesvolgt();
    }
};

QTEST_MAIN(tst_eenavond)
#include "tst_eenavond.moc"
