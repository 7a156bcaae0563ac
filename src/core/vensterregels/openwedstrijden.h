#pragma once
// The entry window's shown matches still without a result, kept as they change, so that where
// Enter goes next is found without walking the shown list: after every result, on a schedule of
// up to 70,000 matches. The open positions are a bitset in levels of 64-bit words, each level
// marking which words of the one below hold an open match: finding the next one and changing
// one both take a step per level (three for 70,000).
#include "model/uitslag.h"

#include <QtGlobal>

#include <cstddef>
#include <optional>
#include <vector>

namespace wp {

class openwedstrijden {
public:
    // Reads afresh which of the shown matches (`getoond`: schedule rows, in the order shown) have
    // no result in `u`.
    void bouw(const speelschema& s, const uitslagen& u, const std::vector<std::size_t>& getoond);
    // The result of match `k` changed: its place, when shown, follows `u`.
    void werkbij(const uitslagen& u, const wedstrijdsleutel& k);
    // The position in the shown list of the first open match after position `na`, wrapping round
    // to the top; `na` itself comes last. Nothing when every shown match has a result.
    std::optional<std::size_t> volgende(std::size_t na) const;

private:
    void zet(std::size_t positie, bool open);
    std::optional<std::size_t> eerstevanaf(std::size_t positie) const;

    std::size_t aantal = 0;                  // shown matches
    std::vector<std::vector<quint64>> lagen; // [0]: a bit per position; [i + 1]: a bit per word of [i]
    std::optional<wedstrijdindex> index;     // match key -> schedule row
    std::vector<qint32> plek;                // schedule row -> shown position + 1, or 0
};

} // namespace wp
