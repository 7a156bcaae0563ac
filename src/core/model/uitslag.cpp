#include "model/uitslag.h"

#include "basis/tekst.h"

#include <QRegularExpression>

#include <algorithm>

namespace wp {

std::pair<uitslagen::const_iterator, uitslagen::const_iterator> uitslagenvan(const uitslagen& u, int poule) {
    const wedstrijdsleutel van{poule, 0, 0, 0};
    const wedstrijdsleutel tot{poule + 1, 0, 0, 0};
    return {u.lower_bound(van), u.lower_bound(tot)};
}

leesuitkomst<std::optional<uitslag>> leesuitslag(const QString& tekst) {
    const QString t = tekst.trimmed();
    if (t.isEmpty())
        return std::optional<uitslag>();
    static const QRegularExpression vorm(QStringLiteral("^([0-9]+)(?:\\s*-\\s*|\\s+)([0-9]+)$"));
    const QRegularExpressionMatch m = vorm.match(t);
    if (m.hasMatch()) {
        const std::optional<int> a = leesgetal(m.capturedView(1), 0, maxscore);
        const std::optional<int> b = leesgetal(m.capturedView(2), 0, maxscore);
        if (a && b)
            return std::optional<uitslag>(uitslag{*a, *b});
    }
    return leesuitkomst<std::optional<uitslag>>::mislukt(
        QStringLiteral("\"%1\" is geen uitslag: typ twee gehele getallen van 0 tot en met %2, bijvoorbeeld "
                       "\"21-15\" of \"21 15\". Een lege cel wist de uitslag.")
            .arg(tekst)
            .arg(maxscore));
}

bool zetuitslag(uitslagen& u, const wedstrijdsleutel& k, const std::optional<uitslag>& nieuw) {
    if (!nieuw)
        return u.erase(k) > 0;
    const auto [it, nieuwgemaakt] = u.try_emplace(k, *nieuw);
    if (nieuwgemaakt)
        return true;
    if (it->second == *nieuw)
        return false;
    it->second = *nieuw;
    return true;
}

QString uitslagtekst(const uitslag& u) {
    return QString::number(u.score1) + QLatin1Char('-') + QString::number(u.score2);
}

speelschema maakspeelschema(const competitie& c, schematabel rijen, std::vector<wedstrijdsleutel> sleutels) {
    speelschema s;
    s.rijen = std::move(rijen);
    s.sleutels = std::move(sleutels);
    const int aantal = std::clamp(c.aantalpoules, 1, maxpoules);
    for (int p = 0; p < aantal; ++p)
        s.teams.push_back(c.poules[std::size_t(p)].teams);
    return s;
}

std::map<wedstrijdsleutel, std::size_t> wedstrijdindex(const speelschema& s) {
    std::map<wedstrijdsleutel, std::size_t> index;
    for (std::size_t i = 0; i < s.sleutels.size(); ++i)
        index.emplace(s.sleutels[i], i);
    return index;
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

overdracht draaguitslagenover(const speelschema& oud, const uitslagen& u, const speelschema& nieuw) {
    const std::map<wedstrijdsleutel, std::size_t> oudindex = wedstrijdindex(oud);
    const std::map<wedstrijdsleutel, std::size_t> nieuwindex = wedstrijdindex(nieuw);
    overdracht uit;
    for (const auto& [sleutel, score] : u) {
        const std::optional<QString> a = naamop(oud, sleutel.poule, sleutel.speler1);
        const std::optional<QString> b = naamop(oud, sleutel.poule, sleutel.speler2);
        const bool blijft = a && b && nieuwindex.count(sleutel) != 0 &&
                            naamop(nieuw, sleutel.poule, sleutel.speler1) == a &&
                            naamop(nieuw, sleutel.poule, sleutel.speler2) == b;
        if (blijft) {
            uit.behouden.emplace(sleutel, score);
            continue;
        }
        const auto it = oudindex.find(sleutel);
        uit.verloren.push_back({it == oudindex.end() ? 0 : int(it->second + 1), sleutel, score,
                                a.value_or(QString()), b.value_or(QString())});
    }
    std::stable_sort(uit.verloren.begin(), uit.verloren.end(),
                     [](const verlorenuitslag& x, const verlorenuitslag& y) { return x.nr < y.nr; });
    return uit;
}

void zetbeslissing(speelschema& s, gelijkbeslissing b) {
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
    return QStringLiteral("Uitslag vervalt: wedstrijd %1, poule %2, %3 - %4, %5.")
        .arg(v.nr)
        .arg(poulenaam(v.sleutel.poule), zonderstuurtekens(v.speler1), zonderstuurtekens(v.speler2),
             uitslagtekst(v.score));
}

} // namespace wp
