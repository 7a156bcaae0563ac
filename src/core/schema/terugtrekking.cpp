/*
 * Turns a team's withdrawal into forfeits and keeps them in step with the bracket. A withdrawal
 * first enters the team's open pool matches through voerin(), then marks the team in
 * s.teruggetrokken. After that it alternates between looking for final-round forfeits that are due
 * and entering them, until none is left. The marks are the shared state: the search for
 * final-round forfeits reads nothing else to know who is out. Pools and teams are numbered from 1
 * throughout, so each lookup in s.teams subtracts 1.
 */
#include "schema/terugtrekking.h"

#include "model/eindronde.h"

#include <algorithm>
#include <optional>

namespace wp {

namespace {

// The result of a forfeit for a match in which the withdrawn team holds slot `slot` (0: Speler 1).
uitslag verloren(const uitslag& score, int slot) {
    // A forfeit score has the winner's goals first, so it is turned round when the withdrawn team
    // is Speler 1: 3-0 becomes 0-3 for slot 0 and stays 3-0 for slot 1.
    return slot == 0 ? uitslag{score.score2, score.score1} : uitslag{score.score1, score.score2};
}

// The final-round forfeits due now: matches without a result, both teams known, one of them
// withdrawn; each lost by the withdrawn team (when both are, by Speler 1).
std::vector<uitslagwijziging> eindforfaits(const speelschema& s, const uitslagen& u,
                                           const puntentelling& telling) {
    std::vector<uitslagwijziging> uit;
    if (s.teruggetrokken.empty() || s.eindronde.aantal == 0)
        return uit;
    const eindronde e = berekeneindronde(s, u, telling);
    for (const eindwedstrijd& w : e.wedstrijden) {
        // A match that already has a result is left alone, so a played match keeps its score and a
        // forfeit entered in an earlier pass is not found again.
        if (!w.echt || !w.team[0] || !w.team[1] || u.contains(w.sleutel()))
            continue;
        for (int slot = 0; slot < 2; ++slot) {
            const eindteam& t = *w.team[std::size_t(slot)];
            const auto terug =
                std::find_if(s.teruggetrokken.begin(), s.teruggetrokken.end(),
                             [&](const terugtrekking& x) { return x.poule == t.poule && x.team == t.team; });
            if (terug != s.teruggetrokken.end()) {
                uit.push_back({w.sleutel(), verloren(terug->score, slot)});
                // One change per match: without this stop, a match between two withdrawn teams
                // would be listed twice, with opposite winners.
                break;
            }
        }
    }
    return uit;
}

// Enters the final-round forfeits due, round after round (a forfeit decides who meets whom next).
void volgeindronde(speelschema& s, uitslagen& u, const puntentelling& telling, terugtrekgevolg& g) {
    // Each pass settles at least one match; the bracket has no more matches than the schedule rows.
    for (std::size_t ronde = 0; ronde <= s.rijen.size(); ++ronde) {
        // Worked out afresh in each pass, because the forfeits just entered may have put a
        // withdrawn team's next opponent, or the team itself, into a later match.
        const std::vector<uitslagwijziging> w = eindforfaits(s, u, telling);
        if (w.empty())
            return;
        leesuitkomst<invoergevolg> r = voerin(s, u, telling, w);
        // A refusal ends the passes without an error; `g` then holds just what earlier passes
        // entered.
        if (!r)
            return;
        g.reglementair.insert(g.reglementair.end(), w.begin(), w.end());
        g.vervallen.insert(g.vervallen.end(), r->vervallen.begin(), r->vervallen.end());
    }
}

} // namespace

QString reglementairfout(const uitslag& score) {
    // With score1 above score2, an upper limit on the first and a lower limit on the second bound
    // both: 3-1 passes, while 2-2, 0-1 and 1-(-1) are refused.
    if (score.heeftbeslissing() || score.score1 <= score.score2 || score.score1 > maxscore ||
        score.score2 < 0)
        return QStringLiteral(
                   "%1 kan geen reglementaire uitslag zijn: de score van de winnaar staat voorop en is "
                   "hoger, bijvoorbeeld 1-0.")
            .arg(uitslagtekst(score));
    return {};
}

bool isteruggetrokken(const speelschema& s, int poule, int team) {
    return std::any_of(s.teruggetrokken.begin(), s.teruggetrokken.end(),
                       [&](const terugtrekking& t) { return t.poule == poule && t.team == team; });
}

std::optional<int> teamvan(const speelschema& s, int poule, const QString& naam) {
    if (poule < 1 || std::size_t(poule) > s.teams.size())
        return std::nullopt;
    const QStringList& lijst = s.teams[std::size_t(poule - 1)];
    const QString gezocht = naam.trimmed();
    for (qsizetype i = 0; i < lijst.size(); ++i)
        if (lijst[i].trimmed() == gezocht)
            return int(i + 1);
    return std::nullopt;
}

QString teruggetrokkennaam(const speelschema& s, int poule, int team) {
    QString naam;
    // Numbers outside the schedule leave the name empty instead of indexing past the lists; the
    // pool is still named.
    if (poule >= 1 && std::size_t(poule) <= s.teams.size() && team >= 1 &&
        team <= s.teams[std::size_t(poule - 1)].size())
        naam = s.teams[std::size_t(poule - 1)][team - 1].trimmed();
    return QStringLiteral("%1 (poule %2)").arg(naam, poulenaam(poule));
}

leesuitkomst<terugtrekgevolg> toetsterugtrekking(const speelschema& s, const uitslagen& u,
                                                 const puntentelling& telling, int poule, int team,
                                                 const uitslag& score) {
    // Tried on copies: the forfeits can change the bracket, and only entering them shows how.
    speelschema proef = s;
    uitslagen proefuitslagen = u;
    return trekterug(proef, proefuitslagen, telling, poule, team, score);
}

leesuitkomst<terugtrekgevolg> trekterug(speelschema& s, uitslagen& u, const puntentelling& telling, int poule,
                                        int team, const uitslag& score) {
    using uit = leesuitkomst<terugtrekgevolg>;
    if (poule < 1 || std::size_t(poule) > s.teams.size())
        return uit::mislukt(QStringLiteral("Het schema heeft geen poule %1.").arg(poulenaam(poule)));
    if (team < 1 || team > s.teams[std::size_t(poule - 1)].size())
        return uit::mislukt(QStringLiteral("Poule %1 heeft geen team %2.").arg(poulenaam(poule)).arg(team));
    if (isteruggetrokken(s, poule, team))
        return uit::mislukt(
            QStringLiteral("%1 is al teruggetrokken.").arg(teruggetrokkennaam(s, poule, team)));
    if (const QString f = reglementairfout(score); !f.isEmpty())
        return uit::mislukt(f);

    terugtrekgevolg g;
    // The pool matches come first in the keys, so stopping here keeps final-round keys out; their
    // slots hold other numbers than a pool's teams.
    const std::size_t n = std::min(poulewedstrijden(s), s.sleutels.size());
    for (std::size_t i = 0; i < n; ++i) {
        const wedstrijdsleutel& k = s.sleutels[i];
        if (k.poule != poule || (k.speler1 != team && k.speler2 != team) || u.contains(k))
            continue;
        // With score 1-0 and team 2 withdrawn, a match 2 against 4 is entered as 0-1 and a match 3
        // against 2 as 1-0.
        g.reglementair.push_back({k, verloren(score, k.speler1 == team ? 0 : 1)});
    }
    if (!g.reglementair.empty()) {
        leesuitkomst<invoergevolg> r = voerin(s, u, telling, g.reglementair);
        // The mark is not set yet and voerin() changes nothing when it refuses, so returning here
        // leaves both `s` and `u` as they were.
        if (!r)
            return uit::mislukt(r.fout());
        g.vervallen = r->vervallen;
    }
    // The mark has to be in place before the final round is followed, or this team's matches there
    // would not be seen as forfeits.
    s.teruggetrokken.push_back({poule, team, score});
    volgeindronde(s, u, telling, g);
    return g;
}

invoergevolg trekterugtrekkingin(speelschema& s, uitslagen& u, const puntentelling& telling, int poule,
                                 int team, const std::vector<uitslagwijziging>& reglementair) {
    std::erase_if(s.teruggetrokken,
                  [&](const terugtrekking& t) { return t.poule == poule && t.team == team; });
    std::vector<uitslagwijziging> wis;
    for (const uitslagwijziging& w : reglementair) {
        const auto it = u.find(w.sleutel);
        // A forfeit that was cleared or replaced by a different score since then is skipped, so a
        // later correction survives.
        if (it != u.end() && w.score && it->second == *w.score)
            wis.push_back({w.sleutel, std::nullopt});
    }
    // Clearing never needs the bracket's teams, so the entry path takes it.
    leesuitkomst<invoergevolg> r = voerin(s, u, telling, wis);
    // The mark is already gone by now; if the clearing is refused, the caller gets an empty
    // consequence and the results stay.
    return r ? std::move(r).waarde() : invoergevolg{};
}

terugtrekgevolg volgterugtrekkingen(speelschema& s, uitslagen& u, const puntentelling& telling) {
    terugtrekgevolg g;
    volgeindronde(s, u, telling, g);
    return g;
}

std::vector<terugtrekking> draagterugtrekkingenover(const speelschema& oud, const speelschema& nieuw) {
    std::vector<terugtrekking> uit;
    for (const terugtrekking& t : oud.teruggetrokken) {
        // Pool 0 would wrap round to a huge index here, which the size check below then rejects.
        const std::size_t p = std::size_t(t.poule - 1);
        if (p >= oud.teams.size() || t.team < 1 || t.team > oud.teams[p].size())
            continue;
        const QString naam = oud.teams[p][t.team - 1].trimmed();
        // The old position is tried first, so a name that occurs more than once in the new
        // schedule still keeps its withdrawal if it stands there.
        if (p < nieuw.teams.size() && t.team <= nieuw.teams[p].size() &&
            nieuw.teams[p][t.team - 1].trimmed() == naam) {
            uit.push_back(t);
            continue;
        }
        std::optional<terugtrekking> elders;
        int gevonden = 0;
        for (std::size_t q = 0; q < nieuw.teams.size(); ++q)
            for (qsizetype i = 0; i < nieuw.teams[q].size(); ++i)
                if (nieuw.teams[q][i].trimmed() == naam) {
                    // The search runs on after a hit, because the count must show whether the name
                    // is unique; `elders` holds the last hit and is used only when the count is 1.
                    ++gevonden;
                    elders = terugtrekking{int(q + 1), int(i + 1), t.score};
                }
        // Each team is withdrawn once: not twice where two withdrawn teams met one name.
        if (gevonden == 1 && std::none_of(uit.begin(), uit.end(), [&](const terugtrekking& w) {
                return w.poule == elders->poule && w.team == elders->team;
            }))
            uit.push_back(*elders);
    }
    return uit;
}

} // namespace wp
