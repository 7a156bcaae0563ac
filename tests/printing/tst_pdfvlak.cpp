// The text shaper the surfaces share and the PDF files written through cairo: widths as Qt
// measures them, digits from the table placed as Qt places them, dashed lines as their dashes, and
// the program's PDF pages (the pool sheets' recurring stroke texts as forms) looking as Qt's own
// writer draws them.
#include "bestanden/lettervorm.h"
#include "cairovlak.h"
#include "drukwerk.h"
#include "schemaproef.h"
#include "schildervlak.h"
#include "tekenen/celtekst.h"
#include "tekstvormer.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace wp;

class tst_pdfvlak : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void breedtezoalsqt_data();
    void breedtezoalsqt();
    void streepjeslijn();
    void zelfdebladen_data();
    void zelfdebladen();
    void poulebladen();
};

void tst_pdfvlak::breedtezoalsqt_data() {
    QTest::addColumn<QString>("tekst");
    QTest::newRow("match number") << QStringLiteral("67914");
    QTest::newRow("time") << QStringLiteral("21:45");
    QTest::newRow("score") << QStringLiteral("12-7");
    QTest::newRow("decider") << QStringLiteral("3-3 (5-4)");
    QTest::newRow("digits with blanks") << QStringLiteral("1 0  0");
    QTest::newRow("page number") << QStringLiteral("blad 12 van 374");
    QTest::newRow("kerning") << QStringLiteral("AVAWAY Team 9");
    QTest::newRow("accents") << QStringLiteral("\u00dcnal \u00d8rsted\u2013Fu\u00dfball");
    QTest::newRow("emoji and Arabic") << QStringLiteral("x \U0001F600 y \u0644\u0627 z");
    QTest::newRow("trailing blanks") << QStringLiteral("A team 99   ");
    QTest::newRow("combining marks") << QStringLiteral("A") + QString(40, QChar(0x0301)) +
                                            QStringLiteral("B");
}

// The width a layout works with is Qt's measure of the text, on a PDF device and on a picture; a
// text of digits, times and scores is drawn with Qt's glyphs at Qt's places.
void tst_pdfvlak::breedtezoalsqt() {
    QFETCH(QString, tekst);
    QBuffer niets;
    QPdfWriter pdf(&niets);
    pdf.setResolution(300);
    QImage beeld(10, 10, QImage::Format_RGB32);
    for (QPaintDevice* apparaat : {static_cast<QPaintDevice*>(&pdf), static_cast<QPaintDevice*>(&beeld)}) {
        tekstvormer vormen(apparaat, Qt::LeftToRight);
        for (const int punten : {8, 12}) {
            const QFont& font = vormen.lettertype(drukletter(), punten);
            QCOMPARE(vormen.breedte(tekst), QFontMetricsF(font, apparaat).horizontalAdvance(tekst));

            // Digits, times and scores come from the table: Qt's glyphs at Qt's places.
            if (!std::all_of(tekst.cbegin(), tekst.cend(),
                             [](QChar c) { return QStringView(u"0123456789:-() ").contains(c); }))
                continue;
            QTextLayout layout(tekst, font, apparaat);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            const QList<QGlyphRun> lopen = layout.glyphRuns();
            QCOMPARE(lopen.size(), 1);
            const QList<quint32> blank = lopen[0].rawFont().glyphIndexesForString(QStringLiteral(" "));
            QList<quint32> glyphs;
            QList<QPointF> plaatsen;
            for (qsizetype i = 0; i < lopen[0].glyphIndexes().size(); ++i)
                if (lopen[0].glyphIndexes()[i] != blank.value(0)) {
                    glyphs.append(lopen[0].glyphIndexes()[i]);
                    plaatsen.append(lopen[0].positions()[i]);
                }
            const tekstvormer::vorm& v = vormen.gevormd(tekst);
            QCOMPARE(v.lopen.size(), std::size_t(1));
            QCOMPARE(v.lopen[0].glyphs, glyphs);
            QCOMPARE(v.lopen[0].plaatsen, plaatsen);
        }
    }
}

// A dashed line is drawn as the line of its dashes, one by one: smoothed, no pixel differs by more
// than a quarter of the way from white to black.
void tst_pdfvlak::streepjeslijn() {
    const auto teken = [](bool streepjes) {
        QImage beeld(840, 120, QImage::Format_RGB32);
        beeld.fill(Qt::white);
        QPainter painter(&beeld);
        painter.setRenderHint(QPainter::Antialiasing);
        schildervlak vlak(painter, QRectF(0, 0, 840, 120));
        vlak.schaal(21, 3);
        for (const int dikte : {2, 6}) {
            vlak.lijndikte(dikte);
            const double y = dikte == 2 ? 1 : 2;
            if (streepjes)
                vlak.streepjeslijn(1, 20.05, y, 0.3, 0.2);
            else
                vlak.tekenvlak::streepjeslijn(1, 20.05, y, 0.3, 0.2);
        }
        vlak.lijn(0, 0.5, 21, 0.5); // the pen is whole again after the dashes
        return beeld;
    };
    const QImage een = teken(true), los = teken(false);
    int ver = 0, zwart = 0;
    for (int y = 0; y < een.height(); ++y)
        for (int x = 0; x < een.width(); ++x) {
            ver += qAbs(qGray(een.pixel(x, y)) - qGray(los.pixel(x, y))) > 64;
            zwart += qGray(een.pixel(x, y)) < 128;
        }
    QVERIFY(zwart > 2000);
    QVERIFY2(ver == 0, qPrintable(QString::number(ver)));
}

namespace {

// The printout through Qt's own PDF writer, as the program wrote it before.
bool qtpdf(const QString& pad, const drukstuk& stuk) {
    QFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly))
        return false;
    QPdfWriter schrijver(&bestand);
    schrijver.setResolution(300);
    schrijver.setPageLayout(a4layout());
    QPainter painter;
    if (!painter.begin(&schrijver))
        return false;
    schildervlak vlak(painter, schildervlak::heelapparaat(painter), &schrijver);
    const bool heel = stuk.teken(vlak);
    vlak.af();
    return painter.end() && heel;
}

// The same for any drawing.
bool qtpdf(const QString& pad, const std::function<bool(tekenvlak&)>& teken) {
    drukstuk stuk;
    stuk.teken = teken;
    return qtpdf(pad, stuk);
}

// The first pages of a PDF at 100 dpi, as pictures.
QList<QImage> bladen(const QString& pdftoppm, const QString& pad, int paginas) {
    QProcess p;
    p.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-l"),
                       QString::number(paginas), QStringLiteral("-gray"), pad, pad});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    QList<QImage> uit;
    for (int i = 1; i <= paginas && QFile::exists(pad + QStringLiteral("-%1.pgm").arg(i)); ++i)
        uit.append(QImage(pad + QStringLiteral("-%1.pgm").arg(i)));
    return uit;
}

struct woord {
    QString tekst;
    double x, y; // top-left corner in points
};

// The words of a PDF where a reader places them.
std::vector<woord> woorden(const QString& pdftotext, const QString& pad) {
    QProcess p;
    p.start(pdftotext, {QStringLiteral("-bbox"), pad, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    std::vector<woord> uit;
    const QRegularExpression re(QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>([^<]*)<"));
    for (const QRegularExpressionMatch& m : re.globalMatch(html))
        uit.push_back({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
    return uit;
}

} // namespace

void tst_pdfvlak::zelfdebladen_data() {
    QTest::addColumn<int>("soort");
    QTest::newRow("per field") << 0;
    QTest::newRow("team slips") << 1;
    QTest::newRow("standings") << 2;
}

// The pages cairo writes look as Qt's writer draws them: at 100 dpi no pixel differs by more than
// half the way from white to black (only the smoothing of edges differs), and a reader finds every
// word where Qt's writer put it.
void tst_pdfvlak::zelfdebladen() {
    QFETCH(int, soort);
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    speelschema s = proef::reeks(120, 3);
    s.teams[0] = {QStringLiteral("Vo\u00dfkamp \u00c5berg\u2013Nij\u00e9"), QStringLiteral("AVAWAY Team 7")};
    uitslagen u;
    for (std::size_t i = 0; i < s.sleutels.size(); i += 3)
        u[s.sleutels[i]] = {int(i % 13), int(i % 7)};
    const drukstuk stuk = soort == 0   ? veldlijstenstuk(s, u)
                          : soort == 1 ? teamschemasstuk(s, u)
                                       : standstuk(s, u, {});
    QTemporaryDir map;
    const QString nieuw = map.filePath(QStringLiteral("cairo.pdf")),
                  oud = map.filePath(QStringLiteral("qt.pdf"));
    QCOMPARE(stukpdf(nieuw, stuk).fout(), QString());
    QVERIFY(qtpdf(oud, stuk));
    const QList<QImage> a = bladen(pdftoppm, nieuw, 2), b = bladen(pdftoppm, oud, 2);

    QVERIFY(!a.isEmpty());
    QCOMPARE(a.size(), b.size());
    for (qsizetype i = 0; i < a.size(); ++i) {
        QVERIFY(!a[i].isNull());
        QCOMPARE(a[i].size(), b[i].size());
        int ver = 0, inkt = 0;
        for (int y = 0; y < a[i].height(); ++y)
            for (int x = 0; x < a[i].width(); ++x) {
                const int d = qAbs(qGray(a[i].pixel(x, y)) - qGray(b[i].pixel(x, y)));
                ver += d > 128;
                inkt += qGray(b[i].pixel(x, y)) < 128;
            }
        QVERIFY(inkt > 1000);
        QVERIFY2(ver == 0, qPrintable(QStringLiteral("page %1: %2 pixels far off").arg(i + 1).arg(ver)));
    }
    // Every word where it stood, to a fiftieth of a point.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return;
    const std::vector<woord> x = woorden(pdftotext, nieuw), y = woorden(pdftotext, oud);
    QVERIFY(y.size() > 20);
    QCOMPARE(x.size(), y.size());
    for (const woord& w : y) {
        double afstand = 1e9;
        for (const woord& v : x)
            if (v.tekst == w.tekst)
                afstand = std::min(afstand, std::abs(v.x - w.x) + std::abs(v.y - w.y));
        QVERIFY2(afstand <= 0.02, qPrintable(QStringLiteral("%1: %2 pt").arg(w.tekst).arg(afstand)));
    }
}

// The pool sheets through cairo, where every score, point count and place that recurs is one
// form placed again: the same picture as Qt's writer draws line by line (at 100 dpi hardly a pixel
// further off than half the way from white to black), in a fraction of the bytes.
void tst_pdfvlak::poulebladen() {
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    const leesuitkomst<QStringList> font = leeslettervorm(QStringLiteral(WP_DATAMAP "/recht.fnt"));
    QVERIFY(font.gelukt());
    std::vector<pouleblad> vellen;
    for (int p = 0; p < 2; ++p) {
        pouleblad b{QString(QChar(u'A' + p)), {}, bladinvulling{}};
        const int n = 20 + 9 * p;
        for (int k = 1; k <= n; ++k)
            b.teams.append(QStringLiteral("Team %1").arg(k));
        b.invulling->cellen.assign(std::size_t(n), std::vector<QString>(std::size_t(n)));
        for (int k = 0; k < n; ++k) {
            for (int j = 0; j < n; ++j)
                if (j != k && (j + k) % 5 != 0) // some cells stay open
                    b.invulling->cellen[std::size_t(k)][std::size_t(j)] =
                        QStringLiteral("%1-%2").arg((k * 3 + j) % 5).arg((j * 7 + k) % 3);
            b.invulling->punten.append(QString::number(k * 2 % 13));
            b.invulling->plaatsen.append(QString::number(k + 1));
        }
        vellen.push_back(std::move(b));
    }
    const QString voet = QStringLiteral("Clubtoernooi, 24 december 2026");
    QTemporaryDir map;
    const QString nieuw = map.filePath(QStringLiteral("cairo.pdf")),
                  oud = map.filePath(QStringLiteral("qt.pdf"));
    QCOMPARE(bladenpdf(nieuw, *font, vellen, a4layout(), voet).fout(), QString());
    QVERIFY(qtpdf(oud, [&](tekenvlak& vlak) {
        for (std::size_t i = 0; i < vellen.size(); ++i) {
            if (i > 0 && !vlak.nieuwepagina())
                return false;
            tekenprintblad(vlak, *font, vellen[i], voet);
        }
        return true;
    }));
    QFile gelezen(nieuw);
    QVERIFY(gelezen.open(QIODevice::ReadOnly));
    QVERIFY(gelezen.readAll().count("/Subtype /Form") > 20);
    QVERIFY2(
        QFileInfo(nieuw).size() * 3 < QFileInfo(oud).size() * 2,
        qPrintable(
            QStringLiteral("%1 against %2 bytes").arg(QFileInfo(nieuw).size()).arg(QFileInfo(oud).size())));
    const QList<QImage> a = bladen(pdftoppm, nieuw, 2), b = bladen(pdftoppm, oud, 2);
    QCOMPARE(a.size(), 2);
    QCOMPARE(b.size(), 2);
    for (qsizetype i = 0; i < a.size(); ++i) {
        QCOMPARE(a[i].size(), b[i].size());
        // cairo keeps coordinates to 1/256 point: a line's edge within that of a pixel's edge
        // (the sheet's bottom line at 100 dpi) takes the pixel row beside it. So a pixel is far
        // off only when none of its neighbours in the other picture is near it. A form's letter
        // strokes form one path, which a reader does not snap to pixels as it does a lone line:
        // a few edge pixels of a thousand.
        const auto naast = [](const QImage& beeld, int x, int y, int grijs) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (beeld.valid(x + dx, y + dy) &&
                        qAbs(qGray(beeld.pixel(x + dx, y + dy)) - grijs) <= 128)
                        return true;
            return false;
        };
        int ver = 0, inkt = 0;
        for (int y = 0; y < a[i].height(); ++y)
            for (int x = 0; x < a[i].width(); ++x) {
                ver += !naast(b[i], x, y, qGray(a[i].pixel(x, y))) ||
                       !naast(a[i], x, y, qGray(b[i].pixel(x, y)));
                inkt += qGray(b[i].pixel(x, y)) < 128;
            }
        QVERIFY(inkt > 20000);
        QVERIFY2(ver * 1000 < inkt,
                 qPrintable(QStringLiteral("page %1: %2 pixels far off").arg(i + 1).arg(ver)));
    }
}

QTEST_MAIN(tst_pdfvlak)
#include "tst_pdfvlak.moc"
