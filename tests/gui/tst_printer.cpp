// Printing through the print dialog: the dialog seam (one dialog per command, cancel, PDF chosen
// in the dialog) and a printer that cannot print.
#include "melding.h"
#include "printer.h"
#include "printing/drukproef.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

using namespace wp;
using proef::bladen;
using proef::glyphs;
using proef::lijst;
using proef::pdfpaginas;

namespace {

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
    void dialogpdfonedocumentpercommand();
    void cancelleddialogprintsnothing();
    void failingprintergivesmessage();
};

void tst_printer::dialogpdfonedocumentpercommand() {
    QTemporaryDir map;
    pdfkiezer kiezer(map.filePath(QStringLiteral("gekozen.pdf")));
    meldingenverzamelaar meldingen;
    drukpoulebladen(nullptr, glyphs(), bladen(3));
    QCOMPARE(kiezer.gevraagd, 1);
    QCOMPARE(pdfpaginas(kiezer.pad), 3);

    druklijst(nullptr, lijst(100));
    QCOMPARE(kiezer.gevraagd, 2);
    QCOMPARE(pdfpaginas(kiezer.pad), lijstpaginas(101));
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
