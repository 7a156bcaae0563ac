// The tournament file: a full tournament round trip, files that must be refused, and a write that
// fails halfway.
#include "basis/heelbestand.h"
#include "bestanden/koppeltabel.h"
#include "bestanden/resultatenbestand.h"
#include "bestanden/toernooibestand.h"
#include "bestanden/toernooicontrole.h"
#include "bestanden/toernooijournaal.h"
#include "bestanden/vastrecord.h"
#include "bestandshulp.h"
#include "faalapparaat.h"
#include "schema/eindrondeschema.h"
#include "schema/generatie.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace wp;

namespace {

using proef::schrijftabel;

// Every pool of 2..4 teams has a table, single and double.
void schrijftabellen(const QString& map) {
    // Pairs are 1-based team numbers, one entry for each meeting: 1 for two teams, 3 for three and
    // 6 for four. Only pools of these sizes can be scheduled from this folder, so a test with
    // bigger pools has to use another one.
    const std::vector<std::pair<int, int>> twee{{1, 2}}, drie{{1, 2}, {2, 3}, {1, 3}},
        vier{{1, 2}, {3, 4}, {1, 3}, {2, 4}, {1, 4}, {2, 3}};
    for (const auto& [n, t] : {std::pair{2, twee}, std::pair{3, drie}, std::pair{4, vier}}) {
        schrijftabel(map, koppeltabelnaam(n, false), t);
        // The double table is the single one followed by each pair turned round, so 6 entries
        // become 12 for four teams. Copying first matters: the loop walks t while d grows, so no
        // iterator is upset by the push_back.
        std::vector<std::pair<int, int>> d = t;
        for (const auto& [a, b] : t)
            d.push_back({b, a});
        schrijftabel(map, koppeltabelnaam(n, true), d);
    }
}

// The literals are taken as UTF-8, so bytes such as \xc3\xa9 in the calls below arrive as one
// accented letter and \x01 as a control character.
QStringList lijst(std::initializer_list<const char*> l) {
    QStringList t;
    for (const char* n : l)
        t.append(QString::fromUtf8(n));
    return t;
}

// Seven pools in use, two of them "Dubbel", a break, the check box off, names that JSON must
// escape and one longer than a record field. (With all seven pools in use, hidden pools have
// their own test.)
competitie volledig() {
    // The pools hold 3, 4, 4, 2, 3, 2 and 4 teams, with the second and fourth double, which makes
    // 3 + 12 + 6 + 2 + 3 + 1 + 6 = 33 pairings. rondgang leans on that number and on the times set
    // here, so changing a pool or an option can break its checks.
    competitie c;
    c.aantalpoules = 7;
    c.aantalvelden = 3;
    // Order of the boxes: match length, pause between matches, start hour and minute, hour and
    // minute of the break, length of the break, check box. The blank in "5 " is deliberate input:
    // the options must come back exactly as typed, while the generator still has to count with 5.
    c.optie = {QStringLiteral("10"),
               QStringLiteral("5 "),
               QStringLiteral("9"),
               QStringLiteral("05"),
               QStringLiteral("10"),
               QStringLiteral("30"),
               QStringLiteral("20"),
               false,
               QString()};
    c.poules[0] = {lijst({"Rood", "Wit", "ROOD"}), false}; // a name twice, in other letters
    c.poules[1] = {lijst({"\"aanhalings\"tekens", "back\\slash", "<b>vet</b>", "{a}"}), true};
    c.poules[2] = {lijst({"\xf0\x9f\x8f\x90 volley", "caf\xc3\xa9", "  voor", "achter   "}), false};
    // The first name is longer than the 25 positions a team gets in a schedule row, so the full
    // name can only come back through the team lists, not through the rows.
    c.poules[3] = {lijst({"een naam van ruim dertig tekens lang", "kort"}), true};
    c.poules[4] = {lijst({"e\t1", "e\n2", "e3\x01"}), false}; // control characters
    c.poules[5] = {lijst({"f1", "f2"}), false};
    c.poules[6] = {lijst({"g1", "g2", "g3", "g4"}), false};
    c.clubsuitelkaar = true;
    // The two seeded names are teams of the fourth and the seventh pool. Their order is part of
    // what rondgang compares.
    c.reekshoofden = lijst({"kort", "g2"});
    return c;
}

} // namespace

// Qt Test calls the private slots by itself, initTestCase before the others, and runs a slot once
// for each row that the slot with the same name plus _data has added. The tests share one
// temporary folder, and each that writes a tournament uses its own file name there, so none
// depends on what another left behind. A new test needs a declaration here as well as a body.
class tst_toernooibestand : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void rondgang();
    void verborgenpoulesengeenschema();
    void toernooinaam();
    void leesbaar();
    void fout_data();
    void fout();
    void nietleesbaar();
    void schrijffout();
    void nietschrijfbaar();
    void grootstebestand();
    void voorbeeldindocumentatie();
    void afgekaptenummers();
    void stroom_data();
    void stroom();
    void zaal_data();
    void zaal();

private:
    // Lives as long as the test object and is removed with it, so the pairing tables from
    // initTestCase stay available to each test that generates a schedule.
    QTemporaryDir map;
    toernooi gespeeld() const;
    // Joins a bare file name to the temporary folder. Tests that only parse bytes pass a made-up
    // path instead, because there the path serves for the messages.
    QString pad(const QString& naam) const { return QDir(map.path()).filePath(naam); }
};

// A failure here makes Qt Test skip the other tests, which is wanted: without the folder and its
// tables gespeeld cannot generate anything.
void tst_toernooibestand::initTestCase() {
    QVERIFY(map.isValid());
    schrijftabellen(map.path());
}

// The full tournament generated, with results on every third match.
toernooi tst_toernooibestand::gespeeld() const {
    // Builds the tournament in the order the data needs: pools and options, then the generated
    // schedule with its keys, then results stored under those keys. If generation fails it returns
    // early without a schedule, which rondgang tests for before it dereferences t.schema.
    toernooi t;
    t.wedstrijd = volledig();
    t.punten = {3, 1, 0};
    const generatieuitkomst g = stelschemaop(t.wedstrijd, werkmap(map.path()));
    if (!g.gelukt)
        return t;
    t.schema = maakspeelschema(t.wedstrijd, g.schema, g.sleutels);
    // Steps through the keys by three, so 33 matches give 11 results. The scores differ from match
    // to match and stay within 0 to 999: match 1 gets 0-999, match 4 gets 3-996 and match 31 gets
    // 30-969. A result that ends up at the wrong match therefore shows.
    for (std::size_t i = 0; i < g.sleutels.size(); i += 3)
        t.uitslag[g.sleutels[i]] = {int(i) % 1000, 999 - int(i) % 1000};
    // Two results from the network, the second clearing the first, names in full Unicode.
    t.netwerk.push_back({QStringLiteral("2026-12-24T20:14:03"), QStringLiteral("Veld 3"),
                         QStringLiteral("192.168.1.20"), g.sleutels[3], uitslag{21, 15},
                         QStringLiteral("0f1e2d3c4b5a69788796a5b4c3d2e1f0")});
    // Same key as the entry before it, with no score instead of 21-15. Both entries must survive
    // in this order, since the list is a record of what came in and not one value for each match.
    // The quotes, the accent and the IPv6 address try the escaping and the address field.
    t.netwerk.push_back({QStringLiteral("2026-12-24T20:15:00"), QStringLiteral("Organisator \"ö\""),
                         QStringLiteral("fe80::1"), g.sleutels[3], std::nullopt, QStringLiteral("ab")});
    return t;
}

void tst_toernooibestand::rondgang() {
    toernooi t = gespeeld();
    // Stops before the dereferences below when gespeeld came back without a schedule.
    QVERIFY(t.schema);
    // A settled tie survives a save and reopen.
    zetbeslissing(*t.schema, {2, {3, 1, 2}});
    // Given after the decision for pool 2 and for fewer teams than the pool has: the first pool
    // holds three teams, and this order names only 2 and 1.
    zetbeslissing(*t.schema, {1, {2, 1}});
    // And two withdrawn teams.
    t.schema->teruggetrokken = {{3, 4, {2, 0}}, {1, 1, {1, 0}}};
    // With 33 matches and a result on every third there are 11, just enough. It guards against a
    // round trip that would succeed because there was hardly anything in the tournament.
    QVERIFY(t.uitslag.size() > 10);
    const QString p = pad(QStringLiteral("rond.toernooi"));
    QVERIFY(schrijftoernooi(p, t).gelukt());
    const leesuitkomst<toernooi> terug = leestoernooimetjournaal(p);
    QVERIFY2(terug.gelukt(), qPrintable(terug.fout()));
    QVERIFY(*terug == t);
    // Field by field as well, so a fault says where it is.
    QCOMPARE(terug->wedstrijd.optie, t.wedstrijd.optie);
    QCOMPARE(terug->wedstrijd.clubsuitelkaar, true);
    QCOMPARE(terug->wedstrijd.reekshoofden, t.wedstrijd.reekshoofden);
    for (std::size_t i = 0; i < maxpoules; ++i) {
        QCOMPARE(terug->wedstrijd.poules[i].teams, t.wedstrijd.poules[i].teams);
        QCOMPARE(terug->wedstrijd.poules[i].dubbel, t.wedstrijd.poules[i].dubbel);
    }
    // Each row is a fixed list of columns: number, round, time, pool, field and the two team
    // names. The keys run parallel to the rows, so row i belongs to key i; both lists have to come
    // back in the same order.
    QCOMPARE(terug->schema->rijen, t.schema->rijen);
    QCOMPARE(terug->schema->sleutels, t.schema->sleutels);
    QCOMPARE(terug->uitslag, t.uitslag);
    QCOMPARE(terug->punten, t.punten);
    QCOMPARE(terug->netwerk.size(), std::size_t(2));
    QVERIFY(terug->netwerk == t.netwerk);
    QCOMPARE(terug->schema->teruggetrokken, t.schema->teruggetrokken);
    // The test put the withdrawn teams only in the schedule. After reading they are also found on
    // the tournament itself, with the same contents.
    QCOMPARE(terug->teruggetrokken, t.schema->teruggetrokken);
    // The schedule read back makes the same results.dat.
    QVERIFY(schrijfresultaten(pad(QStringLiteral("a.dat")), t.schema->rijen).gelukt());
    // Compares two files made from the rows before and after the round trip. It catches a change
    // in padding or order that would alter the fixed-width output.
    QVERIFY(schrijfresultaten(pad(QStringLiteral("b.dat")), terug->schema->rijen).gelukt());
    QCOMPARE(proef::leesbytes(pad(QStringLiteral("b.dat"))), proef::leesbytes(pad(QStringLiteral("a.dat"))));
    // Rounds 15 minutes apart from 9:05; the round after the break time (10:35) starts 20 minutes later.
    bool pauze = false;
    // Column 2 holds the time. Matches of 10 minutes and pauses of 5 put rounds at 9:05, 9:20 and
    // so on up to 10:35, the first one past the break at 10:30. The next is then 10:55 and not
    // 10:50, a time that occurs only if the break was applied.
    for (const schemarij& r : terug->schema->rijen)
        pauze = pauze || r[2] == QStringLiteral("10:55");
    QVERIFY(pauze);
    // Writing again gives the same bytes.
    QCOMPARE(toernooibytes(*terug), toernooibytes(t));
    // What the writer writes is read by the streaming way, not handed to the full parser.
    const leesuitkomst<toernooi> stroom = toernooivanbytes(toernooibytes(t), p, toernooileeswijze::stroom);
    // Asked for explicitly, the streaming way fails on input it does not take, as the test stroom
    // shows, so success here proves that the writer's own layout stays within what it accepts.
    // Without this check a change in the writer could make each file go to the full parser
    // unnoticed.
    QVERIFY2(stroom.gelukt(), qPrintable(stroom.fout()));
    QVERIFY(*stroom == t);
}

void tst_toernooibestand::verborgenpoulesengeenschema() {
    toernooi t;
    // Two pools are in use, so the entries at index 4 and 6 lie beyond the number in use. Their
    // names and their "Dubbel" setting must still be kept, so that raising the number of pools
    // later brings them back.
    t.wedstrijd.aantalpoules = 2;
    t.wedstrijd.poules[0].teams = lijst({"a"});
    t.wedstrijd.poules[4] = {lijst({"verborgen", "ook verborgen"}), true};
    t.wedstrijd.poules[6].teams = lijst({""}); // an empty name is a team too
    const QString p = pad(QStringLiteral("verborgen.toernooi"));
    QVERIFY(schrijftoernooi(p, t).gelukt());
    const leesuitkomst<toernooi> terug = leestoernooimetjournaal(p);
    QVERIFY2(terug.gelukt(), qPrintable(terug.fout()));
    QVERIFY(*terug == t);
    // Without a generated schedule the file holds "schema": null, and that must be read as no
    // schedule at all rather than as an empty one.
    QVERIFY(!terug->schema);
    QCOMPARE(terug->wedstrijd.poules[4].teams, t.wedstrijd.poules[4].teams);
    QVERIFY(terug->wedstrijd.poules[4].dubbel);
    QCOMPARE(terug->wedstrijd.poules[6].teams, QStringList{QString()});
}

// The tournament's name is kept with its quotes and accents; a file without a name has no such key
// (its bytes as before) and reads with an empty name.
void tst_toernooibestand::toernooinaam() {
    toernooi t;
    t.wedstrijd.poules[0].teams = lijst({"a", "b"});
    // Taken before a name is set, so these bytes serve twice: to show that the key is left out,
    // and further down as the file without a name.
    const QByteArray zonder = toernooibytes(t);
    QVERIFY(!zonder.contains("\"toernooi\""));
    t.wedstrijd.optie.toernooi = QStringLiteral("Caf\u00e9toernooi \"'t Veld\"");
    const QString p = pad(QStringLiteral("naam.toernooi"));
    QVERIFY(schrijftoernooi(p, t).gelukt());
    const leesuitkomst<toernooi> terug = leestoernooimetjournaal(p);
    QVERIFY2(terug.gelukt(), qPrintable(terug.fout()));
    QCOMPARE(terug->wedstrijd.optie.toernooi, t.wedstrijd.optie.toernooi);
    QVERIFY(*terug == t);
    // The path given here is not opened. The bytes come from memory and p is there for the
    // messages.
    const leesuitkomst<toernooi> oud = toernooivanbytes(zonder, p);
    QVERIFY2(oud.gelukt(), qPrintable(oud.fout()));
    QVERIFY(oud->wedstrijd.optie.toernooi.isEmpty());
    // Not a text: refused, naming the field.
    QByteArray fout = toernooibytes(t);
    // Rebuilds the exact text the writer gives the name, with its quotes escaped, and puts the
    // number 3 in its place. If the writer's layout changes, nothing is replaced, the file stays
    // valid and the check that it is refused fails.
    fout.replace(QByteArray("\"toernooi\": \"") + t.wedstrijd.optie.toernooi.toUtf8().replace("\"", "\\\"") +
                     "\"",
                 "\"toernooi\": 3");
    const leesuitkomst<toernooi> geweigerd = toernooivanbytes(fout, p);
    QVERIFY(!geweigerd.gelukt());
    QVERIFY2(geweigerd.fout().contains(QStringLiteral("opties.toernooi")), qPrintable(geweigerd.fout()));

    // The scoreboard page likewise: only once chosen, read back as written; a path the reader
    // would refuse is not written either.
    QVERIFY(!zonder.contains("\"scorebord\""));
    QVERIFY(oud->scorebord.isEmpty());
    t.scorebord = QStringLiteral("/zaal/scherm \"1\"/bord.html");
    QVERIFY(schrijftoernooi(p, t).gelukt());
    const leesuitkomst<toernooi> metbord = leestoernooimetjournaal(p);
    QVERIFY2(metbord.gelukt(), qPrintable(metbord.fout()));
    QCOMPARE(metbord->scorebord, t.scorebord);
    QVERIFY(*metbord == t);
    // Remembers the file with the valid page path. The refused write below must leave precisely
    // these bytes.
    const QByteArray voor = proef::leesbytes(p);
    t.scorebord = QStringLiteral("bord.html");
    // The relative path is refused before anything is written, with a message that names the key
    // just as a failed read does.
    const schrijfuitkomst relatief = schrijftoernooi(p, t);
    QVERIFY(!relatief.gelukt());
    QVERIFY2(relatief.fout().contains(QStringLiteral("\"scorebord\"")), qPrintable(relatief.fout()));
    QCOMPARE(proef::leesbytes(p), voor);
}

void tst_toernooibestand::leesbaar() {
    toernooi t;
    t.wedstrijd.poules[0].teams = lijst({"Rood", "Wit"});
    // The fields carry the padding of the record: 3 positions for the number, 2 for round, pool
    // and field, 5 for the time and 25 for a team name.
    t.schema = speelschema{
        {schemarij{QStringLiteral("1  "), QStringLiteral("1 "), QStringLiteral("9 :30"), QStringLiteral("A "),
                   QStringLiteral("1 "), pasbreedte(QStringLiteral("Rood"), 25),
                   pasbreedte(QStringLiteral("Wit"), 25)}},
        {{1, 1, 2, 1}},
        {lijst({"Rood", "Wit"})},
        {}};
    // A key is pool, first team, second team and which meeting it is, all counted from 1. This one
    // is pool A, team 1 against team 2, first meeting.
    t.uitslag[{1, 1, 2, 1}] = {21, 15};
    const QByteArray b = toernooibytes(t);
    QVERIFY(b.contains("\"versie\": 1"));
    // The row holds "9 :30", with the hour padded to two positions, and the file shows it without
    // the blank. Reading must put the blank back, which the comparison of the rows at the end of
    // this test checks.
    QVERIFY(b.contains("\"tijd\": \"9:30\""));
    QVERIFY(b.contains("\"modus\": \"Enkel\""));
    QVERIFY(b.count('\n') > 40); // one value a line
    const leesuitkomst<toernooi> terug = toernooivanbytes(b, QStringLiteral("x"));
    QVERIFY2(terug.gelukt(), qPrintable(terug.fout()));
    QCOMPARE(terug->schema->rijen, t.schema->rijen);
}

namespace {

// A small valid file: two pools, a schedule of three matches in pool A, a result on match 2.
QJsonObject geldig() {
    // Base for nearly all rows of fout_data: each takes this object, changes one thing and expects
    // one message. The counts in it (pools of 3 and 2 teams, 3 matches, the result on match 2)
    // return literally in those messages, so a change here means going through the rows.
    toernooi t;
    t.wedstrijd.aantalpoules = 2;
    t.wedstrijd.poules[0].teams = lijst({"a", "b", "c"});
    t.wedstrijd.poules[1].teams = lijst({"d", "e"});
    schematabel rijen;
    // The keys decide the pool that the file gives a match. The third row has the letter A in its
    // column but key {2, 1, 2, 1}, and the case "team nul" is accordingly reported as match 3 of
    // pool B.
    std::vector<wedstrijdsleutel> sleutels{{1, 1, 2, 1}, {1, 2, 3, 1}, {2, 1, 2, 1}};
    for (int i = 0; i < 3; ++i)
        rijen.push_back({QString::number(i + 1), QStringLiteral("1"), QStringLiteral("9:30"),
                         QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("y")});
    t.schema = speelschema{rijen, sleutels, {lijst({"a", "b", "c"}), lijst({"d", "e"})}, {}};
    t.uitslag[sleutels[1]] = {3, 1};
    // Goes through the real writer and then into a Qt object, so the cases start from what the
    // program itself writes. Key order and white space are Qt's after this, no longer the
    // writer's.
    return QJsonDocument::fromJson(toernooibytes(t)).object();
}

using wijziging = std::function<void(QJsonObject&)>;

// `doel` with the value at a path like "schema.wedstrijden[1].speler1" replaced by `w`; an
// undefined `w` removes it.
QJsonValue zet(const QJsonValue& doel, QStringList delen, const QJsonValue& w) {
    // End of the path: the value found here is simply replaced by w. Each level above builds a
    // changed copy around it, so the object passed in stays as it was.
    if (delen.isEmpty())
        return w;
    const QString kop = delen.takeFirst();
    const qsizetype haak = kop.indexOf(QLatin1Char('['));
    // For "wedstrijden[1]" the bracket is at 11, the key is "wedstrijden", the rest after the
    // bracket is "1]" and chopping one character leaves index 1.
    const QString sleutel = haak < 0 ? kop : kop.left(haak);
    QJsonObject o = doel.toObject();
    QJsonValue binnen;
    if (haak < 0) {
        // A key that is absent gives an undefined value, and toObject makes an empty object of
        // that. A path can therefore add something the valid file does not have, such as
        // "schema.beslist" or "netwerk".
        binnen = zet(o.value(sleutel), delen, w);
    } else {
        QJsonArray a = o.value(sleutel).toArray();
        const qsizetype i = kop.mid(haak + 1).chopped(1).toInt();
        // The index must be that of an existing element; unlike a key, an element cannot be added
        // this way. Removing one does not work either, since a JSON array cannot hold undefined.
        // Removal is for object keys only.
        a[i] = zet(a.at(i), delen, w);
        binnen = a;
    }
    if (binnen.isUndefined())
        o.remove(sleutel);
    else
        o.insert(sleutel, binnen);
    return o;
}

// One edit on a fresh copy of the valid file. The path is split at the dots, so a key that
// contains a dot itself cannot be reached.
QByteArray met(const QString& pad, const QJsonValue& w) {
    return QJsonDocument(zet(geldig(), pad.split(QLatin1Char('.')), w).toObject()).toJson();
}

QByteArray zonder(const QString& pad) {
    return met(pad, QJsonValue(QJsonValue::Undefined));
}

} // namespace

void tst_toernooibestand::fout_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reden");
    // The third argument is a part of the expected message, since fout looks for it with contains.
    // It needs to be long enough to tell the case from the others.
    const auto rij = [](const char* naam, const QByteArray& b, const char* reden) {
        QTest::newRow(naam) << b << QString::fromUtf8(reden);
    };
    rij("geen json", "{\n\"versie\": 1,\n", "geen geldig JSON-bestand (fout op regel 3)");
    rij("lijst", "[1]", "geen JSON-object");
    // One decided pool, given by number and turned into its letter: 1 is A with three teams, 2 is
    // B with two. Pool 3 becomes "C", a valid letter that this schedule does not have.
    const auto beslist = [](int poule, QJsonArray volgorde) {
        return met(QStringLiteral("schema.beslist"),
                   QJsonArray{QJsonObject{{QStringLiteral("poule"), poulenaam(poule)},
                                          {QStringLiteral("volgorde"), volgorde}}});
    };
    rij("beslist team twee keer", beslist(1, {1, 1}),
        "\"schema.beslist[0].volgorde\" noemt team 1 twee keer");
    rij("beslist buiten de poule", beslist(1, {1, 4}),
        "\"schema.beslist[0].volgorde[1]\" is 4; dat moet 1 tot en met 3 zijn");
    rij("beslist een team", beslist(2, {1}),
        "\"schema.beslist[0].volgorde\" moet minstens twee teams noemen");
    rij("beslist onbekende poule", beslist(3, {1, 2}), "\"schema.beslist[0].poule\" is \"C\"");
    const auto zaad = [](QJsonArray namen) {
        return met(QStringLiteral("loting"), QJsonObject{{QStringLiteral("clubsuitelkaar"), false},
                                                         {QStringLiteral("reekshoofden"), namen}});
    };
    // Names are compared without the blanks around them: "a " at position 2 counts as the "a" at
    // position 0, and the message shows it without its blank.
    rij("reekshoofd twee keer", zaad({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a ")}),
        "\"loting.reekshoofden[2]\" is \"a\", dat staat er al in als \"loting.reekshoofden[0]\"");
    rij("zonder versie", zonder(QStringLiteral("versie")), "\"versie\" ontbreekt");
    rij("versie 2", met(QStringLiteral("versie"), 2), "versie 2 is onbekend; dit programma leest versie 1");
    rij("versie als tekst", met(QStringLiteral("versie"), QStringLiteral("1")),
        "\"versie\" moet een geheel getal zijn");
    rij("acht poules", met(QStringLiteral("aantalpoules"), 8),
        "\"aantalpoules\" is 8; dat moet 1 tot en met 7 zijn");
    rij("nul velden", met(QStringLiteral("aantalvelden"), 0),
        "\"aantalvelden\" is 0; dat moet 1 tot en met 7 zijn");
    // A half is refused and not rounded: 2.5 lies within 1 to 7, so only the check for a whole
    // number can stop it.
    rij("halve poule", met(QStringLiteral("aantalpoules"), 2.5),
        "\"aantalpoules\" moet een geheel getal zijn");
    rij("scorebord als getal", met(QStringLiteral("scorebord"), 3), "\"scorebord\" moet een tekst zijn");
    rij("scorebord leeg", met(QStringLiteral("scorebord"), QString()), "\"scorebord\" is leeg");
    rij("scorebord relatief", met(QStringLiteral("scorebord"), QStringLiteral("../bord.html")),
        "\"scorebord\" is \"../bord.html\"; dat moet een volledig pad zijn");
    rij("scorebord met stuurteken", met(QStringLiteral("scorebord"), QStringLiteral("/tmp/a\nb.html")),
        "\"scorebord\" heeft een stuurteken");
    rij("optie als getal", met(QStringLiteral("opties.beginuur"), 9),
        "\"opties.beginuur\" moet een tekst zijn");
    rij("optie ontbreekt", zonder(QStringLiteral("opties.pauze")), "\"opties.pauze\" ontbreekt");
    rij("vinkje als tekst", met(QStringLiteral("opties.meerdaneen"), QStringLiteral("ja")),
        "\"opties.meerdaneen\" moet true of false zijn");
    // The six entries are plain numbers and not pools. The message is nevertheless about their
    // count, so the length of the list is checked before its contents.
    rij("zes poules", met(QStringLiteral("poules"), QJsonArray{1, 2, 3, 4, 5, 6}),
        "\"poules\" heeft 6 poules");
    rij("onbekende modus", met(QStringLiteral("poules[3].modus"), QStringLiteral("Drie")),
        "\"poules[3].modus\" is \"Drie\"; dat moet \"Enkel\" of \"Dubbel\" zijn");
    // Control characters from the file must not reach the message. The escape character and the
    // line break both become a blank, which turns the value into " [2J Drie".
    rij("stuurtekens in de modus", met(QStringLiteral("poules[3].modus"), QStringLiteral("\x1b[2J\nDrie")),
        "\"poules[3].modus\" is \" [2J Drie\"");
    rij("stuurtekens in de pouleletter",
        met(QStringLiteral("schema.wedstrijden[0].poule"), QStringLiteral("\x1b[2J")),
        "wedstrijd 1 hoort bij poule \" [2J\"");
    rij("team als getal", met(QStringLiteral("poules[0].teams"), QJsonArray{QStringLiteral("a"), 7}),
        "\"poules[0].teams[1]\" moet een tekst zijn");
    rij("te veel punten", met(QStringLiteral("punten.winst"), 100),
        "\"punten.winst\" is 100; dat moet 0 tot en met 99");
    rij("negatieve punten", met(QStringLiteral("punten.verlies"), -1), "\"punten.verlies\" is -1");
    // Paths count from 0 and messages from 1, so wedstrijden[1] is match 2. Team 4 is one past the
    // three teams of pool A.
    rij("team buiten de poule", met(QStringLiteral("schema.wedstrijden[1].speler2"), 4),
        "wedstrijd 2 noemt team 4 van poule A, die poule heeft 3 teams in het schema");
    rij("team nul", met(QStringLiteral("schema.wedstrijden[2].speler1"), 0),
        "wedstrijd 3 noemt team 0 van poule B");
    rij("tegen zichzelf", met(QStringLiteral("schema.wedstrijden[0].speler2"), 1),
        "wedstrijd 1 laat team 1 tegen zichzelf spelen");
    rij("onbekende poule", met(QStringLiteral("schema.wedstrijden[0].poule"), QStringLiteral("C")),
        "wedstrijd 1 hoort bij poule \"C\", het schema heeft de poules A tot en met B");
    rij("derde keer", met(QStringLiteral("schema.wedstrijden[0].keer"), 3),
        "\"schema.wedstrijden[0].keer\" is 3; dat moet 1 tot en met 2 zijn");
    // A copy of match 1 with its number changed to "2". Put in the second place it has the right
    // number there, so the number check passes and the repeated pairing is what gets reported.
    QJsonObject eerste =
        geldig().value(QStringLiteral("schema"))[QStringLiteral("wedstrijden")][0].toObject();
    eerste.insert(QStringLiteral("nr"), QStringLiteral("2"));
    rij("zelfde wedstrijd", met(QStringLiteral("schema.wedstrijden[1]"), eerste),
        "wedstrijd 2 is dezelfde wedstrijd als wedstrijd 1");
    // Only what a save and reopen keeps exactly.
    rij("nummer van een andere wedstrijd",
        met(QStringLiteral("schema.wedstrijden[1].nr"), QStringLiteral("3")),
        "wedstrijd 2 heeft het nummer \"3\"; dat moet \"2\" zijn");
    rij("nummer met blank", met(QStringLiteral("schema.wedstrijden[0].nr"), QStringLiteral("1 ")),
        "wedstrijd 1 heeft het nummer \"1 \"");
    rij("tijd zonder dubbele punt", met(QStringLiteral("schema.wedstrijden[0].tijd"), QStringLiteral("abc")),
        "\"schema.wedstrijden[0].tijd\" is \"abc\"; een tijd is uur en minuut");
    rij("lange minuut", met(QStringLiteral("schema.wedstrijden[0].tijd"), QStringLiteral("9:305")),
        "\"schema.wedstrijden[0].tijd\" is \"9:305\"");
    // The field column is two positions wide. "123" would be cut on the way through a row, so it
    // is refused rather than silently changed.
    rij("lang veld", met(QStringLiteral("schema.wedstrijden[2].veld"), QStringLiteral("123")),
        "\"schema.wedstrijden[2].veld\" is \"123\"; dat past niet ongewijzigd in de 2 tekens");
    rij("lange ronde", met(QStringLiteral("schema.wedstrijden[0].ronde"), QStringLiteral("1234567")),
        "\"schema.wedstrijden[0].ronde\" is \"1234567\"");
    // The JSON rules the parser does not keep.
    const QByteArray goed = QJsonDocument(geldig()).toJson();
    // Replaces each occurrence, on a new copy each time. The name "d" occurs both in the pool and
    // in the schedule's team list, so both get the fault.
    const auto vervang = [&](const char* van, const char* naar) {
        return QByteArray(goed).replace(van, naar);
    };
    rij("dubbele sleutel", vervang("\"aantalpoules\": 2,", "\"aantalpoules\": 2, \"aantalpoules\": 2,"),
        "noemt de sleutel \"aantalpoules\" een tweede keer in hetzelfde object");
    rij("dubbele sleutel met escape",
        vervang("\"aantalpoules\": 2,", "\"aantalpoules\": 2, \"aantalpoule\\u0073\": 2,"),
        "noemt de sleutel \"aantalpoules\" een tweede keer");
    rij("stuurteken in een tekst", vervang("\"d\"", "\"d\x01\""), "stuurteken binnen een tekst");
    rij("tab in een tekst", vervang("\"d\"", "\"\td\""), "stuurteken binnen een tekst; dat moet als \\u0009");
    rij("halve tekencode", vervang("\"d\"", "\"\\ud800d\""), "halve tekencode (\\ud800)");
    rij("tweede helft alleen", vervang("\"d\"", "\"\\udc00\""), "halve tekencode (\\udc00)");
    rij("helften omgekeerd", vervang("\"d\"", "\"\\udc00\\ud800\""), "halve tekencode");
    // Bounds the writer keeps too.
    QJsonArray honderd;
    for (int i = 0; i < 100; ++i)
        honderd.append(QString::number(i));
    // Pool index 3 is not in use, as the file has two pools, yet the limit of 99 teams holds for
    // it as well.
    rij("honderd teams", met(QStringLiteral("poules[3].teams"), honderd),
        "\"poules[3].teams\" heeft 100 teams; een poule heeft er hoogstens 99");
    rij("honderd teams in het schema", met(QStringLiteral("schema.teams[1]"), honderd),
        "\"schema.teams[1]\" heeft 100 teams");
    rij("lange naam", met(QStringLiteral("poules[0].teams[1]"), QString(maxnaamlengte + 1, QLatin1Char('x'))),
        "\"poules[0].teams[1]\" is 1001 tekens lang; dat mag hoogstens 1000 zijn");
    rij("lange optie", met(QStringLiteral("opties.pauze"), QString(maxoptielengte + 1, QLatin1Char('1'))),
        "\"opties.pauze\" is 32768 tekens lang; dat mag hoogstens 32767 zijn");
    // Leaves one pool of two teams in the schedule. They can meet at most twice, so at most 2
    // matches fit and the 3 in the file are too many. The inner QJsonValue makes the list of names
    // the single element of the outer list.
    rij("meer wedstrijden dan de poules",
        met(QStringLiteral("schema.teams"),
            QJsonArray{QJsonValue(QJsonArray{QStringLiteral("a"), QStringLiteral("b")})}),
        "het schema heeft 3 wedstrijden; de poules kunnen er hoogstens 2 spelen");
    rij("nr als getal", met(QStringLiteral("schema.wedstrijden[0].nr"), 1),
        "\"schema.wedstrijden[0].nr\" moet een tekst zijn");
    rij("uitslag zonder wedstrijd", met(QStringLiteral("uitslagen[0].nr"), 4),
        "uitslag 1 hoort bij wedstrijd 4, maar het schema heeft de wedstrijden 1 tot en met 3");
    // Only the schedule is taken away; the result on match 2 is still in the file and now has
    // nothing to belong to.
    rij("uitslag zonder schema", met(QStringLiteral("schema"), QJsonValue::Null),
        "er zijn uitslagen maar geen schema");
    rij("score te hoog", met(QStringLiteral("uitslagen[0].score"), QJsonArray{1000, 0}),
        "\"uitslagen[0].score[0]\" is 1000; dat moet 0 tot en met 999 zijn");
    rij("score negatief", met(QStringLiteral("uitslagen[0].score"), QJsonArray{1, -1}),
        "\"uitslagen[0].score[1]\" is -1");
    rij("score half", met(QStringLiteral("uitslagen[0].score"), QJsonArray{1.5, 1}),
        "\"uitslagen[0].score[0]\" moet een geheel getal zijn");
    rij("een score", met(QStringLiteral("uitslagen[0].score"), QJsonArray{1}),
        "de score van wedstrijd 2 moet twee getallen");
    rij("twee uitslagen",
        met(QStringLiteral("uitslagen"),
            QJsonArray{QJsonObject{{QStringLiteral("nr"), 1}, {QStringLiteral("score"), QJsonArray{1, 0}}},
                       QJsonObject{{QStringLiteral("nr"), 1}, {QStringLiteral("score"), QJsonArray{2, 0}}}}),
        "wedstrijd 1 heeft meer dan een uitslag");
    rij("zonder uitslagen", zonder(QStringLiteral("uitslagen")), "\"uitslagen\" ontbreekt");
    // A complete and valid entry for match 2. The cases below change one field of it at a time, so
    // the message can only be about that field.
    const QJsonObject netwerk{{QStringLiteral("tijd"), QStringLiteral("2026-12-24T20:14:03")},
                              {QStringLiteral("link"), QStringLiteral("Veld 1")},
                              {QStringLiteral("adres"), QStringLiteral("10.0.0.2")},
                              {QStringLiteral("nr"), 2},
                              {QStringLiteral("score"), QJsonArray{21, 15}},
                              {QStringLiteral("id"), QStringLiteral("ab12")}};
    // An undefined value removes the field, any other replaces it. The entry is copied for each
    // call, so one case does not affect the next.
    const auto netwerkmet = [&](const QString& veld, const QJsonValue& waarde) {
        QJsonObject o = netwerk;
        if (waarde.isUndefined())
            o.remove(veld);
        else
            o[veld] = waarde;
        return met(QStringLiteral("netwerk"), QJsonArray{o});
    };
    rij("netwerk geen lijst", met(QStringLiteral("netwerk"), 3), "\"netwerk\" moet een lijst zijn");
    rij("netwerk wedstrijd buiten het schema", netwerkmet(QStringLiteral("nr"), 4),
        "\"netwerk[0].nr\" is 4; dat moet 1 tot en met 3 zijn");
    rij("netwerk zonder adres", netwerkmet(QStringLiteral("adres"), QJsonValue::Undefined),
        "\"netwerk[0].adres\" ontbreekt");
    rij("netwerk een score", netwerkmet(QStringLiteral("score"), QJsonArray{1}),
        "\"netwerk[0].score\" moet twee getallen hebben");
    rij("netwerk score te hoog", netwerkmet(QStringLiteral("score"), QJsonArray{1, 1000}),
        "\"netwerk[0].score[1]\" is 1000");

    // Withdrawn teams: a list of objects naming a team of the schedule once, with a winner's score.
    const auto terug = [](QJsonValue poule, QJsonValue team, QJsonValue score) {
        QJsonObject o{{QStringLiteral("poule"), poule},
                      {QStringLiteral("team"), team},
                      {QStringLiteral("score"), score}};
        // keys() returns a list of its own, so fields can be removed from o inside the loop. This
        // is how a caller leaves out a field: it passes an undefined value for it.
        for (const QString& k : o.keys())
            if (o.value(k).isUndefined())
                o.remove(k);
        return met(QStringLiteral("teruggetrokken"), QJsonArray{o});
    };
    rij("teruggetrokken geen lijst", met(QStringLiteral("teruggetrokken"), QJsonObject{}),
        "\"teruggetrokken\" moet een lijst zijn");
    rij("teruggetrokken geen poule", terug(QJsonValue::Undefined, 1, QJsonArray{1, 0}),
        "\"teruggetrokken[0].poule\" ontbreekt");
    rij("teruggetrokken onbekende poule", terug(QStringLiteral("C"), 1, QJsonArray{1, 0}),
        "\"teruggetrokken[0].poule\" is \"C\", het schema heeft de poules A tot en met B");
    rij("teruggetrokken team buiten de poule", terug(QStringLiteral("B"), 3, QJsonArray{1, 0}),
        "\"teruggetrokken[0].team\" is 3; dat moet 1 tot en met 2 zijn");
    rij("teruggetrokken team geen getal", terug(QStringLiteral("A"), QStringLiteral("a"), QJsonArray{1, 0}),
        "\"teruggetrokken[0].team\" moet een geheel getal zijn");
    rij("teruggetrokken een score", terug(QStringLiteral("A"), 1, QJsonArray{1}),
        "\"teruggetrokken[0].score\" moet twee getallen hebben");
    // The winner's score comes first and has to be the higher one, so equal scores are refused as
    // well.
    rij("teruggetrokken gelijk", terug(QStringLiteral("A"), 1, QJsonArray{1, 1}),
        "\"teruggetrokken[0].score\" is 1-1; de score van de winnaar staat voorop");
    {
        QJsonObject o = geldig();
        const QJsonObject a{{QStringLiteral("poule"), QStringLiteral("A")},
                            {QStringLiteral("team"), 2},
                            {QStringLiteral("score"), QJsonArray{1, 0}}};
        o.insert(QStringLiteral("teruggetrokken"), QJsonArray{a, a});
        rij("teruggetrokken twee keer", QJsonDocument(o).toJson(),
            "\"teruggetrokken[1]\" noemt team 2 van poule A een tweede keer");
        // The list is valid again, with team 2 named once. The results are emptied together with
        // removing the schedule; otherwise the complaint about results without a schedule could
        // come first and hide this one.
        o.insert(QStringLiteral("teruggetrokken"), QJsonArray{a});
        o.insert(QStringLiteral("schema"), QJsonValue::Null);
        o.insert(QStringLiteral("uitslagen"), QJsonArray{});
        rij("teruggetrokken zonder schema", QJsonDocument(o).toJson(),
            "\"teruggetrokken\" noemt teams, maar er is geen schema");
    }
}

void tst_toernooibestand::fout() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reden);
    // No file exists at this path and none is needed, because the bytes are handed over directly.
    // The fixed path makes the start of the message the same for each row.
    const QString p = QStringLiteral("/map/stuk.toernooi");
    const leesuitkomst<toernooi> t = toernooivanbytes(bytes, p);
    QVERIFY(!t.gelukt());
    QVERIFY2(t.fout().startsWith(
                 QStringLiteral("Het toernooibestand /map/stuk.toernooi kan niet geopend worden: ")),
             qPrintable(t.fout()));
    // The start is checked before the reason, so a message has to name the file as well as what is
    // wrong with it.
    QVERIFY2(t.fout().contains(reden), qPrintable(t.fout()));
}

void tst_toernooibestand::nietleesbaar() {
    const leesuitkomst<toernooi> t = leestoernooimetjournaal(pad(QStringLiteral("bestaatniet.toernooi")));
    QVERIFY(!t.gelukt());
    QVERIFY(t.fout().contains(QStringLiteral("bestaatniet.toernooi kan niet gelezen worden")));
    // The valid fixture is valid (so every row above fails for its own reason).
    QVERIFY(toernooivanbytes(QJsonDocument(geldig()).toJson(), QStringLiteral("x")).gelukt());
}

void tst_toernooibestand::schrijffout() {
    const QString p = pad(QStringLiteral("vorige.toernooi"));
    toernooi eerst;
    eerst.wedstrijd.poules[0].teams = lijst({"oud"});
    QVERIFY(schrijftoernooi(p, eerst).gelukt());
    // The bytes a reader would still find after each failed attempt below.
    const QByteArray vorige = proef::leesbytes(p);
    const toernooi t = gespeeld();
    const qint64 lengte = toernooibytes(t).size();
    // The failure points are counts of bytes: before anything, after the first byte, halfway and
    // one byte short of the whole. The last is the hardest to notice, since nearly all of the file
    // has been accepted by then. The guard lives for one turn of the loop, so the next attempt
    // starts with a fresh count.
    for (const qint64 n : {qint64(0), qint64(1), lengte / 2, lengte - 1}) {
        proef::faalna guard(n);
        const schrijfuitkomst u = schrijftoernooi(p, t);
        QVERIFY(!u.gelukt());
        QVERIFY(u.fout().startsWith(QStringLiteral("Het toernooibestand ") + p +
                                    QStringLiteral(" kan niet geschreven")));
        QCOMPARE(proef::leesbytes(p), vorige);
    }
    // The pattern also matches names that merely start with "vorige", so a half-written file left
    // beside the real one would show up here.
    QCOMPARE(QDir(map.path()).entryList({QStringLiteral("vorige*")}, QDir::Files),
             QStringList{QStringLiteral("vorige.toernooi")});
}

// A tournament the reader would refuse is not written: the previous file stays.
void tst_toernooibestand::nietschrijfbaar() {
    const QString p = pad(QStringLiteral("bewaard.toernooi"));
    toernooi eerst;
    eerst.wedstrijd.poules[0].teams = lijst({"oud"});
    QVERIFY(schrijftoernooi(p, eerst).gelukt());
    const QByteArray vorige = proef::leesbytes(p);
    // QVERIFY and QCOMPARE return from the function they stand in, here the lambda. A failed check
    // therefore ends only that case and the following tournaments are still tried.
    const auto weigert = [&](const toernooi& t, const char* reden) {
        const schrijfuitkomst u = schrijftoernooi(p, t);
        QVERIFY(!u.gelukt());
        QVERIFY2(u.fout().startsWith(QStringLiteral("Het toernooibestand ") + p +
                                     QStringLiteral(" kan niet geschreven worden: ")),
                 qPrintable(u.fout()));
        QVERIFY2(u.fout().contains(QString::fromUtf8(reden)), qPrintable(u.fout()));
        QCOMPARE(proef::leesbytes(p), vorige);
    };
    toernooi t;
    // The faulty name is the second one in its pool, so the message has to point at teams[1] and
    // not just at the pool.
    t.wedstrijd.poules[2].teams = lijst({"a"}) + QStringList{QString(maxnaamlengte + 1, QLatin1Char('n'))};
    weigert(t, "\"poules[2].teams[1]\" is 1001 tekens lang");
    t = {};
    // The first half of a surrogate pair followed by an ordinary x. Such text has no valid UTF-8
    // form, so it could not come back unchanged.
    t.wedstrijd.poules[0].teams = QStringList{QString(QChar(0xd83c)) + QStringLiteral("x")};
    weigert(t, "\"poules[0].teams[0]\" heeft een halve tekencode");
    t = {};
    // Index 6 lies outside the pools in use. The writer checks it all the same, as the reader does
    // for such pools.
    for (int i = 0; i < 100; ++i)
        t.wedstrijd.poules[6].teams.append(QString::number(i));
    weigert(t, "\"poules[6].teams\" heeft 100 teams");
    t = {};
    t.wedstrijd.optie.beginuur = QString(maxoptielengte + 1, QLatin1Char('9'));
    weigert(t, "\"opties.beginuur\" is 32768 tekens lang");
}

// The largest tournament the bounds allow, with names as long and as costly to write as they may
// be, is read back unchanged and stays well within what the reader takes.
void tst_toernooibestand::grootstebestand() {
    toernooi t;
    competitie& c = t.wedstrijd;
    c.aantalpoules = maxpoules;
    c.aantalvelden = maxvelden;
    // Control characters take six bytes each in the file, the most any character takes.
    const QString vulling(maxnaamlengte - 3, QChar(1));
    for (int p = 0; p < maxpoules; ++p) {
        c.poules[std::size_t(p)].dubbel = true;
        // A number of three digits plus 997 filler characters gives exactly 1000, the longest name
        // allowed. The number keeps the names within a pool apart, which the filler alone would
        // not do.
        for (int i = 0; i < maxteamsperpoule; ++i)
            c.poules[std::size_t(p)].teams.append(
                QStringLiteral("%1%2").arg(i, 3, 10, QLatin1Char('0')).arg(vulling));
    }
    // Uses the program's own pairing tables, because the temporary folder only has tables for up
    // to four teams.
    const generatieuitkomst g = stelschemaop(c, werkmap(QStringLiteral(WP_DATAMAP)));
    QVERIFY2(g.gelukt, qPrintable(g.meldingen.join(u'\n')));
    // The box as long as it may be (typed after the generation, which it would have stopped).
    c.optie.uurpauze = QString(maxoptielengte, QChar(1));
    t.schema = maakspeelschema(c, g.schema, g.sleutels);
    // Seven pools of 99 teams that all meet twice: 99 x 98 = 9702 matches a pool and 67914 in
    // total. Equality shows that the bound in the code is reached exactly, so this really is the
    // largest case.
    QCOMPARE(qint64(t.schema->rijen.size()), maxwedstrijden(t.schema->teams));
    // Three digits on both sides for each match, the longest a result can be.
    for (std::size_t i = 0; i < g.sleutels.size(); ++i)
        t.uitslag[g.sleutels[i]] = {999, 999};
    // Numbers past the record's three places are kept whole.
    QCOMPARE(t.schema->rijen[999][0], QStringLiteral("1000"));
    QCOMPARE(t.schema->rijen.back()[0], QString::number(t.schema->rijen.size()));
    // Rounds too; results.dat keeps its record's widths.
    QVERIFY(kaal(t.schema->rijen.back()[1]).toInt() > 999);
    // The same row 1000 through the fixed record: the number field has three positions, so "1000"
    // becomes "100" there. That loss is confined to the record and must not reach the tournament
    // file.
    QCOMPARE(recordvanrij(t.schema->rijen[999]).nr, QStringLiteral("100"));
    const QString p = pad(QStringLiteral("grootste.toernooi"));
    QVERIFY(schrijftoernooi(p, t).gelukt());
    const qint64 grootte = QFileInfo(p).size();
    qInfo("largest tournament file: %lld bytes, %zu matches", grootte, t.schema->rijen.size());
    // Half the read limit and not the limit itself, so there is room left before the largest
    // allowed tournament could no longer be opened.
    QVERIFY(grootte < standaardleesgrens / 2);
    const leesuitkomst<toernooi> terug = leestoernooimetjournaal(p);
    QVERIFY2(terug.gelukt(), qPrintable(terug.fout()));
    QVERIFY(*terug == t);
    QVERIFY(toernooivanbytes(proef::leesbytes(p), p, toernooileeswijze::stroom).gelukt());
}

// The example in docs/toernooibestand.md is a valid file and says what it claims.
void tst_toernooibestand::voorbeeldindocumentatie() {
    const QByteArray doc = proef::leesbytes(QStringLiteral(WP_BRONMAP "/../../../docs/toernooibestand.md"));
    // The opening mark is 8 bytes long including its line break, hence the begin + 8 below: the
    // JSON starts right after it and runs up to the closing mark. Only the first JSON block of the
    // document is tested.
    const qsizetype begin = doc.indexOf("```json\n");
    QVERIFY(begin >= 0);
    const qsizetype eind = doc.indexOf("```", begin + 8);
    const leesuitkomst<toernooi> t =
        toernooivanbytes(doc.mid(begin + 8, eind - begin - 8), QStringLiteral("doc"));
    QVERIFY2(t.gelukt(), qPrintable(t.fout()));
    QVERIFY(t->wedstrijd.poules[1].dubbel);
    QCOMPARE(t->schema->rijen.size(), std::size_t(3));
    // Checks against the figures in the document itself, so editing the example there can mean
    // editing these lines.
    QCOMPARE(t->schema->rijen[2][2], QStringLiteral("10:15"));
    QCOMPARE(t->schema->rijen[2][5], pasbreedte(QStringLiteral("Zwart"), 25));
    QCOMPARE(t->uitslag.at({1, 1, 2, 1}), (uitslag{21, 15}));
}

// The program before wrote a match number past 999 cut to three digits ("100" for 1000), in the
// pool matches and the final round: such a file is read (the row gives the number) by both
// readers, and written again with the true numbers. Any other wrong number is still refused.
void tst_toernooibestand::afgekaptenummers() {
    toernooi t;
    competitie& c = t.wedstrijd;
    c.aantalvelden = 2;
    // 46 teams that meet once give 46 x 45 / 2 = 1035 matches, which is just past 999. That yields
    // four-digit numbers with a small tournament.
    for (int i = 0; i < 46; ++i)
        c.poules[0].teams.append(QStringLiteral("T%1").arg(i + 1));
    const generatieuitkomst g = stelschemaop(c, werkmap(QStringLiteral(WP_DATAMAP)));
    QVERIFY2(g.gelukt, qPrintable(g.meldingen.join(u'\n')));
    t.schema = maakspeelschema(c, g.schema, g.sleutels);
    // Each pool match gets a result before the final round is made, since zeteindronde is given
    // those results. The remainders give scores from 0 to 6 and 0 to 4, so wins, losses and draws
    // all occur.
    for (const wedstrijdsleutel& k : t.schema->sleutels)
        t.uitslag[k] = {k.speler1 % 7, k.speler2 % 5};
    const leesuitkomst<speelschema> e =
        zeteindronde(*t.schema, {2, std::nullopt, eindplaatsen::geen}, c.optie, 2, t.uitslag, t.punten);
    QVERIFY2(e, qPrintable(e.fout()));
    t.schema = *e;
    // The 1035 pool matches plus the single match of the final round, which gets number 1036.
    QCOMPARE(t.schema->rijen.size(), std::size_t(46 * 45 / 2 + 1));
    const QByteArray juist = toernooibytes(t);
    QByteArray oud = juist;
    // Keeps the first three digits and drops the rest: "1000" becomes "100" and "1036" becomes
    // "103", while "999" has no fourth digit and stays. The quotes limit it to the matches, as
    // results write their number without them.
    static const QRegularExpression lang(QStringLiteral("\"nr\": ?\"([0-9]{3})[0-9]+\""));
    oud = QString::fromUtf8(oud).replace(lang, QStringLiteral("\"nr\": \"\\1\"")).toUtf8();
    // Makes sure the replacement took place. If the writer changed its spacing, the text could
    // stay intact and the rest of the test would prove nothing.
    QVERIFY(oud.contains("\"nr\": \"103\""));
    QVERIFY(!oud.contains("\"nr\": \"1000\""));
    for (const toernooileeswijze wijze : {toernooileeswijze::volledig, toernooileeswijze::stroom}) {
        const leesuitkomst<toernooi> terug = toernooivanbytes(oud, QStringLiteral("oud.toernooi"), wijze);
        QVERIFY2(terug, qPrintable(terug.fout()));
        QCOMPARE(terug->schema->rijen[999][0], QStringLiteral("1000"));
        QCOMPARE(terug->schema->rijen.back()[0], QStringLiteral("1036"));
        // Equal to the bytes from before the cut, so reading restored each number and saving once
        // repairs the file.
        QCOMPARE(toernooibytes(*terug), juist);
    }
    // Match 1000, written "100" like match 100 before it, numbered another way.
    QByteArray verkeerd = oud;
    // Searching from one past the first find gives the second "100". The first is match 100 itself
    // and the second is match 1000. The 11 is the length of the replaced text, and the new text is
    // just as long, so nothing else moves.
    verkeerd.replace(verkeerd.indexOf("\"nr\": \"100\"", verkeerd.indexOf("\"nr\": \"100\"") + 1), 11,
                     "\"nr\": \"101\"");
    // "101" is a proper three-digit number, but not what 1000 becomes when cut. Only the exact cut
    // form is accepted in place of the full number.
    const leesuitkomst<toernooi> fout = toernooivanbytes(verkeerd, QStringLiteral("oud.toernooi"));
    QVERIFY(!fout);
    QVERIFY2(fout.fout().contains(QStringLiteral("wedstrijd 1000 heeft het nummer \"101\"")),
             qPrintable(fout.fout()));
}

void tst_toernooibestand::zaal_data() {
    QTest::addColumn<QByteArray>("waarde");
    QTest::addColumn<QString>("melding");
    // One entry in the accepted form: 32 characters, a colon and 64 more. A valid list has eight
    // of these, which the loops below make by adding seven to the first.
    const QByteArray v = "\"" + QByteArray(32, 'a') + ':' + QByteArray(64, 'b') + "\"";
    QByteArray acht = v;
    for (int i = 1; i < 8; ++i)
        acht += ", " + v;
    const auto met = [&](const QByteArray& codes, const QByteArray& rest) {
        return "{\"codes\": [" + codes + "], " + rest + "}";
    };
    const QByteArray goed = "\"adres\": \"10.0.0.2\", \"poort\": 8080, \"bezig\": true";
    QTest::newRow("goed") << met(acht, goed) << QString();
    // Cutting at the last comma drops the eighth entry and leaves the others valid, so the count
    // is the only fault.
    QTest::newRow("zeven") << met(acht.left(acht.lastIndexOf(',')), goed) << QStringLiteral("zaal.codes");
    // An entry without the colon and the second part is refused. The replace works on acht itself,
    // which is why the list is built again before the next rows.
    QTest::newRow("code zelf") << met(acht.replace(v, "\"" + QByteArray(32, 'c') + "\""), goed)
                               << QStringLiteral("zaal.codes");
    acht = v;
    for (int i = 1; i < 8; ++i)
        acht += ", " + v;
    // Port numbers end at 65535. The other values are valid, so the message has to be about the
    // port.
    QTest::newRow("poort") << met(acht, "\"adres\": \"10.0.0.2\", \"poort\": 70000, \"bezig\": true")
                           << QStringLiteral("zaal.poort");
    QTest::newRow("adres") << met(acht, "\"adres\": \"zaal\", \"poort\": 1, \"bezig\": true")
                           << QStringLiteral("zaal.adres");
    // This object is strict about its keys: an extra one is refused and named. Inside a match an
    // unknown key is accepted, as the row "onbekende sleutel" in stroom_data shows.
    QTest::newRow("onbekend") << met(acht, goed + ", \"geheim\": 1") << QStringLiteral("geheim");
}

void tst_toernooibestand::zaal() {
    // The venue's network: only once served, read back as written, anything else refused naming it.
    QFETCH(QByteArray, waarde);
    QFETCH(QString, melding);
    toernooi t;
    t.wedstrijd.poules[0].teams = lijst({"a", "b"});
    QByteArray bytes = toernooibytes(t);
    QVERIFY(!bytes.contains("\"zaal\""));
    // Puts the object into the written text just before the schedule. This relies on the writer
    // giving "schema": null for a tournament without one, in exactly this spacing.
    bytes.replace("\"schema\": null", "\"zaal\": " + waarde + ",\n    \"schema\": null");
    const leesuitkomst<toernooi> l = toernooivanbytes(bytes, pad(QStringLiteral("zaal.toernooi")));
    // A row with a message expects refusal and is done here. Only the valid row goes on to the
    // checks of the values and to the second round.
    if (!melding.isEmpty()) {
        QVERIFY(!l.gelukt());
        QVERIFY2(l.fout().contains(melding), qPrintable(l.fout()));
        return;
    }
    QVERIFY2(l.gelukt(), qPrintable(l.fout()));
    QCOMPARE(l->zaal.verificaties.size(), 8);
    QCOMPARE(l->zaal.adres, QStringLiteral("10.0.0.2"));
    QCOMPARE(l->zaal.poort, 8080);
    QVERIFY(l->zaal.bezig);
    // The first reading came from text put together by hand. This one goes through the writer, so
    // it shows that the writer gives each value back in a form the reader accepts.
    const leesuitkomst<toernooi> terug =
        toernooivanbytes(toernooibytes(*l), pad(QStringLiteral("zaal.toernooi")));
    QVERIFY2(terug.gelukt(), qPrintable(terug.fout()));
    QVERIFY(*terug == *l);
}

// Makes a main without an application object, which these tests do not need. The slots defined
// below still run, since they are declared in the class and the definitions may follow later in
// the file.
QTEST_APPLESS_MAIN(tst_toernooibestand)
namespace {

// A small file in the writer's layout: two pools, three matches, one result.
const char* const kleinbestand = R"({
    "versie": 1,
    "opties": {"duurwedstrijd": "12", "duurpauze": "3", "beginuur": "9", "beginmin": "30",
               "uurpauze": "10", "minpauze": "00", "pauze": "15", "meerdaneen": true},
    "aantalpoules": 2,
    "aantalvelden": 1,
    "poules": [
        {"poule": "A", "modus": "Enkel", "teams": ["Rood", "Wit"]},
        {"poule": "B", "modus": "Dubbel", "teams": ["Blauw", "Zwart"]},
        {"poule": "C", "modus": "Enkel", "teams": []},
        {"poule": "D", "modus": "Enkel", "teams": []},
        {"poule": "E", "modus": "Enkel", "teams": []},
        {"poule": "F", "modus": "Enkel", "teams": []},
        {"poule": "G", "modus": "Enkel", "teams": []}
    ],
    "punten": {"winst": 2, "gelijk": 1, "verlies": 0},
    "schema": {
        "teams": [["Rood", "Wit"], ["Blauw", "Zwart"]],
        "wedstrijden": [
            {"nr": "1", "ronde": "1", "tijd": "9:30", "poule": "A", "veld": "1", "speler1": 1, "speler2": 2, "keer": 1},
            {"nr": "2", "ronde": "2", "tijd": "9:45", "poule": "B", "veld": "1", "speler1": 1, "speler2": 2, "keer": 1},
            {"nr": "3", "ronde": "3", "tijd": "10:15", "poule": "B", "veld": "1", "speler1": 2, "speler2": 1, "keer": 2}
        ]
    },
    "uitslagen": [
        {"nr": 1, "score": [21, 15]}
    ]
}
)";

} // namespace

// The two long lists are read by a streaming parse where they have the plain form the writer
// gives them; anything else goes to the full parser. Either way the outcome is the full parser's:
// the same tournament, or the same message.
void tst_toernooibestand::stroom_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("genomen"); // by the streaming parse alone
    QTest::addColumn<bool>("leesbaar");
    const QByteArray klein(kleinbestand);
    // Checks first that the text to replace is there. Otherwise a change to the small file would
    // leave a row with unchanged bytes that tests nothing. All occurrences are replaced, so the
    // search text must be specific enough to hit only the intended place.
    const auto rij = [&](const char* naam, const char* van, const char* naar, bool genomen, bool leesbaar) {
        QVERIFY2(klein.contains(van), van);
        QTest::newRow(naam) << QByteArray(klein).replace(van, naar) << genomen << leesbaar;
    };
    // Must follow the layout of the small file to the letter, blanks included, as it is used to
    // find the whole list in one go.
    const char* const uitslag = R"("uitslagen": [
        {"nr": 1, "score": [21, 15]}
    ])";
    rij("zoals geschreven", "", "", true, true);
    rij("andere witruimte", R"({"nr": "1", "ronde": "1",)", "{ \"nr\" :\r\n\t\"1\" ,\"ronde\":\"1\",", true,
        true);
    rij("velden in andere volgorde", R"("speler1": 2, "speler2": 1, "keer": 2})",
        R"("keer": 2, "speler2": 1, "speler1": 2})", true, true);
    {
        // First the list is cut out together with the comma before it, then it is put in front of
        // "versie". Results now come before the matches they refer to, so their numbers cannot be
        // checked until the whole file has been read.
        QByteArray b = QByteArray(klein).replace(QByteArray(",\n    ") + uitslag, "");
        QTest::newRow("uitslagen voor het schema")
            << b.replace("\"versie\": 1,", QByteArray(uitslag) + ", \"versie\": 1,") << true << true;
    }
    rij("lege lijsten", R"({"nr": 1, "score": [21, 15]})", "", true, true);
    rij("geen uitslagen", uitslag, "\"uitslagen\": []", true, true);
    rij("escape in een ronde", R"("ronde": "2")", R"("ronde": "\u0032")", false, true);
    rij("escape in een sleutel", R"("speler1": 2, "speler2": 1)", R"("speler\u0031": 2, "speler2": 1)", false,
        true);
    rij("escape in een sleutel bovenaan", "\"uitslagen\"", "\"uitslag\\u0065n\"", false, true);
    rij("niet-ASCII in een veld", R"("veld": "1", "speler1": 2)", "\"veld\": \"\xc3\xa9\", \"speler1\": 2",
        false, true);
    rij("breuk als positie", R"("speler1": 2, "speler2": 1)", R"("speler1": 2.0, "speler2": 1)", false, true);
    rij("exponent in een score", "[21, 15]", "[2.1e1, 15]", false, true);
    rij("min nul", "[21, 15]", "[-0, 15]", false, true);
    rij("onbekende sleutel", R"("speler2": 1, "keer": 2})", R"("speler2": 1, "keer": 2, "x": {"y": [1]}})",
        false, true);
    // The remaining rows are refused by both ways. Some are not valid JSON, such as the leading
    // zero; others are well formed but break a rule of the tournament, such as a score of three
    // numbers.
    rij("voorloopnul", "[21, 15]", "[021, 15]", false, false);
    rij("tien cijfers", R"({"nr": 1,)", R"({"nr": 1000000001,)", false, false);
    rij("dubbele sleutel", R"("speler2": 1, "keer": 2})", R"("speler2": 1, "keer": 2, "keer": 2})", false,
        false);
    rij("dubbele score", "[21, 15]}", "[21, 15], \"score\": [1, 1]}", false, false);
    rij("tab in een tekst", R"("ronde": "2")", "\"ronde\": \"\t2\"", false, false);
    rij("komma te veel", "[21, 15]}", "[21, 15]},", false, false);
    rij("score van drie", "[21, 15]", "[21, 15, 1]", false, false);
    rij("wedstrijd zonder keer", R"(, "speler2": 1, "keer": 2})", R"(, "speler2": 1})", false, false);
    rij("nummer van een andere wedstrijd", R"("nr": "2")", R"("nr": "3")", false, false);
    rij("uitslag zonder wedstrijd", R"({"nr": 1, "score")", R"({"nr": 4, "score")", false, false);
    // Stays well-formed JSON: the schedule's contents move to an unknown key "x" and the schedule
    // itself becomes null. What remains wrong is that there is a result without a schedule.
    rij("geen schema", "\"schema\": {", "\"schema\": null, \"x\": {", false, false);
    rij("afgebroken", "    ]\n}\n", "    ]\n", false, false);
    rij("achteraan meer", "    ]\n}\n", "    ]\n} []", false, false);
}

void tst_toernooibestand::stroom() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, genomen);
    QFETCH(bool, leesbaar);
    const QString p = QStringLiteral("/map/klein.toernooi");
    // Reads the same bytes in three ways. The full parser sets the standard, the streaming parse
    // on its own shows what it takes, and the call without a choice is the one that may pass from
    // the one to the other.
    const leesuitkomst<toernooi> volledig = toernooivanbytes(bytes, p, toernooileeswijze::volledig);
    const leesuitkomst<toernooi> stroom = toernooivanbytes(bytes, p, toernooileeswijze::stroom);
    const leesuitkomst<toernooi> gewoon = toernooivanbytes(bytes, p);
    QVERIFY2(volledig.gelukt() == leesbaar, qPrintable(volledig ? QString() : volledig.fout()));
    // Checked for equality in both directions: declining a plain file is as wrong as taking one
    // that belongs to the full parser. The first would otherwise only show as slowness.
    QCOMPARE(stroom.gelukt(), genomen);
    QCOMPARE(gewoon.gelukt(), leesbaar);
    if (!leesbaar) {
        // The message has to be the full parser's, word for word. A user must not get another
        // explanation depending on which way the file was tried first.
        QCOMPARE(gewoon.fout(), volledig.fout());
        return;
    }
    QVERIFY(*gewoon == *volledig);
    QCOMPARE(toernooibytes(*gewoon), toernooibytes(*volledig));
    // The streaming result exists only when the file was taken. Comparing written bytes covers all
    // that would be saved, whichever way it was read.
    if (genomen)
        QCOMPARE(toernooibytes(*stroom), toernooibytes(*volledig));
}

#include "tst_toernooibestand.moc"
