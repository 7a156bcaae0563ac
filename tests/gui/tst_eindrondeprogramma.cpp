// The final round through the whole program, headless: the settings dialog (refused settings
// told in the window, a change on a schedule asked about), the final round's rows after the pool
// matches, the entry window's "Eindronde" filter, a match whose teams are not known refused with
// the reason, a level score without decider refused and one with a decider taken, a corrected
// winner asked about ("Nee" changes nothing, "Ja" drops the later results, undo brings them
// back), the bracket window, the final ranking in its window and under the pools, the bracket
// printed to PDF, results.dat keeping to the pool matches, and the menu's accelerators.
#include "bestanden/resultatenbestand.h"
#include "bestanden/toernooijournaal.h"
#include "bestandshulp.h"
#include "bestandskiezer.h"
#include "eindrondeproef.h"
#include "eindstandmodel.h"
#include "frmeindronde.h"
#include "frmeindstand.h"
#include "frmschemaeindronde.h"
#include "frmstand.h"
#include "frmuitslagen.h"
#include "melding.h"
#include "menstart.h"
#include "model/wedstrijdoverzicht.h"
#include "printer.h"
#include "printing/drukproef.h"
#include "programmaproef.h"
#include "schema/eindrondeschema.h"
#include "toepassing.h"
#include "uitslagmodel.h"
#include "uitvoer/csvexport.h"
#include "uitvoer/scorebord.h"
#include "vensterproef.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace wp;

class tst_eindrondeprogramma : public proef::programmaproef {
    Q_OBJECT
    // Four pools of three ("A1" .. "D3"), two fields.
    void vierpoules() {
        for (int p = 0; p < 4; ++p) {
            if (p > 0)
                QTest::mouseClick(m->compouleplus, Qt::LeftButton);
            for (int t = 1; t <= 3; ++t) {
                m->txtteam[std::size_t(p)]->setText(QStringLiteral("%1%2").arg(QChar(u'A' + p)).arg(t));
                QTest::keyClick(m->txtteam[std::size_t(p)], Qt::Key_Return);
            }
        }
        QTest::mouseClick(m->comveldplus, Qt::LeftButton);
    }
    frmeindronde& instelling(int aantal, int schema, int plaatsen) {
        m->meneindronde->trigger();
        frmeindronde& d = *app->eindrondevenster();
        d.spnaantal->setValue(aantal);
        d.cmbschema->setCurrentIndex(schema);
        d.cmbplaatsen->setCurrentIndex(plaatsen);
        QTest::mouseClick(d.comok, Qt::LeftButton);
        return d;
    }
    // Types `tekst` into the result cell of the shown row with match number `nr` and presses Enter.
    void voerin(int nr, const QString& tekst) {
        frmuitslagen& f = invoer();
        QTableView* g = f.grduitslagen;
        int rij = -1;
        for (int r = 0; r < f.model()->rowCount(); ++r)
            if (f.model()->tekst(r, 0) == QString::number(nr))
                rij = r;
        QVERIFY2(rij >= 0, qPrintable(QString::number(nr)));
        proef::typuitslag(f, rij, tekst);
        // A refused text stays in the cell to be corrected; Escape leaves it.
        if (auto* open = qobject_cast<QLineEdit*>(g->indexWidget(g->currentIndex())))
            QTest::keyClick(open, Qt::Key_Escape);
    }
    const speelschema& schema() { return *app->gedeeld().avond.schema(); }
    QString rijtekst(int nr, int kolom) {
        return schema().rijen[std::size_t(nr - 1)][std::size_t(kolom)].trimmed();
    }
    int poulewedstrijden() { return int(wp::poulewedstrijden(schema())); }
    // Every pool match won by the team listed first.
    void poulesgespeeld() {
        for (int nr = 1; nr <= poulewedstrijden(); ++nr)
            voerin(nr, QStringLiteral("21-10"));
    }

private Q_SLOTS:
    void init() {
        QVERIFY(map.isValid());
        start();
    }
    void cleanup() { app.reset(); }

    // The menu's new entries, each with its own accelerator.
    void menu() {
        QStringList letters;
        for (QAction* a : m->menuitslagen->actions()) {
            const QString t = a->text();
            const qsizetype i = t.indexOf(u'&');
            if (i >= 0 && i + 1 < t.size())
                letters.append(t.at(i + 1).toLower());
        }
        QCOMPARE(m->meneindronde->text(), QStringLiteral("&Eindronde..."));
        QVERIFY(m->menschemaeindronde->text().remove(u'&') == QStringLiteral("Schema eindronde"));
        QVERIFY(m->meneindstand->text().remove(u'&') == QStringLiteral("Eindstand"));
        QStringList uniek = letters;
        uniek.removeDuplicates();
        QCOMPARE(uniek, letters);
    }

    // The dialog's controls lie inside it, apart, in the order they are read.
    void dialoog() {
        m->meneindronde->trigger();
        frmeindronde& d = *app->eindrondevenster();
        const QList<QWidget*> w{d.lblaantal,   d.spnaantal, d.lblschema,  d.cmbschema, d.lblplaatsen,
                                d.cmbplaatsen, d.lbluitleg, d.lblmelding, d.comok,     d.comannuleren};
        proef::binnen(&d, w);
        proef::geenoverlap(w);
        proef::focusvolgorde({d.spnaantal, d.cmbschema, d.cmbplaatsen, d.comok, d.comannuleren});
        QCOMPARE(d.spnaantal->text(), QStringLiteral("geen"));
        QVERIFY(!d.cmbschema->isEnabled());
        QTest::mouseClick(d.comannuleren, Qt::LeftButton);
        QVERIFY(!d.isVisible());
    }

    // The bracket window at its own size shows four pools' bracket (8 slots, 3/4) whole across,
    // without a scroll bar; only what is taller scrolls.
    void schemabreedte() {
        uitslagen u;
        speelschema s = proef::poules({3, 3, 3, 3});
        proef::speelpoules(s, u);
        const leesuitkomst<speelschema> z =
            zeteindronde(s, {2, std::nullopt, eindplaatsen::derde}, {}, 2, u, {});
        QVERIFY2(z, qPrintable(z.fout()));
        staat st;
        st.avond.zetschema(*z, u);
        frmschemaeindronde w(st);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.picschema->vakken().size(), std::size_t(8));
        QVERIFY(!w.scrschema->horizontalScrollBar()->isVisible());
        QVERIFY(w.picschema->width() <= w.scrschema->viewport()->width());
    }

    // Typed as a new user types: Enter takes the settings from any box, Escape leaves them.
    void toetsen() {
        vierpoules();
        m->meneindronde->trigger();
        frmeindronde& d = *app->eindrondevenster();
        QTest::keyClick(d.spnaantal, Qt::Key_Up);
        QTest::keyClick(d.spnaantal, Qt::Key_Up);
        QTest::keyClick(d.cmbschema, Qt::Key_Down);
        QTest::keyClick(d.cmbschema, Qt::Key_Return);
        QVERIFY(!d.isVisible());
        QCOMPARE(app->gedeeld().avond.volgendeeindronde(),
                 (eindrondeinstelling{2, eindschema::kruis, eindplaatsen::derde}));
        m->meneindronde->trigger();
        QCOMPARE(d.spnaantal->value(), 2);
        QTest::keyClick(d.spnaantal, Qt::Key_Down);
        QTest::keyClick(d.spnaantal, Qt::Key_Escape);
        QVERIFY(!d.isVisible());
        QCOMPARE(app->gedeeld().avond.volgendeeindronde().aantal, 2);
        // Refused settings keep the window open with the message; Enter in the number box too.
        m->meneindronde->trigger();
        QTest::keyClick(d.spnaantal, Qt::Key_Up);
        QTest::keyClick(d.spnaantal, Qt::Key_Up);
        QTest::keyClick(d.spnaantal, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(d.isVisible());
        QVERIFY(!d.lblmelding->text().isEmpty());
        QCOMPARE(app->gedeeld().avond.volgendeeindronde().aantal, 2);
    }

    // Settings the pools do not allow are told in the window, which stays; nothing is taken.
    void geweigerd() {
        vierpoules();
        frmeindronde& d = instelling(4, 0, 1);
        QVERIFY(d.isVisible());
        QVERIFY2(!d.lblmelding->text().isEmpty(), "no message");
        QCOMPARE(app->gedeeld().avond.volgendeeindronde().aantal, 0);
        frmeindronde& k = instelling(1, 1, 1); // kruis needs two of each pool
        QVERIFY(k.isVisible());
        QVERIFY(!k.lblmelding->text().isEmpty());
        instelling(2, 1, 1);
        QVERIFY(!d.isVisible());
        QCOMPARE(app->gedeeld().avond.volgendeeindronde().aantal, 2);
    }

    // The whole final round: rows, filter, refusals, decider, correction, windows, printout.
    void avond() {
        vierpoules();
        instelling(2, 1, 1); // two of each pool, kruis, a match for third place
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        QVERIFY(app->gedeeld().avond.schema());
        const int pw = poulewedstrijden();
        QCOMPARE(pw, 12);
        QCOMPARE(int(schema().rijen.size()), pw + 8);
        QStringList rondes;
        for (int nr = pw + 1; nr <= pw + 8; ++nr)
            rondes.append(rijtekst(nr, 3));
        QCOMPARE(rondes, (QStringList{u"KF"_qs, u"KF"_qs, u"KF"_qs, u"KF"_qs, u"HF"_qs, u"HF"_qs, u"3/4"_qs,
                                      u"F"_qs}));
        QCOMPARE(rijtekst(pw + 1, 5), QStringLiteral("Poule A nr. 1"));
        // results.dat keeps to the pool matches.
        const auto dat = leesresultaten(map.filePath(QStringLiteral("results.dat")));
        QVERIFY(dat);
        QCOMPARE(int(dat->size()), pw);

        // The filter on the final round, and a match whose teams are not known yet.
        frmuitslagen& f = invoer();
        f.cmbpoule->setCurrentIndex(f.cmbpoule->findText(QStringLiteral("Eindronde")));
        QCOMPARE(f.model()->rowCount(), 8);
        voerin(pw + 1, QStringLiteral("21-15"));
        QVERIFY2(f.lblmelding->text().contains(QStringLiteral("Poule A nr. 1")),
                 qPrintable(f.lblmelding->text()));
        QVERIFY(!app->gedeeld().avond.uitslag().count(schema().sleutels[std::size_t(pw)]));
        f.cmbpoule->setCurrentIndex(0);

        poulesgespeeld();
        QCOMPARE(rijtekst(pw + 1, 5), QStringLiteral("A1"));
        QCOMPARE(rijtekst(pw + 1, 6), QStringLiteral("B2"));
        // Level without a decider is refused; with one it is taken and decides.
        voerin(pw + 1, QStringLiteral("21-21"));
        QVERIFY(!app->gedeeld().avond.uitslag().count(schema().sleutels[std::size_t(pw)]));
        voerin(pw + 1, QStringLiteral("21-21 (1-3)"));
        QCOMPARE(app->gedeeld().avond.uitslag().at(schema().sleutels[std::size_t(pw)]).beslissing2, 3);
        for (int nr = pw + 2; nr <= pw + 4; ++nr)
            voerin(nr, QStringLiteral("21-15"));
        QCOMPARE(rijtekst(pw + 5, 5), QStringLiteral("B2")); // the decider's winner goes on
        for (int nr = pw + 5; nr <= pw + 8; ++nr)
            voerin(nr, QStringLiteral("21-12"));
        QCOMPARE(app->gedeeld().avond.uitslag().size(), std::size_t(pw + 8));

        // The CSV carries the final round with the decider.
        {
            const QByteArray csv = schemacsv(schema(), app->gedeeld().avond.uitslag());
            QVERIFY(csv.contains(";Score 1;Score 2;Beslissing 1;Beslissing 2\r\n"));
            QVERIFY2(csv.contains(";KF;1;A1;B2;21;21;1;3\r\n"), csv.constData());
        }

        // The final ranking, decided: in its window and under the pools.
        m->meneindstand->trigger();
        frmeindstand& e = *app->eindstandvenster();
        QCOMPARE(e.model()->rowCount(), 12);
        QCOMPARE(e.model()->tekst(0, 1), QStringLiteral("B2"));
        QCOMPARE(e.lbltoelichting->text(), QStringLiteral("Alle plaatsen zijn beslist."));
        m->menstand->trigger();
        QVERIFY(app->standvenster()->grdeindstand->isVisibleTo(app->standvenster()));
        QCOMPARE(app->standvenster()->eindmodel()->rowCount(), 12);

        // A team's slip lists its final-round matches after its pool matches.
        {
            const staat& st = app->gedeeld();
            std::vector<overzichtwedstrijd> w = wedstrijdoverzicht(schema(), st.avond.uitslag());
            vuleindronde(w, berekeneindronde(schema(), st.avond.uitslag(), st.avond.punten()));
            const std::vector<teamoverzicht> slips = teamoverzichten(schema(), w);
            const auto b2 = std::find_if(slips.begin(), slips.end(), [](const teamoverzicht& t) {
                return t.naam == QStringLiteral("B2");
            });
            QVERIFY(b2 != slips.end());
            QCOMPARE(b2->wedstrijden.size(), std::size_t(2 + 3)); // pool, KF, HF, F
            QCOMPARE(b2->wedstrijden.back()->eindronde, QStringLiteral("F"));
        }

        // The bracket window draws every match.
        m->menschemaeindronde->trigger();
        frmschemaeindronde& b = *app->schemaeindrondevenster();
        QCOMPARE(b.picschema->vakken().size(), std::size_t(8));
        QVERIFY(b.picschema->height() > 100);
        QVERIFY(b.comafdrukken->isEnabled());

        // A corrected quarter-final winner: "Nee" keeps everything, "Ja" drops what follows it.
        {
            vragenbeantwoorder nee(false);
            voerin(pw + 2, QStringLiteral("10-21"));
            QCOMPARE(nee.teksten.size(), 1);
            QVERIFY2(nee.teksten[0].contains(QString::number(pw + 5)), qPrintable(nee.teksten[0]));
        }
        QCOMPARE(app->gedeeld().avond.uitslag().size(), std::size_t(pw + 8));
        {
            vragenbeantwoorder ja(true);
            voerin(pw + 2, QStringLiteral("10-21"));
        }
        QVERIFY(app->gedeeld().avond.uitslag().size() < std::size_t(pw + 8));
        QVERIFY(!app->gedeeld().avond.uitslag().count(schema().sleutels[std::size_t(pw + 7)])); // the final
        QCOMPARE(e.lbltoelichting->text().startsWith(QStringLiteral("Nog niet beslist")), true);
        // The scoreboard: the bracket while the final round is on, the final ranking once decided.
        const auto bord = [&] {
            const staat& st = app->gedeeld();
            return QString::fromUtf8(
                scorebordhtml(*st.avond.schema(), st.avond.uitslag(), st.avond.punten()));
        };
        QVERIFY(bord().contains(QStringLiteral("<section class=\"schema\"")));
        QVERIFY(!bord().contains(QStringLiteral("<h2>Poule A</h2>")));
        QVERIFY(f.ongedaanmaken());
        QCOMPARE(app->gedeeld().avond.uitslag().size(), std::size_t(pw + 8));
        QCOMPARE(e.lbltoelichting->text(), QStringLiteral("Alle plaatsen zijn beslist."));
        QVERIFY(bord().contains(QStringLiteral("<h2>Eindstand</h2>")));

        // The bracket through the print dialog, to a PDF file: one landscape page.
        const QString pdf = map.filePath(QStringLiteral("eindronde.pdf"));
        const naadwissel<printerkiezer> kiezer(zetprinterkiezer, [&](QWidget*, QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        meldingenverzamelaar meldingen;
        QTest::mouseClick(b.comafdrukken, Qt::LeftButton);
        QCOMPARE(meldingen.teksten, QStringList());
        QCOMPARE(proef::pdfpaginas(pdf), 1);
        QCOMPARE(proef::pdfbladmaat(pdf), QSizeF(842, 595));

        // The final ranking from its window: printed (the prize list, one portrait page), the whole
        // table copied with Ctrl+C, the window closed with Escape.
        toon(e);
        QVERIFY(e.comafdrukken->isEnabled());
        QCOMPARE(e.comafdrukken->text(), QStringLiteral("&Afdrukken..."));
        QTest::mouseClick(e.comafdrukken, Qt::LeftButton);
        QCOMPARE(meldingen.teksten, QStringList());
        QCOMPARE(proef::pdfpaginas(pdf), 1);
        QCOMPARE(proef::pdfbladmaat(pdf), QSizeF(595, 842));
        e.grdeindstand->setFocus();
        e.grdeindstand->setCurrentIndex(e.model()->index(3, 1));
        QTest::keyClick(e.grdeindstand, Qt::Key_C, Qt::ControlModifier);
        const QStringList regels = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(regels.size(), 12 + 2); // the heads, every team, the last line ended
        QCOMPARE(regels.front(), QStringLiteral("Plaats\tTeam\tPoule"));
        QCOMPARE(regels.at(1), QStringLiteral("1\tB2\tB"));
        // Saved as a CSV file of its own, the type the dialog offers named after it.
        const QString csv = map.filePath(QStringLiteral("eindstand.csv"));
        QString filter;
        const naadwissel<bestandskeuze> opslaan(zetopslaankiezer,
                                                [&](QWidget*, const QString&, const QString& f) {
                                                    filter = f;
                                                    return std::optional<QString>(csv);
                                                });
        QTest::mouseClick(e.comcsv, Qt::LeftButton);
        QCOMPARE(meldingen.teksten, QStringList());
        QVERIFY(filter.startsWith(QStringLiteral("Eindstand (CSV)")));
        const staat& st = app->gedeeld();
        QCOMPARE(proef::leesbytes(csv),
                 eindstandcsv(*st.avond.schema(), st.avond.uitslag(), st.avond.punten()));
        QVERIFY(e.isVisible());
        QTest::keyClick(e.grdeindstand, Qt::Key_Escape);
        QVERIFY(!e.isVisible());
    }

    // Saved as a tournament file and opened again: settings, rows and results of the final round
    // come back, and entry goes on where it stood.
    void bewaren() {
        vierpoules();
        instelling(2, 1, 1);
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        poulesgespeeld();
        const int pw = poulewedstrijden();
        voerin(pw + 1, QStringLiteral("21-21 (3-1)"));
        voerin(pw + 2, QStringLiteral("21-15"));
        const QString pad = map.filePath(QStringLiteral("avond.toernooi"));
        meldingenverzamelaar meldingen;
        QCOMPARE(app->bewaartoernooi(pad).fout(), QString());
        const speelschema voor = schema();
        const uitslagen uitslagenvoor = app->gedeeld().avond.uitslag();
        app.reset();
        start();
        app->opentoernooi(pad);
        QVERIFY2(meldingen.teksten.isEmpty(), qPrintable(meldingen.teksten.join(u'|')));
        QVERIFY(app->gedeeld().avond.schema());
        QCOMPARE(schema().eindronde, voor.eindronde);
        QCOMPARE(schema().rijen, voor.rijen);
        QCOMPARE(app->gedeeld().avond.uitslag(), uitslagenvoor);
        QCOMPARE(app->gedeeld().avond.volgendeeindronde().aantal, 2);
        voerin(pw + 3, QStringLiteral("21-15"));
        QCOMPARE(app->gedeeld().avond.uitslag().size(), uitslagenvoor.size() + 1);
        m->menschemaeindronde->trigger();
        QCOMPARE(app->schemaeindrondevenster()->picschema->vakken().size(), std::size_t(8));
    }

    // In a bound file every settings change is stored at once: before the schedule the settings
    // for the next generation, on a schedule the final round with it. Read as after a crash.
    void gebonden() {
        vierpoules();
        const QString pad = map.filePath(QStringLiteral("gebonden.toernooi"));
        meldingenverzamelaar meldingen;
        QCOMPARE(app->bewaartoernooi(pad).fout(), QString());
        instelling(2, 1, 2);
        leesuitkomst<toernooi> t = leestoernooimetjournaal(pad);
        QVERIFY2(t, qPrintable(t.fout()));
        QCOMPARE(t->wedstrijd.eindronde, (eindrondeinstelling{2, eindschema::kruis, eindplaatsen::alle}));
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        poulesgespeeld();
        instelling(3, 2, 0); // rang, no placement matches
        t = leestoernooimetjournaal(pad);
        QVERIFY2(t, qPrintable(t.fout()));
        QVERIFY(t->schema);
        QCOMPARE(t->schema->eindronde, schema().eindronde);
        QCOMPARE(t->schema->rijen, schema().rijen);
        QCOMPARE(t->uitslag, app->gedeeld().avond.uitslag());
    }

    // Settings changed on a schedule with final-round results ask first; "Nee" keeps them.
    void wijzigen() {
        vierpoules();
        instelling(2, 1, 1);
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        poulesgespeeld();
        const int pw = poulewedstrijden();
        voerin(pw + 1, QStringLiteral("21-15"));
        const uitslagen voor = app->gedeeld().avond.uitslag();
        {
            vragenbeantwoorder nee(false);
            frmeindronde& d = instelling(2, 2, 2); // rang, every place
            QCOMPARE(nee.teksten.size(), 1);
            QVERIFY(d.isVisible());
        }
        QCOMPARE(app->gedeeld().avond.uitslag(), voor);
        QCOMPARE(int(schema().rijen.size()), pw + 8);
        {
            vragenbeantwoorder ja(true);
            instelling(2, 2, 2);
        }
        QCOMPARE(int(schema().rijen.size()), pw + 12); // 8 slots, every place: 4 + 4 + 4
        QCOMPARE(app->gedeeld().avond.uitslag().size(), std::size_t(pw));
        // No final round any more: its rows go, the pool matches and results stay.
        instelling(0, 0, 1);
        QCOMPARE(int(schema().rijen.size()), pw);
        QCOMPARE(app->gedeeld().avond.uitslag().size(), std::size_t(pw));
    }
};

QTEST_MAIN(tst_eindrondeprogramma)
#include "tst_eindrondeprogramma.moc"
