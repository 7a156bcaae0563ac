#include "printer.h"

#include "basis/naad.h"
#include "instellingen.h"
#include "melding.h"
#include "model/wedstrijdoverzicht.h"
#include "schildervlak.h"
#include "tekenen/standblad.h"
#include "tekenen/teamschemas.h"
#include "tekenen/toernooiregel.h"
#include "tekenen/veldlijsten.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <functional>

namespace wp {

namespace {

using printernaad = naad<printerkiezer>;

QString printernaam(const QPrinter& printer) {
    return printer.printerName().isEmpty() ? QStringLiteral("de printer") : printer.printerName();
}

bool naarpdf(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

// What the user last chose in the print dialog, offered again by the next print command of this
// run, sheets and lists alike. Only an accepted dialog counts.
struct printerkeuze {
    bool gekozen = false;
    bool pdf = false;
    QString printernaam; // printer output
    QString bestand;     // PDF output
    int kopieen = 1;
    bool gesorteerd = true;
    QPageLayout layout;
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
    QPrinter::ColorMode kleur = QPrinter::Color;
};

printerkeuze& vorigekeuze() {
    static printerkeuze keuze;
    return keuze;
}

void onthoud(const QPrinter& printer) {
    printerkeuze& k = vorigekeuze();
    k.gekozen = true;
    k.pdf = naarpdf(printer);
    k.printernaam = k.pdf ? QString() : printer.printerName();
    k.bestand = k.pdf ? printer.outputFileName() : QString();
    k.kopieen = printer.copyCount();
    k.gesorteerd = printer.collateCopies();
    k.layout = printer.pageLayout();
    k.duplex = printer.duplex();
    k.kleur = printer.colorMode();
    // The destination outlives the run: the next start offers the same printer or folder.
    onthoudprintbestemming({k.pdf, k.pdf ? QFileInfo(k.bestand).absolutePath() : QString(), k.printernaam});
}

// The first printout of a run: the destination of the last run, when it is still there.
bool herstelvorigerun(QPrinter& printer, const QString& standaardnaam) {
    const std::optional<printbestemming> b = laatsteprintbestemming();
    if (!b)
        return false;
    if (b->pdf && !b->map.isEmpty() && QFileInfo(b->map).isDir()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir(b->map).filePath(standaardnaam));
        printer.setPageLayout(a4layout());
        return true;
    }
    if (!b->pdf && !QPrinterInfo::printerInfo(b->printer).isNull()) {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(b->printer);
        return true;
    }
    return false;
}

// The destination first: choosing a printer resets the page settings to its own. A file is
// never offered again under its old name: `standaardnaam` in the folder of the last one.
void herstel(QPrinter& printer, const QString& standaardnaam) {
    const printerkeuze& k = vorigekeuze();
    if (k.pdf) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QFileInfo(k.bestand).dir().filePath(standaardnaam));
    } else if (!QPrinterInfo::printerInfo(k.printernaam).isNull()) {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(k.printernaam);
    } // a printer gone since keeps the dialog's own choice
    printer.setPageLayout(k.layout);
    printer.setCopyCount(k.kopieen);
    printer.setCollateCopies(k.gesorteerd);
    printer.setDuplex(k.duplex);
    printer.setColorMode(k.kleur);
}

} // namespace

// Sets the printer up through the chooser, starting from the last choice of this run, or of the
// last run; the first time, where no printer is installed, PDF output to a file is what the
// dialog offers first. The dialog itself asks before it lets an existing file be replaced.
bool kiesafdruk(QWidget* ouder, QPrinter& printer, const QString& standaardnaam,
                const std::function<void(QPrinter&)>& voor) {
    // The print dialog names a file it proposes after the document.
    printer.setDocName(QFileInfo(standaardnaam).completeBaseName());
    if (vorigekeuze().gekozen) {
        herstel(printer, standaardnaam);
    } else if (!herstelvorigerun(printer, standaardnaam) && QPrinterInfo::availablePrinters().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir::home().filePath(standaardnaam));
        printer.setPageLayout(a4layout());
    }
    if (voor)
        voor(printer);
    if (!kiesprinter(ouder, printer))
        return false;
    onthoud(printer);
    return true;
}

namespace {

// Qt's print engine hands a job to the spooler without reading the answer, so a queue that is
// gone or stopped would swallow the job without a word: it is asked first.
bool wachtrijklaar(const QPrinter& printer) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer.printerName());
    return !info.isNull() && info.state() != QPrinter::Error && info.state() != QPrinter::Aborted;
}

uitkomst kannietafdrukken(const QPrinter& printer) {
    return uitkomst::mislukt(QStringLiteral("Er kan niet afgedrukt worden op %1.").arg(printernaam(printer)));
}

// One job named `naam` drawn by `tekenen` over as many pages as it needs; `wat` names the printout
// in the message.
uitkomst eenopdracht(QPrinter& printer, const QString& naam, const QString& wat,
                     const std::function<bool(schildervlak&)>& tekenen, double letters = 1) {
    if (!wachtrijklaar(printer))
        return kannietafdrukken(printer);
    printer.setDocName(naam); // the job's name in the queue
    QPainter painter;
    if (!painter.begin(&printer))
        return kannietafdrukken(printer);
    schildervlak vlak(painter, schildervlak::heelapparaat(painter), &printer);
    vlak.letterschaal(letters);
    const bool heel = tekenen(vlak);
    vlak.af();
    if (!painter.end() || !heel || printer.printerState() == QPrinter::Error)
        return uitkomst::mislukt(
            QStringLiteral("Het afdrukken van %1 op %2 is mislukt.").arg(wat, printernaam(printer)));
    return {};
}

// Opens the dialog and prints through `afdrukken`; its error is shown.
void drukaf(QWidget* ouder, const QString& standaardnaam, const std::function<uitkomst(QPrinter&)>& afdrukken,
            const std::function<void(QPrinter&)>& voor = {}) {
    QPrinter printer(QPrinter::HighResolution);
    if (!kiesafdruk(ouder, printer, standaardnaam, voor))
        return;
    if (const uitkomst u = afdrukken(printer); !u)
        toonmelding(ouder, u.fout());
}

} // namespace

bool kiesprinter(QWidget* ouder, QPrinter& printer) {
    if (const auto& kiezer = printernaad::huidig())
        return kiezer(ouder, printer);
    QPrintDialog dialoog(&printer, ouder);
    dialoog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialoog.exec() == QDialog::Accepted;
}

printerkiezer zetprinterkiezer(printerkiezer kiezer) {
    return printernaad::zet(std::move(kiezer));
}

uitkomst bladenafdrukken(QPrinter& printer, const QStringList& lettervorm,
                         const std::vector<pouleblad>& bladen, const QString& voet) {
    if (bladen.empty())
        return {};
    if (naarpdf(printer))
        return bladenpdf(printer.outputFileName(), lettervorm, bladen, printer.pageLayout(), voet);
    if (!wachtrijklaar(printer))
        return kannietafdrukken(printer);
    // One job per sheet, so every sheet leaves the spooler as a document of its own.
    for (const pouleblad& blad : bladen) {
        printer.setDocName(QStringLiteral("Poule %1").arg(blad.poulenaam)); // the job's name in the queue
        QPainter painter;
        if (!painter.begin(&printer))
            return kannietafdrukken(printer);
        schildervlak vlak(painter, schildervlak::heelapparaat(painter), &printer);
        tekenprintblad(vlak, lettervorm, blad, voet);
        vlak.af();
        if (!painter.end() || printer.printerState() == QPrinter::Error)
            return uitkomst::mislukt(QStringLiteral("Het afdrukken van poule %1 op %2 is mislukt.")
                                         .arg(blad.poulenaam, printernaam(printer)));
    }
    return {};
}

uitkomst lijstafdrukken(QPrinter& printer, const std::vector<lijstrij>& rijen, const QString& voet) {
    if (naarpdf(printer))
        return lijstpdf(printer.outputFileName(), rijen, printer.pageLayout(), voet);
    return eenopdracht(printer, QStringLiteral("Wedstrijdschema"), QStringLiteral("het wedstrijdschema"),
                       metvoet([&rijen](tekenvlak& vlak) { return tekenlijst(vlak, rijen); }, voet));
}

uitkomst stukafdrukken(QPrinter& printer, const drukstuk& stuk) {
    if (naarpdf(printer))
        return stukpdf(printer.outputFileName(), stuk, printer.pageLayout());
    if (!stuk.teken)
        return uitkomst::mislukt(stuk.leeg.arg(QStringLiteral("af te drukken")));
    return eenopdracht(printer, stuk.titel, stuk.wat, stuk.teken,
                       stuk.affiche ? papiervergroting(printer.pageLayout()) : 1.0);
}

void drukpoulebladen(QWidget* ouder, const QStringList& lettervorm, const std::vector<pouleblad>& bladen,
                     const QString& voet) {
    if (bladen.empty())
        return;
    drukaf(ouder, QStringLiteral("poulebladen.pdf"),
           [&](QPrinter& printer) { return bladenafdrukken(printer, lettervorm, bladen, voet); });
}

void druklijst(QWidget* ouder, const std::vector<lijstrij>& rijen, const QString& voet) {
    drukaf(ouder, QStringLiteral("wedstrijdlijst.pdf"),
           [&](QPrinter& printer) { return lijstafdrukken(printer, rijen, voet); });
}

void drukstukaf(QWidget* ouder, const drukstuk& stuk) {
    if (!stuk.teken) {
        toonmelding(ouder, stuk.leeg.arg(QStringLiteral("af te drukken")));
        return;
    }
    drukaf(
        ouder, stuk.bestandsnaam,
        [&](QPrinter& printer) {
            if (stuk.liggend)
                printer.setPageOrientation(QPageLayout::Landscape);
            return stukafdrukken(printer, stuk);
        },
        [&](QPrinter& printer) {
            if (stuk.affiche)
                biedA3aan(ouder, printer);
        });
}

void biedA3aan(QWidget* ouder, QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat ||
        printer.pageLayout().pageSize().id() == QPageSize::A3)
        return;
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer.printerName());
    if (info.isNull() || !heefta3(info.supportedPageSizes()))
        return;
    if (vraag(ouder,
              QStringLiteral("De printer %1 kan op A3 afdrukken. Het schema als affiche op A3 afdrukken?")
                  .arg(printernaam(printer))))
        printer.setPageSize(QPageSize(QPageSize::A3));
}

} // namespace wp
