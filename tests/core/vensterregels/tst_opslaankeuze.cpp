// The save-as choice: which action a typed name and a chosen type give, the file-list pattern of
// each type, and the target path.
#include "vensterregels/opslaankeuze.h"

#include <QTest>

using namespace wp;

// Checks, by fixed examples, how a typed file name and a chosen file type become a save action, a
// file-list pattern and a target path. The type is passed as a position in the list of
// opslaantypen(), so the action table and the pattern checks lean on the same order: moving an
// entry there changes what the numbers in the table mean. The slots share no state and can run in
// any order. The metatype declaration lets the action enum travel through the test table as a
// QVariant; it stands outside any namespace, hence the full name.
Q_DECLARE_METATYPE(wp::opslaanactie)

class tst_opslaankeuze : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this first and then runs actie() once per row. Type -1 is a position outside
    // the list, for a filter typed by hand.
    void actie_data() {
        // Column names and types must match the QFETCH lines in actie(), or the test aborts at run
        // time.
        QTest::addColumn<QString>("naam");
        QTest::addColumn<int>("type");
        QTest::addColumn<opslaanactie>("verwacht");
        QTest::newRow("wed-type, geen extensie") << QStringLiteral("toernooi") << 0 << opslaanactie::bewaren;
        QTest::newRow("rtf-type, geen extensie") << QStringLiteral("schema") << 1 << opslaanactie::exporteren;
        // Type 2 shows every file and so names no format: without a known extension there is
        // nothing to go by, and the answer is geen.
        QTest::newRow("alle, geen extensie") << QStringLiteral("schema") << 2 << opslaanactie::geen;
        QTest::newRow("alle, .txt") << QStringLiteral("uitslag.txt") << 2 << opslaanactie::geen;
        // Extensions are compared without regard to case.
        QTest::newRow("alle, .RTF") << QStringLiteral("UITSLAG.RTF") << 2 << opslaanactie::exporteren;
        QTest::newRow("alle, .Wed") << QStringLiteral("uitslag.Wed") << 2 << opslaanactie::bewaren;
        // A typed extension against the selected type: the extension alone decides.
        QTest::newRow("wed-type, .rtf") << QStringLiteral("uitslag.rtf") << 0 << opslaanactie::exporteren;
        QTest::newRow("rtf-type, .wed") << QStringLiteral("uitslag.wed") << 1 << opslaanactie::bewaren;
        // An unknown extension counts as none, so the type decides: .txt gives bewaren under type
        // 0 but geen under type 2.
        QTest::newRow("wed-type, .txt") << QStringLiteral("uitslag.txt") << 0 << opslaanactie::bewaren;
        QTest::newRow("getypt filter") << QStringLiteral("toernooi") << -1 << opslaanactie::geen;
        QTest::newRow("getypt filter, .wed") << QStringLiteral("toernooi.wed") << -1 << opslaanactie::bewaren;
        // The "1" after the dot is no known extension, so type 1 decides, as for a bare name.
        QTest::newRow("punt in de naam") << QStringLiteral("ronde.1") << 1 << opslaanactie::exporteren;
        // The letters count only after a dot; a file merely called "rtf" has no extension.
        QTest::newRow("rtf als naam zonder punt") << QStringLiteral("rtf") << 2 << opslaanactie::geen;
        QTest::newRow("toernooi-type, geen extensie") << QStringLiteral("dag") << 3 << opslaanactie::toernooi;
        QTest::newRow("toernooi-type, .wed") << QStringLiteral("dag.wed") << 3 << opslaanactie::bewaren;
        QTest::newRow("wed-type, .TOERNOOI") << QStringLiteral("dag.TOERNOOI") << 0 << opslaanactie::toernooi;
        QTest::newRow("getypt filter, .toernooi")
            << QStringLiteral("dag.toernooi") << -1 << opslaanactie::toernooi;
        QTest::newRow("csv-type, geen extensie") << QStringLiteral("schema") << 4 << opslaanactie::csv;
        QTest::newRow("csv-type, .rtf") << QStringLiteral("schema.rtf") << 4 << opslaanactie::exporteren;
        QTest::newRow("csv-type, .toernooi") << QStringLiteral("dag.toernooi") << 4 << opslaanactie::toernooi;
        QTest::newRow("csv-type, .txt") << QStringLiteral("schema.txt") << 4 << opslaanactie::csv;
        QTest::newRow("wed-type, .CSV") << QStringLiteral("SCHEMA.CSV") << 0 << opslaanactie::csv;
        QTest::newRow("alle, .csv") << QStringLiteral("schema.csv") << 2 << opslaanactie::csv;
        QTest::newRow("werkmap-type, geen extensie") << QStringLiteral("avond") << 5 << opslaanactie::excel;
        QTest::newRow("werkmap-type, .csv") << QStringLiteral("avond.csv") << 5 << opslaanactie::csv;
        QTest::newRow("wed-type, .XLSX") << QStringLiteral("AVOND.XLSX") << 0 << opslaanactie::excel;
    }
    void actie() {
        QFETCH(QString, naam);
        QFETCH(int, type);
        QFETCH(opslaanactie, verwacht);
        QCOMPARE(kiesactie(naam, type), verwacht);
    }

    void patronen() {
        const QStringList typen = opslaantypen();
        // A failed QCOMPARE leaves the slot, so the indexing up to typen[5] below stays within the
        // list.
        QCOMPARE(typen.size(), 6);
        QCOMPARE(typen[3], QStringLiteral("TAVO toernooi (*.toernooi)"));
        QCOMPARE(typen[4], QStringLiteral("CSV (*.csv)"));
        // The pattern is the whole text between the parentheses, whatever its length: "*" as well
        // as "*.toernooi".
        QCOMPARE(bestandspatroon(typen[0]), QStringList{QStringLiteral("*.wed")});
        QCOMPARE(bestandspatroon(typen[1]), QStringList{QStringLiteral("*.rtf")});
        QCOMPARE(bestandspatroon(typen[2]), QStringList{QStringLiteral("*")}); // every file
        QCOMPARE(bestandspatroon(typen[3]), QStringList{QStringLiteral("*.toernooi")});
        QCOMPARE(bestandspatroon(typen[4]), QStringList{QStringLiteral("*.csv")});
        QCOMPARE(typen[5], QStringLiteral("Excel-werkmap (*.xlsx)"));
        QCOMPARE(bestandspatroon(typen[5]), QStringList{QStringLiteral("*.xlsx")});
        // Any entry: the three characters before the closing parenthesis.
        QCOMPARE(bestandspatroon(QStringLiteral("Tekst (*.txt)")), QStringList{QStringLiteral("*.txt")});
    }

    void pad() {
        QCOMPARE(doelpad(QStringLiteral("/tmp/x"), QStringLiteral("a.wed")), QStringLiteral("/tmp/x/a.wed"));
        // A folder that already ends in a separator gets no second one: "/" gives "/a.wed", not
        // "//a.wed".
        QCOMPARE(doelpad(QStringLiteral("/"), QStringLiteral("a.wed")), QStringLiteral("/a.wed"));
        // A closing backslash counts as a separator too.
        QCOMPARE(doelpad(QStringLiteral("C:\\"), QStringLiteral("a.wed")), QStringLiteral("C:\\a.wed"));
        // The name as typed: no extension added, nothing trimmed.
        QCOMPARE(doelpad(QStringLiteral("/m"), QStringLiteral(" toernooi ")),
                 QStringLiteral("/m/ toernooi "));
        // A tournament file gets its extension when the name has none, so it can be opened again.
        QCOMPARE(toernooidoelpad(QStringLiteral("/m"), QStringLiteral("dag")),
                 QStringLiteral("/m/dag.toernooi"));
        // An extension already there is kept, even a foreign one: no "dag.txt.toernooi".
        QCOMPARE(toernooidoelpad(QStringLiteral("/m"), QStringLiteral("dag.txt")),
                 QStringLiteral("/m/dag.txt"));
        QCOMPARE(csvdoelpad(QStringLiteral("/m"), QStringLiteral("dag")), QStringLiteral("/m/dag.csv"));
        // The typed case survives, and no second ".csv" follows.
        QCOMPARE(csvdoelpad(QStringLiteral("/m"), QStringLiteral("dag.CSV")), QStringLiteral("/m/dag.CSV"));
        QCOMPARE(xlsxdoelpad(QStringLiteral("/m"), QStringLiteral("dag")), QStringLiteral("/m/dag.xlsx"));
        // A full path typed as the name is used as typed, not put under the shown folder; a
        // relative one with a folder in it stays under the shown folder.
        QCOMPARE(doelpad(QStringLiteral("/m"), QStringLiteral("/elders/dag.wed")),
                 QStringLiteral("/elders/dag.wed"));
        // Both rules at once: the shown folder "/m" is dropped and the missing extension still
        // added.
        QCOMPARE(toernooidoelpad(QStringLiteral("/m"), QStringLiteral("/elders/dag")),
                 QStringLiteral("/elders/dag.toernooi"));
        QCOMPARE(doelpad(QStringLiteral("/m"), QStringLiteral("sub/dag.wed")),
                 QStringLiteral("/m/sub/dag.wed"));
    }
};

// This main creates no application object, so nothing tested here may depend on one or on an event
// loop.
QTEST_APPLESS_MAIN(tst_opslaankeuze)
#include "tst_opslaankeuze.moc"
