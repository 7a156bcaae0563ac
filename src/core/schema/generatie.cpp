#include "schema/generatie.h"

#include "bestanden/koppeltabel.h"
#include "bestanden/resultatenbestand.h"
#include "bestanden/vastrecord.h"
#include "bestanden/wedstrijdrecord.h"
#include "model/teamnaam.h"
#include "schema/plaatser.h"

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

QString geengetal(const char* label, const QString& tekst) {
    return QLatin1String(label) + QStringLiteral(": \"") + tekst + QStringLiteral("\" is geen geheel getal.");
}

// Clock of a round start: hours are not wrapped at 24, minutes stay within 0..59 once the clock
// has been advanced.
struct klok {
    std::int64_t uur = 0;
    std::int64_t minuut = 0;
    void vooruit(std::int64_t minuten) {
        std::int64_t totaal = minuut + minuten;
        std::int64_t uren = totaal / 60;
        totaal %= 60;
        if (totaal < 0) { // floor division for negative durations
            totaal += 60;
            --uren;
        }
        uur += uren;
        minuut = totaal;
    }
    std::int64_t inminuten() const { return uur * 60 + minuut; }
};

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

QString minuuttekst(std::int64_t m) {
    return m >= 0 && m < 10 ? QLatin1Char('0') + QString::number(m) : QString::number(m);
}

} // namespace

namespace {

// The times of the options dialog as numbers, in minutes except the two clock times' hours.
struct tijden {
    std::int64_t duurwedstrijd = 0, duurpauze = 0; // a match, and the time between two
    std::int64_t beginuur = 0, beginmin = 0;       // the first round's start
    std::int64_t uurpauze = 0, minpauze = 0;       // the break's earliest start
    std::int64_t pauze = 0;                        // the break's length; 0: no break
};

// A box of the dialog, the number it gives and its label in messages.
struct optiebox {
    QString opties::*tekst;
    std::int64_t tijden::*waarde;
    const char* label;
};

// Reads the boxes: the two durations must be given, every box must read as a whole number (an
// empty time box counts as 0). The first box that does not is reported in `meldingen`.
std::optional<tijden> leesboxen(const opties& o, QStringList& meldingen) {
    static constexpr optiebox verplicht[] = {
        {&opties::duurwedstrijd, &tijden::duurwedstrijd, "Duur wedstrijd (minuten)"},
        {&opties::duurpauze, &tijden::duurpauze, "Tussen wedstrijden (minuten)"}};
    static constexpr optiebox vrij[] = {
        {&opties::beginuur, &tijden::beginuur, "Aanvang eerste wedstrijd (uur)"},
        {&opties::beginmin, &tijden::beginmin, "Aanvang eerste wedstrijd (minuut)"},
        {&opties::uurpauze, &tijden::uurpauze, "Tijdstip pauze (uur)"},
        {&opties::minpauze, &tijden::minpauze, "Tijdstip pauze (minuut)"},
        {&opties::pauze, &tijden::pauze, "Duur pauze (minuten)"}};
    tijden t;
    for (const optiebox& b : verplicht) {
        const QString& tekst = o.*b.tekst;
        if (tekst.trimmed().isEmpty()) {
            meldingen.append(QLatin1String(b.label) + QStringLiteral(" is leeg; vul een geheel getal in."));
            return std::nullopt;
        }
        const std::optional<int> g = leesgetal(tekst);
        if (!g) {
            meldingen.append(geengetal(b.label, tekst));
            return std::nullopt;
        }
        t.*b.waarde = *g;
    }
    for (const optiebox& b : vrij) {
        const QString& tekst = o.*b.tekst;
        const std::optional<int> g = tekst.isEmpty() ? std::optional<int>(0) : leesgetal(tekst);
        if (!g) {
            meldingen.append(geengetal(b.label, tekst));
            return std::nullopt;
        }
        t.*b.waarde = *g;
    }
    return t;
}

// The option texts the dialog takes over: empty time boxes become "0", a break of 0 is emptied.
opties normaliseer(const opties& o, const tijden& t) {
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
// once, before the first round that starts at or after it.
void maakrijen(generatieuitkomst& uit, const std::vector<plaatsing>& plaatsingen,
               const std::vector<std::vector<koppel>>& koppels, const genummerdepoules& g, const tijden& t,
               int velden) {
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
    const std::int64_t stap = t.duurwedstrijd + t.duurpauze;
    klok tijd{t.beginuur, t.beginmin};
    bool pauzegehad = false;
    int ronde = 0;
    QString rondecel, tijdcel;
    for (const plaatsing& pl : plaatsingen) {
        while (ronde < pl.ronde) {
            if (ronde > 0) {
                tijd.vooruit(stap);
                if (!pauzegehad && t.pauze != 0 && tijd.inminuten() >= t.uurpauze * 60 + t.minpauze) {
                    tijd.vooruit(t.pauze);
                    pauzegehad = true;
                }
            }
            ++ronde;
            rondecel = QString::number(ronde).leftJustified(wedstrijdrecord::breedtes[1]);
            tijdcel = pasbreedte(QString::number(tijd.uur), wedstrijdrecord::breedtes[2]) + QLatin1Char(':') +
                      pasbreedte(minuuttekst(tijd.minuut), wedstrijdrecord::breedtes[3]);
        }
        const auto p = std::size_t(pl.poule);
        const koppel& k = koppels[p][std::size_t(gespeeld[p])];
        uit.sleutels.push_back(g.sleutels[p][std::size_t(gespeeld[p]++)]);
        uit.schema.push_back(schemarij{nummers.cel(uit.schema.size() + 1), rondecel, tijdcel,
                                       poulecel[qsizetype(p)], veldcel[pl.veld - 1],
                                       g.veldnamen[p][k.speler1 - 1], g.veldnamen[p][k.speler2 - 1]});
    }
}

} // namespace

generatieuitkomst stelschemaop(const competitie& c, const werkmap& map) {
    generatieuitkomst uit;
    // Refused before anything changes: a box that is no whole number, or two teams of one pool
    // that the files cannot tell apart.
    const std::optional<tijden> t = leesboxen(c.optie, uit.meldingen);
    if (!t)
        return uit;
    if (const QString dubbel = dubbeleteamnaam(c); !dubbel.isEmpty()) {
        uit.meldingen.append(dubbel);
        return uit;
    }
    uit.gestart = true;
    uit.genormaliseerd = normaliseer(c.optie, *t);

    const int aantal = std::clamp(c.aantalpoules, 1, maxpoules);
    const int velden = std::clamp(c.aantalvelden, 1, maxvelden);
    const std::vector<std::vector<koppel>> koppels = laadtabellen(c, aantal, map, uit.meldingen);
    if (!uit.meldingen.isEmpty())
        return uit;
    const genummerdepoules g = nummerteams(c, koppels);
    maakrijen(uit, plaats(g.paren, g.teams, velden, c.optie.meerdaneen), koppels, g, *t, velden);
    uit.gelukt = true;
    return uit;
}

generatieuitkomst genereer(const competitie& c, const werkmap& map) {
    generatieuitkomst uit = stelschemaop(c, map);
    if (!uit.gelukt)
        return uit;
    if (const schrijfuitkomst s = schrijfresultaten(map.resultaten(), uit.schema); !s) {
        uit.meldingen.append(s.fout());
        uit.gelukt = false;
        uit.schema.clear();
        uit.sleutels.clear();
    }
    return uit;
}

} // namespace wp
