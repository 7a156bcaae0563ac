// recht.fnt: 37 items separated by commas or line ends, quoted items may hold commas.
#include "basis/ansi.h"
#include "bestanden/lettervorm.h"
#include "bestandshulp.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace wp;

namespace {
// 37 distinct items; item 5 ("e") holds a comma, so it must be quoted in a comma file.
QStringList items37() {
    QStringList items;
    const QString tekens = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789-");
    // Item k is the k-th character of tekens followed by a line to (k, k+1): item 0 is "aM0 0L0
    // 1". The differing first characters keep the items distinct, and tekens must hold at least
    // aantalglyphs characters or at(k) runs past its end.
    for (int k = 0; k < aantalglyphs; ++k)
        items.append(tekens.at(k) + QStringLiteral("M0 0L%1 %2").arg(k).arg(k + 1));
    items[4] = QStringLiteral("eM0 0L1 1,M2 2L3 3");
    return items;
}
QString aangehaald(const QString& s) {
    // Only a comma brings on the quotes. A quote inside s would go out unescaped, so the items
    // passed in must hold none.
    return s.contains(QLatin1Char(',')) ? QLatin1Char('"') + s + QLatin1Char('"') : s;
}
} // namespace

// The file tests write text through schrijf() and read it back with leeslettervorm(); the quoting
// test hands its text straight to lettervormitems().
class tst_lettervorm : public QObject {
    Q_OBJECT
    QTemporaryDir map;

    // Hands back the path because the error messages under test quote it in full.
    QString schrijf(const QByteArray& inhoud) {
        const QString pad = map.filePath(QStringLiteral("recht.fnt"));
        proef::schrijfbytes(pad, inhoud);
        return pad;
    }

private Q_SLOTS:
    void opmaken_data() {
        QTest::addColumn<QString>("tekst");
        QStringList regels;
        for (const QString& s : items37())
            regels.append(aangehaald(s));
        QTest::newRow("een item per regel, CR LF")
            << regels.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        QTest::newRow("een item per regel, zonder laatste regeleinde") << regels.join(QLatin1Char('\n'));
        // Commas and line ends mixed: five items per line.
        QString gemengd;
        // A line ends after items 5, 10 and so on up to 35, and again after the last one, so 37
        // items make seven lines of five and one of two.
        for (int k = 0; k < regels.size(); ++k)
            gemengd += regels.at(k) +
                       ((k % 5 == 4 || k + 1 == regels.size()) ? QStringLiteral("\n") : QStringLiteral(","));
        QTest::newRow("vijf per regel, met komma's") << gemengd;
        QTest::newRow("alles op een regel") << regels.join(QLatin1Char(','));
        // Surplus items are dropped without an error, whereas one item too few is refused in
        // fouten().
        QTest::newRow("items na het 37e tellen niet")
            << regels.join(QLatin1Char('\n')) + QStringLiteral("\nextra1\nextra2\n");
    }
    void opmaken() {
        QFETCH(QString, tekst);
        const leesuitkomst<QStringList> l = leeslettervorm(schrijf(naaransi(tekst)));
        // QVERIFY2 leaves the function on failure, so *l below is not reached without a value.
        QVERIFY2(l, qPrintable(l.fout()));
        QCOMPARE(*l, items37());
    }

    // Blanks inside quotes belong to the item: a glyph keyed by a blank keeps its key, while the
    // blanks around an unquoted item or around the quotes are dropped.
    void aanhalingstekens_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("verwacht");
        QTest::newRow("spatie als sleutel") << QStringLiteral("\" 0066\"\nb1\n")
                                            << QStringList{QStringLiteral(" 0066"), QStringLiteral("b1")};
        QTest::newRow("spaties buiten de aanhalingstekens")
            << QStringLiteral("  \"a 1\"  , b1 \n")
            << QStringList{QStringLiteral("a 1"), QStringLiteral("b1")};
        QTest::newRow("slotspatie erbinnen")
            << QStringLiteral("\"c, \",d") << QStringList{QStringLiteral("c, "), QStringLiteral("d")};
    }
    // Works on the split alone, without a file, so two items are enough here and the count of 37
    // plays no part.
    void aanhalingstekens() {
        QFETCH(QString, tekst);
        QFETCH(QStringList, verwacht);
        QCOMPARE(lettervormitems(tekst), verwacht);
    }

    void fouten() {
        QStringList regels;
        // mid(0, 36) leaves out the last item, one short of what the reader wants.
        for (const QString& s : items37().mid(0, 36))
            regels.append(aangehaald(s));
        const QString pad = schrijf(naaransi(regels.join(QLatin1Char('\n'))));
        const leesuitkomst<QStringList> kort = leeslettervorm(pad);
        QCOMPARE(kort.fout(),
                 QStringLiteral("Het lettertype ") + pad +
                     QStringLiteral(" kan niet gelezen worden: het bevat 36 tekens in plaats van 37."));

        // The same path is used again after removal, so the two messages differ in their reason
        // alone.
        QFile::remove(pad);
        const leesuitkomst<QStringList> weg = leeslettervorm(pad);
        QCOMPARE(weg.fout(), QStringLiteral("Het lettertype ") + pad +
                                 QStringLiteral(" kan niet gelezen worden: het bestand bestaat niet."));
    }

    void geinstalleerdbestand() {
        const QString pad = QStringLiteral(WP_DATAMAP "/recht.fnt");
        // QSKIP ends the test here and reports it as skipped, so a build without the font does not
        // fail.
        if (!QFile::exists(pad))
            QSKIP("recht.fnt is not installed in this build yet");
        const leesuitkomst<QStringList> l = leeslettervorm(pad);
        QVERIFY2(l, qPrintable(l.fout()));
        QCOMPARE(l->size(), aantalglyphs);
    }
};

QTEST_APPLESS_MAIN(tst_lettervorm)
#include "tst_lettervorm.moc"
