// recht.fnt: 37 items separated by commas or line ends, quoted items may hold commas.
#include "ansi.h"
#include "bestandshulp.h"
#include "lettervorm.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace wp;

namespace {
// 37 distinct items; item 5 ("e") holds a comma, so it must be quoted in a comma file.
QStringList items37() {
    QStringList items;
    // Holds 26 letters, 10 digits and a dash, 37 characters in all, so tekens.at(k) is in range
    // only while aantalglyphs is at most 37. Item k is its key followed by a path that differs per
    // item: k = 2 gives "cM0 0L2 3".
    const QString tekens = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789-");
    for (int k = 0; k < aantalglyphs; ++k)
        items.append(tekens.at(k) + QStringLiteral("M0 0L%1 %2").arg(k).arg(k + 1));
    items[4] = QStringLiteral("eM0 0L1 1,M2 2L3 3");
    return items;
}
// Quotes an item only when it holds a comma, as item 5 does. Quotes inside s are not escaped, so
// items passed here must not contain any.
QString aangehaald(const QString& s) { return s.contains(QLatin1Char(',')) ? QLatin1Char('"') + s + QLatin1Char('"') : s; }
} // namespace

// Tests the reader at two levels: leeslettervorm on files written by schrijf, and lettervormitems
// directly on text. The directory map is shared by all tests and schrijf uses one fixed name, so
// each call replaces the file of the one before.
class tst_lettervorm : public QObject {
    Q_OBJECT
    QTemporaryDir map;

    QString schrijf(const QByteArray& inhoud) {
        const QString pad = map.filePath(QStringLiteral("recht.fnt"));
        proef::schrijfbytes(pad, inhoud);
        return pad;
    }

private Q_SLOTS:
    // Every row is the same list in another layout, so opmaken can compare them all with
    // items37(). The rows differ in separators, in whether the text ends with a line end, and in
    // what follows item 37.
    void opmaken_data() {
        QTest::addColumn<QString>("tekst");
        QStringList regels;
        for (const QString& s : items37())
            regels.append(aangehaald(s));
        QTest::newRow("one item per line, CR LF") << regels.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        QTest::newRow("one item per line, no final line end") << regels.join(QLatin1Char('\n'));
        // Commas and line ends mixed: five items per line.
        QString gemengd;
        // A line ends after k = 4, 9, ... 34 and after the last item, which gives seven lines of
        // five and one of two. The quoted item, k = 4, therefore stands right before a line end
        // here, and before a comma in the row with everything on one line.
        for (int k = 0; k < regels.size(); ++k)
            gemengd += regels.at(k) + ((k % 5 == 4 || k + 1 == regels.size()) ? QStringLiteral("\n") : QStringLiteral(","));
        QTest::newRow("five per line, comma separated") << gemengd;
        QTest::newRow("all on one line") << regels.join(QLatin1Char(','));
        QTest::newRow("extra items after the 37th ignored")
            << regels.join(QLatin1Char('\n')) + QStringLiteral("\nextra1\nextra2\n");
    }
    void opmaken() {
        QFETCH(QString, tekst);
        const lettervormlezing l = leeslettervorm(schrijf(naaransi(tekst)));
        QVERIFY2(l.fout.isEmpty(), qPrintable(l.fout));
        QCOMPARE(l.lettervorm, items37());
    }

    // Blanks inside quotes belong to the item: a glyph keyed by a blank keeps its key, while the
    // blanks around an unquoted item or around the quotes are dropped.
    void aanhalingstekens_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("verwacht");
        QTest::newRow("key blank") << QStringLiteral("\" 0066\"\nb1\n") << QStringList{QStringLiteral(" 0066"), QStringLiteral("b1")};
        QTest::newRow("blanks outside the quotes") << QStringLiteral("  \"a 1\"  , b1 \n")
                                                   << QStringList{QStringLiteral("a 1"), QStringLiteral("b1")};
        // The comma inside the quotes does not split and the blank after it stays, so the text
        // gives two items, "c, " and "d".
        QTest::newRow("trailing blank inside") << QStringLiteral("\"c, \",d") << QStringList{QStringLiteral("c, "), QStringLiteral("d")};
    }
    // Calls lettervormitems without a file, since these short texts would fail leeslettervorm's
    // demand for 37 items.
    void aanhalingstekens() {
        QFETCH(QString, tekst);
        QFETCH(QStringList, verwacht);
        QCOMPARE(lettervormitems(tekst), verwacht);
    }

    // One item too few is an error, while extra items are accepted in opmaken. On failure the list
    // must be empty rather than hold the 36 items that were read, and the message must give the
    // path and the number found.
    void fouten() {
        QStringList regels;
        for (const QString& s : items37().mid(0, 36))
            regels.append(aangehaald(s));
        const QString pad = schrijf(naaransi(regels.join(QLatin1Char('\n'))));
        lettervormlezing l = leeslettervorm(pad);
        QVERIFY(l.lettervorm.isEmpty());
        QVERIFY2(l.fout.contains(pad) && l.fout.contains(QStringLiteral("36")), qPrintable(l.fout));

        // The same path is read again after removal, so the second case differs from the first
        // only in the file being absent.
        QFile::remove(pad);
        l = leeslettervorm(pad);
        QVERIFY(l.lettervorm.isEmpty());
        QVERIFY2(l.fout.contains(pad), qPrintable(l.fout));
    }

    // WP_DATAMAP is a string literal set by the build, joined to the file name at compile time.
    // Only the number of items is checked, not their content.
    void geinstalleerdbestand() {
        const QString pad = QStringLiteral(WP_DATAMAP "/recht.fnt");
        if (!QFile::exists(pad))
            QSKIP("recht.fnt is not installed in this build yet");
        const lettervormlezing l = leeslettervorm(pad);
        QVERIFY2(l.fout.isEmpty(), qPrintable(l.fout));
        QCOMPARE(l.lettervorm.size(), aantalglyphs);
    }
};

QTEST_APPLESS_MAIN(tst_lettervorm)
#include "tst_lettervorm.moc"
