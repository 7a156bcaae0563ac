// The program as a whole: generation from the main window into the results window, the dialogs
// reached from there, and the command line making the same results.dat as the window.
#include "basis/naad.h"
#include "bestanden/wedstrijdbestand.h"
#include "bestandshulp.h"
#include "frmopslaan.h"
#include "frmopties.h"
#include "frmquery.h"
#include "melding.h"
#include "menstart.h"
#include "printer.h"
#include "programmaproef.h"
#include "result.h"
#include "schemamodel.h"
#include "toepassing.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace wp;

namespace {

using proef::leesbytes;

// The installation files the tests need, copied so results.dat lands beside them (as with
// --werkmap on the command line).
void kopieer(const QString& naar, const QStringList& namen) {
    // QFile::copy does not overwrite, so a name already present in the target folder fails here.
    // The check macro returns from this helper only, but the failure is recorded, and Qt Test then
    // runs none of the test functions because initTestCase failed.
    for (const QString& n : namen)
        QVERIFY2(QFile::copy(QStringLiteral(WP_DATAMAP "/") + n, naar + QLatin1Char('/') + n), qPrintable(n));
}

} // namespace

// Each test starts from the program that init() builds: pool A with four teams, pool B with five
// playing double. The expected counts all follow from that: A gives 4*3/2 = 6 matches and B gives
// 5*4/2 = 10, doubled to 20, so 26 in total. Changing the teams in init() changes the numbers in
// nearly every test.
class tst_toepassing : public proef::programmaproef {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // Tables for four, five and five double are what the pools of init() need. The refusal
        // test counts on there being no table for seven in this list.
        kopieer(map.path(),
                {QStringLiteral("optie.dat"), QStringLiteral("recht.fnt"), QStringLiteral("cvrtf.dtf"),
                 QStringLiteral("poule4.dat"), QStringLiteral("poule5.dat"), QStringLiteral("poule5D.dat")});
    }
    void init() {
        // The folder is shared by all tests, so a results.dat left by the previous one would
        // defeat the check that a refused generation writes none.
        QFile::remove(pad(QStringLiteral("results.dat")));
        start(werkmap(map.path()));
        typ(0, {QStringLiteral("Ajax"), QStringLiteral("PSV"), QStringLiteral("Feyenoord"),
                QStringLiteral("Twente")});
        QTest::mouseClick(m->compouleplus, Qt::LeftButton);
        typ(1, {QStringLiteral("Utrecht"), QStringLiteral("Vitesse"), QStringLiteral("Caf\u00e9 Noord"),
                QStringLiteral("Groningen"), QStringLiteral("NEC")});
        QTest::mouseClick(m->comaantal[1], Qt::LeftButton); // pool B "Dubbel"
        QTest::mouseClick(m->comveldplus, Qt::LeftButton);
    }
    // Qt Test calls this after a failed test too, so no windows of one test live on into the next.
    void cleanup() { app.reset(); }

    void generatievultresultaten() {
        QVERIFY(!app->resultatenvenster());
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        result* r = app->resultatenvenster();
        QVERIFY(r && r->isVisible());
        // The grid counts two rows more than there are matches; an emptied grid still reports 2.
        QCOMPARE(r->rijtal(), 6 + 20 + 2);
        // The file holds the 26 matches at 63 bytes each, without the grid's two extra rows.
        QCOMPARE(leesbytes(pad(QStringLiteral("results.dat"))).size(), 26 * 63);
        QCOMPARE(r->model()->index(0, 2).data().toString(), QStringLiteral("9 :30"));
        // Empty break boxes came back as "0"; the break duration stays empty.
        const opties o = app->optievenster().waarden();
        QCOMPARE(o.uurpauze, QStringLiteral("0"));
        QCOMPARE(o.minpauze, QStringLiteral("0"));
        QCOMPARE(o.pauze, QString());
    }

    void geweigerdegeneratiebewaartvorige() {
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        const QByteArray vorige = leesbytes(pad(QStringLiteral("results.dat")));
        // Hidden first, so that the visibility check below shows whether the refused generation
        // brought the window up again.
        app->resultatenvenster()->hide();
        // These names are added to the five already in pool B, which makes seven.
        typ(1, {QStringLiteral("PEC"), QStringLiteral("RKC")}); // 7 teams: no table here
        meldingenverzamelaar meldingen;
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        QCOMPARE(meldingen.teksten,
                 QStringList{QStringLiteral("Een poule met 7 spelers kan niet gegenereerd worden")});
        QCOMPARE(leesbytes(pad(QStringLiteral("results.dat"))), vorige);
        QVERIFY(!app->resultatenvenster()->isVisible());
        QCOMPARE(app->resultatenvenster()->rijtal(), 2); // the grid was emptied
        // Only the grid is emptied: the shared schedule keeps the 26 matches of the last
        // generation that succeeded.
        QCOMPARE(app->gedeeld().schema->size(), std::size_t(26));
    }

    void foutoptievakveranderniets() {
        // Not a number, so generation stops at the option boxes. The empty break boxes, which a
        // successful generation turns into "0", must then still be empty.
        app->optievenster()
            .findChild<QLineEdit*>(QStringLiteral("txtduurwedstrijd"))
            ->setText(QStringLiteral("1x"));
        meldingenverzamelaar meldingen;
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        QCOMPARE(meldingen.teksten.size(), 1);
        QVERIFY(meldingen.teksten.at(0).contains(QStringLiteral("Duur wedstrijd")));
        QVERIFY(!QFile::exists(pad(QStringLiteral("results.dat"))));
        QVERIFY(!app->resultatenvenster());
        QCOMPARE(app->optievenster().waarden().uurpauze, QString()); // not normalised either
    }

    void geslotenresultatenvensterkomtterug() {
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        // A QPointer turns null when its object is deleted, which the check below relies on; a
        // plain pointer would dangle.
        QPointer<result> eerste = app->resultatenvenster();
        eerste->close();
        // Closing only queues the deletion, and no event loop runs here to carry it out. Without
        // this call the old window would still exist at the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!eerste && !app->resultatenvenster());
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        QVERIFY(app->resultatenvenster() && app->resultatenvenster()->isVisible());
        QCOMPARE(app->resultatenvenster()->rijtal(), 28);
    }

    void queryuitresultatenvenster() {
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        result* r = app->resultatenvenster();
        r->findChild<QAction*>(QStringLiteral("menselect"))->trigger();
        frmquery* q = app->queryvenster();
        QVERIFY(q && q->isVisible());
        q->lstmatch->setCurrentRow(1); // "B"
        QTest::mouseClick(q->Command2, Qt::LeftButton);
        // The filter leaves the 20 matches of pool B plus the two extra rows. "menalles" then
        // brings all 28 back without a new generation.
        QCOMPARE(r->rijtal(), 20 + 2);
        r->findChild<QAction*>(QStringLiteral("menalles"))->trigger();
        QCOMPARE(r->rijtal(), 28);
    }

    void eenopslaandialoogvoorbeidevensters() {
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        m->menopslaan->trigger();
        frmopslaan* eerste = app->opslaanvenster();
        QVERIFY(eerste && eerste->isVisible());
        // Hidden so that the second command has to show it again; the pointer comparison then
        // proves it is the same dialog and not a second one.
        eerste->hide();
        app->resultatenvenster()->findChild<QAction*>(QStringLiteral("mensave"))->trigger();
        QCOMPARE(app->opslaanvenster(), eerste);
        QVERIFY(eerste->isVisible());
    }

    void geprintelijstbevatgetoonderijen() {
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        const QString pdf = pad(QStringLiteral("lijst.pdf"));
        // Takes the place of the print dialog for as long as this object lives, so it must stay in
        // scope until the action has run. Returning true stands for a confirmed dialog.
        const naadwissel<printerkiezer> kiezer(zetprinterkiezer, [pdf](QWidget*, QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        });
        app->resultatenvenster()->findChild<QAction*>(QStringLiteral("menprint"))->trigger();
        QVERIFY(leesbytes(pdf).startsWith("%PDF"));
    }

    // The command line and the window make the same results.dat from the same competition.
    void opdrachtregelgelijkaanvenster() {
        const QString cli = QStringLiteral(WP_CLI);
        const QString wed = pad(QStringLiteral("proef.wed"));
        QVERIFY(bewaarwedstrijd(wed, m->huidigecompetitie()).gelukt());
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        const QByteArray venster = leesbytes(pad(QStringLiteral("results.dat")));
        // Removed so that the comparison further down reads what the command line wrote and not
        // the window's own file again.
        QVERIFY(QFile::remove(pad(QStringLiteral("results.dat"))));

        QProcess p;
        const QString bladen = pad(QStringLiteral("bladen.pdf"));
        // Double play for pool B is given as an option here, beside the competition file. The
        // working folder is the test folder, so results.dat lands where the window wrote it.
        p.start(cli, {QStringLiteral("--werkmap"), map.path(), QStringLiteral("--dubbel"),
                      QStringLiteral("B"), QStringLiteral("--bladen-pdf"), bladen, wed});
        // Also false when the program could not be started, so a wrong WP_CLI path fails here and
        // not at the exit code.
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(leesbytes(pad(QStringLiteral("results.dat"))), venster);
        // One line of output for each of the 26 matches, with no heading line.
        QCOMPARE(p.readAllStandardOutput().count('\n'), 26);
        // One sheet per pool in use.
        QCOMPARE(proef::pdfpaginas(bladen), 2);
    }
};

// Supplies main() with a QApplication and runs the private slots. The moc file has to be included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_toepassing)
#include "tst_toepassing.moc"
