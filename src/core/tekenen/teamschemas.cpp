/*
 * Draws a slip per team listing its matches, with cutting lines between slips. teamschemaplan()
 * turns the match counts into placed slips, and both the page count and the drawing start from
 * that plan, so they agree. tekenteamschemas() walks it in order, opens pages and leaves each
 * slip's contents to tekendeel(). The heights in `maat` and the steps tekendeel() takes down a
 * slip describe one layout and have to change together.
 */
#include "tekenen/teamschemas.h"

#include "model/competitie.h"
#include "tekenen/blokplan.h"
#include "tekenen/celtekst.h"

#include <array>

namespace wp {

namespace {

constexpr double links = 1.5, rechts = 19.5;
constexpr int punten = 11, naampunten = 14, koppunten = 10, minpunten = 7;
constexpr double marge = 0.35; // inside a slip, above the name and below the last line
constexpr double naamhoogte = 0.85;
constexpr double kophoogte = 0.55;

// A slip's fixed part is 2 * 0.35 + 0.85 + 0.55 = 2.1, before its rows. The closing 0 leaves no
// gap between slips, so neighbours share a cutting line.
constexpr blokmaat maat{teamschemaboven, teamschemaonder, 2 * marge + naamhoogte + kophoogte, teamschemastap,
                        0};

constexpr std::array<tabelkolom, 5> kolommen{{{1.8, 1.6, u"Tijd"},
                                              {3.4, 1.2, u"Veld"},
                                              {4.6, 8.6, u"Tegenstander"},
                                              {13.4, 2.2, u"Thuis/uit"},
                                              {15.8, 3.4, u"Uitslag"}}};

// With a QR code the table ends short of it; the code stands right of it, as high as the slip lets.
constexpr double qrbreedte = 2.2;
// The last two columns move 2.5 left and the opponent gives up that width (8.6 to 6.1). The table
// then ends at 16.7, 0.3 short of 17.0, just as the full one ends at 19.2, 0.3 short of 19.5.
constexpr std::array<tabelkolom, 5> qrkolommen{{{1.8, 1.6, u"Tijd"},
                                                {3.4, 1.2, u"Veld"},
                                                {4.6, 8.6 - qrbreedte - 0.3, u"Tegenstander"},
                                                {13.4 - qrbreedte - 0.3, 2.2, u"Thuis/uit"},
                                                {15.8 - qrbreedte - 0.3, 3.4, u"Uitslag"}}};

// The code's dark modules in the square of side `zijde` at (x, y), a run of a row one rectangle.
void tekenmodules(tekenvlak& vlak, const qrmodules& m, double x, double y, double zijde) {
    const double module = zijde / double(m.size());
    for (std::size_t r = 0; r < m.size(); ++r)
        for (std::size_t k = 0; k < m[r].size();) {
            if (!m[r][k]) {
                ++k;
                continue;
            }
            // Dark, dark, light, dark gives two rectangles, modules 0 to 2 and 3 to 4. Edges come
            // from the index, not a running sum, so a row's bottom is computed exactly as the next
            // row's top.
            std::size_t eind = k;
            while (eind < m[r].size() && m[r][eind])
                ++eind;
            vlak.vulvlak(x + double(k) * module, y + double(r) * module, x + double(eind) * module,
                         y + double(r + 1) * module);
            k = eind;
        }
}

void tekendeel(tekenvlak& vlak, const teamoverzicht& t, const teamschemadeel& d, const qrmodules& qr) {
    const bool metqr = !qr.empty() && !d.vervolg;
    const auto& kol = metqr ? qrkolommen : kolommen;
    const double rand = metqr ? rechts - qrbreedte - 0.3 : rechts; // where the name and table end
    if (metqr) {
        // Keeps 0.1 free above and below: a slip 2.1 high gets a code of 1.9, one of 2.4 or more
        // the full 2.2.
        const double zijde = std::min(qrbreedte, d.onder - d.boven - 0.2);
        tekenmodules(vlak, qr, rechts - zijde, d.boven + 0.1, zijde);
    }
    double y = d.boven + marge;
    const QString poule = QStringLiteral("Poule ") + poulenaam(t.poule);
    vlak.lettertype(drukletter(), naampunten);
    // Measured in the font just set: the pool is right-aligned by this width and the name gets the
    // rest. With `rand` 19.5 a pool 2.0 wide starts at 17.2 and the name has to end by 16.7.
    const double poulebreedte = vlak.tekstbreedte(poule);
    vlak.tekst(rand - 0.3 - poulebreedte, y, poule);
    QString naam = t.naam;
    if (t.teruggetrokken)
        naam += QStringLiteral(" (") + teruggetrokkentekst() + QLatin1Char(')');
    if (d.vervolg)
        naam += QStringLiteral(" (vervolg)");
    tekenincel(vlak, 1.8, y, rand - 0.3 - poulebreedte - 0.5 - 1.8, naam, naampunten, minpunten);
    y += naamhoogte;
    vlak.lettertype(drukletter(), koppunten);
    tekenkoppen(vlak, kol, y, 0.15, koppunten, minpunten);
    vlak.lijn(1.8, y + kophoogte - 0.05, rand - 0.3, y + kophoogte - 0.05);
    y += kophoogte;
    vlak.lettertype(drukletter(), punten);
    for (std::size_t i = d.eerste; i < d.eerste + d.aantal; ++i) {
        const overzichtwedstrijd& w = *t.wedstrijden[i];
        // A final-round match: the slot the team holds; its round with the opponent.
        const bool eind = iseindsleutel(w.sleutel);
        // A team not found in the first slot counts as away; this flag decides the opponent, the
        // word and the side the score text is made for.
        const bool thuis = eind ? w.eindteams[0] == eindteam{t.poule, t.team} : w.sleutel.speler1 == t.team;
        QString tegen = thuis ? w.team2 : w.team1;
        if (eind)
            tegen = w.eindronde + QStringLiteral(": ") + tegen;
        const std::array<QString, 5> teksten{w.tijd, QString::number(w.veld), tegen,
                                             thuis ? QStringLiteral("thuis") : QStringLiteral("uit"),
                                             w.score ? teamuitslagtekst(*w.score, thuis) : QString()};
        for (std::size_t j = 0; j < teksten.size(); ++j)
            tekenincel(vlak, kol[j].x, y + 0.08, kol[j].breedte - 0.15, teksten[j], punten, minpunten);
        y += teamschemastap;
    }
}

} // namespace

std::vector<teamschemadeel> teamschemaplan(const std::vector<teamoverzicht>& teams) {
    std::vector<std::size_t> regels;
    for (const teamoverzicht& t : teams)
        regels.push_back(t.wedstrijden.size());
    std::vector<teamschemadeel> plan;
    // Blocks follow the order of `teams`, so `blok` doubles as the team's index.
    for (const blokdeel& d : planblokken(regels, maat).delen)
        plan.push_back(
            {d.blok, d.eerste, d.aantal, d.pagina, d.boven, d.boven + maat.hoogte(d.aantal), d.eerste > 0});
    return plan;
}

int teamschemapaginas(const std::vector<teamoverzicht>& teams) {
    const std::vector<teamschemadeel> plan = teamschemaplan(teams);
    // Pages count from 0; no teams still means one page, the blank one the surface starts with.
    return plan.empty() ? 1 : plan.back().pagina + 1;
}

bool tekenteamschemas(tekenvlak& vlak, const std::vector<teamoverzicht>& teams, const teamqrcode& qr) {
    vlak.lijndikte(1);
    vlak.schaal(21, 29.7);
    vlak.lettertype(drukletter(), punten);
    const std::vector<teamschemadeel> plan = teamschemaplan(teams);
    if (plan.empty())
        return true;
    const int paginas = plan.back().pagina + 1;
    int pagina = -1;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const teamschemadeel& d = plan[i];
        // The first page needs no nieuwepagina(), hence the start at -1. One change opens one
        // page, so the plan's page numbers may not skip any.
        if (d.pagina != pagina) {
            if (pagina >= 0 && !vlak.nieuwepagina())
                return false;
            pagina = d.pagina;
            tekenkop(vlak, links, rechts, 0.9, QStringLiteral("Teamschema's"), 14, pagina + 1, paginas);
        }
        // Cutting lines above every slip and below the last of a page, so each comes out whole.
        kniplijn(vlak, links - 0.5, rechts + 0.5, d.boven);
        if (i + 1 == plan.size() || plan[i + 1].pagina != pagina)
            kniplijn(vlak, links - 0.5, rechts + 0.5, d.onder);
        // A continuation, or an empty `qr`, passes no modules, which gives the slip the full-width
        // table.
        tekendeel(vlak, teams[d.team], d, qr && !d.vervolg ? qr(teams[d.team]) : qrmodules{});
    }
    return true;
}

} // namespace wp
