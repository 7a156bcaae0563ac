#pragma once
// The shared variables of the program. One instance lives as long as the program; every window
// reads and writes it.
#include "competitie.h"

#include <QStringList>

#include <array>
#include <optional>

namespace wp {

struct staat {
    int aantalpoules = 1;                  // 1..7
    int aantalvelden = 1;                  // 1..7
    std::array<QString, maxpoules> poulenaam{}; // index 0 = pool 1; filled at start-up
    std::optional<schematabel> schema;     // absent before the first generation
    int vensterbreedte = 0;                // twips, main window outer width - 100
    int vensterhoogte = 0;                 // twips, main window outer height - 100
    QStringList lettervorm;                // the 37 glyph entries of recht.fnt
};

} // namespace wp
