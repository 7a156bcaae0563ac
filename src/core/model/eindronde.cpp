/*
 * Turns pool standings into a knock-out bracket, fills in the teams as results arrive and reads a
 * final ranking from it. berekeneindronde() checks the settings, ranks the pools, lays out the
 * first-round slots and builds the matches; vuleindronde() then walks those matches in order to
 * settle teams and winners. A match names its sources by position in the match list, so a source
 * must stand before its users. Results of the final round change who fills the bracket, not its
 * shape, and houdeindronde() relies on that to refill one bracket repeatedly while it drops
 * results that no longer fit.
 */
#include "model/eindronde.h"

#include "basis/tekst.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <tuple>

namespace wp {

// leeseindschema() compares against these texts, so changing one changes both what is written and
// what is accepted.
QString eindschemanaam(eindschema s) {
    return s == eindschema::kruis ? QStringLiteral("kruis") : QStringLiteral("rang");
}

QString eindplaatsennaam(eindplaatsen p) {
    switch (p) {
    case eindplaatsen::geen:
        return QStringLiteral("geen");
    case eindplaatsen::derde:
        return QStringLiteral("derde");
    // Leaves the switch for the return at the end, so the function gives a text on every path.
    case eindplaatsen::alle:
        break;
    }
    return QStringLiteral("alle");
}

// The match is exact, including case: "kruis" is accepted, "Kruis" gives nullopt.
std::optional<eindschema> leeseindschema(QStringView t) {
    for (const eindschema s : {eindschema::kruis, eindschema::rang})
        if (t == eindschemanaam(s))
            return s;
    return std::nullopt;
}

std::optional<eindplaatsen> leeseindplaatsen(QStringView t) {
    for (const eindplaatsen p : {eindplaatsen::geen, eindplaatsen::derde, eindplaatsen::alle})
        if (t == eindplaatsennaam(p))
            return p;
    return std::nullopt;
}

namespace {

// Gives pool numbers from 1, ascending, not indexes: pools of 4, 0 and 5 teams give {1, 3}.
// Callers subtract 1 to reach a pool's list or standings.
std::vector<int> spelendepoules(const std::vector<QStringList>& teams) {
    std::vector<int> uit;
    for (std::size_t p = 0; p < teams.size() && p < std::size_t(maxpoules); ++p)
        if (!teams[p].isEmpty())
            uit.push_back(int(p) + 1);
    return uit;
}

// kruisslots() has a fixed layout for exactly these two cases, with 4 and 8 slots.
bool kruismogelijk(int aantal, std::size_t poules) {
    return aantal == 2 && (poules == 2 || poules == 4);
}

} // namespace

// Gives the scheme to use, or an error text for the user. The checks run from the setting itself
// to the pool sizes, the total and at last the scheme, so the first problem in that order is the
// one reported.
leesuitkomst<eindschema> toetseindronde(const eindrondeinstelling& e, const std::vector<QStringList>& teams) {
    using uit = leesuitkomst<eindschema>;
    if (e.aantal < 0 || e.aantal > maxgeplaatst)
        return uit::mislukt(
            QStringLiteral("Eindronde: %1 geplaatsten per poule kan niet; kies 0 (geen eindronde) "
                           "tot en met %2.")
                .arg(e.aantal)
                .arg(maxgeplaatst));
    const std::vector<int> poules = spelendepoules(teams);
    const bool kruis = kruismogelijk(e.aantal, poules.size());
    // Without a final round the pool sizes do not matter, so this returns before they are checked.
    if (e.aantal == 0)
        return e.schema.value_or(eindschema::rang);
    // kruisslots() and rangslots() take the first `aantal` rows of a pool's standings as present,
    // so a smaller pool has to be refused here.
    for (const int p : poules) {
        const qsizetype n = teams[std::size_t(p - 1)].size();
        if (n < e.aantal)
            return uit::mislukt(
                QStringLiteral("Eindronde: poule %1 heeft %2 %3, minder dan de %4 geplaatsten per "
                               "poule.")
                    .arg(poulenaam(p))
                    .arg(n)
                    .arg(n == 1 ? QStringLiteral("team") : QStringLiteral("teams"))
                    .arg(e.aantal));
    }
    // One playing pool with one qualifier gives 1, and no playing pools give 0; neither makes a
    // match.
    const std::size_t totaal = std::size_t(e.aantal) * poules.size();
    if (totaal < 2)
        return uit::mislukt(
            QStringLiteral("Eindronde: er %1 maar %2 geplaatst; een eindronde heeft er minstens "
                           "twee nodig.")
                .arg(totaal == 1 ? QStringLiteral("is") : QStringLiteral("zijn"))
                .arg(totaal));
    // Refuses kruis only when it was chosen explicitly. With no choice made, the last line picks a
    // scheme that fits.
    if (e.schema == eindschema::kruis && !kruis)
        return uit::mislukt(
            QStringLiteral("Eindronde: het schema \"kruis\" kan alleen met 2 geplaatsten per poule en 2 of 4 "
                           "poules (nu %1 per poule en %2 poules); kies \"rang\".")
                .arg(e.aantal)
                .arg(poules.size()));
    // With no scheme chosen, 2 qualifiers from each of 4 pools give kruis, and 2 from each of 3
    // pools give rang.
    return e.schema.value_or(kruis ? eindschema::kruis : eindschema::rang);
}

// Seeds in slot order, so that the best seeds meet as late as possible. Each doubling puts next to
// seed x the seed that adds up with it to the new size plus 1: {1}, {1, 2}, {1, 4, 2, 3}, {1, 8,
// 4, 5, 2, 7, 3, 6}. `grootte` should be a power of two; another value gives a list of the next
// power up.
std::vector<int> plaatsingsvolgorde(int grootte) {
    std::vector<int> v{1};
    while (int(v.size()) < grootte) {
        const int k2 = 2 * int(v.size());
        std::vector<int> volgende;
        volgende.reserve(std::size_t(k2));
        for (const int x : v) {
            volgende.push_back(x);
            volgende.push_back(k2 + 1 - x);
        }
        v = std::move(volgende);
    }
    return v;
}

// Brackets for place 1 get a round name; others show the places at stake. `beste` 3 with `grootte`
// 2 gives "3/4", 5 with 4 gives "5-8", and a main round of 32 gives "1/16".
QString rondetekst(int beste, int grootte) {
    if (beste == 1) {
        switch (grootte) {
        case 2:
            return QStringLiteral("F");
        case 4:
            return QStringLiteral("HF");
        case 8:
            return QStringLiteral("KF");
        case 16:
            return QStringLiteral("AF");
        default:
            return QStringLiteral("1/") + QString::number(grootte / 2);
        }
    }
    const QChar teken = grootte == 2 ? QLatin1Char('/') : QLatin1Char('-');
    return QString::number(beste) + teken + QString::number(beste + grootte - 1);
}

// Pool and team count from 1. A reference outside the schedule's lists gives an empty name instead
// of reading past them.
QString eindteamnaam(const speelschema& s, const eindteam& t) {
    if (t.poule < 1 || std::size_t(t.poule) > s.teams.size())
        return {};
    const QStringList& lijst = s.teams[std::size_t(t.poule - 1)];
    if (t.team < 1 || t.team > lijst.size())
        return {};
    return kaal(lijst.at(t.team - 1));
}

// Text for a slot whose team is not known yet. For a winner or loser it shows the number of the
// source match, looked up through its index in `wedstrijden`; an index outside the list shows 0.
QString plaatshouder(const eindronde& e, const eindbron& b) {
    switch (b.wat) {
    case eindbron::soort::leeg:
        return {};
    case eindbron::soort::poule:
        return QStringLiteral("Poule %1 nr. %2").arg(poulenaam(b.poule)).arg(b.positie);
    case eindbron::soort::geplaatst:
        return QStringLiteral("Geplaatst nr. %1").arg(b.geplaatst);
    case eindbron::soort::winnaar:
    case eindbron::soort::verliezer:
        break;
    }
    const int nr = b.wedstrijd >= 0 && std::size_t(b.wedstrijd) < e.wedstrijden.size()
                       ? e.wedstrijden[std::size_t(b.wedstrijd)].nr
                       : 0;
    return (b.wat == eindbron::soort::winnaar ? QStringLiteral("Winnaar ") : QStringLiteral("Verliezer ")) +
           QString::number(nr);
}

// A known team goes before the placeholder. `slot` must be 0 or 1.
QString slottekst(const eindronde& e, const speelschema& s, const eindwedstrijd& w, int slot) {
    const auto i = std::size_t(slot);
    if (w.team[i])
        return eindteamnaam(s, *w.team[i]);
    return plaatshouder(e, w.bron[i]);
}

// In a final-round key speler1 holds the best place, speler2 the bracket size and keer the index
// within the round. Those three identify one match, since the size halves with every round. The
// pointer refers into `e.wedstrijden` and lasts only as long as that vector is left unresized; a
// pool key or an unknown match gives null.
const eindwedstrijd* eindwedstrijdvan(const eindronde& e, const wedstrijdsleutel& k) {
    if (!iseindsleutel(k))
        return nullptr;
    for (const eindwedstrijd& w : e.wedstrijden)
        if (w.beste == k.speler1 && w.grootte == k.speler2 && w.index == k.keer)
            return &w;
    return nullptr;
}

namespace {

// A ratio compared exactly: teller / noemer with noemer > 0; none played counts as 0.
struct breuk {
    std::int64_t teller = 0;
    std::int64_t noemer = 1;
};
// Cross-multiplies, so nothing is rounded: 7/3 against 9/4 compares 28 with 27. This holds only
// while both denominators are positive.
bool groter(const breuk& a, const breuk& b) {
    return a.teller * b.noemer > b.teller * a.noemer;
}

// The key that ranks teams across pools: position in the pool, then points, difference and
// scored per played match.
struct rangsleutel {
    int positie = 0;
    breuk punten, saldo, voor;
};
rangsleutel rangvan(const standregel& r, int positie) {
    const std::int64_t g = r.gespeeld;
    // Keeps the default 0/1 fractions. A denominator of 0 would make a 0/0 ratio compare equal to
    // everything.
    if (g == 0)
        return {positie, {}, {}, {}};
    // Averages make pools of different sizes comparable: 9 points from 3 matches rank above 10
    // points from 4.
    return {positie, {r.punten, g}, {r.saldo, g}, {r.voor, g}};
}
// -1: a ranks before b, 1: after, 0: equal.
int vergelijk(const rangsleutel& a, const rangsleutel& b) {
    // Position goes before all ratios, so a runner-up with better averages still ranks behind
    // every pool winner.
    if (a.positie != b.positie)
        return a.positie < b.positie ? -1 : 1;
    for (const auto& [x, y] : {std::pair{a.punten, b.punten}, {a.saldo, b.saldo}, {a.voor, b.voor}}) {
        if (groter(x, y))
            return -1;
        if (groter(y, x))
            return 1;
    }
    return 0;
}

// The seeds of each first-round slot after moving apart two teams of one pool that would meet:
// pairs top to bottom; for a pair of one pool with seeds a < b, b changes places with the nearest
// seed c of the same position in its pool whose pool differs from a's and whose partner's pool
// differs from b's.
void scheidpoules(std::vector<int>& slotseed, const std::vector<eindteam>& seeds,
                  const std::vector<int>& positie) {
    const auto pouleop = [&](std::size_t slot) { // 0 for a bye
        const int g = slotseed[slot];
        return g >= 1 && std::size_t(g) <= seeds.size() ? seeds[std::size_t(g - 1)].poule : 0;
    };
    for (std::size_t paar = 0; paar + 1 < slotseed.size(); paar += 2) {
        const int pa = pouleop(paar), pb = pouleop(paar + 1);
        // Pool 0 marks a bye, so a pair with a bye in it is never a clash.
        if (pa == 0 || pa != pb)
            continue;
        // The weaker seed, the one with the higher number, is the one that moves. Flipping the
        // lowest bit gives the other slot of a pair: 4 and 5 swap into each other.
        const std::size_t sb = slotseed[paar] > slotseed[paar + 1] ? paar : paar + 1;
        const std::size_t sa = sb ^ 1U;
        const int b = slotseed[sb];
        const int poulea = pouleop(sa), pouleb = pouleop(sb);
        std::vector<std::size_t> kandidaten;
        for (std::size_t i = 0; i < slotseed.size(); ++i) {
            const int c = slotseed[i];
            // A swap inside the pair would change nothing, and a bye has no team to trade.
            if (i / 2 == paar / 2 || c < 1 || std::size_t(c) > seeds.size())
                continue;
            // Trading within one pool position means a runner-up only changes places with a
            // runner-up, never with a pool winner.
            if (positie[std::size_t(c - 1)] == positie[std::size_t(b - 1)])
                kandidaten.push_back(i);
        }
        // Nearest seed first, the lower one on a tie: for b = 6, seed 5 goes before 7. The seed
        // number makes the order complete, so the unstable sort still gives one fixed result.
        std::sort(kandidaten.begin(), kandidaten.end(), [&](std::size_t x, std::size_t y) {
            const int cx = slotseed[x], cy = slotseed[y];
            return std::pair(std::abs(cx - b), cx) < std::pair(std::abs(cy - b), cy);
        });
        for (const std::size_t i : kandidaten) {
            const int partner = pouleop(i ^ 1U);
            // Both pairs touched by the swap must end up mixed, so a pair put right earlier is not
            // spoiled by a later one. A bye as partner counts as pool 0 and fits. When no
            // candidate passes, as with a single pool, the pair stays as it is.
            if (pouleop(i) != poulea && partner != pouleb) {
                std::swap(slotseed[sb], slotseed[i]);
                break;
            }
        }
    }
}

// Builds the matches of the bracket whose slots are `bronnen` (a power of two, at least 2),
// playing for places beste.. from round `ronde` on, into `uit`; the loser of each round plays on
// where the placement mode says so.
void bouw(std::vector<eindbron> bronnen, int beste, int ronde, eindplaatsen plaatsen,
          std::vector<eindwedstrijd>& uit) {
    const int grootte = int(bronnen.size());
    std::vector<eindbron> winnaars, verliezers;
    // Start of this round in `uit`. Deeper rounds are appended after it, so the range from here is
    // this round alone until the recursion starts.
    const std::size_t eerste = uit.size();
    for (int j = 0; j < grootte / 2; ++j) {
        eindwedstrijd w;
        w.ronde = ronde;
        w.beste = beste;
        w.grootte = grootte;
        w.index = j;
        w.bron = {bronnen[std::size_t(2 * j)], bronnen[std::size_t(2 * j + 1)]};
        const bool leeg0 = w.bron[0].wat == eindbron::soort::leeg;
        const bool leeg1 = w.bron[1].wat == eindbron::soort::leeg;
        // Two empty slots can meet in a placement bracket, after two byes in the round before; the
        // empty source is then passed on as the winner.
        w.echt = !leeg0 && !leeg1;
        // Index this match is about to get in `uit`. The sources made below store it, and
        // wedstrijdenvan() translates it after sorting.
        const int m = int(uit.size());
        if (w.echt) {
            winnaars.push_back({eindbron::soort::winnaar, 0, 0, 0, m});
            verliezers.push_back({eindbron::soort::verliezer, 0, 0, 0, m});
        } else {
            // A bye: the one team goes on as it came; nobody drops out.
            winnaars.push_back(leeg0 ? w.bron[1] : w.bron[0]);
            // The empty entry keeps the list at `grootte` / 2 slots, so a bracket of losers is
            // again a power of two.
            verliezers.push_back({});
        }
        uit.push_back(w);
    }
    // With derde only the losers of the main bracket's semi-finals play on; with alle the losers
    // of every round do, until two slots are left.
    const bool doorspelen = grootte > 2 && (plaatsen == eindplaatsen::alle ||
                                            (plaatsen == eindplaatsen::derde && beste == 1 && grootte == 4));
    if (doorspelen)
        for (std::size_t i = eerste; i < uit.size(); ++i)
            uit[i].verliezerspeeltdoor = uit[i].echt;
    // Winners keep playing for the same best place with half the slots, which ends the recursion
    // at size 2.
    if (grootte > 2)
        bouw(std::move(winnaars), beste, ronde + 1, plaatsen, uit);
    // Losers play for the lower half of the places: from a bracket of 8 for place 1 they go on at
    // 1 + 4 = 5, in a bracket of 4.
    if (doorspelen)
        bouw(std::move(verliezers), beste + grootte / 2, ronde + 1, plaatsen, uit);
}

struct poulevoortgang {
    std::vector<std::size_t> wedstrijden; // per pool number (index 0 unused)
    std::vector<std::size_t> gespeeld;
};

// Planned matches are counted from the schedule's keys, played ones from the results stored for
// the pool. Both lists have an entry for every pool number up to maxpoules, so a pool that does
// not play simply has 0.
poulevoortgang voortgangvan(const speelschema& s, const uitslagen& u) {
    poulevoortgang v;
    v.wedstrijden.assign(std::size_t(maxpoules) + 1, 0);
    v.gespeeld.assign(std::size_t(maxpoules) + 1, 0);
    const std::size_t n = std::min(poulewedstrijden(s), s.rijen.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int p = s.sleutels[i].poule;
        if (p >= 1 && p <= maxpoules)
            ++v.wedstrijden[std::size_t(p)];
    }
    for (int p = 1; p <= maxpoules; ++p) {
        const auto [van, tot] = uitslagenvan(u, p);
        v.gespeeld[std::size_t(p)] = std::size_t(std::distance(van, tot));
    }
    return v;
}

// The winner of a match between two known teams with this result: 0, 1, or -1 when the result
// names none (level without a decider).
int winnaarvan(const uitslag& u) {
    // The decider counts only after a level score: 2-2 with a decider of 4-3 gives 0, while 3-2
    // gives 0 whatever the decider holds.
    if (u.score1 != u.score2)
        return u.score1 > u.score2 ? 0 : 1;
    if (u.heeftbeslissing() && u.beslissing1 != u.beslissing2)
        return u.beslissing1 > u.beslissing2 ? 0 : 1;
    return -1;
}

// The `positie`-th of pool `poule` in the standings the bracket was made with.
eindteam gekwalificeerdevan(const eindronde& e, int poule, int positie) {
    // Both numbers count from 1 and must exist in `standen`; vulstanden() has to run first.
    return {poule, e.standen[std::size_t(poule - 1)][std::size_t(positie - 1)].team};
}

// Each playing pool's standings and whether its matches all have a result.
void vulstanden(eindronde& e, const speelschema& s, const uitslagen& u, const puntentelling& telling,
                const std::vector<int>& poules) {
    const poulevoortgang voortgang = voortgangvan(s, u);
    // Sized for all pools, so that pool number minus 1 is a valid index even when pools in between
    // are empty.
    e.standen.resize(std::size_t(maxpoules));
    e.pouleklaar.assign(std::size_t(maxpoules), false);
    e.poulesklaar = true;
    for (const int p : poules) {
        const auto i = std::size_t(p - 1);
        e.standen[i] = berekenstand(s, p, u, telling);
        // A pool without planned matches, such as one with a single team, counts as played at
        // once.
        const bool gespeeld = voortgang.gespeeld[std::size_t(p)] >= voortgang.wedstrijden[std::size_t(p)];
        // A tie is looked for only after the last match of the pool. It is noted but does not hold
        // up the bracket, since `pouleklaar` follows from the match count alone.
        if (gespeeld && onbeslistegelijkstand(e.standen[i], s.eindronde.aantal))
            e.gelijkstand.push_back(p);
        e.pouleklaar[i] = gespeeld;
        e.poulesklaar = e.poulesklaar && e.pouleklaar[i];
    }
}

// kruis: the first n of each pool qualify, and the winners meet the runners-up of another pool.
void kruisslots(eindronde& e, const std::vector<int>& poules, int n) {
    for (const int p : poules)
        for (int k = 1; k <= n; ++k)
            e.kwalificatie.push_back(gekwalificeerdevan(e, p, k));
    // `i` is an index into `poules`, not a pool number: when only pools A and C play, x(1, 2) is
    // the runner-up of C.
    const auto x = [&](std::size_t i, int k) {
        return eindbron{eindbron::soort::poule, poules[i], k, 0, -1};
    };
    // Slots pair up two by two: A1-B2 and B1-A2, or with four pools A1-B2, C1-D2, B1-A2 and D1-C2.
    // The two teams of a pool stand in opposite halves, so on the way to first place they can meet
    // again only in the final.
    if (poules.size() == 2)
        e.slots = {x(0, 1), x(1, 2), x(1, 1), x(0, 2)};
    else
        e.slots = {x(0, 1), x(1, 2), x(2, 1), x(3, 2), x(1, 1), x(0, 2), x(3, 1), x(2, 2)};
}

// rang: the first n of each pool ranked across the pools into seeds, placed in the bracket with
// two teams of one pool kept apart. Keeping them apart needs the real pools of the seeds, so until
// every pool is done each slot holds the seed of its bracket position as plaatsingsvolgorde()
// gives it: a provisional swap from unfinished standings could change with every pool result.
void rangslots(eindronde& e, const std::vector<int>& poules, int n) {
    struct kandidaat {
        eindteam team;
        rangsleutel sleutel;
    };
    std::vector<kandidaat> alle;
    for (const int p : poules)
        for (int k = 1; k <= n; ++k) {
            const standregel& r = e.standen[std::size_t(p - 1)][std::size_t(k - 1)];
            alle.push_back({{p, r.team}, rangvan(r, k)});
        }
    // Stable: pools were added in letter order, so equal keys keep it.
    std::stable_sort(alle.begin(), alle.end(), [](const kandidaat& a, const kandidaat& b) {
        return vergelijk(a.sleutel, b.sleutel) < 0;
    });
    // Runs parallel to `kwalificatie`: entry g - 1 of both belongs to seed g, which is how
    // scheidpoules() reads them.
    std::vector<int> positie;
    for (const kandidaat& k : alle) {
        e.kwalificatie.push_back(k.team);
        positie.push_back(k.sleutel.positie);
    }
    // Smallest power of two that holds all seeds; the numbers above the last seed turn into byes.
    // Six seeds give size 8 and slots 1, 0, 4, 5, 2, 0, 3, 6, so seeds 1 and 2 skip the first
    // round.
    int grootte = 1;
    while (grootte < int(alle.size()))
        grootte *= 2;
    std::vector<int> slotseed = plaatsingsvolgorde(grootte);
    for (int& g : slotseed)
        if (g > int(alle.size()))
            g = 0;
    if (e.poulesklaar)
        scheidpoules(slotseed, e.kwalificatie, positie);
    for (const int g : slotseed)
        e.slots.push_back(g == 0 ? eindbron{} : eindbron{eindbron::soort::geplaatst, 0, 0, g, -1});
}

// Every match of every bracket on `slots`, in schedule order: round, best place descending,
// bracket order. Sources point at earlier rounds, so the order keeps them before their users.
// The real matches are numbered on from `nr`.
std::vector<eindwedstrijd> wedstrijdenvan(const std::vector<eindbron>& slots, eindplaatsen plaatsen, int nr) {
    std::vector<eindwedstrijd> gebouwd;
    // bouw() lists a bracket with all its later rounds before the losers' bracket, which is not
    // the order of play; hence the sort below.
    bouw(slots, 1, 1, plaatsen, gebouwd);
    std::vector<std::size_t> volgorde(gebouwd.size());
    for (std::size_t i = 0; i < volgorde.size(); ++i)
        volgorde[i] = i;
    std::stable_sort(volgorde.begin(), volgorde.end(), [&](std::size_t a, std::size_t b) {
        const eindwedstrijd& x = gebouwd[a];
        const eindwedstrijd& y = gebouwd[b];
        // The minus sign puts the lower places first within a round, so the match for third place
        // comes before the final.
        return std::tuple(x.ronde, -x.beste, x.index) < std::tuple(y.ronde, -y.beste, y.index);
    });
    // The inverse of `volgorde`, from old index to new. Sources still hold old indexes and would
    // point at other matches without it.
    std::vector<int> nieuweplek(gebouwd.size());
    for (std::size_t i = 0; i < volgorde.size(); ++i)
        nieuweplek[volgorde[i]] = int(i);
    std::vector<eindwedstrijd> uit;
    uit.reserve(gebouwd.size());
    for (const std::size_t i : volgorde) {
        eindwedstrijd w = gebouwd[i];
        for (eindbron& b : w.bron)
            if (b.wedstrijd >= 0)
                b.wedstrijd = nieuweplek[std::size_t(b.wedstrijd)];
        // Byes take no number, so the numbering has no gaps: after 12 pool matches the first real
        // match is 13.
        if (w.echt)
            w.nr = ++nr;
        uit.push_back(w);
    }
    return uit;
}

} // namespace

// The steps build on each other: standings, then slots, then matches, then the teams in them. With
// no final round, or settings that do not fit the pools, the result has no slots or matches and
// the error text is not passed on.
eindronde berekeneindronde(const speelschema& s, const uitslagen& u, const puntentelling& telling) {
    eindronde e;
    e.instelling = s.eindronde;
    if (s.eindronde.aantal <= 0)
        return e;
    const leesuitkomst<eindschema> schema = toetseindronde(s.eindronde, s.teams);
    if (!schema)
        return e;
    e.schema = *schema;
    const std::vector<int> poules = spelendepoules(s.teams);
    vulstanden(e, s, u, telling, poules);
    if (e.schema == eindschema::kruis)
        kruisslots(e, poules, s.eindronde.aantal);
    else
        rangslots(e, poules, s.eindronde.aantal);
    // The total over all pools, unlike `instelling.aantal`, which is per pool. Places after the
    // bracket count on from this total.
    e.aantal = int(e.kwalificatie.size());
    e.grootte = int(e.slots.size());
    e.wedstrijden = wedstrijdenvan(e.slots, s.eindronde.plaatsen, int(poulewedstrijden(s)));
    vuleindronde(e, u);
    return e;
}

// Sets the teams, score and winner of every match afresh from `u`, so it may run again after
// results change. One pass is enough because each source match stands earlier in the list and is
// already settled.
void vuleindronde(eindronde& e, const uitslagen& u) {
    // The teams known so far, round by round.
    const auto bekend = [&](const eindbron& b) -> std::optional<eindteam> {
        switch (b.wat) {
        case eindbron::soort::leeg:
            return std::nullopt;
        case eindbron::soort::poule:
            // In kruis a slot fills as soon as its own pool is done, without waiting for the
            // others.
            if (b.poule < 1 || std::size_t(b.poule) > e.pouleklaar.size() ||
                !e.pouleklaar[std::size_t(b.poule - 1)])
                return std::nullopt;
            return gekwalificeerdevan(e, b.poule, b.positie);
        case eindbron::soort::geplaatst:
            // Seeds compare teams across pools, so one unfinished pool can still shift them all.
            if (!e.poulesklaar)
                return std::nullopt;
            return e.kwalificatie[std::size_t(b.geplaatst - 1)];
        case eindbron::soort::winnaar:
        case eindbron::soort::verliezer:
            break;
        }
        const eindwedstrijd& w = e.wedstrijden[std::size_t(b.wedstrijd)];
        if (w.winnaar < 0)
            return std::nullopt;
        // The loser is the other index: 1 - 0 = 1 and 1 - 1 = 0.
        return w.team[std::size_t(b.wat == eindbron::soort::winnaar ? w.winnaar : 1 - w.winnaar)];
    };
    for (eindwedstrijd& w : e.wedstrijden) {
        w.team = {bekend(w.bron[0]), bekend(w.bron[1])};
        w.score.reset();
        w.winnaar = -1;
        if (w.echt) {
            // A stored result is not applied while a team is unknown; the match stays without a
            // winner, and so do those that depend on it.
            if (!w.team[0] || !w.team[1])
                continue;
            if (const auto r = u.find(w.sleutel()); r != u.end()) {
                w.score = r->second;
                // A level result without a decider keeps its score but gives -1, which leaves the
                // next match open.
                w.winnaar = winnaarvan(r->second);
            }
        } else if (w.team[0] || w.team[1]) {
            // In a bye the known team goes on without a result. While that team is still unknown
            // the winner stays -1.
            w.winnaar = w.team[0] ? 0 : 1;
        }
    }
}

namespace {

// Each first-round slot's team of the main bracket, as far as known.
std::vector<std::optional<eindteam>> slotteams(const eindronde& e) {
    std::vector<std::optional<eindteam>> slotteam(e.slots.size());
    for (const eindwedstrijd& w : e.wedstrijden) {
        if (w.ronde != 1 || w.beste != 1)
            continue;
        // Match j of the first round covers slots 2j and 2j + 1, as bouw() dealt them out.
        for (std::size_t k = 0; k < 2; ++k)
            slotteam[std::size_t(2 * w.index) + k] = w.team[k];
    }
    return slotteam;
}

// The bracket's places; a shared place lists its teams in first-round slot order.
void bracketplaatsen(const eindronde& e, const speelschema& s, std::vector<eindstandregel>& uit) {
    struct geplaatst {
        int plaats;
        int slot;
        eindteam team;
    };
    std::vector<geplaatst> plaatsen;
    // Each first-round slot's team, to order shared places.
    const std::vector<std::optional<eindteam>> slotteam = slotteams(e);
    const auto eersteslot = [&](const eindteam& t) {
        for (std::size_t i = 0; i < slotteam.size(); ++i)
            if (slotteam[i] == t)
                return int(i);
        // A team not found in the first round sorts behind the others on its place.
        return int(slotteam.size());
    };
    for (const eindwedstrijd& w : e.wedstrijden) {
        if (w.winnaar < 0)
            continue;
        const std::optional<eindteam>& winnaar = w.team[std::size_t(w.winnaar)];
        const std::optional<eindteam>& verliezer = w.team[std::size_t(1 - w.winnaar)];
        // A bye can decide a place too: with three qualifiers and derde, the single semi-final
        // loser has no opponent for third place and gets it directly.
        if (w.grootte == 2 && winnaar)
            plaatsen.push_back({w.beste, eersteslot(*winnaar), *winnaar});
        // Losers who stop here share the first place below the winners' half: the final's loser
        // gets 1 + 1 = 2, and four quarter-final losers share 1 + 4 = 5.
        if (w.echt && !w.verliezerspeeltdoor && verliezer)
            plaatsen.push_back({w.beste + w.grootte / 2, eersteslot(*verliezer), *verliezer});
    }
    std::stable_sort(plaatsen.begin(), plaatsen.end(), [](const geplaatst& a, const geplaatst& b) {
        return std::pair(a.plaats, a.slot) < std::pair(b.plaats, b.slot);
    });
    for (const geplaatst& g : plaatsen)
        uit.push_back({g.plaats, g.team, eindteamnaam(s, g.team)});
}

// The teams that did not qualify, by position in their pool, then points, difference and scored
// per played match (equal keys share a place, in pool order), counting on from n + 1.
void overigeplaatsen(const eindronde& e, const speelschema& s, const uitslagen& u,
                     const puntentelling& telling, std::vector<eindstandregel>& uit) {
    struct rest {
        eindteam team;
        rangsleutel sleutel;
    };
    std::vector<rest> overig;
    for (std::size_t p = 0; p < s.teams.size(); ++p) {
        if (s.teams[p].isEmpty())
            continue;
        const int poule = int(p) + 1;
        // The standings the bracket was made with, which are those of `u`.
        const std::vector<standregel> stand =
            p < e.standen.size() ? e.standen[p] : berekenstand(s, poule, u, telling);
        // Rows before `instelling.aantal` are the qualifiers, which bracketplaatsen() handles; k
        // counts from 0, hence the + 1 for the position.
        for (std::size_t k = std::size_t(e.instelling.aantal); k < stand.size(); ++k)
            overig.push_back({{poule, stand[k].team}, rangvan(stand[k], int(k) + 1)});
    }
    std::stable_sort(overig.begin(), overig.end(),
                     [](const rest& a, const rest& b) { return vergelijk(a.sleutel, b.sleutel) < 0; });
    for (std::size_t i = 0; i < overig.size(); ++i) {
        int plaats = e.aantal + 1 + int(i);
        // Equal keys take over the place of the row just added, and the count then skips: after 8
        // qualifiers, with the second and third equal, the places are 9, 10, 10, 12.
        if (i > 0 && vergelijk(overig[i - 1].sleutel, overig[i].sleutel) == 0)
            plaats = uit.back().plaats;
        uit.push_back({plaats, overig[i].team, eindteamnaam(s, overig[i].team)});
    }
}

} // namespace

// Holds only the places decided so far, so the list grows as results come in; eindstandbeslist()
// compares its length with the number of teams.
std::vector<eindstandregel> eindstand(const eindronde& e, const speelschema& s, const uitslagen& u,
                                      const puntentelling& telling) {
    std::vector<eindstandregel> uit;
    if (e.aantal == 0)
        return uit;
    bracketplaatsen(e, s, uit);
    // The rest, once the pools are done.
    if (e.poulesklaar)
        overigeplaatsen(e, s, u, telling, uit);
    // Withdrawn teams keep their place and are only marked. The `||` keeps a mark set by an
    // earlier entry in the list.
    for (const terugtrekking& t : s.teruggetrokken)
        for (eindstandregel& r : uit)
            r.teruggetrokken = r.teruggetrokken || r.team == eindteam{t.poule, t.team};
    return uit;
}

QString eindstandnaam(const eindstandregel& r) {
    return r.teruggetrokken ? r.naam + QStringLiteral(" (") + teruggetrokkentekst() + QLatin1Char(')')
                            : r.naam;
}

// The %1 stays in the text for the caller to fill in.
QString geeneindronde() {
    return QStringLiteral("Er is geen eindronde om %1.");
}

// Begun means that a real match has both teams known, even if no result has been entered; a bye
// does not count.
bool eindrondebegonnen(const eindronde& e) {
    return std::any_of(e.wedstrijden.begin(), e.wedstrijden.end(),
                       [](const eindwedstrijd& w) { return w.echt && w.team[0] && w.team[1]; });
}

std::vector<verlorenuitslag> houdeindronde(const speelschema& s, uitslagen& u, const puntentelling& telling,
                                           const speelschema& oud, const eindronde& voor) {
    eindronde na = berekeneindronde(s, u, telling);
    return houdeindronde(s, u, oud, voor, na);
}

// Removes from `u` the final-round results whose match or teams changed between `voor` and `na`,
// and returns them. `na` must already be filled from `u` on entry. Passes repeat until one drops
// nothing: removing a semi-final result can leave a finalist unknown, which makes the final's
// result go in the next pass. On return `na` agrees with `u`.
std::vector<verlorenuitslag> houdeindronde(const speelschema& s, uitslagen& u, const speelschema& oud,
                                           const eindronde& voor, eindronde& na) {
    std::vector<verlorenuitslag> weg;
    // Only final-round results drop, so the pools' part of `na` holds throughout.
    for (bool opnieuw = u.begin() != u.end() && iseindsleutel(u.begin()->first), eerst = true; opnieuw;
         eerst = false) {
        opnieuw = false;
        if (!eerst)
            vuleindronde(na, u);
        // The final round's keys sort first.
        for (auto it = u.begin(); it != u.end() && iseindsleutel(it->first);) {
            const eindwedstrijd* toen = eindwedstrijdvan(voor, it->first);
            const eindwedstrijd* nu = eindwedstrijdvan(na, it->first);
            const auto zelfde = [&](std::size_t i) {
                // Position and name must both match, each name read from its own schedule, so
                // another name at the same position in the pool's list counts as another team.
                return toen->team[i] && nu->team[i] && toen->team[i] == nu->team[i] &&
                       eindteamnaam(oud, *toen->team[i]) == eindteamnaam(s, *nu->team[i]);
            };
            // The null checks must come first, because `zelfde` follows both pointers.
            if (toen && nu && toen->echt && nu->echt && zelfde(0) && zelfde(1)) {
                ++it;
                continue;
            }
            // A result whose key has no match in the old bracket gets number 0 and empty names,
            // and so comes first in the returned list.
            verlorenuitslag v{toen ? toen->nr : 0, it->first, it->second, {}, {}};
            if (toen && toen->team[0])
                v.speler1 = eindteamnaam(oud, *toen->team[0]);
            if (toen && toen->team[1])
                v.speler2 = eindteamnaam(oud, *toen->team[1]);
            weg.push_back(v);
            // erase() gives the next entry, so the loop moves on by itself here and steps forward
            // only for a result that is kept.
            it = u.erase(it);
            opnieuw = true;
        }
    }
    // Later passes add matches behind those of earlier ones; sorting restores the order of match
    // numbers.
    std::stable_sort(weg.begin(), weg.end(),
                     [](const verlorenuitslag& x, const verlorenuitslag& y) { return x.nr < y.nr; });
    return weg;
}

namespace {

std::size_t teamsvan(const speelschema& s) {
    std::size_t teams = 0;
    for (const QStringList& t : s.teams)
        teams += std::size_t(t.size());
    return teams;
}

} // namespace

// `r` must be the eindstand() of this same bracket and schedule, because only the number of rows
// is compared: 11 rows for 12 teams is undecided. Without a final round the answer is false, even
// when there are no teams.
bool eindstandbeslist(const eindronde& e, const speelschema& s, const std::vector<eindstandregel>& r) {
    return e.aantal != 0 && r.size() == teamsvan(s);
}

QString eindstandtoelichting(const eindronde& e, const speelschema& s, const std::vector<eindstandregel>& r) {
    return eindstandbeslist(e, s, r) ? QStringLiteral("Alle plaatsen zijn beslist.")
                                     : QStringLiteral("Nog niet beslist: %1 van %2 plaatsen bekend.")
                                           .arg(r.size())
                                           .arg(teamsvan(s));
}

} // namespace wp
