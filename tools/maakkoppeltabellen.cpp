// Writes the pairing tables poule<n>.dat (single round robin) and poule<n>D.dat (double) for
// n = 2..99 into the folder given. The placer takes each pool's next record and never skips
// ahead, so the order is chosen for the largest gap between two matches of one team: then a
// pool can fill that many fields of a round without blocking itself.
//
// Even n: circle method, fixed team's match first, then the other pairs by increasing chord
// length; any n/2 - 1 consecutive records have different teams, across rounds too. Odd n: the
// (n-1)/2 Walecki Hamiltonian cycles, each listed as every second edge going round twice; any
// (n-1)/2 consecutive records have different teams. The second leg repeats the first with the
// teams swapped (for odd n each cycle is listed backwards, since no order with that gap is
// cyclic).
#include "bestanden/koppeltabel.h"

#include <QDir>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

using paar = std::pair<int, int>; // 0-based teams, first one plays at home

// Every window of `breedte` consecutive records in `reeks` from `vanaf` on has distinct teams.
bool vrijvanaf(const std::vector<paar>& reeks, std::size_t vanaf, int breedte, int teams) {
    std::vector<int> laatst(std::size_t(teams), -1000000);
    for (std::size_t i = 0; i < reeks.size(); ++i) {
        for (const int t : {reeks[i].first, reeks[i].second}) {
            if (i >= vanaf && int(i) - laatst[std::size_t(t)] < breedte)
                return false;
            laatst[std::size_t(t)] = int(i);
        }
    }
    return true;
}

// Even n: n - 1 rounds of n/2 matches. Team n - 1 is fixed; the others stand on a circle.
// Orientation: the fixed team alternates home and away, a chord of odd length has its upper end
// at home, of even length its lower end; this gives the minimum of n - 2 breaks.
std::vector<paar> evenheen(int n) {
    const int rondes = n - 1;
    const int vast = n - 1;
    std::vector<paar> uit;
    for (int r = 0; r < rondes; ++r) {
        uit.push_back(r % 2 == 0 ? paar{vast, r} : paar{r, vast});
        for (int k = 1; k < n / 2; ++k) {
            const int laag = ((r - k) % rondes + rondes) % rondes;
            const int hoog = (r + k) % rondes;
            uit.push_back(k % 2 == 1 ? paar{hoog, laag} : paar{laag, hoog});
        }
    }
    return uit;
}

// Odd n = 2m + 1: Walecki's m Hamiltonian cycles (a hub and 2m points on a circle, each cycle a
// zigzag across the circle), each oriented along the cycle.
std::vector<std::vector<paar>> walecki(int n) {
    const int m = (n - 1) / 2;
    const int punten = 2 * m;
    const int hub = punten;
    std::vector<std::vector<paar>> cycli;
    for (int i = 0; i < m; ++i) {
        std::vector<int> v{hub, i};
        for (int k = 1; int(v.size()) < n; ++k) {
            v.push_back((i + k) % punten);
            if (int(v.size()) < n)
                v.push_back(((i - k) % punten + punten) % punten);
        }
        std::vector<paar> randen;
        for (int j = 0; j < n; ++j)
            randen.push_back({v[std::size_t(j)], v[std::size_t((j + 1) % n)]});
        cycli.push_back(std::move(randen));
    }
    return cycli;
}

// Every second edge of a cycle of odd length, going round twice, from edge `begin`.
std::vector<paar> omdeandere(const std::vector<paar>& randen, int begin, bool achteruit, bool omgedraaid) {
    const int n = int(randen.size());
    std::vector<paar> uit;
    for (int j = 0; j < n; ++j)
        uit.push_back(randen[std::size_t((begin + 2 * j) % n)]);
    if (achteruit)
        std::reverse(uit.begin(), uit.end());
    if (omgedraaid)
        for (paar& p : uit)
            std::swap(p.first, p.second);
    return uit;
}

// Appends cycle after cycle, each from the first starting edge that keeps the gap across the
// joint; the first start always works in practice, the search only guards the joints.
bool voegcyclitoe(std::vector<paar>& reeks, const std::vector<std::vector<paar>>& cycli, int n,
                  bool tweedehelft) {
    const int gat = (n - 1) / 2;
    for (const auto& randen : cycli) {
        bool gelukt = false;
        for (int begin = 0; begin < n && !gelukt; ++begin) {
            std::vector<paar> proef = reeks;
            const std::size_t naad = proef.size() >= std::size_t(gat) ? proef.size() - std::size_t(gat) : 0;
            const std::vector<paar> blok = omdeandere(randen, begin, tweedehelft, tweedehelft);
            proef.insert(proef.end(), blok.begin(), blok.end());
            if (vrijvanaf(proef, naad, gat, n)) {
                reeks = std::move(proef);
                gelukt = true;
            }
        }
        if (!gelukt)
            return false;
    }
    return true;
}

struct tabellen {
    std::vector<paar> enkel, dubbel;
    int perronde = 1;
};

tabellen maak(int n) {
    tabellen t;
    if (n % 2 == 0) {
        t.perronde = n / 2;
        t.enkel = evenheen(n);
        t.dubbel = t.enkel;
        for (const paar& p : t.enkel)
            t.dubbel.push_back({p.second, p.first});
    } else {
        t.perronde = (n - 1) / 2;
        const auto cycli = walecki(n);
        if (!voegcyclitoe(t.enkel, cycli, n, false))
            return {};
        t.dubbel = t.enkel;
        if (!voegcyclitoe(t.dubbel, cycli, n, true))
            return {};
    }
    return t;
}

// Field `nr` holds the round number; a double table of 51 or more teams has more rounds than two
// digits hold, so after 99 the count starts again at 1 (a round stays a run of equal numbers).
std::vector<wp::koppelrecord> records(const std::vector<paar>& reeks, int perronde) {
    std::vector<wp::koppelrecord> uit;
    uit.reserve(reeks.size());
    for (std::size_t i = 0; i < reeks.size(); ++i)
        uit.push_back(
            wp::koppelrecord::maak(int(i) / perronde % 99 + 1, reeks[i].first + 1, reeks[i].second + 1));
    return uit;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "gebruik: maakkoppeltabellen MAP\n");
        return 2;
    }
    const QDir map(QString::fromLocal8Bit(argv[1]));
    for (int n = 2; n <= 99; ++n) {
        const tabellen t = maak(n);
        if (t.enkel.empty()) {
            std::fprintf(stderr, "maakkoppeltabellen: geen volgorde gevonden voor %d teams\n", n);
            return 1;
        }
        for (const bool dubbel : {false, true}) {
            const wp::schrijfuitkomst s =
                wp::schrijfkoppeltabel(map.filePath(wp::koppeltabelnaam(n, dubbel)),
                                       records(dubbel ? t.dubbel : t.enkel, t.perronde));
            if (!s) {
                std::fprintf(stderr, "%s\n", qPrintable(s.fout()));
                return 1;
            }
        }
    }
    return 0;
}
