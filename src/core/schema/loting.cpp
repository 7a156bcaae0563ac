#include "schema/loting.h"

#include "basis/tekst.h"
#include "model/competitie.h"
#include "model/stand.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <utility>

namespace wp {

double lotgenerator::volgende() {
    // splitmix64; the top 53 bits give a double uniformly spread over [0, 1).
    toestand += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = toestand;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return double(z >> 11) * 0x1.0p-53;
}

void loot(std::vector<QStringList>& poules, lotgenerator& generator) {
    const int aantal = int(poules.size());
    if (aantal == 0)
        return;
    std::vector<qsizetype> grootte;
    QStringList namen;
    for (const QStringList& p : poules) {
        grootte.push_back(p.size());
        namen.append(p);
    }
    for (QStringList& p : poules)
        p.clear();
    for (const QString& naam : namen) {
        // Redraw while the pool drawn is full; some pool always has room for the next name.
        for (;;) {
            int p = int(aantal * generator.volgende());
            if (p >= aantal) // guard against rounding at the top of [0, 1)
                p = aantal - 1;
            if (poules[std::size_t(p)].size() < grootte[std::size_t(p)]) {
                poules[std::size_t(p)].append(naam);
                break;
            }
        }
    }
}

void lotingherstel::onthoud(std::vector<QStringList> voor, std::vector<QStringList> na) {
    // A step that does not follow the last one's pools starts a new history.
    if (!stappen.empty() && stappen.back().na != voor)
        stappen.clear();
    if (stappen.size() == maxstappen)
        stappen.erase(stappen.begin());
    stappen.push_back({std::move(voor), std::move(na)});
}

bool lotingherstel::kanherstellen(const std::vector<QStringList>& nu) const {
    return !stappen.empty() && stappen.back().na == nu;
}

std::optional<std::vector<QStringList>> lotingherstel::herstel(const std::vector<QStringList>& nu) {
    if (!kanherstellen(nu)) {
        stappen.clear();
        return std::nullopt;
    }
    std::vector<QStringList> terug = std::move(stappen.back().voor);
    stappen.pop_back();
    return terug;
}

QString clubvan(const QString& naam) {
    const QString k = kaal(naam).trimmed();
    qsizetype i = k.size();
    while (i > 0 && k.at(i - 1).isDigit())
        --i;
    if (i == k.size() || i == 0 || !k.at(i - 1).isSpace())
        return k;
    return k.left(i).trimmed();
}

QString clubsleutel(const QString& naam) {
    return clubvan(naam).simplified().toCaseFolded();
}

void reekshoofdenvoorop(QStringList& teams, const QStringList& reekshoofden) {
    if (reekshoofden.isEmpty())
        return;
    QSet<QString> zaad;
    for (const QString& r : reekshoofden)
        zaad.insert(kaal(r));
    std::stable_partition(teams.begin(), teams.end(),
                          [&](const QString& t) { return zaad.contains(kaal(t)); });
}

int verplaatsteam(std::vector<QStringList>& poules, int van, int vanrij, int naar, int naarrij,
                  const QStringList& reekshoofden) {
    const int aantal = int(poules.size());
    if (van < 0 || van >= aantal || naar < 0 || naar >= aantal || vanrij < 0 ||
        vanrij >= poules[std::size_t(van)].size())
        return -1;
    QSet<QString> zaad;
    for (const QString& r : reekshoofden)
        zaad.insert(kaal(r));
    const QString team = poules[std::size_t(van)].takeAt(vanrij);
    QStringList& doel = poules[std::size_t(naar)];
    const auto voorop = qsizetype(
        std::count_if(doel.cbegin(), doel.cend(), [&](const QString& t) { return zaad.contains(kaal(t)); }));
    qsizetype rij = std::clamp<qsizetype>(naarrij, 0, doel.size());
    rij = zaad.contains(kaal(team)) ? std::min(rij, voorop) : std::max(rij, voorop);
    doel.insert(rij, team);
    return int(rij);
}

std::size_t verlorenuitslagen(const speelschema& s, const uitslagen& u,
                              const std::vector<QStringList>& poules) {
    std::size_t verloren = 0;
    for (const auto& [sleutel, score] : u) {
        const auto p = std::size_t(sleutel.poule - 1);
        if (p >= s.teams.size() || p >= poules.size() || s.teams[p].size() != poules[p].size()) {
            ++verloren;
            continue;
        }
        const auto zelfde = [&](int positie) {
            const qsizetype i = positie - 1;
            return i >= 0 && i < poules[p].size() && kaal(s.teams[p].at(i)) == kaal(poules[p].at(i));
        };
        verloren += !(zelfde(sleutel.speler1) && zelfde(sleutel.speler2));
    }
    return verloren;
}

bool inminderpoules(const std::vector<QStringList>& poules) {
    const bool leeg =
        std::any_of(poules.begin(), poules.end(), [](const QStringList& p) { return p.isEmpty(); });
    const bool vol =
        std::any_of(poules.begin(), poules.end(), [](const QStringList& p) { return p.size() > 1; });
    return leeg && vol;
}

std::vector<int> gelijkegroottes(int teams, int aantal) {
    std::vector<int> uit;
    for (int i = 0; i < aantal; ++i)
        uit.push_back(teams / aantal + (i < teams % aantal ? 1 : 0));
    return uit;
}

void verdeelgelijk(std::vector<QStringList>& poules, const QStringList& reekshoofden) {
    QStringList alle;
    for (const QStringList& p : poules)
        alle += p;
    const std::vector<int> groottes = gelijkegroottes(int(alle.size()), int(poules.size()));
    qsizetype van = 0;
    for (std::size_t i = 0; i < poules.size(); ++i) {
        poules[i] = alle.mid(van, groottes[i]);
        van += groottes[i];
        reekshoofdenvoorop(poules[i], reekshoofden);
    }
}

QStringList lotingverslag::meldingen() const {
    QStringList uit;
    // Seeds that share a pool only because the teams stand in fewer pools than are in use: that
    // is what is said, not that there are more seeds than pools.
    if (meerreekshoofden > 0 && poulesmetplaats > 0 && poulesmetplaats < poules && reekshoofden <= poules)
        uit.append(
            QStringLiteral("De teams staan in %1 van de %2 poules, dus %3 reekshoofd(en) staan in een poule "
                           "met een ander reekshoofd. Verdeel de teams eerst over alle poules.")
                .arg(poulesmetplaats)
                .arg(poules)
                .arg(meerreekshoofden));
    else if (meerreekshoofden > 0)
        uit.append(QStringLiteral("Er zijn meer reekshoofden (%1) dan poules met plaats; %2 reekshoofd(en) "
                                  "staan in een poule met een ander reekshoofd.")
                       .arg(reekshoofden)
                       .arg(meerreekshoofden));
    for (const QString& club : nietverspreid)
        uit.append(QStringLiteral("Clubs uit elkaar: de teams van %1 konden niet gelijkmatig over de "
                                  "poules verdeeld worden.")
                       .arg(club));
    return uit;
}

namespace {

// One of `aantal` choices, uniformly.
std::size_t kies(std::size_t aantal, lotgenerator& g) {
    const auto i = std::size_t(double(aantal) * g.volgende());
    return std::min(i, aantal - 1);
}

template <typename T> void schud(std::vector<T>& v, lotgenerator& g) {
    for (std::size_t i = v.size(); i > 1; --i)
        std::swap(v[i - 1], v[kies(i, g)]);
}

struct lotteam {
    QString naam;
    int club = 0; // index into the clubs
    bool reekshoofd = false;
    int vast = -1; // the pool the team keeps (an imported list's placed team); -1: drawn
};

// The teams of the pools in pool order, each with its club and whether it is a seed.
struct deelnemers {
    std::vector<lotteam> teams;
    std::vector<QString> clubnamen;
    std::vector<qsizetype> grootte; // of each pool
};

// The teams of `poules` (each kept in its pool when `vast`), then those of `los` (drawn).
deelnemers deelnemersvan(const std::vector<QStringList>& poules, const lotingkeuze& keuze,
                         lotingverslag& verslag, bool vast = false, const QStringList& los = {}) {
    QSet<QString> zaad;
    for (const QString& r : keuze.reekshoofden)
        zaad.insert(kaal(r));
    deelnemers d;
    QHash<QString, int> clubnummer;
    const auto neem = [&](const QString& naam, int poule) {
        const auto genoemd = keuze.clubs.constFind(kaal(naam));
        const QString club = genoemd != keuze.clubs.cend() && !genoemd->trimmed().isEmpty()
                                 ? genoemd->trimmed()
                                 : clubvan(naam);
        const QString sleutel = club.simplified().toCaseFolded();
        auto it = clubnummer.find(sleutel);
        if (it == clubnummer.end()) {
            it = clubnummer.insert(sleutel, int(d.clubnamen.size()));
            d.clubnamen.push_back(club);
        }
        const bool r = zaad.contains(kaal(naam));
        verslag.reekshoofden += r;
        d.teams.push_back({naam, *it, r, poule});
    };
    for (std::size_t p = 0; p < poules.size(); ++p) {
        d.grootte.push_back(poules[p].size());
        for (const QString& naam : poules[p])
            neem(naam, vast ? int(p) : -1);
    }
    for (const QString& naam : los) {
        // Water-filling: each drawn team makes the smallest pool (the first of equals) one larger.
        const auto kleinste = std::min_element(d.grootte.begin(), d.grootte.end());
        ++*kleinste;
        neem(naam, -1);
    }
    return d;
}

// The pools as they fill: the teams of each in order of placing, and how many of each club and
// how many seeds each holds.
struct verdeling {
    verdeling(const deelnemers& alle, lotgenerator& g)
        : d(alle), generator(g), n(alle.grootte.size()), clubs(alle.clubnamen.size()), in(n),
          telling(n * clubs, 0), zaadin(n, 0) {}

    const deelnemers& d;
    lotgenerator& generator;
    const std::size_t n;
    const std::size_t clubs;
    std::vector<std::vector<std::size_t>> in; // indices into d.teams, in order of placing
    std::vector<int> telling;                 // teams of club c in pool p at [p * clubs + c]
    std::vector<int> zaadin;
    std::vector<std::size_t> kandidaten;

    int& aantalvan(std::size_t p, int c) { return telling[p * clubs + std::size_t(c)]; }
    qsizetype ruimte(std::size_t p) const { return d.grootte[p] - qsizetype(in[p].size()); }
    void plaats(std::size_t p, std::size_t t) {
        in[p].push_back(t);
        ++aantalvan(p, d.teams[t].club);
        zaadin[p] += d.teams[t].reekshoofd;
    }
    // Places team t in a pool with room, the best by `maat` (smaller is better), drawn among equals.
    template <typename Maat> void plaatsbeste(std::size_t t, Maat maat) {
        kandidaten.clear();
        for (std::size_t p = 0; p < n; ++p) {
            if (ruimte(p) <= 0)
                continue;
            if (!kandidaten.empty()) {
                const auto m = maat(p), b = maat(kandidaten.front());
                if (b < m)
                    continue;
                if (m < b)
                    kandidaten.clear();
            }
            kandidaten.push_back(p);
        }
        plaats(kandidaten[kies(kandidaten.size(), generator)], t);
    }
};

// The order of placing: every team, drawn.
std::vector<std::size_t> getrokkenvolgorde(std::size_t teams, lotgenerator& generator) {
    std::vector<std::size_t> volgorde(teams);
    for (std::size_t t = 0; t < teams; ++t)
        volgorde[t] = t;
    schud(volgorde, generator);
    return volgorde;
}

// Each seed to a pool with the fewest seeds (and, with clubs kept apart, the fewest of its club);
// the number of seeds that had to share a pool with another.
int plaatsreekshoofden(verdeling& v, const std::vector<std::size_t>& volgorde, bool clubsapart) {
    for (std::size_t t : volgorde)
        if (v.d.teams[t].reekshoofd && v.d.teams[t].vast < 0)
            v.plaatsbeste(t, [&](std::size_t p) {
                return std::pair(v.zaadin[p], clubsapart ? v.aantalvan(p, v.d.teams[t].club) : 0);
            });
    int meer = 0;
    for (std::size_t p = 0; p < v.n; ++p)
        meer += std::max(0, v.zaadin[p] - 1);
    return meer;
}

// The largest clubs first, while there is room to spread them; equal clubs in drawn order, and a
// club's teams together in the order of placing.
void grootsteclubsvoorop(std::vector<std::size_t>& volgorde, const deelnemers& d) {
    const std::vector<lotteam>& teams = d.teams;
    std::vector<int> omvang(d.clubnamen.size(), 0);
    for (const lotteam& t : teams)
        omvang[std::size_t(t.club)] += !t.reekshoofd;
    std::stable_sort(volgorde.begin(), volgorde.end(), [&](std::size_t a, std::size_t b) {
        return omvang[std::size_t(teams[a].club)] > omvang[std::size_t(teams[b].club)];
    });
    std::vector<int> eerste(d.clubnamen.size(), -1);
    for (std::size_t i = 0; i < volgorde.size(); ++i)
        if (eerste[std::size_t(teams[volgorde[i]].club)] < 0)
            eerste[std::size_t(teams[volgorde[i]].club)] = int(i);
    std::stable_sort(volgorde.begin(), volgorde.end(), [&](std::size_t a, std::size_t b) {
        return eerste[std::size_t(teams[a].club)] < eerste[std::size_t(teams[b].club)];
    });
}

// One swap that mends: a club with two more teams in pool p than in pool q swaps one of them (not
// a seed) for a team of q whose club q holds more of than p. False when there is none.
bool wisselen(verdeling& v) {
    for (std::size_t p = 0; p < v.n; ++p)
        for (std::size_t q = 0; q < v.n; ++q) {
            if (p == q)
                continue;
            for (std::size_t i = 0; i < v.in[p].size(); ++i) {
                const lotteam& x = v.d.teams[v.in[p][i]];
                if (x.reekshoofd || x.vast >= 0 || v.aantalvan(p, x.club) < v.aantalvan(q, x.club) + 2)
                    continue;
                for (std::size_t j = 0; j < v.in[q].size(); ++j) {
                    const lotteam& y = v.d.teams[v.in[q][j]];
                    if (y.reekshoofd || y.vast >= 0 || y.club == x.club ||
                        v.aantalvan(q, y.club) <= v.aantalvan(p, y.club))
                        continue;
                    --v.aantalvan(p, x.club);
                    ++v.aantalvan(q, x.club);
                    --v.aantalvan(q, y.club);
                    ++v.aantalvan(p, y.club);
                    std::swap(v.in[p][i], v.in[q][j]);
                    return true;
                }
            }
        }
    return false;
}

// The clubs with two teams in a pool while a pool of the same size has none of them.
QStringList nietverspreid(verdeling& v) {
    QStringList uit;
    for (std::size_t c = 0; c < v.clubs; ++c) {
        bool ongelijk = false;
        for (std::size_t p = 0; p < v.n && !ongelijk; ++p)
            for (std::size_t q = 0; q < v.n && !ongelijk; ++q)
                ongelijk = v.d.grootte[p] == v.d.grootte[q] && v.aantalvan(p, int(c)) >= 2 &&
                           v.aantalvan(q, int(c)) == 0;
        if (ongelijk)
            uit.append(v.d.clubnamen[c]);
    }
    return uit;
}

// The teams that are not seeds, each where its club has the fewest teams (then where most room is
// left), mended by swaps; returns the clubs that still could not be spread.
QStringList verspreidclubs(verdeling& v, std::vector<std::size_t>& volgorde) {
    grootsteclubsvoorop(volgorde, v.d);
    for (std::size_t t : volgorde)
        if (!v.d.teams[t].reekshoofd && v.d.teams[t].vast < 0)
            v.plaatsbeste(
                t, [&](std::size_t p) { return std::pair(v.aantalvan(p, v.d.teams[t].club), -v.ruimte(p)); });
    // Every swap lowers the sum of squared counts, so this ends.
    while (wisselen(v)) {
    }
    return nietverspreid(v);
}

// Each pool's teams in drawn order (the teams it kept first, as they stood), its seeds first.
void vulpoules(verdeling& v, std::vector<QStringList>& poules) {
    poules.resize(v.n);
    for (std::size_t p = 0; p < v.n; ++p) {
        std::vector<std::size_t>& lijst = v.in[p];
        const auto gebleven = std::partition_point(lijst.begin(), lijst.end(),
                                                   [&](std::size_t t) { return v.d.teams[t].vast >= 0; });
        std::vector<std::size_t> getrokken(gebleven, lijst.end());
        schud(getrokken, v.generator);
        std::copy(getrokken.begin(), getrokken.end(), gebleven);
        std::stable_partition(lijst.begin(), lijst.end(),
                              [&](std::size_t t) { return v.d.teams[t].reekshoofd; });
        poules[p].clear();
        for (std::size_t t : lijst)
            poules[p].append(v.d.teams[t].naam);
    }
}

// The draw over the teams of `d`: those it keeps in a pool placed first, the seeds, then the rest.
void lootdeelnemers(const deelnemers& d, std::vector<QStringList>& poules, lotgenerator& generator,
                    const lotingkeuze& keuze, lotingverslag& verslag) {
    verdeling v(d, generator);
    for (std::size_t t = 0; t < d.teams.size(); ++t)
        if (d.teams[t].vast >= 0)
            v.plaats(std::size_t(d.teams[t].vast), t);
    std::vector<std::size_t> volgorde = getrokkenvolgorde(d.teams.size(), generator);
    verslag.meerreekshoofden = plaatsreekshoofden(v, volgorde, keuze.clubsuitelkaar);
    if (keuze.clubsuitelkaar) {
        verslag.nietverspreid = verspreidclubs(v, volgorde);
    } else {
        for (std::size_t t : volgorde)
            if (!d.teams[t].reekshoofd && d.teams[t].vast < 0)
                v.plaatsbeste(t, [](std::size_t) { return 0; });
    }
    vulpoules(v, poules);
}

} // namespace

lotingverslag loot(std::vector<QStringList>& poules, lotgenerator& generator, const lotingkeuze& keuze) {
    lotingverslag verslag;
    const deelnemers d = deelnemersvan(poules, keuze, verslag);
    verslag.poules = int(poules.size());
    verslag.poulesmetplaats =
        int(std::count_if(poules.begin(), poules.end(), [](const QStringList& p) { return !p.isEmpty(); }));
    // The plain draw keeps its sequence of numbers.
    if (!keuze.clubsuitelkaar && verslag.reekshoofden == 0) {
        loot(poules, generator);
        return verslag;
    }
    lootdeelnemers(d, poules, generator, keuze, verslag);
    return verslag;
}

lotingverslag verdeel(std::vector<QStringList>& poules, const QStringList& los, lotgenerator& generator,
                      const lotingkeuze& keuze) {
    lotingverslag verslag;
    if (poules.empty())
        return verslag;
    const deelnemers d = deelnemersvan(poules, keuze, verslag, true, los);
    lootdeelnemers(d, poules, generator, keuze, verslag);
    return verslag;
}

std::vector<gelijkbeslissing> lootgelijkestanden(speelschema& s, const uitslagen& u,
                                                 const puntentelling& telling, lotgenerator& generator,
                                                 int poule) {
    std::vector<gelijkbeslissing> uit;
    for (int p = 1; p <= int(s.teams.size()); ++p) {
        if (poule != 0 && p != poule)
            continue;
        const std::vector<standregel> stand = berekenstand(s, p, u, telling);
        for (std::vector<int> groep : gelijkegroepen(stand)) {
            const auto regel = std::find_if(stand.begin(), stand.end(),
                                            [&](const standregel& r) { return r.team == groep.front(); });
            if (regel->beslistdoor != QStringLiteral("gelijk"))
                continue;
            schud(groep, generator);
            zetbeslissing(s, {p, groep});
            uit.push_back({p, std::move(groep)});
        }
    }
    return uit;
}

bool verschuifgelijk(speelschema& s, const uitslagen& u, const puntentelling& telling, int poule, int team,
                     bool omhoog) {
    for (std::vector<int> groep : gelijkegroepen(berekenstand(s, poule, u, telling))) {
        const auto plek = std::find(groep.begin(), groep.end(), team);
        if (plek == groep.end())
            continue;
        if (omhoog ? plek == groep.begin() : plek + 1 == groep.end())
            return false;
        std::iter_swap(plek, omhoog ? plek - 1 : plek + 1);
        zetbeslissing(s, {poule, std::move(groep)});
        return true;
    }
    return false;
}

QString beslissingtekst(const speelschema& s, const gelijkbeslissing& b) {
    QStringList namen;
    const auto p = std::size_t(b.poule - 1);
    for (int t : b.volgorde)
        // A control character in a name would reach the terminal or break the message's line.
        namen.append(p < s.teams.size() && t >= 1 && t <= s.teams[p].size()
                         ? zonderstuurtekens(kaal(s.teams[p].at(t - 1)))
                         : QString::number(t));
    return QStringLiteral("Poule %1: %2 (door loting).")
        .arg(poulenaam(b.poule), namen.join(QStringLiteral(", ")));
}

} // namespace wp
