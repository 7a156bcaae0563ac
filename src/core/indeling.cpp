/*
 * Computes positions for columns, buttons and fields by dividing the given width; fewer than one
 * column or field gives an empty list.
 */
#include "indeling.h"

#include <cstddef>

namespace wp {

std::vector<kolom> pouleindeling(double breedte, int n) {
    std::vector<kolom> uit;
    if (n < 1)
        return uit;
    // For width 1000 and 4 columns the gap is 200 / 5 = 40 and each column (1000 - 200) / 4 = 200,
    // giving left edges 40, 280, 520 and 760.
    const double tussen = 0.2 * breedte / (n + 1);
    const double c = (breedte - (n + 1) * tussen) / n;
    for (int i = 1; i <= n; ++i)
        uit.push_back({i * tussen + (i - 1) * c, c});
    return uit;
}

knoppenplaats knoppenindeling(double breedte, double hoogte) {
    knoppenplaats k;
    for (int i = 0; i < 4; ++i)
        k.boven[static_cast<size_t>(i)] = {i * breedte / 4, breedte / 4};
    k.ondertop = hoogte - 1500;
    k.opmerkingtop = hoogte - 990;
    k.opmerkingbreedte = breedte;
    return k;
}

std::vector<double> veldindeling(double breedte, int n, double veldbreedte) {
    std::vector<double> uit;
    if (n < 1)
        return uit;
    const double tussen = (breedte - n * veldbreedte) / (n + 1);
    for (int k = 1; k <= n; ++k)
        uit.push_back(k * tussen + (k - 1) * veldbreedte);
    return uit;
}

} // namespace wp
