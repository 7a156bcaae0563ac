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

// A box read as a whole number; empty boxes are handled by the caller.
struct optiebox {
    const QString* tekst;
    const char* label;
};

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

generatieuitkomst stelschemaop(const competitie& c, const werkmap& map) {
    generatieuitkomst uit;
    const opties& o = c.optie;

    // Refuse before anything changes: the two durations must be given, every box must read as a
    // whole number (an empty time box counts as 0).
    const optiebox verplicht[] = {{&o.duurwedstrijd, "Duur wedstrijd (minuten)"},
                                  {&o.duurpauze, "Tussen wedstrijden (minuten)"}};
    const optiebox vrij[] = {{&o.beginuur, "Aanvang eerste wedstrijd (uur)"},
                             {&o.beginmin, "Aanvang eerste wedstrijd (minuut)"},
                             {&o.uurpauze, "Tijdstip pauze (uur)"},
                             {&o.minpauze, "Tijdstip pauze (minuut)"},
                             {&o.pauze, "Duur pauze (minuten)"}};
    std::int64_t waarde[7] = {};
    int i = 0;
    for (const optiebox& b : verplicht) {
        if (b.tekst->trimmed().isEmpty()) {
            uit.meldingen.append(QLatin1String(b.label) +
                                 QStringLiteral(" is leeg; vul een geheel getal in."));
            return uit;
        }
        const std::optional<int> g = leesgetal(*b.tekst);
        if (!g) {
            uit.meldingen.append(geengetal(b.label, *b.tekst));
            return uit;
        }
        waarde[i++] = *g;
    }
    for (const optiebox& b : vrij) {
        std::optional<int> g = 0;
        if (!b.tekst->isEmpty())
            g = leesgetal(*b.tekst);
        if (!g) {
            uit.meldingen.append(geengetal(b.label, *b.tekst));
            return uit;
        }
        waarde[i++] = *g;
    }
    const std::int64_t stap = waarde[0] + waarde[1];
    const std::int64_t beginuur = waarde[2], beginmin = waarde[3], uurpauze = waarde[4], minpauze = waarde[5],
                       pauze = waarde[6];

    // Two teams of one pool that the files cannot tell apart: refused before anything changes.
    if (const QString dubbel = dubbeleteamnaam(c); !dubbel.isEmpty()) {
        uit.meldingen.append(dubbel);
        return uit;
    }

    uit.gestart = true;
    uit.genormaliseerd = o;
    for (QString* t : {&uit.genormaliseerd.beginmin, &uit.genormaliseerd.beginuur,
                       &uit.genormaliseerd.uurpauze, &uit.genormaliseerd.minpauze, &uit.genormaliseerd.pauze})
        if (t->isEmpty())
            *t = QStringLiteral("0");
    if (pauze == 0)
        uit.genormaliseerd.pauze.clear();

    // Load every pool's table; every pool is tried so the user sees all problems at once.
    const int aantal = std::clamp(c.aantalpoules, 1, maxpoules);
    const int velden = std::clamp(c.aantalvelden, 1, maxvelden);
    // Pools of the same size and mode share their table: it is read once and its result (or its
    // message) serves every such pool.
    std::vector<std::vector<koppel>> koppels(static_cast<std::size_t>(aantal));
    std::map<std::pair<int, bool>, leesuitkomst<std::vector<koppel>>> gelezentabellen;
    for (int p = 0; p < aantal; ++p) {
        const poule& pl = c.poules[std::size_t(p)];
        const int n = int(pl.teams.size());
        if (const auto eerder = gelezentabellen.find({n, pl.dubbel}); eerder != gelezentabellen.end()) {
            if (eerder->second)
                koppels[std::size_t(p)] = *eerder->second;
            else
                uit.meldingen.append(eerder->second.fout());
            continue;
        }
        const leesuitkomst<int> enkel = aantalwedstrijden(map, n);
        if (!enkel) {
            uit.meldingen.append(enkel.fout());
            continue;
        }
        int wedstrijden = *enkel;
        if (pl.dubbel)
            wedstrijden *= 2;
        const QString tabel = map.pad(koppeltabelnaam(n, pl.dubbel));
        if (!bestaat(tabel)) {
            uit.meldingen.append(QStringLiteral("Een poule met ") + QString::number(n) +
                                 QStringLiteral(" spelers kan niet gegenereerd worden"));
            continue;
        }
        const leesuitkomst<std::vector<koppel>>& gelezen =
            gelezentabellen.emplace(std::pair{n, pl.dubbel}, leeskoppeltabel(tabel, wedstrijden, n))
                .first->second;
        if (gelezen)
            koppels[std::size_t(p)] = *gelezen;
        else
            uit.meldingen.append(gelezen.fout());
    }
    if (!uit.meldingen.isEmpty())
        return uit;

    // Teams are told apart by their names without trailing blanks, across all pools.
    QHash<QString, int> teamid;
    std::vector<std::vector<teampaar>> poules(static_cast<std::size_t>(aantal));
    std::vector<QStringList> veldnamen(
        static_cast<std::size_t>(aantal)); // names cut and filled for the record
    std::vector<std::vector<wedstrijdsleutel>> poulesleutels(static_cast<std::size_t>(aantal));
    std::size_t totaal = 0;
    for (int p = 0; p < aantal; ++p) {
        const QStringList& teams = c.poules[std::size_t(p)].teams;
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
            veldnamen[std::size_t(p)].append(pasbreedte(t, wedstrijdrecord::breedtes[6]));
        }
        auto& wedstrijden = poules[std::size_t(p)];
        wedstrijden.reserve(koppels[std::size_t(p)].size());
        for (const koppel& k : koppels[std::size_t(p)])
            wedstrijden.push_back({ids[std::size_t(k.speler1 - 1)], ids[std::size_t(k.speler2 - 1)]});
        totaal += wedstrijden.size();
        // A match is known by its positions; the second time a pair comes up in the table is its
        // second leg, whichever team the table names first.
        // Counted per pair of positions in a flat table: a pool has at most 99 x 99 pairs.
        const int n = int(teams.size());
        std::vector<int> keren(std::size_t(n) * std::size_t(n), 0);
        auto& ps = poulesleutels[std::size_t(p)];
        ps.reserve(koppels[std::size_t(p)].size());
        for (const koppel& k : koppels[std::size_t(p)]) {
            const auto [laag, hoog] = std::minmax(k.speler1, k.speler2);
            const int keer = ++keren[std::size_t(laag - 1) * std::size_t(n) + std::size_t(hoog - 1)];
            ps.push_back({p + 1, k.speler1, k.speler2, keer});
        }
    }

    const std::vector<plaatsing> plaatsingen = plaats(poules, int(teamid.size()), velden, o.meerdaneen);

    // Texts shared by many rows are made once; QString's implicit sharing keeps the table small.
    QStringList poulecel, veldcel;
    for (int p = 1; p <= aantal; ++p)
        poulecel.append(pasbreedte(poulenaam(p), wedstrijdrecord::breedtes[5]));
    for (int v = 1; v <= velden; ++v)
        veldcel.append(pasbreedte(QString::number(v), wedstrijdrecord::breedtes[4]));

    const getalcellen nummers(wedstrijdrecord::breedtes[0]);
    uit.schema.reserve(totaal);
    uit.sleutels.reserve(totaal);
    std::vector<int> gespeeld(static_cast<std::size_t>(aantal), 0);
    klok tijd{beginuur, beginmin};
    bool pauzegehad = false;
    int ronde = 0;
    QString rondecel, tijdcel;
    for (const plaatsing& pl : plaatsingen) {
        while (ronde < pl.ronde) {
            if (ronde > 0) {
                tijd.vooruit(stap);
                // The break is taken once, before the first round that starts at or after it.
                if (!pauzegehad && pauze != 0 && tijd.inminuten() >= uurpauze * 60 + minpauze) {
                    tijd.vooruit(pauze);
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
        uit.sleutels.push_back(poulesleutels[p][std::size_t(gespeeld[p]++)]);
        uit.schema.push_back(schemarij{nummers.cel(uit.schema.size() + 1), rondecel, tijdcel,
                                       poulecel[qsizetype(p)], veldcel[pl.veld - 1],
                                       veldnamen[p][k.speler1 - 1], veldnamen[p][k.speler2 - 1]});
    }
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
