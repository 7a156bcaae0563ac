// Standings: figures per team and the ranking on small tables.
#include "model/stand.h"

#include <QTest>

using namespace wp;

namespace {

struct wedstrijd {
    int a, b, sa, sb;
};

uitslagen maak(int poule, const std::vector<wedstrijd>& w) {
    uitslagen u;
    for (const wedstrijd& x : w)
        u[{poule, x.a, x.b, 1}] = {x.sa, x.sb};
    return u;
}

QStringList teams(int n) {
    QStringList t;
    for (int i = 0; i < n; ++i)
        t.append(QString(QChar(u'a' + i)));
    return t;
}

// "name:place" in ranking order, e.g. "c:1 a:2 b:2 d:4".
QString volgorde(const std::vector<standregel>& s) {
    QStringList t;
    for (const standregel& r : s)
        t.append(r.naam + QLatin1Char(':') + QString::number(r.plaats));
    return t.join(QLatin1Char(' '));
}

} // namespace

Q_DECLARE_METATYPE(wp::puntentelling)
Q_DECLARE_METATYPE(std::vector<wedstrijd>)
Q_DECLARE_METATYPE(std::vector<wp::gelijkbeslissing>)

class tst_stand : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cijfers();
    void rangschikking_data();
    void rangschikking();
    void anderepunten_data();
    void anderepunten();
    void anderepoulesenvreemdesleutels();
    void regel();
    void beslistdoor_data();
    void beslistdoor();
    void beslistegelijkstand();
    void toelichting_data();
    void toelichting();
};

void tst_stand::cijfers() {
    // a beats b 21-15, a and c draw 10-10, b beats c 3-0 (c is speler1 there); d plays nothing.
    const uitslagen u = maak(2, {{1, 2, 21, 15}, {3, 1, 10, 10}, {3, 2, 0, 3}});
    const std::vector<standregel> s = berekenstand(teams(4), 2, u);
    QCOMPARE(s.size(), std::size_t(4));
    const standregel a{1, QStringLiteral("a"), 2, 1, 1, 0, 31, 25, 6, 3, 1, {}, 0};
    const standregel b{2, QStringLiteral("b"), 2, 1, 0, 1, 18, 21, -3, 2, 2, {}, 0};
    const standregel c{3, QStringLiteral("c"), 2, 0, 1, 1, 10, 13, -3, 1, 3, {}, 0};
    const standregel d{4, QStringLiteral("d"), 0, 0, 0, 0, 0, 0, 0, 0, 4, {}, 0};
    QCOMPARE(s[0], a);
    QCOMPARE(s[1], b);
    QCOMPARE(s[2], c);
    QCOMPARE(s[3], d);
}

void tst_stand::rangschikking_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<std::vector<wedstrijd>>("w");
    QTest::addColumn<QString>("verwacht");

    // a, b, c each win once in their circle and beat d; b has the best overall difference, but
    // the mini table (a 2-0 b, b 2-0 c, c 3-0 a) puts c first: equal mini points, better mini
    // difference.
    QTest::newRow("drie gelijk, onderling beslist")
        << 4 << std::vector<wedstrijd>{{1, 2, 2, 0}, {2, 3, 2, 0}, {3, 1, 3, 0},
                                       {1, 4, 1, 0}, {2, 4, 9, 0}, {3, 4, 1, 0}}
        << QStringLiteral("c:1 b:2 a:3 d:4");
    // a, b, c on 4 points. Among them a beat both 1-0 (4 mini points, +2) and c beat b 9-0 (2 mini
    // points, +8): the mini table's points decide before its difference, and before the overall
    // difference (c's +9, a's +2); goals among the tied alone would put c first.
    QTest::newRow("onderling: punten voor saldo")
        << 5 << std::vector<wedstrijd>{{1, 2, 1, 0}, {1, 3, 1, 0}, {3, 2, 9, 0},
                                       {2, 4, 1, 0}, {2, 5, 1, 0}, {3, 4, 1, 0}}
        << QStringLiteral("a:1 c:2 b:3 e:4 d:5");
    // a and b draw each other 1-1 and beat c and d: the mini table cannot split them, the overall
    // difference does (b won 5-0). c and d never met: difference again.
    QTest::newRow("onderling gelijk, saldo beslist")
        << 4 << std::vector<wedstrijd>{{1, 2, 1, 1}, {1, 3, 1, 0}, {1, 4, 1, 0}, {2, 3, 5, 0}, {2, 4, 1, 0}}
        << QStringLiteral("b:1 a:2 d:3 c:4");
    // Same points and difference, never met: more scored.
    QTest::newRow("gescoord beslist")
        << 3 << std::vector<wedstrijd>{{1, 3, 1, 0}, {2, 3, 3, 2}} << QStringLiteral("b:1 a:2 c:3");
    // b, c and d level on everything: they share place 2 in list order, the next is place 5.
    QTest::newRow("volledig gelijk deelt plaats")
        << 5 << std::vector<wedstrijd>{{1, 2, 1, 0}, {1, 3, 1, 0}, {1, 4, 1, 0}, {2, 5, 1, 0}, {3, 5, 1, 0},
                                       {4, 5, 1, 0}, {2, 3, 0, 0}, {3, 4, 0, 0}, {4, 2, 0, 0}}
        << QStringLiteral("a:1 b:2 c:2 d:2 e:5");
    // a, b, c on 4 points. Their mini table (b 2-1 a, a 3-0 c, c 2-0 b) puts a first and leaves b
    // and c level on mini points, difference and scored. It is not computed again for b and c alone
    // (where c's win would decide): the overall difference puts b, who beat d 3-0, above c.
    QTest::newRow("geen herhaling in deelgroep")
        << 4 << std::vector<wedstrijd>{{1, 2, 1, 2}, {1, 3, 3, 0}, {3, 2, 2, 0},
                                       {1, 4, 1, 0}, {2, 4, 3, 0}, {3, 4, 1, 0}}
        << QStringLiteral("a:1 b:2 c:3 d:4");
    // Nobody played: everybody shares place 1 with zeros, in list order.
    QTest::newRow("geen uitslagen") << 3 << std::vector<wedstrijd>{} << QStringLiteral("a:1 b:1 c:1");
    // A team without a match ranks by the same key as the rest: b and d, both 0 points; b lost
    // 0-1, d has zeros. The mini table holds no b-d match; difference puts d above b.
    QTest::newRow("team zonder wedstrijd")
        << 4 << std::vector<wedstrijd>{{1, 2, 1, 0}, {3, 1, 0, 0}} << QStringLiteral("a:1 c:2 d:3 b:4");
}

void tst_stand::rangschikking() {
    QFETCH(int, n);
    QFETCH(std::vector<wedstrijd>, w);
    QFETCH(QString, verwacht);
    QCOMPARE(volgorde(berekenstand(teams(n), 1, maak(1, w))), verwacht);
}

void tst_stand::anderepunten_data() {
    QTest::addColumn<puntentelling>("telling");
    QTest::addColumn<QString>("verwacht");
    QTest::addColumn<QList<int>>("punten"); // of a, b, c, d
    // a: win and loss; b: two draws with more scored; d beat a.
    QTest::newRow("2,1,0") << puntentelling{} << QStringLiteral("d:1 b:2 a:3 c:4") << QList<int>{2, 2, 1, 3};
    QTest::newRow("3,1,0") << puntentelling{3, 1, 0} << QStringLiteral("d:1 a:2 b:3 c:4")
                           << QList<int>{3, 2, 1, 4};
    QTest::newRow("2,3,0") << puntentelling{2, 3, 0} << QStringLiteral("b:1 d:2 c:3 a:4")
                           << QList<int>{2, 6, 3, 5};
    // A point for a loss: a and d level on 3 (d beat a), b and c level on 2 (drew 2-2).
    QTest::newRow("2,1,1") << puntentelling{2, 1, 1} << QStringLiteral("d:1 a:2 b:3 c:4")
                           << QList<int>{3, 2, 2, 3};
}

void tst_stand::anderepunten() {
    QFETCH(puntentelling, telling);
    QFETCH(QString, verwacht);
    QFETCH(QList<int>, punten);
    const uitslagen u = maak(1, {{1, 3, 1, 0}, {4, 1, 1, 0}, {2, 3, 2, 2}, {2, 4, 2, 2}});
    const std::vector<standregel> s = berekenstand(teams(4), 1, u, telling);
    QCOMPARE(volgorde(s), verwacht);
    for (const standregel& r : s)
        QCOMPARE(r.punten, punten[r.team - 1]);
}

void tst_stand::anderepoulesenvreemdesleutels() {
    uitslagen u = maak(1, {{1, 2, 1, 0}});
    u[{2, 1, 2, 1}] = {0, 9}; // other pool
    u[{1, 1, 9, 1}] = {9, 0}; // position outside the list
    u[{1, 2, 1, 2}] = {5, 0}; // second leg counts
    // b won the second leg 5-0: level on points, b ahead on the mini difference.
    const std::vector<standregel> s = berekenstand(teams(2), 1, u);
    QCOMPARE(volgorde(s), QStringLiteral("b:1 a:2"));
    QCOMPARE(s[0].gespeeld, 2);
    QCOMPARE(s[0].voor, 5);
    QCOMPARE(s[0].tegen, 1);
}

void tst_stand::regel() {
    const QString r = rangschikkingsregel();
    QVERIFY(!r.contains(QLatin1Char('\n')));
    QCOMPARE(r, QStringLiteral(
                    "Rangschikking: punten, bij gelijke punten het onderlinge resultaat (punten, saldo, "
                    "gescoord), dan saldo, dan gescoord; wie op alles gelijk staat, deelt de plaats."));
}

void tst_stand::beslistdoor_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<std::vector<wedstrijd>>("w");
    QTest::addColumn<QString>("verwacht"); // name:criterion in ranking order
    // All three on 2 points, the matches among them decide (b +2, c 0, a -2).
    QTest::newRow("onderling") << 3 << std::vector<wedstrijd>{{1, 2, 1, 0}, {1, 3, 0, 3}, {2, 3, 3, 0}}
                               << QStringLiteral("b:onderling c:onderling a:onderling");
    // a and b did not meet; c and d drew 0-0: the difference decides both pairs.
    QTest::newRow("saldo") << 4 << std::vector<wedstrijd>{{1, 3, 5, 0}, {2, 4, 1, 0}, {3, 4, 0, 0}}
                           << QStringLiteral("a:saldo b:saldo d:saldo c:saldo");
    QTest::newRow("gescoord") << 4 << std::vector<wedstrijd>{{1, 3, 3, 1}, {2, 4, 2, 0}, {3, 4, 0, 0}}
                              << QStringLiteral("a:gescoord b:gescoord c:gescoord d:gescoord");
    QTest::newRow("gelijk") << 3 << std::vector<wedstrijd>{} << QStringLiteral("a:gelijk b:gelijk c:gelijk");
    // Alone on its points: nothing to say.
    QTest::newRow("alleen") << 3 << std::vector<wedstrijd>{{1, 2, 1, 0}}
                            << QStringLiteral("a: c:saldo b:saldo");
}

void tst_stand::beslistdoor() {
    QFETCH(int, n);
    QFETCH(std::vector<wedstrijd>, w);
    QFETCH(QString, verwacht);
    QStringList t;
    for (const standregel& r : berekenstand(teams(n), 1, maak(1, w)))
        t.append(r.naam + QLatin1Char(':') + r.beslistdoor);
    QCOMPARE(t.join(QLatin1Char(' ')), verwacht);
}

void tst_stand::beslistegelijkstand() {
    // A settled order gives the tied teams places of their own; only in its own pool.
    const std::vector<gelijkbeslissing> b{{1, {3, 1, 2}}, {2, {2, 1}}};
    std::vector<standregel> s = berekenstand(teams(3), 1, {}, {}, b);
    QCOMPARE(volgorde(s), QStringLiteral("c:1 a:2 b:3"));
    for (const standregel& r : s)
        QCOMPARE(r.beslistdoor, QStringLiteral("door loting"));
    QCOMPARE(gelijkegroepen(s), (std::vector<std::vector<int>>{{3, 1, 2}}));
    QCOMPARE(gelijkegroepen(berekenstand(teams(3), 1, {})), (std::vector<std::vector<int>>{{1, 2, 3}}));
    // A draw splits the tie in two; each part keeps the settled order among its teams.
    s = berekenstand(teams(4), 1, maak(1, {{1, 2, 0, 0}}), {}, {{1, {4, 3, 2, 1}}});
    QCOMPARE(volgorde(s), QStringLiteral("b:1 a:2 d:3 c:4"));
    QCOMPARE(gelijkegroepen(s), (std::vector<std::vector<int>>{{2, 1}, {4, 3}}));
    // Teams no longer tied: the figures decide, not the settled order.
    s = berekenstand(teams(3), 1, maak(1, {{1, 2, 1, 0}}), {}, {{1, {2, 3, 1}}});
    QCOMPARE(volgorde(s), QStringLiteral("a:1 c:2 b:3"));
    // Through the schedule, which keeps the decisions.
    speelschema sch;
    sch.teams = {teams(3)};
    zetbeslissing(sch, {1, {2, 1, 3}});
    zetbeslissing(sch, {1, {3, 2, 1}}); // replaces the earlier one
    QCOMPARE(sch.beslist.size(), std::size_t(1));
    QCOMPARE(volgorde(berekenstand(sch, 1, {}, {})), QStringLiteral("c:1 b:2 a:3"));
}

// The line under a table: each pair of neighbours on the same points with what put the upper one
// above; and whether an undecided full tie stands among the places that go on.
void tst_stand::toelichting_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<std::vector<wedstrijd>>("w");
    QTest::addColumn<std::vector<gelijkbeslissing>>("beslist");
    QTest::addColumn<QString>("verwacht");
    QTest::addColumn<int>("onbeslistvanaf"); // the fewest places going on that meet the tie; 0: none
    const std::vector<gelijkbeslissing> geen;
    QTest::newRow("onderling") << 3 << std::vector<wedstrijd>{{1, 2, 1, 0}, {1, 3, 0, 3}, {2, 3, 3, 0}}
                               << geen
                               << QStringLiteral(
                                      "b boven c: onderling resultaat; c boven a: onderling resultaat")
                               << 0;
    QTest::newRow("saldo") << 4 << std::vector<wedstrijd>{{1, 3, 5, 0}, {2, 4, 1, 0}, {3, 4, 0, 0}} << geen
                           << QStringLiteral("a boven b: saldo; d boven c: saldo") << 0;
    QTest::newRow("gescoord") << 4 << std::vector<wedstrijd>{{1, 3, 3, 1}, {2, 4, 2, 0}, {3, 4, 0, 0}} << geen
                              << QStringLiteral("a boven b: meer gescoord; c boven d: meer gescoord") << 0;
    // a won; b and c drew with each other and lost to a alike: equal on everything, places 2 and 3.
    QTest::newRow("gelijk op 2 en 3") << 3 << std::vector<wedstrijd>{{1, 2, 2, 0}, {1, 3, 2, 0}, {2, 3, 1, 1}}
                                      << geen << QStringLiteral("b en c: gelijk, nog niet beslist") << 2;
    QTest::newRow("geloot") << 3 << std::vector<wedstrijd>{{1, 2, 2, 0}, {1, 3, 2, 0}, {2, 3, 1, 1}}
                            << std::vector<gelijkbeslissing>{{1, {3, 2}}}
                            << QStringLiteral("c boven b: loting") << 0;
    QTest::newRow("allen gelijk") << 4 << std::vector<wedstrijd>{} << geen
                                  << QStringLiteral("a, b, c en d: gelijk, nog niet beslist") << 1;
    QTest::newRow("niemand gelijk") << 3 << std::vector<wedstrijd>{{1, 2, 1, 0}, {1, 3, 1, 0}, {2, 3, 1, 0}}
                                    << geen << QString() << 0;
}

void tst_stand::toelichting() {
    QFETCH(int, n);
    QFETCH(std::vector<wedstrijd>, w);
    QFETCH(std::vector<gelijkbeslissing>, beslist);
    QFETCH(QString, verwacht);
    QFETCH(int, onbeslistvanaf);
    const std::vector<standregel> s = berekenstand(teams(n), 1, maak(1, w), {}, beslist);
    QCOMPARE(gelijktoelichting(s), verwacht);
    for (int door = 1; door <= n; ++door)
        QCOMPARE(onbeslistegelijkstand(s, door), onbeslistvanaf > 0 && door >= onbeslistvanaf);
    QCOMPARE(onbeslisttekst(4), QStringLiteral("Poule D: gelijke stand, nog niet beslist"));
}

QTEST_APPLESS_MAIN(tst_stand)
#include "tst_stand.moc"
