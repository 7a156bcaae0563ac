/*
 * Splits the matches by field and draws a paged table for each field. tekenveldlijsten sets up the
 * surface, takes the rows of one field from vanveld and has tekenpagina draw them a page at a
 * time. The page counts come from veldlijstpaginas, both here and in veldlijstenpaginas, so an
 * announced total and the drawn pages agree. The rows are pointers into the caller's vector, which
 * must stay unchanged during the drawing.
 */
#include "tekenen/veldlijsten.h"

#include "model/competitie.h"
#include "tekenen/celtekst.h"

#include <array>

namespace wp {

namespace {

constexpr double links = 1.5, rechts = 19.5;
constexpr int punten = 12, minpunten = 8;
constexpr double inspring = 0.25; // text below a row's top line

// Left edge, width and head of each column. The last one ends at 15.9 + 3.6 = 19.5, which is
// `rechts`, so a change here may need the rules' ends moved too.
constexpr std::array<tabelkolom, 6> kolommen{{{1.5, 1.4, u"Nr."},
                                              {2.9, 1.6, u"Tijd"},
                                              {4.5, 1.4, u"Poule"},
                                              {5.9, 4.95, u"Team 1"},
                                              {10.85, 4.95, u"Team 2"},
                                              {15.9, 3.6, u"Uitslag"}}};

// Two boxes for the scores with a dash between them, in the last column.
void tekenvakjes(tekenvlak& vlak, double boven) {
    // The boxes span 15.9 to 17.2 and 17.8 to 19.1, with the dash from 17.35 to 17.65 in the gap.
    // A height of 0.7 in a row of 0.95 leaves 0.125 free above and below.
    const double x = kolommen[5].x, b = 1.3, h = 0.7, y = boven + (veldlijststap - h) / 2;
    vlak.rechthoek(x, y, x + b, y + h);
    vlak.rechthoek(x + b + 0.6, y, x + 2 * b + 0.6, y + h);
    vlak.lijn(x + b + 0.15, y + h / 2, x + b + 0.45, y + h / 2);
}

void tekenpagina(tekenvlak& vlak, int veld, const std::vector<const overzichtwedstrijd*>& rijen,
                 std::size_t eerste, std::size_t aantal, int pagina, int paginas) {
    tekenkop(vlak, links, rechts, 1.0, QStringLiteral("Wedstrijden veld %1").arg(veld), 16, pagina, paginas);
    vlak.lettertype(drukletter(), punten);
    tekenkoppen(vlak, kolommen, veldlijstboven + inspring, 0, punten, minpunten);
    vlak.lijndikte(3);
    vlak.lijn(links, veldlijstboven + veldlijststap, rechts, veldlijstboven + veldlijststap);
    vlak.lijndikte(1);
    for (std::size_t i = 0; i < aantal; ++i) {
        const overzichtwedstrijd& w = *rijen[eerste + i];
        // The column heads take the first step, hence i + 1: the first match starts at 2.4 + 0.95
        // = 3.35.
        const double boven = veldlijstboven + double(i + 1) * veldlijststap;
        const double y = boven + inspring;
        const std::array<QString, 5> teksten{QString::number(w.nr), w.tijd, poulekolom(w), w.team1, w.team2};
        for (std::size_t j = 0; j < teksten.size(); ++j)
            tekenincel(vlak, kolommen[j].x, y, kolommen[j].breedte - 0.15, teksten[j], punten, minpunten);
        if (w.score)
            tekenincel(vlak, kolommen[5].x, y, kolommen[5].breedte, uitslagtekst(*w.score), punten,
                       minpunten);
        else
            tekenvakjes(vlak, boven);
        vlak.lijn(links, boven + veldlijststap, rechts, boven + veldlijststap);
    }
}

std::vector<const overzichtwedstrijd*> vanveld(const std::vector<overzichtwedstrijd>& w, int veld) {
    std::vector<const overzichtwedstrijd*> uit;
    for (const overzichtwedstrijd& m : w)
        if (m.veld == veld)
            uit.push_back(&m);
    return uit;
}

} // namespace

int veldlijstpaginas(std::size_t aantal) {
    // Rounds up: 26 matches give 51 / 26 = 1 page, 27 give 52 / 26 = 2.
    return aantal == 0 ? 1 : int((aantal + veldlijstrijenperpagina - 1) / veldlijstrijenperpagina);
}

int veldlijstenpaginas(const std::vector<overzichtwedstrijd>& w) {
    int paginas = 0;
    for (const int veld : veldenmetwedstrijden(w))
        paginas += veldlijstpaginas(vanveld(w, veld).size());
    return paginas;
}

bool tekenveldlijsten(tekenvlak& vlak, const std::vector<overzichtwedstrijd>& w) {
    vlak.lijndikte(1);
    vlak.schaal(21, 29.7);
    vlak.lettertype(drukletter(), punten);
    bool eerstepagina = true;
    for (const int veld : veldenmetwedstrijden(w)) {
        const std::vector<const overzichtwedstrijd*> rijen = vanveld(w, veld);
        const int paginas = veldlijstpaginas(rijen.size());
        for (int p = 0; p < paginas; ++p) {
            // A new page is asked for only when there is something to put on it, also between
            // fields, so no blank page comes first or last.
            if (!eerstepagina && !vlak.nieuwepagina())
                return false;
            eerstepagina = false;
            // With 30 matches the second page starts at row 26 and gets min(26, 4) = 4 rows. As p
            // stays below `paginas`, the unsigned subtraction cannot wrap.
            const std::size_t eerste = std::size_t(p) * veldlijstrijenperpagina;
            tekenpagina(vlak, veld, rijen, eerste,
                        std::min<std::size_t>(veldlijstrijenperpagina, rijen.size() - eerste), p + 1,
                        paginas);
        }
    }
    return true;
}

} // namespace wp
