// The command line's results file, points and standings text.
#include "bestandshulp.h"
#include "opdrachtregel/uitslagopdracht.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace wp;

// The type must be known to the meta-type system to serve as a test data column and be fetched
// again with QFETCH. The macro specialises a template, so it stands outside any namespace and uses
// the qualified name.
Q_DECLARE_METATYPE(wp::puntentelling)

namespace {

// Pool A: a, b, c (matches 1..3); pool B: d, e (match 4).
speelschema schema() {
    // A match number is the position in sleutels counted from one, so match 4 is the key {2, 1, 2,
    // 1}: pool 2, team 1 against team 2. The rows are left empty, but there are as many as there
    // are keys.
    speelschema s;
    s.teams = {QStringList{QStringLiteral("a"), QStringLiteral("b  "), QStringLiteral("c")},
               QStringList{QStringLiteral("d"), QStringLiteral("e")}};
    s.sleutels = {{1, 1, 2, 1}, {1, 2, 3, 1}, {1, 1, 3, 1}, {2, 1, 2, 1}};
    s.rijen.resize(4);
    return s;
}

} // namespace

class tst_uitslagopdracht : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void invoeren();
    void fouteregel_data();
    void fouteregel();
    void bestand();
    void punten_data();
    void punten();
    void stand();
};

// Input is laid over the earlier results. Match 1 gets 21-15 and then 5-6, match 3 gets 0-999,
// match 2 loses its earlier 1-1 because both scores are empty, and match 4 goes from 2-2 to 0-7,
// which leaves three results.
void tst_uitslagopdracht::invoeren() {
    const speelschema s = schema();
    const uitslagen eerder{{s.sleutels[1], {1, 1}}, {s.sleutels[3], {2, 2}}};
    // CRLF, empty and blank lines, blanks around fields, a clear, a later line that wins.
    const QString tekst = QStringLiteral("1\t21\t15\r\n\r\n   \n 3 \t 0\t999\n2\t\t\n1\t5\t6\n4\t 0 \t7");
    const leesuitkomst<uitslagen> u = voeruitslagenin(tekst, QStringLiteral("u.txt"), s, eerder);
    QVERIFY2(u.gelukt(), qPrintable(u.fout()));
    const uitslagen verwacht{{s.sleutels[0], {5, 6}}, {s.sleutels[2], {0, 999}}, {s.sleutels[3], {0, 7}}};
    QCOMPARE(*u, verwacht);
    // An empty text is no error and clears nothing: both earlier results remain.
    QVERIFY(voeruitslagenin(QString(), QStringLiteral("u.txt"), s, eerder)->size() == 2);
}

void tst_uitslagopdracht::fouteregel_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("reden");
    // The reason may be a fragment, since fouteregel looks for it anywhere in the message.
    const auto rij = [](const char* naam, const char* tekst, const char* reden) {
        QTest::newRow(naam) << QString::fromUtf8(tekst) << QString::fromUtf8(reden);
    };
    // The first line is valid, yet the whole input must be refused, with the number of the line
    // that is wrong.
    rij("nummer nul", "1\t1\t1\n0\t1\t1",
        "regel 2: wedstrijd \"0\" bestaat niet; het schema heeft de wedstrijden 1 tot en met 4.");
    rij("nummer te groot", "\n5\t1\t1", "regel 2: wedstrijd \"5\" bestaat niet");
    rij("nummer tekst", "x\t1\t1", "regel 1: wedstrijd \"x\" bestaat niet");
    rij("score te groot", "1\t1000\t1",
        "regel 1: score \"1000\" van wedstrijd 1 is geen geheel getal van 0 tot en met 999.");
    rij("score negatief", "1\t1\t-1", "regel 1: score \"-1\" van wedstrijd 1");
    rij("score breuk", "1\t1.5\t1", "regel 1: score \"1.5\"");
    // One empty score is an error, whereas two empty scores, as in invoeren, clear the match.
    rij("een score", "2\t3\t", "regel 1: wedstrijd 2 heeft maar een score");
    rij("twee velden", "1\t2",
        "regel 1: een regel heeft drie velden, gescheiden door een tab: het wedstrijdnummer en de twee "
        "scores, en in de eindronde bij een gelijke stand nog twee voor de beslissing; deze heeft er 2.");
    rij("vier velden", "1\t2\t3\t4", "deze heeft er 4");
    rij("spaties in plaats van tabs", "1 2 3", "regel 1: een regel heeft drie velden");
    // What the file holds reaches the terminal with its control characters blanked.
    rij("stuurtekens in het nummer", "\x1b]0;x\x07\x1b[2J\t1\t1",
        "regel 1: wedstrijd \" ]0;x  [2J\" bestaat niet");
    rij("stuurtekens in een score", "1\t\x1b[31m\t1", "regel 1: score \" [31m\" van wedstrijd 1");
}

void tst_uitslagopdracht::fouteregel() {
    QFETCH(QString, tekst);
    QFETCH(QString, reden);
    // The path is only used in the message here; the text is passed in directly and no such file
    // has to exist.
    const leesuitkomst<uitslagen> u = voeruitslagenin(tekst, QStringLiteral("/m/u.txt"), schema(), {});
    QVERIFY(!u.gelukt());
    QVERIFY2(u.fout().startsWith(QStringLiteral("Het uitslagenbestand /m/u.txt kan niet gelezen worden: ")),
             qPrintable(u.fout()));
    QVERIFY2(u.fout().contains(reden), qPrintable(u.fout()));
}

// One path is written several times, and each read starts again from no earlier results, so a
// result found in a later step can only come from the file as it was last written.
void tst_uitslagopdracht::bestand() {
    QTemporaryDir map;
    const QString pad = QDir(map.path()).filePath(QStringLiteral("uitslagen.txt"));
    proef::schrijfbytes(pad, "4\t3\t1\n");
    const leesuitkomst<uitslagen> u = leesuitslagenbestand(pad, schema(), {});
    QVERIFY2(u.gelukt(), qPrintable(u.fout()));
    QCOMPARE(u->at({2, 1, 2, 1}), (uitslag{3, 1}));
    const QString weg = QDir(map.path()).filePath(QStringLiteral("weg.txt"));
    const leesuitkomst<uitslagen> f = leesuitslagenbestand(weg, schema(), {});
    QVERIFY(!f.gelukt());
    QVERIFY(f.fout().startsWith(QStringLiteral("Het uitslagenbestand ") + weg +
                                QStringLiteral(" kan niet gelezen")));
    // Empty lines up to the bound are read (one result at the end); one byte more is refused
    // before anything is read.
    QByteArray groot(uitslagenbestandgrens - 6, '\n');
    groot += "4\t3\t1\n";
    QCOMPARE(groot.size(), uitslagenbestandgrens);
    proef::schrijfbytes(pad, groot);
    const leesuitkomst<uitslagen> vol = leesuitslagenbestand(pad, schema(), {});
    QVERIFY2(vol.gelukt(), qPrintable(vol.fout()));
    QCOMPARE(vol->at({2, 1, 2, 1}), (uitslag{3, 1}));
    // One more newline adds no content but takes the file one byte over the bound, so the size
    // alone must cause the refusal.
    proef::schrijfbytes(pad, groot + "\n");
    const leesuitkomst<uitslagen> tegroot = leesuitslagenbestand(pad, schema(), {});
    QCOMPARE(tegroot.fout(),
             QStringLiteral("Het uitslagenbestand %1 kan niet gelezen worden: het is %2 bytes groot; "
                            "een uitslagenbestand is hoogstens %3 bytes.")
                 .arg(pad)
                 .arg(uitslagenbestandgrens + 1)
                 .arg(uitslagenbestandgrens));
}

// The telling column counts only where goed is true; the refused rows carry a default value that
// is not compared.
void tst_uitslagopdracht::punten_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("goed");
    QTest::addColumn<puntentelling>("telling");
    QTest::newRow("standaard") << QStringLiteral("2,1,0") << true << puntentelling{2, 1, 0};
    QTest::newRow("drie punten") << QStringLiteral("3,1,0") << true << puntentelling{3, 1, 0};
    QTest::newRow("spaties") << QStringLiteral(" 3 , 1 ,0 ") << true << puntentelling{3, 1, 0};
    // Both ends of the range are accepted, and the three values need no falling order: here a loss
    // is worth as much as a win.
    QTest::newRow("grenzen") << QStringLiteral("99,0,99") << true << puntentelling{99, 0, 99};
    QTest::newRow("twee") << QStringLiteral("2,1") << false << puntentelling{};
    QTest::newRow("vier") << QStringLiteral("2,1,0,0") << false << puntentelling{};
    QTest::newRow("letters") << QStringLiteral("w,g,v") << false << puntentelling{};
    QTest::newRow("te groot") << QStringLiteral("100,1,0") << false << puntentelling{};
    QTest::newRow("negatief") << QStringLiteral("2,1,-1") << false << puntentelling{};
    QTest::newRow("leeg veld") << QStringLiteral("2,,0") << false << puntentelling{};
    QTest::newRow("leeg") << QString() << false << puntentelling{};
}

void tst_uitslagopdracht::punten() {
    QFETCH(QString, tekst);
    QFETCH(bool, goed);
    QFETCH(puntentelling, telling);
    const leesuitkomst<puntentelling> p = leespunten(tekst);
    QCOMPARE(p.gelukt(), goed);
    if (goed)
        QCOMPARE(*p, telling);
    else
        QVERIFY(p.fout().startsWith(QLatin1Char('"') + tekst + QStringLiteral("\" is geen puntentelling")));
    // The refused text is quoted in the message with its escape character turned into a blank.
    QVERIFY(leespunten(QStringLiteral("\x1b[2J")).fout().startsWith(QStringLiteral("\" [2J\" is geen")));
}

void tst_uitslagopdracht::stand() {
    const speelschema s = schema();
    // b beats a 4-1 (b's name has trailing blanks); c has not played; pool B: d and e draw.
    const uitslagen u{{s.sleutels[0], {1, 4}}, {s.sleutels[3], {2, 2}}};
    // After the name come played, won, drawn, lost, goals for, goals against, difference and
    // points. Teams a and c both have 0 points, and c ranks higher on a difference of 0 against
    // -3. Teams d and e are equal in all columns and share place 1.
    QCOMPARE(standtekst(s, u, {}), QStringLiteral("A\t1\tb\t1\t1\t0\t0\t4\t1\t3\t2\n"
                                                  "A\t2\tc\t0\t0\t0\t0\t0\t0\t0\t0\n"
                                                  "A\t3\ta\t1\t0\t0\t1\t1\t4\t-3\t0\n"
                                                  "B\t1\td\t1\t0\t1\t0\t2\t2\t0\t1\n"
                                                  "B\t1\te\t1\t0\t1\t0\t2\t2\t0\t1\n"));
    // With three points for a win only the last column of b's line changes, from 2 to 3.
    QVERIFY(standtekst(s, u, {3, 1, 0}).startsWith(QStringLiteral("A\t1\tb\t1\t1\t0\t0\t4\t1\t3\t3\n")));
    // A name cannot end a line, add a column or send an escape sequence.
    speelschema vreemd = s;
    // Newline, tab, escape and U+2028 each turn into one blank. The last of these stays as a
    // trailing blank before the column tab, and the line is still the second one of the output.
    vreemd.teams[0][2] = QStringLiteral("c\n\tX\x1b[2J\u2028");
    QCOMPARE(standtekst(vreemd, u, {}).split(QLatin1Char('\n')).at(1),
             QStringLiteral("A\t2\tc  X [2J \t0\t0\t0\t0\t0\t0\t0\t0"));
}

QTEST_APPLESS_MAIN(tst_uitslagopdracht)
#include "tst_uitslagopdracht.moc"
