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

namespace {
// Positions beyond this (more teams than any pairing table has, by far) are never in the table.
constexpr std::size_t maxpositie = 1000;
} // namespace

wedstrijdindex::wedstrijdindex(const speelschema& s) {
    for (const wedstrijdsleutel& k : s.sleutels)
        if (k.speler1 > 0 && k.speler2 > 0)
            posities = std::max({posities, std::size_t(k.speler1), std::size_t(k.speler2)});
    posities = std::min(posities, maxpositie);
    rijen.assign(std::size_t(maxpoules) * posities * posities * 2, 0);
    for (std::size_t i = 0; i < s.sleutels.size(); ++i)
        if (const std::size_t p = plek(s.sleutels[i]); p < rijen.size() && rijen[p] == 0)
            rijen[p] = qint32(i + 1);
}

std::size_t wedstrijdindex::plek(const wedstrijdsleutel& k) const {
    if (k.poule < 1 || k.poule > maxpoules || k.speler1 < 1 || k.speler2 < 1 ||
        std::size_t(k.speler1) > posities || std::size_t(k.speler2) > posities || k.keer < 1 || k.keer > 2)
        return rijen.size();
    return ((std::size_t(k.poule - 1) * posities + std::size_t(k.speler1 - 1)) * posities +
            std::size_t(k.speler2 - 1)) *
               2 +
           std::size_t(k.keer - 1);
}

std::optional<std::size_t> wedstrijdindex::zoek(const wedstrijdsleutel& k) const {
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

overdracht draaguitslagenover(const speelschema& oud, const uitslagen& u, const speelschema& nieuw) {
    const wedstrijdindex oudindex(oud);
    const wedstrijdindex nieuwindex(nieuw);
    overdracht uit;
    for (const auto& [sleutel, score] : u) {
        const std::optional<QString> a = naamop(oud, sleutel.poule, sleutel.speler1);
        const std::optional<QString> b = naamop(oud, sleutel.poule, sleutel.speler2);
        const bool blijft = a && b && nieuwindex.contains(sleutel) &&
                            naamop(nieuw, sleutel.poule, sleutel.speler1) == a &&
                            naamop(nieuw, sleutel.poule, sleutel.speler2) == b;
        if (blijft) {
            uit.behouden.emplace(sleutel, score);
            continue;
        }
        const std::optional<std::size_t> rij = oudindex.zoek(sleutel);
        uit.verloren.push_back(
            {rij ? int(*rij + 1) : 0, sleutel, score, a.value_or(QString()), b.value_or(QString())});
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
