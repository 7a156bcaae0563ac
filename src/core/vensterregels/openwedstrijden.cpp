/*
 * Keeps a hierarchical bitset of shown positions without a result. bouw fills it from the bottom
 * level up, werkbij translates a match key through index and plek into a position and lets zet
 * pass the change upwards, and volgende searches it. A new schedule or shown list needs bouw
 * again, since the positions and level sizes come from there.
 */
#include "vensterregels/openwedstrijden.h"

#include <bit>

namespace wp {

namespace {

constexpr quint64 bit(std::size_t i) {
    return quint64(1) << (i & 63);
}

} // namespace

void openwedstrijden::bouw(const speelschema& s, const uitslagen& u,
                           const std::vector<std::size_t>& getoond) {
    aantal = getoond.size();
    lagen.clear();
    // 70,000 positions give levels of 1094, 18 and 1 words. An empty list makes no level at all,
    // which eerstevanaf relies on aantal to catch.
    for (std::size_t n = aantal; n > 0;) {
        const std::size_t woorden = (n + 63) / 64;
        lagen.emplace_back(woorden, 0);
        if (woorden == 1)
            break;
        n = woorden;
    }
    index.emplace(s);
    plek.assign(s.rijen.size(), 0);
    for (std::size_t p = 0; p < getoond.size(); ++p) {
        const std::size_t rij = getoond[p];
        if (rij < plek.size())
            plek[rij] = qint32(p + 1);
        if (rij < s.sleutels.size() && !u.contains(s.sleutels[rij]))
            lagen[0][p / 64] |= bit(p);
    }
    // Each level above marks the words below that are not zero.
    for (std::size_t l = 0; l + 1 < lagen.size(); ++l)
        for (std::size_t w = 0; w < lagen[l].size(); ++w)
            if (lagen[l][w] != 0)
                lagen[l + 1][w / 64] |= bit(w);
}

// Reads the new state from `u`, so the result must be stored or removed there before this call.
// Matches that are not shown, and calls before bouw, change nothing.
void openwedstrijden::werkbij(const uitslagen& u, const wedstrijdsleutel& k) {
    if (!index)
        return;
    const std::optional<std::size_t> rij = index->zoek(k);
    if (!rij || *rij >= plek.size() || plek[*rij] == 0)
        return;
    zet(std::size_t(plek[*rij] - 1), !u.contains(k));
}

void openwedstrijden::zet(std::size_t positie, bool open) {
    std::size_t q = positie;
    for (std::vector<quint64>& laag : lagen) {
        quint64& woord = laag[q / 64];
        const bool was = woord != 0;
        if (open)
            woord |= bit(q);
        else
            woord &= ~bit(q);
        // A level above records only whether this word is zero, so a change that leaves that as it
        // was ends the climb.
        if ((woord != 0) == was)
            return; // the levels above stay as they are
        q /= 64;
    }
}

std::optional<std::size_t> openwedstrijden::eerstevanaf(std::size_t positie) const {
    if (positie >= aantal)
        return std::nullopt;
    // Up until a word holds an open match at or after the place sought, then down its lowest ones.
    std::size_t l = 0;
    std::size_t q = positie;
    for (;;) {
        const std::size_t w = q / 64;
        if (w >= lagen[l].size())
            return std::nullopt;
        // Masks off the bits before q, so earlier positions in the same word are not found.
        const quint64 rest = lagen[l][w] & (~quint64(0) << (q & 63));
        if (rest != 0) {
            q = w * 64 + std::size_t(std::countr_zero(rest));
            break;
        }
        if (l + 1 == lagen.size())
            return std::nullopt;
        // Word w has nothing left, so the search above starts at the bit of the next word.
        q = w + 1;
        ++l;
    }
    while (l > 0) {
        --l;
        // A set bit above guarantees a nonzero word here, so the count of trailing zeros stays
        // below 64.
        q = q * 64 + std::size_t(std::countr_zero(lagen[l][q]));
    }
    return q;
}

std::optional<std::size_t> openwedstrijden::volgende(std::size_t na) const {
    if (const std::optional<std::size_t> p = na + 1 < aantal ? eerstevanaf(na + 1) : std::nullopt)
        return p;
    // Starting again at 0 also reaches `na` itself when it is the one open match left.
    return eerstevanaf(0);
}

} // namespace wp
