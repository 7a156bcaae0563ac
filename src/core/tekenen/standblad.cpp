#include "tekenen/standblad.h"

#include "model/competitie.h"
#include "tekenen/blokplan.h"
#include "tekenen/celtekst.h"

#include <array>

namespace wp {

namespace {

constexpr double links = 1.5, rechts = 19.5;
constexpr int punten = 11, titelpunten = 13, koppunten = 10, regelpunten = 10, minpunten = 7;
constexpr double titelhoogte = 0.8, kophoogte = 0.6, tussen = 0.7, regelstap = 0.5;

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

// The sizes at `k` times the smallest: fonts and every height grow together, the columns stay.
struct standmaat {
    double k = 1;
    int punt(int p) const { return int(p * k + 0.5); }
    double titel() const { return titelhoogte * k; }
    double kop() const { return kophoogte * k; }
    double stap() const { return standstap * k; }
    blokmaat blok() const { return {standboven, standonder, titel() + kop(), stap(), tussen * k}; }
};

// The largest size at which every table and the lines under them fit on one page (names at 14
// points or more where that fits), else the smallest, the tables then running over pages.
standmaat kiesmaat(const std::vector<std::size_t>& regels, std::size_t onderregels) {
    // Above 16 points the figures crowd their narrow columns.
    constexpr double grootste = 16.0 / punten;
    for (double k = grootste; k > 1.0; k -= 0.05) {
        const standmaat m{k};
        const blokplan plan = planblokken(regels, m.blok());
        if (plan.delen.back().pagina == 0 &&
            plan.verder - m.blok().tussen + 0.4 + double(onderregels) * regelstap <= standonder + 1e-9)
            return m;
    }
    return {};
}

void tekendeel(tekenvlak& vlak, const poulestand& s, const blokdeel& d, const standmaat& m) {
    const int punten = m.punt(wp::punten), koppunten = m.punt(wp::koppunten);
    const double kophoogte = m.kop(), standstap = m.stap();
    double y = d.boven;
    vlak.lettertype(drukletter(), m.punt(titelpunten));
    vlak.tekst(links, y,
               QStringLiteral("Poule ") + poulenaam(s.poule) +
                   (d.eerste > 0 ? QStringLiteral(" (vervolg)") : QString()));
    y += m.titel();
    vlak.lettertype(drukletter(), koppunten);
    for (std::size_t j = 0; j < kolommen.size(); ++j)
        tekenincel(vlak, kolommen[j].x, y, kolommen[j].breedte, standkoppen()[j], koppunten, minpunten,
                   kolommen[j].rechts);
    vlak.lijn(links, y + kophoogte - 0.08, rechts, y + kophoogte - 0.08);
    y += kophoogte;
    vlak.lettertype(drukletter(), punten);
    for (std::size_t i = d.eerste; i < d.eerste + d.aantal; ++i) {
        const standregel& r = s.regels[i];
        const std::array<QString, 11> teksten{QString::number(r.plaats),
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
        for (std::size_t j = 0; j < teksten.size(); ++j) {
            const QString getekend = tekenincel(vlak, kolommen[j].x, y + 0.06 * m.k,
                                                kolommen[j].breedte - (kolommen[j].rechts ? 0 : 0.15),
                                                teksten[j], punten, minpunten, kolommen[j].rechts);
            // A withdrawn team's mark after its name in the heading's size, so the name keeps its own.
            // Only where it fits whole; the line under the tables names the team in any case.
            if (j == 1 && r.teruggetrokken) {
                const double na = kolommen[j].x + vlak.tekstbreedte(getekend) + 0.2;
                vlak.lettertype(drukletter(), koppunten);
                if (vlak.tekstbreedte(teruggetrokkentekst()) <=
                    kolommen[j].x + kolommen[j].breedte - 0.15 - na)
                    vlak.tekst(na, y + 0.06 * m.k + (punten - koppunten) * 0.028, teruggetrokkentekst());
                vlak.lettertype(drukletter(), punten);
            }
        }
        y += standstap;
        vlak.lijn(links, y, rechts, y);
    }
}

} // namespace

const std::vector<QString>& standkoppen() {
    static const std::vector<QString> koppen{
        QStringLiteral("Pl."),    QStringLiteral("Team"),        QStringLiteral("Gesp."),
        QStringLiteral("W"),      QStringLiteral("G"),           QStringLiteral("V"),
        QStringLiteral("Voor"),   QStringLiteral("Tegen"),       QStringLiteral("Saldo"),
        QStringLiteral("Punten"), QStringLiteral("Beslist door")};
    return koppen;
}

bool tekenstand(tekenvlak& vlak, const std::vector<poulestand>& standen, const QString& bijschrift) {
    vlak.lijndikte(1);
    vlak.schaal(21, 29.7);
    vlak.lettertype(drukletter(), regelpunten);
    if (standen.empty())
        return true;
    QStringList regel = afgebroken(vlak, rangschikkingsregel(), rechts - links);
    if (!bijschrift.isEmpty())
        regel += afgebroken(vlak, bijschrift, rechts - links);
    QStringList terug;
    for (const poulestand& s : standen)
        for (const standregel& r : s.regels)
            if (r.teruggetrokken)
                terug.append(QStringLiteral("%1 (poule %2)").arg(r.naam.trimmed(), poulenaam(s.poule)));
    if (!terug.isEmpty())
        regel +=
            afgebroken(vlak,
                       QStringLiteral("Teruggetrokken: %1; de niet gespeelde wedstrijden zijn reglementair "
                                      "verloren.")
                           .arg(terug.join(QStringLiteral(", "))),
                       rechts - links);

    // Plan first, so every page can say how many there are.
    std::vector<std::size_t> regels;
    for (const poulestand& s : standen)
        regels.push_back(s.regels.size());
    const standmaat m = kiesmaat(regels, std::size_t(regel.size()));
    const blokplan plan = planblokken(regels, m.blok());
    double regelboven = plan.verder - m.blok().tussen + 0.4;
    int regelpagina = plan.delen.back().pagina;
    if (regelboven + double(regel.size()) * regelstap > standonder + 1e-9) {
        ++regelpagina;
        regelboven = standboven;
    }
    const int paginas = regelpagina + 1;

    int huidige = -1;
    const auto naarpagina = [&](int doel) {
        while (huidige < doel) {
            if (huidige >= 0 && !vlak.nieuwepagina())
                return false;
            ++huidige;
            tekenkop(vlak, links, rechts, 0.9, QStringLiteral("Stand"), 16, huidige + 1, paginas);
        }
        return true;
    };
    for (const blokdeel& d : plan.delen) {
        if (!naarpagina(d.pagina))
            return false;
        tekendeel(vlak, standen[d.blok], d, m);
    }
    if (!naarpagina(regelpagina))
        return false;
    vlak.lettertype(drukletter(), regelpunten);
    for (qsizetype i = 0; i < regel.size(); ++i)
        vlak.tekst(links, regelboven + double(i) * regelstap, regel.at(i));
    return true;
}

} // namespace wp
