/*
 * Builds three semicolon-separated tables as UTF-8 bytes in memory (the schedule with its results,
 * the pool standings and the final ranking) and passes them to schrijfheel to be written. Free
 * text such as team names goes through csvveld, which quotes it and, in the protected form,
 * defuses what a spreadsheet would take for a formula. The schedule has its own faster path:
 * csvbuffer writes the fields in place and uitslagzoeker finds the results without a map search
 * per match. In that path and in the standings each field is followed by a separator, and ending
 * the row replaces the last one, so a row needs at least one field before it is ended.
 */
#include "uitvoer/csvexport.h"

#include "basis/heelbestand.h"
#include "bestanden/vastrecord.h"
#include "model/eindronde.h"
#include "model/wedstrijdoverzicht.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace wp {

namespace {

const QString soort = QStringLiteral("CSV-bestand");
// The UTF-8 byte order mark, by which a spreadsheet recognises the encoding of accented names.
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

// Tells whether a spreadsheet could read the field as a formula. "-5" and "+2,5" are plain numbers
// and give false; "-5-3", "-1.000,5" and a lone "-" give true.
bool csvformule(QStringView veld) {
    if (veld.isEmpty())
        return false;
    const char16_t eerste = veld.front().unicode();
    if (eerste == u'=' || eerste == u'@' || eerste == u'\t' || eerste == u'\r' || eerste == u'\n')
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
    // The test for no digits comes first because it also catches an empty rest, on which front()
    // and back() may not be called.
    return cijfers == 0 || punten > 1 || !rest.front().isDigit() || !rest.back().isDigit();
}

// Gives the field ready to stand between separators. The protected form puts an apostrophe in
// front of a formula and then encodes the result as raw, so the prefix is added once and the
// quoting below still applies.
QByteArray csvveld(const QString& veld, csvvorm vorm) {
    if (vorm == csvvorm::beschermd && csvformule(veld))
        return csvveld(QLatin1Char('\'') + veld, csvvorm::ruw);
    const QByteArray bytes = veld.toUtf8();
    bool quoten = false;
    // Searching bytes instead of characters is sound: in UTF-8 the bytes of a non-ASCII character
    // are all 0x80 or higher and cannot be mistaken for a separator or quote.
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
        // A quote inside the field is doubled: a"b becomes "a""b".
        if (c == '"')
            uit.append('"');
        uit.append(c);
    }
    uit.append('"');
    return uit;
}

namespace {

// The schedule file's buffer, every field written straight into it with its separator; grown
// by doubling.
class csvbuffer {
public:
    // `lengte` is the number of bytes in use and uit.size() the room available. The initialiser
    // reads uit.size() rather than begin.size() because `begin` has been moved from; this relies
    // on `uit` being declared before `lengte`.
    csvbuffer(QByteArray begin, qsizetype verwacht) : uit(std::move(begin)), lengte(uit.size()) {
        uit.resize(lengte + verwacht);
    }
    void plak(const QByteArray& b) {
        std::memcpy(ruimte(b.size() + 1), b.constData(), std::size_t(b.size()));
        lengte += b.size();
        uit.data()[lengte++] = ';';
    }
    void getal(unsigned long long g) {
        // Digits are filled in from the end backwards. 24 characters hold the 20 digits of the
        // largest 64-bit value, and the do-while makes zero come out as "0".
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
    }
    // Scores are 0..maxscore; a negative one (never stored) still writes its sign.
    void score(int g) {
        if (g < 0) {
            *ruimte(1) = '-';
            ++lengte;
        }
        // Negation is done unsigned, so it also holds for the lowest int, whose positive value
        // does not fit an int: -5 becomes 0 - (2^64 - 5) = 5.
        getal(g < 0 ? 0ULL - (unsigned long long)(g) : (unsigned long long)(g));
    }
    // A short column (round, time, pool, field) without blanks; plain ASCII straight in.
    void kort(const QString& t, csvvorm vorm) {
        // One byte per character plus the separator is enough, since only ASCII is written here
        // and blanks are left out.
        char* d = ruimte(t.size() + 1);
        char* const begin = d;
        for (const QChar c : t) {
            const char16_t k = c.unicode();
            // The formula signs matter only while nothing has been written, that is, for the first
            // character that is not a blank. A "-" further on, as in "A-1", stays on the fast
            // path.
            if (k >= 0x80 || k == u';' || k == u'"' || k == u'\r' || k == u'\n' ||
                (d == begin && (k == u'=' || k == u'+' || k == u'-' || k == u'@' || k == u'\t'))) {
                // `lengte` has not moved yet, so plak overwrites the bytes this loop already
                // wrote.
                plak(csvveld(zonderblanks(t), vorm));
                return;
            }
            if (k != u' ')
                *d++ = char(k);
        }
        lengte += d - begin;
        uit.data()[lengte++] = ';';
    }
    void leeg(int velden) {
        std::memset(ruimte(velden), ';', std::size_t(velden));
        lengte += velden;
    }
    // The separator after the last field becomes CR LF.
    void regeleinde() {
        // ruimte comes first because it may move the buffer; one position back lies the last
        // separator. "3;1;" becomes "3;1" with CR LF, one byte longer.
        std::memcpy(ruimte(1) - 1, "\r\n", 2);
        ++lengte;
    }
    // Cuts off the unused room and gives the bytes away, so it can only be called on a buffer that
    // is finished with.
    QByteArray klaar() && {
        uit.truncate(lengte);
        return std::move(uit);
    }

private:
    // Makes room for n bytes after the used part without counting them: the caller raises `lengte`
    // itself. The pointer holds until the next call, which may reallocate.
    char* ruimte(qsizetype n) {
        if (lengte + n > uit.size())
            uit.resize(std::max(uit.size() * 2, lengte + n));
        return uit.data() + lengte;
    }
    QByteArray uit;
    qsizetype lengte;
};

// The results in a table by pool, positions and leg: a lookup in the map for every match costs
// more than all the rest of the file. Keys outside the table (or a table that would be far larger
// than the schedule) fall back to the map.
class uitslagzoeker {
public:
    // `aantal` may not exceed the number of keys in `s`. The table stores pointers into `u`, so
    // `u` must outlive this object and stay unchanged.
    uitslagzoeker(const speelschema& s, const uitslagen& u, std::size_t aantal)
        : u(u), poules(s.teams.size()) {
        for (const QStringList& t : s.teams)
            posities = std::max(posities, std::size_t(t.size()));
        for (std::size_t i = 0; i < aantal; ++i) // a result with a higher count has no match here
            keren = std::max(keren, s.sleutels[i].keer);
        const std::size_t tabelmaat = poules * posities * posities * std::size_t(keren);
        // Returning here leaves `tabel` empty, which makes plaats refuse every key and vind use
        // the map throughout. Four pools of five teams with one leg need 4 * 5 * 5 = 100 places,
        // well within the limit.
        if (u.empty() || tabelmaat > 8 * (aantal + u.size()) + 4096)
            return;
        tabel.assign(tabelmaat, nullptr);
        for (const auto& [k, r] : u)
            if (const auto i = plaats(k))
                tabel[*i] = &r;
    }
    const uitslag* vind(const wedstrijdsleutel& k) const {
        // A null pointer here is a final answer: the constructor entered all results whose key has
        // a place, so the map need not be asked again.
        if (const auto i = plaats(k))
            return tabel[*i];
        const auto r = u.find(k);
        return r == u.end() ? nullptr : &r->second;
    }

private:
    std::optional<std::size_t> plaats(const wedstrijdsleutel& k) const {
        if (tabel.empty() || k.poule < 1 || std::size_t(k.poule) > poules || k.speler1 < 1 ||
            std::size_t(k.speler1) > posities || k.speler2 < 1 || std::size_t(k.speler2) > posities ||
            k.keer < 1 || k.keer > keren)
            return std::nullopt;
        // With 5 positions and 2 legs, pool 2, teams 3 and 4, leg 1 gives ((1 * 5 + 2) * 5 + 3) *
        // 2 + 0 = 76. The bounds checked above keep different keys on different places.
        return ((std::size_t(k.poule - 1) * posities + std::size_t(k.speler1 - 1)) * posities +
                std::size_t(k.speler2 - 1)) *
                   std::size_t(keren) +
               std::size_t(k.keer - 1);
    }
    const uitslagen& u;
    std::size_t poules;
    std::size_t posities = 0;
    int keren = 1;
    std::vector<const uitslag*> tabel;
};

} // namespace

QByteArray schemacsv(const speelschema& s, const uitslagen& u, csvvorm vorm) {
    // Each name is encoded once per pool position, not once per match.
    std::vector<std::vector<QByteArray>> namen(s.teams.size());
    for (std::size_t p = 0; p < s.teams.size(); ++p)
        for (const QString& t : s.teams[p])
            namen[p].push_back(csvveld(kaal(t), vorm));
    // A key that points at no position in a pool takes the name from the row's own text instead.
    const auto naam = [&](int poule, int team, const QString& rijtekst) {
        if (poule >= 1 && std::size_t(poule) <= namen.size() && team >= 1 &&
            std::size_t(team) <= namen[std::size_t(poule - 1)].size())
            return namen[std::size_t(poule - 1)][std::size_t(team - 1)];
        return csvveld(kaal(rijtekst), vorm);
    };
    // Row i and key i describe the same match; whatever one list has beyond the other is left out.
    const std::size_t aantal = std::min(s.rijen.size(), s.sleutels.size());
    const uitslagzoeker zoeker(s, u, aantal);

    // A schedule with a final round has two more columns, the decider of a level match; one
    // without keeps the columns it always had.
    const bool beslissing = poulewedstrijden(s) < aantal;
    csvbuffer uit(QByteArray(bom) + (beslissing
                                         ? koprij({"Nr", "Ronde", "Tijd", "Poule", "Veld", "Team 1", "Team 2",
                                                   "Score 1", "Score 2", "Beslissing 1", "Beslissing 2"})
                                         : koprij({"Nr", "Ronde", "Tijd", "Poule", "Veld", "Team 1", "Team 2",
                                                   "Score 1", "Score 2"})),
                  qsizetype(aantal) * 72);
    for (std::size_t i = 0; i < aantal; ++i) {
        const schemarij& rij = s.rijen[i];
        const wedstrijdsleutel& k = s.sleutels[i];
        uit.getal(i + 1);
        // Columns 1 to 4 are round, time, pool and field, in the order of the head row. The number
        // is counted here and not taken from the row.
        for (const int kolom : {1, 2, 3, 4})
            uit.kort(rij[std::size_t(kolom)], vorm);
        uit.plak(naam(k.poule, k.speler1, rij[5]));
        uit.plak(naam(k.poule, k.speler2, rij[6]));
        const uitslag* r = zoeker.vind(k);
        if (r) {
            uit.score(r->score1);
            uit.score(r->score2);
        } else {
            uit.leeg(2);
        }
        // Depends on the schedule and not on this match's result, so that all rows have the 11
        // columns of the head row; a match without a decider gets two empty ones.
        if (beslissing) {
            if (r && r->heeftbeslissing()) {
                uit.score(r->beslissing1);
                uit.score(r->beslissing2);
            } else {
                uit.leeg(2);
            }
        }
        uit.regeleinde();
    }
    return std::move(uit).klaar();
}

QByteArray standcsv(const speelschema& s, const uitslagen& u, const puntentelling& telling, csvvorm vorm) {
    QByteArray uit(bom);
    uit += koprij({"Poule", "Plaats", "Team", "Gespeeld", "Gewonnen", "Gelijk", "Verloren", "Voor", "Tegen",
                   "Saldo", "Punten", "Beslist door"});
    for (const poulestand& p : allestanden(s, u, telling))
        for (const standregel& r : p.regels) {
            uit += poulenaam(p.poule).toUtf8() + ';' + QByteArray::number(r.plaats) + ';' +
                   csvveld(kaal(r.naam), vorm) + ';';
            // The order must match the head row from "Gespeeld" to "Punten".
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

QByteArray eindstandcsv(const speelschema& s, const uitslagen& u, const puntentelling& telling,
                        csvvorm vorm) {
    QByteArray uit(bom);
    uit += koprij({"Plaats", "Team", "Poule"});
    const eindronde e = berekeneindronde(s, u, telling);
    for (const eindstandregel& r : eindstand(e, s, u, telling)) {
        uit += QByteArray::number(r.plaats) + ';' + csvveld(eindstandnaam(r), vorm) + ';' +
               poulenaam(r.team.poule).toUtf8();
        // No separator follows the last field here, so the line end is added directly; regeleinde
        // would cut off the last byte of the pool name.
        uit += "\r\n";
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

schrijfuitkomst schrijfeindstandcsv(const QString& pad, const speelschema& s, const uitslagen& u,
                                    const puntentelling& telling, csvvorm vorm) {
    // Without a final round there is no ranking to export; returning before schrijfheel means
    // nothing is written to `pad`.
    if (s.eindronde.aantal <= 0)
        return schrijfuitkomst::mislukt(geeneindronde().arg(QStringLiteral("in %1 te zetten").arg(pad)));
    return schrijfheel(pad, eindstandcsv(s, u, telling, vorm), soort);
}

} // namespace wp
