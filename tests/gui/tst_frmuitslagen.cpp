// The results entry window, headless: keyboard entry (Enter stores and moves on to the next open
// match, a refused text stays in the cell with the message beside the grid, an empty cell or
// Delete clears), and the filters by pool, field and team.
#include "frmuitslagen.h"
#include "melding.h"
#include "schema/generatie.h"
#include "uitslagmodel.h"
#include "vensterproef.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

using namespace wp;

namespace {

void maakstaat(staat& s) {
    competitie c;
    c.poules[0].teams = QStringList{QStringLiteral("Rood"), QStringLiteral("Wit"), QStringLiteral("Blauw"),
                                    QStringLiteral("Zwart")};
    // A name in two pools: one team.
    c.poules[1].teams = QStringList{QStringLiteral("Geel"), QStringLiteral("Groen"), QStringLiteral("Rood")};
    c.poules[1].dubbel = true;
    c.aantalpoules = 2;
    c.aantalvelden = 2;
    generatieuitkomst g = stelschemaop(c, werkmap(QStringLiteral(WP_DATAMAP)));
    if (g.gelukt) {
        s.avond.zetschema(maakspeelschema(c, g.schema, g.sleutels), {});
        s.schema = g.schema;
    }
}

} // namespace

class tst_frmuitslagen : public QObject {
    Q_OBJECT
    staat s;
    std::unique_ptr<frmuitslagen> f;

    QTableView* grid() const { return f->grduitslagen; }
    int huidig() const { return grid()->currentIndex().row(); }
    QLineEdit* cel() const { return qobject_cast<QLineEdit*>(grid()->indexWidget(grid()->currentIndex())); }
    const wedstrijdsleutel& sleutel(int rij) const {
        return s.avond.schema()->sleutels[f->model()->getoond()[std::size_t(rij)]];
    }
    // Types `tekst` into row `rij`'s result cell as a user does (the first key opens the cell) and
    // presses Enter. An empty text opens the cell with F2 and empties it.
    void typ(int rij, const QString& tekst) {
        grid()->setCurrentIndex(f->model()->index(rij, 0)); // any column: the result cell is current
        QCOMPARE(grid()->currentIndex().column(), uitslagmodel::uitslagkolom);
        if (tekst.isEmpty()) {
            QTest::keyClick(grid(), Qt::Key_F2);
            QVERIFY(cel());
            cel()->clear();
        } else {
            QTest::keyClick(grid(), tekst.at(0).toLatin1());
            QVERIFY(cel());
            QTest::keyClicks(cel(), tekst.mid(1));
        }
        QTest::keyClick(cel(), Qt::Key_Return);
    }

private Q_SLOTS:
    void init() {
        maakstaat(s);
        QVERIFY(s.avond.schema());
        QCOMPARE(s.avond.schema()->rijen.size(), std::size_t(6 + 6));
        f = std::make_unique<frmuitslagen>(s);
        f->show();
    }
    void cleanup() { f.reset(); }

    // What came in from a phone since is never put over unasked: an undo step whose match holds
    // another result now, and a result typed on a row a phone has just filled. "Nee" changes
    // nothing; "Ja" does the step.
    void nietoverelders_data() {
        QTest::addColumn<bool>("ja");
        QTest::newRow("nee") << false;
        QTest::newRow("ja") << true;
    }
    void nietoverelders() {
        QFETCH(bool, ja);
        const auto telefoon = [this](int rij, const uitslag& u) {
            QVERIFY(s.avond.netwerkuitslag({QStringLiteral("2026-12-24T20:00:00"), QStringLiteral("Veld 1"),
                                            QStringLiteral("10.0.0.7"), sleutel(rij), u,
                                            QStringLiteral("id-%1").arg(rij)}));
        };
        typ(2, QStringLiteral("21-15"));
        QVERIFY(f->ongedaanmaken());
        telefoon(2, {3, 4});
        {
            vragenbeantwoorder antwoord(ja);
            QCOMPARE(f->opnieuwdoen(), ja);
            QCOMPARE(antwoord.teksten.size(), 1);
            QVERIFY(antwoord.teksten.front().contains(QStringLiteral("3-4")));
        }
        QCOMPARE(s.avond.uitslag().at(sleutel(2)), (ja ? uitslag{21, 15} : uitslag{3, 4}));
        if (!ja)
            QVERIFY(f->lblmelding->text().contains(QStringLiteral("3-4")));

        telefoon(4, {5, 5});
        {
            vragenbeantwoorder antwoord(ja);
            typ(4, QStringLiteral("6-6"));
            QCOMPARE(antwoord.teksten.size(), 1);
            QVERIFY(antwoord.teksten.front().contains(QStringLiteral("5-5")));
        }
        QCOMPARE(s.avond.uitslag().at(sleutel(4)), (ja ? uitslag{6, 6} : uitslag{5, 5}));
        // A later correction of one's own is not asked about again.
        if (ja) {
            vragenbeantwoorder geen(false);
            typ(4, QStringLiteral("7-6"));
            QVERIFY(geen.teksten.isEmpty());
        }
    }

    void toontschema() {
        QCOMPARE(f->windowTitle(), QStringLiteral("Uitslagen"));
        QCOMPARE(f->model()->rowCount(), 12);
        QCOMPARE(f->model()->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Uitslag"));
        QCOMPARE(f->model()->tekst(0, 0), QStringLiteral("1"));
        QCOMPARE(f->model()->tekst(0, 3), QStringLiteral("A"));
        QCOMPARE(f->model()->tekst(0, 7), QString());
        QCOMPARE(huidig(), 0); // the first match without a result
    }

    void invoer_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("goed");
        QTest::addColumn<int>("score1");
        QTest::addColumn<int>("score2");
        QTest::newRow("streep") << QStringLiteral("21-15") << true << 21 << 15;
        QTest::newRow("spatie") << QStringLiteral("21 15") << true << 21 << 15;
        QTest::newRow("spaties om de streep") << QStringLiteral(" 3 - 0 ") << true << 3 << 0;
        QTest::newRow("grenzen") << QStringLiteral("0-999") << true << 0 << 999;
        QTest::newRow("te groot") << QStringLiteral("1000-1") << false << 0 << 0;
        QTest::newRow("een getal") << QStringLiteral("21") << false << 0 << 0;
        QTest::newRow("negatief") << QStringLiteral("-1 3") << false << 0 << 0;
        QTest::newRow("letters") << QStringLiteral("aa-bb") << false << 0 << 0;
        QTest::newRow("drie getallen") << QStringLiteral("1 2 3") << false << 0 << 0;
    }
    void invoer() {
        QFETCH(QString, tekst);
        QFETCH(bool, goed);
        QFETCH(int, score1);
        QFETCH(int, score2);
        QSignalSpy gewijzigd(&s.avond, &toernooiavond::gewijzigd);
        typ(2, tekst);
        if (goed) {
            QCOMPARE(s.avond.uitslag().size(), std::size_t(1));
            QCOMPARE(s.avond.uitslag().at(sleutel(2)), (uitslag{score1, score2}));
            QCOMPARE(f->model()->tekst(2, 7), uitslagtekst({score1, score2}));
            QVERIFY(!cel());       // the cell closed
            QCOMPARE(huidig(), 3); // on to the next match without a result
            QCOMPARE(gewijzigd.count(), 1);
            QCOMPARE(gewijzigd.at(0).at(0).value<avondwijziging>().poule, sleutel(2).poule);
        } else {
            QVERIFY(s.avond.uitslag().empty());
            QCOMPARE(gewijzigd.count(), 0);
            // Refused in the window itself: the message names the match and the text, which
            // stays in the open cell to be corrected.
            QVERIFY2(f->lblmelding->text().contains(QStringLiteral("Wedstrijd 3")),
                     qPrintable(f->lblmelding->text()));
            QVERIFY(f->lblmelding->text().contains(tekst));
            QVERIFY(cel());
            QCOMPARE(cel()->text(), tekst);
            QCOMPARE(huidig(), 2);
        }
    }

    void enterslaatingevuldeover() {
        typ(1, QStringLiteral("1-0"));
        typ(2, QStringLiteral("2-0"));
        typ(0, QStringLiteral("3-0"));
        QCOMPARE(huidig(), 3); // 1 and 2 have results already
        // The last match: round to the first one still open.
        typ(11, QStringLiteral("4-4"));
        QCOMPARE(huidig(), 3);
        // Nothing open any more: Enter stays where it is.
        for (int r = 3; r < 11; ++r)
            typ(r, QStringLiteral("1 1"));
        typ(5, QStringLiteral("2 2"));
        QCOMPARE(huidig(), 5);
        QCOMPARE(s.avond.uitslag().size(), std::size_t(12));
    }

    // Where Enter goes follows every way a result changes: cleared, taken back, or stored
    // elsewhere and told by key (a result from the network).
    void enternawijzigingen() {
        for (int r = 0; r < 12; ++r)
            if (r != 6)
                typ(r, QStringLiteral("1-1"));
        QCOMPARE(huidig(), 6); // round to the top
        typ(3, QString());
        typ(2, QStringLiteral("2-2"));
        QCOMPARE(huidig(), 3);
        QVERIFY(f->ongedaanmaken());
        QVERIFY(f->ongedaanmaken()); // 3 has its result again
        typ(4, QStringLiteral("3-3"));
        QCOMPARE(huidig(), 6);
        // Results from elsewhere (the network): the window follows the evening's notification.
        QVERIFY(s.avond.voerin({{sleutel(6), uitslag{5, 5}}, {sleutel(8), std::nullopt}}));
        typ(5, QStringLiteral("1-2"));
        QCOMPARE(huidig(), 8);
    }

    void legewist() {
        typ(4, QStringLiteral("21-15"));
        QSignalSpy gewijzigd(&s.avond, &toernooiavond::gewijzigd);
        typ(4, QString());
        QVERIFY(s.avond.uitslag().empty());
        QCOMPARE(f->model()->tekst(4, 7), QString());
        QCOMPARE(huidig(), 4); // clearing stays on the match
        QCOMPARE(gewijzigd.count(), 1);
        // Delete in the grid clears too; on a match without a result it changes nothing.
        typ(4, QStringLiteral("1-2"));
        grid()->setCurrentIndex(f->model()->index(4, 7));
        QTest::keyClick(grid(), Qt::Key_Delete);
        QVERIFY(s.avond.uitslag().empty());
        QTest::keyClick(grid(), Qt::Key_Delete);
        QCOMPARE(gewijzigd.count(), 3);
    }

    void zelfdeuitslaggeensignaal() {
        typ(0, QStringLiteral("5-3"));
        QSignalSpy gewijzigd(&s.avond, &toernooiavond::gewijzigd);
        typ(0, QStringLiteral("5 3"));
        QCOMPARE(gewijzigd.count(), 0);
    }

    void filters() {
        QCOMPARE(f->cmbpoule->count(), 3); // "Alle", A, B
        QCOMPARE(f->cmbveld->count(), 3);  // "Alle", 1, 2
        QCOMPARE(f->cmbpoule->itemText(0), QStringLiteral("Alle"));
        // "Rood" stands in pools A and B and is offered once.
        int rood = 0;
        for (int i = 0; i < f->cmbteam->count(); ++i)
            rood += f->cmbteam->itemText(i) == QStringLiteral("Rood");
        QCOMPARE(rood, 1);
        QCOMPARE(f->cmbteam->count(), 1 + 6);

        f->cmbpoule->setCurrentIndex(f->cmbpoule->findText(QStringLiteral("B")));
        QCOMPARE(f->model()->rowCount(), 6);
        for (int r = 0; r < 6; ++r)
            QCOMPARE(f->model()->tekst(r, 3), QStringLiteral("B"));
        f->cmbteam->setCurrentIndex(f->cmbteam->findText(QStringLiteral("Groen")));
        QCOMPARE(f->model()->rowCount(), 4); // both legs against each of the two others
        f->cmbveld->setCurrentIndex(f->cmbveld->findText(QStringLiteral("1")));
        for (int r = 0; r < f->model()->rowCount(); ++r) {
            QCOMPARE(f->model()->tekst(r, 4), QStringLiteral("1"));
            QVERIFY(f->model()->tekst(r, 5) == QStringLiteral("Groen") ||
                    f->model()->tekst(r, 6) == QStringLiteral("Groen"));
        }
        // Entering in a narrowed list stores the match shown, and Enter stays within the list.
        f->cmbveld->setCurrentIndex(0);
        typ(1, QStringLiteral("7-7"));
        QCOMPARE(s.avond.uitslag().size(), std::size_t(1));
        QCOMPARE(s.avond.uitslag().begin()->first, sleutel(1));
        QCOMPARE(sleutel(1).poule, 2);
        QCOMPARE(huidig(), 2);
        f->cmbpoule->setCurrentIndex(0);
        f->cmbteam->setCurrentIndex(0);
        QCOMPARE(f->model()->rowCount(), 12);
    }

    // The grid has the focus on the first open match: at opening, after a filter chosen by
    // keyboard, and when the window is active again after another.
    void focusopeerstopen() {
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        QCOMPARE(QApplication::focusWidget(), grid());
        QCOMPARE(huidig(), 0);
        typ(0, QStringLiteral("1-0"));
        typ(1, QStringLiteral("1-0"));
        grid()->setCurrentIndex(f->model()->index(7, 0));
        QWidget ander;
        ander.show();
        ander.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ander));
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        QCOMPARE(QApplication::focusWidget(), grid());
        QCOMPARE(huidig(), 2);

        f->cmbpoule->setFocus();
        QTest::keyClick(f->cmbpoule, Qt::Key_Down); // "A"
        QCOMPARE(f->cmbpoule->currentText(), QStringLiteral("A"));
        QCOMPARE(QApplication::focusWidget(), grid());
        QCOMPARE(f->model()->tekst(huidig(), 0), QStringLiteral("4"));
    }

    // A score typed in a filter box is not lost: it lands in the grid's current match.
    void cijfersinfiltergaannaarrooster() {
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        grid()->setCurrentIndex(f->model()->index(4, 0));
        f->cmbteam->setFocus();
        const QString team = f->cmbteam->currentText();
        QTest::keyClick(f->cmbteam, '3');
        QVERIFY(cel());
        QCOMPARE(cel()->text(), QStringLiteral("3"));
        QTest::keyClicks(cel(), QStringLiteral("-1"));
        QTest::keyClick(cel(), Qt::Key_Return);
        QCOMPARE(s.avond.uitslag().at(sleutel(4)), (uitslag{3, 1}));
        QCOMPARE(f->cmbteam->currentText(), team);
    }

    void sneltoetsen() {
        const QList<QLabel*> labels{f->lblpoule, f->lblveld, f->lblteam, f->lblganaar};
        const QList<QWidget*> maatjes{f->cmbpoule, f->cmbveld, f->cmbteam, f->txtganaar};
        QSet<QChar> letters;
        for (qsizetype i = 0; i < labels.size(); ++i) {
            QCOMPARE(labels[i]->buddy(), maatjes[i]);
            const qsizetype amp = labels[i]->text().indexOf(QLatin1Char('&'));
            QVERIFY(amp >= 0);
            letters.insert(labels[i]->text().at(amp + 1).toLower());
        }
        QCOMPARE(letters.size(), labels.size());
        QCOMPARE(f->lblpoule->text(), QStringLiteral("&Poule"));
        QCOMPARE(f->lblveld->text(), QStringLiteral("&Veld"));
        QCOMPARE(f->lblteam->text(), QStringLiteral("&Team"));
    }

    // Stored, overwritten and cleared results go back one step at a time with Ctrl+Z and come
    // again with Ctrl+Shift+Z; the message line names each.
    void ongedaanenopnieuw() {
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        QVERIFY(!f->menongedaan->isEnabled());
        typ(0, QStringLiteral("15-21"));
        QCOMPARE(f->lblmelding->text(), QStringLiteral("Wedstrijd 1: %1 \u2013 %2 15-21.")
                                            .arg(f->model()->tekst(0, 5), f->model()->tekst(0, 6)));
        typ(0, QStringLiteral("21-15"));
        QCOMPARE(f->lblmelding->text(), QStringLiteral("Wedstrijd 1: 21-15 (was 15-21)."));
        grid()->setCurrentIndex(f->model()->index(0, 0));
        QTest::keyClick(grid(), Qt::Key_Backspace);
        QVERIFY(s.avond.uitslag().empty());
        QCOMPARE(f->lblmelding->text(), QStringLiteral("Wedstrijd 1: uitslag 21-15 gewist."));
        typ(3, QStringLiteral("2-2"));

        QSignalSpy gewijzigd(&s.avond, &toernooiavond::gewijzigd);
        QTest::keyClick(grid(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(s.avond.uitslag().empty());
        QCOMPARE(f->lblmelding->text(), QStringLiteral("Ongedaan gemaakt: wedstrijd 4 weer zonder uitslag."));
        QTest::keyClick(grid(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(s.avond.uitslag().at(sleutel(0)), (uitslag{21, 15}));
        QCOMPARE(f->lblmelding->text(), QStringLiteral("Ongedaan gemaakt: wedstrijd 1 weer 21-15."));
        QCOMPARE(f->model()->tekst(0, 7), QStringLiteral("21-15"));
        QTest::keyClick(grid(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(grid(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(s.avond.uitslag().empty());
        QVERIFY(!f->menongedaan->isEnabled());
        QVERIFY(!f->ongedaanmaken());
        QCOMPARE(gewijzigd.count(), 4);

        QTest::keyClick(grid(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(s.avond.uitslag().at(sleutel(0)), (uitslag{15, 21}));
        QCOMPARE(f->lblmelding->text(), QStringLiteral("Opnieuw gedaan: wedstrijd 1 15-21."));
        // A new change forgets what could be redone.
        typ(5, QStringLiteral("1-1"));
        QVERIFY(!f->menopnieuw->isEnabled());
        QVERIFY(!f->opnieuwdoen());
    }

    // A stored result is told in the window's own colour, a refusal in the error colour; Esc
    // clears the line. Ctrl+G goes to a match by number, opening the filters when it is hidden.
    void meldingenenganaar() {
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        typ(1, QStringLiteral("x"));
        QVERIFY(f->lblmelding->styleSheet().contains(QStringLiteral("color")));
        QTest::keyClick(cel(), Qt::Key_Escape);
        typ(1, QStringLiteral("2-6"));
        QVERIFY(f->lblmelding->styleSheet().isEmpty());
        QVERIFY(!f->lblmelding->text().isEmpty());
        QTest::keyClick(grid(), Qt::Key_Escape);
        QVERIFY(f->lblmelding->text().isEmpty());

        const QString inA = f->model()->tekst(0, 0); // the first match is one of pool A
        QCOMPARE(f->model()->tekst(0, 3), QStringLiteral("A"));
        f->cmbpoule->setCurrentIndex(f->cmbpoule->findText(QStringLiteral("B")));
        QTest::keyClick(grid(), Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), f->txtganaar);
        QTest::keyClicks(f->txtganaar, inA);
        QTest::keyClick(f->txtganaar, Qt::Key_Return);
        QCOMPARE(f->cmbpoule->currentIndex(), 0);
        QCOMPARE(f->model()->rowCount(), 12);
        QCOMPARE(f->model()->tekst(huidig(), 0), inA);
        QCOMPARE(QApplication::focusWidget(), grid());
        QVERIFY(!f->ganaarwedstrijd(QStringLiteral("99")));
        QCOMPARE(f->lblmelding->text(), QStringLiteral("Er is geen wedstrijd 99."));
    }

    // Extra width goes to the two name columns alike; at the least size every control is whole;
    // a name shows whole as its cell's tooltip.
    void kolommenenminimum() {
        QHeaderView* kop = grid()->horizontalHeader();
        const int naam1 = kop->sectionSize(5), naam2 = kop->sectionSize(6), nr = kop->sectionSize(0);
        f->resize(f->width() + 300, f->height());
        QTRY_VERIFY(kop->sectionSize(5) > naam1);
        QVERIFY(std::abs((kop->sectionSize(5) - naam1) - (kop->sectionSize(6) - naam2)) <= 1);
        QCOMPARE(kop->sectionSize(0), nr);
        f->resize(f->minimumSize());
        const QList<QWidget*> alles{f->lblpoule,     f->cmbpoule,  f->lblveld,    f->cmbveld,
                                    f->lblteam,      f->cmbteam,   f->lblganaar,  f->txtganaar,
                                    f->grduitslagen, f->lbluitleg, f->lblmelding, f->lblopgeslagen};
        proef::binnen(f.get(), alles);
        QCOMPARE(f->model()->data(f->model()->index(0, 5), Qt::ToolTipRole).toString(),
                 f->model()->tekst(0, 5));
    }

    void zonderschema() {
        staat leeg;
        frmuitslagen g(leeg);
        QCOMPARE(g.model()->rowCount(), 0);
        QVERIFY(!g.voerin(0, QStringLiteral("1-0")));
        QCOMPARE(g.cmbpoule->count(), 1);
        // The window says why it is empty instead of showing an empty grid.
        g.show();
        QVERIFY(g.lblleeg->isVisible());
        QVERIFY(!g.grduitslagen->isVisible());
        QCOMPARE(g.lblleeg->text(),
                 QStringLiteral("Nog geen wedstrijdschema: vul de poules in en kies Genereren."));
    }
};

QTEST_MAIN(tst_frmuitslagen)
#include "tst_frmuitslagen.moc"
