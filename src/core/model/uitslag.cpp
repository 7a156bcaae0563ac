/*
 * Reads, stores and words match results, and carries them over when one schedule replaces another.
 * Results sit in a map ordered by match key, and a key names its teams by pool and position, not
 * by name; the lookup of one pool and the carry-over both lean on that order. wedstrijdindex turns
 * a key into its row in a schedule, and draaguitslagenover uses one index for each of the two
 * schedules to split the old results into kept and lost, which verlorenregel can then word for the
 * user.
 */
#include "model/uitslag.h"

#include "model/eindronde.h"

#include "basis/tekst.h"

#include <QRegularExpression>

#include <algorithm>

namespace wp {

// Relies on keys sorting by pool first: positions start at 1, so a key with zeros comes before the
// real keys of its pool. The two bounds are equal when the pool has no results. The iterators
// point into `u`, which must outlive them.
std::pair<uitslagen::const_iterator, uitslagen::const_iterator> uitslagenvan(const uitslagen& u, int poule) {
    const wedstrijdsleutel van{poule, 0, 0, 0};
    const wedstrijdsleutel tot{poule + 1, 0, 0, 0};
    return {u.lower_bound(van), u.lower_bound(tot)};
}

// Blank text succeeds without a value, which zetuitslag takes as an erase; a score in range
// succeeds with a result; anything else fails with a message that quotes the input.
leesuitkomst<std::optional<uitslag>> leesuitslag(const QString& tekst) {
    const QString t = tekst.trimmed();
    if (t.isEmpty())
        return std::optional<uitslag>();
    // Two scores, and optionally the decider in brackets: "21-21 (3-1)".
    static const QRegularExpression vorm(QStringLiteral(
        "^([0-9]+)(?:\\s*-\\s*|\\s+)([0-9]+)(?:\\s*\\(\\s*([0-9]+)(?:\\s*-\\s*|\\s+)([0-9]+)\\s*\\))?$"));
    const QRegularExpressionMatch m = vorm.match(t);
    if (m.hasMatch()) {
        const std::optional<int> a = leesgetal(m.capturedView(1), 0, maxscore);
        const std::optional<int> b = leesgetal(m.capturedView(2), 0, maxscore);
        // Group 3 tells an absent decider from a bad one: with a decider out of range the text is
        // refused as a whole, not stored as a plain score.
        if (a && b && !m.hasCaptured(3))
            return std::optional<uitslag>(uitslag{*a, *b});
        const std::optional<int> c =
            m.hasCaptured(3) ? leesgetal(m.capturedView(3), 0, maxscore) : std::nullopt;
        const std::optional<int> d =
            m.hasCaptured(4) ? leesgetal(m.capturedView(4), 0, maxscore) : std::nullopt;
        if (a && b && c && d)
            return std::optional<uitslag>(uitslag{*a, *b, *c, *d});
    }
    return leesuitkomst<std::optional<uitslag>>::mislukt(
        QStringLiteral("\"%1\" is geen uitslag: typ twee gehele getallen van 0 tot en met %2, bijvoorbeeld "
                       "\"21-15\" of \"21 15\"; in de eindronde bij een gelijke stand met de beslissing "
                       "erachter, bijvoorbeeld \"21-21 (3-1)\". Een lege cel wist de uitslag.")
            .arg(tekst)
            .arg(maxscore));
}

// Returns whether `u` changed, so erasing a result that was not there, or entering the same score
// again, gives false.
bool zetuitslag(uitslagen& u, const wedstrijdsleutel& k, const std::optional<uitslag>& nieuw) {
    if (!nieuw)
        return u.erase(k) > 0;
    // try_emplace leaves an existing entry as it is, so the old score can still be compared before
    // it is overwritten.
    const auto [it, nieuwgemaakt] = u.try_emplace(k, *nieuw);
    if (nieuwgemaakt)
        return true;
    if (it->second == *nieuw)
        return false;
    it->second = *nieuw;
    return true;
}

QString uitslagtekst(const uitslag& u) {
    QString t = QString::number(u.score1) + QLatin1Char('-') + QString::number(u.score2);
    if (u.heeftbeslissing())
        t += QStringLiteral(" (") + QString::number(u.beslissing1) + QLatin1Char('-') +
             QString::number(u.beslissing2) + QLatin1Char(')');
    return t;
}

QString teamuitslagtekst(const uitslag& u, bool thuis) {
    // Turns the result to the team's own side. For 21-21 (3-1) the second team gets 21-21 (1-3):
    // the scores are level, the decider gives -2, and the text is "verloren 21-21 (1-3)".
    const uitslag eigen = thuis ? u : uitslag{u.score2, u.score1, u.beslissing2, u.beslissing1};
    int verschil = eigen.score1 - eigen.score2;
    if (verschil == 0 && eigen.heeftbeslissing())
        verschil = eigen.beslissing1 - eigen.beslissing2;
    const QString hoe = verschil > 0   ? QStringLiteral("gewonnen ")
                        : verschil < 0 ? QStringLiteral("verloren ")
                                       : QStringLiteral("gelijk ");
    return hoe + uitslagtekst(eigen);
}

speelschema maakspeelschema(const competitie& c, schematabel rijen, std::vector<wedstrijdsleutel> sleutels) {
    speelschema s;
    s.rijen = std::move(rijen);
    s.sleutels = std::move(sleutels);
    const int aantal = std::clamp(c.aantalpoules, 1, maxpoules);
    for (int p = 0; p < aantal; ++p)
        s.teams.push_back(c.poules[std::size_t(p)].teams);
    // True when the keys end in at least one final-round match; the keys must already be in `s`
    // for this count.
    if (poulewedstrijden(s) < s.sleutels.size())
        s.eindronde = c.eindronde;
    return s;
}

// Counts back to the last pool match: 10 keys of which the last 3 belong to the final round give
// 7.
std::size_t poulewedstrijden(const speelschema& s) {
    // The final round's rows are always the last ones.
    std::size_t n = s.sleutels.size();
    while (n > 0 && iseindsleutel(s.sleutels[n - 1]))
        --n;
    return n;
}

std::span<const schemarij> poulerijen(const speelschema& s) {
    // The span points into `s.rijen`, so `s` must outlive it. The minimum keeps it in bounds when
    // there are fewer rows than keys.
    return std::span<const schemarij>(s.rijen).first(std::min(poulewedstrijden(s), s.rijen.size()));
}

namespace {
// Positions beyond this (more teams than any pairing table has, by far) are never in the table.
constexpr std::size_t maxpositie = 1000;
} // namespace

// Builds a flat table with a slot for each pool, ordered pair of positions and `keer` of 1 or 2. A
// slot holds the row plus one, so 0 can mean no match. Final-round keys go in a separate list.
wedstrijdindex::wedstrijdindex(const speelschema& s) {
    for (const wedstrijdsleutel& k : s.sleutels)
        if (k.speler1 > 0 && k.speler2 > 0)
            posities = std::max({posities, std::size_t(k.speler1), std::size_t(k.speler2)});
    // The table grows with the square of this number, so the cap bounds its memory; keys beyond it
    // are not indexed and zoek does not find them.
    posities = std::min(posities, maxpositie);
    rijen.assign(std::size_t(maxpoules) * posities * posities * 2, 0);
    for (std::size_t i = 0; i < s.sleutels.size(); ++i) {
        // plek needs `posities` and the sized table set above. When a key occurs twice, its first
        // row is kept.
        if (iseindsleutel(s.sleutels[i]))
            eind.emplace_back(s.sleutels[i], i);
        else if (const std::size_t p = plek(s.sleutels[i]); p < rijen.size() && rijen[p] == 0)
            rijen[p] = qint32(i + 1);
    }
}

std::size_t wedstrijdindex::plek(const wedstrijdsleutel& k) const {
    // A key outside the table gets the table's size, one past the last slot; callers must test for
    // that before reading.
    if (k.poule < 1 || k.poule > maxpoules || k.speler1 < 1 || k.speler2 < 1 ||
        std::size_t(k.speler1) > posities || std::size_t(k.speler2) > posities || k.keer < 1 || k.keer > 2)
        return rijen.size();
    // With 4 positions, pool 2, teams 3 and 1 and `keer` 2 give ((1 * 4 + 2) * 4 + 0) * 2 + 1 =
    // 49.
    return ((std::size_t(k.poule - 1) * posities + std::size_t(k.speler1 - 1)) * posities +
            std::size_t(k.speler2 - 1)) *
               2 +
           std::size_t(k.keer - 1);
}

std::optional<std::size_t> wedstrijdindex::zoek(const wedstrijdsleutel& k) const {
    if (iseindsleutel(k)) {
        // A bracket has a few dozen matches at most.
        for (const auto& [sleutel, rij] : eind)
            if (sleutel == k)
                return rij;
        return std::nullopt;
    }
    const std::size_t p = plek(k);
    if (p >= rijen.size() || rijen[p] == 0)
        return std::nullopt;
    return std::size_t(rijen[p] - 1);
}

namespace {

// The name at a key's position, trailing blanks removed; nothing when the schedule has no such
// pool or position.
std::optional<QString> naamop(const speelschema& s, int poule, int positie) {
    if (poule < 1 || std::size_t(poule) > s.teams.size())
        return std::nullopt;
    const QStringList& t = s.teams[std::size_t(poule - 1)];
    if (positie < 1 || positie > t.size())
        return std::nullopt;
    return kaal(t.at(positie - 1));
}

} // namespace

// A pool result is kept only if both its positions hold the same names in both schedules and the
// new one has the match; a team that moved to another position loses its results. Final-round
// results depend on the pools, so they are checked last, against the kept results and the old
// final round as worked out from all old results.
overdracht draaguitslagenover(const speelschema& oud, const uitslagen& u, const speelschema& nieuw,
                              const puntentelling& telling) {
    const wedstrijdindex oudindex(oud);
    const wedstrijdindex nieuwindex(nieuw);
    // By pool and position: whether both schedules have a team there by the same name.
    std::vector<std::vector<char>> zelfde(oud.teams.size());
    for (std::size_t p = 0; p < zelfde.size(); ++p) {
        zelfde[p].resize(std::size_t(oud.teams[p].size()));
        for (std::size_t i = 0; i < zelfde[p].size(); ++i) {
            const std::optional<QString> a = naamop(oud, int(p + 1), int(i + 1));
            zelfde[p][i] = a && naamop(nieuw, int(p + 1), int(i + 1)) == a;
        }
    }
    const auto gelijk = [&zelfde](int poule, int positie) {
        return poule >= 1 && std::size_t(poule) <= zelfde.size() && positie >= 1 &&
               std::size_t(positie) <= zelfde[std::size_t(poule - 1)].size() &&
               zelfde[std::size_t(poule - 1)][std::size_t(positie - 1)];
    };
    overdracht uit;
    // Taken in key order, so each is added at the end.
    for (const auto& [sleutel, score] : u) {
        if (iseindsleutel(sleutel)) {
            // Judged below, once the pools' results are known.
            uit.behouden.emplace_hint(uit.behouden.end(), sleutel, score);
            continue;
        }
        if (gelijk(sleutel.poule, sleutel.speler1) && gelijk(sleutel.poule, sleutel.speler2) &&
            nieuwindex.contains(sleutel)) {
            uit.behouden.emplace_hint(uit.behouden.end(), sleutel, score);
            continue;
        }
        const std::optional<std::size_t> rij = oudindex.zoek(sleutel);
        // Match numbers are 1-based; 0 marks a result the old schedule has no row for, and the
        // sort below puts those first.
        uit.verloren.push_back({rij ? int(*rij + 1) : 0, sleutel, score,
                                naamop(oud, sleutel.poule, sleutel.speler1).value_or(QString()),
                                naamop(oud, sleutel.poule, sleutel.speler2).value_or(QString())});
    }
    // The final round's results that the new bracket has no match for, or whose match no longer
    // holds the same two teams.
    if (!u.empty() && iseindsleutel(u.begin()->first))
        for (verlorenuitslag& v :
             houdeindronde(nieuw, uit.behouden, telling, oud, berekeneindronde(oud, u, telling)))
            uit.verloren.push_back(std::move(v));
    std::stable_sort(uit.verloren.begin(), uit.verloren.end(),
                     [](const verlorenuitslag& x, const verlorenuitslag& y) { return x.nr < y.nr; });
    return uit;
}

void zetbeslissing(speelschema& s, gelijkbeslissing b) {
    // Drops the decisions of this pool that share a team with the new one, so no team is in two of
    // them. A new order of 5 and 7 replaces one of 2 and 5 but leaves one of 1 and 3.
    std::erase_if(s.beslist, [&b](const gelijkbeslissing& oud) {
        return oud.poule == b.poule && std::any_of(oud.volgorde.begin(), oud.volgorde.end(), [&b](int t) {
                   return std::find(b.volgorde.begin(), b.volgorde.end(), t) != b.volgorde.end();
               });
    });
    s.beslist.push_back(std::move(b));
}

QString verliesvraag(std::size_t aantal) {
    const QString hoeveel =
        aantal == 1 ? QStringLiteral("1 uitslag") : QString::number(aantal) + QStringLiteral(" uitslagen");
    return QStringLiteral("Het nieuwe schema heeft geen wedstrijd meer voor %1; %2 dan verloren. Doorgaan?")
        .arg(hoeveel, aantal == 1 ? QStringLiteral("die gaat") : QStringLiteral("die gaan"));
}

QString verlorenregel(const verlorenuitslag& v) {
    // For a final-round key the two position fields go to rondetekst to name the round; the teams
    // come from the names stored with the lost result.
    if (iseindsleutel(v.sleutel))
        return QStringLiteral("Uitslag vervalt: wedstrijd %1, eindronde %2, %3 - %4, %5.")
            .arg(v.nr)
            .arg(rondetekst(v.sleutel.speler1, v.sleutel.speler2), v.speler1, v.speler2,
                 uitslagtekst(v.score));
    return QStringLiteral("Uitslag vervalt: wedstrijd %1, poule %2, %3 - %4, %5.")
        .arg(v.nr)
        .arg(poulenaam(v.sleutel.poule), zonderstuurtekens(v.speler1), zonderstuurtekens(v.speler2),
             uitslagtekst(v.score));
}

} // namespace wp
