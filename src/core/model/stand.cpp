/*
 * Turns the results of one pool into ordered rows of standings and words the outcome for display.
 * The second berekenstand() adds up totals, then the mini tables, joins both into one key per
 * team, sorts by key, applies settled ties and builds the rows; each step needs the one before it.
 * The overload that takes a schedule looks up the pool's list and decisions, calls that one and
 * then marks withdrawn teams. The remaining functions read finished rows, relying on their order
 * and on the words in bovenvolgende, so rows must reach them unsorted and complete. Nothing is
 * kept between calls.
 */
#include "model/stand.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace wp {

// The sentence spells out the key order built in sleutelsvan(); a change to one has to be made in
// the other.
QString rangschikkingsregel() {
    return QStringLiteral(
        "Rangschikking: punten, bij gelijke punten het onderlinge resultaat (punten, saldo, "
        "gescoord), dan saldo, dan gescoord; wie op alles gelijk staat, deelt de plaats.");
}

namespace {

struct telling {
    int gespeeld = 0, gewonnen = 0, gelijk = 0, verloren = 0, voor = 0, tegen = 0, punten = 0;
    // Adds one match from one side, so the caller runs it twice per result with the scores
    // swapped. Only the two scores are passed in; a decider plays no part in the standings.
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

using uitslagrij = uitslagen::const_iterator;

// A result counts only between two different teams of the list.
bool geldig(const wedstrijdsleutel& s, int n) {
    // The positions are used as vector indexes after subtracting 1, so a key outside 1..n must be
    // dropped before any lookup. The leg (keer) is not looked at: both legs of a double pairing
    // count.
    return s.speler1 >= 1 && s.speler1 <= n && s.speler2 >= 1 && s.speler2 <= n && s.speler1 != s.speler2;
}

// Each team's figures over the results begin..eind.
std::vector<telling> totalen(uitslagrij begin, uitslagrij eind, int n, const puntentelling& pt) {
    std::vector<telling> totaal(static_cast<std::size_t>(n));
    for (auto it = begin; it != eind; ++it) {
        if (!geldig(it->first, n))
            continue;
        totaal[std::size_t(it->first.speler1 - 1)].tel(it->second.score1, it->second.score2, pt);
        totaal[std::size_t(it->first.speler2 - 1)].tel(it->second.score2, it->second.score1, pt);
    }
    return totaal;
}

// The mini table: only matches between two teams with the same points count, once for each
// group level on points. A team alone on its points has nothing to compare and keeps zeros.
std::vector<telling> onderling(uitslagrij begin, uitslagrij eind, const std::vector<telling>& totaal,
                               const puntentelling& pt) {
    const int n = int(totaal.size());
    std::vector<telling> uit(totaal.size());
    for (auto it = begin; it != eind; ++it) {
        const wedstrijdsleutel& s = it->first;
        if (!geldig(s, n))
            continue;
        const auto a = std::size_t(s.speler1 - 1), b = std::size_t(s.speler2 - 1);
        // Equal totals alone put both teams in the same group, so one pass fills the mini tables
        // of every group. The pass is not repeated for a smaller group: when the mini table sets
        // one of three level teams apart, the other two keep their figures against it.
        if (totaal[a].punten != totaal[b].punten)
            continue;
        uit[a].tel(it->second.score1, it->second.score2, pt);
        uit[b].tel(it->second.score2, it->second.score1, pt);
    }
    return uit;
}

// The ranking key: points, then the mini table's points, difference and scored, then difference
// and scored over all matches.
using sleutel = std::array<int, 6>;

std::vector<sleutel> sleutelsvan(const std::vector<telling>& totaal, const std::vector<telling>& onderling) {
    std::vector<sleutel> sleutels(totaal.size());
    for (std::size_t i = 0; i < totaal.size(); ++i) {
        const telling& t = totaal[i];
        const telling& m = onderling[i];
        // The array order is the ranking order, because arrays compare element by element from the
        // front. Say 1 beats 2 by 10-5, 2 beats 3 by 10-2 and 3 beats 1 by 10-9, at 2 points a
        // win: all have 2 points and 2 mini points, and the mini differences 4, 3 and -7 rank them
        // 1, 2, 3.
        sleutels[i] = {t.punten, m.punten, m.voor - m.tegen, m.voor, t.voor - t.tegen, t.voor};
    }
    return sleutels;
}

// The teams (0-based) by key, best first; stable: teams equal on the whole key keep list order.
std::vector<int> rangorde(const std::vector<sleutel>& sleutels) {
    std::vector<int> volgorde(sleutels.size());
    for (std::size_t i = 0; i < volgorde.size(); ++i)
        volgorde[i] = int(i);
    // Greater-than sorts descending on all six figures. Equal keys end up side by side, which
    // volgbeslissingen(), standregels() and gelijkegroepen() depend on.
    std::stable_sort(volgorde.begin(), volgorde.end(),
                     [&](int x, int y) { return sleutels[std::size_t(x)] > sleutels[std::size_t(y)]; });
    return volgorde;
}

// A settled order puts the teams of a full tie in the order decided, as far as they are still
// equal on everything; a team that broke away is not in the run and so not moved. Returns which
// teams a decision placed.
std::vector<bool> volgbeslissingen(std::vector<int>& volgorde, const std::vector<sleutel>& sleutels,
                                   int poule, const std::vector<gelijkbeslissing>& beslist) {
    // Indexed by team, not by row, so it stays valid when the order changes.
    std::vector<bool> gelost(volgorde.size(), false);
    for (std::size_t r = 0; r < volgorde.size();) {
        std::size_t e = r + 1;
        // Rows r up to but not including e form one run of equal keys; a run of one has nothing to
        // settle.
        while (e < volgorde.size() &&
               sleutels[std::size_t(volgorde[e])] == sleutels[std::size_t(volgorde[r])])
            ++e;
        if (e - r >= 2) {
            for (const gelijkbeslissing& b : beslist) {
                if (b.poule != poule)
                    continue;
                const auto plek = [&b](int i) {
                    // Decisions hold 1-based positions while the order holds 0-based ones, hence i
                    // + 1. A team the decision does not name gets the size of its list, which is
                    // past every real place.
                    return std::find(b.volgorde.begin(), b.volgorde.end(), i + 1) - b.volgorde.begin();
                };
                const bool allen =
                    std::all_of(volgorde.begin() + std::ptrdiff_t(r), volgorde.begin() + std::ptrdiff_t(e),
                                [&](int i) { return plek(i) < std::ptrdiff_t(b.volgorde.size()); });
                // A decision must name the whole run. If it settled teams 1 and 2 and team 3 has
                // since drawn level, it is passed over and the three share their place.
                if (!allen)
                    continue;
                // Teams of the decision that are no longer in the run simply leave gaps. With the
                // decision 3, 1, 2 and team 2 gone, teams 3 and 1 have places 0 and 1 in it, so 3
                // comes first.
                std::stable_sort(volgorde.begin() + std::ptrdiff_t(r), volgorde.begin() + std::ptrdiff_t(e),
                                 [&](int x, int y) { return plek(x) < plek(y); });
                for (std::size_t k = r; k < e; ++k)
                    gelost[std::size_t(volgorde[k])] = true;
                // The first decision that covers the run wins; later ones for the same teams are
                // not consulted.
                break;
            }
        }
        r = e;
    }
    return gelost;
}

// What decided between two neighbours on the same points: the first figure of the key after
// the points in which they differ.
QString verschil(const sleutel& a, const sleutel& b) {
    // Starts at 1 because callers compare only rows level on points. Indexes 1 to 3 are the mini
    // table, 4 the overall difference, 5 the overall scored: {4,1,0,9,5,30} against {4,1,0,9,2,31}
    // first differs at 4 and gives "saldo".
    for (std::size_t k = 1; k < a.size(); ++k)
        if (a[k] != b[k])
            return k <= 3   ? QStringLiteral("onderling")
                   : k == 4 ? QStringLiteral("saldo")
                            : QStringLiteral("gescoord");
    return {};
}

// The rows in the order `volgorde`: a full tie shares its place unless a decision placed it.
std::vector<standregel> standregels(const QStringList& teams, const std::vector<telling>& totaal,
                                    const std::vector<sleutel>& sleutels, const std::vector<int>& volgorde,
                                    const std::vector<bool>& gelost) {
    std::vector<standregel> uit;
    uit.reserve(volgorde.size());
    int groepen = 0;
    for (std::size_t r = 0; r < volgorde.size(); ++r) {
        const auto i = std::size_t(volgorde[r]);
        const telling& t = totaal[i];
        // Filled by position, so the values must follow the field order of standregel. The place
        // starts as the row number, and the last two fields keep their defaults until later steps
        // set them.
        standregel regel{
            int(i) + 1, teams.at(qsizetype(i)), t.gespeeld, t.gewonnen, t.gelijk, t.verloren, t.voor,
            t.tegen,    t.voor - t.tegen,       t.punten,   int(r) + 1, {},       0};
        const bool gelijkboven = r > 0 && sleutels[std::size_t(volgorde[r - 1])] == sleutels[i];
        const bool gelijkonder =
            r + 1 < volgorde.size() && sleutels[std::size_t(volgorde[r + 1])] == sleutels[i];
        // Copying the place above while r keeps counting leaves the gap after a tie: keys X, Y, Y,
        // Z give places 1, 2, 2, 4. With the tie settled the row keeps its own number, giving 1,
        // 2, 3, 4.
        if (gelijkboven && !gelost[i])
            regel.plaats = uit.back().plaats;
        if (gelijkboven || gelijkonder) {
            // The group number is set for settled ties too, so a decided tie can still be found
            // and decided again.
            regel.gelijkgroep = gelijkboven ? uit.back().gelijkgroep : ++groepen;
            regel.beslistdoor = gelost[i] ? QStringLiteral("door loting") : QStringLiteral("gelijk");
        } else if (r > 0 && sleutels[std::size_t(volgorde[r - 1])][0] == sleutels[i][0]) {
            // The neighbour above is tried first; only the top team of a points group is explained
            // by the one below it.
            regel.beslistdoor = verschil(sleutels[std::size_t(volgorde[r - 1])], sleutels[i]);
        } else if (r + 1 < volgorde.size() && sleutels[std::size_t(volgorde[r + 1])][0] == sleutels[i][0]) {
            regel.beslistdoor = verschil(sleutels[i], sleutels[std::size_t(volgorde[r + 1])]);
        }
        if (r + 1 < volgorde.size()) {
            const sleutel& onder = sleutels[std::size_t(volgorde[r + 1])];
            if (onder == sleutels[i])
                regel.bovenvolgende = gelost[i] ? QStringLiteral("door loting") : QStringLiteral("gelijk");
            else if (onder[0] == sleutels[i][0])
                regel.bovenvolgende = verschil(sleutels[i], onder);
        }
        uit.push_back(regel);
    }
    return uit;
}

} // namespace

QString gelijktoelichting(const std::vector<standregel>& stand) {
    QStringList delen;
    for (std::size_t r = 0; r + 1 < stand.size(); ++r) {
        const QString& b = stand[r].bovenvolgende;
        if (b.isEmpty())
            continue;
        const QString boven = stand[r].naam.trimmed();
        const QString onder = stand[r + 1].naam.trimmed();
        if (b == QStringLiteral("gelijk")) {
            // A whole run of teams sharing their place, named once: "A, B en C".
            QStringList groep{boven};
            while (r + 1 < stand.size() && stand[r].bovenvolgende == QStringLiteral("gelijk"))
                groep.append(stand[++r].naam.trimmed());
            const QString laatste = groep.takeLast();
            delen.append(QStringLiteral("%1 en %2: gelijk, nog niet beslist")
                             .arg(groep.join(QStringLiteral(", ")), laatste));
            continue;
        }
        // These words are the ones standregels() and verschil() write. Whatever is not listed is
        // shown as "loting", so a new word there needs its own branch here.
        const QString reden = b == QStringLiteral("onderling")  ? QStringLiteral("onderling resultaat")
                              : b == QStringLiteral("saldo")    ? QStringLiteral("saldo")
                              : b == QStringLiteral("gescoord") ? QStringLiteral("meer gescoord")
                                                                : QStringLiteral("loting");
        delen.append(QStringLiteral("%1 boven %2: %3").arg(boven, onder, reden));
    }
    return delen.join(QStringLiteral("; "));
}

bool onbeslistegelijkstand(const std::vector<standregel>& stand, int door) {
    // Row r speaks for the pair r and r + 1, so a tie across the cut-off counts too. With door =
    // 2, places 2 and 3 being equal gives true, while 3 and 4 being equal does not matter. Writing
    // r + 1 < size() also keeps an empty list from wrapping below zero.
    for (std::size_t r = 0; r + 1 < stand.size() && int(r) < door; ++r)
        if (stand[r].bovenvolgende == QStringLiteral("gelijk"))
            return true;
    return false;
}

QString onbeslisttekst(int poule) {
    return QStringLiteral("Poule %1: gelijke stand, nog niet beslist").arg(poulenaam(poule));
}

std::vector<standregel> berekenstand(const speelschema& s, int poule, const uitslagen& u,
                                     const puntentelling& telling) {
    // Pool 0 wraps to a huge index, fails the size check and yields empty standings, as does a
    // pool beyond the lists.
    const auto p = std::size_t(poule - 1);
    std::vector<standregel> stand =
        berekenstand(p < s.teams.size() ? s.teams[p] : QStringList(), poule, u, telling, s.beslist);
    // Runs after the ranking, so a withdrawal only marks the row and cannot move it.
    for (const terugtrekking& t : s.teruggetrokken)
        if (t.poule == poule)
            for (standregel& r : stand)
                r.teruggetrokken = r.teruggetrokken || r.team == t.team;
    return stand;
}

QString teruggetrokkentekst() {
    return QStringLiteral("teruggetrokken");
}

// The leading blank is part of the mark, so it can be appended directly to a name.
QString teruggetrokkenmerk(const standregel& r) {
    return r.teruggetrokken ? QStringLiteral(" (") + teruggetrokkentekst() + QLatin1Char(')') : QString();
}

std::vector<std::vector<int>> gelijkegroepen(const std::vector<standregel>& stand) {
    std::vector<std::vector<int>> groepen;
    for (std::size_t r = 0; r < stand.size(); ++r) {
        if (stand[r].gelijkgroep == 0)
            continue;
        // Members of a group are adjacent, so a change of number opens the next group; this also
        // makes sure groepen.back() exists. Teams are added in row order, which for a settled tie
        // is the decided order.
        if (r == 0 || stand[r - 1].gelijkgroep != stand[r].gelijkgroep)
            groepen.emplace_back();
        groepen.back().push_back(stand[r].team);
    }
    return groepen;
}

std::vector<standregel> berekenstand(const QStringList& teams, int poule, const uitslagen& u,
                                     const puntentelling& pt, const std::vector<gelijkbeslissing>& beslist) {
    const int n = int(teams.size());
    const auto [begin, eind] = uitslagenvan(u, poule);
    const std::vector<telling> totaal = totalen(begin, eind, n, pt);
    // The mini tables compare final points, so totaal has to cover every result of the pool first.
    const std::vector<sleutel> sleutels = sleutelsvan(totaal, onderling(begin, eind, totaal, pt));
    std::vector<int> volgorde = rangorde(sleutels);
    // Reorders volgorde in place; it has to come after the sort, since it looks for runs of
    // neighbouring equal keys.
    const std::vector<bool> gelost = volgbeslissingen(volgorde, sleutels, poule, beslist);
    return standregels(teams, totaal, sleutels, volgorde, gelost);
}

} // namespace wp
