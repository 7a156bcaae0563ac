#pragma once
// What the command line needs for the live evening: the steps file of --verloop, its results
// entered through the one entry path, the rules run up to --nu, and the lines of --live.
#include "basis/uitkomst.h"
#include "model/competitie.h"
#include "model/uitslag.h"
#include "model/verloopstap.h"

#include <QString>

#include <optional>

namespace wp {

// Largest steps file read: a few steps for every match of the largest schedule.
constexpr qint64 verloopbestandgrens = qint64(8) << 20;

// One step of the file with its line (1-based) and, for a result, the scores (and decider).
struct verloopregel {
    qsizetype regel = 0;
    verloopstap stap;
    uitslag score;
};

// The file's lines (UTF-8), one step a line, TAB-separated: "H:MM<TAB>begin",
// "H:MM<TAB>uitslag<TAB>NR<TAB>S1<TAB>S2[<TAB>B1<TAB>B2]", "H:MM<TAB>roep<TAB>NR<TAB>VELD",
// "H:MM<TAB>veld-uit<TAB>VELD", "H:MM<TAB>veld-in<TAB>VELD", "H:MM<TAB>pauze<TAB>MIN",
// "H:MM<TAB>uitstel<TAB>NR<TAB>MIN"; NR a match of `wedstrijden`, VELD 1..`velden`. Empty lines
// are left out. Sorted by minute, the file's order kept within a minute. A bad line refuses the
// file with a message naming the file and the line.
leesuitkomst<std::vector<verloopregel>> leesverloop(const QString& tekst, const QString& pad, int wedstrijden,
                                                    int velden);

// What the evening of a run gives: every step up to the moment (the stored ones first), the
// settings, and --live's lines.
struct avonduitkomst {
    verloopstappen stappen;
    avondinstelling instelling;
    QString regels;
};

// The evening of a run: the stored steps `opgeslagen`, then those of the file `pad` (none when
// empty), up to `nu` (default: the last step's minute). The results of the file's steps go into
// `schema` and `u` through the one entry path, then the rules run over every step; a step the
// state does not allow refuses the run with a message naming the file and the line. Nothing
// changes on a refusal.
leesuitkomst<avonduitkomst> speelavond(const QString& pad, std::optional<int> nu,
                                       const verloopstappen& opgeslagen, const avondinstelling& instelling,
                                       const competitie& c, speelschema& schema, uitslagen& u,
                                       const puntentelling& telling);

} // namespace wp
