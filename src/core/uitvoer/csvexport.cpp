#include "uitvoer/csvexport.h"

#include "basis/heelbestand.h"
#include "bestanden/vastrecord.h"
#include "model/wedstrijdoverzicht.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace wp {

namespace {

const QString soort = QStringLiteral("CSV-bestand");
constexpr char bom[] = "\xEF\xBB\xBF";

void regeleinde(QByteArray& uit) {
    uit.chop(1); // the separator after the last field
    uit.append("\r\n", 2);
}

QByteArray koprij(std::initializer_list<const char*> koppen) {
    QByteArray uit;
    for (const char* k : koppen) {
        uit.append(k);
        uit.append(';');
    }
    regeleinde(uit);
    return uit;
}

} // namespace

QString csvfilter() {
    return QStringLiteral("CSV (*.csv)");
}

QString csvextensie() {
    return QStringLiteral("csv");
}

bool csvformule(QStringView veld) {
    if (veld.isEmpty())
        return false;
    const char16_t eerste = veld.front().unicode();
    if (eerste == u'=' || eerste == u'@' || eerste == u'\t' || eerste == u'\r')
        return true;
    if (eerste != u'+' && eerste != u'-')
        return false;
    // A signed number, with a decimal comma or point, is a number to the spreadsheet too.
    const QStringView rest = veld.mid(1);
    qsizetype punten = 0, cijfers = 0;
    for (const QChar c : rest) {
        if (c == u',' || c == u'.')
            ++punten;
        else if (c >= u'0' && c <= u'9')
            ++cijfers;
        else
            return true;
    }
    return cijfers == 0 || punten > 1 || !rest.front().isDigit() || !rest.back().isDigit();
}

QByteArray csvveld(const QString& veld, csvvorm vorm) {
    if (vorm == csvvorm::beschermd && csvformule(veld))
        return csvveld(QLatin1Char('\'') + veld, csvvorm::ruw);
    const QByteArray bytes = veld.toUtf8();
    bool quoten = false;
    for (const char c : bytes)
        if (c == ';' || c == '"' || c == '\r' || c == '\n') {
            quoten = true;
            break;
        }
    if (!quoten)
        return bytes;
    QByteArray uit;
    uit.reserve(bytes.size() + 8);
    uit.append('"');
    for (const char c : bytes) {
        if (c == '"')
            uit.append('"');
        uit.append(c);
    }
    uit.append('"');
    return uit;
}

QByteArray schemacsv(const speelschema& s, const uitslagen& u, csvvorm vorm) {
    // One buffer for the whole file, every field written straight into it. Each name is encoded
    // once per pool position, not once per match.
    std::vector<std::vector<QByteArray>> namen(s.teams.size());
    for (std::size_t p = 0; p < s.teams.size(); ++p)
        for (const QString& t : s.teams[p])
            namen[p].push_back(csvveld(kaal(t), vorm));
    const std::size_t aantal = std::min(s.rijen.size(), s.sleutels.size());

    QByteArray uit(bom);
    uit += koprij({"Nr", "Ronde", "Tijd", "Poule", "Veld", "Team 1", "Team 2", "Score 1", "Score 2"});
    qsizetype lengte = uit.size();
    uit.resize(lengte + qsizetype(aantal) * 72);
    const auto ruimte = [&](qsizetype n) {
        if (lengte + n > uit.size())
            uit.resize(std::max(uit.size() * 2, lengte + n));
        return uit.data() + lengte;
    };
    const auto plak = [&](const QByteArray& b) {
        std::memcpy(ruimte(b.size() + 1), b.constData(), std::size_t(b.size()));
        lengte += b.size();
        uit.data()[lengte++] = ';';
    };
    const auto getal = [&](unsigned long long g) {
        char t[24];
        char* e = t + sizeof t;
        char* b = e;
        do
            *--b = char('0' + g % 10);
        while (g /= 10);
        const qsizetype n = e - b;
        std::memcpy(ruimte(n + 1), b, std::size_t(n));
        lengte += n;
        uit.data()[lengte++] = ';';
    };
    // Short columns (round, time, pool, field) without blanks; plain ASCII straight in.
    const auto kort = [&](const QString& t) {
        char* d = ruimte(t.size() + 1);
        char* const begin = d;
        for (const QChar c : t) {
            const char16_t k = c.unicode();
            if (k >= 0x80 || k == u';' || k == u'"' || k == u'\r' || k == u'\n' ||
                (d == begin && (k == u'=' || k == u'+' || k == u'-' || k == u'@' || k == u'\t'))) {
                plak(csvveld(zonderblanks(t), vorm));
                return;
            }
            if (k != u' ')
                *d++ = char(k);
        }
        lengte += d - begin;
        uit.data()[lengte++] = ';';
    };
    const auto naam = [&](int poule, int team, const QString& rijtekst) {
        if (poule >= 1 && std::size_t(poule) <= namen.size() && team >= 1 &&
            std::size_t(team) <= namen[std::size_t(poule - 1)].size())
            plak(namen[std::size_t(poule - 1)][std::size_t(team - 1)]);
        else
            plak(csvveld(kaal(rijtekst), vorm));
    };

    // The results in a table by pool and positions: a lookup in the map for every match costs
    // more than all the rest of the file. Keys outside the table (or a table that would be far
    // larger than the schedule) fall back to the map.
    std::size_t posities = 0;
    for (const QStringList& t : s.teams)
        posities = std::max(posities, std::size_t(t.size()));
    int keren = 1;
    for (std::size_t i = 0; i < aantal; ++i) // a result with a higher count has no match here
        keren = std::max(keren, s.sleutels[i].keer);
    const std::size_t tabelmaat = s.teams.size() * posities * posities * std::size_t(keren);
    std::vector<const uitslag*> tabel;
    const auto plaats = [&](const wedstrijdsleutel& k) -> std::optional<std::size_t> {
        if (tabel.empty() || k.poule < 1 || std::size_t(k.poule) > s.teams.size() || k.speler1 < 1 ||
            std::size_t(k.speler1) > posities || k.speler2 < 1 || std::size_t(k.speler2) > posities ||
            k.keer < 1 || k.keer > keren)
            return std::nullopt;
        return ((std::size_t(k.poule - 1) * posities + std::size_t(k.speler1 - 1)) * posities +
                std::size_t(k.speler2 - 1)) *
                   std::size_t(keren) +
               std::size_t(k.keer - 1);
    };
    if (!u.empty() && tabelmaat <= 8 * (aantal + u.size()) + 4096) {
        tabel.assign(tabelmaat, nullptr);
        for (const auto& [k, r] : u)
            if (const auto i = plaats(k))
                tabel[*i] = &r;
    }
    const auto vind = [&](const wedstrijdsleutel& k) -> const uitslag* {
        if (const auto i = plaats(k))
            return tabel[*i];
        const auto r = u.find(k);
        return r == u.end() ? nullptr : &r->second;
    };

    for (std::size_t i = 0; i < aantal; ++i) {
        const schemarij& rij = s.rijen[i];
        const wedstrijdsleutel& k = s.sleutels[i];
        getal(i + 1);
        for (const int kolom : {1, 2, 3, 4})
            kort(rij[std::size_t(kolom)]);
        naam(k.poule, k.speler1, rij[5]);
        naam(k.poule, k.speler2, rij[6]);
        if (const uitslag* r = vind(k)) {
            // Scores are 0..maxscore; a negative one (never stored) still writes its sign.
            for (const int g : {r->score1, r->score2}) {
                if (g < 0) {
                    *ruimte(1) = '-';
                    ++lengte;
                }
                getal(g < 0 ? 0ULL - (unsigned long long)(g) : (unsigned long long)(g));
            }
        } else {
            std::memcpy(ruimte(2), ";;", 2);
            lengte += 2;
        }
        // The separator after the last field becomes CR LF.
        std::memcpy(ruimte(1) - 1, "\r\n", 2);
        ++lengte;
    }
    uit.truncate(lengte);
    return uit;
}

QByteArray standcsv(const speelschema& s, const uitslagen& u, const puntentelling& telling, csvvorm vorm) {
    QByteArray uit(bom);
    uit += koprij({"Poule", "Plaats", "Team", "Gespeeld", "Gewonnen", "Gelijk", "Verloren", "Voor", "Tegen",
                   "Saldo", "Punten", "Beslist door"});
    for (const poulestand& p : allestanden(s, u, telling))
        for (const standregel& r : p.regels) {
            uit += poulenaam(p.poule).toUtf8() + ';' + QByteArray::number(r.plaats) + ';' +
                   csvveld(kaal(r.naam), vorm) + ';';
            for (const int g :
                 {r.gespeeld, r.gewonnen, r.gelijk, r.verloren, r.voor, r.tegen, r.saldo, r.punten}) {
                uit += QByteArray::number(g);
                uit += ';';
            }
            uit += r.beslistdoor.toUtf8();
            uit += ';';
            regeleinde(uit);
        }
    return uit;
}

schrijfuitkomst schrijfschemacsv(const QString& pad, const speelschema& s, const uitslagen& u, csvvorm vorm) {
    return schrijfheel(pad, schemacsv(s, u, vorm), soort);
}

schrijfuitkomst schrijfstandcsv(const QString& pad, const speelschema& s, const uitslagen& u,
                                const puntentelling& telling, csvvorm vorm) {
    return schrijfheel(pad, standcsv(s, u, telling, vorm), soort);
}

} // namespace wp
