/*
 * Checks the draw that shuffles teams over pools in place, its options for clubs and seeds, the
 * undo of a draw, and the even spreading of teams over pools. Most tests build pools, pass them
 * with a generator to loot, and compare pool sizes, names and the returned report with what went
 * in. A default-constructed lotgenerator gives the same sequence each time, so the random-looking
 * tests here repeat exactly and a failure can be reproduced. The order in which generators are
 * used therefore matters: an extra call to volgende shifts the numbers that later draws receive.
 */
#include "schema/loting.h"

#include <QHash>
#include <QTest>

#include <vector>

using namespace wp;

// QTest runs each private slot as a test, except that a slot ending in _data fills the table for
// the slot of the same name without that ending. A failing check returns from the current
// function, so the later checks of that row are skipped.
class tst_loting : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void generator();
    void verdeling_data();
    void verdeling();
    void herhaalbaar();
    void eerlijk();
    void herstel_data();
    void herstel();
    void herstelinstappen();
    void club_data();
    void club();
    void gewonelotingblijft();
    void clubsuitelkaar();
    void nietteverspreiden();
    void vasteuitkomst_data();
    void vasteuitkomst();
    void inminderpoules_data();
    void inminderpoules();
    void verdeelgelijk();
};

void tst_loting::generator() {
    lotgenerator g;
    double som = 0;
    double kleinste = 1, grootste = 0;
    for (int i = 0; i < 100000; ++i) {
        const double r = g.volgende();
        QVERIFY(r >= 0.0 && r < 1.0);
        som += r;
        kleinste = std::min(kleinste, r);
        grootste = std::max(grootste, r);
    }
    // The mean of 100000 even draws has a standard deviation of about 0.0009, so a margin of 0.01
    // leaves more than ten of them and still exposes a lopsided generator.
    QVERIFY(std::abs(som / 100000 - 0.5) < 0.01);
    // A mean near 0.5 alone would also pass for numbers bunched in the middle, so both ends of the
    // range must be reached as well.
    QVERIFY(kleinste < 0.001 && grootste > 0.999);
}

void tst_loting::verdeling_data() {
    QTest::addColumn<QList<QStringList>>("poules");
    const QStringList drie = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    const QStringList vijf = {QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f"),
                              QStringLiteral("g"), QStringLiteral("h")};
    QTest::newRow("een poule") << QList<QStringList>{vijf};
    QTest::newRow("3 en 5") << QList<QStringList>{drie, vijf};
    // An empty pool in between must stay empty and must not shift the names across the boundaries
    // of its neighbours.
    QTest::newRow("lege poule ertussen") << QList<QStringList>{drie, {}, vijf};
    QTest::newRow("alle leeg") << QList<QStringList>{{}, {}, {}};
    QTest::newRow("dubbele namen") << QList<QStringList>{{QStringLiteral("x"), QStringLiteral("x")},
                                                         {QStringLiteral("x"), QStringLiteral("y")}};
    QTest::newRow("zeven poules") << QList<QStringList>{drie, vijf, drie, {QStringLiteral("z")},
                                                        vijf, drie, vijf};
}

void tst_loting::verdeling() {
    QFETCH(QList<QStringList>, poules);
    // One generator serves all twenty rounds, so each round draws with other numbers.
    lotgenerator g;
    for (int keer = 0; keer < 20; ++keer) {
        // loot changes its argument, so every round starts from a new copy and poules stays
        // available as the reference.
        std::vector<QStringList> p(poules.begin(), poules.end());
        loot(p, g);
        QStringList voor, na;
        for (qsizetype i = 0; i < poules.size(); ++i) {
            QCOMPARE(p[std::size_t(i)].size(), poules[i].size()); // every pool keeps its size
            voor += poules[i];
            na += p[std::size_t(i)];
        }
        voor.sort();
        na.sort();
        QCOMPARE(na, voor); // the same names, duplicates included
        if (poules.size() == 1)
            QCOMPARE(p[0], poules[0]); // one pool: the order comes back unchanged
    }
}

void tst_loting::herhaalbaar() {
    // Each program start draws the same first result; within a run the sequence goes on.
    QStringList namen;
    for (int i = 0; i < 12; ++i)
        namen.append(QString::number(i));
    // Two pools of six: "0" to "5" and "6" to "11".
    const std::vector<QStringList> begin = {namen.mid(0, 6), namen.mid(6)};
    std::vector<QStringList> a = begin, b = begin;
    lotgenerator g1, g2;
    loot(a, g1);
    loot(b, g2);
    QCOMPARE(a, b);
    std::vector<QStringList> c = begin;
    loot(c, g1);
    // The same starting pools, but g1 has moved on since its first draw, so the outcome must
    // differ. Resetting the generator inside loot would make this fail.
    QVERIFY(c != a);
}

void tst_loting::eerlijk() {
    // Two pools of one: the first name lands in each pool about half the time.
    lotgenerator g;
    int eerste = 0;
    for (int i = 0; i < 4000; ++i) {
        // Built anew each time, so that each draw starts from "a" in the first pool and the count
        // measures single draws.
        std::vector<QStringList> p = {{QStringLiteral("a")}, {QStringLiteral("b")}};
        loot(p, g);
        eerste += p[0][0] == QStringLiteral("a");
    }
    // Of 4000 fair draws about 2000 are expected, with a standard deviation of about 32, so the
    // limits lie some six deviations away.
    QVERIFY2(eerste > 1800 && eerste < 2200, qPrintable(QString::number(eerste)));
}

using poules = std::vector<QStringList>;
// Lets addColumn and QFETCH carry this type through Qt's meta-type system. The alias is also what
// the table columns below name; a local variable called poules hides it in some later tests.
Q_DECLARE_METATYPE(poules)

void tst_loting::herstel_data() {
    QTest::addColumn<poules>("nu");
    QTest::addColumn<bool>("terug");
    const QStringList ab{QStringLiteral("a"), QStringLiteral("b")};
    const QStringList cd{QStringLiteral("c"), QStringLiteral("d")};
    const QStringList gemengd{QStringLiteral("d"), QStringLiteral("a")};
    const QStringList rest{QStringLiteral("c"), QStringLiteral("b")};
    QTest::newRow("zoals de loting ze liet") << poules{gemengd, rest} << true;
    QTest::newRow("team toegevoegd") << poules{gemengd, rest + QStringList{QStringLiteral("e")}} << false;
    QTest::newRow("team gewist") << poules{gemengd, {QStringLiteral("c")}} << false;
    QTest::newRow("poule erbij") << poules{gemengd, rest, {}} << false;
    QTest::newRow("poule eraf") << poules{gemengd} << false;
    // These are the pools as they were before the draw. Undo must compare with the outcome of the
    // draw, so matching the starting position is not enough.
    QTest::newRow("ander bestand") << poules{ab, cd} << false;
}

// The undo keeps a pair of before and after. It gives back the before only when the present pools
// equal the after, in names, order and number of pools.
void tst_loting::herstel() {
    QFETCH(poules, nu);
    QFETCH(bool, terug);
    const QStringList ab{QStringLiteral("a"), QStringLiteral("b")};
    const QStringList cd{QStringLiteral("c"), QStringLiteral("d")};
    const QStringList gemengd{QStringLiteral("d"), QStringLiteral("a")};
    const QStringList rest{QStringLiteral("c"), QStringLiteral("b")};

    lotingherstel h;
    // With nothing remembered yet, both the question and the undo itself must refuse.
    QVERIFY(!h.kanherstellen(nu));
    QVERIFY(!h.herstel(nu));
    h.onthoud({ab, cd}, {gemengd, rest});
    QCOMPARE(h.kanherstellen(nu), terug);
    // Asking with kanherstellen just above must not use up the step, otherwise the matching row
    // would get nothing here. The undo is also tried in the refused rows, because the checks at
    // the end expect the memory to be gone after that too.
    const std::optional<poules> uit = h.herstel(nu);
    QCOMPARE(bool(uit), terug);
    if (uit)
        QCOMPARE(*uit, (poules{ab, cd}));
    // Used up, also after an edit that is later undone by hand.
    QVERIFY(!h.kanherstellen({gemengd, rest}));
    QVERIFY(!h.herstel({gemengd, rest}));
}

// Steps form a chain, undone last first: after a to b and b to c, undoing at c gives b, undoing at
// b gives a, and then nothing is left.
void tst_loting::herstelinstappen() {
    const poules a{{QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("c")}};
    const poules b{{QStringLiteral("b"), QStringLiteral("a")}, {QStringLiteral("c")}};
    const poules c{{QStringLiteral("b")}, {QStringLiteral("c"), QStringLiteral("a")}};
    lotingherstel h;
    h.onthoud(a, b);
    h.onthoud(b, c);
    QCOMPARE(*h.herstel(c), b);
    QCOMPARE(*h.herstel(b), a);
    QVERIFY(!h.herstel(a));
    // A step that does not start where the last one ended forgets the older ones.
    h.onthoud(a, b);
    h.onthoud(a, c);
    // The a to c step is used up here. Had the older a to b step survived beneath it, the next
    // check on b would succeed.
    QCOMPARE(*h.herstel(c), a);
    QVERIFY(!h.kanherstellen(b));
}

void tst_loting::club_data() {
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("club");
    QTest::newRow("nummer") << QStringLiteral("Café 't Hoekje 3") << QStringLiteral("Café 't Hoekje");
    QTest::newRow("twee cijfers, blanks erachter")
        << QStringLiteral("Ons Genoegen 12   ") << QStringLiteral("Ons Genoegen");
    QTest::newRow("geen nummer") << QStringLiteral("Rood") << QStringLiteral("Rood");
    // Only a number separated by a blank is a team number; digits attached to the name belong to
    // the club.
    QTest::newRow("cijfer aan de naam") << QStringLiteral("Team3") << QStringLiteral("Team3");
    // Taking the number off here would leave an empty club name, so the whole name stays.
    QTest::newRow("alleen een nummer") << QStringLiteral("7") << QStringLiteral("7");
}

void tst_loting::club() {
    QFETCH(QString, naam);
    QFETCH(QString, club);
    QCOMPARE(clubvan(naam), club);
    // The key ignores case, accented letters included, so the same club typed in capitals still
    // counts as one club.
    QCOMPARE(clubsleutel(naam.toUpper()), clubsleutel(naam));
}

void tst_loting::gewonelotingblijft() {
    // Without clubs or seeds (a seed list naming no team counts as none) the numbers are the
    // plain draw's, draw after draw.
    QStringList namen;
    // Three clubs of five teams each, such as "Club 0 0" and "Club 0 3", so there is something to
    // spread if the switched-off club option were to act anyway.
    for (int i = 0; i < 15; ++i)
        namen.append(QStringLiteral("Club %1 %2").arg(i % 3).arg(i));
    const poules begin{namen.mid(0, 5), namen.mid(5, 4), namen.mid(9)};
    lotgenerator g1, g2;
    poules a = begin, b = begin;
    for (int keer = 0; keer < 5; ++keer) {
        loot(a, g1);
        // The generators g1 and g2 run side by side over five rounds. If this call took even one
        // number more or fewer than the plain draw, the following rounds would drift apart.
        const lotingverslag v = loot(b, g2, {false, {QStringLiteral("niemand")}});
        QCOMPARE(b, a);
        QVERIFY(v.meldingen().isEmpty());
    }
}

void tst_loting::clubsuitelkaar() {
    // Many random competitions: every club spread (no pool with two of a club while a pool of the
    // same size has none), seeds first and one to a pool, sizes and names kept.
    lotgenerator toeval, g;
    // Gives a whole number from 0 to n - 1, as volgende stays below 1: 0.99 with n = 7 gives 6.
    // The competitions come from toeval and the draws from g, so the amount of numbers loot takes
    // does not change which competitions are tested.
    const auto tot = [&toeval](int n) { return int(toeval.volgende() * n); };
    for (int keer = 0; keer < 3000; ++keer) {
        const int aantal = 1 + tot(7);
        poules p{std::size_t(aantal), QStringList()};
        QStringList alle;
        const int clubs = 1 + tot(5);
        for (QStringList& lijst : p) {
            const int n = tot(9);
            for (int i = 0; i < n; ++i) {
                // The running number makes every name unique, which matters because seeds are
                // recognised by name below.
                const QString naam = QStringLiteral("Club %1 %2").arg(tot(clubs)).arg(alle.size() + 1);
                lijst.append(naam);
                alle.append(naam);
            }
        }
        // Counts the pools with teams, since an empty pool cannot take a seed.
        int gevuld = 0;
        for (const QStringList& lijst : p)
            gevuld += !lijst.isEmpty();
        lotingkeuze keuze{true, {}};
        // At most as many seeds as filled pools, so one to a pool is always possible. With no
        // teams at all tot(1) gives 0 and alle.at is not reached.
        for (int i = 0, z = tot(gevuld + 1); i < z; ++i)
            keuze.reekshoofden.append(alle.at(tot(int(alle.size()))));
        // The same team can be picked twice; without this it would count as two seeds.
        keuze.reekshoofden.removeDuplicates();
        const poules voor = p;
        const lotingverslag v = loot(p, g, keuze);
        // Without seeds each club can be spread, so a reported failure is acceptable only when
        // seeds were chosen.
        QVERIFY(v.nietverspreid.isEmpty() || !keuze.reekshoofden.isEmpty());
        QCOMPARE(v.meerreekshoofden, 0);
        QStringList na;
        QHash<QString, std::vector<int>> perclub;
        for (std::size_t i = 0; i < p.size(); ++i) {
            QCOMPARE(p[i].size(), voor[i].size());
            na += p[i];
            int zaad = 0;
            // Stays true while all teams seen so far in this pool are seeds; a seed found after an
            // ordinary team fails the check.
            bool voorop = true;
            for (const QString& t : p[i]) {
                const bool r = keuze.reekshoofden.contains(t);
                QVERIFY2(!r || voorop, qPrintable(p[i].join(QStringLiteral(", "))));
                voorop = r;
                zaad += r;
                auto& tel = perclub[clubvan(t)];
                // Adds zeros up to the number of pools the first time a club is seen, so pools
                // without a team of that club count as 0. Later calls change nothing.
                tel.resize(p.size());
                ++tel[i];
            }
            QVERIFY(zaad <= 1);
        }
        for (auto it = perclub.cbegin(); it != perclub.cend(); ++it) {
            bool ongelijk = false;
            bool scheef = false; // pools of one size more than one team of the club apart
            for (std::size_t a = 0; a < p.size(); ++a)
                for (std::size_t b = 0; b < p.size(); ++b) {
                    // Only pools of equal size are compared, as a larger pool may rightly hold
                    // more of a club. Counts of 2 and 0 set both flags, counts of 3 and 1 only
                    // scheef.
                    ongelijk |= p[a].size() == p[b].size() && it->at(a) >= 2 && it->at(b) == 0;
                    scheef |= p[a].size() == p[b].size() && it->at(a) >= it->at(b) + 2;
                }
            // An uneven club is accepted only if the report names it, so the draw may fall short
            // but not silently.
            QVERIFY2(!ongelijk || v.nietverspreid.contains(it.key()), qPrintable(it.key()));
            // Without seeds in the way every club is as even as the pool sizes allow.
            QVERIFY2(!scheef || !keuze.reekshoofden.isEmpty(), qPrintable(it.key()));
        }
        na.sort();
        alle.sort();
        QCOMPARE(na, alle);
    }
}

void tst_loting::nietteverspreiden() {
    // Two seeds of one club fill both pools' first places; the club's third team must then share.
    // Three seeds for two pools: one pool gets two, and the draw says so.
    const poules begin{{QStringLiteral("Ons 1"), QStringLiteral("Ons 2"), QStringLiteral("Rood")},
                       {QStringLiteral("Ons 3"), QStringLiteral("Wit"), QStringLiteral("Geel")}};
    lotgenerator g;
    poules p = begin;
    const lotingverslag v =
        loot(p, g, {true, {QStringLiteral("Ons 1"), QStringLiteral("Ons 2"), QStringLiteral("Ons 3")}});
    QCOMPARE(v.meerreekshoofden, 1);
    // One message for the surplus seed and one for each club that could not be spread; the seed
    // message comes first.
    QCOMPARE(v.meldingen().size(), 1 + v.nietverspreid.size());
    QVERIFY(v.meldingen().first().contains(QStringLiteral("reekshoofden (3)")));
}

void tst_loting::vasteuitkomst_data() {
    // The draw with choices from a fresh generator, fixed team for team and in the count of
    // generator numbers it takes, so that any change in their order or number shows.
    QTest::addColumn<poules>("begin");
    QTest::addColumn<bool>("clubs");
    QTest::addColumn<QStringList>("reekshoofden");
    QTest::addColumn<poules>("uitkomst");
    QTest::addColumn<int>("getallen");
    // Turns "Wit,Blauw" into a list of two names. A blank after a comma would become part of the
    // name.
    const auto namen = [](const char* lijst) { return QString::fromUtf8(lijst).split(QLatin1Char(',')); };
    const poules drie{namen("Ons 1,Ons 2,Ons 3,Ons 4,Rood 1"), namen("Rood 2,Wit,Geel 1,Geel 2"),
                      namen("Geel 3,Blauw,Zwart,Oranje")};
    QTest::newRow("reekshoofden") << drie << false << namen("Wit,Blauw")
                                  << poules{namen("Rood 1,Rood 2,Ons 1,Ons 3,Ons 2"),
                                            namen("Wit,Zwart,Ons 4,Geel 3"),
                                            namen("Blauw,Geel 2,Oranje,Geel 1")}
                                  << 35;
    // The four teams of Ons end up 2, 1 and 1 over the pools, and the three of Geel one in each.
    // The row before, with clubs off, leaves three of Ons together.
    QTest::newRow("clubs uit elkaar")
        << drie << true << QStringList{}
        << poules{namen("Ons 4,Wit,Zwart,Ons 1,Geel 1"), namen("Geel 3,Rood 2,Ons 2,Blauw"),
                  namen("Geel 2,Oranje,Rood 1,Ons 3")}
        << 35;
    // Both seeds come first in their pool; the pool of five gets none, as there are only two seeds
    // for three pools.
    QTest::newRow("clubs en reekshoofden")
        << drie << true << namen("Ons 1,Geel 2")
        << poules{namen("Ons 4,Wit,Zwart,Ons 2,Geel 1"), namen("Geel 2,Ons 3,Rood 2,Blauw"),
                  namen("Ons 1,Geel 3,Oranje,Rood 1")}
        << 35;
    // Here the seeds leave a club uneven after placing, and a swap between the pools mends it.
    QTest::newRow("wissel achteraf") << poules{namen("Club 1 1,Club 3 2,Club 1 3,Club 2 4"),
                                               namen("Club 2 5,Club 3 6,Club 0 7")}
                                     << true << namen("Club 2 5,Club 1 3")
                                     << poules{namen("Club 2 5,Club 0 7,Club 3 2,Club 1 1"),
                                               namen("Club 1 3,Club 3 6,Club 2 4")}
                                     << 18;
}

void tst_loting::vasteuitkomst() {
    QFETCH(poules, begin);
    QFETCH(bool, clubs);
    QFETCH(QStringList, reekshoofden);
    QFETCH(poules, uitkomst);
    QFETCH(int, getallen);
    poules p = begin;
    // Both start at the beginning of the same sequence. Only g is used by the draw; teller is kept
    // to measure how far g got.
    lotgenerator g, teller;
    loot(p, g, {clubs, reekshoofden});
    QCOMPARE(p, uitkomst);
    const double volgende = g.volgende();
    int gebruikt = 0;
    // Looks up the next number of g in the untouched sequence. If the draw took 35, g gives the
    // 36th, and teller passes 35 others before reaching it. The limit ends the search when the
    // number does not turn up.
    while (teller.volgende() != volgende && gebruikt <= 1000)
        ++gebruikt;
    QCOMPARE(gebruikt, getallen);
}

// The rows fit one rule: true when a pool is empty while another holds more than one team. Thus 1,
// 1, 1, 0 gives false, because three teams cannot fill four pools.
void tst_loting::inminderpoules_data() {
    QTest::addColumn<std::vector<int>>("groottes");
    QTest::addColumn<bool>("verwacht");
    QTest::newRow("alles in A") << std::vector<int>{26, 0, 0, 0} << true;
    QTest::newRow("twee van vier gevuld") << std::vector<int>{13, 13, 0, 0} << true;
    QTest::newRow("een poule") << std::vector<int>{26} << false;
    QTest::newRow("alle gevuld, ongelijk") << std::vector<int>{20, 2, 2, 2} << false;
    QTest::newRow("een team per poule, een leeg") << std::vector<int>{1, 1, 1, 0} << false;
    QTest::newRow("niets getypt") << std::vector<int>{0, 0} << false;
}

void tst_loting::inminderpoules() {
    QFETCH(std::vector<int>, groottes);
    QFETCH(bool, verwacht);
    std::vector<QStringList> poules;
    // Runs on across the pools, so no two teams share a name.
    int nr = 0;
    for (const int g : groottes) {
        QStringList p;
        for (int i = 0; i < g; ++i)
            p.append(QString::number(++nr));
        poules.push_back(p);
    }
    // The prefix is needed: inside this class the bare name finds the test slot and not the
    // function being tested.
    QCOMPARE(wp::inminderpoules(poules), verwacht);
}

// 26 teams typed into pool A of four: 7, 7, 6, 6 after spreading, every team once, seeds first in
// their pools; the draw after it keeps those sizes and puts each seed in a pool of its own.
void tst_loting::verdeelgelijk() {
    // 26 is 4 times 6 plus 2, so the first two pools get one extra. The parentheses keep the
    // commas in the braces from splitting the macro's arguments.
    QCOMPARE(gelijkegroottes(26, 4), (std::vector<int>{7, 7, 6, 6}));
    // With fewer teams than pools the last ones stay empty.
    QCOMPARE(gelijkegroottes(3, 4), (std::vector<int>{1, 1, 1, 0}));
    QStringList alle;
    for (int i = 1; i <= 26; ++i)
        alle.append(QStringLiteral("Team %1").arg(i));
    std::vector<QStringList> poules{alle, {}, {}, {}};
    const QStringList zaad{QStringLiteral("Team 1"), QStringLiteral("Team 9"), QStringLiteral("Team 20"),
                           QStringLiteral("Team 26")};
    wp::verdeelgelijk(poules, zaad);
    QCOMPARE(poules[0].size(), 7);
    QCOMPARE(poules[3].size(), 6);
    QStringList terug;
    for (const QStringList& p : poules)
        terug += p;
    terug.sort();
    QStringList verwacht = alle;
    verwacht.sort();
    QCOMPARE(terug, verwacht);
    QCOMPARE(poules[1].first(), QStringLiteral("Team 9")); // a seed first in its pool
    // Drawn without spreading first: the seeds share pool A, and the message says why.
    std::vector<QStringList> ongespreid{alle, {}, {}, {}};
    lotgenerator g;
    // All four seeds stand in the one filled pool, so three of them share it with another.
    // Comparing the whole list also proves that this is the only message.
    QCOMPARE(loot(ongespreid, g, {false, zaad}).meldingen(),
             QStringList{
                 QStringLiteral("De teams staan in 1 van de 4 poules, dus 3 reekshoofd(en) staan in een "
                                "poule met een ander reekshoofd. Verdeel de teams eerst over alle poules.")});
    const lotingverslag v = loot(poules, g, {false, zaad});
    QVERIFY(v.meldingen().isEmpty());
    for (const QStringList& p : poules) {
        QVERIFY(p.size() == 6 || p.size() == 7);
        // Exactly one, not at most one: with four seeds and four filled pools, none may go
        // without.
        QCOMPARE(std::count_if(p.begin(), p.end(), [&](const QString& t) { return zaad.contains(t); }), 1);
    }
}

// Supplies a main without an application object. The include after it is needed because a class
// with Q_OBJECT is defined in a .cpp.
QTEST_APPLESS_MAIN(tst_loting)
#include "tst_loting.moc"
