#pragma once
// The windows' column layout arithmetic, in twips, as exact fractions (doubles). The window rounds
// to pixels only when it places a control, so these values are what the layout means.
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace wp {

struct kolom {
    double links = 0;
    double breedte = 0;
};

// Pools 1..n side by side: n + 1 equal gaps share 20 % of `breedte`, the n columns the rest.
std::vector<kolom> pouleindeling(double breedte, int n);

struct knoppenplaats {
    std::array<kolom, 4> boven{}; // compouleplus, compoulemin, comveldplus, comveldmin
    double ondertop = 0;          // top of the lower button row
    double opmerkingtop = 0;      // top of the help line
    double opmerkingbreedte = 0;
};

knoppenplaats knoppenindeling(double breedte, double hoogte);

// Left edges of fields 1..n of width `veldbreedte`, spread with n + 1 equal gaps.
std::vector<double> veldindeling(double breedte, int n, double veldbreedte);

// The main window's places that do not follow its size (twips, inside the window).
namespace hoofdmaten {
constexpr double veldtop = 3600;
constexpr double veldhoogte = 480;      // and width
constexpr double onderrij = 1500;       // the lower button row stands this far above H
constexpr double onderrechts = 7575;    // right edge of the lower row, "&Schema genereren"
constexpr double rand = 100;            // outer size - layout size (vensterbreedte, vensterhoogte)
constexpr double vinkrij = 300;         // the draw's check box stands this far above the lower row
constexpr double opmerkinghoogte = 570; // the help line: two lines, so a long help text wraps
} // namespace hoofdmaten

struct afmeting {
    double breedte = 0;
    double hoogte = 0;
};

// The smallest outer size of the main window at which no controls overlap: the lower button row
// clears the field icons and lies within the width. Also its height at start.
afmeting minimumhoofdvenster();

// The caption of a pool's tick box given `ruimte`, the width beside the box, with `breedte`
// measuring a text in the same unit: "Poule A" when it fits, otherwise the letter alone.
QString vinkbijschrift(const QString& letter, double ruimte,
                       const std::function<double(const QString&)>& breedte);

// Whole column widths that fill `beschikbaar` exactly: each column grows in proportion to its
// wish (`gewenst`), or shrinks in proportion to what it has above its `minimum`, and never below
// that. When even the minimums do not fit, the minimums.
std::vector<int> passendekolommen(const std::vector<int>& gewenst, const std::vector<int>& minimum,
                                  int beschikbaar);

// Where a window of inside size `maat` at `plek` (its outer top left) goes to lie wholly in `vrij`,
// the screen's free area, with its frame `rand` (outer size minus inside size): the inside rect.
// It shrinks to the screen, never below `minimum`, and moves in as little as it must.
QRect binnenscherm(const QRect& vrij, const QPoint& plek, const QSize& maat, const QSize& rand,
                   const QSize& minimum);

} // namespace wp
