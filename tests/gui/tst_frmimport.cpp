// "&Teams importeren..." and Ctrl+V in a pool list, through the real main window and its preview:
// a workbook saved by LibreOffice, a list drawn over four pools, a paste from the clipboard, every
// refusal leaving the pools as they were, and Ctrl+Z taking the import back as one step.
#include "basis/naad.h"
#include "bestandskiezer.h"
#include "frmimport.h"
#include "melding.h"
#include "menstart.h"
#include "proefmap.h"
#include "toepassing.h"
#include "vensterproef.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace wp;

namespace {

// Texts in row order, so a comparison with a QStringList checks the order of the teams as well as
// their names.
QStringList teams(const QListWidget* l) {
    QStringList t;
    for (int r = 0; r < l->count(); ++r)
        t.append(l->item(r)->text());
    return t;
}

QStringList regels(const QListWidget* l) {
    QStringList t;
    for (int r = 0; r < l->count(); ++r)
        t.append(l->item(r)->text());
    return t;
}

// The window active as the window manager would make it once the preview is gone.
bool actief(QWidget* w) {
    // activateWindow() only asks; the activation arrives through the event loop, so the wait lets
    // events run and gives false when time runs out. Key presses that stand for shortcuts, such as
    // Ctrl+Z, need the right window to be active first.
    w->activateWindow();
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; });
}

QString lijst(const char* naam) {
    // The folder macro is glued to "/" by the compiler, so it has to be a quoted string literal.
    return QStringLiteral(WP_LIJSTENMAP "/") + QLatin1String(naam);
}

} // namespace

// init() and cleanup() run around each test function and around each data row, so a test starts
// with a freshly started program in its own folder and leaves nothing for the next.
class tst_frmimport : public QObject {
    Q_OBJECT
    std::unique_ptr<proef::map> map;
    // Declared after the folder, so it is also destroyed before it if cleanup() did not run.
    std::unique_ptr<toepassing> app;
    // Belongs to the program in `app`; valid only between init() and cleanup().
    menstart* m = nullptr;

    // Null as long as no preview has been made. A preview that was closed can still be found, so
    // callers also look at isVisible().
    frmimport* venster() { return m->findChild<frmimport*>(QStringLiteral("frmimport")); }

    // "&Teams importeren..." answered with `pad`.
    frmimport* importeer(const QString& pad) {
        // The chooser answers at once with `pad`, without a dialog. It has to be in place before
        // the menu action is triggered.
        const naadwissel<bestandskeuze> kiezer(
            zetbestandskiezer,
            [&](QWidget*, const QString&, const QString&) -> std::optional<QString> { return pad; });
        // trigger() returns only after the handler is done, so the preview must be opened without
        // blocking there; otherwise the tests could never click in it.
        m->menimporteren->trigger();
        // Null is a valid outcome here: an unreadable file gives no preview. Lost activation is
        // only a warning, because QVERIFY returns without a value and cannot be used in a function
        // that returns a pointer.
        frmimport* f = venster();
        if (f && f->isVisible() && !actief(f))
            qWarning("frmimport did not become active");
        return f;
    }

    // `poule` counts from 0, so 1 is pool B. The clipboard is filled first, then the window made
    // active and the list focused, because the key press acts on what is there at that moment.
    frmimport* plak(int poule, const QString& tekst) {
        QApplication::clipboard()->setText(tekst);
        if (!actief(m))
            qWarning("menstart did not become active");
        m->lstpoule[std::size_t(poule)]->setFocus();
        QTest::keyClick(m->lstpoule[std::size_t(poule)], Qt::Key_V, Qt::ControlModifier);
        frmimport* f = venster();
        if (f && f->isVisible() && !actief(f))
            qWarning("frmimport did not become active");
        return f;
    }

private Q_SLOTS:
    void init() {
        map = std::make_unique<proef::map>();
        app = std::make_unique<toepassing>(werkmap(map->dir.path()));
        QCOMPARE(app->start(), 0);
        m = &app->hoofdvenster();
        // Clicks, focus and key presses need a window that is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(m));
    }
    void cleanup() {
        // The program goes first, while the folder it works in still exists.
        app.reset();
        map.reset();
    }

    void werkmap_en_ongedaan() {
        m->lstpoule[0]->addItem(QStringLiteral("Oud"));
        frmimport* f = importeer(lijst("teams.xlsx"));
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->windowModality(), Qt::ApplicationModal);
        QCOMPARE(f->lblbron->text(), QStringLiteral("Uit teams.xlsx: 10 teams."));
        // Nothing changes before "Importeren".
        QCOMPARE(teams(m->lstpoule[0]), QStringList{QStringLiteral("Oud")});
        // The whole list is compared: two remarks in row order and nothing else. The cut keeps 25
        // characters: 15 for "Sportvereniging", a space, 6 for "Oranje", a space and "Na". Remarks
        // like these do not block the import, as the enabled button below shows.
        QCOMPARE(regels(f->lstproblemen),
                 (QStringList{
                     QStringLiteral("Rij 6: \"Sportvereniging Oranje Nassau Boven\" is langer dan 25 tekens "
                                    "en wordt \"Sportvereniging Oranje Na\"."),
                     QStringLiteral("Rij 7: leeg; overgeslagen.")}));
        QCOMPARE(f->trvoorbeeld->topLevelItemCount(), 3);
        QCOMPARE(f->trvoorbeeld->topLevelItem(0)->text(0), QStringLiteral("Poule A (8 teams)"));
        const QTreeWidgetItem* eerste = f->trvoorbeeld->topLevelItem(0)->child(0);
        // The club is the team name without its number: "Café 't Hoekje 1" gives "Café 't Hoekje".
        QCOMPARE((QStringList{eerste->text(0), eerste->text(1), eerste->text(2), eerste->text(3)}),
                 (QStringList{QStringLiteral("Café 't Hoekje 1"), QStringLiteral("Café 't Hoekje"),
                              QStringLiteral("1"), QStringLiteral("2")}));
        QVERIFY(f->comimporteren->isEnabled());
        QTest::mouseClick(f->comimporteren, Qt::LeftButton);
        // `f` is read after the window has closed, so closing the preview may hide it but not
        // delete it.
        QVERIFY(!f->isVisible());
        QCOMPARE(app->gedeeld().aantalpoules, 3);
        QVERIFY(m->lstpoule[2]->isVisible());
        // Only the first three rows of the pool are compared; they are the seeds, in the same
        // order as in reekshoofden below.
        QCOMPARE(teams(m->lstpoule[0]).mid(0, 3),
                 (QStringList{QStringLiteral("Café 't Hoekje 1"), QStringLiteral("Rood-Wit"),
                              QStringLiteral("Zwaluwen")}));
        QCOMPARE(teams(m->lstpoule[1]), QStringList{QStringLiteral("Zwaluwen 2")});
        QCOMPARE(m->huidigecompetitie().reekshoofden,
                 (QStringList{QStringLiteral("Café 't Hoekje 1"), QStringLiteral("Rood-Wit"),
                              QStringLiteral("Zwaluwen")}));
        QVERIFY(m->lstpoule[0]->item(0)->font().bold());
        // One step back: the old team, one pool, no seeds.
        QCOMPARE(m->menongedaan->text(), QStringLiteral("Importeren ongedaan maken"));
        // The preview was the active window until now; without this Ctrl+Z might not reach the
        // main window.
        QVERIFY(actief(m));
        m->lstpoule[0]->setFocus();
        QTest::keyClick(m->lstpoule[0], Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(app->gedeeld().aantalpoules, 1);
        QVERIFY(!m->lstpoule[1]->isVisible());
        QCOMPARE(teams(m->lstpoule[0]), QStringList{QStringLiteral("Oud")});
        QVERIFY(m->huidigecompetitie().reekshoofden.isEmpty());
    }

    void loting_over_vier_poules() {
        frmimport* f = importeer(lijst("clubavond.xlsx"));
        QVERIFY(f);
        QCOMPARE(f->lblbron->text(), QStringLiteral("Uit clubavond.xlsx: 40 teams."));
        // The preview is read right after these two settings with no wait between, so it has to be
        // rebuilt directly when a control changes. 40 teams over 4 pools makes 10 each.
        f->spnpoules->setValue(4);
        f->chkloten->setChecked(true);
        QCOMPARE(f->trvoorbeeld->topLevelItemCount(), 4);
        for (int p = 0; p < 4; ++p)
            QCOMPARE(f->trvoorbeeld->topLevelItem(p)->text(0),
                     QStringLiteral("Poule %1 (10 teams)").arg(QChar(u'A' + p)));
        f->spnpoules->setFocus();
        // Return inside the spin box has to confirm the dialog, just as a click on the button
        // would.
        QTest::keyClick(f->spnpoules, Qt::Key_Return);
        QVERIFY(!f->isVisible());
        QCOMPARE(app->gedeeld().aantalpoules, 4);
        const competitie c = m->huidigecompetitie();
        QCOMPARE(c.reekshoofden.size(), 4);
        for (int p = 0; p < 4; ++p) {
            const QStringList& t = c.poules[std::size_t(p)].teams;
            QCOMPARE(t.size(), 10);
            // Four seeds over four pools: each pool has to open with one.
            QVERIFY(c.reekshoofden.contains(t.front()));
            // Eight clubs of five teams over four pools: at most two of a club in a pool.
            QHash<QString, int> perclub;
            // A club not yet counted starts at 0, so a third team of the same club makes the count
            // 3 and fails.
            for (const QString& naam : t)
                QVERIFY(++perclub[clubvan(naam)] <= 2);
        }
        QVERIFY(actief(m));
        m->lstpoule[0]->setFocus();
        QTest::keyClick(m->lstpoule[0], Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(app->gedeeld().aantalpoules, 1);
        QVERIFY(teams(m->lstpoule[0]).isEmpty());
    }

    void plakken() {
        // A second pool is needed before anything can be pasted in list B.
        QTest::mouseClick(m->compouleplus, Qt::LeftButton);
        m->lstpoule[1]->addItem(QStringLiteral("Wit"));
        // Two columns copied from a spreadsheet with their heading; rows without a pool to B.
        frmimport* f = plak(1, QStringLiteral("Team\tPoule\r\nGeel\t\r\nBlauw\tA\r\n"));
        // Geel has an empty pool cell and goes to B, the list pasted into; Blauw names A and goes
        // there. The heading is not counted, hence 2 teams.
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->lblbron->text(), QStringLiteral("Uit het klembord: 2 teams."));
        QCOMPARE(regels(f->lstproblemen), QStringList{QStringLiteral("Geen.")});
        QTest::mouseClick(f->comimporteren, Qt::LeftButton);
        QCOMPARE(teams(m->lstpoule[0]), QStringList{QStringLiteral("Blauw")});
        // Pasting adds below the teams already there: Wit stays first.
        QCOMPARE(teams(m->lstpoule[1]), (QStringList{QStringLiteral("Wit"), QStringLiteral("Geel")}));
        // A plain column; the name already in pool B refuses it.
        f = plak(1, QStringLiteral("Rood\nWit\n"));
        // Without a heading the first pasted line is row 1, so Wit is row 2. One refused row
        // blocks the whole paste: Rood is not added either.
        QCOMPARE(regels(f->lstproblemen), QStringList{QStringLiteral("Rij 2: \"Wit\" staat al in poule B.")});
        QVERIFY(!f->comimporteren->isEnabled());
        f->lstproblemen->setFocus();
        QTest::keyClick(f->lstproblemen, Qt::Key_Escape);
        QVERIFY(!f->isVisible());
        QCOMPARE(teams(m->lstpoule[1]), (QStringList{QStringLiteral("Wit"), QStringLiteral("Geel")}));
        // An empty clipboard opens nothing.
        QApplication::clipboard()->clear();
        QTest::keyClick(m->lstpoule[1], Qt::Key_V, Qt::ControlModifier);
        QVERIFY(!f->isVisible());
    }

    // Each row holds the text of a csv file and the exact line expected among the problems. The
    // heading counts as row 1, so the first team is on row 2.
    void weigeringen_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("probleem");
        QTest::newRow("onbekende poule")
            << QStringLiteral("Team;Poule\nRood;Q\n")
            << QStringLiteral("Rij 2: poule \"Q\" bestaat niet (A tot en met G).");
        // The second Rood is on row 3; the message also points back to the first, on row 2.
        QTest::newRow("twee gelijke namen") << QStringLiteral("Team\nRood\nRood\n")
                                            << QStringLiteral("Rij 3: \"Rood\" staat al in poule A (rij 2).");
        QTest::newRow("reekshoofd")
            << QStringLiteral("Team;Seed\nRood;?\n")
            << QStringLiteral("Rij 2: reekshoofd \"?\" is geen merkteken (x, ja) en geen nummer.");
        QTest::newRow("geen naamkolom")
            << QStringLiteral("Club\nRW\n")
            << QStringLiteral("Rij 1: geen kolom voor de teamnaam (Team, Teamnaam, Naam of Name).");
    }
    void weigeringen() {
        QFETCH(QString, tekst);
        QFETCH(QString, probleem);
        // A team already present, to show at the end that a refusal leaves the pool alone.
        m->lstpoule[0]->addItem(QStringLiteral("Oud"));
        const QString pad = map->dir.filePath(QStringLiteral("lijst.csv"));
        QFile f(pad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(tekst.toUtf8());
        // Closed before the import, so that the text is really in the file when the program reads
        // it.
        f.close();
        frmimport* v = importeer(pad);
        QVERIFY(v && v->isVisible());
        // Other remarks may stand beside the expected one, so this looks for the line and does not
        // compare the list.
        QVERIFY(regels(v->lstproblemen).contains(probleem));
        QVERIFY(!v->comimporteren->isEnabled());
        QVERIFY(v->lbluitleg->text().startsWith(QStringLiteral("Niet te importeren")));
        // Enter does not take it either.
        v->spnpoules->setFocus();
        QTest::keyClick(v->spnpoules, Qt::Key_Return);
        QVERIFY(v->isVisible());
        QTest::mouseClick(v->comannuleren, Qt::LeftButton);
        QCOMPARE(teams(m->lstpoule[0]), QStringList{QStringLiteral("Oud")});
        QCOMPARE(app->gedeeld().aantalpoules, 1);
    }

    void onleesbaarbestand() {
        const QString pad = map->dir.filePath(QStringLiteral("kapot.xlsx"));
        QFile f(pad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Starts with the signature of a zip file and then holds plain text, so it is taken for a
        // workbook and fails on reading. The length of 14 is 4 signature bytes plus 10 characters.
        f.write(QByteArray("PK\x03\x04 niet echt", 14));
        f.close();
        // Has to exist before the import, since the message is given during it.
        meldingenverzamelaar meldingen;
        QVERIFY(!importeer(pad));
        QCOMPARE(meldingen.teksten,
                 QStringList{QStringLiteral("Het teambestand %1 kan niet gelezen worden: het "
                                            "zip-bestand is beschadigd.")
                                 .arg(pad)});
    }

    void indeling() {
        frmimport* f = importeer(lijst("teams.ods"));
        QVERIFY(f);
        const QList<QWidget*> alle{f->lblbron,       f->trvoorbeeld, f->lblproblemen, f->lstproblemen,
                                   f->chkloten,      f->lblpoules,   f->spnpoules,    f->lbluitleg,
                                   f->comimporteren, f->comannuleren};
        proef::binnen(f, alle);
        proef::geenoverlap(alle);
        // The six controls in the order expected for the focus; the four labels are left out.
        proef::focusvolgorde(
            {f->trvoorbeeld, f->lstproblemen, f->chkloten, f->spnpoules, f->comimporteren, f->comannuleren});
    }
};

// Makes the main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_frmimport)
#include "tst_frmimport.moc"
