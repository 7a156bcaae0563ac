#pragma once
// Printing of pool sheets, of the match list and of the venue printouts (the lists per field, the
// team slips, the standings). Each command opens the print dialog once; the
// user picks a printer or a PDF file. The dialog comes back with the destination, copies and page
// settings last accepted in this run, for sheets and lists alike. On a printer every sheet is its
// own one-page job; a PDF file holds all sheets of one command, a page each. A printer that is
// gone or stopped, and every other failure, is shown with toonmelding().
#include "basis/uitkomst.h"
#include "drukwerk.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QPrinter;
class QWidget;

namespace wp {

// The print-dialog seam: sets up `printer` (a printer name, or PDF output with a file name) and
// returns false when the user cancelled. The program shows QPrintDialog; tests install their own.
using printerkiezer = std::function<bool(QWidget* ouder, QPrinter& printer)>;
bool kiesprinter(QWidget* ouder, QPrinter& printer);
// Replaces the chooser; an empty function restores the dialog. Returns the previous one.
printerkiezer zetprinterkiezer(printerkiezer kiezer);

// The print dialog for a printout whose file, printed to PDF, is `standaardnaam` ("veldbladen.pdf"):
// it opens at the destination chosen last (in this run or the last one) and keeps what is chosen.
// False when the user cancelled.
// `voor`, when given, sets the printer up further just before the dialog opens.
bool kiesafdruk(QWidget* ouder, QPrinter& printer, const QString& standaardnaam,
                const std::function<void(QPrinter&)>& voor = {});

// A poster (a drukstuk marked affiche) on A3 where the printer set up in `printer` has it: asked
// first ("Nee" keeps the paper as it was); the dialog then opens on A3. Nothing for a PDF file,
// whose dialog offers every paper.
void biedA3aan(QWidget* ouder, QPrinter& printer);

// Sheets: line width 5 printer pixels, coordinate system 10000 x 20000 over the printable area.
// `voet`: the tournament's name and date under every sheet.
void drukpoulebladen(QWidget* ouder, const QStringList& lettervorm, const std::vector<pouleblad>& bladen,
                     const QString& voet = {});
// The list: `rijen`[0] is the header row, then the rows the grid shows; `voet` at every page's foot.
void druklijst(QWidget* ouder, const std::vector<lijstrij>& rijen, const QString& voet = {});

// A venue printout (veldlijstenstuk, teamschemasstuk, standstuk), one job named after it. Nothing
// to print gives a message and no dialog.
void drukstukaf(QWidget* ouder, const drukstuk& stuk);

// Output to a printer set up by the chooser (or to its PDF file).
uitkomst bladenafdrukken(QPrinter& printer, const QStringList& lettervorm,
                         const std::vector<pouleblad>& bladen, const QString& voet = {});
uitkomst lijstafdrukken(QPrinter& printer, const std::vector<lijstrij>& rijen, const QString& voet = {});
uitkomst stukafdrukken(QPrinter& printer, const drukstuk& stuk);

} // namespace wp
