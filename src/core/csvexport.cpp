/*
 * Builds the match schedule and the standings as semicolon-separated UTF-8 text and hands the
 * finished bytes to schrijfheel. Each row is assembled by putting a separator after every field,
 * after which regeleinde swaps the last one for CR LF. Text that may contain special characters
 * goes through csvveld, while numbers and column titles are appended as they are.
 */
#include "csvexport.h"

#include "heelbestand.h"
#include "vastrecord.h"
#include "wedstrijdoverzicht.h"

#include <vector>

namespace wp {

namespace {

const QString soort = QStringLiteral("CSV-bestand");
// The UTF-8 byte order mark, by which spreadsheet programs recognise the encoding of accented
// names.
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

QString zonderblanks(const QString& t) {
    QString uit = t;
    uit.remove(QLatin1Char(' '));
    return uit;
}

} // namespace

QString csvfilter() {
    return QStringLiteral("CSV (*.csv)");
}

QString csvextensie() {
    return QStringLiteral("csv");
}

// Quotes a field only when it holds a separator, a quote or a line break, and doubles the quotes
// inside: a"b becomes "a""b". Scanning bytes is enough, since UTF-8 never uses these ASCII values
// inside a longer character.
QByteArray csvveld(const QString& veld) {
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

QByteArray schemacsv(const speelschema& s, const uitslagen& u) {
    // Every name is encoded once per pool position, not once per match.
    std::vector<std::vector<QByteArray>> namen(s.teams.size());
    for (std::size_t p = 0; p < s.teams.size(); ++p)
        for (const QString& t : s.teams[p])
            namen[p].push_back(csvveld(kaal(t)) + ';');
    // Finds the name by the key's 1-based pool and team numbers, and falls back on the row's own
    // text when either is out of range. Both ways the separator is already attached.
    const auto naam = [&](int poule, int team, const QString& rijtekst) -> QByteArray {
        if (poule >= 1 && std::size_t(poule) <= namen.size() && team >= 1 &&
            std::size_t(team) <= namen[std::size_t(poule - 1)].size())
            return namen[std::size_t(poule - 1)][std::size_t(team - 1)];
        return csvveld(kaal(rijtekst)) + ';';
    };

    QByteArray uit(bom);
    uit += koprij({"Nr", "Ronde", "Tijd", "Poule", "Veld", "Team 1", "Team 2", "Score 1", "Score 2"});
    // Rows and keys are matched by index, so the shorter list sets the limit.
    const std::size_t aantal = std::min(s.rijen.size(), s.sleutels.size());
    uit.reserve(uit.size() + qsizetype(aantal) * 64);
    for (std::size_t i = 0; i < aantal; ++i) {
        const schemarij& rij = s.rijen[i];
        const wedstrijdsleutel& k = s.sleutels[i];
        uit += QByteArray::number(qulonglong(i + 1));
        uit += ';';
        // Column 0 of the row is not used; the number written is the row's position, counted from
        // 1.
        for (const int kolom : {1, 2, 3, 4}) {
            uit += csvveld(zonderblanks(rij[std::size_t(kolom)]));
            uit += ';';
        }
        uit += naam(k.poule, k.speler1, rij[5]);
        uit += naam(k.poule, k.speler2, rij[6]);
        if (const auto r = u.find(k); r != u.end()) {
            uit += QByteArray::number(r->second.score1);
            uit += ';';
            uit += QByteArray::number(r->second.score2);
            uit += ';';
        } else {
            // A match without a result keeps its two score columns, empty, so that it is not
            // mistaken for 0-0.
            uit += ";;";
        }
        regeleinde(uit);
    }
    return uit;
}

QByteArray standcsv(const speelschema& s, const uitslagen& u, const puntentelling& telling) {
    QByteArray uit(bom);
    uit += koprij({"Poule", "Plaats", "Team", "Gespeeld", "Gewonnen", "Gelijk", "Verloren", "Voor", "Tegen",
                   "Saldo", "Punten"});
    for (const poulestand& p : allestanden(s, u, telling))
        for (const standregel& r : p.regels) {
            uit += poulenaam(p.poule).toUtf8() + ';' + QByteArray::number(r.plaats) + ';' +
                   csvveld(kaal(r.naam)) + ';';
            for (const int g :
                 {r.gespeeld, r.gewonnen, r.gelijk, r.verloren, r.voor, r.tegen, r.saldo, r.punten}) {
                uit += QByteArray::number(g);
                uit += ';';
            }
            regeleinde(uit);
        }
    return uit;
}

schrijfuitkomst schrijfschemacsv(const QString& pad, const speelschema& s, const uitslagen& u) {
    return schrijfheel(pad, schemacsv(s, u), soort);
}

schrijfuitkomst schrijfstandcsv(const QString& pad, const speelschema& s, const uitslagen& u,
                                const puntentelling& telling) {
    return schrijfheel(pad, standcsv(s, u, telling), soort);
}

} // namespace wp
