#pragma once
// The shared variables of the program. One instance lives as long as the program; every window
// reads and writes it.
#include "avond/toernooiavond.h"
#include "model/competitie.h"
#include "model/stand.h"
#include "model/uitslag.h"

#include <QStringList>

#include <array>
#include <optional>

namespace wp {

struct staat {
    int aantalpoules = 1;                       // 1..7
    int aantalvelden = 1;                       // 1..7
    std::array<QString, maxpoules> poulenaam{}; // index 0 = pool 1; filled at start-up
    std::optional<schematabel> schema;          // absent before the first generation
    int vensterbreedte = 0;                     // twips, main window outer width - 100
    int vensterhoogte = 0;                      // twips, main window outer height - 100
    QStringList lettervorm;                     // the 37 glyph entries of recht.fnt
    // The tournament day: the last generation with its match keys, the results, the points, the
    // final round, the network history and the bound file, owned by the evening; every change
    // goes through it and every window follows its notification.
    toernooiavond avond;
    // The tournament file every change is written to (empty: none yet).
    QString toernooipad;
    // The scoreboard page rewritten at every change of the results (empty: none chosen). Kept for
    // the whole run, "&Nieuw" included.
    QString scorebordpad;
    // Chosen in this run, so the page may be made anew; one named by an opened file is only
    // written over a page of this program already there.
    bool scorebordgekozen = false;
    // A competition or tournament file was opened since start-up or "&Nieuw": its option values
    // are in force, so the options dialog no longer reloads optie.dat.
    bool bestandgeopend = false;
};

} // namespace wp
