#include "schema/generatie.h"

#include "bestanden/koppeltabel.h"
#include "bestanden/resultatenbestand.h"
#include "bestanden/vastrecord.h"
#include "bestanden/wedstrijdrecord.h"
#include "model/eindronde.h"
#include "model/teamnaam.h"
#include "schema/eindrondeschema.h"
#include "schema/plaatser.h"
#include "schema/rondeklok.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>

namespace wp {

int voortgang(int gespeeld, int wedstrijden) {
    // A pool without matches has nothing left to play.
    if (wedstrijden <= 0)
        return 100;
    const std::int64_t teller = std::int64_t(100) * gespeeld;
    std::int64_t q = teller / wedstrijden;
    const std::int64_t rest2 = 2 * (teller % wedstrijden);
    if (rest2 > wedstrijden || (rest2 == wedstrijden && q % 2 != 0))
        ++q;
    return int(q);
}

namespace {

bool bestaat(const QString& pad) {
    return QFileInfo(pad).isFile();
}

// The number cells of a schedule: the number's digits, filled up with blanks to `breedte` but
// never cut, so match 1000 reads "1000" wherever the schedule is shown (results.dat cuts its own
// field). Made without a QString::number per row.
class getalcellen {
public:
    explicit getalcellen(int breedte) : breedte(breedte) {}

    QString cel(std::size_t n) const {
        char cijfers[24];
        int lengte = 0;
        do {
            cijfers[lengte++] = char('0' + n % 10);
            n /= 10;
        } while (n > 0);
        QString c(std::max(lengte, breedte), QLatin1Char(' '));
        QChar* p = c.data();
        for (int i = 0; i < lengte; ++i)
            p[i] = QLatin1Char(cijfers[lengte - 1 - i]);
        return c;
    }

private:
    int breedte;
};

// The option texts the dialog takes over: empty time boxes become "0", a break of 0 is emptied.
opties normaliseer(const opties& o, const tijdinstelling& t) {
    opties uit = o;
    for (QString* tekst : {&uit.beginmin, &uit.beginuur, &uit.uurpauze, &uit.minpauze, &uit.pauze})
        if (tekst->isEmpty())
            *tekst = QStringLiteral("0");
    if (t.pauze == 0)
        uit.pauze.clear();
    return uit;
}

// The pairing table of each of the first `aantal` pools; every pool is tried so the user sees all
// problems at once (in `meldingen`). Pools of the same size and mode share their table: it is read
// once and its result (or its message) serves every such pool.
std::vector<std::vector<koppel>> laadtabellen(const competitie& c, int aantal, const werkmap& map,
                                              QStringList& meldingen) {
    std::vector<std::vector<koppel>> koppels(static_cast<std::size_t>(aantal));
    std::map<std::pair<int, bool>, leesuitkomst<std::vector<koppel>>> gelezentabellen;
    for (int p = 0; p < aantal; ++p) {
        const poule& pl = c.poules[std::size_t(p)];
        const int n = int(pl.teams.size());
        if (const auto eerder = gelezentabellen.find({n, pl.dubbel}); eerder != gelezentabellen.end()) {
            if (eerder->second)
                koppels[std::size_t(p)] = *eerder->second;
            else
                meldingen.append(eerder->second.fout());
            continue;
        }
        const leesuitkomst<int> enkel = aantalwedstrijden(map, n);
        if (!enkel) {
            meldingen.append(enkel.fout());
            continue;
        }
        int wedstrijden = *enkel;
        if (pl.dubbel)
            wedstrijden *= 2;
        const QString tabel = map.pad(koppeltabelnaam(n, pl.dubbel));
        if (!bestaat(tabel)) {
            meldingen.append(QStringLiteral("Een poule met ") + QString::number(n) +
                             QStringLiteral(" spelers kan niet gegenereerd worden"));
            continue;
        }
        const leesuitkomst<std::vector<koppel>>& gelezen =
            gelezentabellen.emplace(std::pair{n, pl.dubbel}, leeskoppeltabel(tabel, wedstrijden, n))
                .first->second;
        if (gelezen)
            koppels[std::size_t(p)] = *gelezen;
        else
            meldingen.append(gelezen.fout());
    }
    return koppels;
}

// Every pool's matches as the placer and the rows need them.
struct genummerdepoules {
    std::vector<std::vector<teampaar>> paren;            // teams by number, for the placer
    std::vector<QStringList> veldnamen;                  // names cut and filled for the record
    std::vector<std::vector<wedstrijdsleutel>> sleutels; // each match's key, in table order
    int teams = 0;                                       // different teams over all pools
    std::size_t totaal = 0;                              // matches over all pools
};

// Numbers the teams (told apart by their names without trailing blanks, across all pools) and
// keys every match: a match is known by its positions, and the second time a pair comes up in the
// table is its second leg, whichever team the table names first.
genummerdepoules nummerteams(const competitie& c, const std::vector<std::vector<koppel>>& koppels) {
    const std::size_t aantal = koppels.size();
    genummerdepoules uit;
    uit.paren.resize(aantal);
    uit.veldnamen.resize(aantal);
    uit.sleutels.resize(aantal);
    QHash<QString, int> teamid;
    for (std::size_t p = 0; p < aantal; ++p) {
        const QStringList& teams = c.poules[p].teams;
        std::vector<int> ids;
        ids.reserve(std::size_t(teams.size()));
        for (const QString& t : teams) {
            const auto it = teamid.constFind(kaal(t));
            if (it != teamid.constEnd()) {
                ids.push_back(*it);
            } else {
                const int id = int(teamid.size());
                teamid.insert(kaal(t), id);
                ids.push_back(id);
            }
            uit.veldnamen[p].append(pasbreedte(t, wedstrijdrecord::breedtes[6]));
        }
        auto& wedstrijden = uit.paren[p];
        wedstrijden.reserve(koppels[p].size());
        for (const koppel& k : koppels[p])
            wedstrijden.push_back({ids[std::size_t(k.speler1 - 1)], ids[std::size_t(k.speler2 - 1)]});
        uit.totaal += wedstrijden.size();
        // Counted per pair of positions in a flat table: a pool has at most 99 x 99 pairs.
        const int n = int(teams.size());
        std::vector<int> keren(std::size_t(n) * std::size_t(n), 0);
        auto& ps = uit.sleutels[p];
        ps.reserve(koppels[p].size());
        for (const koppel& k : koppels[p]) {
            const auto [laag, hoog] = std::minmax(k.speler1, k.speler2);
            const int keer = ++keren[std::size_t(laag - 1) * std::size_t(n) + std::size_t(hoog - 1)];
            ps.push_back({int(p) + 1, k.speler1, k.speler2, keer});
        }
    }
    uit.teams = int(teamid.size());
    return uit;
}

// The rows of the placed matches, round by round from the first start time; the break is taken
// once, before the first round that starts at or after it. Returns the clock at the last round.
rondeklok maakrijen(generatieuitkomst& uit, const std::vector<plaatsing>& plaatsingen,
                    const std::vector<std::vector<koppel>>& koppels, const genummerdepoules& g,
                    const tijdinstelling& t, int velden) {
    const int aantal = int(koppels.size());
    // Texts shared by many rows are made once; QString's implicit sharing keeps the table small.
    QStringList poulecel, veldcel;
    for (int p = 1; p <= aantal; ++p)
        poulecel.append(pasbreedte(poulenaam(p), wedstrijdrecord::breedtes[5]));
    for (int v = 1; v <= velden; ++v)
        veldcel.append(pasbreedte(QString::number(v), wedstrijdrecord::breedtes[4]));

    const getalcellen nummers(wedstrijdrecord::breedtes[0]);
    uit.schema.reserve(g.totaal);
    uit.sleutels.reserve(g.totaal);
    std::vector<int> gespeeld(static_cast<std::size_t>(aantal), 0);
    rondeklok klok(t);
    for (const plaatsing& pl : plaatsingen) {
        while (klok.ronde() < pl.ronde)
            klok.volgende();
        const auto p = std::size_t(pl.poule);
        const koppel& k = koppels[p][std::size_t(gespeeld[p])];
        uit.sleutels.push_back(g.sleutels[p][std::size_t(gespeeld[p]++)]);
        uit.schema.push_back(schemarij{nummers.cel(uit.schema.size() + 1), klok.rondecel(), klok.tijdcel(),
                                       poulecel[qsizetype(p)], veldcel[pl.veld - 1],
                                       g.veldnamen[p][k.speler1 - 1], g.veldnamen[p][k.speler2 - 1]});
    }
    return klok;
}

// The final round of `c` after the rows of `uit`, the clock going on from the last pool round.
void voegeindrondetoe(generatieuitkomst& uit, const competitie& c, const rondeklok& klok, int velden) {
    speelschema s = maakspeelschema(c, std::move(uit.schema), std::move(uit.sleutels));
    s.eindronde = c.eindronde;
    planeindronde(s, klok, velden, berekeneindronde(s, {}, {}));
    uit.schema = std::move(s.rijen);
    uit.sleutels = std::move(s.sleutels);
}

// The final round's settings against the pools to be generated; the reason when they do not fit.
QString eindrondefout(const competitie& c, int aantal) {
    if (c.eindronde.aantal == 0)
        return {};
    std::vector<QStringList> lijsten;
    for (int p = 0; p < aantal; ++p)
        lijsten.push_back(c.poules[std::size_t(p)].teams);
    const leesuitkomst<eindschema> e = toetseindronde(c.eindronde, lijsten);
    return e ? QString() : e.fout();
}

} // namespace

generatieuitkomst stelschemaop(const competitie& c, const werkmap& map) {
    generatieuitkomst uit;
    // Refused before anything changes: a box that is no whole number, or two teams of one pool
    // that the files cannot tell apart.
    const leesuitkomst<tijdinstelling> t = leestijden(c.optie);
    if (!t) {
        uit.meldingen.append(t.fout());
        return uit;
    }
    if (const QString dubbel = dubbeleteamnaam(c); !dubbel.isEmpty()) {
        uit.meldingen.append(dubbel);
        return uit;
    }
    uit.gestart = true;
    uit.genormaliseerd = normaliseer(c.optie, *t);

    const int aantal = std::clamp(c.aantalpoules, 1, maxpoules);
    const int velden = std::clamp(c.aantalvelden, 1, maxvelden);
    const std::vector<std::vector<koppel>> koppels = laadtabellen(c, aantal, map, uit.meldingen);
    if (const QString f = eindrondefout(c, aantal); !f.isEmpty())
        uit.meldingen.append(f);
    if (!uit.meldingen.isEmpty())
        return uit;
    const genummerdepoules g = nummerteams(c, koppels);
    const rondeklok klok =
        maakrijen(uit, plaats(g.paren, g.teams, velden, c.optie.meerdaneen), koppels, g, *t, velden);
    if (c.eindronde.aantal > 0)
        voegeindrondetoe(uit, c, klok, velden);
    uit.gelukt = true;
    return uit;
}

generatieuitkomst genereer(const competitie& c, const werkmap& map) {
    generatieuitkomst uit = stelschemaop(c, map);
    if (!uit.gelukt)
        return uit;
    // results.dat holds the pool matches only; the final round has no room there.
    const auto eind = std::find_if(uit.sleutels.begin(), uit.sleutels.end(), iseindsleutel);
    const std::size_t poulerijen = std::size_t(eind - uit.sleutels.begin());
    const schrijfuitkomst s =
        poulerijen == uit.schema.size()
            ? schrijfresultaten(map.resultaten(), uit.schema)
            : schrijfresultaten(
                  map.resultaten(),
                  schematabel(uit.schema.begin(), uit.schema.begin() + std::ptrdiff_t(poulerijen)));
    if (!s) {
        uit.meldingen.append(s.fout());
        uit.gelukt = false;
        uit.schema.clear();
        uit.sleutels.clear();
    }
    return uit;
}

} // namespace wp
