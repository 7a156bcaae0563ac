#include "model/stand.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace wp {

QString rangschikkingsregel() {
    return QStringLiteral(
        "Rangschikking: punten, bij gelijke punten het onderlinge resultaat (punten, saldo, "
        "gescoord), dan saldo, dan gescoord; wie op alles gelijk staat, deelt de plaats.");
}

namespace {

struct telling {
    int gespeeld = 0, gewonnen = 0, gelijk = 0, verloren = 0, voor = 0, tegen = 0, punten = 0;
    void tel(int eigen, int ander, const puntentelling& pt) {
        ++gespeeld;
        voor += eigen;
        tegen += ander;
        if (eigen > ander) {
            ++gewonnen;
            punten += pt.winst;
        } else if (eigen == ander) {
            ++gelijk;
            punten += pt.gelijk;
        } else {
            ++verloren;
            punten += pt.verlies;
        }
    }
};

} // namespace

std::vector<standregel> berekenstand(const QStringList& teams, int poule, const uitslagen& u,
                                     const puntentelling& pt) {
    const int n = int(teams.size());
    std::vector<telling> totaal(static_cast<std::size_t>(n));
    const auto [begin, eind] = uitslagenvan(u, poule);
    const auto geldig = [n](const wedstrijdsleutel& s) {
        return s.speler1 >= 1 && s.speler1 <= n && s.speler2 >= 1 && s.speler2 <= n && s.speler1 != s.speler2;
    };
    for (auto it = begin; it != eind; ++it) {
        if (!geldig(it->first))
            continue;
        totaal[std::size_t(it->first.speler1 - 1)].tel(it->second.score1, it->second.score2, pt);
        totaal[std::size_t(it->first.speler2 - 1)].tel(it->second.score2, it->second.score1, pt);
    }

    // The mini table: only matches between two teams with the same points count, once for each
    // group level on points. A team alone on its points has nothing to compare and keeps zeros.
    std::vector<telling> onderling(static_cast<std::size_t>(n));
    for (auto it = begin; it != eind; ++it) {
        const wedstrijdsleutel& s = it->first;
        if (!geldig(s))
            continue;
        const auto a = std::size_t(s.speler1 - 1), b = std::size_t(s.speler2 - 1);
        if (totaal[a].punten != totaal[b].punten)
            continue;
        onderling[a].tel(it->second.score1, it->second.score2, pt);
        onderling[b].tel(it->second.score2, it->second.score1, pt);
    }

    using sleutel = std::array<int, 6>;
    std::vector<sleutel> sleutels(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < std::size_t(n); ++i) {
        const telling& t = totaal[i];
        const telling& m = onderling[i];
        sleutels[i] = {t.punten, m.punten, m.voor - m.tegen, m.voor, t.voor - t.tegen, t.voor};
    }
    std::vector<int> volgorde(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        volgorde[std::size_t(i)] = i;
    // Stable: teams equal on the whole key keep list order.
    std::stable_sort(volgorde.begin(), volgorde.end(),
                     [&](int x, int y) { return sleutels[std::size_t(x)] > sleutels[std::size_t(y)]; });

    std::vector<standregel> uit;
    uit.reserve(std::size_t(n));
    for (std::size_t r = 0; r < volgorde.size(); ++r) {
        const auto i = std::size_t(volgorde[r]);
        const telling& t = totaal[i];
        standregel regel{
            int(i) + 1, teams.at(qsizetype(i)), t.gespeeld, t.gewonnen, t.gelijk, t.verloren, t.voor,
            t.tegen,    t.voor - t.tegen,       t.punten,   int(r) + 1};
        if (r > 0 && sleutels[std::size_t(volgorde[r - 1])] == sleutels[i])
            regel.plaats = uit.back().plaats;
        uit.push_back(regel);
    }
    return uit;
}

} // namespace wp
