#pragma once
// Printing of pool sheets, of the match list and of the venue printouts (the lists per field, the
// team slips, the standings). Each command opens the print dialog once; the
// user picks a printer or a PDF file. The dialog comes back with the destination, copies and page
// settings last accepted in this run, for sheets and lists alike. On a printer every sheet is its
// own one-page job; a PDF file holds all sheets of one command, a page each. A printer that is
// gone or stopped, and every other failure, is shown with toonmelding().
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

// Sheets: line width 5 printer pixels, coordinate system 10000 x 20000 over the printable area.
void drukpoulebladen(QWidget* ouder, const QStringList& lettervorm, const std::vector<pouleblad>& bladen);
// The list: `rijen`[0] is the header row, then the rows the grid shows.
void druklijst(QWidget* ouder, const std::vector<lijstrij>& rijen);

// The venue printouts of schedule `s` with results `u`, each one job named after it
// ("Wedstrijden per veld", "Teamschema's", "Stand"). Nothing to print gives a message and no
// dialog.
void drukveldlijsten(QWidget* ouder, const speelschema& s, const uitslagen& u);
void drukteamschemas(QWidget* ouder, const speelschema& s, const uitslagen& u);
void drukstand(QWidget* ouder, const speelschema& s, const uitslagen& u, const puntentelling& telling);

// Output to a printer set up by the chooser (or to its PDF file). Return an error text, empty on
// success.
QString bladenafdrukken(QPrinter& printer, const QStringList& lettervorm,
                        const std::vector<pouleblad>& bladen);
QString lijstafdrukken(QPrinter& printer, const std::vector<lijstrij>& rijen);
QString veldenafdrukken(QPrinter& printer, const speelschema& s, const uitslagen& u);
QString teamsafdrukken(QPrinter& printer, const speelschema& s, const uitslagen& u);
QString standafdrukken(QPrinter& printer, const speelschema& s, const uitslagen& u,
                       const puntentelling& telling);

} // namespace wp
