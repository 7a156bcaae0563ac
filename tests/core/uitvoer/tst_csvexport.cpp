// The CSV files: the exact bytes of a small schedule with hostile names and its standings, both
// read back through an RFC 4180 reader giving every name exactly, and writing whole or not at all.
#include "bestanden/vastrecord.h"
#include "bestandshulp.h"
#include "eindrondeproef.h"
#include "faalapparaat.h"
#include "schemaproef.h"
#include "uitvoer/csvexport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace wp;

namespace {

// The expected bytes in schemabytes and standbytes spell these 25 letters out, so another length
// here means editing both.
const QString w25(25, QLatin1Char('W'));

// Each name tries something different: the separator, quotes, a line break inside a name, markup,
// a character that takes two QChars and four UTF-8 bytes, and sheer length. The order counts too:
// hostielschema pairs the names by position and terugnamen expects them back in this order.
QStringList hostielenamen() {
    return {QStringLiteral("Rood;Wit"),         QStringLiteral("Zeg \"hoi\""),
            QStringLiteral("Regel\r\neen"),     QStringLiteral("<b>&amp;</b>"),
            QStringLiteral("Vogel \U0001F426"), w25};
}

// The values of a match are pool, first team, second team, field and time, then optionally the
// round: the last match gives 2 and comes out as "3;2;10:05;A;1". Teams meet as 1-2, 3-4 and 5-6,
// so reading both team columns row by row gives the name list back in order.
speelschema hostielschema() {
    return proef::maakschema({hostielenamen()}, {{1, 1, 2, 1, QStringLiteral("9:30")},
                                                 {1, 3, 4, 2, QStringLiteral("9:30")},
                                                 {1, 5, 6, 1, QStringLiteral("10:05"), 2}});
}

// A reader as RFC 4180 describes: records end in CR LF, fields are separated by ";" (the
// Dutch list separator), a quoted field may hold anything with quotes doubled. Fails the test on
// anything else.
QList<QStringList> leescsv(QByteArray bytes) {
    QList<QStringList> records;
    // Checked on the bytes, before decoding, because QString::fromUtf8 drops a leading byte-order
    // mark itself and its absence would then go unnoticed.
    if (!bytes.startsWith("\xEF\xBB\xBF")) {
        // qFail only records the failure and does not leave the function, so a return has to
        // follow. QFAIL cannot be used here: it returns without a value.
        QTest::qFail("no byte-order mark", __FILE__, __LINE__);
        return {};
    }
    const QString t = QString::fromUtf8(bytes.mid(3));
    QStringList record;
    QString veld;
    qsizetype i = 0;
    while (i < t.size()) {
        // Each turn of this loop reads one field and the separator or line end behind it. A quote
        // opens a quoted field only as the field's first character.
        if (t.at(i) == QLatin1Char('"')) {
            ++i;
            for (;; ++i) {
                if (i >= t.size())
                    return QTest::qFail("open quote", __FILE__, __LINE__), QList<QStringList>{};
                if (t.at(i) == QLatin1Char('"')) {
                    // Two quotes in a row stand for one. The extra step here and the loop's own
                    // step together pass both, so "a""b" between its outer quotes reads as a"b. A
                    // single quote closes the field and leaves i just behind it, where the
                    // separator check expects it.
                    if (i + 1 < t.size() && t.at(i + 1) == QLatin1Char('"')) {
                        veld += QLatin1Char('"');
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                veld += t.at(i);
            }
        } else {
            // An empty field runs this loop zero times and is still appended below, so a row
            // ending in ";;" gives two empty scores. Stopping at CR leaves it to the check below
            // to insist on the LF after it.
            while (i < t.size() && t.at(i) != QLatin1Char(';') && t.at(i) != QLatin1Char('\r')) {
                if (t.at(i) == QLatin1Char('"') || t.at(i) == QLatin1Char('\n'))
                    return QTest::qFail("bare quote or LF", __FILE__, __LINE__), QList<QStringList>{};
                veld += t.at(i++);
            }
        }
        record.append(veld);
        veld.clear();
        if (i < t.size() && t.at(i) == QLatin1Char(';')) {
            ++i;
        } else if (t.mid(i, 2) == QStringLiteral("\r\n")) {
            records.append(record);
            record.clear();
            i += 2;
        } else {
            return QTest::qFail("field not followed by ; or CR LF", __FILE__, __LINE__), QList<QStringList>{};
        }
    }
    // A last field with nothing behind it has already failed above. What is left for this check is
    // a text that stops right after a ";", where the record is still open.
    if (!record.isEmpty())
        QTest::qFail("last record without CR LF", __FILE__, __LINE__);
    return records;
}

// The schedule file as plainly as it can be written: field by field through csvveld. The writer
// builds its buffer by hand and must give these bytes.
QByteArray eenvoudigschema(const speelschema& s, const uitslagen& u) {
    // The header can follow the mark in the same literal only because "N" is no hex digit: a \x
    // escape takes in all hex digits after it.
    QByteArray uit = "\xEF\xBB\xBFNr;Ronde;Tijd;Poule;Veld;Team 1;Team 2;Score 1;Score 2\r\n";
    // Going by the shorter of the two lists keeps both s.rijen[i] and s.sleutels[i] within bounds
    // when their lengths differ.
    for (std::size_t i = 0; i < std::min(s.rijen.size(), s.sleutels.size()); ++i) {
        const schemarij& rij = s.rijen[i];
        const wedstrijdsleutel& k = s.sleutels[i];
        QList<QByteArray> velden{QByteArray::number(qulonglong(i + 1))};
        // Columns 1 to 4 are round, time, pool and field, in header order; the number comes from
        // the index, not from column 0. All spaces go, inner ones too, before quoting: a pool text
        // of "A " with its quotes becomes "A" and is written as """A""".
        for (const std::size_t kolom : {1, 2, 3, 4})
            velden << csvveld(QString(rij[kolom]).remove(QLatin1Char(' ')));
        // Pool and team numbers count from 1. The name comes from the team list when both are in
        // range; otherwise the row's own text in column 5 or 6 is used, so a key pointing outside
        // the lists still gives a name field.
        for (const auto& [team, tekst] : {std::pair{k.speler1, rij[5]}, std::pair{k.speler2, rij[6]}}) {
            const QStringList lijst = k.poule >= 1 && std::size_t(k.poule) <= s.teams.size()
                                          ? s.teams[std::size_t(k.poule - 1)]
                                          : QStringList{};
            velden << csvveld(kaal(team >= 1 && team <= lijst.size() ? lijst[team - 1] : tekst));
        }
        // A match without a result gets two empty fields rather than zeros, which keeps it apart
        // from a real 0-0 and keeps the record at nine fields.
        const auto r = u.find(k);
        velden << (r == u.end() ? QByteArray() : QByteArray::number(r->second.score1))
               << (r == u.end() ? QByteArray() : QByteArray::number(r->second.score2));
        uit += velden.join(';') + "\r\n";
    }
    return uit;
}

} // namespace

class tst_csvexport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void velden_data();
    void velden();
    void formules_data();
    void formules();
    void schemabytes();
    void standbytes();
    void eindstandbytes();
    void schemazoalseenvoudig();
    void terugnamen();
    void tweekeerzelfdevolgorde();
    void schrijvenheelofniet();
};

// In the quote row, a"b" grows to "a""b""": one quote around each end and each inner one doubled,
// hence three at the close. Comma and tab need no quotes because the separator is ";".
void tst_csvexport::velden_data() {
    QTest::addColumn<QString>("veld");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("plain") << QStringLiteral("Rood wit") << QByteArray("Rood wit");
    QTest::newRow("separator") << QStringLiteral("a;b") << QByteArray("\"a;b\"");
    QTest::newRow("quote") << QStringLiteral("a\"b\"") << QByteArray("\"a\"\"b\"\"\"");
    QTest::newRow("CR") << QStringLiteral("a\rb") << QByteArray("\"a\rb\"");
    QTest::newRow("LF") << QStringLiteral("a\nb") << QByteArray("\"a\nb\"");
    QTest::newRow("comma and tab stay bare") << QStringLiteral("a,b\tc") << QByteArray("a,b\tc");
    QTest::newRow("markup and emoji") << QStringLiteral("<&>\U0001F426") << QByteArray("<&>\xF0\x9F\x90\xA6");
}

void tst_csvexport::velden() {
    QFETCH(QString, veld);
    QFETCH(QByteArray, bytes);
    QCOMPARE(csvveld(veld), bytes);
}

// A text a spreadsheet would run as a formula gets a leading "'" unless the raw form is asked
// for; a plain number never does.
void tst_csvexport::formules_data() {
    // Quoting applies to both forms; only the apostrophe differs, and it goes inside the quotes,
    // as the link, CR and LF rows show. A sign in front is fine as long as the rest is a number
    // with at most one decimal comma: -2,5 stays bare, while -2,5,1 and a lone "-" get the
    // apostrophe.
    QTest::addColumn<QString>("veld");
    QTest::addColumn<QByteArray>("beschermd");
    QTest::addColumn<QByteArray>("ruw");
    const auto rij = [](const char* naam, const char* veld, const QByteArray& beschermd,
                        const QByteArray& ruw) {
        QTest::newRow(naam) << QString::fromUtf8(veld) << beschermd << ruw;
    };
    rij("link", "=HYPERLINK(\"http://x\";\"klik\")", "\"'=HYPERLINK(\"\"http://x\"\";\"\"klik\"\")\"",
        "\"=HYPERLINK(\"\"http://x\"\";\"\"klik\"\")\"");
    rij("plus", "+cmd|' /C calc'!A0", "'+cmd|' /C calc'!A0", "+cmd|' /C calc'!A0");
    rij("min", "-2+3", "'-2+3", "-2+3");
    rij("apenstaart", "@SUM(A1)", "'@SUM(A1)", "@SUM(A1)");
    rij("tab", "\t=1", "'\t=1", "\t=1");
    rij("CR", "\r=1", "\"'\r=1\"", "\"\r=1\"");
    rij("LF", "\n=1", "\"'\n=1\"", "\"\n=1\"");
    rij("los minteken", "-", "'-", "-");
    rij("negatief getal", "-3", "-3", "-3");
    rij("getal met plus", "+31", "+31", "+31");
    rij("decimaal", "-2,5", "-2,5", "-2,5");
    rij("twee komma's", "-2,5,1", "'-2,5,1", "-2,5,1");
    rij("gewone naam", "Rood = Wit", "Rood = Wit", "Rood = Wit");
    rij("leeg", "", "", "");
}

void tst_csvexport::formules() {
    QFETCH(QString, veld);
    QFETCH(QByteArray, beschermd);
    QFETCH(QByteArray, ruw);
    QCOMPARE(csvveld(veld), beschermd);
    QCOMPARE(csvveld(veld, csvvorm::ruw), ruw);
    // Whole files: a name and a short column, in both forms.
    speelschema s =
        proef::maakschema({{veld, QStringLiteral("b")}}, {{1, 1, 2, 1, QStringLiteral("9:30"), 1}});
    // Column 4 is the field column, so the same text now stands in a short column and in a name.
    s.rijen[0][4] = veld;
    const QList<QStringList> terug = leescsv(schemacsv(s, {}, csvvorm::ruw));
    QCOMPARE(terug.at(1).at(5), veld);
    QCOMPARE(terug.at(1).at(4), QString(veld).remove(QLatin1Char(' ')));
    const QByteArray bytes = schemacsv(s, {});
    // The short column loses its spaces first and is protected after that, while the name beside
    // it keeps them: "+cmd|' /C calc'!A0" must appear as '+cmd|'/Ccalc'!A0 and then as '+cmd|' /C
    // calc'!A0. The closing ";b;" pins the match to these adjacent columns.
    QVERIFY2(bytes.contains(";" + csvveld(QString(veld).remove(QLatin1Char(' '))) + ";" + beschermd + ";b;"),
             bytes.constData());
    QVERIFY2(standcsv(s, {}, {}).contains(";" + beschermd + ";"), standcsv(s, {}, {}).constData());
    // Without results the standings keep list order, so the first record after the header is the
    // team named by this row.
    QCOMPARE(leescsv(standcsv(s, {}, {}, csvvorm::ruw)).at(1).at(2), veld);
}

void tst_csvexport::schemabytes() {
    const speelschema s = hostielschema();
    uitslagen u;
    u[s.sleutels[0]] = {21, 15};
    // Only the first match has a result; the other two end in ";;". The CR LF within "Regel een"
    // is data inside quotes, so record 2 runs over two lines of the file.
    const QByteArray verwacht = "\xEF\xBB\xBF"
                                "Nr;Ronde;Tijd;Poule;Veld;Team 1;Team 2;Score 1;Score 2\r\n"
                                "1;1;9:30;A;1;\"Rood;Wit\";\"Zeg \"\"hoi\"\"\";21;15\r\n"
                                "2;1;9:30;A;2;\"Regel\r\neen\";\"<b>&amp;</b>\";;\r\n"
                                "3;2;10:05;A;1;Vogel \xF0\x9F\x90\xA6;WWWWWWWWWWWWWWWWWWWWWWWWW;;\r\n";
    QCOMPARE(schemacsv(s, u), verwacht);
}

// Three pools of hostile and long names (a name of quotes only doubles to twice its length and
// more), odd texts in the short columns, keys outside the lists, scores at both ends.
void tst_csvexport::schemazoalseenvoudig() {
    const QString quotes(25, QLatin1Char('"'));
    std::vector<QStringList> teams{
        hostielenamen(),
        {quotes, QStringLiteral("\u00C9\u00E9n ; twee"), QStringLiteral("  ")},
        {QString(25, QChar(0x20AC)), QStringLiteral("x\u2028y"), QStringLiteral("a\nb")}};
    std::vector<proef::proefwedstrijd> w;
    // The matches run through the pools in turn, with times from 8:00 to 22:59 and rounds 1 to
    // 300. The modulo wraps the opponent round to the first team: i = 2 gives pool 3, n = 3, teams
    // 3 and 1.
    for (int i = 0; i < 3000; ++i) {
        const int poule = i % 3 + 1;
        const int n = int(teams[std::size_t(poule - 1)].size());
        w.push_back({poule, i % n + 1, (i + 1) % n + 1, i % 9 + 1,
                     QStringLiteral("%1:%2").arg(8 + i / 200).arg(i % 60, 2, 10, QLatin1Char('0')),
                     i / 10 + 1});
    }
    speelschema s = proef::maakschema(teams, w);
    // These edits come before the results are filled in, because the results are stored under the
    // keys as they stand then. Row 9, with its pool that does not exist, thus still gets a score:
    // maxscore against 9.
    s.rijen[5][2] = QStringLiteral("9;3\u00E90");
    s.rijen[6][3] = QStringLiteral("\"A \"");
    s.rijen[7][4] = QStringLiteral("1\r\n2");
    s.sleutels[8].speler1 = 40; // beyond the list: the row's own text
    s.sleutels[9].poule = 9;    // no such pool
    s.sleutels[10].speler2 = 0;
    s.rijen[10][6] = QStringLiteral("Eigen \"tekst\"   ");
    uitslagen u;
    for (std::size_t i = 0; i < s.sleutels.size(); i += 3)
        u[s.sleutels[i]] = {int(i % 2 ? maxscore : 0), int(i % 1000)};
    QCOMPARE(schemacsv(s, u), eenvoudigschema(s, u));
    QCOMPARE(schemacsv(s, {}), eenvoudigschema(s, {}));
    // Without matches both writers must give just the header line, even though results are passed
    // in.
    QCOMPARE(schemacsv(proef::maakschema(teams, {}), u), eenvoudigschema(proef::maakschema(teams, {}), u));
}

void tst_csvexport::standbytes() {
    const speelschema s = hostielschema();
    uitslagen u;
    u[s.sleutels[0]] = {21, 15};
    // The win gives 2 points and first place. The other five have none: four did not play and
    // share place 2 on a balance of 0, and the loser's -6 puts it at 6, decided by "saldo". That
    // -6 is a plain number and carries no apostrophe.
    const QByteArray verwacht =
        "\xEF\xBB\xBF"
        "Poule;Plaats;Team;Gespeeld;Gewonnen;Gelijk;Verloren;Voor;Tegen;Saldo;Punten;Beslist door\r\n"
        "A;1;\"Rood;Wit\";1;1;0;0;21;15;6;2;\r\n"
        "A;2;\"Regel\r\neen\";0;0;0;0;0;0;0;0;gelijk\r\n"
        "A;2;\"<b>&amp;</b>\";0;0;0;0;0;0;0;0;gelijk\r\n"
        "A;2;Vogel \xF0\x9F\x90\xA6;0;0;0;0;0;0;0;0;gelijk\r\n"
        "A;2;WWWWWWWWWWWWWWWWWWWWWWWWW;0;0;0;0;0;0;0;0;gelijk\r\n"
        "A;6;\"Zeg \"\"hoi\"\"\";1;0;0;1;15;21;-6;0;saldo\r\n";
    QCOMPARE(standcsv(s, u, {}), verwacht);
}

// The final ranking, a file of its own: the places decided, a withdrawn team marked as the
// standings mark it; without a final round nothing is written.
void tst_csvexport::eindstandbytes() {
    uitslagen u;
    speelschema s = proef::halvefinales(u);
    s.teruggetrokken.push_back({1, 3, {1, 0}});
    // Before the final round is played only the shared fifth places are settled, so the file
    // starts at 5. Afterwards places 1 to 4 come in front of the same two lines.
    QCOMPARE(eindstandcsv(s, u, {}), QByteArray("\xEF\xBB\xBFPlaats;Team;Poule\r\n5;A3 (teruggetrokken);A\r\n"
                                                "5;B3;B\r\n"));
    proef::speeleindronde(s, u, {}, [](const eindwedstrijd&) { return true; });
    QCOMPARE(eindstandcsv(s, u, {}),
             QByteArray("\xEF\xBB\xBFPlaats;Team;Poule\r\n1;A1;A\r\n2;B1;B\r\n3;B2;B\r\n"
                        "4;A2;A\r\n5;A3 (teruggetrokken);A\r\n5;B3;B\r\n"));
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("eindstand.csv"));
    QVERIFY(schrijfeindstandcsv(pad, s, u, {}));
    QCOMPARE(proef::leesbytes(pad), eindstandcsv(s, u, {}));
    const QString zonder = map.filePath(QStringLiteral("zonder.csv"));
    // The refusal must name the path, and no empty file may stay behind.
    QCOMPARE(schrijfeindstandcsv(zonder, hostielschema(), {}, {}).fout(),
             QStringLiteral("Er is geen eindronde om in %1 te zetten.").arg(zonder));
    QVERIFY(!QFileInfo::exists(zonder));
}

// Every name comes back exactly, and every record has as many fields as the header.
void tst_csvexport::terugnamen() {
    const speelschema s = hostielschema();
    const QList<QStringList> schema = leescsv(schemacsv(s, {}));
    // The header and three matches: the line break inside a name must not count as an extra
    // record.
    QCOMPARE(schema.size(), 4);
    for (const QStringList& r : schema)
        QCOMPARE(r.size(), 9);
    QStringList namen;
    for (qsizetype i = 1; i < schema.size(); ++i)
        namen << schema[i][5] << schema[i][6];
    QCOMPARE(namen, hostielenamen());

    const QList<QStringList> stand = leescsv(standcsv(s, {}, {}));
    QStringList standnamen;
    for (qsizetype i = 1; i < stand.size(); ++i) {
        QCOMPARE(stand[i].size(), 12);
        standnamen << stand[i][2];
    }
    QCOMPARE(standnamen, hostielenamen()); // nobody played: list order
}

// A pair meeting twice in the same order: each row shows its own leg's result.
void tst_csvexport::tweekeerzelfdevolgorde() {
    // Matches 1 and 3 have the same pool, teams and order. If their keys were equal, the second
    // assignment to u would replace 21-15 and both rows would show 3-4.
    speelschema s =
        proef::maakschema({{QStringLiteral("Rood"), QStringLiteral("Wit"), QStringLiteral("Blauw")}},
                          {{1, 1, 2, 1, QStringLiteral("9:30")},
                           {1, 2, 3, 1, QStringLiteral("9:45")},
                           {1, 1, 2, 1, QStringLiteral("10:00"), 2, 2}});
    uitslagen u;
    u[s.sleutels[0]] = {21, 15};
    u[s.sleutels[2]] = {3, 4};
    const QList<QStringList> rijen = leescsv(schemacsv(s, u));
    QCOMPARE(rijen.size(), 4);
    QCOMPARE(rijen[1].mid(7), (QStringList{QStringLiteral("21"), QStringLiteral("15")}));
    QCOMPARE(rijen[2].mid(7), (QStringList{QString(), QString()}));
    QCOMPARE(rijen[3].mid(7), (QStringList{QStringLiteral("3"), QStringLiteral("4")}));
}

void tst_csvexport::schrijvenheelofniet() {
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("schema.csv"));
    const speelschema s = hostielschema();
    QVERIFY(schrijfschemacsv(pad, s, {}));
    QCOMPARE(proef::leesbytes(pad), schemacsv(s, {}));
    // Written over the schedule at the same path, so from here on the standings are the content
    // that the failing writes below must leave untouched.
    QVERIFY(schrijfstandcsv(pad, s, {}, {}));
    QCOMPARE(proef::leesbytes(pad), standcsv(s, {}, {}));
    // Both files are longer than 100 bytes, so each limit lies below their full size. The guard
    // lives for one turn of the loop and is gone before the file is read back.
    for (const qint64 limiet : {0, 10, 100}) {
        proef::faalna guard(limiet);
        const schrijfuitkomst a = schrijfschemacsv(pad, s, {});
        const schrijfuitkomst b = schrijfstandcsv(pad, s, {}, {});
        QVERIFY(!a && !b);
        QVERIFY2(a.fout().startsWith(QStringLiteral("Het CSV-bestand ") + pad), qPrintable(a.fout()));
    }
    QCOMPARE(proef::leesbytes(pad), standcsv(s, {}, {}));
    // Hidden entries are listed as well, so a temporary file left by a failed write would show up
    // even under a dot name.
    QCOMPARE(QDir(map.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("schema.csv")});
    // The directory "niet" was never made, so the file cannot be created, and the message has to
    // say which path failed.
    const QString nergens = map.filePath(QStringLiteral("niet/hier.csv"));
    QVERIFY(schrijfschemacsv(nergens, s, {}).fout().contains(nergens));
}

QTEST_MAIN(tst_csvexport)
#include "tst_csvexport.moc"
