// The organiser's desk of the live evening through the whole program, headless: nothing called
// until "Avond beginnen", then every field with its called match; a result typed in the entry
// window calls the field's next match at once, in the desk and the entry window alike; a field
// out of use, a match called by hand, and the settings kept with the tournament.
#include "frmuitslagen.h"
#include "frmvelden.h"
#include "melding.h"
#include "menstart.h"
#include "programmaproef.h"
#include "toepassing.h"
#include "uitslagmodel.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

using namespace wp;

class tst_velden : public proef::programmaproef {
    Q_OBJECT
    int klok = 19 * 60;
    frmvelden& desk() { return *app->veldenvenster(); }
    QString nu(int veld) { return desk().grdvelden->item(veld - 1, 1)->text(); }

private Q_SLOTS:
    void init() {
        QVERIFY(map.isValid());
        start();
        app->gedeeld().avond.zetklok([this] { return klok; });
        typ(0, {QStringLiteral("Rood"), QStringLiteral("Wit"), QStringLiteral("Blauw"),
                QStringLiteral("Zwart")});
        QTest::mouseClick(m->compouleplus, Qt::LeftButton);
        typ(1, {QStringLiteral("Geel"), QStringLiteral("Groen"), QStringLiteral("Paars"),
                QStringLiteral("Oranje")});
        QTest::mouseClick(m->comveldplus, Qt::LeftButton);
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        QVERIFY(app->gedeeld().avond.schema());
    }
    void cleanup() { app.reset(); }

    void bureau() {
        m->werkuitslagenmenubij();
        QVERIFY(m->menvelden->isEnabled());
        m->menvelden->trigger();
        QVERIFY(app->veldenvenster() && app->veldenvenster()->isVisible());
        QCOMPARE(desk().grdvelden->rowCount(), 2);
        QVERIFY(nu(1).isEmpty() && nu(2).isEmpty()); // nothing called before the begin
        QVERIFY(desk().combeginnen->isEnabled());
        QVERIFY(!desk().comroepen->isEnabled());

        QTest::mouseClick(desk().combeginnen, Qt::LeftButton);
        QVERIFY(app->gedeeld().avond.begonnen());
        QVERIFY(!desk().combeginnen->isEnabled());
        QVERIFY(nu(1).startsWith(QStringLiteral("1: ")));
        QVERIFY(!nu(2).isEmpty());
        QCOMPARE(desk().grdvelden->item(0, 2)->text(), QStringLiteral("19:00"));
        QVERIFY(desk().grdvelden->item(0, 4)->text().contains(QStringLiteral("verwacht")));

        // The entry window shows where every match stands.
        frmuitslagen& f = invoer();
        QCOMPARE(f.model()->columnCount(), uitslagmodel::kolommen + uitslagmodel::livekolommen);
        QCOMPARE(f.model()->headerData(uitslagmodel::kolommen, Qt::Horizontal).toString(),
                 QStringLiteral("Nu"));
        QCOMPARE(f.model()->tekst(0, uitslagmodel::kolommen), QStringLiteral("bezig"));
        QCOMPARE(f.model()->tekst(0, uitslagmodel::kolommen + 2), QStringLiteral("sinds 19:00"));
        int wachtend = -1;
        for (int r = 0; r < f.model()->rowCount() && wachtend < 0; ++r)
            if (f.model()->tekst(r, uitslagmodel::kolommen) == QStringLiteral("wacht"))
                wachtend = r;
        QVERIFY(wachtend > 0);
        QVERIFY(
            f.model()->tekst(wachtend, uitslagmodel::kolommen + 2).startsWith(QStringLiteral("verwacht ")));

        // The scoreboard page the program writes shows what is on the fields.
        app->gedeeld().scorebordpad = pad(QStringLiteral("bord.html"));
        app->gedeeld().scorebordgekozen = true;

        // Field 1's match played: its next one is called at once, and Enter goes on to a match
        // that is being played.
        klok = 19 * 60 + 9;
        const QString eerste = nu(1);
        proef::typuitslag(f, 0, QStringLiteral("21-15"));
        QVERIFY(nu(1) != eerste && !nu(1).isEmpty());
        QCOMPARE(desk().grdvelden->item(0, 2)->text(), QStringLiteral("19:09"));
        QCOMPARE(f.model()->tekst(0, uitslagmodel::kolommen), QStringLiteral("gespeeld"));
        QFile bord(pad(QStringLiteral("bord.html")));
        QVERIFY(bord.open(QIODevice::ReadOnly));
        QVERIFY(bord.readAll().contains("Nu op de velden"));
        QCOMPARE(f.model()->tekst(f.grduitslagen->currentIndex().row(), uitslagmodel::kolommen),
                 QStringLiteral("bezig"));

        // Field 2 out of use: its match goes back to waiting, and nothing comes there.
        desk().cmbveld->setCurrentIndex(1);
        QTest::mouseClick(desk().comveld, Qt::LeftButton);
        QVERIFY(nu(2).isEmpty());
        QVERIFY(desk().grdvelden->item(1, 0)->text().contains(QStringLiteral("uit")));
        QCOMPARE(desk().comveld->text(), QStringLiteral("Veld &in"));
        // A call to a field out of use is refused, told in the window.
        desk().spnwedstrijd->setValue(12);
        QTest::mouseClick(desk().comroepen, Qt::LeftButton);
        QVERIFY(!desk().lblmelding->text().isEmpty());
        QVERIFY(nu(2).isEmpty());
        QTest::mouseClick(desk().comveld, Qt::LeftButton); // back in
        QVERIFY(!nu(2).isEmpty());
        // A match called by hand to field 2.
        desk().cmbveld->setCurrentIndex(1);
        QTest::mouseClick(desk().comroepen, Qt::LeftButton);
        QVERIFY2(nu(2).startsWith(QStringLiteral("12: ")), qPrintable(nu(2) + desk().lblmelding->text()));

        // The settings of the evening are kept with it.
        desk().cmbtoewijzing->setCurrentIndex(1);
        Q_EMIT desk().cmbtoewijzing->activated(1);
        QCOMPARE(app->gedeeld().avond.avondinstellingen().toewijzing, veldtoewijzing::vrij);
        QCOMPARE(app->huidigtoernooi().avond.toewijzing, veldtoewijzing::vrij);
        QCOMPARE(app->huidigtoernooi().verloop.size(), app->gedeeld().avond.stappen().size());
    }
};

QTEST_MAIN(tst_velden)
#include "tst_velden.moc"
