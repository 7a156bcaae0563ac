#pragma once
// A team list from a spreadsheet: its columns found by their heading (Dutch or English, any
// order), its rows read into teams, and the plan of what an import puts into the pools, with
// every problem on a line of its own, before anything changes.
#include "invoer/rekenblad.h"
#include "schema/loting.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace wp {

struct lijstteam {
    QString naam; // as it will stand: blanks around it dropped, cut to 25 characters
    QString club; // empty when the list names none
    bool reekshoofd = false;
    int reeks = 0; // the seed's number when the list gives one (1 first); 0 for a mark
    int poule = 0; // 1..7; 0 when the row names none
    int rij = 0;   // the sheet's row, 1-based
};

// One line of the preview. Row 0: about the list or a pool as a whole.
struct lijstprobleem {
    int rij = 0;
    QString tekst;
    bool weigert = true; // false: only said (an empty row skipped, a name cut)
};

struct teamlijst {
    std::vector<lijstteam> teams;
    std::vector<lijstprobleem> problemen;
    bool metclub = false; // the list has a club column
};

// The teams of `blad`. The first row that is not empty is the heading when it names the team
// column ("Team", "Teamnaam", "Naam", "Name", "Ploeg"); club ("Club", "Vereniging"), seed
// ("Reekshoofd", "Seed": a mark such as x or ja, or a number) and pool ("Poule", "Pool", "Groep",
// "Group": A..G, "Poule B" too) are optional. Without such a heading every row is a team with its
// name in the first column.
teamlijst leesteamlijst(const rekenblad& blad);

// What an import starts from and how rows without a pool are placed.
struct importkeuze {
    int aantalpoules = 1;   // the pools in use after the import (raised to the highest pool named)
    int standaardpoule = 1; // where rows without a pool go when not drawn (1 = A)
    bool loten = false;     // rows without a pool spread by the draw: clubs apart, seeds one to a pool
    // The teams that stay (a paste adds to the pools; an import from a file replaces them) and
    // the seeds among them.
    std::vector<QStringList> bestaand;
    QStringList bestaandezaden;
};

struct importplan {
    std::vector<QStringList> poules; // the pools in use, 1..aantalpoules, as they will stand
    QStringList reekshoofden;        // every seed of those pools, the list's in seed order
    std::vector<lijstprobleem> problemen;
    QStringList lotingmeldingen; // what the draw could not do
    int nieuweteams = 0;
    // False while a problem refuses the import.
    bool kan() const;
};

importplan maakimportplan(const teamlijst& lijst, const importkeuze& keuze, lotgenerator& generator);

// The highest pool the list names (0 when none).
int hoogstepoule(const teamlijst& lijst);

// The line as the preview shows it ("Rij 4: ...") or, with `bron`, as the command line prints it
// ("teams.csv, rij 4: ...").
QString probleemregel(const lijstprobleem& p, const QString& bron = {});

} // namespace wp
