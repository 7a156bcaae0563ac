/*
 * Runs the schedule generator on small competitions and checks the returned schedule, the
 * messages, the gestart and gelukt flags and the bytes of results.dat. init gives each test, and
 * each data row, a fresh temporary folder with a pairing table for four teams; a test adds or
 * overwrites tables there, builds a competitie and passes both to genereer or stelschemaop. The
 * ranking, rounding, reading and writing steps are also called directly where a whole run would
 * hide the detail. Several failure tests first put the text "vorige" in results.dat, so finding it
 * again afterwards shows that the earlier schedule was kept.
 */
#include "bestanden/koppeltabel.h"
#include "bestanden/resultatenbestand.h"
#include "bestanden/vastrecord.h"
#include "bestandshulp.h"
#include "proefteksten.h"
#include "schema/generatie.h"
#include "schema/plaatser.h"
#include "schrijfproef.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace wp;

namespace {

using proef::teams;

// The table for four teams: 1-2, 3-4, 1-3, 2-4, 1-4, 2-3.
const std::vector<std::pair<int, int>> vierteams = {{1, 2}, {3, 4}, {1, 3}, {2, 4}, {1, 4}, {2, 3}};

using proef::schrijftabel;

using proef::leesbytes;
using proef::schrijfbytes;

// Five teams: every pair once in the single table, then each again the other way round.
struct vijfteams {
    // The declaration order matters: tests unpack this struct with a structured binding, which
    // takes the members in this order, single table first.
    std::vector<std::pair<int, int>> enkel, dubbel;
    vijfteams() {
        for (int a = 1; a <= 5; ++a)
            for (int b = a + 1; b <= 5; ++b)
                enkel.push_back({a, b});
        // Copying first makes the first ten records the first legs, and the loop then appends the
        // return legs in the same order. Record i and record i + 10 are thus the same pair: 1-2 at
        // index 0, 2-1 at index 10.
        dubbel = enkel;
        for (const auto& [a, b] : enkel)
            dubbel.push_back({b, a});
    }
};

// Fills only the first pool and leaves the number of pools and all options at their defaults. A
// test with more pools has to set aantalpoules itself as well as fill the other pools.
competitie eenpoule(const QStringList& namen, int velden, bool dubbel = false) {
    competitie c;
    c.poules[0].teams = namen;
    c.poules[0].dubbel = dubbel;
    c.aantalvelden = velden;
    return c;
}

// "ronde veld speler1-speler2" per row, blanks trimmed, to compare whole schedules at a glance.
QStringList kort(const schematabel& s) {
    // Match number, start time and pool are left out of the text, so a test that cares about those
    // columns has to check them separately.
    QStringList uit;
    for (const schemarij& r : s)
        uit.append(kaal(r[1]) + QLatin1Char(' ') + kaal(r[4]) + QLatin1Char(' ') + kaal(r[5]) +
                   QLatin1Char('-') + kaal(r[6]));
    return uit;
}

} // namespace

// The slots ending in _data supply rows to the slot of the same name; Qt Test runs that slot once
// per row. Slots share nothing but the folder in map, which is replaced before each run, so their
// order does not matter.
class tst_generatie : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void tijden_data();
    void tijden();
    void voorbeeldtabel_data();
    void voorbeeldtabel();
    void eenperpoule();
    void voortgang_data();
    void voortgang();
    void rangschikking();
    void dubbel();
    void enkelendubbel();
    void namen();
    void resultatenbestand();
    void kortereschema();
    void normalisatie();
    void slechtebox_data();
    void slechtebox();
    void ontbrekendetabel_data();
    void ontbrekendetabel();
    void slechtetabel_data();
    void slechtetabel();
    void nietschrijfbaar();
    void schrijffout();
    void koppelingalsslot();
    void echtetabellen();

private:
    // Owns the folder of the current run. Replacing or destroying the pointer removes that folder
    // with everything in it.
    std::unique_ptr<QTemporaryDir> map;
    // Gives the full path of a name inside the current folder; it does not create the file, so it
    // also serves for files that must be absent.
    QString pad(const QString& naam) const { return QDir(map->path()).filePath(naam); }
};

// Qt Test calls this before every test function and again before every data row, so a table
// overwritten by one row is gone for the next. If the check on the folder fails, the test function
// itself is not run.
void tst_generatie::init() {
    map = std::make_unique<QTemporaryDir>();
    QVERIFY(map->isValid());
    // Only the single table is put down. A test with a Dubbel pool of four has to write
    // poule4D.dat itself.
    schrijftabel(map->path(), QStringLiteral("poule4.dat"), vierteams);
}

void tst_generatie::tijden_data() {
    QTest::addColumn<QStringList>("boxen");  // beginuur, beginmin, duur, tussen, uurpauze, minpauze, pauze
    QTest::addColumn<QStringList>("starts"); // column 3 of the first rounds
    // The seven texts follow the order of the column comment above, which is not the order that
    // slechtebox uses for its box numbers.
    auto b = [](const char* u, const char* m, const char* d, const char* t, const char* pu, const char* pm,
                const char* p) {
        return QStringList{QLatin1String(u),  QLatin1String(m),  QLatin1String(d), QLatin1String(t),
                           QLatin1String(pu), QLatin1String(pm), QLatin1String(p)};
    };
    // Lists only as many rounds as a case needs; the test compares those and ignores the later
    // ones.
    auto s = [](std::initializer_list<const char*> l) {
        QStringList r;
        for (const char* x : l)
            r.append(QLatin1String(x));
        return r;
    };
    // A round takes match plus interval, 12 + 3 = 15 minutes. Hours are filled with a blank on the
    // right and minutes with a zero on the left, hence "9 :30" and "10:00".
    QTest::newRow("9:30 elke 15") << b("9", "30", "12", "3", "", "", "")
                                  << s({"9 :30", "9 :45", "10:00", "10:15"});
    // 55 + 10 = 65 minutes carries into the hour and leaves 5, written as "05".
    QTest::newRow("overloop 9:55 + 10")
        << b("9", "55", "8", "2", "", "", "") << s({"9 :55", "10:05", "10:15"});
    // A step longer than an hour: 9:00 plus 90 minutes is 10:30, and 90 more is 12:00.
    QTest::newRow("90 minuten") << b("9", "0", "60", "30", "", "", "") << s({"9 :00", "10:30", "12:00"});
    // The third round would start at 10:00, the time of the break, and moves 30 minutes to 10:30.
    // Later rounds are again 15 minutes apart, so the break is added once.
    QTest::newRow("pauze eenmaal om 10:00")
        << b("9", "30", "12", "3", "10", "0", "30") << s({"9 :30", "9 :45", "10:30", "10:45", "11:00"});
    // An empty break time counts as already passed, yet the first round keeps its start. The
    // second takes the break: 9:30 + 15 + 20 = 10:05, and the third follows 15 minutes later.
    QTest::newRow("leeg pauzetijdstip")
        << b("9", "30", "12", "3", "", "", "20") << s({"9 :30", "10:05", "10:20"});
    // The break time of 9:00 has passed, but a duration of zero shifts nothing.
    QTest::newRow("pauzeduur nul") << b("9", "30", "12", "3", "9", "0", "0") << s({"9 :30", "9 :45"});
    // Hours keep counting past midnight: 23:50 + 15 minutes is 24:05, not 0:05.
    QTest::newRow("geen omslag bij 24")
        << b("23", "50", "12", "3", "", "", "") << s({"23:50", "24:05", "24:20"});
    // 99:50 + 15 minutes gives hour 100, of which the two-character column keeps the first two
    // digits, "10".
    QTest::newRow("uur afgekapt op 2 cijfers")
        << b("99", "50", "12", "3", "", "", "") << s({"99:50", "10:05"});
    // Blanks around a number are accepted in the option boxes; blanks inside one are not, as
    // slechtebox shows.
    QTest::newRow("spaties rond getallen") << b(" 9", "5 ", " 12 ", "3", "", "", "") << s({"9 :05", "9 :20"});
}

void tst_generatie::tijden() {
    QFETCH(QStringList, boxen);
    QFETCH(QStringList, starts);
    competitie c = eenpoule(teams(QStringLiteral("T"), 4), 1); // one match per round: 6 rounds
    opties& o = c.optie;
    o.beginuur = boxen[0], o.beginmin = boxen[1], o.duurwedstrijd = boxen[2], o.duurpauze = boxen[3];
    o.uurpauze = boxen[4], o.minpauze = boxen[5], o.pauze = boxen[6];
    // The single-argument werkmap used here has the tables read from, and results.dat written to,
    // the same folder.
    const generatieuitkomst u = genereer(c, werkmap(map->path()));
    QVERIFY2(u.gelukt, qPrintable(u.meldingen.join(QLatin1Char('\n'))));
    QCOMPARE(u.schema.size(), std::size_t(6));
    const QByteArray bestand = leesbytes(pad(QStringLiteral("results.dat")));
    for (int r = 0; r < starts.size(); ++r) {
        // Index 2 is the start time, since the columns count from zero here.
        QCOMPARE(u.schema[std::size_t(r)][2], starts[r]);
        // The record holds the same hour and minute fields, without the colon.
        const QString verwacht = starts[r].left(2) + starts[r].mid(3, 2);
        // Records are 63 bytes without a separator, and the hour follows 3 bytes of match number
        // and 2 of round, hence offset 5. For the second row that is byte 68, where "9 :45" must
        // be stored as "9 45".
        QCOMPARE(bestand.mid(r * 63 + 5, 4), verwacht.toLatin1());
    }
}

void tst_generatie::voorbeeldtabel_data() {
    QTest::addColumn<int>("velden");
    QTest::addColumn<QStringList>("verwacht");
    const QStringList tweevelden = {QStringLiteral("1 1 T1-T2"), QStringLiteral("1 2 T3-T4"),
                                    QStringLiteral("2 1 T1-T3"), QStringLiteral("2 2 T2-T4"),
                                    QStringLiteral("3 1 T1-T4"), QStringLiteral("3 2 T2-T3")};
    // Both fields are filled in every round because the table lists the pairs so that each two
    // consecutive records use all four teams.
    QTest::newRow("2 velden") << 2 << tweevelden;
    // Field 3 finds no candidate: the next pair 1-3 involves team 1, already playing.
    QTest::newRow("3 velden") << 3 << tweevelden;
    // With one field each match is a round of its own, so the schedule is the table from top to
    // bottom.
    const QStringList eenveld = {QStringLiteral("1 1 T1-T2"), QStringLiteral("2 1 T3-T4"),
                                 QStringLiteral("3 1 T1-T3"), QStringLiteral("4 1 T2-T4"),
                                 QStringLiteral("5 1 T1-T4"), QStringLiteral("6 1 T2-T3")};
    QTest::newRow("1 veld") << 1 << eenveld;
    // Zero fields gives the same schedule as one field, not an empty schedule or an error.
    QTest::newRow("geen veld telt als een") << 0 << eenveld;
}

void tst_generatie::voorbeeldtabel() {
    QFETCH(int, velden);
    QFETCH(QStringList, verwacht);
    const generatieuitkomst u =
        genereer(eenpoule(teams(QStringLiteral("T"), 4), velden), werkmap(map->path()));
    QVERIFY(u.gelukt);
    QCOMPARE(kort(u.schema), verwacht);
    for (std::size_t k = 0; k < u.schema.size(); ++k) {
        // Cells keep their fixed width: match 1 is "1" with two blanks, and the pool letter has
        // one blank. That is why the other comparisons trim with kaal first.
        QCOMPARE(u.schema[k][0], pasbreedte(QString::number(k + 1), 3));
        QCOMPARE(u.schema[k][3], QStringLiteral("A "));
    }
}

// Two pools share two fields with meerdaneen off. Twelve matches must then take six rounds, each
// with one match from either pool, instead of one pool filling both fields.
void tst_generatie::eenperpoule() {
    competitie c = eenpoule(teams(QStringLiteral("A"), 4), 2);
    c.aantalpoules = 2;
    c.poules[1].teams = teams(QStringLiteral("B"), 4);
    c.optie.meerdaneen = false;
    const generatieuitkomst u = genereer(c, werkmap(map->path()));
    QVERIFY(u.gelukt);
    QCOMPARE(u.schema.size(), std::size_t(12));
    for (std::size_t k = 0; k < 12; ++k) {
        // Two matches a round: rows 0 and 1 are round 1, rows 10 and 11 round 6.
        const std::size_t ronde = k / 2;
        QCOMPARE(kaal(u.schema[k][1]).toInt(), int(ronde + 1));
        const QString letter = kaal(u.schema[k][3]);
        // Each round one match of each pool, each pool in table order.
        const std::size_t ander = k % 2 == 0 ? k + 1 : k - 1;
        // The neighbour is the other match of the same round, 5 for row 4 and 4 for row 5.
        // Comparing sets leaves open which of the two pools gets the first field.
        QCOMPARE(QSet<QString>({letter, kaal(u.schema[ander][3])}),
                 QSet<QString>({QStringLiteral("A"), QStringLiteral("B")}));
        // Both pools use the same table and advance together, so the round number is the index in
        // it: in round 3 the matches are A1-A3 and B1-B3.
        const auto [a, b] = vierteams[ronde];
        QCOMPARE(kaal(u.schema[k][5]), letter + QString::number(a));
        QCOMPARE(kaal(u.schema[k][6]), letter + QString::number(b));
    }
}

// Progress is a whole percentage, and an exact half goes to the even neighbour: 12.5 becomes 12
// but 37.5 becomes 38. Other values round to the nearest, so 16.67 becomes 17.
void tst_generatie::voortgang_data() {
    QTest::addColumn<int>("gespeeld");
    QTest::addColumn<int>("wedstrijden");
    QTest::addColumn<int>("voortgang");
    QTest::newRow("1 van 8: 12,5 naar even") << 1 << 8 << 12;
    QTest::newRow("3 van 8: 37,5 naar even") << 3 << 8 << 38;
    QTest::newRow("1 van 6") << 1 << 6 << 17;
    QTest::newRow("1 van 3") << 1 << 3 << 33;
    QTest::newRow("geen") << 0 << 5 << 0;
    QTest::newRow("alle") << 5 << 5 << 100;
    // The even neighbour of 0.5 is 0, so a pool that has played one match of 200 still ranks as
    // not started.
    QTest::newRow("0,5 naar even") << 1 << 200 << 0;
    QTest::newRow("1,5 naar even") << 3 << 200 << 2;
}

void tst_generatie::voortgang() {
    QFETCH(int, gespeeld);
    QFETCH(int, wedstrijden);
    QFETCH(int, voortgang);
    // The namespace has to be written out, because the fetched variable and this slot carry the
    // same name and would hide the function.
    QCOMPARE(wp::voortgang(gespeeld, wedstrijden), voortgang);
}

void tst_generatie::rangschikking() {
    // One field, pool 0 with 8 matches, pool 1 with 6: the less advanced pool gets each field;
    // equal progress keeps pool order (0% at the start, 50% at match 8), 62.5% rounds to 62.
    std::vector<std::vector<teampaar>> poules(2);
    // Repeating one pair is harmless here: one field means one match a round, so no team can clash
    // and progress alone decides the order. The other pool uses teams 2 and 3, apart from these.
    for (int i = 0; i < 8; ++i)
        poules[0].push_back({0, 1});
    for (int i = 0; i < 6; ++i)
        poules[1].push_back({2, 3});
    QString volgorde;
    // After six matches A has played 3 of 8 (38%) and B 3 of 6 (50%), so A gets match 7 and
    // reaches 50% too. The tie at match 8 goes to A again, which makes the "AA" in the expected
    // text. B then leads the choice with 50 against 62.
    for (const plaatsing& p : plaats(poules, 4, 1, true))
        volgorde += QChar(u'A' + p.poule);
    QCOMPARE(volgorde, QStringLiteral("ABABABAABABABA"));
}

void tst_generatie::dubbel() {
    // poule5.dat of 60 bytes: 10 matches, so a Dubbel pool reads records 1..20 of poule5D.dat and
    // ignores the rest.
    auto [enkel, dubbel] = vijfteams();
    // Records 21 and 22 are surplus. The second of them names a team outside the pool and pairs it
    // with itself, so the run could not succeed if it were checked.
    dubbel.push_back({1, 2});
    dubbel.push_back({9, 9}); // beyond the 20 records read: never checked
    schrijftabel(map->path(), QStringLiteral("poule5.dat"), enkel);
    schrijftabel(map->path(), QStringLiteral("poule5D.dat"), dubbel);
    QCOMPARE(*aantalwedstrijden(werkmap(map->path()), 5), 10);
    generatieuitkomst u = genereer(eenpoule(teams(QStringLiteral("T"), 5), 1, true), werkmap(map->path()));
    QVERIFY2(u.gelukt, qPrintable(u.meldingen.join(QLatin1Char('\n'))));
    QCOMPARE(u.schema.size(), std::size_t(20));
    // With one field the rounds follow the table exactly, so row k must be record k. From row 10
    // on these are the return legs, starting with T2-T1.
    for (std::size_t k = 0; k < 20; ++k)
        QCOMPARE(kaal(u.schema[k][5]) + kaal(u.schema[k][6]),
                 QStringLiteral("T%1T%2").arg(dubbel[k].first).arg(dubbel[k].second));

    // Single table missing, "D" table present: 2 matches, no message.
    QVERIFY(QFile::rename(pad(QStringLiteral("poule5.dat")), pad(QStringLiteral("weg.dat"))));
    // A missing single table counts as one match, not as an error. The Dubbel pool therefore reads
    // 2 x 1 = 2 records of its own table, 1-2 and 1-3.
    QCOMPARE(*aantalwedstrijden(werkmap(map->path()), 5), 1);
    u = genereer(eenpoule(teams(QStringLiteral("T"), 5), 1, true), werkmap(map->path()));
    QVERIFY(u.gelukt);
    QVERIFY(u.meldingen.isEmpty());
    QCOMPARE(kort(u.schema), (QStringList{QStringLiteral("1 1 T1-T2"), QStringLiteral("2 1 T1-T3")}));
}

// An "Enkel" and a "Dubbel" pool of the same size: each plays its own table, the second time a
// pair meets in the Dubbel pool is its second leg.
void tst_generatie::enkelendubbel() {
    const auto [enkel, dubbel] = vijfteams();
    schrijftabel(map->path(), QStringLiteral("poule5.dat"), enkel);
    schrijftabel(map->path(), QStringLiteral("poule5D.dat"), dubbel);
    // The two passes swap which pools are Dubbel, so neither kind can depend on coming first. The
    // third pool has the same kind as the first, which also covers two pools sharing one table.
    for (const bool dubbeleerst : {false, true}) {
        competitie c;
        c.aantalpoules = 3;
        c.aantalvelden = 3;
        c.poules[0].teams = teams(QStringLiteral("A"), 5);
        c.poules[1].teams = teams(QStringLiteral("B"), 5);
        c.poules[2].teams = teams(QStringLiteral("C"), 5);
        c.poules[0].dubbel = dubbeleerst;
        c.poules[1].dubbel = !dubbeleerst;
        c.poules[2].dubbel = dubbeleerst;
        const generatieuitkomst u = stelschemaop(c, werkmap(map->path()));
        QVERIFY2(u.gelukt, qPrintable(u.meldingen.join(QLatin1Char('\n'))));
        // A single pool of five has 10 matches and a Dubbel pool 20: 20 + 10 + 20 = 50 when the
        // first is Dubbel, 10 + 20 + 10 = 40 otherwise.
        QCOMPARE(u.schema.size(), std::size_t(dubbeleerst ? 50 : 40));
        // Keys and schedule rows run in parallel: the key at index k belongs to row k, and the
        // loop below relies on it.
        QCOMPARE(u.sleutels.size(), u.schema.size());
        std::map<int, std::vector<wedstrijdsleutel>> perpoule;
        for (std::size_t k = 0; k < u.schema.size(); ++k) {
            const wedstrijdsleutel& s = u.sleutels[k];
            // Pools in a key count from one, so pool 1 is "A" and belongs to c.poules[0]. Players
            // are likewise one-based positions in the pool's team list, which is why the generated
            // names can be rebuilt from them.
            QCOMPARE(kaal(u.schema[k][3]), poulenaam(s.poule));
            const QString letter = poulenaam(s.poule);
            QCOMPARE(kaal(u.schema[k][5]) + QLatin1Char('-') + kaal(u.schema[k][6]),
                     letter + QString::number(s.speler1) + QLatin1Char('-') + letter +
                         QString::number(s.speler2));
            // Rows are visited in schedule order, so each list keeps the order in which its pool
            // plays.
            perpoule[s.poule].push_back(s);
        }
        for (int p = 1; p <= 3; ++p) {
            const bool isdubbel = c.poules[std::size_t(p - 1)].dubbel;
            const auto& tabel = isdubbel ? dubbel : enkel;
            const std::vector<wedstrijdsleutel>& w = perpoule[p];
            QCOMPARE(w.size(), tabel.size());
            for (std::size_t i = 0; i < w.size(); ++i) {
                // Pools are mixed over the three fields, but within one pool the matches must
                // still come in table order.
                QCOMPARE(std::pair(w[i].speler1, w[i].speler2), tabel[i]);
                // keer counts meetings of the two teams whichever is named first: 2-1 at index 10
                // is the second meeting of 1-2. A single pool stops at index 9 and so has only
                // first meetings.
                QCOMPARE(w[i].keer, i < 10 ? 1 : 2);
            }
        }
    }
}

void tst_generatie::namen() {
    // Exactly as long as the name field of a record, so whatever is added behind it is lost in the
    // file.
    const QString lang = QString(25, QLatin1Char('x'));
    // Two teams of one pool that the record cannot tell apart (equal after 25 characters, or
    // equal but for trailing blanks) are refused before anything changes; one name in two pools
    // stays one team.
    const struct {
        QStringList teams;
        QString naam;
    } gelijk[] = {
        {{lang + QStringLiteral("12345"), QStringLiteral("B"), lang + QStringLiteral("67890"),
          QStringLiteral("D")},
         lang},
        {{QStringLiteral("Ajax"), QStringLiteral("B"), QStringLiteral("Ajax  "), QStringLiteral("D")},
         QStringLiteral("Ajax")},
    };
    for (const auto& g : gelijk) {
        // The clash sits in the second pool, so the check has to look past the first. gestart
        // stays false here, whereas a missing or bad table is reported with gestart true.
        competitie c = eenpoule(QStringList{QStringLiteral("P"), QStringLiteral("Q")}, 1);
        c.aantalpoules = 2;
        c.poules[1].teams = g.teams;
        const generatieuitkomst u = genereer(c, werkmap(map->path()));
        QVERIFY(!u.gelukt && !u.gestart);
        // The message shows the name as the record would hold it, cut to 25 characters and without
        // trailing blanks, not as either team was typed.
        QCOMPARE(u.meldingen,
                 QStringList{QStringLiteral("Poule B heeft twee teams met de naam \"%1\"; geef een van beide "
                                            "een andere naam. (Een team mag wel in twee poules staan.)")
                                 .arg(g.naam)});
        QVERIFY(!QFileInfo::exists(pad(QStringLiteral("results.dat"))));
    }
    competitie twee =
        eenpoule({QStringLiteral("Ajax"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}, 3);
    twee.aantalpoules = 2;
    // "Ajax" with a trailing blank must count as the same team as "Ajax" in the first pool, for
    // which the names have to be compared trimmed.
    twee.poules[1].teams =
        QStringList{QStringLiteral("Ajax "), QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("G")};
    generatieuitkomst u = genereer(twee, werkmap(map->path()));
    QVERIFY2(u.gelukt, qPrintable(u.meldingen.join(QLatin1Char('|'))));
    // One team for the clash rule: never two matches of Ajax in one round.
    QHash<QString, bool> rondenmetajax;
    // A round not seen before starts as false in the hash. exchange returns that old value and
    // stores true, so a second match of Ajax in the same round returns true and fails the check.
    for (const schemarij& r : u.schema)
        if (kaal(r[5]) == QStringLiteral("Ajax") || kaal(r[6]) == QStringLiteral("Ajax"))
            QVERIFY(!std::exchange(rondenmetajax[kaal(r[1])], true));

    // The same 30-character name is accepted when no other team in the pool shares its first 25
    // characters; it is only cut.
    u = genereer(eenpoule({lang + QStringLiteral("12345"), QStringLiteral("B"), QStringLiteral("C"),
                           QStringLiteral("D")},
                          2),
                 werkmap(map->path()));
    QVERIFY(u.gelukt);
    QCOMPARE(u.schema[0][5], lang);
    // The first name starts at byte 13, after 3 bytes of match number and five fields of 2 bytes.
    // Fifty bytes cover both names: 25 x's, then "B" with 24 blanks, with nothing in between.
    QCOMPARE(leesbytes(pad(QStringLiteral("results.dat"))).mid(13, 50),
             QByteArray(25, 'x') + QByteArray("B") + QByteArray(24, ' '));

    // Outside code page 1252: '?' in the file only; the schedule keeps the text.
    const QString lodz = QStringLiteral("\u0141\u00f3d\u017a");
    u = genereer(eenpoule({lodz, QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}, 1),
                 werkmap(map->path()));
    QVERIFY(u.gelukt);
    QCOMPARE(u.schema[0][5], pasbreedte(lodz, 25));
    // The literal is split after the hex escape because the d that follows is a hex digit too and
    // would be read as part of it. Each letter takes one byte, so four letters and 21 blanks fill
    // the 25 bytes.
    QCOMPARE(leesbytes(pad(QStringLiteral("results.dat"))).mid(13, 25), QByteArray("?\xf3"
                                                                                   "d?") +
                                                                            QByteArray(21, ' '));
}

void tst_generatie::resultatenbestand() {
    // Dubbel 4-team pool: 12 matches, 756 bytes, record 12 at byte 693 holding match 12.
    std::vector<std::pair<int, int>> d = vierteams;
    // Loops over the constant table and not over d, because appending to a vector while iterating
    // over it invalidates the iterators.
    for (const auto& [a, b] : vierteams)
        d.push_back({b, a});
    schrijftabel(map->path(), QStringLiteral("poule4D.dat"), d);
    const generatieuitkomst u = genereer(eenpoule({QStringLiteral("Rood"), QStringLiteral("Wit"),
                                                   QStringLiteral("Blauw"), QStringLiteral("Geel")},
                                                  2, true),
                                         werkmap(map->path()));
    QVERIFY(u.gelukt);
    const QByteArray b = leesbytes(pad(QStringLiteral("results.dat")));
    QCOMPARE(b.size(), 756);
    // Record 12 starts at 11 x 63 = 693.
    QCOMPARE(b.mid(693, 3), QByteArray("12 "));
    // Record 1, byte for byte: nr, ronde, uur, minuut, veld, poule, speler1, speler2.
    QCOMPARE(b.left(63),
             QByteArray("1  1 9 301 A Rood") + QByteArray(21, ' ') + QByteArray("Wit") + QByteArray(22, ' '));
    // The match number is the first three bytes of each record and runs from 1 without gaps.
    for (int k = 0; k < 12; ++k)
        QCOMPARE(kaal(QString::fromLatin1(b.mid(k * 63, 3))).toInt(), k + 1);

    // Read back as the export does; bytes after the last whole record are no match.
    const leesuitkomst<std::vector<wedstrijdrecord>> r = leesresultaten(pad(QStringLiteral("results.dat")));
    QVERIFY2(r, qPrintable(r.fout()));
    QCOMPARE(r->size(), std::size_t(12));
    // Three routes must agree on record 12: the bytes in the file, the record read back from it,
    // and the record built directly from the schedule row.
    QCOMPARE(r->back().naarbytes(), b.mid(693));
    QCOMPARE(recordvanrij(u.schema[11]).naarbytes(), b.mid(693));
    // 100 bytes hold one whole record of 63 and 37 bytes of the next. Reading must succeed with
    // that one record and drop the rest without an error.
    schrijfbytes(pad(QStringLiteral("kapot.dat")), b.left(100));
    const leesuitkomst<std::vector<wedstrijdrecord>> half = leesresultaten(pad(QStringLiteral("kapot.dat")));
    QVERIFY(half);
    QCOMPARE(half->size(), std::size_t(1));
    QCOMPARE(half->front().naarbytes(), b.left(63));
    const QString weg = pad(QStringLiteral("weg.dat"));
    // Unlike a cut-off file, a missing one is an error, and its message tells the user to generate
    // a schedule first.
    QCOMPARE(leesresultaten(weg).fout(),
             QStringLiteral("Het schemabestand ") + weg +
                 QStringLiteral(" kan niet gelezen worden: het bestand bestaat niet; "
                                "genereer eerst een schema."));
}

// A shorter schedule must replace the longer one completely: 756 bytes become 378. Since reading
// takes every whole record as a match, six leftover records would turn up as matches of the new
// schedule.
void tst_generatie::kortereschema() {
    std::vector<std::pair<int, int>> d = vierteams;
    for (const auto& [a, b] : vierteams)
        d.push_back({b, a});
    schrijftabel(map->path(), QStringLiteral("poule4D.dat"), d);
    QVERIFY(genereer(eenpoule(teams(QStringLiteral("T"), 4), 2, true), werkmap(map->path())).gelukt);
    QCOMPARE(leesbytes(pad(QStringLiteral("results.dat"))).size(), 12 * 63);
    QVERIFY(genereer(eenpoule(teams(QStringLiteral("T"), 4), 2), werkmap(map->path())).gelukt);
    QCOMPARE(leesbytes(pad(QStringLiteral("results.dat"))).size(), 6 * 63);
}

void tst_generatie::normalisatie() {
    competitie c = eenpoule(teams(QStringLiteral("T"), 4), 1);
    c.optie.beginuur.clear();
    c.optie.beginmin.clear();
    c.optie.uurpauze.clear();
    c.optie.minpauze = QStringLiteral("15");
    c.optie.pauze = QStringLiteral("0");
    generatieuitkomst u = genereer(c, werkmap(map->path()));
    QVERIFY(u.gestart && u.gelukt);
    // The expectation starts as a copy of the options given in. Comparing the whole struct then
    // also shows that the boxes not mentioned below, such as the break minute "15", come back
    // unchanged.
    opties verwacht = c.optie;
    // Empty time boxes become "0", while a break duration of "0" goes the other way and becomes
    // empty.
    verwacht.beginuur = verwacht.beginmin = verwacht.uurpauze = QStringLiteral("0");
    verwacht.pauze.clear();
    QCOMPARE(u.genormaliseerd, verwacht);
    // The run itself uses the normalised values: an empty start time gives a first round at 0:00.
    QCOMPARE(u.schema[0][2], QStringLiteral("0 :00"));

    // An empty duration becomes "0" and is emptied again; a real duration stays as typed.
    c.optie.pauze.clear();
    QCOMPARE(genereer(c, werkmap(map->path())).genormaliseerd.pauze, QString());
    // The leading blank has to survive, so a valid number is handed back as it was typed and not
    // rewritten from its value.
    c.optie.pauze = QStringLiteral(" 20");
    QCOMPARE(genereer(c, werkmap(map->path())).genormaliseerd.pauze, QStringLiteral(" 20"));
}

// Each row spoils one box and leaves the others at their defaults, so exactly one message is
// expected.
void tst_generatie::slechtebox_data() {
    QTest::addColumn<int>("box"); // 0 duur, 1 tussen, 2 beginuur, 3 beginmin, 4 uurpauze, 5 minpauze, 6 pauze
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("melding");
    // The two durations that set the length of a round are required. An empty start or break box
    // is not refused but filled in, as normalisatie shows.
    QTest::newRow("duur leeg") << 0 << QString()
                               << QStringLiteral(
                                      "Duur wedstrijd (minuten) is leeg; vul een geheel getal in.");
    // Blanks alone count as empty in this required box and get the "is leeg" message.
    QTest::newRow("duur spaties") << 0 << QStringLiteral("  ")
                                  << QStringLiteral(
                                         "Duur wedstrijd (minuten) is leeg; vul een geheel getal in.");
    QTest::newRow("duur letters") << 0 << QStringLiteral("abc")
                                  << QStringLiteral(
                                         "Duur wedstrijd (minuten): \"abc\" is geen geheel getal.");
    QTest::newRow("tussen leeg") << 1 << QString()
                                 << QStringLiteral(
                                        "Tussen wedstrijden (minuten) is leeg; vul een geheel getal in.");
    QTest::newRow("tussen decimaal") << 1 << QStringLiteral("2.5")
                                     << QStringLiteral(
                                            "Tussen wedstrijden (minuten): \"2.5\" is geen geheel getal.");
    QTest::newRow("beginuur") << 2 << QStringLiteral("9u")
                              << QStringLiteral(
                                     "Aanvang eerste wedstrijd (uur): \"9u\" is geen geheel getal.");
    // A blank between digits makes the text invalid; it is not read as 30.
    QTest::newRow("beginminuut") << 3 << QStringLiteral("3 0")
                                 << QStringLiteral(
                                        "Aanvang eerste wedstrijd (minuut): \"3 0\" is geen geheel getal.");
    // In an optional box only truly empty text stands for zero. A lone blank is refused as no
    // integer, and the message quotes it.
    QTest::newRow("pauze-uur alleen spaties")
        << 4 << QStringLiteral(" ") << QStringLiteral("Tijdstip pauze (uur): \" \" is geen geheel getal.");
    QTest::newRow("pauzeminuut") << 5 << QStringLiteral("-")
                                 << QStringLiteral("Tijdstip pauze (minuut): \"-\" is geen geheel getal.");
    // Exponent notation is refused, although it could be read as the whole number 1000.
    QTest::newRow("pauzeduur") << 6 << QStringLiteral("1e3")
                               << QStringLiteral("Duur pauze (minuten): \"1e3\" is geen geheel getal.");
}

void tst_generatie::slechtebox() {
    QFETCH(int, box);
    QFETCH(QString, tekst);
    QFETCH(QString, melding);
    schrijfbytes(pad(QStringLiteral("results.dat")), "vorige");
    competitie c = eenpoule(teams(QStringLiteral("T"), 4), 1);
    // The order has to match the numbering in the comment on the box column, because a row picks
    // its option by index. The entries point into c, so the assignment below changes the
    // competition itself.
    QString* boxen[] = {&c.optie.duurwedstrijd, &c.optie.duurpauze, &c.optie.beginuur, &c.optie.beginmin,
                        &c.optie.uurpauze,      &c.optie.minpauze,  &c.optie.pauze};
    *boxen[box] = tekst;
    const generatieuitkomst u = genereer(c, werkmap(map->path()));
    QCOMPARE(u.meldingen, QStringList{melding});
    // A bad box stops the run before it counts as started, so neither flag is set and results.dat
    // keeps its old content.
    QVERIFY(!u.gestart);
    QVERIFY(!u.gelukt);
    QCOMPARE(leesbytes(pad(QStringLiteral("results.dat"))), QByteArray("vorige"));
}

void tst_generatie::ontbrekendetabel_data() {
    QTest::addColumn<QList<int>>("grootten");
    QTest::addColumn<QStringList>("meldingen");
    // The pool of four has its table and stays silent; only the pool of nine is reported.
    QTest::newRow("9 teams") << QList<int>{4, 9}
                             << QStringList{
                                    QStringLiteral("Een poule met 9 spelers kan niet gegenereerd worden")};
    QTest::newRow("lege poule") << QList<int>{0}
                                << QStringList{
                                       QStringLiteral("Een poule met 0 spelers kan niet gegenereerd worden")};
    // Messages are not merged: both pools of seven get their own, with the pool of one between
    // them.
    QTest::newRow("een per poule, in poulevolgorde")
        << QList<int>{7, 4, 1, 7}
        << QStringList{QStringLiteral("Een poule met 7 spelers kan niet gegenereerd worden"),
                       QStringLiteral("Een poule met 1 spelers kan niet gegenereerd worden"),
                       QStringLiteral("Een poule met 7 spelers kan niet gegenereerd worden")};
}

void tst_generatie::ontbrekendetabel() {
    QFETCH(QList<int>, grootten);
    QFETCH(QStringList, meldingen);
    schrijfbytes(pad(QStringLiteral("results.dat")), "vorige");
    competitie c;
    c.aantalpoules = int(grootten.size());
    for (qsizetype i = 0; i < grootten.size(); ++i)
        c.poules[std::size_t(i)].teams = teams(poulenaam(int(i + 1)), grootten[i]);
    // Emptied so that a failing run has something to normalise; the check below expects "0" in
    // spite of the failure.
    c.optie.beginmin.clear();
    const generatieuitkomst u = genereer(c, werkmap(map->path()));
    QCOMPARE(u.meldingen, meldingen);
    QVERIFY(u.gestart); // the caller empties the grid and takes the normalised boxes
    QVERIFY(!u.gelukt);
    QCOMPARE(u.genormaliseerd.beginmin, QStringLiteral("0"));
    // One pool without a table is enough to leave the whole file as it was, even if another pool
    // could be scheduled.
    QCOMPARE(leesbytes(pad(QStringLiteral("results.dat"))), QByteArray("vorige"));
}

void tst_generatie::slechtetabel_data() {
    QTest::addColumn<QByteArray>("enkel");  // poule4.dat
    QTest::addColumn<QByteArray>("dubbel"); // poule4D.dat; the pool is Dubbel when not empty
    QTest::addColumn<QString>("melding");   // the table named first, then the reason
    // Six records of six bytes, each ending in a blank, with the two teams as the second and third
    // number. They hold the same pairs as vierteams, and the rows below damage one spot at a time.
    const QByteArray goed = "1 1 2 1 3 4 2 1 3 2 2 4 3 1 4 3 2 3 ";
    // An empty file is reported as such, unlike a missing one, which gets the message about the
    // pool size.
    QTest::newRow("leeg") << QByteArray() << QByteArray()
                          << QStringLiteral("poule4.dat: het bestand is leeg.");
    QTest::newRow("half record") << goed.left(35) << QByteArray()
                                 << QStringLiteral(
                                        "poule4.dat: de lengte van 35 bytes is geen veelvoud van 6.");
    // Keeps record 1, replaces bytes 6 to 11 and goes on with the rest from byte 12, so the
    // message has to name pair 2.
    QTest::newRow("team boven n")
        << QByteArray("1 1 2 1 3 5 ") + goed.mid(12) << QByteArray()
        << QStringLiteral("poule4.dat: koppel 2 noemt team \"5\", de poule heeft teams 1 tot en met 4.");
    QTest::newRow("team nul")
        << QByteArray("1 0 2 ") + goed.mid(6) << QByteArray()
        << QStringLiteral("poule4.dat: koppel 1 noemt team \"0\", de poule heeft teams 1 tot en met 4.");
    QTest::newRow("team geen getal")
        << QByteArray("1 1 x ") + goed.mid(6) << QByteArray()
        << QStringLiteral("poule4.dat: koppel 1 noemt team \"x\", de poule heeft teams 1 tot en met 4.");
    // The first 30 bytes are records 1 to 5, so the replaced record is pair 6. Team 2 lies within
    // the pool, which leaves meeting itself as the only fault.
    QTest::newRow("team tegen zichzelf")
        << goed.left(30) + QByteArray("3 2 2 ") << QByteArray()
        << QStringLiteral("poule4.dat: koppel 6 laat team 2 tegen zichzelf spelen.");
    // The single table has 6 pairs, so a Dubbel pool needs 12; the same 36 bytes used as D table
    // hold just 6.
    QTest::newRow("D-tabel te kort") << goed << goed
                                     << QStringLiteral(
                                            "poule4D.dat: het bevat 6 koppels, de poule heeft er 12 nodig.");
    // 36 + 36 + 1 = 73 bytes. All twelve pairs needed are there, but the length is still refused,
    // while whole surplus records are ignored.
    QTest::newRow("D-tabel half record")
        << goed << goed + goed + QByteArray("1")
        << QStringLiteral("poule4D.dat: de lengte van 73 bytes is geen veelvoud van 6.");
    // The D table is complete here, yet the damaged single table stops the run because the number
    // of matches comes from it. When the single table is absent altogether, the run does go on, as
    // the test dubbel shows.
    QTest::newRow("enkele tabel beslist voor een D-poule")
        << goed.left(7) << goed + goed
        << QStringLiteral("poule4.dat: de lengte van 7 bytes is geen veelvoud van 6.");
}

void tst_generatie::slechtetabel() {
    QFETCH(QByteArray, enkel);
    QFETCH(QByteArray, dubbel);
    QFETCH(QString, melding);
    // Overwrites the good table that init put down.
    schrijfbytes(pad(QStringLiteral("poule4.dat")), enkel);
    if (!dubbel.isEmpty())
        schrijfbytes(pad(QStringLiteral("poule4D.dat")), dubbel);
    schrijfbytes(pad(QStringLiteral("results.dat")), "vorige");
    // A second pool with a missing table: every pool is tried, messages in pool order.
    competitie c = eenpoule(teams(QStringLiteral("A"), 4), 2, !dubbel.isEmpty());
    c.aantalpoules = 2;
    c.poules[1].teams = teams(QStringLiteral("B"), 6);
    const generatieuitkomst u = genereer(c, werkmap(map->path()));
    // Splits the short text of the data row at its first colon. The part before it is the file
    // name and gets the full path; the part from the colon on closes the message, as in "... kan
    // niet gelezen worden: het bestand is leeg."
    const qsizetype dubbelepunt = melding.indexOf(QLatin1Char(':'));
    const QString tekst = QStringLiteral("Het koppeltabelbestand ") + pad(melding.left(dubbelepunt)) +
                          QStringLiteral(" kan niet gelezen worden") + melding.mid(dubbelepunt);
    QCOMPARE(u.meldingen,
             (QStringList{tekst, QStringLiteral("Een poule met 6 spelers kan niet gegenereerd worden")}));
    QVERIFY(u.gestart);
    QVERIFY(!u.gelukt);
    QCOMPARE(leesbytes(pad(QStringLiteral("results.dat"))), QByteArray("vorige"));
}

void tst_generatie::nietschrijfbaar() {
    // The folder for results.dat lies under a regular file: nothing can be created there, even as
    // root.
    schrijfbytes(pad(QStringLiteral("bestand")), "x");
    // The second argument of werkmap sets a separate folder for results.dat. The tables still come
    // from the first, so the run gets as far as writing and gestart is true.
    generatieuitkomst u = genereer(eenpoule(teams(QStringLiteral("T"), 4), 2),
                                   werkmap(map->path(), pad(QStringLiteral("bestand/map"))));
    QVERIFY(u.gestart);
    QVERIFY(!u.gelukt);
    // A schedule that could not be saved is not returned either.
    QVERIFY(u.schema.empty());
    QCOMPARE(u.meldingen.size(), 1);
    QVERIFY2(u.meldingen[0].startsWith(QStringLiteral("Het schemabestand ") +
                                       pad(QStringLiteral("bestand/map/results.dat")) +
                                       QStringLiteral(" kan niet geschreven worden: ")),
             qPrintable(u.meldingen[0]));

    // results.dat is a folder: it stays, with what it holds.
    QVERIFY(QDir(map->path()).mkpath(QStringLiteral("results.dat")));
    // The file inside makes the loss visible if the folder were removed or replaced to make room
    // for results.dat.
    schrijfbytes(pad(QStringLiteral("results.dat/binnen")), "vorige");
    u = genereer(eenpoule(teams(QStringLiteral("T"), 4), 2), werkmap(map->path()));
    QVERIFY(!u.gelukt);
    QCOMPARE(u.meldingen.size(), 1);
    QCOMPARE(leesbytes(pad(QStringLiteral("results.dat/binnen"))), QByteArray("vorige"));
}

// A results.dat that fails anywhere keeps the previous schedule.
void tst_generatie::schrijffout() {
    const generatieuitkomst u =
        stelschemaop(eenpoule(teams(QStringLiteral("T"), 4), 2), werkmap(map->path()));
    QVERIFY(u.gelukt);
    const QString resultaten = pad(QStringLiteral("results.dat"));
    // The lambda writes the same schedule to the same path on each call, so every attempt starts
    // from identical input.
    proef::bewijsheel(resultaten, [&] { return schrijfresultaten(resultaten, u.schema); });
}

// A link planted where results.dat's lock goes is named as what it is, not taken for another copy
// of the program; nothing is made where it points.
void tst_generatie::koppelingalsslot() {
    const generatieuitkomst u =
        stelschemaop(eenpoule(teams(QStringLiteral("T"), 4), 2), werkmap(map->path()));
    QVERIFY(u.gelukt);
    const QString resultaten = pad(QStringLiteral("results.dat"));
    // The lock has the name of the file it guards with ".lock" behind it; the link must be at
    // exactly this path to be in the way.
    const QString slot = resultaten + QStringLiteral(".lock");
    const QString doel = pad(QStringLiteral("slotdoel"));
    // The target does not exist, so the link dangles. A lock made by following the link would
    // create that target, which the last check would notice.
    QVERIFY(QFile::link(doel, slot));
    const schrijfuitkomst s = schrijfresultaten(resultaten, u.schema);
    // Removed before the checks, because a failing QVERIFY leaves the function at once and would
    // skip the clean-up.
    QFile::remove(slot);
    QVERIFY(!s);
    QVERIFY2(s.fout().contains(slot) && s.fout().contains(QStringLiteral("symbolische koppeling")) &&
                 !s.fout().contains(QStringLiteral("ander exemplaar")),
             qPrintable(s.fout()));
    QVERIFY(!QFileInfo::exists(doel));
}

void tst_generatie::echtetabellen() {
    // The shipped tables: 3 pools (Enkel, Dubbel, odd size), 2 fields.
    competitie c;
    c.aantalpoules = 3;
    c.aantalvelden = 2;
    c.poules[0].teams = teams(QStringLiteral("A"), 6);
    c.poules[1].teams = teams(QStringLiteral("B"), 5);
    c.poules[1].dubbel = true;
    c.poules[2].teams = teams(QStringLiteral("C"), 3);
    // Reads the tables from the data folder named at compile time but writes results.dat to the
    // temporary folder, so the shipped data is left alone.
    const werkmap m(QStringLiteral(WP_DATAMAP), map->path());
    const generatieuitkomst u = genereer(c, m);
    QVERIFY2(u.gelukt, qPrintable(u.meldingen.join(QLatin1Char('\n'))));
    // Six teams meet once in 6 x 5 / 2 = 15 matches, five teams twice in 2 x 10 = 20, and three
    // teams once in 3.
    const int totaal = 15 + 20 + 3;
    QCOMPARE(u.schema.size(), std::size_t(totaal));
    const QByteArray b = leesbytes(pad(QStringLiteral("results.dat")));
    QCOMPARE(b.size(), totaal * 63);
    QMap<QString, int> perronde;
    // The exact order is not fixed here; only rules that any valid schedule must meet are checked,
    // so other tables with the same number of matches could pass too.
    for (int k = 0; k < totaal; ++k) {
        QCOMPARE(kaal(QString::fromLatin1(b.mid(k * 63, 3))).toInt(), k + 1);
        const schemarij& r = u.schema[std::size_t(k)];
        // No team twice in a round; fields rise within a round.
        for (const QString& t : {r[5], r[6]})
            QVERIFY(++perronde[r[1] + kaal(t)] == 1);
        // The rows of a round are consecutive, so comparing with the row before is enough. The
        // fields are compared as text, which matches their numeric order because there are only
        // two.
        if (k > 0 && r[1] == u.schema[std::size_t(k - 1)][1])
            QVERIFY(r[4] > u.schema[std::size_t(k - 1)][4]);
    }
}

// Supplies a main that runs the slots without creating an application object. The moc file is
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_APPLESS_MAIN(tst_generatie)
#include "tst_generatie.moc"
