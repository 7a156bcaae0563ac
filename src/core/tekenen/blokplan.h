#pragma once
// Blocks of lines down the pages of a venue printout (a pool's standings, a team's slip): a block
// that does not fit in what is left of a page starts the next one, and only a block taller than a
// whole page is split, into parts that each fill a page.
#include <cstddef>
#include <vector>

namespace wp {

// The page's measures: the room from `boven` to `onder`; a block of n lines is `kop` + n * `stap`
// high, and `tussen` stands between two blocks.
struct blokmaat {
    double boven = 0, onder = 0;
    double kop = 0, stap = 0;
    double tussen = 0;
    constexpr double hoogte(std::size_t regels) const { return kop + double(regels) * stap; }
};

// One part of a block on its page.
struct blokdeel {
    std::size_t blok = 0;               // index into the blocks
    std::size_t eerste = 0, aantal = 0; // its lines on this part
    int pagina = 0;                     // 0-based
    double boven = 0;
};

struct blokplan {
    std::vector<blokdeel> delen;
    double verder = 0; // where a further block would start on the last page
};

// Where the blocks with `regels[i]` lines go. Every block has at least one part, also one
// without lines.
blokplan planblokken(const std::vector<std::size_t>& regels, const blokmaat& maat);

} // namespace wp
