// The desk around the windows: every window inside the screen, Ctrl+S and Ctrl+Q from any window
// (quitting asks first while the venue is served), and message boxes titled by their subject.
#include "bestanden/toernooibestand.h"
#include "bestanden/toernooijournaal.h"
#include "bestandshulp.h"
#include "bestandskiezer.h"
#include "frmeindstand.h"
#include "frmnetwerk.h"
#include "frmopslaan.h"
#include "frmschemaeindronde.h"
#include "frmstand.h"
#include "frmuitslagen.h"
#include "melding.h"
#include "printer.h"
#include "programmaproef.h"
#include "schema/uitslaginvoer.h"
#include "zaalserver/zaalserver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QTcpServer>
#include <QTreeView>

using namespace wp;

class tst_bureau : public proef::programmaproef {
    Q_OBJECT

    int beeindigd = 0;

    // 26 teams in four pools on four fields, two of each pool through to the final round.
    void avond() {
        start();
        app->zeteinde([this](int) { ++beeindigd; });
        const int groot[4] = {7, 7, 6, 6};
        for (int p = 0; p < 4; ++p) {
            if (p > 0)
                QTest::mouseClick(m->compouleplus, Qt::LeftButton);
            QStringList teams;
            for (int t = 1; t <= groot[p]; ++t)
                teams.append(QStringLiteral("Team %1%2").arg(QChar(u'A' + p)).arg(t));
            typ(p, teams);
        }
        for (int v = 1; v < 4; ++v)
            QTest::mouseClick(m->comveldplus, Qt::LeftButton);
        QVERIFY(!app->zeteindronde({2, eindschema::kruis, eindplaatsen::derde}));
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        QVERIFY(app->gedeeld().avond.schema());
    }

    // Ctrl+`toets` pressed in `w`, the window the user works in.
    static void ctrl(QWidget* w, Qt::Key toets) {
        QApplication::setActiveWindow(w);
        QTest::keyClick(w, toets, Qt::ControlModifier);
    }

    // The venue served on 127.0.0.1, from the network window.
    frmnetwerk* serveer() {
        m->mennetwerk->trigger();
        frmnetwerk* n = app->netwerkvenster();
        n->cmbadres->setCurrentIndex(n->cmbadres->findText(QStringLiteral("127.0.0.1")));
        QTcpServer vrij;
        if (!vrij.listen(QHostAddress::LocalHost, 0))
            return nullptr;
        n->txtpoort->setValue(vrij.serverPort());
        vrij.close();
        QTest::mouseClick(n->comstarten, Qt::LeftButton);
        return app->netwerkserver()->luistert() ? n : nullptr;
    }

    static QSettings instellingen() {
        return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("wedstrijdplanner"),
                         QStringLiteral("wedstrijdplanner"));
    }

private Q_SLOTS:
    void init() { beeindigd = 0; }
    void cleanup() { app.reset(); }

    // The first printout of a run opens where the last run printed: to a PDF file in the same
    // folder, under the printout's own name in lower case; what is chosen now is kept for the next
    // run. (The first test of this process: nothing was printed in this run yet.)
    void printbestemmingblijft() {
        // The settings of this test process are its own, never the user's.
        const QString eigen = qEnvironmentVariable("XDG_CONFIG_HOME");
        QVERIFY(!eigen.isEmpty() && instellingen().fileName().startsWith(eigen));
        QVERIFY(!instellingen().fileName().startsWith(QDir::homePath() + QStringLiteral("/.config")));

        const QString vorige = pad(QStringLiteral("vorige run"));
        QVERIFY(QDir().mkpath(vorige));
        {
            QSettings s = instellingen();
            s.setValue(QStringLiteral("afdrukken/pdf"), true);
            s.setValue(QStringLiteral("afdrukken/map"), vorige);
        }
        avond();
        QStringList voorgesteld;
        const QString nu = pad(QStringLiteral("nu"));
        QVERIFY(QDir().mkpath(nu));
        const naadwissel<printerkiezer> kiezer(zetprinterkiezer, [&](QWidget*, QPrinter& p) {
            voorgesteld.append(p.outputFormat() == QPrinter::PdfFormat ? p.outputFileName() : QString());
            p.setOutputFileName(QDir(nu).filePath(QFileInfo(p.outputFileName()).fileName()));
            return true;
        });
        m->menveldlijsten->trigger();
        QCOMPARE(voorgesteld, QStringList{QDir(vorige).filePath(QStringLiteral("veldlijsten.pdf"))});
        QVERIFY(QFile::exists(QDir(nu).filePath(QStringLiteral("veldlijsten.pdf"))));
        QCOMPARE(instellingen().value(QStringLiteral("afdrukken/map")).toString(), nu);
        QVERIFY(instellingen().value(QStringLiteral("afdrukken/pdf")).toBool());
        // The field sheets go through the same dialog: the folder chosen last, a lower-case name.
        frmnetwerk* n = serveer();
        QVERIFY(n);
        QTest::mouseClick(n->comafdrukken, Qt::LeftButton);
        QCOMPARE(voorgesteld.size(), 2);
        QCOMPARE(voorgesteld[1], QDir(nu).filePath(QStringLiteral("veldbladen.pdf")));
    }

    // "Recente bestanden": every tournament opened or saved, newest first; choosing one opens it,
    // one that is gone is said and leaves the list. At start the last tournament is offered.
    void recentebestanden() {
        avond();
        const QString een = pad(QStringLiteral("een.toernooi"));
        const QString twee = pad(QStringLiteral("twee.toernooi"));
        QVERIFY(app->bewaartoernooi(een).gelukt());
        QVERIFY(app->bewaartoernooi(twee).gelukt());
        const auto teksten = [this] {
            QStringList t;
            Q_EMIT m->menrecent->aboutToShow();
            for (QAction* a : m->menrecent->actions())
                t.append(a->text());
            return t;
        };
        QCOMPARE(teksten().mid(0, 2), (QStringList{QStringLiteral("&1 ") + QDir::toNativeSeparators(twee),
                                                   QStringLiteral("&2 ") + QDir::toNativeSeparators(een)}));
        m->menrecent->actions().at(1)->trigger();
        QCOMPARE(app->gedeeld().toernooipad, een);
        QCOMPARE(teksten().at(0), QStringLiteral("&1 ") + QDir::toNativeSeparators(een));
        // A file taken away.
        QVERIFY(app->bewaartoernooi(pad(QStringLiteral("drie.toernooi"))).gelukt());
        QVERIFY(QFile::remove(twee));
        meldingenverzamelaar meldingen;
        teksten();
        m->menrecent->actions().at(2)->trigger();
        QCOMPARE(meldingen.teksten.size(), 1);
        QVERIFY(
            meldingen.teksten[0].endsWith(QStringLiteral("bestaat niet meer; het is uit de lijst gehaald.")));
        QCOMPARE(meldingen.titels[0], QStringLiteral("Opvragen"));
        QVERIFY(!teksten().join(u' ').contains(QStringLiteral("twee")));

        // The next start: the last one offered; "Nee" opens nothing, "Ja" opens it.
        cleanup();
        start();
        {
            vragenbeantwoorder nee(false);
            m->biedlaatsteaan();
            QCOMPARE(nee.teksten.size(), 1);
            QVERIFY(nee.teksten[0].endsWith(QDir::toNativeSeparators(pad(QStringLiteral("drie.toernooi")))));
            QCOMPARE(nee.titels[0], QStringLiteral("Laatste toernooi"));
            QVERIFY(app->gedeeld().toernooipad.isEmpty());
        }
        vragenbeantwoorder ja(true);
        m->biedlaatsteaan();
        QCOMPARE(app->gedeeld().toernooipad, pad(QStringLiteral("drie.toernooi")));
        QVERIFY(app->gedeeld().avond.schema());
        // Without a last tournament (or when it is gone) nothing is asked.
        cleanup();
        QVERIFY(QFile::remove(pad(QStringLiteral("drie.toernooi"))));
        start();
        vragenbeantwoorder niets(true);
        m->biedlaatsteaan();
        QVERIFY(niets.teksten.isEmpty());
    }

    // Every window of the evening, opened through its menu, lies wholly on the screen, however
    // large it would like to be (the offscreen screen is smaller than 1280x720).
    void binnenscherm() {
        avond();
        const QRect vrij = QGuiApplication::primaryScreen()->availableGeometry();
        for (QAction* a :
             {m->meninvoeren, m->menstand, m->meneindstand, m->menschemaeindronde, m->mennetwerk})
            a->trigger();
        for (QWidget* w : std::initializer_list<QWidget*>{
                 app->invoervenster(), app->standvenster(), app->eindstandvenster(),
                 app->schemaeindrondevenster(), app->netwerkvenster()}) {
            QVERIFY(w && w->isVisible());
            QVERIFY2(vrij.contains(w->frameGeometry()), qPrintable(w->objectName()));
        }
    }

    // Ctrl+S in another window than the main one: the bound file written whole (the result that
    // was only in its journal is in the file itself now); without a bound file the save dialog
    // comes with the tournament type chosen.
    void opslaanuitelkvenster() {
        avond();
        m->menstand->trigger();
        ctrl(app->standvenster(), Qt::Key_S);
        QVERIFY(app->opslaanvenster() && app->opslaanvenster()->isVisible());
        QCOMPARE(app->opslaanvenster()->comfilter->currentText(), toernooifilter());
        app->opslaanvenster()->hide();

        const QString bestand = pad(QStringLiteral("avond.toernooi"));
        QVERIFY(app->bewaartoernooi(bestand).gelukt());
        frmuitslagen& f = invoer();
        proef::typuitslag(f, 0, QStringLiteral("21-15"));
        QCOMPARE(app->gedeeld().avond.uitslag().size(), std::size_t(1));
        // The file itself, without its journal.
        const auto zelf = [&] { return toernooivanbytes(proef::leesbytes(bestand), bestand); };
        QVERIFY(zelf()->uitslag.empty()); // in the journal only
        for (QWidget* w : std::initializer_list<QWidget*>{app->standvenster(), &f}) {
            ctrl(w, Qt::Key_S);
            QCOMPARE(zelf()->uitslag.size(), std::size_t(1));
        }
    }

    // Ctrl+Q from any window ends the program; while the venue is served it asks first, and
    // "Nee" keeps everything running.
    void afsluitenmetnetwerk() {
        avond();
        m->menstand->trigger();
        {
            vragenbeantwoorder nee(false);
            keuzebeantwoorder nietbewaren(keuze::nee); // the schedule exists only in the program
            ctrl(app->standvenster(), Qt::Key_Q);
            QVERIFY(nee.teksten.isEmpty()); // nothing served: no question about the network
            QCOMPARE(nietbewaren.teksten.size(), 1);
            QCOMPARE(beeindigd, 1);
        }
        cleanup();
        init();
        avond();
        frmnetwerk* n = serveer();
        QVERIFY(n);
        {
            vragenbeantwoorder nee(false);
            ctrl(n, Qt::Key_Q);
            QCOMPARE(nee.teksten.size(), 1);
            QVERIFY(nee.teksten[0].endsWith(QStringLiteral("Toch afsluiten?")));
            QCOMPARE(nee.titels[0], QStringLiteral("Afsluiten"));
            QCOMPARE(beeindigd, 0);
            QVERIFY(app->netwerkserver()->luistert() && m->isVisible());
        }
        keuzebeantwoorder nietbewaren(keuze::nee); // the schedule exists only in the program
        vragenbeantwoorder ja(true);
        ctrl(n, Qt::Key_Q);
        QCOMPARE(ja.teksten.size(), 1);
        QCOMPARE(beeindigd, 1);
    }

    // The longest help texts (the draw's check box, the team box with the seed mark) wrap within
    // the help line at the window's smallest size instead of being cut.
    void hulpregelbreekt() {
        start();
        m->show();
        QVERIFY(QTest::qWaitForWindowExposed(m));
        m->resize(m->minimumSize());
        for (QWidget* w : std::initializer_list<QWidget*>{m->chkclubsuitelkaar, m->txtteam[0]}) {
            QTest::mouseMove(w);
            QMouseEvent beweging(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)),
                                 Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &beweging);
            QLabel* r = m->opmerking;
            QVERIFY(!r->text().isEmpty());
            QVERIFY(r->fontMetrics().horizontalAdvance(r->text()) > r->width()); // longer than a line
            QVERIFY(r->wordWrap());
            QVERIFY(r->heightForWidth(r->width()) <= r->height());
            QVERIFY(r->geometry().bottom() < m->centralWidget()->height());
        }
    }

    // "&Loten" with all 26 teams (three of them seeds) typed into pool A of four: it offers to
    // spread them evenly first; "Ja" gives 7, 7, 6, 6 with one seed a pool and no message about
    // seeds; "Nee" draws as always, each pool keeping its size.
    void lotenovergebruiktepoules() {
        start();
        for (int p = 1; p < 4; ++p)
            QTest::mouseClick(m->compouleplus, Qt::LeftButton);
        QStringList teams;
        for (int t = 1; t <= 26; ++t)
            teams.append((t % 9 == 1 ? QStringLiteral("*") : QString()) + QStringLiteral("Team %1").arg(t));
        typ(0, teams);
        QCOMPARE(m->huidigecompetitie().reekshoofden.size(), 3);
        const auto groottes = [this] {
            std::vector<int> g;
            for (int p = 0; p < 4; ++p)
                g.push_back(m->lstpoule[std::size_t(p)]->count());
            return g;
        };
        {
            vragenbeantwoorder nee(false);
            meldingenverzamelaar meldingen;
            QTest::mouseClick(m->comannuleren, Qt::LeftButton);
            QCOMPARE(nee.teksten.size(), 1);
            QVERIFY(nee.teksten[0].startsWith(
                QStringLiteral("De 26 teams staan in 1 van de 4 poules. Gelijk over alle 4 poules verdelen "
                               "(7, 7, 6, 6 teams)?")));
            QCOMPARE(nee.titels[0], QStringLiteral("Loten"));
            QCOMPARE(groottes(), (std::vector<int>{26, 0, 0, 0}));
            // The seeds share pool A: said as the reason it is, not as more seeds than pools.
            QCOMPARE(meldingen.teksten.size(), 1);
            QVERIFY(meldingen.teksten[0].startsWith(QStringLiteral("De teams staan in 1 van de 4 poules")));
        }
        vragenbeantwoorder ja(true);
        meldingenverzamelaar meldingen;
        QTest::mouseClick(m->comannuleren, Qt::LeftButton);
        QCOMPARE(ja.teksten.size(), 1);
        QCOMPARE(groottes(), (std::vector<int>{7, 7, 6, 6}));
        QVERIFY2(meldingen.teksten.isEmpty(), qPrintable(meldingen.teksten.join(u'\n')));
        const QStringList zaad = m->huidigecompetitie().reekshoofden;
        QCOMPARE(zaad.size(), 3);
        for (int p = 0; p < 4; ++p) {
            int hier = 0;
            for (int r = 0; r < m->lstpoule[std::size_t(p)]->count(); ++r)
                hier += zaad.contains(m->lstpoule[std::size_t(p)]->item(r)->text()) ? 1 : 0;
            QVERIFY(hier <= 1);
        }
        // Spread once, the next draw asks nothing.
        QTest::mouseClick(m->comannuleren, Qt::LeftButton);
        QCOMPARE(ja.teksten.size(), 1);
        // Undo takes the spread and the draw back as one step.
        m->menongedaan->trigger();
        m->menongedaan->trigger();
        QCOMPARE(groottes(), (std::vector<int>{26, 0, 0, 0}));
    }

    // Pool D level on everything with its list order sending two of them on: flagged under its
    // table and above the bracket with the lot offered there; the lot settles it and the flags
    // go. The line under a table says how teams on the same points were told apart.
    void gelijkestand() {
        avond();
        const speelschema& s = *app->gedeeld().avond.schema();
        std::vector<uitslagwijziging> w;
        int i = 0;
        for (const wedstrijdsleutel& k : s.sleutels)
            if (!iseindsleutel(k))
                w.push_back(
                    {k, k.poule == 4 ? uitslag{5, 5} : uitslag{10 + (i++ * 7) % 9, 10 + (i * 5) % 11}});
        QVERIFY(app->gedeeld().avond.voerin(w).gelukt());
        m->menstand->trigger();
        frmstand* st = app->standvenster();
        const QString vlag = QStringLiteral("Poule D: gelijke stand, nog niet beslist");
        QVERIFY(st->lbltoelichting[3]->isVisibleTo(st) && st->lbltoelichting[3]->text().contains(vlag));
        for (int p = 0; p < 3; ++p)
            QVERIFY(!st->lbltoelichting[std::size_t(p)]->text().contains(QStringLiteral("nog niet beslist")));
        // Under a table without a full tie: pairs on the same points, each with its reason.
        const QString a = st->lbltoelichting[0]->text();
        QVERIFY2(a.contains(QStringLiteral(" boven ")) && a.contains(QStringLiteral(": ")), qPrintable(a));
        // The table's height and the line under it: the next pool's title comes after both.
        QVERIFY(st->lbltoelichting[0]->geometry().top() >= st->grdstand[0]->geometry().bottom());
        QVERIFY(st->lblstandpoule[1]->geometry().top() > st->lbltoelichting[0]->geometry().bottom());

        m->menschemaeindronde->trigger();
        frmschemaeindronde* b = app->schemaeindrondevenster();
        QVERIFY(b->comlotgelijk->isVisibleTo(b));
        QCOMPARE(b->lbltoelichting->text(), vlag + QLatin1Char('.'));
        meldingenverzamelaar meldingen;
        QTest::mouseClick(b->comlotgelijk, Qt::LeftButton);
        QCOMPARE(meldingen.teksten.size(), 1);
        QVERIFY(meldingen.teksten[0].startsWith(QStringLiteral("Geloot bij gelijke stand:")));
        QVERIFY(st->isVisible());
        QVERIFY(!b->comlotgelijk->isVisibleTo(b));
        QVERIFY(b->lbltoelichting->text().isEmpty());
        QVERIFY(!st->lbltoelichting[3]->text().contains(vlag));
        QVERIFY(st->lbltoelichting[3]->text().contains(QStringLiteral(": loting")));
    }

    // The open and save dialogs: size, type and date as wide as their texts, the name taking the
    // rest, wide enough for a long file name.
    void bestandsdialoog() {
        const QString lang =
            QStringLiteral("Een bijzonder lange bestandsnaam van de clubavond 2027.toernooi");
        QFile f(pad(lang));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QFileDialog d(nullptr, QStringLiteral("Opvragen"), map.path(), qtfilter(QStringLiteral("Alles|*")));
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.setViewMode(QFileDialog::Detail);
        ruimedialoog(d);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto* lijst = d.findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(lijst);
        QTRY_VERIFY(lijst->model()->rowCount(lijst->rootIndex()) > 0);
        QTest::qWait(50);
        const QAbstractItemModel* model = lijst->model();
        for (int k = 1; k < lijst->header()->count(); ++k)
            for (int r = 0; r < model->rowCount(lijst->rootIndex()); ++r) {
                const QString tekst = model->index(r, k, lijst->rootIndex()).data().toString();
                QVERIFY2(lijst->columnWidth(k) >= lijst->fontMetrics().horizontalAdvance(tekst) + 6,
                         qPrintable(tekst));
            }
        // 960 pixels wide where the screen has room (a 1280x720 one), else nine tenths of it; at
        // 960 and in the program's type the long name shows whole.
        const QSize vrij = QGuiApplication::primaryScreen()->availableGeometry().size();
        QCOMPARE(d.width(), std::min(960, vrij.width() * 9 / 10));
        d.setFont(QFont(QStringLiteral("Liberation Sans"), 9));
        d.resize(960, d.height());
        QTest::qWait(50);
        QVERIFY(lijst->columnWidth(0) > lijst->fontMetrics().horizontalAdvance(lang) + 24);
    }

    // A message box is titled by what asked it: the command chosen, else the window it stands over.
    void titels() {
        avond();
        QFile kapot(pad(QStringLiteral("kapot.toernooi")));
        QVERIFY(kapot.open(QIODevice::WriteOnly) && kapot.write("geen toernooi") > 0);
        kapot.close();
        const naadwissel<bestandskeuze> kiezer(
            zetbestandskiezer,
            [&](QWidget*, const QString&, const QString&) { return std::optional(kapot.fileName()); });
        meldingenverzamelaar meldingen;
        m->menopvragen->trigger();
        QCOMPARE(meldingen.titels, QStringList{QStringLiteral("Opvragen")});
        m->menstand->trigger();
        QTest::mouseClick(app->standvenster()->comlotgelijk, Qt::LeftButton);
        QCOMPARE(meldingen.titels.size(), 2);
        QCOMPARE(meldingen.titels[1], QStringLiteral("Stand"));
        QCOMPARE(onderwerpvan(QStringLiteral("Stand &afdrukken...")), QStringLiteral("Stand afdrukken"));
    }
};

QTEST_MAIN(tst_bureau)
#include "tst_bureau.moc"
