#pragma once
// The command line wedstrijdplanner-cli: its arguments and the run that opens a competition
// file, optionally draws lots, generates the schedule and prints, saves or exports it. Kept in
// core so it is tested without starting the program; the program's main only wires it up.
#include "competitie.h"
#include "uitkomst.h"
#include "werkmap.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace wp {

struct opdracht {
    bool help = false;
    bool versie = false;
    QString bestand; // the competition file to open

    // Files
    QString werkmappad; // --werkmap; empty: resolved as the program does
    QString opslaan;    // --opslaan: save the competition (after the draw)
    QString rtf;        // --rtf: export the generated schedule

    // Schedule
    bool loten = false;
    QString uurpauze, minpauze; // --pauze UU:MM, as typed
    QString pauze;              // --pauzeduur MIN
    std::optional<bool> meerdaneen; // --een-per-ronde / --meer-per-ronde; otherwise optie.dat
    std::array<bool, maxpoules> dubbel{}; // --dubbel LETTERS

    // Printing
    QString bladenpdf; // --bladen-pdf: the score sheets of the pools in use, one page each
    QString lijstpdf;  // --lijst-pdf: the full match list
};

// Parses the arguments after the program name. "--optie waarde" and "--optie=waarde" both work;
// "--" ends the options. The message says what is wrong with the arguments.
leesuitkomst<opdracht> ontleedopdracht(const QStringList& argumenten);

// The text of --help.
QString gebruikstekst();

// The text of --version.
QString versietekst();

// Exit codes of the command line.
namespace uitgang {
constexpr int gelukt = 0;
constexpr int geweigerd = 1; // generation refused; its messages went to the error stream
constexpr int ongeldig = 2;  // bad arguments, or a file that cannot be read or written
} // namespace uitgang

// What a run produced, for the steps the program adds after it (printing).
struct uitvoering {
    competitie wedstrijd; // after the draw
    schematabel schema;
};

// Runs `o` (not --help or --version) with the working directory `map`: the schedule goes to
// `uit`, one match per line; messages go to `fout`. Returns an `uitgang` code.
int voeruit(const opdracht& o, const werkmap& map, QTextStream& uit, QTextStream& fout,
            uitvoering* resultaat = nullptr);

// One schedule line: the seven grid texts, trailing blanks removed, separated by TAB. Control
// characters in a text are blanks here, so every match is one line of seven columns.
QString schemaregel(const schemarij& rij);

} // namespace wp
