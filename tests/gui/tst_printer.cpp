// Printing: the sheet settings, PDF documents (pages, whole-or-nothing), the print-dialog seam
// (one dialog per command, cancel, PDF chosen in the dialog) and a printer that cannot print.
#include "melding.h"
#include "opnamevlak.h"
#include "printer.h"
#include "schildervlak.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace wp;

namespace {

QStringList glyphs() { return {QStringLiteral("a0066"), QStringLiteral("b0006")}; }

std::vector<pouleblad> bladen(int aantal) {
    std::vector<pouleblad> uit;
    for (int i = 1; i <= aantal; ++i)
        uit.push_back({QString(QChar(u'A' + i - 1)), {QStringLiteral("ab"), QStringLiteral("ba"), QStringLiteral("a")}});
    return uit;
}

std::vector<lijstrij> lijst(int wedstrijden) {
    std::vector<lijstrij> rijen{{QStringLiteral("Nr."), QStringLiteral("Ronde"), QStringLiteral("Tijd"),
                                 QStringLiteral("Poule"), QStringLiteral("Veld"), QStringLiteral("Speler 1"),
                                 QStringLiteral("Speler 2")}};
    for (int i = 1; i <= wedstrijden; ++i)
        rijen.push_back({QString::number(i), QStringLiteral("1"), QStringLiteral("9:30"), QStringLiteral("A"),
                         QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("y")});
    return rijen;
}

// Page count of a PDF written by Qt (its page tree has one /Count).
int paginas(const QString& pad) {
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QString tekst = QString::fromLatin1(f.readAll());
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("/Count (\\d+)")).match(tekst);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Chooser that picks PDF output to `pad` and counts how often it was asked.
struct pdfkiezer {
    QString pad;
    int gevraagd = 0;
    bool akkoord = true;
    printerkiezer vorige;
    explicit pdfkiezer(QString p) : pad(std::move(p)) {
        vorige = zetprinterkiezer([this](QWidget*, QPrinter& printer) {
            ++gevraagd;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pad);
            return akkoord;
        });
    }
    ~pdfkiezer() { zetprinterkiezer(vorige); }
};

} // namespace

class tst_printer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sheetsettings();
    void surfacemapsuserunits();
    void sheetspdf_data();
    void sheetspdf();
    void listpdfcontinues();
    void pdffailures();
    void dialogpdfonedocumentpercommand();
    void cancelleddialogprintsnothing();
    void failingprintergivesmessage();
};

void tst_printer::sheetsettings() {
    opnamevlak vlak;
    tekenprintblad(vlak, glyphs(), bladen(1).front());
    QCOMPARE(vlak.opnamen[0].wat, opname::soort::lijndikte);
    QCOMPARE(vlak.opnamen[0].getal, 5);
    QCOMPARE(vlak.opnamen[1].wat, opname::soort::schaal);
    QCOMPARE(vlak.opnamen[1].x1, 10000.0);
    QCOMPARE(vlak.opnamen[1].y1, 20000.0);
    for (const opname& o : vlak.van(opname::soort::lijn))
        QCOMPARE(o.dikte, 5);
}

void tst_printer::surfacemapsuserunits() {
    // 10 x 20 units over a 100 x 400 picture: one unit is 10 pixels across and 20 down.
    QImage beeld(101, 401, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    {
        QPainter painter(&beeld);
        schildervlak vlak(painter, QRectF(0, 0, 100, 400));
        vlak.schaal(10, 20);
        vlak.lijndikte(1);
        vlak.lijn(2, 0, 2, 20);
        vlak.lijndikte(5);
        vlak.lijn(0, 10, 10, 10);
    }
    QCOMPARE(QColor(beeld.pixel(20, 100)), QColor(Qt::black));
    QCOMPARE(QColor(beeld.pixel(22, 100)), QColor(Qt::white)); // one pixel wide
    QCOMPARE(QColor(beeld.pixel(50, 198)), QColor(Qt::black));
    QCOMPARE(QColor(beeld.pixel(50, 202)), QColor(Qt::black)); // five pixels wide
    QCOMPARE(QColor(beeld.pixel(50, 205)), QColor(Qt::white));
    QCOMPARE(QColor(beeld.pixel(50, 100)), QColor(Qt::white));
}

void tst_printer::sheetspdf_data() {
    QTest::addColumn<int>("aantal");
    QTest::newRow("one pool") << 1;
    QTest::newRow("seven pools") << 7;
}

void tst_printer::sheetspdf() {
    QFETCH(int, aantal);
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("bladen.pdf"));
    QCOMPARE(bladenpdf(pad, glyphs(), bladen(aantal)), QString());
    QCOMPARE(paginas(pad), aantal);
}

void tst_printer::listpdfcontinues() {
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("lijst.pdf"));
    QCOMPARE(lijstpdf(pad, lijst(3)), QString());
    QCOMPARE(paginas(pad), 1);
    QCOMPARE(lijstpdf(pad, lijst(500)), QString());
    QCOMPARE(paginas(pad), lijstpaginas(501));
    QVERIFY(paginas(pad) > 1);
}

void tst_printer::pdffailures() {
    QTemporaryDir map;
    const QString nergens = map.filePath(QStringLiteral("bestaat/niet/bladen.pdf"));
    const QString fout = bladenpdf(nergens, glyphs(), bladen(2));
    QVERIFY(fout.contains(nergens));
    QVERIFY(!QFile::exists(nergens));
    QVERIFY(lijstpdf(nergens, lijst(2)).contains(nergens));

    // No sheets: an error, and an existing file is left as it was.
    const QString pad = map.filePath(QStringLiteral("oud.pdf"));
    {
        QFile f(pad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("oud");
    }
    QVERIFY(!bladenpdf(pad, glyphs(), {}).isEmpty());
    QFile f(pad);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("oud"));
}

void tst_printer::dialogpdfonedocumentpercommand() {
    QTemporaryDir map;
    pdfkiezer kiezer(map.filePath(QStringLiteral("gekozen.pdf")));
    meldingenverzamelaar meldingen;
    drukpoulebladen(nullptr, glyphs(), bladen(3));
    QCOMPARE(kiezer.gevraagd, 1);
    QCOMPARE(paginas(kiezer.pad), 3);

    druklijst(nullptr, lijst(100));
    QCOMPARE(kiezer.gevraagd, 2);
    QCOMPARE(paginas(kiezer.pad), lijstpaginas(101));
    QVERIFY(meldingen.teksten.isEmpty());

    // Nothing selected: no dialog at all.
    drukpoulebladen(nullptr, glyphs(), {});
    QCOMPARE(kiezer.gevraagd, 2);
}

void tst_printer::cancelleddialogprintsnothing() {
    QTemporaryDir map;
    pdfkiezer kiezer(map.filePath(QStringLiteral("nooit.pdf")));
    kiezer.akkoord = false;
    meldingenverzamelaar meldingen;
    drukpoulebladen(nullptr, glyphs(), bladen(2));
    druklijst(nullptr, lijst(2));
    QCOMPARE(kiezer.gevraagd, 2);
    QVERIFY(!QFile::exists(kiezer.pad));
    QVERIFY(meldingen.teksten.isEmpty());
}

void tst_printer::failingprintergivesmessage() {
    const printerkiezer vorige = zetprinterkiezer([](QWidget*, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(QStringLiteral("geenprinter"));
        printer.setOutputFileName(QString());
        return true;
    });
    meldingenverzamelaar meldingen;
    drukpoulebladen(nullptr, glyphs(), bladen(2));
    druklijst(nullptr, lijst(2));
    zetprinterkiezer(vorige);
    // Either the device refuses to start or the job fails; both are reported, never silent.
    QCOMPARE(meldingen.teksten.size(), 2);
}

QTEST_MAIN(tst_printer)
#include "tst_printer.moc"
