#pragma once
// The command line wedstrijdplanner-cli: its arguments and the run that opens a competition or
// tournament file, optionally draws lots, generates the schedule (or takes the stored one), enters
// results and prints, saves or exports the outcome. Kept in core so it is tested without starting
// the program; the program's main only wires it up.
#include "avond/toernooiavond.h"
#include "basis/uitkomst.h"
#include "basis/werkmap.h"
#include "model/competitie.h"
#include "model/eindronde.h"
#include "model/stand.h"
#include "model/uitslag.h"
#include "model/verloopstap.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <optional>

namespace wp {

struct opdracht {
    bool help = false;
    bool versie = false;
    QString bestand; // the competition (*.wed) or tournament (*.toernooi) file to open

    // Files
    QString werkmappad; // --werkmap; empty: resolved as the program does
    QString opslaan;    // --opslaan: save the competition (after the draw)
    QString rtf;        // --rtf: export the generated schedule
    // --toernooi-opslaan: save the tournament file, last of all
    QString toernooiopslaan;
    QString teams; // --teams: a team list (CSV, TSV, .xlsx, .ods) that fills the pools first

    // Schedule
    bool loten = false;
    QString uurpauze, minpauze;           // --pauze UU:MM, as typed
    QString pauze;                        // --pauzeduur MIN
    std::optional<bool> meerdaneen;       // --een-per-ronde / --meer-per-ronde; otherwise optie.dat
    std::array<bool, maxpoules> dubbel{}; // --dubbel LETTERS
    // Whether --dubbel was given: a tournament file keeps its modes otherwise.
    bool dubbelgegeven = false;

    // Results
    QString uitslagen;                   // --uitslagen: the results file to enter
    std::optional<puntentelling> punten; // --punten W,G,V; otherwise the file's (or 2,1,0)
    bool stand = false;                  // --stand: the standings on standard output

    // The final round
    std::optional<int> eindronde;                  // --eindronde N: qualifiers per pool, 0 none
    std::optional<eindschema> eindrondeschema;     // --eindronde-schema kruis|rang
    std::optional<eindplaatsen> eindrondeplaatsen; // --eindronde-plaatsen geen|derde|alle
    bool eindstand = false;                        // --eindstand: the final ranking, not the schedule
    QString eindrondepdf;                          // --eindronde-pdf: the bracket
    QString eindstandcsv;                          // --eindstand-csv: the final ranking as CSV
    QString eindstandpdf;                          // --eindstand-pdf: the final ranking printed
    std::array<bool, maxpoules> lotengelijk{};     // --loten-gelijk LETTERS: settle full ties by lot

    // Withdrawn teams: --terugtrekken POULE:NAAM (repeatable), in the order given, each forfeiting
    // its open matches with --reglementair W-V (default 1-0)
    std::vector<std::pair<int, QString>> terugtrekken;
    uitslag reglementair{1, 0};

    // The evening as it runs
    QString verloop;                          // --verloop: the steps file
    std::optional<int> nu;                    // --nu H:MM; otherwise the last step's minute
    std::optional<veldtoewijzing> toewijzing; // --toewijzing vast|vrij; otherwise the file's (vast)
    std::optional<int> rust;                  // --rust MIN; otherwise the file's (0)
    bool live = false;                        // --live: every match's live state, not the schedule

    // For the venue, with the results of --uitslagen in
    QString csv;         // --csv: the schedule with its results as a CSV file
    QString standcsv;    // --stand-csv: the standings as a CSV file
    QString xlsx;        // --xlsx: schedule, results, standings and final round as an Excel workbook
    QString ical;        // --ical: a folder for every team's calendar file
    bool csvruw = false; // --csv-ruw: names in both CSV files exactly as typed, formulas unguarded
    QString scorebord;   // --scorebord: the scoreboard page (HTML)

    // The venue's network: serve the tournament file until stopped
    bool serveer = false; // --serveer
    int poort = 8080;     // --poort N
    QString adres;        // --adres A; empty: every address of this machine
    bool poortgegeven = false;
    QString veldbladenpdf; // --veldbladen-pdf: the field sheets with the links of this serving

    // Printing
    QString bladenpdf; // --bladen-pdf: the score sheets of the pools in use, one page each
    QString lijstpdf;  // --lijst-pdf: the full match list
    QString veldenpdf; // --velden-pdf: the list of each field, with room for the results
    QString teamspdf;  // --teams-pdf: a slip for each team with its matches
    QString standpdf;  // --stand-pdf: the standings of the pools in use
};

// Whether `o` asks for a PDF file, which the printing step (on Qt Gui) writes.
bool druktpdf(const opdracht& o);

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

// What a run produced, for the step the program adds to it (printing).
struct uitvoering {
    competitie wedstrijd; // after the draw
    // The evening of the run: the schedule (the stored one or the one made), every result after
    // --uitslagen keyed for it, the points, the bracket and the standings.
    const toernooiavond& avond;
    const speelschema& schema() const { return *avond.schema(); }
    const uitslagen& uitslag() const { return avond.uitslag(); }
    const puntentelling& punten() const { return avond.punten(); }
};

// The printing step of a run: called with its outcome, returns an `uitgang` code.
using afdrukstap = std::function<int(const uitvoering&)>;

// Whether `o` changes the competition, so that a tournament file's stored schedule is made again.
bool wijzigtcompetitie(const opdracht& o);

// Runs `o` (not --help or --version) with the working directory `map`: the schedule (or with
// --stand the standings) goes to `uit`, one line each; messages go to `fout`. Everything that can
// be refused is checked before anything is written. `afdrukken`, when set, runs after the other
// outputs and before the tournament file is saved. Returns an `uitgang` code.
int voeruit(const opdracht& o, const werkmap& map, QTextStream& uit, QTextStream& fout,
            const afdrukstap& afdrukken = {});

// One schedule line: the seven grid texts, trailing blanks removed, separated by TAB. Control
// characters in a text are blanks here, so every match is one line of seven columns.
QString schemaregel(const schemarij& rij);

// schemaregel(rij) and a line end appended to `doel`, without a string per field.
void voegschemaregeltoe(QString& doel, const schemarij& rij);

// Every row of `rijen` as a schedule line into `uit`, in chunks of many lines.
void schrijfschema(QTextStream& uit, const schematabel& rijen);

} // namespace wp
