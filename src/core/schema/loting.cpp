#include "schema/loting.h"

#include <utility>

namespace wp {

double lotgenerator::volgende() {
    // splitmix64; the top 53 bits give a double uniformly spread over [0, 1).
    toestand += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = toestand;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return double(z >> 11) * 0x1.0p-53;
}

void loot(std::vector<QStringList>& poules, lotgenerator& generator) {
    const int aantal = int(poules.size());
    if (aantal == 0)
        return;
    std::vector<qsizetype> grootte;
    QStringList namen;
    for (const QStringList& p : poules) {
        grootte.push_back(p.size());
        namen.append(p);
    }
    for (QStringList& p : poules)
        p.clear();
    for (const QString& naam : namen) {
        // Redraw while the pool drawn is full; some pool always has room for the next name.
        for (;;) {
            int p = int(aantal * generator.volgende());
            if (p >= aantal) // guard against rounding at the top of [0, 1)
                p = aantal - 1;
            if (poules[std::size_t(p)].size() < grootte[std::size_t(p)]) {
                poules[std::size_t(p)].append(naam);
                break;
            }
        }
    }
}

void lotingherstel::onthoud(std::vector<QStringList> voor, std::vector<QStringList> na) {
    voorloting = std::move(voor);
    naloting = std::move(na);
}

bool lotingherstel::kanherstellen(const std::vector<QStringList>& nu) const {
    return naloting && *naloting == nu;
}

std::optional<std::vector<QStringList>> lotingherstel::herstel(const std::vector<QStringList>& nu) {
    const bool kan = kanherstellen(nu);
    naloting.reset();
    if (!kan)
        return std::nullopt;
    return std::exchange(voorloting, {});
}

} // namespace wp
