#pragma once
// The windows' column layout arithmetic, in twips, as exact fractions (doubles). The window rounds
// to pixels only when it places a control, so these values are what the layout means.
#include <array>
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

} // namespace wp
