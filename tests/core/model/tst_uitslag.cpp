// Results: the entered text, the key of every generated match, and results following their
// matches into a new schedule.
#include "bestanden/koppeltabel.h"
#include "bestanden/vastrecord.h"
#include "bestandshulp.h"
#include "model/uitslag.h"
#include "schema/generatie.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <set>

using namespace wp;

namespace {

using proef::schrijftabel;

// Pairs of team positions counted from 1, in playing order. Tests below depend on that order:
// entry 2 is 3-4 and entry 6 is 2-3.
const std::vector<std::pair<int, int>> vier = {{1, 2}, {3, 4}, {1, 3}, {2, 4}, {1, 4}, {2, 3}};
const std::vector<std::pair<int, int>> drie = {{1, 2}, {2, 3}, {1, 3}};
// The second leg swaps the teams of all but the last pair, which comes back unchanged.
const std::vector<std::pair<int, int>> driedubbel = {{1, 2}, {2, 3}, {1, 3}, {2, 1}, {3, 2}, {1, 3}};

QStringList namen(std::initializer_list<const char*> l) {
    QStringList t;
    for (const char* n : l)
        t.append(QString::fromUtf8(n));
    return t;
}

} // namespace

// The tests share one temporary folder with the pair tables; each builds its own competition and
// results, so they do not depend on each other's order.
class tst_uitslag : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void leesuitslag_data();
    void leesuitslag();
    void sleutelsbijgeneratie();
    void poulebereik();
    void overdragen_data();
    void overdragen();
    void volgtwedstrijddoornieuweplanning();
    void teksten();
    void zetten();

private:
    QTemporaryDir map;
    werkmap werk() const { return werkmap(map.path()); }
};

// Qt runs this once, before the first test. A Dubbel pool of three needs poule3.dat too: its 3
// pairs decide that 2 x 3 = 6 records are read from poule3D.dat.
void tst_uitslag::initTestCase() {
    QVERIFY(map.isValid());
    schrijftabel(map.path(), QStringLiteral("poule4.dat"), vier);
    schrijftabel(map.path(), QStringLiteral("poule3.dat"), drie);
    schrijftabel(map.path(), QStringLiteral("poule3D.dat"), driedubbel);
}

// The column goed tells whether the text is accepted, wissen whether it asks to clear the result.
// The scores a and b count only when goed is true and wissen is false.
void tst_uitslag::leesuitslag_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("goed");
    QTest::addColumn<bool>("wissen");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::newRow("streep") << QStringLiteral("21-15") << true << false << 21 << 15;
    QTest::newRow("spatie") << QStringLiteral("21 15") << true << false << 21 << 15;
    QTest::newRow("spaties rond") << QStringLiteral("  3 - 0 ") << true << false << 3 << 0;
    QTest::newRow("meer spaties") << QStringLiteral("7    8") << true << false << 7 << 8;
    QTest::newRow("grenzen") << QStringLiteral("0-999") << true << false << 0 << 999;
    // The limit applies to the value, not to the number of digits: "0021" has four digits and is
    // 21, while "1000" further down is refused.
    QTest::newRow("voorloopnullen") << QStringLiteral("007-0021") << true << false << 7 << 21;
    QTest::newRow("leeg wist") << QString() << true << true << 0 << 0;
    QTest::newRow("spaties wissen") << QStringLiteral("   ") << true << true << 0 << 0;
    QTest::newRow("een getal") << QStringLiteral("21") << false << false << 0 << 0;
    QTest::newRow("halve") << QStringLiteral("21-") << false << false << 0 << 0;
    QTest::newRow("negatief") << QStringLiteral("-3-5") << false << false << 0 << 0;
    QTest::newRow("te groot") << QStringLiteral("1000-1") << false << false << 0 << 0;
    // Too large for a 32-bit int, so it has to be refused and may not wrap round to some valid
    // score.
    QTest::newRow("veel cijfers") << QStringLiteral("99999999999-1") << false << false << 0 << 0;
    QTest::newRow("dubbelepunt") << QStringLiteral("21:15") << false << false << 0 << 0;
    QTest::newRow("drie getallen") << QStringLiteral("21-15-3") << false << false << 0 << 0;
    QTest::newRow("twee strepen") << QStringLiteral("21--15") << false << false << 0 << 0;
    QTest::newRow("letters") << QStringLiteral("a-b") << false << false << 0 << 0;
    QTest::newRow("breuk") << QStringLiteral("2.5-1") << false << false << 0 << 0;
    // These bytes are the fullwidth digits two and one (U+FF12 and U+FF11). Unicode classes them
    // as digits, yet they must not be read as 21.
    QTest::newRow("brede cijfers") << QString::fromUtf8("\xef\xbc\x92\xef\xbc\x91-15") << false << false << 0
                                   << 0;
}

void tst_uitslag::leesuitslag() {
    QFETCH(QString, tekst);
    QFETCH(bool, goed);
    QFETCH(bool, wissen);
    QFETCH(int, a);
    QFETCH(int, b);
    // The wp:: is required: inside this class the plain name finds the test slot, which hides the
    // function under test.
    const leesuitkomst<std::optional<uitslag>> u = wp::leesuitslag(tekst);
    QCOMPARE(u.gelukt(), goed);
    if (!goed) {
        // The message has to quote the text exactly as typed and name the allowed range. The
        // return then keeps the code below from reading a value that a failed outcome does not
        // have.
        QVERIFY(u.fout().contains(QLatin1Char('"') + tekst + QLatin1Char('"')));
        QVERIFY(u.fout().contains(QStringLiteral("0 tot en met 999")));
        return;
    }
    // Success has two layers: the outer one says the text was understood, the inner optional is
    // empty when the result is to be cleared. Hence the double dereference below.
    QCOMPARE(u->has_value(), !wissen);
    if (!wissen)
        QCOMPARE(**u, (uitslag{a, b}));
}

// Pool A gives 6 matches and pool B, Dubbel with three teams, another 6. Each of the 12 keys is
// compared with the row at the same index, then the whole set with the pair tables.
void tst_uitslag::sleutelsbijgeneratie() {
    competitie c;
    c.aantalpoules = 2;
    c.aantalvelden = 2;
    // Names that differ only in letter case: the keys tell the matches apart by position.
    c.poules[0].teams = namen({"X", "x", "Y", "Z"});
    c.poules[1].teams = namen({"p", "q", "r"});
    c.poules[1].dubbel = true;
    const generatieuitkomst g = stelschemaop(c, werk());
    QVERIFY(g.gelukt);
    QCOMPARE(g.sleutels.size(), g.schema.size());
    std::map<wedstrijdsleutel, int> gezien;
    for (std::size_t i = 0; i < g.schema.size(); ++i) {
        const wedstrijdsleutel& s = g.sleutels[i];
        ++gezien[s];
        // Pool and team numbers in a key count from 1, the containers from 0.
        const QStringList& t = c.poules[std::size_t(s.poule - 1)].teams;
        QCOMPARE(kaal(g.schema[i][3]), poulenaam(s.poule));
        QCOMPARE(kaal(g.schema[i][5]), t.at(s.speler1 - 1));
        QCOMPARE(kaal(g.schema[i][6]), t.at(s.speler2 - 1));
    }
    QCOMPARE(gezien.size(), g.schema.size()); // every key once
    std::set<wedstrijdsleutel> verwacht;
    for (const auto& [a, b] : vier)
        verwacht.insert({1, a, b, 1});
    // The first three entries are leg 1, the other three leg 2. Entry 4, 2-1, is thus {2, 2, 1,
    // 2}: a pair the other way round is the second meeting, not a first one.
    for (std::size_t i = 0; i < driedubbel.size(); ++i)
        verwacht.insert({2, driedubbel[i].first, driedubbel[i].second, i < 3 ? 1 : 2});
    std::set<wedstrijdsleutel> echt;
    for (const auto& [s, _] : gezien)
        echt.insert(s);
    QCOMPARE(echt, verwacht);
    // Pair 1-3 comes back unchanged: only the leg tells the two matches apart.
    QVERIFY(echt.count({2, 1, 3, 1}) && echt.count({2, 1, 3, 2}));
}

// Results are ordered by pool first, so those of one pool lie next to each other and a pair of
// iterators can describe them. Pools 1 and 3 surround pool 2 here to test both ends; pool 7 has no
// results and gives an empty range.
void tst_uitslag::poulebereik() {
    uitslagen u{
        {{1, 1, 2, 1}, {1, 0}}, {{2, 1, 2, 1}, {2, 0}}, {{2, 3, 1, 2}, {3, 0}}, {{3, 1, 2, 1}, {4, 0}}};
    const auto [b, e] = uitslagenvan(u, 2);
    QCOMPARE(std::distance(b, e), 2);
    QCOMPARE(b->second.score1, 2);
    const auto [b7, e7] = uitslagenvan(u, 7);
    QVERIFY(b7 == e7);
}

void tst_uitslag::overdragen_data() {
    QTest::addColumn<QStringList>("nieuweteams");
    QTest::addColumn<bool>("nieuwdubbel");
    QTest::addColumn<QList<int>>("behouden"); // old match numbers whose results stay
    // Old: pool of 3, "Dubbel", results on matches 1 (1-2), 3 (1-3 leg 1) and 6 (1-3 leg 2).
    QTest::newRow("zelfde") << namen({"p", "q", "r"}) << true << QList<int>{1, 3, 6};
    // Match 6 is the second leg of 1-3, a key that a single schedule no longer has.
    QTest::newRow("naar enkel") << namen({"p", "q", "r"}) << false << QList<int>{1, 3};
    // Both meetings of 1-3 are lost, since team 3 is now someone else; 1-2 does not involve it.
    QTest::newRow("derde hernoemd") << namen({"p", "q", "s"}) << true << QList<int>{1};
    QTest::newRow("spaties achter tellen niet") << namen({"p  ", "q", "r "}) << true << QList<int>{1, 3, 6};
    // All old keys still exist, but key 1-2 now means q - p. A result stays only if the names at
    // its positions stay too, and it is not moved to another key where the same teams meet.
    QTest::newRow("teams gewisseld") << namen({"q", "p", "r"}) << true << QList<int>{};
}

void tst_uitslag::overdragen() {
    QFETCH(QStringList, nieuweteams);
    QFETCH(bool, nieuwdubbel);
    QFETCH(QList<int>, behouden);
    competitie c;
    c.poules[0].teams = namen({"p", "q", "r"});
    c.poules[0].dubbel = true;
    const generatieuitkomst g = stelschemaop(c, werk());
    QVERIFY(g.gelukt);
    // Any two pairs out of three teams share a team, so a round holds one match and match n is row
    // n of the table.
    const speelschema oud = maakspeelschema(c, g.schema, g.sleutels);
    const std::vector<int> metuitslag{1, 3, 6};
    uitslagen u;
    // Each score carries its own match number, as in 6-0 for match 6, so a result that ends up at
    // the wrong match shows in the comparison.
    for (int nr : metuitslag)
        u[oud.sleutels[std::size_t(nr - 1)]] = {nr, 0};

    c.poules[0].teams = nieuweteams;
    c.poules[0].dubbel = nieuwdubbel;
    const generatieuitkomst g2 = stelschemaop(c, werk());
    QVERIFY(g2.gelukt);
    const speelschema nieuw = maakspeelschema(c, g2.schema, g2.sleutels);
    const overdracht o = draaguitslagenover(oud, u, nieuw);

    // Every old result must come back either kept or lost: the sizes rule out one that disappears
    // without being reported.
    QCOMPARE(o.behouden.size() + o.verloren.size(), u.size());
    QCOMPARE(o.behouden.size(), std::size_t(behouden.size()));
    for (int nr : behouden)
        QCOMPARE(o.behouden.at(oud.sleutels[std::size_t(nr - 1)]), (uitslag{nr, 0}));
    int vorige = 0;
    for (const verlorenuitslag& v : o.verloren) {
        QVERIFY(!behouden.contains(v.nr));
        QCOMPARE(v.sleutel, oud.sleutels[std::size_t(v.nr - 1)]);
        QCOMPARE(v.score, (uitslag{v.nr, 0}));
        // The names come from the old schedule. With the teams swapped, lost match 1 must still
        // say p, though position 1 is now q.
        QCOMPARE(v.speler1, kaal(oud.rijen[std::size_t(v.nr - 1)][5]));
        QVERIFY(v.nr > vorige); // in old match order
        vorige = v.nr;
    }
}

void tst_uitslag::volgtwedstrijddoornieuweplanning() {
    // More fields put the matches on other rows; each result stays with its match, not its row.
    competitie c;
    c.poules[0].teams = namen({"X", "W", "Y", "Z"});
    c.aantalvelden = 1;
    const generatieuitkomst g = stelschemaop(c, werk());
    QVERIFY(g.gelukt);
    const speelschema oud = maakspeelschema(c, g.schema, g.sleutels);
    // Results on match 2 (3-4) and match 6 (2-3); the first of these certainly changes round
    // below.
    uitslagen u{{oud.sleutels[1], {3, 4}}, {oud.sleutels[5], {9, 9}}};
    c.aantalvelden = 2;
    c.optie.meerdaneen = true;
    const generatieuitkomst g2 = stelschemaop(c, werk());
    const speelschema nieuw = maakspeelschema(c, g2.schema, g2.sleutels);
    // Guards the test itself: on one field 3-4 is played in round 2, on two fields in round 1
    // beside 1-2. Without a real move the checks below would prove little.
    QVERIFY(nieuw.rijen[1][1] != oud.rijen[1][1]); // other rounds now
    const overdracht o = draaguitslagenover(oud, u, nieuw);
    QVERIFY(o.verloren.empty());
    QCOMPARE(o.behouden, u);
    const auto index = wedstrijdindex(nieuw);
    // Match 2 was 3-4 (Y - Z); it is still Y - Z in the new schedule.
    QCOMPARE(kaal(nieuw.rijen[index.at(oud.sleutels[1])][5]), QStringLiteral("Y"));
}

void tst_uitslag::teksten() {
    QCOMPARE(uitslagtekst({21, 5}), QStringLiteral("21-5"));
    // From a team's side: its own score first, and how it went for it (a decider settles a tie).
    QCOMPARE(teamuitslagtekst({6, 2}, false), QStringLiteral("verloren 2-6"));
    // The flag tells whether the team is the first one of the match: the same 6-2 reads "gewonnen
    // 6-2" for it and "verloren 2-6" for its opponent.
    QCOMPARE(teamuitslagtekst({6, 2}, true), QStringLiteral("gewonnen 6-2"));
    QCOMPARE(teamuitslagtekst({4, 4}, false), QStringLiteral("gelijk 4-4"));
    // The last two numbers are the decider, 1-3 from the first team's side, so the second team won
    // it 3-1.
    QCOMPARE(teamuitslagtekst({21, 21, 1, 3}, false), QStringLiteral("gewonnen 21-21 (3-1)"));
    QCOMPARE(teamuitslagtekst({21, 21, 1, 3}, true), QStringLiteral("verloren 21-21 (1-3)"));
    // The semicolon directly after the word makes sure the singular is used, as "1 uitslagen"
    // would not match.
    QVERIFY(verliesvraag(1).contains(QStringLiteral("1 uitslag;")));
    QVERIFY(verliesvraag(3).contains(QStringLiteral("3 uitslagen")));
    QCOMPARE(verlorenregel({12, {1, 1, 2, 1}, {21, 15}, QStringLiteral("Rood"), QStringLiteral("Wit")}),
             QStringLiteral("Uitslag vervalt: wedstrijd 12, poule A, Rood - Wit, 21-15."));
    // Every control character becomes one blank, also U+009B, which lies above the ASCII range: it
    // is the blank before the comma.
    QCOMPARE(verlorenregel(
                 {3, {1, 1, 2, 1}, {1, 0}, QStringLiteral("R\x1b[2J\nood"), QStringLiteral("W\rit\x9b")}),
             QStringLiteral("Uitslag vervalt: wedstrijd 3, poule A, R [2J ood - W it , 1-0."));
}

// Storing tells whether anything changed: the window, the network and the results file act on it.
void tst_uitslag::zetten() {
    uitslagen u;
    const wedstrijdsleutel k{2, 1, 3, 1};
    // Clearing a result that is not there changes nothing, and neither does storing the same score
    // twice; both return false.
    QVERIFY(!zetuitslag(u, k, std::nullopt));
    QVERIFY(zetuitslag(u, k, uitslag{21, 15}));
    QVERIFY(!zetuitslag(u, k, uitslag{21, 15}));
    QVERIFY(zetuitslag(u, k, uitslag{15, 21}));
    QCOMPARE(u.at(k), (uitslag{15, 21}));
    QVERIFY(zetuitslag(u, k, std::nullopt));
    // Clearing removes the entry itself instead of leaving an empty score behind.
    QVERIFY(u.empty());
}

// Starts the tests without an application object. The include below it is needed because the class
// with Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to be compiled
// here.
QTEST_APPLESS_MAIN(tst_uitslag)
#include "tst_uitslag.moc"
