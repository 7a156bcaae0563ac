#include "printer.h"

#include "melding.h"
#include "schildervlak.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace wp {

namespace {

printerkiezer& huidigekiezer() {
    static printerkiezer kiezer;
    return kiezer;
}

QString printernaam(const QPrinter& printer) {
    return printer.printerName().isEmpty() ? QStringLiteral("de printer") : printer.printerName();
}

bool naarpdf(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

// Sets the printer up through the chooser; where no printer is installed, PDF output to a file
// is what the dialog offers first.
bool kies(QWidget* ouder, QPrinter& printer, const QString& standaardnaam) {
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir::home().filePath(standaardnaam));
        printer.setPageLayout(a4layout());
    }
    return kiesprinter(ouder, printer);
}

} // namespace

bool kiesprinter(QWidget* ouder, QPrinter& printer) {
    if (huidigekiezer())
        return huidigekiezer()(ouder, printer);
    QPrintDialog dialoog(&printer, ouder);
    dialoog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialoog.exec() == QDialog::Accepted;
}

printerkiezer zetprinterkiezer(printerkiezer kiezer) {
    printerkiezer vorige = std::move(huidigekiezer());
    huidigekiezer() = std::move(kiezer);
    return vorige;
}

QString bladenafdrukken(QPrinter& printer, const QStringList& lettervorm,
                        const std::vector<pouleblad>& bladen) {
    if (bladen.empty())
        return {};
    if (naarpdf(printer))
        return bladenpdf(printer.outputFileName(), lettervorm, bladen, printer.pageLayout()).fout();
    // One job per sheet, so every sheet leaves the spooler as a document of its own.
    for (const pouleblad& blad : bladen) {
        printer.setDocName(QStringLiteral("Poule %1").arg(blad.poulenaam)); // the job's name in the queue
        QPainter painter;
        if (!painter.begin(&printer))
            return QStringLiteral("Er kan niet afgedrukt worden op %1.").arg(printernaam(printer));
        schildervlak vlak(painter, schildervlak::heelapparaat(painter), &printer);
        tekenprintblad(vlak, lettervorm, blad);
        if (!painter.end() || printer.printerState() == QPrinter::Error)
            return QStringLiteral("Het afdrukken van poule %1 op %2 is mislukt.")
                .arg(blad.poulenaam, printernaam(printer));
    }
    return {};
}

QString lijstafdrukken(QPrinter& printer, const std::vector<lijstrij>& rijen) {
    if (naarpdf(printer))
        return lijstpdf(printer.outputFileName(), rijen, printer.pageLayout()).fout();
    printer.setDocName(QStringLiteral("Wedstrijdschema"));
    QPainter painter;
    if (!painter.begin(&printer))
        return QStringLiteral("Er kan niet afgedrukt worden op %1.").arg(printernaam(printer));
    schildervlak vlak(painter, schildervlak::heelapparaat(painter), &printer);
    const bool heel = tekenlijst(vlak, rijen);
    if (!painter.end() || !heel || printer.printerState() == QPrinter::Error)
        return QStringLiteral("Het afdrukken van het wedstrijdschema op %1 is mislukt.")
            .arg(printernaam(printer));
    return {};
}

void drukpoulebladen(QWidget* ouder, const QStringList& lettervorm, const std::vector<pouleblad>& bladen) {
    if (bladen.empty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    if (!kies(ouder, printer, QStringLiteral("poulebladen.pdf")))
        return;
    const QString fout = bladenafdrukken(printer, lettervorm, bladen);
    if (!fout.isEmpty())
        toonmelding(ouder, fout);
}

void druklijst(QWidget* ouder, const std::vector<lijstrij>& rijen) {
    QPrinter printer(QPrinter::HighResolution);
    if (!kies(ouder, printer, QStringLiteral("wedstrijdschema.pdf")))
        return;
    const QString fout = lijstafdrukken(printer, rijen);
    if (!fout.isEmpty())
        toonmelding(ouder, fout);
}

} // namespace wp
