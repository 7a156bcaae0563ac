#include "printer.h"

#include "melding.h"
#include "schildervlak.h"
#include "tekenpouleblad.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

namespace wp {

namespace {

constexpr int bladlijndikte = 5;
constexpr int pdfresolutie = 300;

printerkiezer& huidigekiezer() {
    static printerkiezer kiezer;
    return kiezer;
}

QPageLayout a4layout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

QString printernaam(const QPrinter& printer) {
    return printer.printerName().isEmpty() ? QStringLiteral("de printer") : printer.printerName();
}

// Writes a PDF through `tekenen` (which draws on a painter over the writer); whole or not at all.
QString schrijfpdf(const QString& pad, const QPageLayout& layout, const QString& titel,
                   const std::function<bool(QPainter&, QPdfWriter&)>& tekenen) {
    QSaveFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly))
        return QStringLiteral("Het bestand %1 kan niet geschreven worden: %2").arg(pad, bestand.errorString());
    bool gelukt = false;
    {
        QPdfWriter schrijver(&bestand);
        schrijver.setResolution(pdfresolutie);
        schrijver.setPageLayout(layout);
        schrijver.setTitle(titel);
        schrijver.setCreator(QStringLiteral("wedstrijdplanner"));
        QPainter painter;
        if (painter.begin(&schrijver)) {
            gelukt = tekenen(painter, schrijver);
            gelukt = painter.end() && gelukt;
        }
    }
    if (!gelukt) {
        bestand.cancelWriting();
        return QStringLiteral("Het bestand %1 kan niet geschreven worden.").arg(pad);
    }
    if (!bestand.commit())
        return QStringLiteral("Het bestand %1 kan niet geschreven worden: %2").arg(pad, bestand.errorString());
    return {};
}

QString bladenpdfmet(const QString& pad, const QPageLayout& layout, const QStringList& lettervorm,
                     const std::vector<pouleblad>& bladen) {
    if (bladen.empty())
        return QStringLiteral("Er zijn geen poulebladen om in %1 te zetten.").arg(pad);
    return schrijfpdf(pad, layout, QStringLiteral("Poulebladen"), [&](QPainter& painter, QPdfWriter& schrijver) {
        schildervlak vlak(painter, schildervlak::heelapparaat(painter), &schrijver);
        for (std::size_t i = 0; i < bladen.size(); ++i) {
            if (i > 0 && !vlak.nieuwepagina())
                return false;
            tekenprintblad(vlak, lettervorm, bladen[i]);
        }
        return true;
    });
}

QString lijstpdfmet(const QString& pad, const QPageLayout& layout, const std::vector<lijstrij>& rijen) {
    return schrijfpdf(pad, layout, QStringLiteral("Wedstrijdschema"), [&](QPainter& painter, QPdfWriter& schrijver) {
        schildervlak vlak(painter, schildervlak::heelapparaat(painter), &schrijver);
        return tekenlijst(vlak, rijen);
    });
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

void tekenprintblad(tekenvlak& vlak, const QStringList& lettervorm, const pouleblad& blad) {
    vlak.lijndikte(bladlijndikte);
    vlak.schaal(bladbreedte, bladhoogte);
    tekenpouleblad(vlak, lettervorm, blad.teams, blad.poulenaam);
}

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

QString bladenafdrukken(QPrinter& printer, const QStringList& lettervorm, const std::vector<pouleblad>& bladen) {
    if (bladen.empty())
        return {};
    if (naarpdf(printer))
        return bladenpdfmet(printer.outputFileName(), printer.pageLayout(), lettervorm, bladen);
    // One job per sheet, so every sheet leaves the spooler as a document of its own.
    for (const pouleblad& blad : bladen) {
        printer.setDocName(QStringLiteral("Poule %1").arg(blad.poulenaam)); // the job's name in the queue
        QPainter painter;
        if (!painter.begin(&printer))
            return QStringLiteral("Er kan niet afgedrukt worden op %1.").arg(printernaam(printer));
        schildervlak vlak(painter, schildervlak::heelapparaat(painter), &printer);
        tekenprintblad(vlak, lettervorm, blad);
        if (!painter.end() || printer.printerState() == QPrinter::Error)
            return QStringLiteral("Het afdrukken van poule %1 op %2 is mislukt.").arg(blad.poulenaam, printernaam(printer));
    }
    return {};
}

QString lijstafdrukken(QPrinter& printer, const std::vector<lijstrij>& rijen) {
    if (naarpdf(printer))
        return lijstpdfmet(printer.outputFileName(), printer.pageLayout(), rijen);
    printer.setDocName(QStringLiteral("Wedstrijdschema"));
    QPainter painter;
    if (!painter.begin(&printer))
        return QStringLiteral("Er kan niet afgedrukt worden op %1.").arg(printernaam(printer));
    schildervlak vlak(painter, schildervlak::heelapparaat(painter), &printer);
    const bool heel = tekenlijst(vlak, rijen);
    if (!painter.end() || !heel || printer.printerState() == QPrinter::Error)
        return QStringLiteral("Het afdrukken van het wedstrijdschema op %1 is mislukt.").arg(printernaam(printer));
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

QString bladenpdf(const QString& pad, const QStringList& lettervorm, const std::vector<pouleblad>& bladen) {
    return bladenpdfmet(pad, a4layout(), lettervorm, bladen);
}

QString lijstpdf(const QString& pad, const std::vector<lijstrij>& rijen) {
    return lijstpdfmet(pad, a4layout(), rijen);
}

} // namespace wp
