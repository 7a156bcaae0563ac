/*
 * Joins the schedule's rows, their keys and the entered results into match records, then derives
 * from those what the venue outputs need. wedstrijdoverzicht() comes first; vuleindronde() may
 * then add the final-round teams in place, and has to do so before teamoverzichten(), which files
 * those matches under the teams found there. The team records point into the match vector, so that
 * vector must outlive them and not be resized. allestanden() works from the schedule and results
 * directly.
 */
#include "model/wedstrijdoverzicht.h"

#include "basis/tekst.h"

#include <algorithm>
#include <set>

namespace wp {

namespace {

// A final-round key has pool 0 and holds bracket numbers instead of list positions; it fails the
// first test, so the row's own text is used.
QString naamvan(const speelschema& s, int poule, int team, const QString& rijtekst) {
    if (poule >= 1 && std::size_t(poule) <= s.teams.size()) {
        const QStringList& lijst = s.teams[std::size_t(poule - 1)];
        if (team >= 1 && team <= lijst.size())
            return kaal(lijst.at(team - 1));
    }
    return kaal(rijtekst);
}

} // namespace

std::vector<overzichtwedstrijd> wedstrijdoverzicht(const speelschema& s, const uitslagen& u) {
    std::vector<overzichtwedstrijd> uit;
    const std::size_t aantal = std::min(s.rijen.size(), s.sleutels.size());
    uit.reserve(aantal);
    for (std::size_t i = 0; i < aantal; ++i) {
        const schemarij& rij = s.rijen[i];
        const wedstrijdsleutel& k = s.sleutels[i];
        overzichtwedstrijd w;
        w.nr = int(i + 1);
        w.ronde = zonderblanks(rij[1]);
        w.tijd = zonderblanks(rij[2]);
        w.poule = k.poule;
        bool getal = false;
        const int veld = zonderblanks(rij[4]).toInt(&getal);
        w.veld = getal && veld > 0 ? veld : 0;
        w.sleutel = k;
        if (iseindsleutel(k))
            w.eindronde = zonderblanks(rij[3]);
        w.team1 = naamvan(s, k.poule, k.speler1, rij[5]);
        w.team2 = naamvan(s, k.poule, k.speler2, rij[6]);
        if (const auto r = u.find(k); r != u.end())
            w.score = r->second;
        uit.push_back(std::move(w));
    }
    return uit;
}

// A bracket match finds its record by number: nr 12 is looked up at index 11. That record must
// itself carry number 12 and a final-round key, which keeps bracket teams out of pool matches.
void vuleindronde(std::vector<overzichtwedstrijd>& w, const eindronde& e) {
    for (const eindwedstrijd& m : e.wedstrijden)
        if (m.echt && m.nr >= 1 && std::size_t(m.nr) <= w.size() && w[std::size_t(m.nr - 1)].nr == m.nr &&
            iseindsleutel(w[std::size_t(m.nr - 1)].sleutel))
            w[std::size_t(m.nr - 1)].eindteams = m.team;
}

QString poulekolom(const overzichtwedstrijd& w) {
    return iseindsleutel(w.sleutel) ? w.eindronde : poulenaam(w.poule);
}

std::vector<int> veldenmetwedstrijden(const std::vector<overzichtwedstrijd>& w) {
    // The set sorts and drops repeats: fields 3, 1, 3 give {1, 3}. A match without a numeric field
    // adds 0, which then comes first.
    std::set<int> velden;
    for (const overzichtwedstrijd& m : w)
        velden.insert(m.veld);
    return {velden.begin(), velden.end()};
}

std::vector<teamoverzicht> teamoverzichten(const speelschema& s, const std::vector<overzichtwedstrijd>& w) {
    std::vector<teamoverzicht> uit;
    // begin[p] is where pool p + 1 starts in uit, with the total as an extra last entry: pools of
    // 4 and 3 teams give {0, 4, 7}. Team 3 of pool 2 is then at 4 + 2 = 6, and 7 - 4 = 3 is the
    // size its position is checked against.
    std::vector<std::size_t> begin(s.teams.size() + 1, 0);
    for (std::size_t p = 0; p < s.teams.size(); ++p) {
        begin[p] = uit.size();
        for (qsizetype t = 0; t < s.teams[p].size(); ++t)
            uit.push_back({int(p) + 1, int(t) + 1, kaal(s.teams[p].at(t)), {}});
    }
    begin[s.teams.size()] = uit.size();
    for (const terugtrekking& t : s.teruggetrokken)
        if (t.poule >= 1 && std::size_t(t.poule) <= s.teams.size() && t.team >= 1 &&
            std::size_t(t.team) <= begin[std::size_t(t.poule)] - begin[std::size_t(t.poule - 1)])
            uit[begin[std::size_t(t.poule - 1)] + std::size_t(t.team - 1)].teruggetrokken = true;
    for (const overzichtwedstrijd& m : w) {
        if (iseindsleutel(m.sleutel)) {
            for (const std::optional<eindteam>& t : m.eindteams)
                if (t && t->poule >= 1 && std::size_t(t->poule) <= s.teams.size() && t->team >= 1 &&
                    std::size_t(t->team) <= begin[std::size_t(t->poule)] - begin[std::size_t(t->poule - 1)])
                    uit[begin[std::size_t(t->poule - 1)] + std::size_t(t->team - 1)].wedstrijden.push_back(
                        &m);
            continue;
        }
        const std::size_t p = std::size_t(m.poule - 1);
        if (m.poule < 1 || p >= s.teams.size())
            continue;
        const std::size_t aantal = begin[p + 1] - begin[p];
        for (const int team : {m.sleutel.speler1, m.sleutel.speler2})
            if (team >= 1 && std::size_t(team) <= aantal)
                uit[begin[p] + std::size_t(team - 1)].wedstrijden.push_back(&m);
    }
    return uit;
}

std::vector<poulestand> allestanden(const speelschema& s, const uitslagen& u, const puntentelling& telling) {
    std::vector<poulestand> uit;
    // Pools without teams are skipped, so an entry's pool is read from its number, not from its
    // place in the result.
    for (std::size_t p = 0; p < s.teams.size(); ++p)
        if (!s.teams[p].isEmpty())
            uit.push_back({int(p) + 1, berekenstand(s, int(p) + 1, u, telling)});
    return uit;
}

} // namespace wp
