/*
 * Runs the RTF export on small schedules in a temporary folder and checks the document it leaves
 * there. A test builds match records, an environment object writes them beside a template,
 * exporteerrtf combines the two, and helpers cut the result back into lines and cells for
 * comparison. The layout checks rest on counting: 25 lines per match after the template, then one
 * closing brace. Later tests compare the two export routes with each other and look at what
 * remains on disk when an export fails.
 */
#include "bestanden/wedstrijdrecord.h"
#include "bestandshulp.h"
#include "schema/generatie.h"
#include "schrijfproef.h"
#include "uitvoer/rtfexport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace wp;

namespace {

// Leaves its first brace open, because the export's own last line "}" closes it. It ends in CR LF,
// so the first table row starts on a line of its own.
const QByteArray sjabloon = "{\\rtf1\\ansi\r\nKOP\r\n";

using proef::leesbytes;
using proef::schrijfbytes;

// Joins the records without header or separator, so an empty vector gives an empty results file,
// as in the "leeg schema" row.
QByteArray records(const std::vector<wedstrijdrecord>& rs) {
    QByteArray b;
    for (const wedstrijdrecord& r : rs)
        b += r.naarbytes();
    return b;
}

// The matches differ in their number alone. That number lands in the first cell of a row, which
// lets a test see whether the rows come in order.
wedstrijdrecord wedstrijd(int nr) {
    return wedstrijdrecord::maak(QString::number(nr), QStringLiteral("1"), QStringLiteral("9"),
                                 QStringLiteral("30"), QStringLiteral("1"), QStringLiteral("A"),
                                 QStringLiteral("Rood"), QStringLiteral("Wit"));
}

// Lines of the document after the template, each checked to end in CR LF.
QList<QByteArray> regelsna(const QByteArray& doc, const QByteArray& kop) {
    // An empty list stands for a malformed document. No caller expects one, since even an empty
    // schedule yields the line "}", so the caller's comparison fails after the warning.
    if (!doc.startsWith(kop)) {
        qWarning("document does not start with the template");
        return {};
    }
    QByteArray rest = doc.mid(kop.size());
    if (!rest.endsWith("\r\n")) {
        qWarning("last line has no CR LF");
        return {};
    }
    // The final CR LF goes first, otherwise split would add an empty line at the end. With lines a
    // and b, what remains is a, CR, LF, b, which splits into "a" with its CR and "b" without.
    rest.chop(2);
    QList<QByteArray> regels = rest.split('\n');
    for (QByteArray& r : regels) {
        // The last piece lost its CR in the chop above, so it is exempt. It is recognised by
        // address, as an earlier line may hold the same text.
        if (!r.endsWith('\r') && &r != &regels.last()) {
            qWarning("line without CR before LF");
            return {};
        }
        if (r.endsWith('\r'))
            r.chop(1);
    }
    return regels;
}

// The seven "{\plain ...}" cell lines of the first row.
QList<QByteArray> celteksten(const QList<QByteArray>& regels) {
    QList<QByteArray> uit;
    for (int i = 10; i < 24 && i < regels.size(); i += 2)
        uit.append(regels[i].mid(8, regels[i].size() - 9));
    return uit;
}

// Holds the input and output of one export. The temporary folder goes when this object does, so
// tests share no files.
struct omgeving {
    QTemporaryDir d;
    // Members are initialised in order of declaration: d must stay above map and doel, which take
    // their paths from it.
    werkmap map{d.path()};
    QString doel = d.filePath(QStringLiteral("uit.rtf"));
    omgeving(const QByteArray& resultaten, const QByteArray& kop = sjabloon) {
        schrijfbytes(map.pad(QStringLiteral("cvrtf.dtf")), kop);
        schrijfbytes(map.resultaten(), resultaten);
    }
};

} // namespace

class tst_rtfexport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Spells out one complete row. The right edges advance by 846 for five cells, up to 5 x 846 =
    // 4230, then by 2268 for the two names, to 6498 and 8766. From the fifth cell on, the
    // definition has a right border too.
    void voorbeeld() {
        omgeving o(records({wedstrijdrecord::maak(
            QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("30"),
            QStringLiteral("2"), QStringLiteral("A"), QStringLiteral("Rood"), QStringLiteral("Wit"))}));
        // Comparing the message with an empty text, instead of testing for success, makes a
        // failing run print what went wrong.
        QCOMPARE(exporteerrtf(o.doel, o.map).fout(), QString());
        const QList<QByteArray> verwacht = {
            "\\trowd \\trql\\trgaph96\\trrh402",
            "\\clbrdrt\\brdrs \\clbrdrl\\brdrs \\clbrdrb\\brdrs \\cellx846",
            "\\clbrdrt\\brdrs \\clbrdrl\\brdrs \\clbrdrb\\brdrs \\cellx1692",
            "\\clbrdrt\\brdrs \\clbrdrl\\brdrs \\clbrdrb\\brdrs \\cellx2538",
            "\\clbrdrt\\brdrs \\clbrdrl\\brdrs \\clbrdrb\\brdrs \\cellx3384",
            "\\clbrdrt\\brdrs \\clbrdrl\\brdrs \\clbrdrb\\brdrs \\clbrdrr\\brdrs \\cellx4230",
            "\\clbrdrt\\brdrs \\clbrdrl\\brdrs \\clbrdrb\\brdrs \\clbrdrr\\brdrs \\cellx6498",
            "\\clbrdrt\\brdrs \\clbrdrl\\brdrs \\clbrdrb\\brdrs \\clbrdrr\\brdrs \\cellx8766",
            "\\pard",
            "\\intbl",
            "{\\plain 1}",
            "\\cell \\pard \\intbl",
            "{\\plain 1}",
            "\\cell \\pard \\intbl",
            "{\\plain 9:30}",
            "\\cell \\pard \\intbl",
            "{\\plain 2}",
            "\\cell \\pard \\intbl",
            "{\\plain A}",
            "\\cell \\pard \\intbl",
            "{\\plain Rood}",
            "\\cell \\pard \\intbl",
            "{\\plain Wit}",
            "\\cell \\pard \\intbl",
            "\\row",
            "}",
        };
        QCOMPARE(regelsna(leesbytes(o.doel), sjabloon), verwacht);
    }

    // Template + 25 lines per whole record + "}"; a broken last record is not exported.
    void aantalregels_data() {
        QTest::addColumn<int>("wedstrijden");
        QTest::addColumn<int>("extrabytes");
        QTest::newRow("leeg schema") << 0 << 0;
        QTest::newRow("een") << 1 << 0;
        QTest::newRow("twaalf") << 12 << 0;
        QTest::newRow("half record") << 3 << 40;
    }
    void aantalregels() {
        QFETCH(int, wedstrijden);
        QFETCH(int, extrabytes);
        std::vector<wedstrijdrecord> rs;
        for (int k = 1; k <= wedstrijden; ++k)
            rs.push_back(wedstrijd(k));
        // In "half record" 40 stray bytes follow three whole records; the expected count stays 25
        // x 3 + 1 = 76 lines.
        omgeving o(records(rs) + QByteArray(extrabytes, 'x'));
        QCOMPARE(exporteerrtf(o.doel, o.map).fout(), QString());
        const QList<QByteArray> regels = regelsna(leesbytes(o.doel), sjabloon);
        // Must come before last() and the indexing below: QCOMPARE leaves the function on a
        // mismatch, so a list that is too short is not indexed.
        QCOMPARE(regels.size(), 25 * wedstrijden + 1);
        QCOMPARE(regels.last(), QByteArray("}"));
        for (int k = 1; k <= wedstrijden; ++k)
            QCOMPARE(regels[25 * (k - 1) + 10], QByteArray("{\\plain ") + QByteArray::number(k) + '}');
    }

    void cellen_data() {
        // Six fields give five cells, as hour and minute share one.
        QTest::addColumn<QStringList>("velden");         // uur, minuut, veld, poule, speler1, speler2
        QTest::addColumn<QList<QByteArray>>("verwacht"); // cells 3..7
        QTest::newRow("9:05") << QStringList{QStringLiteral("9"),    QStringLiteral("05"),
                                             QStringLiteral("3"),    QStringLiteral("B"),
                                             QStringLiteral("Rood"), QStringLiteral("Wit")}
                              << QList<QByteArray>{"9:05", "3", "B", "Rood", "Wit"};
        // A minute of one digit gets a leading zero, so 14 and 5 give "14:05". The hour is not
        // padded, as "9:05" above shows.
        QTest::newRow("minuut met een cijfer")
            << QStringList{QStringLiteral("14"), QStringLiteral("5"), QStringLiteral("7"),
                           QStringLiteral("G"),  QStringLiteral("a"), QStringLiteral("b")}
            << QList<QByteArray>{"14:05", "7", "G", "a", "b"};
        // Leading spaces of a name survive, and a name of 25 characters comes out whole.
        QTest::newRow("spaties")
            << QStringList{QStringLiteral("9"),      QStringLiteral("30"),
                           QStringLiteral("1"),      QStringLiteral("A"),
                           QStringLiteral("  Rood"), QStringLiteral("Wit de Witte Wielrenners!")}
            << QList<QByteArray>{"9:30", "1", "A", "  Rood", "Wit de Witte Wielrenners!"};
        // A backslash or brace gets a backslash in front; left bare, the braces in "{x}}" would
        // close a group of the document too early.
        QTest::newRow("tekens van rtf")
            << QStringList{QStringLiteral("9"), QStringLiteral("30"),   QStringLiteral("1"),
                           QStringLiteral("A"), QStringLiteral("a\\b"), QStringLiteral("{x}}")}
            << QList<QByteArray>{"9:30", "1", "A", "a\\\\b", "\\{x\\}\\}"};
        // Characters below 32 become \' and two lower-case hex digits: tab, 9, gives \'09 and 31
        // gives \'1f.
        QTest::newRow("stuurtekens") << QStringList{QStringLiteral("9"),        QStringLiteral("30"),
                                                    QStringLiteral("1"),        QStringLiteral("A"),
                                                    QStringLiteral("a\u0001b"), QStringLiteral("x\ty\u001F")}
                                     << QList<QByteArray>{"9:30", "1", "A", "a\\'01b", "x\\'09y\\'1f"};
        // The hex digits are the Windows-1252 byte, not the Unicode value: the euro sign is U+20AC
        // but becomes \'80.
        QTest::newRow("accenten") << QStringList{QStringLiteral("9"),    QStringLiteral("30"),
                                                 QStringLiteral("1"),    QStringLiteral("A"),
                                                 QStringLiteral("Café"), QStringLiteral("’t Zaand €")}
                                  << QList<QByteArray>{"9:30", "1", "A", "Caf\\'e9", "\\'92t Zaand \\'80"};
    }
    void cellen() {
        QFETCH(QStringList, velden);
        QFETCH(QList<QByteArray>, verwacht);
        omgeving o(records({wedstrijdrecord::maak(QStringLiteral("1"), QStringLiteral("2"), velden[0],
                                                  velden[1], velden[2], velden[3], velden[4], velden[5])}));
        QCOMPARE(exporteerrtf(o.doel, o.map).fout(), QString());
        const QList<QByteArray> alle = QList<QByteArray>{"1", "2"} + verwacht;
        QCOMPARE(celteksten(regelsna(leesbytes(o.doel), sjabloon)), alle);
    }

    // The installed template with a schedule full of awkward names still gives one balanced
    // document group that the closing brace ends, in 7-bit text.
    void echtsjabloon() {
        const QByteArray kop = proef::leesbytes(QStringLiteral(WP_DATAMAP "/cvrtf.dtf"));
        // The \'xx escapes for accents depend on the code page, so the template has to declare
        // 1252.
        QVERIFY(kop.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0\r\n"));
        QVERIFY(kop.contains("Nr.") && kop.contains("Speler 2"));
        omgeving o(
            records({wedstrijdrecord::maak(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("9"),
                                           QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("A"),
                                           QStringLiteral("}{\\par Één"), QStringLiteral("{\\b"))}),
            kop);
        QCOMPARE(exporteerrtf(o.doel, o.map).fout(), QString());
        const QByteArray doc = leesbytes(o.doel);
        int diepte = 0;
        qsizetype einde = -1;
        for (qsizetype i = 0; i < doc.size(); ++i) {
            const char c = doc[i];
            QVERIFY2(static_cast<unsigned char>(c) < 0x80, "byte above 127");
            // Skipping the next byte keeps \{ and \} out of the depth count. The rest of a control
            // word passes as ordinary text.
            if (c == '\\') {
                ++i; // the escaped character or the first of a control word
            } else if (c == '{') {
                ++diepte;
            } else if (c == '}') {
                QVERIFY(--diepte >= 0);
                // Keeps the first return to depth 0. A name that closed the outer group early
                // would fix this position before the end of the document and fail the last check.
                if (diepte == 0 && einde < 0)
                    einde = i;
            }
        }
        QCOMPARE(diepte, 0);
        QCOMPARE(einde, doc.size() - 3); // the outer group closes at the final "}" CR LF
    }

    // The export from the run's schedule and the one from results.dat agree to the byte for any
    // name: cut at the field width, outside the code page, a character outside the BMP.
    void rtfgelijk() {
        QTemporaryDir d;
        const werkmap map(QStringLiteral(WP_DATAMAP), d.path());
        competitie c;
        c.aantalpoules = 2;
        c.aantalvelden = 3;
        // The trophy takes two UTF-16 units, so counting units and counting characters give
        // different lengths. Ł and ź have no Windows-1252 byte, while the euro sign has one.
        c.poules[0].teams = QStringList{QStringLiteral("Een naam van ruim vijfentwintig tekens lang"),
                                        QStringLiteral("Łódź"), QStringLiteral("\U0001F3C6 beker"),
                                        QStringLiteral("{\\rtf} "), QStringLiteral("€uro")};
        c.poules[1].teams = QStringList{QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B3")};
        c.optie.duurwedstrijd = QStringLiteral("7");
        c.optie.duurpauze = QStringLiteral("1");
        // Has to run before the second export, which is given no schedule and relies on the
        // results this run leaves in map. The first export takes g.schema directly.
        const generatieuitkomst g = genereer(c, map);
        QVERIFY(g.gelukt);
        QVERIFY(exporteerrtf(d.filePath(QStringLiteral("a.rtf")), g.schema, map));
        QVERIFY(exporteerrtf(d.filePath(QStringLiteral("b.rtf")), map));
        QCOMPARE(leesbytes(d.filePath(QStringLiteral("a.rtf"))),
                 leesbytes(d.filePath(QStringLiteral("b.rtf"))));
    }

    // A write that fails anywhere keeps the previous document.
    void schrijffout() {
        omgeving o(records({wedstrijd(1), wedstrijd(2), wedstrijd(3)}));
        // The export is passed as a callable, so the helper itself runs it against the target.
        proef::bewijsheel(o.doel, [&] { return exporteerrtf(o.doel, o.map); });
    }

    // Each failure names the file, writes no document and keeps an existing one.
    void fouten_data() {
        QTest::addColumn<QString>("ontbreekt");
        QTest::addColumn<QString>("doelnaam");
        QTest::addColumn<QString>("genoemd");
        QTest::newRow("geen results.dat")
            << QStringLiteral("results.dat") << QStringLiteral("uit.rtf") << QStringLiteral("results.dat");
        QTest::newRow("geen sjabloon")
            << QStringLiteral("cvrtf.dtf") << QStringLiteral("uit.rtf") << QStringLiteral("cvrtf.dtf");
        QTest::newRow("doelmap bestaat niet")
            << QString() << QStringLiteral("geen/uit.rtf") << QStringLiteral("geen/uit.rtf");
        QTest::newRow("map op de plaats van het doel")
            << QString() << QStringLiteral("map.rtf") << QStringLiteral("map.rtf");
    }
    void fouten() {
        QFETCH(QString, ontbreekt);
        QFETCH(QString, doelnaam);
        QFETCH(QString, genoemd);
        omgeving o(records({wedstrijd(1), wedstrijd(2)}));
        // Made for every row, though the last one alone uses it as target. The listing at the end
        // asks for files, so this folder does not appear in it.
        QVERIFY(QDir(o.d.path()).mkdir(QStringLiteral("map.rtf")));
        if (!ontbreekt.isEmpty())
            QVERIFY(QFile::remove(o.d.filePath(ontbreekt)));
        const QString doel = o.d.filePath(doelnaam);
        // With an input missing, the target path itself is usable, so an old document is put there
        // to see that it survives. In the other two rows no file can stand at the target: its
        // folder is absent or a folder has its name.
        const bool oudbestand = !ontbreekt.isEmpty();
        if (oudbestand)
            schrijfbytes(doel, "oud document");
        const QString fout = exporteerrtf(doel, o.map).fout();
        QVERIFY2(fout.contains(genoemd), qPrintable(fout));
        if (oudbestand)
            QCOMPARE(leesbytes(doel), QByteArray("oud document"));
        else
            QVERIFY(!QFileInfo(doel).isFile());
        // No half-written document or temporary file is left beside the target.
        QStringList bestanden = QDir(o.d.path()).entryList(QDir::Files);
        // Removing a name that is not in the list does nothing, so the same three lines serve rows
        // where an input was deleted or uit.rtf was not made.
        bestanden.removeAll(QStringLiteral("uit.rtf"));
        bestanden.removeAll(QStringLiteral("results.dat"));
        bestanden.removeAll(QStringLiteral("cvrtf.dtf"));
        QCOMPARE(bestanden, QStringList());
    }
};

QTEST_APPLESS_MAIN(tst_rtfexport)
#include "tst_rtfexport.moc"
