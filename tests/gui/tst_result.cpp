/*
 * Exercises the match list window: filling it by hand or from the schedule in a staat, filtering
 * it, copying cells, handing out rows to print, and closing. The expected values mostly come from
 * one padded sample of six matches, where the match with number n stands at index n - 1. Texts are
 * checked at two levels: the window's own model gives them with their padding, the view's model
 * gives what the user sees. Row counts include the header and the closing empty row, so an empty
 * window counts 2 and the full sample 8.
 */
#include "klembord.h"
#include "result.h"
#include "schemamodel.h"
#include "twips.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

using namespace wp;

namespace {
// Cells stand in column order: number, round, time, pool, field, first and second player. Round
// and time are the same in each row, so no test can tell rows apart by them.
schemarij rij(const QString& nr, const QString& poule, const QString& veld, const QString& s1,
              const QString& s2) {
    return {nr, QStringLiteral("1    "), QStringLiteral("9 :30"), poule, veld, s1, s2};
}

// Pads on the right and never cuts: vast("Wit", 25) gives "Wit" and 22 blanks, while a text longer
// than breedte keeps its full length.
QString vast(const char* t, int breedte) {
    return QString::fromLatin1(t).leftJustified(breedte, QLatin1Char(' '));
}

// Padded as results.dat's fields are: a team named 3, one with a leading blank, a team in two
// pools under one name.
schematabel voorbeeld() {
    // The pointer from QByteArray::number lives until the end of the full expression, long enough
    // because vast copies the text into a QString.
    auto r = [](int nr, const char* poule, const char* veld, const char* s1, const char* s2) {
        return rij(vast(QByteArray::number(nr).constData(), 5), vast(poule, 1), vast(veld, 1), vast(s1, 25),
                   vast(s2, 25));
    };
    // Keep the numbers consecutive from 1: toonselectie finds the source row of a match by its
    // number minus one.
    return {r(1, "A", "1", "Rood", "Wit"),   r(2, "A", "2", "3", "Rood"), r(3, "B", "3", "Blauw", " Geel"),
            r(4, "B", "1", "Geel", "Blauw"), r(5, "A", "3", "Wit", "3"),  r(6, "C", "2", "Rood", "Zwart")};
}

// The match numbers on show, in order. Counting to getoond leaves out the closing empty row, and
// trimming removes the padding to five, so the result compares with plain "1", "2".
QStringList nummers(const result& w) {
    QStringList uit;
    for (int r = 0; r < w.model()->getoond(); ++r)
        uit << w.model()->tekst(r, 0).trimmed();
    return uit;
}

// Equal to the viewport width when the columns leave neither a gap nor an overflow.
int kolomsom(const result& w) {
    int som = 0;
    for (int k = 0; k < 7; ++k)
        som += w.grid()->columnWidth(k);
    return som;
}

// The grid always ends with one empty row; checked through the view's own model.
void controleerlegeslotrij(const result& w) {
    // A failing QCOMPARE returns from this helper only; the test is marked as failed, but its
    // caller runs on.
    const QAbstractItemModel* m = w.grid()->model();
    // The view's model does not count the header as a row, rijtal does: without matches that is 1
    // against 2.
    QCOMPARE(m->rowCount() + 1, w.rijtal());
    const int laatste = m->rowCount() - 1;
    for (int k = 0; k < 7; ++k)
        QCOMPARE(m->data(m->index(laatste, k)).toString(), QString());
}
} // namespace

// In each test the staat is declared before the window, so that it is destroyed after it: the
// window goes on reading the staat when toonselectie is called.
class tst_result : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void venster() {
        staat s;
        result w(s);
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Resultaten"));
        QCOMPARE(w.size(), QSize(twipsnaarpixels(6345), twipsnaarpixels(4920)));
        // It can be made larger, not smaller.
        QCOMPARE(w.minimumSize(), w.size());
        QVERIFY(w.maximumSize().width() > w.width() && w.maximumSize().height() > w.height());
        QCOMPARE(w.grid()->objectName(), QStringLiteral("result"));
        // Closing deletes the window, so one that lives on the stack, as here, must not be closed.
        // Only sluitenverwijdert closes its window, and it makes that one with new.
        QVERIFY(w.testAttribute(Qt::WA_DeleteOnClose));

        const QStringList koppen{QStringLiteral("Nr."),     QStringLiteral("Ronde"),
                                 QStringLiteral("Tijd"),    QStringLiteral("Poule"),
                                 QStringLiteral("Veld"),    QStringLiteral("Speler 1"),
                                 QStringLiteral("Speler 2")};
        const QAbstractItemModel* m = w.grid()->model();
        QCOMPARE(m->columnCount(), 7);
        for (int k = 0; k < 7; ++k)
            QCOMPARE(m->headerData(k, Qt::Horizontal).toString(), koppen[k]);
        // The columns fill the view, in the proportions of their own widths (600 twips, "Ronde"
        // 650, the players 1700).
        QTRY_COMPARE(kolomsom(w), w.grid()->viewport()->width());
        QVERIFY(w.grid()->columnWidth(1) >= w.grid()->columnWidth(0));
        // By the widths in twips the ratio is 1700 / 600, about 2.8; asking for more than 2 leaves
        // room for rounding to pixels.
        QVERIFY(w.grid()->columnWidth(5) > 2 * w.grid()->columnWidth(0));
        QCOMPARE(w.grid()->columnWidth(6), w.grid()->columnWidth(5));
        // Rows are never measured one by one.
        QCOMPARE(w.grid()->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);

        QStringList menus;
        // Name and text are joined so that one comparison checks both and the order. The object
        // names matter beyond this test: the others look their actions up by them.
        for (QAction* a : w.menuBar()->actions())
            menus << a->objectName() + QLatin1Char('=') + a->text();
        QCOMPARE(menus,
                 QStringList({QStringLiteral("menprint=&Print"), QStringLiteral("mencopy=&Kopieer"),
                              QStringLiteral("mensave=&Opslaan"), QStringLiteral("menselect=&Selecteren"),
                              QStringLiteral("menalles=&Selecteer alles")}));
        // Without a submenu, a click on the bar triggers the action itself.
        for (QAction* a : w.menuBar()->actions())
            QVERIFY(!a->menu());
    }

    // With a long schedule (a vertical scroll bar) all seven columns stand in the view, no
    // horizontal scroll bar; made larger, the grid and its columns follow.
    void kolommenpassen() {
        staat s;
        result w(s);
        schematabel lang;
        // The index runs 1 to 5 and then 0, over and over, so match numbers repeat; only the
        // number of rows matters here.
        for (int i = 1; i <= 200; ++i)
            lang.push_back(voorbeeld()[std::size_t(i % 6)]);
        w.vul(lang);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTableView* g = w.grid();
        QTRY_VERIFY(g->verticalScrollBar()->isVisible());
        QTRY_COMPARE(kolomsom(w), g->viewport()->width());
        QVERIFY(!g->horizontalScrollBar()->isVisible());
        // The right edge of the last column must lie within the viewport, which the sum of the
        // widths alone does not prove if the view were scrolled.
        QVERIFY(g->columnViewportPosition(6) + g->columnWidth(6) <= g->viewport()->width());
        // Every header text whole.
        for (int k = 0; k < 7; ++k) {
            const QString kop = g->model()->headerData(k, Qt::Horizontal).toString();
            QVERIFY2(g->horizontalHeader()->fontMetrics().horizontalAdvance(kop) < g->columnWidth(k),
                     qPrintable(kop));
        }

        // Taken before the resize, to show afterwards that the player column has grown along.
        const int spelervoor = g->columnWidth(6);
        w.resize(w.width() + 300, w.height() + 200);
        QTRY_COMPARE(g->width(), w.centralWidget()->width());
        QCOMPARE(g, w.centralWidget());
        QTRY_COMPARE(kolomsom(w), g->viewport()->width());
        QVERIFY(g->columnWidth(6) > spelervoor);
        QVERIFY(!g->horizontalScrollBar()->isVisible());
        // Never smaller than it started.
        w.resize(100, 100);
        // Qt bounds a resize by the minimum size, so asking for 100 by 100 ends at the starting
        // size.
        QCOMPARE(w.size(), w.minimumSize());
    }

    // A name wider than its column ends in "…": shown without the blanks that pad it (which the
    // copy keeps), whole as its tooltip.
    void langenaamafgekapt() {
        staat s;
        result w(s);
        schematabel t = voorbeeld();
        // The name has 24 characters, so the padding adds a single blank: enough to tell the
        // trimmed display text from the stored one.
        t[0][5] = vast("Volleybalvereniging Oost", 25);
        w.vul(t);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QAbstractItemModel* m = w.grid()->model();
        QCOMPARE(w.grid()->textElideMode(), Qt::ElideRight);
        QCOMPARE(m->data(m->index(0, 5)).toString(), QStringLiteral("Volleybalvereniging Oost"));
        QCOMPARE(m->data(m->index(0, 6)).toString(), QStringLiteral("Wit"));
        QCOMPARE(m->data(m->index(0, 5), Qt::ToolTipRole).toString(),
                 QStringLiteral("Volleybalvereniging Oost"));
        QCOMPARE(w.model()->tekst(0, 5), vast("Volleybalvereniging Oost", 25));
        // Guards the premise of the test: if the name fitted its column, nothing would be cut off
        // and the checks above would say little.
        QVERIFY(w.grid()->fontMetrics().horizontalAdvance(m->data(m->index(0, 5)).toString()) >
                w.grid()->columnWidth(5));
    }

    void resultaatregelvoegttoe() {
        staat s;
        result w(s);
        QCOMPARE(w.rijtal(), 2);
        controleerlegeslotrij(w);
        const schematabel t = voorbeeld();
        w.resultaatregel(t[0]);
        w.resultaatregel(t[1]);
        // Header, two matches and the empty row. New rows go in before the empty one, so the first
        // two model rows hold them in the order of the calls.
        QCOMPARE(w.rijtal(), 4);
        controleerlegeslotrij(w);
        // Texts as given, padding included.
        for (int k = 0; k < 7; ++k) {
            QCOMPARE(w.model()->tekst(0, k), t[0][std::size_t(k)]);
            QCOMPARE(w.model()->tekst(1, k), t[1][std::size_t(k)]);
        }
        w.leeg();
        QCOMPARE(w.rijtal(), 2);
        controleerlegeslotrij(w);
    }

    void vulvervangt() {
        staat s;
        result w(s);
        w.vul(voorbeeld());
        QCOMPARE(w.rijtal(), 8);
        const schematabel alle = voorbeeld();
        schematabel kort(alle.begin(), alle.begin() + 2);
        // A changed name in the first row shows that the contents are replaced too, not just the
        // surplus rows dropped.
        kort[0][5] = QStringLiteral("Nieuw");
        w.vul(kort);
        QCOMPARE(w.rijtal(), 4);
        QCOMPARE(w.model()->tekst(0, 5), QStringLiteral("Nieuw"));
        controleerlegeslotrij(w);
    }

    void toonselectie_data() {
        QTest::addColumn<selectiekolom>("kolom");
        QTest::addColumn<QString>("waarde");
        QTest::addColumn<QStringList>("verwacht");
        // No cell of the sample reads "0", yet all six matches are expected: with alles the value
        // does not filter.
        QTest::newRow("alles") << selectiekolom::alles << QStringLiteral("0")
                               << QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                              QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};
        QTest::newRow("poule A, nummers met gaten")
            << selectiekolom::poule << QStringLiteral("A")
            << QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5")};
        // Match 2 is played on field 2, but its first team is named 3, and the field query returns
        // it as well. Matches 3 and 5 are on field 3.
        QTest::newRow("veld 3 en team 3 eerst")
            << selectiekolom::veld << QStringLiteral("3")
            << QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5")};
        // Rood is the first player in matches 1 and 6 and the second in match 2, so both player
        // columns count, across pools A and C.
        QTest::newRow("speler eerst of tweede, twee poules")
            << selectiekolom::speler << QStringLiteral("Rood")
            << QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("6")};
        // The cell is padded to 25 characters and the query is not: trailing blanks play no part
        // in the comparison.
        QTest::newRow("opgevulde cel, kale waarde")
            << selectiekolom::speler << QStringLiteral("Zwart") << QStringList{QStringLiteral("6")};
        // Leading blanks do count: " Geel" finds match 3 only, and "Geel" in the next case match 4
        // only.
        QTest::newRow("voorloopspatie telt")
            << selectiekolom::speler << QStringLiteral(" Geel") << QStringList{QStringLiteral("3")};
        QTest::newRow("zonder voorloopspatie")
            << selectiekolom::speler << QStringLiteral("Geel") << QStringList{QStringLiteral("4")};
        QTest::newRow("geen treffer") << selectiekolom::speler << QStringLiteral("Paars") << QStringList{};
    }
    void toonselectie() {
        QFETCH(selectiekolom, kolom);
        QFETCH(QString, waarde);
        QFETCH(QStringList, verwacht);
        staat s;
        s.schema = voorbeeld();
        result w(s);
        w.show();
        // Start from the full list, so a stale row would show.
        w.toonselectie(selectiekolom::alles, QStringLiteral("0"));
        w.toonselectie(kolom, waarde);
        QCOMPARE(nummers(w), verwacht);
        QCOMPARE(w.rijtal(), int(verwacht.size()) + 2);
        controleerlegeslotrij(w);
        // Rows are copied unchanged from the schedule.
        if (!verwacht.isEmpty()) {
            // The numbers start at 1 and the schedule's index at 0: a first expected "3" is
            // compared with row 2.
            const schemarij& bron = (*s.schema)[std::size_t(verwacht[0].toInt() - 1)];
            for (int k = 0; k < 7; ++k)
                QCOMPARE(w.model()->tekst(0, k), bron[std::size_t(k)]);
        }
    }

    // Pool F's match and the final, whose pool column says "F" too: the query for pool F shows
    // the pool's match only.
    void toonselectieeindronde() {
        staat s;
        speelschema sp;
        sp.rijen = {{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("9:30"), QStringLiteral("F"),
                     QStringLiteral("1"), QStringLiteral("Rood"), QStringLiteral("Wit")},
                    {QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("9:45"), QStringLiteral("F"),
                     QStringLiteral("1"), QStringLiteral("Rood"), QStringLiteral("Blauw")}};
        // The keys stand in the order of the rows: the first belongs to the pool match, the second
        // to the final. The pool column is "F" in both, so only the keys tell them apart.
        sp.sleutels = {{6, 1, 2, 1}, eindsleutel(1, 2, 0)};
        // The keys reach the window through avond and the rows through schema, so both must be set
        // from the same schedule.
        s.avond.zetschema(sp, {});
        s.schema = sp.rijen;
        result w(s);
        w.show();
        w.toonselectie(selectiekolom::poule, QStringLiteral("F"));
        QCOMPARE(nummers(w), QStringList{QStringLiteral("1")});
        // The final is left out of the pool query only; a query by player still finds it.
        w.toonselectie(selectiekolom::speler, QStringLiteral("Rood"));
        QCOMPARE(nummers(w), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    }

    void toonselectiezonderschema() {
        staat s;
        result w(s);
        w.vul(voorbeeld());
        w.toonselectie(selectiekolom::alles, QStringLiteral("0"));
        // Without a schedule the query empties the grid; the six rows filled in before do not stay
        // behind.
        QCOMPARE(w.rijtal(), 2);
    }

    void nieuwschemavervangtalles() {
        staat s;
        s.schema = voorbeeld();
        result w(s);
        w.toonselectie(selectiekolom::alles, QStringLiteral("0"));
        // The schedule is replaced after the window was made, and the next query must read the new
        // one: one match, so 3 rows.
        s.schema = schematabel{rij(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("1"),
                                   QStringLiteral("X"), QStringLiteral("Y"))};
        w.toonselectie(selectiekolom::alles, QStringLiteral("0"));
        QCOMPARE(w.rijtal(), 3);
        QCOMPARE(w.model()->tekst(0, 5), QStringLiteral("X"));
    }

    void selecteerallesenkopieer() {
        staat s;
        s.schema = voorbeeld();
        result w(s);
        w.show();
        w.toonselectie(selectiekolom::poule, QStringLiteral("B"));
        // A known old text, so that a copy that does nothing cannot pass.
        zetklembord(QStringLiteral("oud"));
        w.findChild<QAction*>(QStringLiteral("menalles"))->trigger();
        // The window showed only the two matches of pool B; this command first brings back the
        // whole schedule, then selects it.
        QCOMPARE(w.rijtal(), 8);
        w.findChild<QAction*>(QStringLiteral("mencopy"))->trigger();
        const QString tekst = QGuiApplication::clipboard()->text();
        QVERIFY(!tekst.contains(QLatin1Char('\n')));
        // Rows are separated by a carriage return and cells by a tab. A separator after the last
        // row would give an eighth part here.
        const QStringList regels = tekst.split(QLatin1Char('\r'));
        QCOMPARE(regels.size(), 7); // six matches and the empty row; the header is not selected
        for (int r = 0; r < 6; ++r) {
            QStringList cellen;
            for (const QString& c : (*s.schema)[std::size_t(r)])
                cellen << c;
            QCOMPARE(regels[r], cellen.join(QLatin1Char('\t')));
        }
        // Seven empty cells have six tabs between them.
        QCOMPARE(regels.last(), QString(6, QLatin1Char('\t')));
        QVERIFY(tekst.endsWith(QLatin1Char('\r') + QString(6, QLatin1Char('\t'))));
    }

    void kopieerrechthoek() {
        staat s;
        result w(s);
        w.show();
        // The shortcut needs an active window, not just a visible one, before the key sequence is
        // sent.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.grid()->setFocus();
        w.vul(voorbeeld());
        QItemSelectionModel* sel = w.grid()->selectionModel();
        const QAbstractItemModel* m = w.grid()->model();
        // Model rows 1 and 2, columns 5 and 6: both players of matches 2 and 3, four cells in all.
        sel->select(QItemSelection(m->index(1, 5), m->index(2, 6)), QItemSelectionModel::ClearAndSelect);
        // Ctrl+C in the grid is the same command as "&Kopieer".
        QTest::keySequence(w.windowHandle(), QKeySequence::Copy);
        const schematabel t = voorbeeld();
        QCOMPARE(QGuiApplication::clipboard()->text(), t[1][5] + QLatin1Char('\t') + t[1][6] +
                                                           QLatin1Char('\r') + t[2][5] + QLatin1Char('\t') +
                                                           t[2][6]);
    }

    void kopieerhuidigecel() {
        staat s;
        result w(s);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Nothing current in a fresh grid: an empty text.
        zetklembord(QStringLiteral("oud"));
        w.findChild<QAction*>(QStringLiteral("mencopy"))->trigger();
        // Copying with nothing current still writes to the clipboard: the old text must be gone.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());

        w.vul(voorbeeld());
        const QModelIndex cel = w.grid()->model()->index(2, 5);
        // The click makes the cell current as well as selected, and needs the window on screen so
        // that visualRect gives a real position.
        QTest::mouseClick(w.grid()->viewport(), Qt::LeftButton, {}, w.grid()->visualRect(cel).center());
        w.findChild<QAction*>(QStringLiteral("mencopy"))->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), voorbeeld()[2][5]);
        // A cleared selection still copies the current cell.
        w.grid()->selectionModel()->clearSelection();
        // Emptied first, otherwise the text of the previous copy would satisfy the check below.
        zetklembord(QString());
        w.findChild<QAction*>(QStringLiteral("mencopy"))->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), voorbeeld()[2][5]);
    }

    void menusignalen() {
        staat s;
        result w(s);
        QSignalSpy print(&w, &result::printgevraagd);
        QSignalSpy opslaan(&w, &result::opslaangevraagd);
        QSignalSpy selecteren(&w, &result::selecterengevraagd);
        w.findChild<QAction*>(QStringLiteral("menprint"))->trigger();
        w.findChild<QAction*>(QStringLiteral("mensave"))->trigger();
        // Triggered twice on purpose: each trigger must give its own signal.
        w.findChild<QAction*>(QStringLiteral("mensave"))->trigger();
        w.findChild<QAction*>(QStringLiteral("menselect"))->trigger();
        QCOMPARE(print.size(), 1);
        QCOMPARE(opslaan.size(), 2);
        QCOMPARE(selecteren.size(), 1);
    }

    void printrijen() {
        staat s;
        s.schema = voorbeeld();
        result w(s);
        w.toonselectie(selectiekolom::poule, QStringLiteral("B"));
        const auto rijen = w.printrijen();
        QCOMPARE(rijen.size(), std::size_t(3)); // header and two matches, no empty row
        QCOMPARE(rijen[0][0], QStringLiteral("Nr."));
        QCOMPARE(rijen[0][6], QStringLiteral("Speler 2"));
        // The header takes index 0, so the pool's matches 3 and 4, at schedule indexes 2 and 3,
        // follow at 1 and 2, with their padding intact.
        QCOMPARE(rijen[1], (*s.schema)[2]);
        QCOMPARE(rijen[2], (*s.schema)[3]);
        w.leeg();
        // After clearing, the header row still remains.
        QCOMPARE(w.printrijen().size(), std::size_t(1));
    }

    void sluitenverwijdert() {
        staat s;
        // QPointer becomes null once the window is destroyed. That happens later, from the event
        // loop, hence the waiting check after close.
        QPointer<result> w = new result(s);
        w->show();
        w->close();
        QTRY_VERIFY(w.isNull());
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_result)
#include "tst_result.moc"
