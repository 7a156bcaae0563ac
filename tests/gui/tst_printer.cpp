// Printing through the print dialog: the dialog seam (one dialog per command, cancel, PDF chosen
// in the dialog, the choice offered again next time) and a printer that cannot print. The real
// print queues are tested in tests/cups.
#include "basis/naad.h"
#include "melding.h"
#include "printer.h"
#include "printing/drukproef.h"
#include "schemaproef.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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
    naadwissel<printerkiezer> kiezer{zetprinterkiezer, [this](QWidget*, QPrinter& printer) {
                                         ++gevraagd;
                                         printer.setOutputFormat(QPrinter::PdfFormat);
                                         printer.setOutputFileName(pad);
                                         return akkoord;
                                     }};
    explicit pdfkiezer(QString p) : pad(std::move(p)) {}
};

} // namespace

class tst_printer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dialoogpdfeendocumentperopdracht();
    void geannuleerdedialoogdruktniets();
    void falendeprintergeeftmelding();
    void dialoogonthoudtkeuze();
    void zaaldrukwerkvraagtwedstrijden();
    void echtedialoogsteltnaamvoorenvraagt();
};

void tst_printer::dialoogpdfeendocumentperopdracht() {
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

void tst_printer::geannuleerdedialoogdruktniets() {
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

// Neither a queue nor a file: whatever printers the machine has, nothing can be printed, and each
// command says so.
void tst_printer::falendeprintergeeftmelding() {
    const naadwissel<printerkiezer> kiezer(zetprinterkiezer, [](QWidget*, QPrinter& printer) {
        printer.setOutputFileName(QString());
        printer.setOutputFormat(QPrinter::PdfFormat);
        return true;
    });
    meldingenverzamelaar meldingen;
    drukpoulebladen(nullptr, glyphs(), bladen(2));
    druklijst(nullptr, lijst(2));
    const speelschema s = proef::reeks(4);
    drukstukaf(nullptr, veldlijstenstuk(s, {}));
    drukstukaf(nullptr, teamschemasstuk(s, {}));
    drukstukaf(nullptr, standstuk(s, {}, {}));
    QCOMPARE(meldingen.teksten.size(), 5);
    for (const QString& tekst : meldingen.teksten)
        QVERIFY2(tekst.startsWith(QStringLiteral("Er kan niet afgedrukt worden op ")), qPrintable(tekst));
}

// What the dialog was given, and what it chose.
struct dialoogbeurt {
    QString bestand;
    int kopieen = 0;
    QPageLayout layout;
};

// The next command, sheets or list, opens the dialog on the folder, copies and page settings last
// accepted; a cancelled dialog leaves that choice as it was.
void tst_printer::dialoogonthoudtkeuze() {
    QTemporaryDir map;
    const QString gekozen = map.filePath(QStringLiteral("gekozen.pdf"));
    const QPageLayout a5(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(5, 7, 5, 7),
                         QPageLayout::Millimeter);
    std::vector<dialoogbeurt> beurten;
    const naadwissel<printerkiezer> kiezer(zetprinterkiezer, [&](QWidget*, QPrinter& printer) {
        beurten.push_back({printer.outputFileName(), printer.copyCount(), printer.pageLayout()});
        if (beurten.size() == 1) { // the user's choice
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(gekozen);
            printer.setCopyCount(3);
            printer.setPageLayout(a5);
        } else if (beurten.size() == 3) { // changed, then cancelled
            printer.setOutputFileName(map.filePath(QStringLiteral("verworpen.pdf")));
            printer.setCopyCount(1);
            printer.setPageOrientation(QPageLayout::Portrait);
            return false;
        }
        return true;
    });
    meldingenverzamelaar meldingen;
    drukpoulebladen(nullptr, glyphs(), bladen(2));
    druklijst(nullptr, lijst(3));
    drukpoulebladen(nullptr, glyphs(), bladen(1));
    drukpoulebladen(nullptr, glyphs(), bladen(1));
    QCOMPARE(meldingen.teksten, QStringList());
    QCOMPARE(beurten.size(), std::size_t{4});
    // The folder of the file chosen, the printout's own name: never the last file silently again.
    QCOMPARE(beurten[1].bestand, map.filePath(QStringLiteral("wedstrijdlijst.pdf")));
    QCOMPARE(beurten[2].bestand, map.filePath(QStringLiteral("poulebladen.pdf")));
    QCOMPARE(beurten[3].bestand, map.filePath(QStringLiteral("poulebladen.pdf")));
    for (std::size_t i = 1; i < beurten.size(); ++i) {
        QCOMPARE(beurten[i].kopieen, 3);
        QVERIFY(beurten[i].layout.pageSize().isEquivalentTo(a5.pageSize()));
        QCOMPARE(beurten[i].layout.orientation(), QPageLayout::Landscape);
        QCOMPARE(beurten[i].layout.margins(QPageLayout::Millimeter), a5.margins());
    }
    QCOMPARE(pdfpaginas(gekozen), 2); // the first command's two sheets, not overwritten since
    QCOMPARE(pdfpaginas(map.filePath(QStringLiteral("poulebladen.pdf"))), 1); // the last command
    QVERIFY(!QFile::exists(map.filePath(QStringLiteral("verworpen.pdf"))));
}

// A schedule without matches or teams: said at once, no dialog, no file.
void tst_printer::zaaldrukwerkvraagtwedstrijden() {
    QTemporaryDir map;
    pdfkiezer kiezer(map.filePath(QStringLiteral("nooit.pdf")));
    meldingenverzamelaar meldingen;
    const speelschema leeg;
    drukstukaf(nullptr, veldlijstenstuk(leeg, {}));
    drukstukaf(nullptr, teamschemasstuk(leeg, {}));
    drukstukaf(nullptr, standstuk(leeg, {}, {}));
    QCOMPARE(kiezer.gevraagd, 0);
    QCOMPARE(meldingen.teksten, QStringList({QStringLiteral("Er zijn geen wedstrijden om af te drukken."),
                                             QStringLiteral("Er zijn geen wedstrijden om af te drukken."),
                                             QStringLiteral("Er is geen stand om af te drukken.")}));
    QVERIFY(!QFile::exists(kiezer.pad));
}

QTEST_MAIN(tst_printer)
#include "tst_printer.moc"

// The program's own print dialog: after a file was chosen, the next printout is proposed under
// its own name in that folder, and an existing file is replaced only after a question.
void tst_printer::echtedialoogsteltnaamvoorenvraagt() {
    QTemporaryDir map;
    {
        pdfkiezer eerst(map.filePath(QStringLiteral("eerst.pdf")));
        drukpoulebladen(nullptr, glyphs(), bladen(1));
    }
    const QString stand = map.filePath(QStringLiteral("stand.pdf"));
    QVERIFY(QFile(stand).open(QIODevice::WriteOnly));
    const drukstuk stuk = standstuk(proef::maakschema({{QStringLiteral("Rood"), QStringLiteral("Wit")}},
                                                      {{1, 1, 2, 1, QStringLiteral("9:30")}}),
                                    {}, {});
    QString voorgesteld;
    bool gevraagd = false;
    // Answers the dialog: reads the proposed file, presses Print, says No to the question and
    // cancels the dialog that stays open.
    std::function<void()> antwoord = [&] {
        auto* dialoog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialoog) {
            QTimer::singleShot(20, antwoord);
            return;
        }
        if (auto* vraag = qobject_cast<QMessageBox*>(dialoog)) {
            gevraagd = vraag->text().contains(stand);
            vraag->button(QMessageBox::No)->click();
            QTimer::singleShot(20, antwoord);
            return;
        }
        if (voorgesteld.isEmpty()) {
            if (auto* naam = dialoog->findChild<QLineEdit*>(QStringLiteral("filename")))
                voorgesteld = naam->text();
            if (auto* knoppen = dialoog->findChild<QDialogButtonBox*>())
                QTimer::singleShot(0, knoppen->button(QDialogButtonBox::Ok), &QPushButton::click);
            QTimer::singleShot(20, antwoord);
            return;
        }
        dialoog->reject();
    };
    QTimer::singleShot(20, antwoord);
    meldingenverzamelaar meldingen;
    drukstukaf(nullptr, stuk);
    QCOMPARE(voorgesteld, stand);
    QVERIFY(gevraagd);
    QCOMPARE(QFileInfo(stand).size(), 0); // left as it was
    QCOMPARE(meldingen.teksten, QStringList());
}
