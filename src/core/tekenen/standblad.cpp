#include "tekenen/standblad.h"

#include "basis/tekst.h"
#include "model/competitie.h"
#include "model/stand.h"
#include "tekenen/blokplan.h"
#include "tekenen/celtekst.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

namespace wp {

namespace {

constexpr double links = 1.5, rechts = 19.5; // the table's columns below are laid out for this width
// Nothing on a wall sheet is smaller than 8 points: a text that does not fit at that size is cut
// with an ellipsis, and the narrow tables' columns are laid out so that no head needs to be.
constexpr int punten = 11, titelpunten = 13, koppunten = 10, regelpunten = 10, minpunten = 8;
constexpr int minkoppunten = minpunten;
constexpr double titelhoogte = 0.8, kophoogte = 0.6, tussen = 0.7, regelstap = 0.5;
constexpr double kolomtussen = 0.8; // between two columns of tables

struct kolom {
    double x, breedte;
    bool rechts;
};
// Place, team, then the eight figures, right-aligned so the digits line up, and what decided
// among teams level on points.
constexpr std::array<kolom, 11> kolommen{{{1.5, 0.9, true},
                                          {2.8, 5.4, false},
                                          {8.3, 0.9, true},
                                          {9.3, 0.8, true},
                                          {10.2, 0.8, true},
                                          {11.1, 0.8, true},
                                          {12.0, 1.0, true},
                                          {13.1, 1.1, true},
                                          {14.3, 1.1, true},
                                          {15.5, 1.3, true},
                                          {17.0, 2.5, false}}};
static_assert(kolommen.front().x == links && kolommen.back().x + kolommen.back().breedte == rechts);

// The same from the column's left edge, 13.45 wide: two such tables side by side across the page
// (a unit is 0.93 cm there). Each head fits its column whole at 8 points, two digits at 11.
constexpr std::array<kolom, 11> smallekolommen{{{0.0, 0.55, true},
                                                {0.65, 3.6, false},
                                                {4.35, 0.95, true},
                                                {5.4, 0.5, true},
                                                {6.0, 0.5, true},
                                                {6.6, 0.5, true},
                                                {7.2, 0.8, true},
                                                {8.1, 1.0, true},
                                                {9.2, 0.9, true},
                                                {10.2, 1.12, true},
                                                {11.42, 2.03, false}}};
static_assert(smallekolommen.back().x + smallekolommen.back().breedte == 13.45);

// The page of a layout: its system, the room for tables, the columns' width and where each
// begins; fonts and heights at `k` times the smallest.
struct standvlak {
    standindeling i;
    double breedte() const { return i.liggend ? 29.7 : 21; }
    double hoogte() const { return i.liggend ? 21 : 29.7; }
    double onder() const { return hoogte() - (29.7 - standonder); }
    // Across the page the margins are narrower, so two tables keep as much of their width as may be.
    double marge() const { return i.liggend ? 1.0 : links; }
    double rand() const { return breedte() - marge(); }
    double kolombreedte() const {
        return (rand() - marge() - kolomtussen * double(i.kolommen - 1)) / double(i.kolommen);
    }
    double kolomlinks(int c) const { return marge() + double(c) * (kolombreedte() + kolomtussen); }
    // Across the page a narrower table of its own, the figures as wide as three digits at 13 points
    // and a space between them.
    const std::array<kolom, 11>& tabel() const { return i.kolommen > 1 ? smallekolommen : kolommen; }
    double kolomx(std::size_t j, double x0) const { return x0 + tabel()[j].x - tabel()[0].x; }
    double kolomb(std::size_t j) const { return tabel()[j].breedte; }
    int punt(int p) const { return int(p * i.k + 0.5); }
    double titel() const { return titelhoogte * i.k; }
    double kop() const { return kophoogte * i.k; }
    double stap() const { return standstap * i.k; }
    // Each column of each page is one "page" of the block plan.
    blokmaat blok() const { return {standboven, onder(), titel() + kop(), stap(), tussen * i.k}; }
};

// The teams withdrawn, named under the rule; empty when none is.
QString terugregel(const std::vector<poulestand>& standen) {
    QStringList terug;
    for (const poulestand& s : standen)
        for (const standregel& r : s.regels)
            if (r.teruggetrokken)
                terug.append(QStringLiteral("%1 (poule %2)").arg(r.naam.trimmed(), poulenaam(s.poule)));
    if (terug.isEmpty())
        return {};
    return QStringLiteral("Teruggetrokken: %1; de niet gespeelde wedstrijden zijn reglementair verloren.")
        .arg(terug.join(QStringLiteral(", ")));
}

// Lines a text takes at a column's width, before a surface measures it: rather more than a fifth
// of a centimetre a character at 10 points.
std::size_t regelsgeschat(qsizetype tekens, double breedte) {
    return tekens == 0 ? 0 : std::size_t(std::ceil(double(tekens) * 0.22 / breedte));
}

// Where the rule goes: below the last table, else at the top of the next column; that column (a
// "page" of the plan) and the rule's top.
std::pair<int, double> regelplek(const standvlak& v, const blokplan& plan, std::size_t onderregels) {
    double boven = plan.verder - v.blok().tussen + 0.4;
    int kolom = plan.delen.back().pagina;
    if (boven + double(onderregels) * regelstap > v.onder() + 1e-9) {
        ++kolom;
        boven = standboven;
    }
    return {kolom, boven};
}

// How far a text's baseline lies below its top, per point: a smaller text set this much lower per
// point stands on the same line as a larger one.
constexpr double hoogteperpunt = 0.028;

// The largest size from `p` down to `min` at which each of `teksten` fits whole in the column `j`
// (less `inkorting`), the first text in column `j`, the next in `j + 1` and so on, or all in `j`
// when `enkelekolom`; the font is left at the size returned.
int gemeenpunt(tekenvlak& vlak, std::span<const QString> teksten, const standvlak& v, std::size_t j,
               double inkorting, int p, int min, bool enkelekolom) {
    for (;; --p) {
        vlak.lettertype(drukletter(), p);
        bool past = true;
        for (std::size_t t = 0; past && t < teksten.size(); ++t)
            past = vlak.tekstbreedte(zonderstuurtekens(teksten[t])) <=
                   v.kolomb(enkelekolom ? j : j + t) - inkorting;
        if (past || p <= min)
            return p;
    }
}

// "Poule A" or "Eindstand", with "(vervolg)" on a part that continues a block; returns the top of
// the heads.
double tekentitel(tekenvlak& vlak, const QString& titel, const blokdeel& d, const standvlak& v, double x0) {
    vlak.lettertype(drukletter(), v.punt(titelpunten));
    vlak.tekst(x0, d.boven, titel + (d.eerste > 0 ? QStringLiteral(" (vervolg)") : QString()));
    return d.boven + v.titel();
}

// The heads and the line under them; returns the top of the first row. The figures' heads share
// one size; every head and the column of what decided stand on one baseline with the others,
// however far each had to shrink.
double tekenkoppen(tekenvlak& vlak, const standvlak& v, double x0, double x1, double y) {
    const int koppunten = v.punt(wp::koppunten);
    const double kophoogte = v.kop();
    std::array<int, 11> koppunt{};
    koppunt.fill(koppunten);
    const int cijferkop =
        gemeenpunt(vlak, std::span(standkoppen()).subspan(2, 8), v, 2, 0.0, koppunten, minkoppunten, false);
    std::fill(koppunt.begin() + 2, koppunt.begin() + 10, cijferkop);
    for (const std::size_t j : {std::size_t(0), std::size_t(1), std::size_t(10)})
        koppunt[j] = gemeenpunt(vlak, std::span(standkoppen()).subspan(j, 1), v, j, 0.0, koppunten,
                                minkoppunten, true);
    for (std::size_t j = 0; j < kolommen.size(); ++j) {
        vlak.lettertype(drukletter(), koppunt[j]);
        tekenincel(vlak, v.kolomx(j, x0), y + (koppunten - koppunt[j]) * hoogteperpunt, v.kolomb(j),
                   standkoppen()[j], koppunt[j], minkoppunten, v.tabel()[j].rechts);
    }
    vlak.lijn(x0, y + kophoogte - 0.08, x1, y + kophoogte - 0.08);
    return y + kophoogte;
}

std::array<QString, 11> celteksten(const standregel& r) {
    return {QString::number(r.plaats),
            r.naam,
            QString::number(r.gespeeld),
            QString::number(r.gewonnen),
            QString::number(r.gelijk),
            QString::number(r.verloren),
            QString::number(r.voor),
            QString::number(r.tegen),
            QString::number(r.saldo),
            QString::number(r.punten),
            r.beslistdoor};
}

// A withdrawn team's mark after its name (`getekend`, drawn from `x`) in the heading's size, so the
// name keeps its own. Only where it fits whole; the line under the tables names the team in any case.
void tekenteruggetrokken(tekenvlak& vlak, const standvlak& v, double x, double b, double y,
                         const QString& getekend) {
    const int punten = v.punt(wp::punten), koppunten = v.punt(wp::koppunten);
    const double na = x + vlak.tekstbreedte(getekend) + 0.2;
    vlak.lettertype(drukletter(), koppunten);
    if (vlak.tekstbreedte(teruggetrokkentekst()) <= x + b - na)
        vlak.tekst(na, y + 0.06 * v.i.k + (punten - koppunten) * hoogteperpunt, teruggetrokkentekst());
    vlak.lettertype(drukletter(), punten);
}

// One team's row at `y`, each cell in its size `celpunt` (the name's worked out here).
void tekenregel(tekenvlak& vlak, const standvlak& v, const standregel& r, double x0, double y,
                std::array<int, 11>& celpunt) {
    const int punten = v.punt(wp::punten);
    const std::array<QString, 11> teksten = celteksten(r);
    for (std::size_t j = 0; j < teksten.size(); ++j) {
        const bool rechts = v.tabel()[j].rechts;
        const double x = v.kolomx(j, x0), b = v.kolomb(j) - (rechts ? 0 : 0.15);
        // A long name shrinks on its own, on the row's baseline.
        if (j == 1)
            celpunt[j] =
                gemeenpunt(vlak, std::span(teksten).subspan(1, 1), v, 1, 0.15, punten, minpunten, true);
        if (celpunt[j] != punten)
            vlak.lettertype(drukletter(), celpunt[j]);
        const QString getekend = tekenincel(vlak, x, y + 0.06 * v.i.k + (punten - celpunt[j]) * hoogteperpunt,
                                            b, teksten[j], celpunt[j], minpunten, rechts);
        if (celpunt[j] != punten)
            vlak.lettertype(drukletter(), punten);
        if (j == 1 && r.teruggetrokken)
            tekenteruggetrokken(vlak, v, x, b, y, getekend);
    }
}

void tekendeel(tekenvlak& vlak, const poulestand& s, const blokdeel& d, const standvlak& v) {
    const int punten = v.punt(wp::punten);
    const double x0 = v.kolomlinks(d.pagina % v.i.kolommen);
    const double x1 = x0 + v.kolombreedte();
    double y = tekenkoppen(vlak, v, x0, x1,
                           tekentitel(vlak, QStringLiteral("Poule ") + poulenaam(s.poule), d, v, x0));
    std::vector<QString> beslist;
    for (const standregel& r : s.regels)
        beslist.push_back(r.beslistdoor);
    std::array<int, 11> celpunt{};
    celpunt.fill(punten);
    celpunt[10] = gemeenpunt(vlak, beslist, v, 10, 0.15, punten, minpunten, true);
    vlak.lettertype(drukletter(), punten);
    for (std::size_t i = d.eerste; i < d.eerste + d.aantal; ++i) {
        tekenregel(vlak, v, s.regels[i], x0, y, celpunt);
        y += v.stap();
        vlak.lijn(x0, y, x1, y);
    }
}

// The final ranking's columns: place and team as in the pools' table, the pool at the right edge.
struct eindkolommen {
    kolom plaats, team, poule;
};
// Places run to the number of teams: two digits at the names' size.
eindkolommen eindkolommenvan(const standvlak& v, double x0) {
    const double plaatsbreedte = std::max(v.tabel()[0].breedte, 0.75 * v.i.k);
    const double poulebreedte = 1.6 * v.i.k;
    const double rand = x0 + v.kolombreedte();
    const double team = x0 + plaatsbreedte + 0.25;
    return {{x0, plaatsbreedte, true},
            {team, rand - poulebreedte - 0.3 - team, false},
            {rand - poulebreedte, poulebreedte, false}};
}

void tekeneinddeel(tekenvlak& vlak, const std::vector<eindstandregel>& regels, const blokdeel& d,
                   const standvlak& v) {
    const int punten = v.punt(wp::punten), koppunten = v.punt(wp::koppunten);
    const double x0 = v.kolomlinks(d.pagina % v.i.kolommen);
    const double x1 = x0 + v.kolombreedte();
    const eindkolommen k = eindkolommenvan(v, x0);
    double y = tekentitel(vlak, QStringLiteral("Eindstand"), d, v, x0);
    vlak.lettertype(drukletter(), koppunten);
    const std::array<std::pair<const kolom*, QString>, 3> koppen{
        {{&k.plaats, standkoppen()[0]}, {&k.team, standkoppen()[1]}, {&k.poule, QStringLiteral("Poule")}}};
    for (const auto& [kol, kop] : koppen)
        tekenincel(vlak, kol->x, y, kol->breedte, kop, koppunten, minkoppunten, kol->rechts);
    y += v.kop();
    vlak.lijn(x0, y - 0.08, x1, y - 0.08);
    vlak.lettertype(drukletter(), punten);
    for (std::size_t i = d.eerste; i < d.eerste + d.aantal; ++i) {
        const eindstandregel& r = regels[i];
        const double tekst = y + 0.06 * v.i.k;
        tekenincel(vlak, k.plaats.x, tekst, k.plaats.breedte, QString::number(r.plaats), punten, minpunten,
                   true);
        const double b = k.team.breedte - 0.15;
        const QString getekend = tekenincel(vlak, k.team.x, tekst, b, r.naam, punten, minpunten);
        if (r.teruggetrokken)
            tekenteruggetrokken(vlak, v, k.team.x, b, y, getekend);
        tekenincel(vlak, k.poule.x, tekst, k.poule.breedte, poulenaam(r.team.poule), punten, minpunten);
        y += v.stap();
        vlak.lijn(x0, y, x1, y);
    }
}

// The lines under the tables: how far the final ranking is decided, then for the pools the rule,
// the caption and the teams withdrawn.
QString onderschrift(const std::vector<poulestand>& standen, const eindstanddeel* eind) {
    QString t = eind ? eind->toelichting : QString();
    if (const QString terug = terugregel(standen); !terug.isEmpty())
        t += QLatin1Char(' ') + terug;
    return t;
}

// The size a name of `tekens` characters gets in the team column of `v`, before a surface
// measures it: about 0.6 of the size a character, a unit 0.93 cm across a landscape page and 0.9
// down a portrait one; at most the names' size, at least the smallest.
int naampunten(const standvlak& v, qsizetype tekens) {
    const double eenheid = v.i.liggend ? 27.7 / 29.7 : 19.0 / 21.0;
    const double cmperpunt = double(std::max<qsizetype>(tekens, 1)) * 0.6 * 2.54 / 72;
    const int past = int((v.kolomb(1) - 0.15) * eenheid / cmperpunt);
    return std::clamp(past, minpunten, v.punt(punten));
}

qsizetype langstenaamvan(const std::vector<poulestand>& standen, const eindstanddeel* eind) {
    qsizetype n = 0;
    for (const poulestand& s : standen)
        for (const standregel& r : s.regels)
            n = std::max(n, kaal(r.naam).size());
    if (eind)
        for (const eindstandregel& r : eind->regels)
            n = std::max(n, r.naam.size());
    return n;
}

// The lines of each table: the pools', then the final ranking's.
std::vector<std::size_t> standblokken(const std::vector<poulestand>& standen, const eindstanddeel* eind) {
    std::vector<std::size_t> regels;
    for (const poulestand& s : standen)
        regels.push_back(s.regels.size());
    if (eind)
        regels.push_back(eind->regels.size());
    return regels;
}

} // namespace

standindeling kiesstandindeling(const std::vector<std::size_t>& regels, qsizetype onderschrift,
                                qsizetype langstenaam) {
    // Above 16 points the figures crowd their columns.
    constexpr double grootste = 16.0 / punten;
    std::optional<std::pair<int, standindeling>> beste;
    for (const auto& [liggend, aantal] : {std::pair{false, 1}, std::pair{true, 2}}) {
        for (int stap = 0;; ++stap) {
            const double k = std::max(1.0, grootste - 0.05 * stap);
            const standvlak v{{liggend, aantal, k}};
            // Two columns of tables only where the longest name stays as large in the narrower
            // table as in one column at this size: fewer columns on the page rather than smaller
            // type.
            if (aantal > 1 &&
                naampunten(v, langstenaam) < naampunten(standvlak{{false, 1, k}}, langstenaam)) {
                if (k <= 1.0)
                    break;
                continue;
            }
            const blokplan plan = planblokken(regels, v.blok());
            // The rule, the caption (a line) and what else stands under the tables.
            const std::size_t onder = regelsgeschat(rangschikkingsregel().size(), v.kolombreedte()) + 1 +
                                      regelsgeschat(onderschrift, v.kolombreedte()) + (onderschrift > 0);
            const int paginas = regelplek(v, plan, onder).first / aantal + 1;
            // Fewer pages first, then the larger size; the first layout keeps a tie.
            if (!beste || paginas < beste->first || (paginas == beste->first && k > beste->second.k + 1e-9))
                beste = std::pair{paginas, v.i};
            if (k <= 1.0)
                break;
        }
    }
    return beste->second;
}

standindeling kiesstandindeling(const std::vector<poulestand>& standen, const eindstanddeel* eind) {
    return kiesstandindeling(standblokken(standen, eind), onderschrift(standen, eind).size(),
                             langstenaamvan(standen, eind));
}

const std::vector<QString>& standkoppen() {
    static const std::vector<QString> koppen{
        QStringLiteral("Pl."),    QStringLiteral("Team"),        QStringLiteral("Gesp."),
        QStringLiteral("W"),      QStringLiteral("G"),           QStringLiteral("V"),
        QStringLiteral("Voor"),   QStringLiteral("Tegen"),       QStringLiteral("Saldo"),
        QStringLiteral("Punten"), QStringLiteral("Beslist door")};
    return koppen;
}

bool tekenstand(tekenvlak& vlak, const std::vector<poulestand>& standen, const QString& bijschrift,
                const std::optional<standindeling>& indeling, const eindstanddeel* eind) {
    const std::vector<std::size_t> regels = standblokken(standen, eind);
    const standvlak v{indeling ? *indeling : kiesstandindeling(standen, eind)};
    vlak.lijndikte(1);
    vlak.schaal(v.breedte(), v.hoogte());
    vlak.lettertype(drukletter(), regelpunten);
    if (regels.empty())
        return true;
    QStringList regel;
    if (eind && !eind->toelichting.isEmpty())
        regel += afgebroken(vlak, eind->toelichting, v.kolombreedte());
    if (!standen.empty())
        regel += afgebroken(vlak, rangschikkingsregel(), v.kolombreedte());
    if (!bijschrift.isEmpty())
        regel += afgebroken(vlak, bijschrift, v.kolombreedte());
    if (const QString terug = terugregel(standen); !terug.isEmpty())
        regel += afgebroken(vlak, terug, v.kolombreedte());
    // The final ranking alone has its own table's title as the page's.
    const QString titel = standen.empty() ? QString() : QStringLiteral("Stand");

    // Plan first, so every page can say how many there are.
    const blokplan plan = planblokken(regels, v.blok());
    const auto [regelkolom, regelboven] = regelplek(v, plan, std::size_t(regel.size()));
    const int paginas = regelkolom / v.i.kolommen + 1;

    int huidige = -1;
    const auto naarpagina = [&](int kolom) {
        while (huidige < kolom / v.i.kolommen) {
            if (huidige >= 0 && !vlak.nieuwepagina())
                return false;
            ++huidige;
            tekenkop(vlak, v.marge(), v.rand(), 0.9, titel, 16, huidige + 1, paginas);
        }
        return true;
    };
    for (const blokdeel& d : plan.delen) {
        if (!naarpagina(d.pagina))
            return false;
        if (d.blok < standen.size())
            tekendeel(vlak, standen[d.blok], d, v);
        else
            tekeneinddeel(vlak, eind->regels, d, v);
    }
    if (!naarpagina(regelkolom))
        return false;
    vlak.lettertype(drukletter(), regelpunten);
    const double x = v.kolomlinks(regelkolom % v.i.kolommen);
    for (qsizetype i = 0; i < regel.size(); ++i)
        vlak.tekst(x, regelboven + double(i) * regelstap, regel.at(i));
    return true;
}

} // namespace wp
