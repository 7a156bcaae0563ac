#include "tekenen/tekenpouleblad.h"

#include "basis/tekst.h"
#include "tekenen/tekentekst.h"

#include <map>

namespace wp {

std::optional<bladinvulling> maakinvulling(const speelschema& schema, int poule, const QStringList& teams,
                                           const uitslagen& u, const puntentelling& telling) {
    if (poule < 1 || std::size_t(poule) > schema.teams.size())
        return std::nullopt;
    const QStringList& gepland = schema.teams[std::size_t(poule - 1)];
    if (gepland.size() != teams.size())
        return std::nullopt;
    for (qsizetype i = 0; i < teams.size(); ++i)
        if (kaal(gepland.at(i)) != kaal(teams.at(i)))
            return std::nullopt;
    const auto [begin, eind] = uitslagenvan(u, poule);
    if (begin == eind)
        return std::nullopt;

    // Which cell each scheduled match fills: a match is shown in the row of its speler1; when both
    // legs of a pair name the same team first, the second leg takes the mirrored cell.
    const auto n = qsizetype(teams.size());
    std::map<std::pair<int, int>, std::vector<wedstrijdsleutel>> paren;
    for (const wedstrijdsleutel& k : schema.sleutels)
        if (k.poule == poule)
            paren[std::minmax(k.speler1, k.speler2)].push_back(k);

    bladinvulling b;
    b.cellen.assign(std::size_t(n), std::vector<QString>(std::size_t(n)));
    const auto zet = [&](int rij, int kolom, int eigen, int ander) {
        b.cellen[std::size_t(rij - 1)][std::size_t(kolom - 1)] =
            QString::number(eigen) + QLatin1Char('-') + QString::number(ander);
    };
    for (const auto& [paar, wedstrijden] : paren) {
        if (paar.first < 1 || paar.second > n || paar.first == paar.second)
            continue;
        const bool eenmaal = wedstrijden.size() == 1;
        for (std::size_t w = 0; w < wedstrijden.size() && w < 2; ++w) {
            const wedstrijdsleutel& k = wedstrijden[w];
            const bool spiegel = w == 1 && wedstrijden[0].speler1 == k.speler1;
            const auto it = u.find(k);
            if (it == u.end())
                continue;
            const uitslag& s = it->second;
            if (eenmaal) {
                zet(k.speler1, k.speler2, s.score1, s.score2);
                zet(k.speler2, k.speler1, s.score2, s.score1);
            } else if (spiegel) {
                zet(k.speler2, k.speler1, s.score2, s.score1);
            } else {
                zet(k.speler1, k.speler2, s.score1, s.score2);
            }
        }
    }
    b.punten.resize(n);
    b.plaatsen.resize(n);
    for (const standregel& r : berekenstand(teams, poule, u, telling, schema.beslist)) {
        b.punten[r.team - 1] = QString::number(r.punten);
        b.plaatsen[r.team - 1] = QString::number(r.plaats);
    }
    return b;
}

namespace {

// The sheet is laid out for A4 (210 by 297 mm over 10000 by 20000 units). A text stretched over
// a whole cell would give letters far taller or wider than they are high; the box is narrowed
// around the cell's middle so a letter is between one and one and a half times as high as wide.
void tekeninvak(tekenvlak& vlak, const QStringList& lettervorm, const QString& tekst, double x, double y,
                double breedte, double hoogte) {
    if (tekst.isEmpty())
        return;
    constexpr double mmx = 210.0 / bladbreedte, mmy = 297.0 / bladhoogte;
    const auto tekens = static_cast<double>(tekst.size());
    // tekentekst gives a letter 72 % of its share of the width and half the height of its box.
    const double letterbreedte = 0.72 * breedte * mmx / tekens;
    const double letterhoogte = 0.5 * hoogte * mmy;
    if (letterhoogte > 1.5 * letterbreedte) {
        const double h = 1.5 * letterbreedte / (0.5 * mmy);
        y += (hoogte - h) / 2;
        hoogte = h;
    } else if (letterbreedte > letterhoogte) {
        const double b = letterhoogte * tekens / (0.72 * mmx);
        x += (breedte - b) / 2;
        breedte = b;
    }
    tekentekst(vlak, lettervorm, tekst, 0, x, y, breedte, hoogte);
}

} // namespace

void tekenpouleblad(tekenvlak& vlak, const QStringList& lettervorm, const QStringList& teams,
                    const QString& poulenaam, const bladinvulling* invulling) {
    const double W = bladbreedte;
    const double H = bladhoogte;
    const double n = static_cast<double>(teams.size());
    const double cw = W / (n + 3);
    const double rh = H / (n + 6);

    vlak.rechthoek(0, 0, W, H);
    for (qsizetype k = 0; k <= teams.size(); ++k) {
        vlak.lijn(k * cw, 0, k * cw, H);
        vlak.lijn(0, (3 + k) * rh, W, (3 + k) * rh);
    }
    vlak.lijn(0, (n + 4.5) * rh, W, (n + 4.5) * rh);
    vlak.lijn(n * cw, 3 * rh, 0, (n + 3) * rh);

    for (qsizetype i = 1; i <= teams.size(); ++i) {
        const double k = static_cast<double>(i);
        vlak.lijn((k - 1) * cw, (n + 3 - k) * rh, k * cw, (n + 4 - k) * rh);
        // Trailing blanks would take character cells and narrow the letters.
        const QString naam = kaal(teams.at(i - 1));
        tekentekst(vlak, lettervorm, naam, 0, n * cw, (k + 2) * rh, 3 * cw, rh);
        tekentekst(vlak, lettervorm, naam, 1, (n - k) * cw, 0, cw, 3 * rh);
    }

    tekentekst(vlak, lettervorm, poulenaam.toLower(), 1, n * cw, 0, 2 * cw, 3 * rh);
    tekentekst(vlak, lettervorm, QStringLiteral("poule"), 1, (n + 2) * cw, 0, cw, 3 * rh);
    tekentekst(vlak, lettervorm, QStringLiteral("punten"), 0, n * cw, (n + 3) * rh, 3 * cw, 1.5 * rh);
    tekentekst(vlak, lettervorm, QStringLiteral("plaats"), 0, n * cw, (n + 4.5) * rh, 3 * cw, 1.5 * rh);

    if (!invulling)
        return;
    const bladinvulling& b = *invulling;
    const auto aantal = std::size_t(teams.size());
    // Team k's row meets team j's column at x = (n - j) cw, y = (k + 2) rh.
    for (std::size_t k = 1; k <= aantal && k <= b.cellen.size(); ++k)
        for (std::size_t j = 1; j <= aantal && j <= b.cellen[k - 1].size(); ++j)
            tekeninvak(vlak, lettervorm, b.cellen[k - 1][j - 1], (n - double(j)) * cw, (double(k) + 2) * rh,
                       cw, rh);
    for (qsizetype k = 1; k <= teams.size(); ++k) {
        const double x = (n - double(k)) * cw;
        tekeninvak(vlak, lettervorm, b.punten.value(k - 1), x, (n + 3) * rh, cw, 1.5 * rh);
        tekeninvak(vlak, lettervorm, b.plaatsen.value(k - 1), x, (n + 4.5) * rh, cw, 1.5 * rh);
    }
}

} // namespace wp
