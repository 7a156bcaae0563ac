// Measures how well the pairing tables in a folder fill the fields, by running the placer that
// generation runs (plaats) over a grid of competitions:
//  - one pool of n teams on floor(n/2)..7 fields: rounds against the round-robin minimum;
//  - 1..4 pools, every ordered combination of sizes 3..12, 1..7 fields, all pools Enkel or all
//    Dubbel, several matches per pool per round allowed or not: rounds against the lower bound
//    max(ceil(matches / fields), each pool's own minimum), and the share of back-to-back matches
//    (a team's next match in the very next round).
#include "basis/werkmap.h"
#include "bestanden/koppeltabel.h"
#include "schema/generatie.h"
#include "schema/plaatser.h"

#include <QString>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct tabel {
    std::vector<wp::koppel> enkel, dubbel;
};

// A pool's own minimum number of rounds.
int eigenminimum(int n, bool dubbel, bool meerdaneen, int wedstrijden) {
    // With one match per round the pool needs as many rounds as it has matches: 4 teams Enkel take
    // 6.
    if (!meerdaneen)
        return wedstrijden;
    // For odd n one team sits out each round, which costs an extra round: 5 teams need 5 rounds
    // Enkel and 10 Dubbel, 6 teams need 5 and 10 as well.
    return (n % 2 == 0 ? n - 1 : n) * (dubbel ? 2 : 1);
}

struct uitslag {
    int rondes = 0;
    long rugaanrug = 0;   // consecutive appearances of a team in consecutive rounds
    long opvolgingen = 0; // consecutive appearances of a team
};

// Runs one competition through the placer and derives the round count and the back-to-back figures
// from the placements. Each size in grootten must be an index of tabellen; a size may occur more
// than once, as every pool gets its own team numbers.
uitslag speel(const std::vector<int>& grootten, const std::vector<tabel>& tabellen, bool dubbel, int velden,
              bool meerdaneen) {
    std::vector<std::vector<wp::teampaar>> poules;
    int basis = 0;
    for (const int n : grootten) {
        const auto& k = dubbel ? tabellen[std::size_t(n)].dubbel : tabellen[std::size_t(n)].enkel;
        std::vector<wp::teampaar> p;
        // Table teams count from 1 within their pool, the placer's from 0 across all pools. After
        // a first pool of 4, team 1 of the second pool becomes 4 + 1 - 1 = 4.
        for (const wp::koppel& m : k)
            p.push_back({basis + m.speler1 - 1, basis + m.speler2 - 1});
        poules.push_back(std::move(p));
        basis += n;
    }
    const std::vector<wp::plaatsing> pl = wp::plaats(poules, basis, velden, meerdaneen);
    uitslag u;
    // Zero marks a team that has not appeared yet, so this relies on rounds being numbered from 1.
    std::vector<int> laatst(std::size_t(basis), 0);
    std::vector<int> gespeeld(poules.size(), 0);
    for (const wp::plaatsing& x : pl) {
        // The match is recovered by counting the pool's placements so far, which holds only
        // because the placer takes each pool's records in table order.
        const wp::teampaar& m = poules[std::size_t(x.poule)][std::size_t(gespeeld[std::size_t(x.poule)]++)];
        for (const int t : {m.team1, m.team2}) {
            if (laatst[std::size_t(t)] > 0) {
                ++u.opvolgingen;
                if (x.ronde - laatst[std::size_t(t)] == 1)
                    ++u.rugaanrug;
            }
            laatst[std::size_t(t)] = x.ronde;
        }
        // The last placement's round serves as the total, so the placements must come in round
        // order; the differences taken above need that too.
        u.rondes = x.ronde;
    }
    return u;
}

// Running totals over many competitions. The field meerdaneen1 counts results more than one round
// above the bound and has nothing to do with the meerdaneen setting.
struct telling {
    long competities = 0, opgrens = 0, meerdaneen1 = 0;
    int slechtste = 0;
    double ratiosom = 0;
    long rugaanrug = 0, opvolgingen = 0;
    void tel(int rondes, int grens, const uitslag& u) {
        ++competities;
        if (rondes == grens)
            ++opgrens;
        if (rondes > grens + 1)
            ++meerdaneen1;
        slechtste = std::max(slechtste, rondes - grens);
        // The bound must not be zero; the smallest that occurs here is 1, for two teams playing
        // Enkel.
        ratiosom += double(rondes) / grens;
        rugaanrug += u.rugaanrug;
        opvolgingen += u.opvolgingen;
    }
    // Needs at least one counted competition, as it divides by competities. Only opvolgingen is
    // guarded against zero, which occurs when no team plays twice.
    void druk(const char* naam) const {
        std::printf(
            "%-28s %8ld competitions  mean ratio %.5f  at bound %6.2f%%  worst +%d  more than +1: %ld  "
            "back-to-back %.2f%%\n",
            naam, competities, ratiosom / double(competities), 100.0 * double(opgrens) / double(competities),
            slechtste, meerdaneen1, 100.0 * double(rugaanrug) / double(std::max(opvolgingen, 1L)));
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "gebruik: meetkoppeltabellen MAP\n");
        return 2;
    }
    const wp::werkmap map(QString::fromLocal8Bit(argv[1]));
    // Indexed directly by team count, so entries 0 and 1 stay empty.
    std::vector<tabel> tabellen(100);
    for (int n = 2; n <= 99; ++n) {
        const wp::leesuitkomst<int> w = wp::aantalwedstrijden(map, n);
        if (!w) {
            std::fprintf(stderr, "%s\n", qPrintable(w.fout()));
            return 1;
        }
        for (const bool d : {false, true}) {
            // The expected record count for a double table is twice that of the single one.
            wp::leesuitkomst<std::vector<wp::koppel>> k =
                wp::leeskoppeltabel(map.pad(wp::koppeltabelnaam(n, d)), d ? 2 * *w : *w, n);
            if (!k) {
                std::fprintf(stderr, "%s\n", qPrintable(k.fout()));
                return 1;
            }
            (d ? tabellen[std::size_t(n)].dubbel : tabellen[std::size_t(n)].enkel) = std::move(k).waarde();
        }
    }

    // One pool with enough fields for a full round: the round-robin minimum, exactly.
    int afwijkend = 0, gevallen = 0;
    // With 15 teams a full round takes 7 matches, the largest that fits the 7 fields tried here.
    for (int n = 2; n <= 15; ++n)
        for (int velden = std::max(1, n / 2); velden <= 7; ++velden)
            for (const bool d : {false, true}) {
                ++gevallen;
                // The match count is passed as 0 because it is ignored when several matches per
                // round are allowed.
                const int grens = eigenminimum(n, d, true, 0);
                const int r = speel({n}, tabellen, d, velden, true).rondes;
                if (r != grens) {
                    ++afwijkend;
                    std::printf("one pool of %d, %d fields, %s: %d rounds, minimum %d\n", n, velden,
                                d ? "Dubbel" : "Enkel", r, grens);
                }
            }
    std::printf(
        "one pool of 2..15 teams on n/2..7 fields, both modes: %d of %d cases at the round-robin minimum\n",
        gevallen - afwijkend, gevallen);

    // One pool of 2..99 teams on 1..7 fields: against max(ceil(matches / fields), minimum).
    telling enkelepoule;
    for (int n = 2; n <= 99; ++n)
        for (int velden = 1; velden <= 7; ++velden)
            for (const bool d : {false, true}) {
                const int w =
                    int((d ? tabellen[std::size_t(n)].dubbel : tabellen[std::size_t(n)].enkel).size());
                // Adding velden - 1 rounds the division up. Five teams Enkel have 10 matches: on 3
                // fields that gives 12 / 3 = 4, so the pool's own minimum of 5 decides; on 1 field
                // the 10 matches do.
                const int grens = std::max((w + velden - 1) / velden, eigenminimum(n, d, true, w));
                const uitslag u = speel({n}, tabellen, d, velden, true);
                enkelepoule.tel(u.rondes, grens, u);
            }
    enkelepoule.druk("one pool 2..99, 1..7 fields");

    // The grid.
    telling alles, perinstelling[2][2]; // [dubbel][meerdaneen]
    std::vector<int> grootten;
    for (int aantal = 1; aantal <= 4; ++aantal) {
        grootten.assign(std::size_t(aantal), 3);
        for (;;) {
            for (int velden = 1; velden <= 7; ++velden)
                for (const bool d : {false, true})
                    for (const bool meer : {true, false}) {
                        int totaal = 0, grens = 0;
                        for (const int n : grootten) {
                            const int w =
                                int((d ? tabellen[std::size_t(n)].dubbel : tabellen[std::size_t(n)].enkel)
                                        .size());
                            totaal += w;
                            // Pools play side by side, so their minima combine by maximum, while
                            // their matches share the fields and are summed.
                            grens = std::max(grens, eigenminimum(n, d, meer, w));
                        }
                        // Pools of 4 and 5 teams Enkel on 3 fields: 6 + 10 = 16 matches need 6
                        // rounds, more than the minima 3 and 5, so the bound is 6.
                        grens = std::max(grens, (totaal + velden - 1) / velden);
                        const uitslag u = speel(grootten, tabellen, d, velden, meer);
                        alles.tel(u.rondes, grens, u);
                        perinstelling[d][meer].tel(u.rondes, grens, u);
                    }
            // Steps grootten like an odometer with the first pool turning fastest: {12, 3}
            // overflows to 13, resets to 3 and carries, giving {3, 4}. A carry out of the last
            // pool means all 10^aantal combinations have been played.
            std::size_t i = 0;
            while (i < grootten.size() && ++grootten[i] > 12)
                grootten[i++] = 3;
            if (i == grootten.size())
                break;
        }
    }
    alles.druk("grid, all");
    perinstelling[0][1].druk("grid, Enkel, several");
    perinstelling[1][1].druk("grid, Dubbel, several");
    perinstelling[0][0].druk("grid, Enkel, one per round");
    perinstelling[1][0].druk("grid, Dubbel, one per round");
    return 0;
}
