// The tournament day through the whole program, headless: results typed in the entry window and
// the standings following, the tournament file saved from the save-as dialog and opened with
// "Op&vragen" (seven pools, hidden pools, "Dubbel", a break), the options not reloaded after
// opening a file, the question before a new schedule loses results, the file rewritten after
// every result (and a failed write reported with the result kept), and filled sheets in the
// print preview; the venue printouts through the print dialog, the schedule and the standings as
// CSV, and the scoreboard page rewritten after every result.
#include "basis/klok.h"
#include "basis/naad.h"
#include "bestanden/toernooibestand.h"
#include "bestanden/toernooibinding.h"
#include "bestanden/toernooijournaal.h"
#include "bestanden/wedstrijdbestand.h"
#include "bestandshulp.h"
#include "bestandskiezer.h"
#include "faalapparaat.h"
#include "frmopslaan.h"
#include "frmopties.h"
#include "frmprinter.h"
#include "frmstand.h"
#include "frmuitslagen.h"
#include "melding.h"
#include "menstart.h"
#include "opnamevlak.h"
#include "printer.h"
#include "printing/drukproef.h"
#include "programmaproef.h"
#include "result.h"
#include "standmodel.h"
#include "tekenen/standblad.h"
#include "tekenen/teamschemas.h"
#include "tekenen/toernooiregel.h"
#include "tekenen/veldlijsten.h"
#include "toepassing.h"
#include "uitslagmodel.h"
#include "uitvoer/csvexport.h"
#include "uitvoer/scorebord.h"
#include "vensterproef.h"
#include "vensterregels/toernooidag.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLockFile>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <semaphore>

using namespace wp;

class tst_toernooiprogramma : public proef::programmaproef {
    Q_OBJECT

    QString resultatendat() const { return pad(QStringLiteral("results.dat")); }

    // Two pools: A of four, B of three; two fields.
    void tweepoules() {
        typ(0, {QStringLiteral("Rood"), QStringLiteral("Wit"), QStringLiteral("Blauw"),
                QStringLiteral("Oranje")});
        QTest::mouseClick(m->compouleplus, Qt::LeftButton);
        typ(1, {QStringLiteral("Geel"), QStringLiteral("Groen"), QStringLiteral("Paars")});
        QTest::mouseClick(m->comveldplus, Qt::LeftButton);
    }
    // Types a result into the entry window's row `rij` and presses Enter.
    void voerin(int rij, const QString& tekst) { proef::typuitslag(invoer(), rij, tekst); }
    // Saves through the save-as dialog as a tournament file named `naam` in the test folder.
    void slaop(const QString& naam, int type = 3) {
        m->menopslaan->trigger();
        frmopslaan* d = app->opslaanvenster();
        QVERIFY(d->zetmap(map.path()));
        d->comfilter->setCurrentIndex(type);
        Q_EMIT d->comfilter->activated(type);
        QCOMPARE(d->type(), type);
        d->txtfile->setText(naam);
        QTest::mouseClick(d->comok, Qt::LeftButton);
    }
    // The save-file dialog answers `bestand` (nothing: cancelled) while `actie` runs.
    template <class F> void slaopals(const std::optional<QString>& bestand, F actie) {
        const naadwissel<bestandskeuze> kiezer(
            zetopslaankiezer, [bestand](QWidget*, const QString&, const QString&) { return bestand; });
        actie();
    }
    // The scoreboard as the program must have written it now: the page of the shared state, with
    // the update time the file shows.
    QByteArray verwachtbord(const QByteArray& inhoud) const {
        const QRegularExpressionMatch tijd =
            QRegularExpression(QStringLiteral("Bijgewerkt (om \\d\\d:\\d\\d)"))
                .match(QString::fromUtf8(inhoud));
        const staat& s = app->gedeeld();
        return scorebordhtml(*s.avond.schema(), s.avond.uitslag(), s.avond.punten(), tijd.captured(1),
                             toernooiregel(app->optievenster().txttoernooi->text(), vandaag()));
    }
    void vraagop(const QString& bestand) {
        const naadwissel<bestandskeuze> kiezer(
            zetbestandskiezer,
            [bestand](QWidget*, const QString&, const QString&) { return std::optional(bestand); });
        m->menopvragen->trigger();
    }

private Q_SLOTS:
    void init() {
        QFile::remove(resultatendat());
        start();
    }
    void cleanup() { app.reset(); }

    void menu() {
        QCOMPARE(m->menuitslagen->title(), QStringLiteral("&Uitslagen"));
        QCOMPARE(m->meninvoeren->text(), QStringLiteral("&Invoeren"));
        QCOMPARE(m->menstand->text(), QStringLiteral("&Stand"));
        // Beside "&Opties" on the menu bar.
        const QList<QAction*> balk = m->menuBar()->actions();
        QCOMPARE(balk.indexOf(m->menuitslagen->menuAction()), balk.indexOf(m->menopties) + 1);
        m->meninvoeren->trigger();
        QVERIFY(app->invoervenster() && app->invoervenster()->isVisible());
        m->menstand->trigger();
        QVERIFY(app->standvenster() && app->standvenster()->isVisible());
    }

    void uitvoermenu() {
        QCOMPARE(m->menveldlijsten->text(), QStringLiteral("Wedstrijden per &veld afdrukken"));
        QCOMPARE(m->menteamschemas->text(), QStringLiteral("Tea&mschema's afdrukken"));
        QCOMPARE(m->menstandafdrukken->text(), QStringLiteral("Stand &afdrukken"));
        QCOMPARE(m->menscorebord->text(), QStringLiteral("Score&bord..."));
        const QList<QAction*> menu = m->menuitslagen->actions();
        QVERIFY(menu.indexOf(m->menstand) < menu.indexOf(m->menveldlijsten));
        QVERIFY(menu.indexOf(m->menstandafdrukken) < menu.indexOf(m->menscorebord));
        // Nothing to print before the first schedule; the scoreboard can be chosen at any time.
        for (QAction* a : {m->menveldlijsten, m->menteamschemas, m->menstandafdrukken})
            QVERIFY(!a->isEnabled());
        QVERIFY(m->menscorebord->isEnabled());
        tweepoules();
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        for (QAction* a : {m->menveldlijsten, m->menteamschemas, m->menstandafdrukken})
            QVERIFY(a->isEnabled());
        // "&Nieuw" keeps the last schedule with its results, so its printouts stay available.
        keuzebeantwoorder nee(keuze::nee);
        m->mennieuw->trigger();
        Q_EMIT m->menuitslagen->aboutToShow();
        QVERIFY(m->menveldlijsten->isEnabled());
    }

    // Each printout through the print dialog, one command, one dialog, one PDF file of the pages
    // its drawing takes; the first dialog of the run offers a PDF file where no printer is installed.
    void zaalafdrukken() {
        tweepoules();
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        for (int r = 0; r < 5; ++r)
            voerin(r, QStringLiteral("%1-2").arg(r));
        const staat& st = app->gedeeld();
        const std::vector<overzichtwedstrijd> w = wedstrijdoverzicht(*st.avond.schema(), st.avond.uitslag());
        QStringList aangeboden;
        QString doel;
        const naadwissel<printerkiezer> kiezer(zetprinterkiezer, [&](QWidget*, QPrinter& printer) {
            aangeboden.append(printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                                            : QString());
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(doel);
            return true;
        });
        meldingenverzamelaar meldingen;
        doel = pad(QStringLiteral("velden.pdf"));
        m->menveldlijsten->trigger();
        doel = pad(QStringLiteral("teams.pdf"));
        m->menteamschemas->trigger();
        doel = pad(QStringLiteral("stand.pdf"));
        m->menstandafdrukken->trigger();
        QCOMPARE(meldingen.teksten, QStringList());
        QCOMPARE(aangeboden.size(), 3);
        if (QPrinterInfo::availablePrinters().isEmpty())
            QVERIFY2(aangeboden[0].endsWith(QStringLiteral("/veldlijsten.pdf")), qPrintable(aangeboden[0]));
        // Never the last file's name again: the printout's own name in the last file's folder.
        QCOMPARE(aangeboden[1], pad(QStringLiteral("teamschemas.pdf")));
        QCOMPARE(aangeboden[2], pad(QStringLiteral("stand.pdf")));
        QCOMPARE(proef::pdfpaginas(pad(QStringLiteral("velden.pdf"))), veldlijstenpaginas(w));
        QCOMPARE(proef::pdfpaginas(pad(QStringLiteral("teams.pdf"))),
                 teamschemapaginas(teamoverzichten(*st.avond.schema(), w)));
        QCOMPARE(proef::pdfpaginas(pad(QStringLiteral("stand.pdf"))), 1);
        // The PDF files are the printouts' own writers' output on the same page.
        const QString ref = pad(QStringLiteral("ref.pdf"));
        QVERIFY(veldenpdf(ref, *st.avond.schema(), st.avond.uitslag()));
        QCOMPARE(proef::pdfpaginas(ref), veldlijstenpaginas(w));
    }

    // The CSV type of the save-as dialog writes the schedule with the results entered.
    void schemacsvopslaan() {
        tweepoules();
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        voerin(0, QStringLiteral("21-15"));
        voerin(3, QStringLiteral("0-0"));
        slaop(QStringLiteral("avond"), 4);
        const staat& s = app->gedeeld();
        QCOMPARE(proef::leesbytes(pad(QStringLiteral("avond.csv"))),
                 schemacsv(*s.avond.schema(), s.avond.uitslag()));
        QVERIFY(s.toernooipad.isEmpty()); // an export, not a binding
    }

    void standcsvopslaan() {
        m->menstand->trigger();
        frmstand* st = app->standvenster();
        QCOMPARE(st->comcsv->text(), QStringLiteral("Opslaan als &CSV..."));
        QVERIFY(!st->comcsv->isEnabled()); // no schedule yet
        QVERIFY(st->lblleeg->isVisible());
        QCOMPARE(st->lblleeg->text(),
                 QStringLiteral("Nog geen wedstrijdschema: vul de poules in en kies Genereren."));
        tweepoules();
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        QVERIFY(!st->lblleeg->isVisible());
        QVERIFY(st->scrstand->isVisible());
        voerin(1, QStringLiteral("3-1"));
        QVERIFY(st->comcsv->isEnabled());
        const QString bestand = pad(QStringLiteral("stand.csv"));
        slaopals(std::nullopt, [&] { QTest::mouseClick(st->comcsv, Qt::LeftButton); });
        QVERIFY(!QFile::exists(bestand));
        slaopals(bestand, [&] { QTest::mouseClick(st->comcsv, Qt::LeftButton); });
        const staat& s = app->gedeeld();
        QCOMPARE(proef::leesbytes(bestand), standcsv(*s.avond.schema(), s.avond.uitslag(), s.avond.punten()));
        // A file that cannot be written: a message naming it.
        meldingenverzamelaar meldingen;
        const QString fout = pad(QStringLiteral("geen/stand.csv"));
        slaopals(fout, [&] { QTest::mouseClick(st->comcsv, Qt::LeftButton); });
        QCOMPARE(meldingen.teksten.size(), 1);
        QVERIFY2(meldingen.teksten[0].contains(fout), qPrintable(meldingen.teksten[0]));
        const QList<QWidget*> rij{st->lblwinst,   st->spnwinst,   st->lblgelijk, st->spngelijk,
                                  st->lblverlies, st->spnverlies, st->comcsv};
        proef::binnen(st, rij);
        proef::geenoverlap(rij);
    }

    void scorebord() {
        tweepoules();
        const QString bord = pad(QStringLiteral("bord.html"));
        // Chosen before any schedule: a page without matches at once, for the screen in the room.
        slaopals(bord, [&] { m->menscorebord->trigger(); });
        QCOMPARE(app->gedeeld().scorebordpad, bord);
        QVERIFY(proef::leesbytes(bord).contains("<h1>Stand</h1>"));
        QVERIFY(!proef::leesbytes(bord).contains("Volgende wedstrijden"));
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        const QByteArray zonder = proef::leesbytes(bord);
        QCOMPARE(zonder, verwachtbord(zonder));

        frmuitslagen& f = invoer();
        voerin(0, QStringLiteral("21-15"));
        QByteArray inhoud = proef::leesbytes(bord);
        QCOMPARE(inhoud, verwachtbord(inhoud));
        QVERIFY(inhoud != zonder);
        QVERIFY2(f.lblopgeslagen->text().contains(QStringLiteral("Scorebord bijgewerkt: ") + bord),
                 qPrintable(f.lblopgeslagen->text()));
        QVERIFY(
            f.lblopgeslagen->text().startsWith(QStringLiteral("Nog niet opgeslagen als toernooibestand.")));

        // A write that fails: the page as it was, the result kept, the reason in the status line
        // and no message box.
        {
            meldingenverzamelaar meldingen;
            proef::faalna guard(10);
            voerin(1, QStringLiteral("5-4"));
            QCOMPARE(meldingen.teksten, QStringList());
        }
        QCOMPARE(proef::leesbytes(bord), inhoud);
        QCOMPARE(f.model()->tekst(1, uitslagmodel::uitslagkolom), QStringLiteral("5-4"));
        QCOMPARE(app->gedeeld().avond.uitslag().size(), std::size_t(2));
        QVERIFY2(f.lblopgeslagen->text().contains(bord), qPrintable(f.lblopgeslagen->text()));
        QVERIFY(f.lblopgeslagen->text().contains(QStringLiteral("opnieuw geschreven")));
        m->menstand->trigger();
        QVERIFY(app->standvenster()->lblopgeslagen->text().endsWith(QStringLiteral("opnieuw geschreven.")));

        // Cleared: written again, the kept result included.
        f.grduitslagen->setCurrentIndex(f.model()->index(0, uitslagmodel::uitslagkolom));
        QTest::keyClick(f.grduitslagen, Qt::Key_Delete);
        inhoud = proef::leesbytes(bord);
        QCOMPARE(inhoud, verwachtbord(inhoud));
        QCOMPARE(app->gedeeld().avond.uitslag().size(), std::size_t(1));
        QVERIFY(f.lblopgeslagen->text().contains(QStringLiteral("Scorebord bijgewerkt")));
        // The points and a new generation rewrite it too.
        {
            vragenbeantwoorder ja(true);
            app->standvenster()->spnwinst->setValue(3);
        }
        QCOMPARE(proef::leesbytes(bord), verwachtbord(proef::leesbytes(bord)));
        QVERIFY(QFile::remove(bord));
        QTest::mouseClick(m->comveldplus, Qt::LeftButton);
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        QCOMPARE(proef::leesbytes(bord), verwachtbord(proef::leesbytes(bord)));

        // A page that cannot be written when chosen: said at once, the earlier page kept.
        meldingenverzamelaar meldingen;
        const QString fout = pad(QStringLiteral("geen/bord.html"));
        slaopals(fout, [&] { m->menscorebord->trigger(); });
        QCOMPARE(meldingen.teksten.size(), 1);
        QVERIFY2(meldingen.teksten[0].contains(fout), qPrintable(meldingen.teksten[0]));
        QCOMPARE(app->gedeeld().scorebordpad, bord);
    }

    // The scoreboard page chosen is kept in the bound file (a journal line at once) and written
    // again when the file is opened in a fresh program. A page named by an opened file is written
    // only over a page of this program: a missing one (its folder gone, say) or another file is
    // left alone and the status line says why.
    void scorebordinbestand() {
        tweepoules();
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        voerin(0, QStringLiteral("3-1"));
        slaop(QStringLiteral("bord.toernooi"));
        const QString bestand = pad(QStringLiteral("bord.toernooi"));
        const QString bord = pad(QStringLiteral("zaal.html"));
        slaopals(bord, [&] { m->menscorebord->trigger(); });
        QCOMPARE(leestoernooimetjournaal(bestand)->scorebord, bord);
        QVERIFY(proef::leesbytes(journaalpad(bestand)).contains("\"scorebord\""));

        app.reset();
        // An older page of this program stands there: opening the file brings it up to date.
        QVERIFY(schrijfscorebord(bord, speelschema{}, {}, {}));
        start();
        vraagop(bestand);
        QCOMPARE(app->gedeeld().scorebordpad, bord);
        QCOMPARE(proef::leesbytes(bord), verwachtbord(proef::leesbytes(bord)));
        QVERIFY(proef::leesbytes(bord).contains("Volgende wedstrijden"));
        voerin(1, QStringLiteral("2-2"));
        QCOMPARE(proef::leesbytes(bord), verwachtbord(proef::leesbytes(bord)));
        QVERIFY(invoer().lblopgeslagen->text().contains(QStringLiteral("Scorebord bijgewerkt: ") + bord));
        app.reset();

        // Named by a file, never made: a page in a folder that is gone, a file of the user's own.
        const QString weg = pad(QStringLiteral("stick/zaal.html"));
        const QString eigen = pad(QStringLiteral("eigen.html"));
        proef::schrijfbytes(eigen, "<html>mijn pagina</html>");
        for (const auto& [doel, reden] :
             {std::pair{weg, QStringLiteral("bestaat niet")},
              std::pair{eigen, QStringLiteral("geen scorebord van dit programma")}}) {
            leesuitkomst<toernooi> t = leestoernooimetjournaal(bestand);
            QVERIFY(t);
            t.waarde().scorebord = doel;
            const QString ander = pad(QStringLiteral("ander.toernooi"));
            QVERIFY(schrijftoernooi(ander, *t));
            start();
            meldingenverzamelaar meldingen;
            vraagop(ander);
            QVERIFY(meldingen.teksten.isEmpty());
            const QString status = invoer().lblopgeslagen->text();
            QVERIFY2(status.contains(doel) && status.contains(reden), qPrintable(status));
            voerin(2, QStringLiteral("1-0"));
            QVERIFY(!QFile::exists(weg));
            QCOMPARE(proef::leesbytes(eigen), QByteArray("<html>mijn pagina</html>"));
            // Kept in the file: the stick may be back at the next opening.
            QCOMPARE(leestoernooimetjournaal(ander)->scorebord, doel);
            // Chosen again by the user: written.
            slaopals(doel == eigen ? eigen : bord, [&] { m->menscorebord->trigger(); });
            QVERIFY(app->gedeeld().scorebordgekozen);
            app.reset();
        }
        QVERIFY(proef::leesbytes(eigen).contains("<h1>Stand</h1>"));
    }

    // The bound file removed while the program has it: the windows say at once that nothing is
    // saved; the next change asks once to save elsewhere, and quitting asks before it is lost.
    void bestandweg() {
        tweepoules();
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        slaop(QStringLiteral("weg.toernooi"));
        const QString bestand = pad(QStringLiteral("weg.toernooi"));
        voerin(0, QStringLiteral("3-1"));
        frmuitslagen& f = invoer();
        QVERIFY(f.lblopgeslagen->text().startsWith(QStringLiteral("Opgeslagen in ")));
        QVERIFY(QFile::remove(bestand));
        QTRY_VERIFY2(f.lblopgeslagen->text().startsWith(QStringLiteral("Niet opgeslagen: ")),
                     qPrintable(f.lblopgeslagen->text()));
        QVERIFY(f.lblopgeslagen->text().contains(QStringLiteral("er niet meer")));
        // The offer taken: bound elsewhere with every result.
        const QString elders = pad(QStringLiteral("elders.toernooi"));
        {
            vragenbeantwoorder ja(true);
            slaopals(elders, [&] {
                voerin(1, QStringLiteral("2-2"));
                // Asked after the result has been stored and passed on, not in the middle of it.
                QCOMPARE(ja.teksten.size(), 0);
                QCOMPARE(app->gedeeld().avond.uitslag().size(), std::size_t(2));
                QTRY_COMPARE(ja.teksten.size(), 1);
            });
            QVERIFY2(ja.teksten[0].contains(bestand) &&
                         ja.teksten[0].contains(QStringLiteral("elders opslaan?")),
                     qPrintable(ja.teksten[0]));
        }
        QCOMPARE(app->gedeeld().toernooipad, elders);
        QCOMPARE(leestoernooimetjournaal(elders)->uitslag.size(), std::size_t(2));
        voerin(2, QStringLiteral("0-4"));
        QVERIFY(f.lblopgeslagen->text().startsWith(QStringLiteral("Opgeslagen in ") + elders));

        // Gone again, the offer declined: asked once, not at every result, and not made again
        // behind the user's back.
        QVERIFY(QFile::remove(elders));
        {
            vragenbeantwoorder nee(false);
            voerin(3, QStringLiteral("1-1"));
            QTRY_COMPARE(nee.teksten.size(), 1);
            voerin(4, QStringLiteral("5-0"));
            // The question would be posted after the store: a marker posted now comes after it.
            bool langs = false;
            QMetaObject::invokeMethod(
                qApp, [&langs] { langs = true; }, Qt::QueuedConnection);
            QTRY_VERIFY(langs);
            QCOMPARE(nee.teksten.size(), 1);
        }
        QVERIFY(!QFile::exists(elders));
        QVERIFY(f.lblopgeslagen->text().startsWith(QStringLiteral("Niet opgeslagen: ")));
        QCOMPARE(app->gedeeld().avond.uitslag().size(), std::size_t(5));
        // Quitting asks before the results are lost.
        {
            keuzebeantwoorder annuleer(keuze::annuleren);
            QVERIFY(!m->close());
            QCOMPARE(annuleer.teksten.size(), 1);
            QVERIFY2(annuleer.teksten[0].contains(elders) &&
                         annuleer.teksten[0].endsWith(QStringLiteral("Opslaan als toernooi?")),
                     qPrintable(annuleer.teksten[0]));
        }
        const QString derde = pad(QStringLiteral("derde.toernooi"));
        {
            keuzebeantwoorder ja(keuze::ja);
            slaopals(derde, [&] { QVERIFY(m->close()); });
        }
        QCOMPARE(leestoernooimetjournaal(derde)->uitslag.size(), std::size_t(5));
    }

    void standvolgt() {
        tweepoules();
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        m->menstand->trigger();
        frmstand* st = app->standvenster();
        QCOMPARE(st->lblregel->text(), rangschikkingsregel());
        QVERIFY(st->grdstand[1]->isVisible());
        QVERIFY(!st->grdstand[2]->isVisible());
        QCOMPARE(st->model(1)->rowCount(), 4);
        QCOMPARE(st->model(1)->tekst(0, 9), QStringLiteral("0"));

        const speelschema& s = *app->gedeeld().avond.schema();
        voerin(0, QStringLiteral("21-15"));
        // At once: the winner of match 1 leads its pool with a win's points.
        const wedstrijdsleutel& k = s.sleutels[0];
        const QString winnaar = s.teams[std::size_t(k.poule - 1)][k.speler1 - 1];
        standmodel* pm = st->model(k.poule);
        QCOMPARE(pm->tekst(0, 1), winnaar);
        QCOMPARE(pm->tekst(0, 2), QStringLiteral("1"));
        QCOMPARE(pm->tekst(0, 8), QStringLiteral("6"));
        QCOMPARE(pm->tekst(0, 9), QStringLiteral("2"));

        // The window opens with the focus on the tables: a score typed there changes nothing.
        m->menstand->trigger();
        QVERIFY(QTest::qWaitForWindowActive(st));
        QVERIFY2(
            qobject_cast<QTableView*>(QApplication::focusWidget()),
            qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString()));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3-1"));
        QCOMPARE(app->gedeeld().avond.punten(), (puntentelling{2, 1, 0}));

        // The points are set here, asked first once results exist, and count at once.
        {
            vragenbeantwoorder nee(false);
            st->spnwinst->setValue(3);
            QCOMPARE(nee.teksten,
                     QStringList{QStringLiteral("De stand wordt herberekend met 3 punten voor winst.")});
            QCOMPARE(app->gedeeld().avond.punten(), (puntentelling{2, 1, 0}));
            QCOMPARE(st->spnwinst->value(), 2);
        }
        {
            vragenbeantwoorder ja(true);
            st->spnwinst->setValue(3);
            QCOMPARE(ja.teksten.size(), 1);
            st->spngelijk->setValue(2);
            QCOMPARE(ja.teksten.at(1),
                     QStringLiteral("De stand wordt herberekend met 2 punten voor gelijkspel."));
        }
        QCOMPARE(app->gedeeld().avond.punten(), (puntentelling{3, 2, 0}));
        QCOMPARE(pm->tekst(0, 9), QStringLiteral("3"));
        QCOMPARE(st->spnwinst->maximum(), 99);
        QCOMPARE(st->spnverlies->minimum(), 0);
        // Undone step by step with Ctrl+Z, the boxes and the standings following; redone again.
        QTest::keyClick(st->grdstand[0], Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(app->gedeeld().avond.punten(), (puntentelling{3, 1, 0}));
        QCOMPARE(st->spngelijk->value(), 1);
        QTest::keyClick(st->grdstand[0], Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(app->gedeeld().avond.punten(), (puntentelling{2, 1, 0}));
        QCOMPARE(pm->tekst(0, 9), QStringLiteral("2"));
        QCOMPARE(st->lblmelding->text(),
                 QStringLiteral("Ongedaan gemaakt: weer winst 2, gelijk 1, verlies 0."));
        QVERIFY(!st->menongedaan->isEnabled());
        QTest::keyClick(st->grdstand[0], Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(app->gedeeld().avond.punten(), (puntentelling{3, 1, 0}));
    }

    void bewaarenopen() {
        // Seven pools with names of every kind, B and E "Dubbel", a break, three fields.
        for (int i = 1; i < maxpoules; ++i)
            QTest::mouseClick(m->compouleplus, Qt::LeftButton);
        const QList<QStringList> teams{
            {QStringLiteral("Caf\u00e9 \"Noord\""), QStringLiteral("a\\b"), QStringLiteral("<x>")},
            {QStringLiteral("}"), QStringLiteral("\U0001F600 Lach"), QStringLiteral("Zelfde"),
             QStringLiteral("zelfde")},
            {QStringLiteral("C1"), QStringLiteral("C2")},
            {QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("D3"), QStringLiteral("D4"),
             QStringLiteral("D5")},
            {QStringLiteral("E1"), QStringLiteral("E2"), QStringLiteral("E3")},
            {QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3"), QStringLiteral("F4")},
            {QStringLiteral("G1  "), QStringLiteral("G2")},
        };
        for (int i = 0; i < maxpoules; ++i)
            typ(i, teams[i]);
        QTest::mouseClick(m->comaantal[1], Qt::LeftButton);
        QTest::mouseClick(m->comaantal[4], Qt::LeftButton);
        QTest::mouseClick(m->comveldplus, Qt::LeftButton);
        QTest::mouseClick(m->comveldplus, Qt::LeftButton);
        frmopties& o = app->optievenster();
        o.txtbeginuur->setText(QStringLiteral("14"));
        o.txtuurpauze->setText(QStringLiteral("15"));
        o.txtminpauze->setText(QStringLiteral("00"));
        o.txtpauze->setText(QStringLiteral("20"));
        o.chkmeerdaneen->setChecked(false);
        meldingenverzamelaar meldingen;
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        QVERIFY2(meldingen.teksten.isEmpty(), qPrintable(meldingen.teksten.join(QLatin1Char('\n'))));
        const std::size_t wedstrijden = app->gedeeld().avond.schema()->rijen.size();
        QCOMPARE(wedstrijden, std::size_t(3 + 12 + 1 + 10 + 6 + 6 + 1));
        voerin(0, QStringLiteral("21-15"));
        voerin(5, QStringLiteral("0 0"));
        voerin(int(wedstrijden) - 1, QStringLiteral("999-3"));
        m->menstand->trigger();
        {
            vragenbeantwoorder ja(true);
            app->standvenster()->spngelijk->setValue(0);
        }
        // F and G hidden afterwards: they keep their teams, and the file keeps them too.
        QTest::mouseClick(m->compoulemin, Qt::LeftButton);
        QTest::mouseClick(m->compoulemin, Qt::LeftButton);

        const competitie voor = m->huidigecompetitie();
        const std::optional<speelschema> toenschema = app->gedeeld().avond.schema();
        const uitslagen toenuitslag = app->gedeeld().avond.uitslag();
        const std::optional<schematabel> toenrijen = app->gedeeld().schema;
        const QByteArray dat = proef::leesbytes(resultatendat());
        slaop(QStringLiteral("dag"));
        const QString bestand = pad(QStringLiteral("dag.toernooi"));
        QVERIFY(QFile::exists(bestand));
        QCOMPARE(app->gedeeld().toernooipad, bestand);
        QVERIFY(app->invoervenster()->lblopgeslagen->text().startsWith(QStringLiteral("Opgeslagen in ") +
                                                                       bestand));

        // Quit, start again (results.dat gone), open the file: everything is back.
        app.reset();
        QVERIFY(QFile::remove(resultatendat()));
        start();
        meldingenverzamelaar geen;
        vraagop(bestand);
        QVERIFY2(geen.teksten.isEmpty(), qPrintable(geen.teksten.join(QLatin1Char('\n'))));
        const competitie na = m->huidigecompetitie();
        for (std::size_t i = 0; i < maxpoules; ++i) {
            QCOMPARE(na.poules[i].teams, voor.poules[i].teams);
            QCOMPARE(na.poules[i].dubbel, voor.poules[i].dubbel);
        }
        QCOMPARE(na.aantalpoules, 5);
        QCOMPARE(na.aantalvelden, 3);
        QCOMPARE(na.optie, voor.optie);
        QVERIFY(!m->lstpoule[5]->isVisible());
        QVERIFY(m->lstpoule[4]->isVisible());
        QCOMPARE(m->comaantal[4]->text(), QStringLiteral("Dubbel"));
        const staat& nu = app->gedeeld();
        QCOMPARE(nu.avond.schema(), toenschema);
        QCOMPARE(nu.avond.uitslag(), toenuitslag);
        QCOMPARE(nu.avond.uitslag().size(), std::size_t(3));
        QCOMPARE(nu.avond.punten(), (puntentelling{2, 0, 0}));
        QCOMPARE(nu.schema, toenrijen);
        QCOMPARE(proef::leesbytes(resultatendat()), dat);
        QVERIFY(app->resultatenvenster() && app->resultatenvenster()->isVisible());
        QCOMPARE(app->resultatenvenster()->rijtal(), int(wedstrijden) + 2);
        frmuitslagen& f = invoer();
        QCOMPARE(f.model()->tekst(0, uitslagmodel::uitslagkolom), QStringLiteral("21-15"));
        QCOMPARE(f.model()->tekst(int(wedstrijden) - 1, uitslagmodel::uitslagkolom), QStringLiteral("999-3"));
        QVERIFY(f.lblopgeslagen->text().contains(bestand));
        m->menstand->trigger();
        QCOMPARE(app->standvenster()->spngelijk->value(), 0);
    }

    // A file another copy holds is not opened: the message names the file and its holder.
    void bezetbestand() {
        tweepoules();
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        voerin(0, QStringLiteral("1-0"));
        const QString bestand = pad(QStringLiteral("bezet.toernooi"));
        QVERIFY(schrijftoernooi(bestand, app->huidigtoernooi()));
        QLockFile ander(bestand + QStringLiteral(".lock"));
        QVERIFY(ander.tryLock(0));
        const uitslagen u = app->gedeeld().avond.uitslag();
        meldingenverzamelaar meldingen;
        vraagop(bestand);
        QCOMPARE(meldingen.teksten.size(), 1);
        QVERIFY2(meldingen.teksten.at(0).contains(bestand) &&
                     meldingen.teksten.at(0).contains(QStringLiteral("proces")),
                 qPrintable(meldingen.teksten.at(0)));
        QVERIFY(app->gedeeld().toernooipad.isEmpty());
        QCOMPARE(app->gedeeld().avond.uitslag(), u);
        ander.unlock();
        vraagop(bestand);
        QCOMPARE(app->gedeeld().toernooipad, bestand);
        QVERIFY(app->binding().gebonden());
    }

    // A move that would cost an entered result asks first; "Nee" leaves the pools as they were.
    // A move that changes nothing in who plays a match with a result goes ahead without asking.
    void verplaatsenvraagt() {
        tweepoules();
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        const speelschema& s = *app->gedeeld().avond.schema();
        int rij = 0;
        while (s.sleutels[std::size_t(rij)].poule != 1)
            ++rij;
        voerin(rij, QStringLiteral("2-1"));
        const competitie voor = m->huidigecompetitie();
        QListWidget* a = m->lstpoule[0];
        a->setCurrentRow(0);
        {
            vragenbeantwoorder nee(false);
            QTest::keyClick(a, Qt::Key_Right, Qt::ControlModifier);
            QCOMPARE(nee.teksten, QStringList{verliesvraag(1)});
        }
        QCOMPARE(m->huidigecompetitie().poules[0].teams, voor.poules[0].teams);
        QCOMPARE(m->huidigecompetitie().poules[1].teams, voor.poules[1].teams);
        {
            vragenbeantwoorder ja(true);
            m->lstpoule[1]->setCurrentRow(0);
            QTest::keyClick(m->lstpoule[1], Qt::Key_Down, Qt::ControlModifier); // pool B has no results
            QVERIFY(ja.teksten.isEmpty());
            QTest::keyClick(m->lstpoule[1], Qt::Key_Up, Qt::ControlModifier);
            QTest::keyClick(a, Qt::Key_Right, Qt::ControlModifier);
            QCOMPARE(ja.teksten.size(), 1);
        }
        QCOMPARE(m->huidigecompetitie().poules[0].teams.size(), 3);
        // The schedule and its results stay as they were until the next generation.
        QCOMPARE(app->gedeeld().avond.uitslag().size(), std::size_t(1));
    }

    // Without results every team of a pool is level on everything. "Gelijke stand &loten" draws
    // the order, says it and keeps it; Ctrl+Down then swaps two of them by hand; both reach the
    // bound tournament file and come back when it is opened again.
    void gelijkestand() {
        tweepoules();
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        const QString bestand = pad(QStringLiteral("gelijk.toernooi"));
        QVERIFY(bewaartoernooi(bestand));
        m->menstand->trigger();
        frmstand* st = app->standvenster();
        QCOMPARE(st->model(1)->tekst(1, standmodel::beslistkolom), QStringLiteral("gelijk"));
        QCOMPARE(st->model(1)->tekst(3, 0), QStringLiteral("1"));
        {
            meldingenverzamelaar meldingen;
            st->comlotgelijk->click();
            QCOMPARE(meldingen.teksten.size(), 1);
            QVERIFY2(meldingen.teksten[0].startsWith(QStringLiteral("Geloot bij gelijke stand:\nPoule A: ")),
                     qPrintable(meldingen.teksten[0]));
            QVERIFY(meldingen.teksten[0].contains(QStringLiteral("\nPoule B: ")));
        }
        for (int r = 0; r < 4; ++r) {
            QCOMPARE(st->model(1)->tekst(r, 0), QString::number(r + 1));
            QCOMPARE(st->model(1)->tekst(r, standmodel::beslistkolom), QStringLiteral("door loting"));
        }
        QStringList geloot;
        for (int r = 0; r < 4; ++r)
            geloot.append(st->model(1)->tekst(r, 1));
        st->grdstand[0]->setCurrentIndex(st->model(1)->index(0, 1));
        QTest::keyClick(st->grdstand[0], Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(st->model(1)->tekst(0, 1), geloot[1]);
        QCOMPARE(st->model(1)->tekst(1, 1), geloot[0]);
        QCOMPARE(st->grdstand[0]->currentIndex().row(), 1);
        std::swap(geloot[0], geloot[1]);
        // Nothing left to draw.
        {
            meldingenverzamelaar meldingen;
            st->comlotgelijk->click();
            QCOMPARE(meldingen.teksten,
                     QStringList{QStringLiteral(
                         "Er staan geen teams op alles gelijk die nog niet door loting geplaatst zijn.")});
        }
        const leesuitkomst<toernooi> t = leestoernooimetjournaal(bestand);
        QVERIFY2(t, qPrintable(t.fout()));
        QCOMPARE(t->schema->beslist, app->gedeeld().avond.schema()->beslist);
        m->mennieuw->trigger();
        vraagop(bestand);
        for (int r = 0; r < 4; ++r)
            QCOMPARE(st->model(1)->tekst(r, 1), geloot[std::size_t(r)]);
    }

    // A name longer than the records hold, from a tournament file: cut in the list, told once.
    void langenaam() {
        const QString lang = QStringLiteral("Biljartvereniging Óns Genoegen 1");
        toernooi t;
        t.wedstrijd.poules[0].teams = QStringList{lang, QStringLiteral("Wit"), lang + QStringLiteral("2")};
        const QString bestand = pad(QStringLiteral("lang.toernooi"));
        QVERIFY(schrijftoernooi(bestand, t).gelukt());
        meldingenverzamelaar meldingen;
        vraagop(bestand);
        QCOMPARE(meldingen.teksten.size(), 2);
        QCOMPARE(
            meldingen.teksten[0],
            QStringLiteral("Teamnaam ingekort tot 25 tekens: \"%1\" wordt \"Biljartvereniging Óns Gen\".")
                .arg(lang));
        QCOMPARE(m->lstpoule[0]->item(0)->text(), lang.left(25));
        QCOMPARE(m->lstpoule[0]->item(2)->text(), lang.left(25));
    }

    void slechtbestandveranderniets() {
        tweepoules();
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        voerin(0, QStringLiteral("1-0"));
        const QString bestand = pad(QStringLiteral("kapot.toernooi"));
        QVERIFY(bewaartoernooi(bestand));
        // A result for a match the schedule does not have.
        QByteArray inhoud = proef::leesbytes(bestand);
        inhoud.replace("{\"nr\": 1, \"score\"", "{\"nr\": 99, \"score\"");
        proef::schrijfbytes(bestand, inhoud);
        const competitie voor = m->huidigecompetitie();
        const QByteArray dat = proef::leesbytes(resultatendat());
        const uitslagen u = app->gedeeld().avond.uitslag();
        app->gedeeld().toernooipad.clear();
        meldingenverzamelaar meldingen;
        vraagop(bestand);
        QCOMPARE(meldingen.teksten.size(), 1);
        QVERIFY2(meldingen.teksten.at(0).contains(bestand), qPrintable(meldingen.teksten.at(0)));
        QCOMPARE(m->huidigecompetitie().poules[0].teams, voor.poules[0].teams);
        QCOMPARE(app->gedeeld().avond.uitslag(), u);
        QCOMPARE(proef::leesbytes(resultatendat()), dat);
        QVERIFY(app->gedeeld().toernooipad.isEmpty());
        QVERIFY(!app->gedeeld().bestandgeopend);
    }

    void optiesnaopenen() {
        frmopties& o = app->optievenster();
        const QString optiedat = o.txtbeginuur->text();
        QVERIFY(optiedat != QStringLiteral("14"));
        // Before any file: "&Opties" reloads optie.dat, as it always did.
        o.txtbeginuur->setText(QStringLiteral("14"));
        m->menopties->trigger();
        QCOMPARE(o.txtbeginuur->text(), optiedat);

        tweepoules();
        o.txtbeginuur->setText(QStringLiteral("14"));
        o.txtpauze->setText(QStringLiteral("5"));
        const QString toernooi = pad(QStringLiteral("opties.toernooi"));
        QVERIFY(bewaartoernooi(toernooi));
        const QString wed = pad(QStringLiteral("opties.wed"));
        QVERIFY(bewaarwedstrijd(wed, m->huidigecompetitie()));

        for (const QString& bestand : {toernooi, wed}) {
            m->mennieuw->trigger();
            QCOMPARE(o.txtbeginuur->text(), optiedat);
            vraagop(bestand);
            QCOMPARE(o.txtbeginuur->text(), QStringLiteral("14"));
            m->menopties->trigger();
            QVERIFY(o.isVisible());
            QCOMPARE(o.txtbeginuur->text(), QStringLiteral("14")); // the file's value stays in force
            o.hide();
        }
        // "&Nieuw" ends that: optie.dat counts again.
        m->mennieuw->trigger();
        o.txtbeginuur->setText(QStringLiteral("16"));
        m->menopties->trigger();
        QCOMPARE(o.txtbeginuur->text(), optiedat);
    }

    // A name corrected in its pool list after results: the schedule and every result stay, the
    // name follows into the grid, results.dat, the standings and the bound file; generating
    // again asks nothing and keeps them all.
    void hernoemzonderverlies() {
        tweepoules();
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        const QString bestand = pad(QStringLiteral("dag.toernooi"));
        QVERIFY(bewaartoernooi(bestand));
        voerin(0, QStringLiteral("21-15"));
        voerin(1, QStringLiteral("3-4"));
        const uitslagen ingevoerd = app->gedeeld().avond.uitslag();
        const std::size_t wedstrijden = app->gedeeld().avond.schema()->rijen.size();

        QListWidget* l = m->lstpoule[0];
        m->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m));
        l->setFocus();
        l->setCurrentRow(1);
        QTest::keyClick(l, Qt::Key_F2);
        auto* editor = l->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->setText(QStringLiteral("Wit-Zwart"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(l->item(1)->text(), QStringLiteral("Wit-Zwart")); // the view commits queued

        const staat& s = app->gedeeld();
        QCOMPARE(s.avond.uitslag(), ingevoerd);
        QCOMPARE(s.avond.schema()->rijen.size(), wedstrijden);
        QCOMPARE(s.avond.schema()->teams[0][1], QStringLiteral("Wit-Zwart"));
        int gevonden = 0;
        for (std::size_t i = 0; i < wedstrijden; ++i) {
            const wedstrijdsleutel& k = s.avond.schema()->sleutels[i];
            if (k.poule == 1 && (k.speler1 == 2 || k.speler2 == 2)) {
                ++gevonden;
                QVERIFY(s.avond.schema()->rijen[i][k.speler1 == 2 ? 5 : 6].startsWith(
                    QStringLiteral("Wit-Zwart")));
            }
            QVERIFY(!s.avond.schema()->rijen[i][5].startsWith(QStringLiteral("Wit ")));
            QVERIFY(!s.avond.schema()->rijen[i][6].startsWith(QStringLiteral("Wit ")));
        }
        QCOMPARE(gevonden, 3);
        QVERIFY(proef::leesbytes(resultatendat()).contains("Wit-Zwart"));
        QVERIFY(!proef::leesbytes(resultatendat()).contains("Wit "));
        const leesuitkomst<toernooi> t = leestoernooimetjournaal(bestand);
        QVERIFY(t);
        QCOMPARE(t->uitslag, ingevoerd);
        QCOMPARE(t->schema->teams[0][1], QStringLiteral("Wit-Zwart"));
        QCOMPARE(t->wedstrijd.poules[0].teams[1], QStringLiteral("Wit-Zwart"));
        m->menstand->trigger();
        bool inStand = false;
        for (int r = 0; r < app->standvenster()->model(1)->rowCount(); ++r)
            inStand |= app->standvenster()->model(1)->tekst(r, 1) == QStringLiteral("Wit-Zwart");
        QVERIFY(inStand);

        // An emptied name is refused: the list keeps the name it had.
        l->setCurrentRow(0);
        QTest::keyClick(l, Qt::Key_F2);
        editor = l->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->clear();
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!l->findChild<QLineEdit*>());
        QCOMPARE(l->item(0)->text(), QStringLiteral("Rood"));

        vragenbeantwoorder vragen(false);
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        QVERIFY(vragen.teksten.isEmpty());
        QCOMPARE(app->gedeeld().avond.uitslag(), ingevoerd);
    }

    // Quitting or "&Nieuw" never loses a schedule or results silently: without a bound file the
    // user is asked, and "Annuleren" (or a cancelled file choice) keeps everything.
    void nietsverlorenbijafsluiten() {
        {
            keuzebeantwoorder nee(keuze::nee);
            QVERIFY(m->close()); // nothing to lose: no question, as before
            QVERIFY(nee.teksten.isEmpty());
        }
        m->show();
        tweepoules();
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        voerin(0, QStringLiteral("2-1"));
        {
            keuzebeantwoorder annuleer(keuze::annuleren);
            QVERIFY(!m->close());
            m->mennieuw->trigger();
            QCOMPARE(annuleer.teksten, (QStringList{QStringLiteral("Opslaan als toernooi?"),
                                                    QStringLiteral("Opslaan als toernooi?")}));
            QCOMPARE(m->lstpoule[0]->count(), 4); // "&Nieuw" did not run
        }
        const QString bestand = pad(QStringLiteral("avond.toernooi"));
        {
            keuzebeantwoorder ja(keuze::ja);
            slaopals(std::nullopt, [&] { QVERIFY(!m->close()); }); // no file chosen: stays
            QVERIFY(!QFile::exists(bestand));
            slaopals(bestand, [&] { QVERIFY(m->close()); });
        }
        const leesuitkomst<toernooi> t = leestoernooimetjournaal(bestand);
        QVERIFY(t);
        QCOMPARE(t->uitslag, app->gedeeld().avond.uitslag());
        // Bound now: quitting asks nothing.
        m->show();
        keuzebeantwoorder geen(keuze::annuleren);
        QVERIFY(m->close());
        QVERIFY(geen.teksten.isEmpty());
    }

    // Once bound, every change of the competition is in the file as results are: teams, modes,
    // counts and option boxes. After "&Nieuw" the windows say nothing is saved any more.
    // A window opens wholly on the screen, and the results window comes back where it was.
    void vensterophetscherm() {
        m->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m));
        m->menstand->trigger();
        frmstand* st = app->standvenster();
        st->hide();
        st->move(20000, 20000);
        st->resize(20000, 20000);
        m->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m));
        m->menstand->trigger();
        const QRect scherm = m->screen()->availableGeometry();
        QVERIFY2(scherm.contains(st->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                      .arg(st->frameGeometry().x())
                                                                      .arg(st->frameGeometry().y())
                                                                      .arg(st->frameGeometry().width())
                                                                      .arg(st->frameGeometry().height())));
        tweepoules();
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        result* r = app->resultatenvenster();
        QVERIFY(r);
        r->setGeometry(QRect(scherm.topLeft() + QPoint(30, 40), QSize(500, 300)));
        const QRect was = r->geometry();
        r->close();
        QTRY_VERIFY(!app->resultatenvenster());
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        QVERIFY(app->resultatenvenster());
        QCOMPARE(app->resultatenvenster()->geometry(), was);
    }

    // A schedule into the night is made, with a warning.
    void middernacht() {
        tweepoules();
        app->optievenster().txtbeginuur->setText(QStringLiteral("23"));
        meldingenverzamelaar meldingen;
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        QVERIFY(app->gedeeld().avond.schema());
        QCOMPARE(meldingen.teksten.size(), 1);
        QVERIFY2(meldingen.teksten[0].startsWith(
                     QStringLiteral("Let op: het schema loopt door na middernacht (Laatste wedstrijd 2")),
                 qPrintable(meldingen.teksten[0]));
    }

    void competitieinbestand() {
        tweepoules();
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        const QString bestand = pad(QStringLiteral("gebonden.toernooi"));
        QVERIFY(bewaartoernooi(bestand));
        typ(1, {QStringLiteral("Zwart")});
        QTest::mouseClick(m->comaantal[1], Qt::LeftButton);
        app->optievenster().txtbeginuur->setText(QStringLiteral("13"));
        QTRY_VERIFY(
            leestoernooimetjournaal(bestand)->wedstrijd.poules[1].teams.contains(QStringLiteral("Zwart")));
        const competitie c = leestoernooimetjournaal(bestand)->wedstrijd;
        QCOMPARE(c.poules[1].dubbel, true);
        QCOMPARE(c.optie.beginuur, QStringLiteral("13"));
        QTest::mouseClick(m->compoulemin, Qt::LeftButton);
        QTRY_COMPARE(leestoernooimetjournaal(bestand)->wedstrijd.aantalpoules, 1);

        frmuitslagen& f = invoer();
        QVERIFY(f.lblopgeslagen->text().startsWith(QStringLiteral("Opgeslagen in ")));
        m->mennieuw->trigger(); // bound: nothing asked
        QVERIFY2(f.lblopgeslagen->text().startsWith(nietopgeslagenstatus()),
                 qPrintable(f.lblopgeslagen->text()));
        // The status also says when the schedule ends.
        QVERIFY(f.lblopgeslagen->text().contains(QStringLiteral("\nLaatste wedstrijd ")));
    }

    void vraagvoorverlies() {
        tweepoules();
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        const speelschema oud = *app->gedeeld().avond.schema();
        // A result for every match of pool A.
        for (int r = 0; r < int(oud.rijen.size()); ++r)
            if (oud.sleutels[std::size_t(r)].poule == 1)
                voerin(r, QStringLiteral("%1-1").arg(r));
        const uitslagen ingevoerd = app->gedeeld().avond.uitslag();
        QCOMPARE(ingevoerd.size(), std::size_t(6));

        // Oranje (the fourth team) leaves pool A: its three matches go.
        m->lstpoule[0]->setCurrentRow(3);
        QTest::mouseClick(m->comwis, Qt::LeftButton);
        const QByteArray dat = proef::leesbytes(resultatendat());
        const int rijen = app->resultatenvenster()->rijtal();
        {
            vragenbeantwoorder nee(false);
            QTest::mouseClick(m->comschema, Qt::LeftButton);
            QCOMPARE(nee.teksten.size(), 1);
            QVERIFY2(nee.teksten.at(0).contains(QStringLiteral(" uitslag")), qPrintable(nee.teksten.at(0)));
        }
        // "Nee": nothing at all changed, not even the option boxes' normalisation.
        QCOMPARE(app->gedeeld().avond.uitslag(), ingevoerd);
        QCOMPARE(*app->gedeeld().avond.schema(), oud);
        QCOMPARE(proef::leesbytes(resultatendat()), dat);
        QCOMPARE(app->resultatenvenster()->rijtal(), rijen);
        QCOMPARE(app->optievenster().txtuurpauze->text(), QStringLiteral("0")); // from the first generation

        vragenbeantwoorder ja(true);
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        QCOMPARE(ja.teksten.size(), 1);
        const speelschema& nieuw = *app->gedeeld().avond.schema();
        QVERIFY(nieuw.rijen.size() != oud.rijen.size());
        // Those kept are exactly the ones without Oranje, each on its match of the new schedule.
        const overdracht verwacht = draaguitslagenover(oud, ingevoerd, nieuw);
        QCOMPARE(ja.teksten.at(0), verliesvraag(verwacht.verloren));
        QVERIFY(ja.teksten.at(0).contains(QStringLiteral("Oranje")));
        QCOMPARE(app->gedeeld().avond.uitslag(), verwacht.behouden);
        for (const verlorenuitslag& v : verwacht.verloren)
            QVERIFY(v.speler1 == QStringLiteral("Oranje") || v.speler2 == QStringLiteral("Oranje"));
        QVERIFY(verwacht.verloren.size() >= 3);
    }

    void uitslagvolgtwedstrijd() {
        tweepoules();
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        voerin(0, QStringLiteral("21-15"));
        voerin(7, QStringLiteral("3-2"));
        const uitslagen ingevoerd = app->gedeeld().avond.uitslag();
        const schematabel oud = *app->gedeeld().schema;
        // A third field changes fields and times, not the matches: no question, results kept.
        QTest::mouseClick(m->comveldplus, Qt::LeftButton);
        vragenbeantwoorder vragen(false);
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        QVERIFY(vragen.teksten.isEmpty());
        QVERIFY(*app->gedeeld().schema != oud);
        QCOMPARE(app->gedeeld().avond.uitslag(), ingevoerd);
    }

    void automatischopslaan() {
        tweepoules();
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        voerin(0, QStringLiteral("1-0")); // no file yet: nothing written
        frmuitslagen& f = invoer();
        QCOMPARE(f.lblopgeslagen->text(),
                 QStringLiteral(
                     "Nog niet opgeslagen als toernooibestand.\nLaatste wedstrijd 10:30, klaar om 10:42"));
        slaop(QStringLiteral("avond.toernooi"));
        const QString bestand = pad(QStringLiteral("avond.toernooi"));
        QCOMPARE(leestoernooimetjournaal(bestand)->uitslag.size(), std::size_t(1));

        voerin(1, QStringLiteral("2-2"));
        const leesuitkomst<toernooi> na = leestoernooimetjournaal(bestand);
        QVERIFY2(na, qPrintable(na.fout()));
        QCOMPARE(na->uitslag, app->gedeeld().avond.uitslag());
        QCOMPARE(na->uitslag.size(), std::size_t(2));
        QVERIFY2(f.lblopgeslagen->text().startsWith(QStringLiteral("Opgeslagen in %1 om ").arg(bestand)),
                 qPrintable(f.lblopgeslagen->text()));
        // Cleared is written too.
        f.grduitslagen->setCurrentIndex(f.model()->index(1, uitslagmodel::uitslagkolom));
        QTest::keyClick(f.grduitslagen, Qt::Key_Delete);
        QCOMPARE(leestoernooimetjournaal(bestand)->uitslag.size(), std::size_t(1));

        // A write that fails: told in the window, the file and its journal as they were, the
        // result kept.
        const QByteArray vorige = proef::leesbytes(bestand);
        const QByteArray vorigjournaal = proef::leesbytes(journaalpad(bestand));
        {
            proef::faalna guard(10);
            voerin(2, QStringLiteral("5-4"));
        }
        QCOMPARE(proef::leesbytes(bestand), vorige);
        QCOMPARE(proef::leesbytes(journaalpad(bestand)), vorigjournaal);
        QCOMPARE(app->gedeeld().avond.uitslag().size(), std::size_t(2));
        QCOMPARE(f.model()->tekst(2, uitslagmodel::uitslagkolom), QStringLiteral("5-4"));
        QVERIFY2(f.lblopgeslagen->text().contains(bestand), qPrintable(f.lblopgeslagen->text()));
        QVERIFY(!f.lblopgeslagen->text().startsWith(QStringLiteral("Opgeslagen")));
        // The next change writes everything again, the kept result included.
        voerin(3, QStringLiteral("1 1"));
        QCOMPARE(leestoernooimetjournaal(bestand)->uitslag.size(), std::size_t(3));
        // "&Nieuw" ends the binding and lets go of the file's lock.
        QVERIFY(QFile::exists(bestand + QStringLiteral(".lock")));
        m->mennieuw->trigger();
        QVERIFY(app->gedeeld().toernooipad.isEmpty());
        QVERIFY(!app->binding().gebonden());
        QVERIFY(!QFile::exists(bestand + QStringLiteral(".lock")));
    }

    // The tournament's name and the date (the day's seam) under the pool sheets and the match list
    // as printed from the program, read back from the PDF files' text.
    void naamopdrukwerk() {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const naadwissel<datumbron> dag(zetdatumbron, [] { return QDate(2025, 5, 3); });
        tweepoules();
        app->optievenster().txttoernooi->setText(QStringLiteral("Zomertoernooi \"De Uil\""));
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        QString doel;
        const naadwissel<printerkiezer> kiezer(zetprinterkiezer, [&](QWidget*, QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(doel);
            return true;
        });
        const auto tekst = [&](const QString& pdf) {
            QProcess p;
            p.start(pdftotext, {pdf, QStringLiteral("-")});
            p.waitForFinished(10000);
            return QString::fromUtf8(p.readAllStandardOutput());
        };
        doel = pad(QStringLiteral("poulebladen.pdf"));
        m->menprinten->trigger();
        QTest::mouseClick(app->printvenster()->Command2, Qt::LeftButton);
        doel = pad(QStringLiteral("lijst.pdf"));
        app->resultatenvenster()->findChild<QAction*>(QStringLiteral("menprint"))->trigger();
        const QString regel = QStringLiteral("Zomertoernooi \"De Uil\", 3 mei 2025");
        for (const QString& pdf :
             {pad(QStringLiteral("poulebladen.pdf")), pad(QStringLiteral("lijst.pdf"))}) {
            const QString t = tekst(pdf);
            QVERIFY2(t.contains(regel), qPrintable(pdf + QStringLiteral(": ") + t.right(200)));
        }
        // Both pool sheets, each with its line.
        QCOMPARE(tekst(pad(QStringLiteral("poulebladen.pdf"))).count(regel), 2);
    }

    void gevuldvoorbeeld() {
        tweepoules();
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        const speelschema& s = *app->gedeeld().avond.schema();
        for (int r = 0; r < int(s.rijen.size()); ++r)
            if (s.sleutels[std::size_t(r)].poule == 1)
                voerin(r, QStringLiteral("2-1"));
        m->menprinten->trigger();
        frmprinter* p = app->printvenster();
        QVERIFY(p && p->isVisible());
        QVERIFY(p->Picture1[0]->gevuld());
        QVERIFY(!p->Picture1[1]->gevuld()); // pool B has no result: its sheet as before
        opnamevlak gevuld, leeg;
        p->Picture1[0]->teken(gevuld);
        p->Picture1[1]->teken(leeg);
        opnamevlak zonder;
        zonder.lijndikte(1);
        zonder.schaal(bladbreedte, bladhoogte);
        tekenpouleblad(zonder, app->gedeeld().lettervorm, m->huidigecompetitie().poules[0].teams,
                       QStringLiteral("A"));
        QVERIFY(gevuld.van(opname::soort::lijn).size() > zonder.van(opname::soort::lijn).size());
        opnamevlak verwacht;
        verwacht.lijndikte(1);
        verwacht.schaal(bladbreedte, bladhoogte);
        const auto inv = maakinvulling(s, 1, m->huidigecompetitie().poules[0].teams,
                                       app->gedeeld().avond.uitslag(), app->gedeeld().avond.punten());
        QVERIFY(inv);
        tekenpouleblad(verwacht, app->gedeeld().lettervorm, m->huidigecompetitie().poules[0].teams,
                       QStringLiteral("A"), &*inv);
        QCOMPARE(gevuld.opnamen.size(), verwacht.opnamen.size());
        const QString schermafdruk = qEnvironmentVariable("WP_SCHERMAFDRUK");
        if (!schermafdruk.isEmpty())
            p->grab().save(schermafdruk);
    }

    // A large new schedule is shown before its file is written, on a worker thread: until that
    // is done the file on disk is the one before, and a result typed then waits for the write and
    // goes into a journal of the new file.
    void grootschemaopachtergrond() {
        meldingenverzamelaar meldingen; // past midnight
        QTest::mouseClick(m->compouleplus, Qt::LeftButton);
        for (std::size_t p = 0; p < 2; ++p) {
            QStringList teams;
            for (int k = 1; k <= 60; ++k)
                teams.append(QStringLiteral("%1 team %2").arg(poulenaam(int(p) + 1)).arg(k));
            m->lstpoule[p]->addItems(teams);
            QTest::mouseClick(m->comaantal[p], Qt::LeftButton);
        }
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        QVERIFY(app->gedeeld().avond.schema());
        QVERIFY(app->gedeeld().avond.schema()->rijen.size() >= 5000);
        const QString bestand = pad(QStringLiteral("groot.toernooi"));
        QVERIFY(bewaartoernooi(bestand));
        voerin(0, QStringLiteral("3-1"));
        const QByteArray voor = proef::leesbytes(bestand);

        std::binary_semaphore door(0);
        {
            const naadwissel<schrijfstapafvoer> houd(&zetschrijfstapafvoer, [&door](schrijfstap s) {
                if (s == schrijfstap::journaalbijgewerkt)
                    door.acquire();
            });
            app->optievenster().txtbeginuur->setText(QStringLiteral("8"));
            QTest::mouseClick(m->comschema, Qt::LeftButton);
            QCOMPARE(app->resultatenvenster()->rijtal() - 2,
                     int(app->gedeeld().avond.schema()->rijen.size()));
            QCOMPARE(proef::leesbytes(bestand), voor);
            door.release();
            voerin(1, QStringLiteral("2-2"));
        }
        const leesuitkomst<toernooi> t = leestoernooimetjournaal(bestand);
        QVERIFY2(t, qPrintable(t.fout()));
        QCOMPARE(t->schema, app->gedeeld().avond.schema());
        QCOMPARE(t->uitslag, app->gedeeld().avond.uitslag());
        QCOMPARE(t->uitslag.size(), std::size_t(2));
        QVERIFY(journaalhoortbij(proef::leesbytes(journaalpad(bestand)), proef::leesbytes(bestand)));
        QVERIFY(invoer().lblopgeslagen->text().startsWith(QStringLiteral("Opgeslagen in ")));
    }

private:
    schrijfuitkomst bewaartoernooi(const QString& bestand) { return app->bewaartoernooi(bestand); }
};

QTEST_MAIN(tst_toernooiprogramma)
#include "tst_toernooiprogramma.moc"
