// Start-up, "&Nieuw" and ending the program: start values, what "&Nieuw" keeps, each start-up
// file error at program start and at "&Nieuw", and "&Afsluiten" or closing ending everything.
#include "frmopties.h"
#include "melding.h"
#include "menstart.h"
#include "proefmap.h"
#include "toepassing.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <optional>

using namespace wp;

namespace {
// Breaks one start-up file in `map`.
void bederf(const proef::map& map, const QString& geval) {
    // The strings compared here must equal the "geval" values in foutgevallen() exactly. An
    // unmatched name falls through all branches and leaves the folder intact, so the error tests
    // would then run on good files.
    if (geval == QStringLiteral("recht.fnt ontbreekt"))
        QFile::remove(map.pad("recht.fnt"));
    else if (geval == QStringLiteral("recht.fnt met 36 tekens"))
        proef::schrijfbytes(map.pad("recht.fnt"), proef::lettertype(36));
    else if (geval == QStringLiteral("optie.dat ontbreekt"))
        QFile::remove(map.pad("optie.dat"));
    else if (geval == QStringLiteral("optie.dat leeg"))
        proef::schrijfbytes(map.pad("optie.dat"), QByteArray());
    else if (geval == QStringLiteral("optie.dat korter dan een record"))
        proef::schrijfbytes(map.pad("optie.dat"), proef::optie(9, 30, 12, 3, 1).left(24));
}

// Shared rows for startfout and nieuwfout. "geval" selects the damage done by bederf(), and
// "bestand" is the file whose path the message must contain. Values are streamed in the order in
// which the columns are added, and the row name is just the label in the test output.
void foutgevallen() {
    QTest::addColumn<QString>("geval");
    QTest::addColumn<QString>("bestand");
    QTest::newRow("recht.fnt ontbreekt")
        << QStringLiteral("recht.fnt ontbreekt") << QStringLiteral("recht.fnt");
    // One character short: beginstand expects 37 letter shapes after a good start, and this file
    // holds 36.
    QTest::newRow("recht.fnt te kort")
        << QStringLiteral("recht.fnt met 36 tekens") << QStringLiteral("recht.fnt");
    QTest::newRow("optie.dat ontbreekt")
        << QStringLiteral("optie.dat ontbreekt") << QStringLiteral("optie.dat");
    QTest::newRow("optie.dat leeg") << QStringLiteral("optie.dat leeg") << QStringLiteral("optie.dat");
    // Unlike the empty file, this one does have data, but bederf() cuts the record off after 24
    // bytes, so a check for mere emptiness would not catch it.
    QTest::newRow("optie.dat te kort")
        << QStringLiteral("optie.dat korter dan een record") << QStringLiteral("optie.dat");
}
} // namespace

// Each test builds its own folder and its own toepassing, so no state carries over between tests.
// The folder is declared first and therefore outlives the application that works in it.
class tst_opstart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The values given to proef::optie return in the options window: 8 and 15 as the starting
    // time, 10 as match length, 2 as pause, and 0 as the unticked box.
    void beginstand() {
        proef::map map(proef::optie(8, 15, 10, 2, 0));
        toepassing app{werkmap(map.dir.path())};
        // Created before start() so that a message given during start-up is collected too.
        meldingenverzamelaar meldingen;
        QCOMPARE(app.start(), 0);
        QVERIFY(meldingen.teksten.isEmpty());
        menstart& m = app.hoofdvenster();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        const staat& s = app.gedeeld();
        QCOMPARE(s.aantalpoules, 1);
        QCOMPARE(s.aantalvelden, 1);
        QCOMPARE(s.poulenaam[0], QStringLiteral("A"));
        QCOMPARE(s.poulenaam[6], QStringLiteral("G"));
        QCOMPARE(s.lettervorm.size(), 37);
        QVERIFY(!s.schema);
        // With one pool and one field in use, index 0 is the one slot shown; the other six exist
        // but stay hidden, already holding their start values.
        for (size_t i = 0; i < 7; ++i) {
            QCOMPARE(m.lstpoule[i]->count(), 0);
            QCOMPARE(m.comaantal[i]->text(), QStringLiteral("Enkel"));
            QCOMPARE(m.lstpoule[i]->isVisible(), i == 0);
            QCOMPARE(m.picveld[i]->isVisible(), i == 0);
        }
        const frmopties& o = app.optievenster();
        QVERIFY(!o.isVisible());
        QCOMPARE(o.txtbeginuur->text(), QStringLiteral("8"));
        QCOMPARE(o.txtbeginmin->text(), QStringLiteral("15"));
        QCOMPARE(o.txtduurwedstrijd->text(), QStringLiteral("10"));
        QCOMPARE(o.txtduurpauze->text(), QStringLiteral("2"));
        QVERIFY(!o.chkmeerdaneen->isChecked());
        QCOMPARE(o.txtpauze->text(), QString());
    }

    // Changes pools, fields, modes and options away from their start values, triggers "&Nieuw",
    // and then checks which changes are undone and which survive.
    void nieuw() {
        proef::map map;
        toepassing app{werkmap(map.dir.path())};
        QCOMPARE(app.start(), 0);
        // Stays empty until the end callback runs, which keeps "not ended" apart from "ended with
        // status 0".
        std::optional<int> einde;
        app.zeteinde([&](int s) { einde = s; });
        menstart& m = app.hoofdvenster();
        frmopties& o = app.optievenster();
        // Two clicks bring the pools from 1 to 3, so that pool 3 is on screen when its mode button
        // is clicked below.
        QTest::mouseClick(m.compouleplus, Qt::LeftButton);
        QTest::mouseClick(m.compouleplus, Qt::LeftButton);
        QTest::mouseClick(m.comveldplus, Qt::LeftButton);
        m.lstpoule[0]->addItems({QStringLiteral("Rood"), QStringLiteral("Wit")});
        m.lstpoule[1]->addItems({QStringLiteral("Geel")});
        QTest::keyClicks(m.txtteam[1], QStringLiteral("half"));
        QTest::mouseClick(m.comaantal[1], Qt::LeftButton);
        QTest::mouseClick(m.comaantal[2], Qt::LeftButton);
        QTest::mouseClick(m.compoulemin, Qt::LeftButton); // pool 3 hidden, mode "Dubbel"
        // Must differ from the 12 in optie.dat; otherwise the check after "&Nieuw" could not tell
        // a reload from an untouched field.
        o.txtduurwedstrijd->setText(QStringLiteral("25"));
        o.txtuurpauze->setText(QStringLiteral("12"));
        o.txtpauze->setText(QStringLiteral("30"));
        // One empty row is enough, since the later check looks at whether a schedule is present
        // and not at its contents.
        app.gedeeld().schema = schematabel{schemarij{}};

        m.mennieuw->trigger();
        QVERIFY(!einde);
        QCOMPARE(app.gedeeld().aantalpoules, 1);
        QCOMPARE(app.gedeeld().aantalvelden, 1);
        QVERIFY(!m.lstpoule[1]->isVisible() && !m.picveld[1]->isVisible());
        for (size_t i = 0; i < 7; ++i) {
            QCOMPARE(m.lstpoule[i]->count(), 0);
            QCOMPARE(m.txtteam[i]->text(), QString());
        }
        QCOMPARE(o.txtduurwedstrijd->text(), QStringLiteral("12")); // reloaded from optie.dat
        QCOMPARE(o.txtuurpauze->text(), QStringLiteral("12"));      // the break stays
        QCOMPARE(o.txtpauze->text(), QStringLiteral("30"));
        QVERIFY(app.gedeeld().schema.has_value()); // the last schedule is not touched
        // The count is back at 1, so two clicks show pools 2 and 3 again. Both still read
        // "Dubbel", including pool 3, which was already hidden when "&Nieuw" ran.
        QTest::mouseClick(m.compouleplus, Qt::LeftButton);
        QTest::mouseClick(m.compouleplus, Qt::LeftButton);
        QCOMPARE(m.comaantal[0]->text(), QStringLiteral("Enkel"));
        QCOMPARE(m.comaantal[1]->text(), QStringLiteral("Dubbel"));
        QCOMPARE(m.comaantal[2]->text(), QStringLiteral("Dubbel"));
    }

    // Qt Test pairs this slot with startfout by its _data suffix and runs that test once for each
    // row.
    void startfout_data() { foutgevallen(); }
    void startfout() {
        QFETCH(QString, geval);
        QFETCH(QString, bestand);
        proef::map map;
        // The damage comes before start(), which must then return 1, give exactly one message and
        // leave the main window hidden.
        bederf(map, geval);
        toepassing app{werkmap(map.dir.path())};
        meldingenverzamelaar meldingen;
        QCOMPARE(app.start(), 1);
        QCOMPARE(meldingen.teksten.size(), 1);
        // The message must hold the full path in this test's folder, not just the file name. The
        // temporary Latin-1 bytes live until the end of the full expression, so the pointer stays
        // valid during the call.
        QVERIFY2(meldingen.teksten.at(0).contains(map.pad(bestand.toLatin1().constData())),
                 qPrintable(meldingen.teksten.at(0)));
        QVERIFY(!app.hoofdvenster().isVisible());
    }

    void nieuwfout_data() { foutgevallen(); }
    // The same damage as in startfout, but done after a good start, so it is noticed only because
    // "&Nieuw" reads both files again. The failure arrives through the end callback as status 1
    // instead of as the result of start().
    void nieuwfout() {
        QFETCH(QString, geval);
        QFETCH(QString, bestand);
        proef::map map;
        toepassing app{werkmap(map.dir.path())};
        QCOMPARE(app.start(), 0);
        std::optional<int> einde;
        app.zeteinde([&](int s) { einde = s; });
        // Opened first so that the check at the end shows that the error closes this window as
        // well; it would prove nothing for a window that was never shown.
        app.hoofdvenster().menopties->trigger();
        QVERIFY(app.optievenster().isVisible());
        bederf(map, geval);
        meldingenverzamelaar meldingen;
        app.hoofdvenster().mennieuw->trigger();
        QCOMPARE(einde, std::optional<int>(1));
        QCOMPARE(meldingen.teksten.size(), 1);
        QVERIFY2(meldingen.teksten.at(0).contains(map.pad(bestand.toLatin1().constData())),
                 qPrintable(meldingen.teksten.at(0)));
        QVERIFY(!app.hoofdvenster().isVisible());
        QVERIFY(!app.optievenster().isVisible());
    }

    void afsluiten_data() {
        QTest::addColumn<bool>("viamenu");
        QTest::newRow("&Afsluiten") << true;
        QTest::newRow("venster sluiten") << false;
    }
    // Both ways out must give the same result: status 0, where a start-up file error gives 1, and
    // no window left visible.
    void afsluiten() {
        QFETCH(bool, viamenu);
        proef::map map;
        toepassing app{werkmap(map.dir.path())};
        QCOMPARE(app.start(), 0);
        std::optional<int> einde;
        app.zeteinde([&](int s) { einde = s; });
        app.hoofdvenster().menopties->trigger();
        // It has no parent and is never handed to the application, so it disappears only if ending
        // the program closes windows beyond its own two.
        QWidget ander; // stands for any other window of the program
        ander.show();
        meldingenverzamelaar meldingen;
        if (viamenu)
            app.hoofdvenster().menafsluiten->trigger();
        else
            app.hoofdvenster().close();
        QCOMPARE(einde, std::optional<int>(0));
        QVERIFY(meldingen.teksten.isEmpty()); // nothing asked
        QVERIFY(!app.hoofdvenster().isVisible());
        QVERIFY(!app.optievenster().isVisible());
        QVERIFY(!ander.isVisible());
    }
};

QTEST_MAIN(tst_opstart)
#include "tst_opstart.moc"
