/*
 * Drives the query dialog by mouse clicks next to a results window, so that a choice is followed
 * all the way to the match rows left on screen. Each test builds its own opzet, which holds the
 * pools, the schedule, both windows and a log of the dialog's calls. The dialog reads the pools
 * through one callback and hands its choice to the other, which logs it and passes it on to the
 * results window. Tests of the choice therefore check the call as well as the rows. The last two
 * tests are about which activations reset the dialog.
 */
#include "frmquery.h"
#include "result.h"
#include "schemamodel.h"
#include "twips.h"
#include "vensterproef.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace wp;

namespace {
// Builds a schedule row with its texts padded to fixed widths: rij(2, "B", 2, "Rood", "Blauw")
// starts with "2" and four spaces, and gives "Rood" 21 spaces to fill 25. A longer text is not cut
// off. Filters are called with the bare text, so they have to match despite this padding.
schemarij rij(int nr, const char* poule, int veld, const char* s1, const char* s2) {
    auto vast = [](const QString& t, int b) { return t.leftJustified(b, QLatin1Char(' ')); };
    return {vast(QString::number(nr), 5),     QStringLiteral("1    "),
            QStringLiteral("9 :30"),          vast(QString::fromLatin1(poule), 1),
            vast(QString::number(veld), 1),   vast(QString::fromLatin1(s1), 25),
            vast(QString::fromLatin1(s2), 25)};
}

// Two pools with a team called Rood in each, a team named 2, three fields.
struct opzet {
    competitie c;
    staat s;
    result venster{s};
    QList<std::pair<selectiekolom, QString>> aanroepen;
    // The pools are copied afresh at each call, so a test can change `c` after construction and
    // the dialog sees it the next time it asks. Both callbacks hold `this` and use the members
    // declared above.
    frmquery dialoog{[this] { return c; },
                     [this](selectiekolom k, const QString& w) {
                         aanroepen.append({k, w});
                         venster.toonselectie(k, w);
                     }};
    opzet() {
        // Only the first two pools count. The third is filled all the same, so that a list which
        // ignored this number would show its team; one test raises the number to 3 later.
        c.aantalpoules = 2;
        c.aantalvelden = 3;
        c.poules[0].teams = QStringList{QStringLiteral("Rood"), QStringLiteral("wit"), QStringLiteral("2")};
        c.poules[1].teams = QStringList{QStringLiteral("Rood"), QStringLiteral("Blauw")};
        c.poules[2].teams = QStringList{QStringLiteral("Verborgen")}; // pool 3 is not shown
        // Match 3 puts the team named 2 on field 3, so a filter on the text "2" meets a field in
        // some rows and a team in another.
        s.schema = schematabel{rij(1, "A", 1, "Rood", "wit"), rij(2, "B", 2, "Rood", "Blauw"),
                               rij(3, "A", 3, "2", "Rood"), rij(4, "A", 2, "wit", "2"),
                               rij(5, "B", 1, "Blauw", "Rood")};
        venster.show();
        // Starts with all five matches shown, the state against which the tests measure a filter.
        venster.toonselectie(selectiekolom::alles, QStringLiteral("0"));
    }
};

// Shows `w` and makes it the active window.
bool actief(QWidget& w) {
    // Activation is only a request to the platform, so the result is false if the window has not
    // become active before the wait times out.
    w.show();
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
}

// Keeps the order and the duplicates of the list, so a comparison checks the sorting too.
QStringList lijst(const frmquery& d) {
    QStringList uit;
    for (int i = 0; i < d.lstmatch->count(); ++i)
        uit << d.lstmatch->item(i)->text();
    return uit;
}

// The match numbers on show, in row order, trimmed because rij pads them to five characters.
QStringList nummers(const result& w) {
    QStringList uit;
    for (int r = 0; r < w.model()->getoond(); ++r)
        uit << w.model()->tekst(r, 0).trimmed();
    return uit;
}

// Selects by a real click, so the dialog must be visible. The click goes to the viewport, whose
// coordinates visualItemRect uses. Of two equal names, such as Rood, the first is taken.
void kies(frmquery& d, const QString& tekst) {
    const QList<QListWidgetItem*> items = d.lstmatch->findItems(tekst, Qt::MatchExactly);
    QVERIFY(!items.isEmpty());
    QTest::mouseClick(d.lstmatch->viewport(), Qt::LeftButton, {},
                      d.lstmatch->visualItemRect(items.first()).center());
    // value(0) gives null when nothing is selected, so a missed click fails the comparison instead
    // of reading past the end.
    QCOMPARE(d.lstmatch->selectedItems().value(0), items.first());
}
} // namespace

class tst_frmquery : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opbouw() {
        opzet o;
        frmquery& d = o.dialoog;
        QCOMPARE(d.windowTitle(), QStringLiteral("Query"));
        // At 15 twips to the pixel this is 303 by 188.
        QCOMPARE(d.size(), QSize(twipsnaarpixels(4545), twipsnaarpixels(2820)));
        // Equal limits mean the user cannot resize the dialog.
        QCOMPARE(d.minimumSize(), d.maximumSize());
        QVERIFY(!d.isModal());
        QVERIFY(!(d.windowFlags() & Qt::WindowSystemMenuHint));
        QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
        QStringList opties;
        for (QRadioButton* r : d.Option1)
            opties << r->objectName() + QLatin1Char('=') + r->text();
        QCOMPARE(opties, (QStringList{QStringLiteral("Option10=Poule"), QStringLiteral("Option11=Veld"),
                                      QStringLiteral("Option12=Speler")}));
        QCOMPARE(d.Command1->text(), QStringLiteral("&Annuleren"));
        QCOMPARE(d.Command2->text(), QStringLiteral("&Ok"));
        // The order counts for the focus check: Ok comes before Annuleren here, although it stands
        // to the right of it on screen.
        const QList<QWidget*> besturingen{d.Option1[0], d.Option1[1], d.Option1[2],
                                          d.lstmatch,   d.Command2,   d.Command1};
        proef::binnen(&d, besturingen);
        proef::geenoverlap(besturingen);
        proef::focusvolgorde(besturingen);
        // The options stand in a column left of the list, the buttons below both.
        for (QRadioButton* r : d.Option1)
            QVERIFY(r->geometry().right() < d.lstmatch->x());
        QVERIFY(d.Command1->y() > d.lstmatch->geometry().bottom());
        QVERIFY(d.Command1->x() < d.Command2->x());
    }

    void lijsten_data() {
        QTest::addColumn<int>("optie");
        QTest::addColumn<QStringList>("verwacht");
        QTest::newRow("Poule") << 0 << QStringList{QStringLiteral("A"), QStringLiteral("B")};
        QTest::newRow("Veld") << 1
                              << QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
        // Alphabetical over all shown pools, case aside; the name of two pools listed twice.
        QTest::newRow("Speler") << 2
                                << QStringList{QStringLiteral("2"), QStringLiteral("Blauw"),
                                               QStringLiteral("Rood"), QStringLiteral("Rood"),
                                               QStringLiteral("wit")};
    }
    void lijsten() {
        QFETCH(int, optie);
        QFETCH(QStringList, verwacht);
        opzet o;
        o.dialoog.show();
        // A newly shown dialog already lists the pools, before any option is clicked.
        QCOMPARE(lijst(o.dialoog), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        QTest::mouseClick(o.dialoog.Option1[std::size_t(optie)], Qt::LeftButton);
        QVERIFY(o.dialoog.Option1[std::size_t(optie)]->isChecked());
        QCOMPARE(lijst(o.dialoog), verwacht);
    }

    void zonderkeuzealles_data() {
        QTest::addColumn<int>("optie");
        QTest::newRow("Poule") << 0;
        QTest::newRow("Veld") << 1;
        QTest::newRow("Speler") << 2;
    }
    void zonderkeuzealles() {
        QFETCH(int, optie);
        opzet o;
        // Narrows the window to matches 2 and 5 first; otherwise the five rows at the end would
        // prove nothing about Ok.
        o.venster.toonselectie(selectiekolom::speler, QStringLiteral("Blauw"));
        o.dialoog.show();
        QTest::mouseClick(o.dialoog.Option1[std::size_t(optie)], Qt::LeftButton);
        QTest::mouseClick(o.dialoog.Command2, Qt::LeftButton);
        QVERIFY(o.dialoog.isHidden());
        QCOMPARE(o.aanroepen.size(), 1);
        QCOMPARE(o.aanroepen[0].first, selectiekolom::alles);
        QCOMPARE(nummers(o.venster).size(), 5);
    }

    void keuze_data() {
        QTest::addColumn<int>("optie");
        QTest::addColumn<QString>("waarde");
        QTest::addColumn<selectiekolom>("kolom");
        QTest::addColumn<QStringList>("verwacht");
        // The second text is the bare list entry, which must also arrive unchanged in the
        // callback.
        QTest::newRow("poule B") << 0 << QStringLiteral("B") << selectiekolom::poule
                                 << QStringList{QStringLiteral("2"), QStringLiteral("5")};
        // Field 2 also meets the matches in which the team named 2 plays first.
        QTest::newRow("veld 2 en team 2")
            << 1 << QStringLiteral("2") << selectiekolom::veld
            << QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
        // Blauw plays second in match 2 and first in match 5.
        QTest::newRow("speler eerst of tweede") << 2 << QStringLiteral("Blauw") << selectiekolom::speler
                                                << QStringList{QStringLiteral("2"), QStringLiteral("5")};
        // One name in two pools: the matches of both teams.
        QTest::newRow("naam in twee poules") << 2 << QStringLiteral("Rood") << selectiekolom::speler
                                             << QStringList{QStringLiteral("1"), QStringLiteral("2"),
                                                            QStringLiteral("3"), QStringLiteral("5")};
    }
    void keuze() {
        QFETCH(int, optie);
        QFETCH(QString, waarde);
        QFETCH(selectiekolom, kolom);
        QFETCH(QStringList, verwacht);
        opzet o;
        o.dialoog.show();
        QTest::mouseClick(o.dialoog.Option1[std::size_t(optie)], Qt::LeftButton);
        kies(o.dialoog, waarde);
        QTest::mouseClick(o.dialoog.Command2, Qt::LeftButton);
        QVERIFY(o.dialoog.isHidden());
        // Comparing the whole log also proves that Ok made a single call.
        QCOMPARE(o.aanroepen, (QList<std::pair<selectiekolom, QString>>{{kolom, waarde}}));
        QCOMPARE(nummers(o.venster), verwacht);
    }

    void laattoegevoegdteam() {
        opzet o;
        // Added after the schedule was made: the dialog offers the team, but no match has it.
        o.c.poules[1].teams.append(QStringLiteral("Groen"));
        o.dialoog.show();
        QTest::mouseClick(o.dialoog.Option1[2], Qt::LeftButton);
        QVERIFY(lijst(o.dialoog).contains(QStringLiteral("Groen")));
        kies(o.dialoog, QStringLiteral("Groen"));
        QTest::mouseClick(o.dialoog.Command2, Qt::LeftButton);
        QCOMPARE(o.venster.rijtal(), 2); // header and the empty row only
    }

    void annuleren() {
        opzet o;
        o.dialoog.show();
        QTest::mouseClick(o.dialoog.Option1[2], Qt::LeftButton);
        // A choice is made first, so that cancelling has something to discard.
        kies(o.dialoog, QStringLiteral("Blauw"));
        QTest::mouseClick(o.dialoog.Command1, Qt::LeftButton);
        QVERIFY(o.dialoog.isHidden());
        QVERIFY(o.aanroepen.isEmpty());
        QCOMPARE(nummers(o.venster).size(), 5);
    }

    // Every activation within the program starts again at "Poule" with the pool letters.
    void activeringherstelt() {
        opzet o;
        frmquery& d = o.dialoog;
        QVERIFY(actief(d));
        QTest::mouseClick(d.Option1[2], Qt::LeftButton);
        // Three teams of pool A and two of pool B.
        QCOMPARE(lijst(d).size(), 5);

        o.venster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&o.venster));
        QVERIFY(d.Option1[2]->isChecked()); // nothing changes while it is in the background
        // The pools may have changed meanwhile: the list shows the state at activation.
        o.c.aantalpoules = 3;
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QVERIFY(d.Option1[0]->isChecked());
        QCOMPARE(lijst(d), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));

        // A new showing resets as well.
        QTest::mouseClick(d.Option1[1], Qt::LeftButton);
        // Hides the dialog first, since show() on a visible window does nothing. The checks follow
        // without waiting for activation, so the reset must be done once show() returns.
        QTest::mouseClick(d.Command1, Qt::LeftButton);
        d.show();
        QVERIFY(d.Option1[0]->isChecked());
        QCOMPARE(lijst(d).size(), 3);
    }

    // Switching to another application and back is no activation within the program. The
    // offscreen platform cannot switch applications, so the test plays the platform's part: the
    // focus leaves every window of the program, then the dialog is activated again.
    void andertoepassing() {
        opzet o;
        frmquery& d = o.dialoog;
        QVERIFY(actief(d));
        QTest::mouseClick(d.Option1[2], Qt::LeftButton);

        // Emitting the signal moves no real focus; it only tells listeners that no window of the
        // program has it. The activation sent next must then leave the option and the list alone.
        Q_EMIT qGuiApp->focusWindowChanged(nullptr);
        QEvent terug(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&d, &terug);
        QVERIFY(d.Option1[2]->isChecked());
        QCOMPARE(lijst(d).size(), 5);

        // Out of the program, back through the results window, then into the dialog: that counts.
        Q_EMIT qGuiApp->focusWindowChanged(d.windowHandle());
        // The results window gets the focus after the program had lost it, so the dialog is now
        // entered from a window of the program and must reset.
        Q_EMIT qGuiApp->focusWindowChanged(nullptr);
        Q_EMIT qGuiApp->focusWindowChanged(o.venster.windowHandle());
        QEvent weer(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&d, &weer);
        QVERIFY(d.Option1[0]->isChecked());
        QCOMPARE(lijst(d), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    }
};

// The test class is declared in this source file, so its moc output has to be included after it.
QTEST_MAIN(tst_frmquery)
#include "tst_frmquery.moc"
