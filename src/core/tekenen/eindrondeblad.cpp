#include "tekenen/eindrondeblad.h"

#include "tekenen/celtekst.h"

#include <algorithm>
#include <bit>
#include <map>
#include <optional>

namespace wp {

namespace {

constexpr double links = 1.0, rechts = 28.7;
constexpr double kopy = 0.8;      // the page's title
constexpr double boven = 2.0;     // the first part on a page
constexpr double onder = 20.5;    // nothing runs below this
constexpr double deelkop = 1.1;   // a part's title and its column heads
constexpr double rijhoogte = 2.1; // one first-round match
constexpr double kolombreedte = 6.9;
constexpr double vakbreedte = 5.6;
constexpr double scorebreedte = 1.5;
constexpr double vakhoogte = 1.3;
constexpr double tussen = 0.5; // between two shelves of parts
constexpr int paginakolommen = 4;
// Nothing smaller than 8 points: a line that does not fit at that size is cut.
constexpr int naampunten = 11, herkomstpunten = 9, minpunten = 8, kleinpunten = 8;
// On paper a page's parts are scaled together to fill the room under its head, type and all, up
// to this many times.
constexpr double grootstevergroting = 2.5;

// A size in points at `f` times the page's own.
int punt(int p, double f) {
    return int(double(p) * f + 0.5);
}

int log2(int n) {
    return n <= 1 ? 0 : std::bit_width(unsigned(n)) - 1;
}

// One bracket's matches, and its size (first-round slots).
struct schemagroep {
    int beste = 1;
    int grootte = 2;
    std::vector<std::size_t> vakken;
};

// The map sorts by `beste`, so the main bracket comes first and the match for third place right
// behind it, which plan() relies on to put the two together.
std::vector<schemagroep> groepen(const std::vector<eindrondevak>& vakken) {
    std::map<int, schemagroep> perbeste;
    for (std::size_t i = 0; i < vakken.size(); ++i) {
        schemagroep& g = perbeste[vakken[i].beste];
        g.beste = vakken[i].beste;
        // The widest round seen sets the bracket's size, rounded up to a power of two (6 slots
        // count as 8) and kept within 2 to 64; the column and row sums below divide by such
        // powers.
        g.grootte = std::max(g.grootte, int(std::bit_ceil(unsigned(std::clamp(vakken[i].grootte, 2, 64)))));
        g.vakken.push_back(i);
    }
    std::vector<schemagroep> uit;
    for (auto& [beste, g] : perbeste)
        uit.push_back(std::move(g));
    return uit;
}

// Where a part puts the matches it holds: a match covering c first-round rows sits in column
// log2(c / eenheid) - kolomstart, its centre `rijstart` rows above where the rows count from.
struct deelmaat {
    int grootte = 2; // the bracket's size
    int eenheid = 1;
    int rijstart = 0;
    int kolomstart = 0;
};

struct plek {
    int kolom = 0;
    double midden = 0; // in rows from the part's first row
};

plek plaats(const deelmaat& m, const eindrondevak& v) {
    const int g = std::clamp(int(std::bit_ceil(unsigned(std::max(v.grootte, 2)))), 2, m.grootte);
    const int dekking = m.grootte / g; // first-round rows under this match
    return {log2(dekking / std::max(m.eenheid, 1)) - m.kolomstart,
            (double(v.index) + 0.5) * double(dekking) / double(m.eenheid) - double(m.rijstart)};
}

QString groeptitel(const schemagroep& g, const std::vector<eindrondevak>& vakken) {
    if (g.beste == 1)
        return QStringLiteral("Hoofdschema");
    // The first round's name says which places the bracket plays for.
    QString ronde;
    int grootste = 0;
    for (const std::size_t i : g.vakken)
        if (vakken[i].grootte > grootste) {
            grootste = vakken[i].grootte;
            ronde = vakken[i].ronde;
        }
    return QStringLiteral("Plaatsen %1").arg(ronde);
}

QString kolomnaam(int beste, const QString& ronde) {
    if (beste != 1)
        return ronde;
    static const std::map<QString, QString> namen{
        {QStringLiteral("F"), QStringLiteral("Finale")},
        {QStringLiteral("HF"), QStringLiteral("Halve finale")},
        {QStringLiteral("KF"), QStringLiteral("Kwartfinale")},
        {QStringLiteral("AF"), QStringLiteral("Achtste finale")},
        {QStringLiteral("1/16"), QStringLiteral("Zestiende finale")}};
    const auto n = namen.find(ronde);
    return n == namen.end() ? ronde : n->second;
}

// A part as planned, with the measure its boxes are placed by.
struct gepland {
    eindrondedeel deel;
    deelmaat maat;
};

// Nothing to draw for a match that is not played and has no team on either side.
bool zichtbaar(const eindrondevak& v) {
    return v.nr > 0 || !v.naam[0].isEmpty() || !v.naam[1].isEmpty();
}

std::vector<gepland> deelop(const std::vector<eindrondevak>& vakken, int rijenperpagina) {
    std::vector<gepland> delen;
    for (const schemagroep& g : groepen(vakken)) {
        const int rijen = g.grootte / 2;
        const QString titel = groeptitel(g, vakken);
        if (rijenperpagina <= 0 || rijen <= rijenperpagina) {
            gepland p{{g.beste, titel, 0, 0, 0, rijen, log2(g.grootte), {}}, {g.grootte, 1, 0, 0}};
            for (const std::size_t i : g.vakken)
                if (zichtbaar(vakken[i]))
                    p.deel.vakken.push_back(i);
            delen.push_back(std::move(p));
            continue;
        }
        // Blocks of `rijenperpagina` first-round rows with the rounds inside them, then the rounds
        // that join the blocks as a part of their own.
        const int blokken = rijen / rijenperpagina;
        const int r = rijenperpagina;
        // The last turn, b == blokken, is the joining part. A bracket of 32 has 16 rows, so at 8 a
        // page it gives two blocks and a third part, titled "deel 3 van 3".
        for (int b = 0; b <= blokken; ++b) {
            const bool rest = b == blokken;
            gepland p{{g.beste,
                       QStringLiteral("%1, deel %2 van %3").arg(titel).arg(b + 1).arg(blokken + 1),
                       0,
                       0,
                       0,
                       rest ? blokken : r,
                       rest ? log2(blokken) : log2(r) + 1,
                       {}},
                      {g.grootte, rest ? r : 1, rest ? 0 : b * r, rest ? 1 : 0}};
            for (const std::size_t i : g.vakken) {
                const eindrondevak& v = vakken[i];
                const int dekking = g.grootte / std::clamp(v.grootte, 2, g.grootte);
                // A match that covers more rows than a block holds is fed by several blocks, so it
                // belongs to the joining part. In a bracket of 32 that is the final (16 rows); a
                // semi-final covers exactly 8 and is still the last column of its block.
                const bool inrest = dekking > r;
                if (!zichtbaar(v) || inrest != rest)
                    continue;
                // index * dekking is the first row the match covers: semi-final 1 of a bracket of
                // 32 starts at row 8, and 8 / 8 = 1 puts it in the second block.
                if (!rest && v.index * dekking / r != b)
                    continue;
                p.deel.vakken.push_back(i);
            }
            delen.push_back(std::move(p));
        }
    }
    return delen;
}

double deelhoogte(const eindrondedeel& d) {
    return deelkop + double(d.rijen) * rijhoogte;
}

// Shelves of parts down the pages: a part goes beside the ones before it when its columns and
// height allow, else below them, else on the next page. The match for third place takes the
// empty corner under the main bracket's final.
std::vector<gepland> plan(const std::vector<eindrondevak>& vakken, int rijenperpagina) {
    std::vector<gepland> delen = deelop(vakken, rijenperpagina);
    // A part wider than four columns raises the limit for all shelves, so beside a bracket of 32
    // on the canvas, five columns wide, smaller brackets may also fill five.
    // eindrondedoekbreedte() takes the same maximum.
    int maxkolommen = paginakolommen;
    for (const gepland& p : delen)
        maxkolommen = std::max(maxkolommen, p.deel.kolommen);
    struct plank {
        int pagina = 0;
        double y = boven, hoogte = 0;
        int kolommen = 0;
    };
    std::optional<plank> huidig;
    for (std::size_t i = 0; i < delen.size(); ++i) {
        eindrondedeel& d = delen[i].deel;
        const double h = deelhoogte(d);
        // Only an uncut main bracket offers the corner. When it was cut, the part before this one
        // is the joining part, whose `eenheid` is above 1, and the match for third place goes on a
        // shelf like the others.
        if (i > 0 && d.beste == 3 && d.rijen == 1 && d.kolommen == 1 && delen[i - 1].deel.beste == 1 &&
            delen[i - 1].deel.rijen >= 4 && delen[i - 1].maat.eenheid == 1 &&
            delen[i - 1].maat.rijstart == 0 && delen[i - 1].deel.kolommen >= 2) {
            const eindrondedeel& hoofd = delen[i - 1].deel;
            d.pagina = hoofd.pagina;
            d.x = hoofd.x + double(hoofd.kolommen - 1) * kolombreedte;
            // With 4 rows the final's box ends 1.1 + 2 * 2.1 + 0.65 = 5.95 below the main
            // bracket's top and this part starts at 3 * 2.1 = 6.3; with 2 rows they would overlap,
            // hence the minimum above. It ends level with the main bracket, so the shelf is left
            // as it was.
            d.y = hoofd.y + double(hoofd.rijen - 1) * rijhoogte;
            continue;
        }
        // The part that opens a shelf fixes its height, so a taller one has to start a new shelf.
        // The 1e-9 keeps rounding from turning away a part of equal height.
        if (huidig && huidig->kolommen + d.kolommen <= maxkolommen && h <= huidig->hoogte + 1e-9) {
            d.pagina = huidig->pagina;
            d.x = links + double(huidig->kolommen) * kolombreedte;
            d.y = huidig->y;
            huidig->kolommen += d.kolommen;
            continue;
        }
        plank nieuw;
        if (huidig) {
            nieuw.pagina = huidig->pagina;
            nieuw.y = huidig->y + huidig->hoogte + tussen;
            // Below a bracket of 8 the next shelf starts at 2 + 9.5 + 0.5 = 12, where a part of
            // two rows (5.3 high) still ends at 17.3. Without pages this test is skipped and the
            // shelves simply continue downwards.
            if (rijenperpagina > 0 && nieuw.y + h > onder) {
                ++nieuw.pagina;
                nieuw.y = boven;
            }
        }
        nieuw.hoogte = h;
        nieuw.kolommen = d.kolommen;
        d.pagina = nieuw.pagina;
        d.x = links;
        d.y = nieuw.y;
        huidig = nieuw;
    }
    return delen;
}

struct vak {
    double x = 0, y = 0;
};

void tekenvak(tekenvlak& vlak, const eindrondevak& v, double x, double y, double f) {
    if (v.nr > 0) {
        // A forfeit was not played: when and where it was due no longer matters.
        QStringList delen{QStringLiteral("Wedstrijd %1").arg(v.nr)};
        if (v.reglementair) {
            delen.append(QStringLiteral("reglementair"));
        } else {
            if (!v.tijd.isEmpty())
                delen.append(v.tijd);
            if (v.veld > 0)
                delen.append(QStringLiteral("veld %1").arg(v.veld));
        }
        vlak.lettertype(drukletter(), punt(kleinpunten, f));
        tekenincel(vlak, x, y - 0.42, vakbreedte, delen.join(QStringLiteral(", ")), punt(kleinpunten, f),
                   punt(minpunten, f));
    }
    vlak.lijndikte(2);
    vlak.rechthoek(x, y, x + vakbreedte, y + vakhoogte);
    vlak.lijn(x, y + vakhoogte / 2, x + vakbreedte, y + vakhoogte / 2);
    vlak.lijn(x + vakbreedte - scorebreedte, y, x + vakbreedte - scorebreedte, y + vakhoogte);
    const double regel = vakhoogte / 2;
    for (int k = 0; k < 2; ++k) {
        const double boven = y + double(k) * regel;
        const bool team = v.bekend[std::size_t(k)];
        QString naam = v.naam[std::size_t(k)];
        if (naam.isEmpty() && v.nr == 0)
            naam = QStringLiteral("vrij");
        // A long name keeps the size of the others and is cut.
        const int p = punt(team ? naampunten : herkomstpunten, f);
        vlak.lettertype(drukletter(), p);
        tekenincel(vlak, x + 0.2, boven + (team ? 0.12 : 0.17), vakbreedte - scorebreedte - 0.35, naam, p, p);
        if (!v.score[std::size_t(k)].isEmpty()) {
            vlak.lettertype(drukletter(), punt(naampunten, f));
            tekenincel(vlak, x + vakbreedte - scorebreedte + 0.1, boven + 0.12, scorebreedte - 0.2,
                       v.score[std::size_t(k)], punt(naampunten, f), punt(minpunten, f), true);
        }
        if (v.winnaar == k) {
            vlak.lijndikte(8);
            vlak.lijn(x + 0.08, boven + 0.1, x + 0.08, boven + regel - 0.1);
            vlak.lijndikte(2);
        }
    }
}

void tekendeel(tekenvlak& vlak, const gepland& p, const std::vector<eindrondevak>& vakken, double f = 1) {
    const eindrondedeel& d = p.deel;
    vlak.lettertype(drukletter(), punt(naampunten, f));
    tekenincel(vlak, d.x, d.y, double(d.kolommen) * kolombreedte - 0.4, d.titel, punt(naampunten, f),
               punt(minpunten, f));
    // Column heads, from the matches in each column.
    std::map<int, QString> koppen;
    std::map<std::pair<int, int>, vak> geplaatst; // (grootte, index) -> box
    for (const std::size_t i : d.vakken) {
        const eindrondevak& v = vakken[i];
        const plek pl = plaats(p.maat, v);
        koppen.emplace(pl.kolom, kolomnaam(d.beste, v.ronde));
        geplaatst[{v.grootte, v.index}] = {d.x + double(pl.kolom) * kolombreedte,
                                           d.y + deelkop + pl.midden * rijhoogte - vakhoogte / 2};
    }
    // A bracket of one match for lower places has its name in its title already.
    if (d.beste != 1 && d.kolommen == 1)
        koppen.clear();
    vlak.lettertype(drukletter(), punt(kleinpunten + 1, f));
    for (const auto& [kolom, kop] : koppen)
        tekenincel(vlak, d.x + double(kolom) * kolombreedte, d.y + 0.55, vakbreedte, kop,
                   punt(kleinpunten + 1, f), punt(minpunten, f));
    // The lines first, from each match to the one its winner goes on to.
    vlak.lijndikte(2);
    const double midden = (kolombreedte - vakbreedte) / 2;
    for (const auto& [positie, ouder] : geplaatst) {
        for (int kind = 0; kind < 2; ++kind) {
            const auto k = geplaatst.find({positie.first * 2, positie.second * 2 + kind});
            if (k == geplaatst.end())
                continue;
            const double x1 = k->second.x + vakbreedte, y1 = k->second.y + vakhoogte / 2;
            const double y2 = ouder.y + vakhoogte / 2;
            vlak.lijn(x1, y1, x1 + midden, y1);
            vlak.lijn(x1 + midden, y1, x1 + midden, y2);
            vlak.lijn(x1 + midden, y2, ouder.x, y2);
        }
    }
    for (const std::size_t i : d.vakken) {
        const vak& b = geplaatst[{vakken[i].grootte, vakken[i].index}];
        tekenvak(vlak, vakken[i], b.x, b.y, f);
    }
}

// A forfeit: the loser withdrew, and the result is its forfeit score for the winner.
bool isreglementair(const speelschema& s, const eindwedstrijd& w) {
    if (!w.echt || !w.score || w.winnaar < 0 || !w.team[std::size_t(1 - w.winnaar)])
        return false;
    const eindteam& verliezer = *w.team[std::size_t(1 - w.winnaar)];
    const uitslag r = w.winnaar == 0 ? *w.score : uitslag{w.score->score2, w.score->score1};
    return std::any_of(s.teruggetrokken.begin(), s.teruggetrokken.end(), [&](const terugtrekking& t) {
        return eindteam{t.poule, t.team} == verliezer && t.score.score1 == r.score1 &&
               t.score.score2 == r.score2;
    });
}

// A negative `beslissing` stands for no decider; 0 is a score like any other and gives "21 (0)".
QString scoretekst(int score, int beslissing) {
    return beslissing >= 0 ? QStringLiteral("%1 (%2)").arg(score).arg(beslissing) : QString::number(score);
}

} // namespace

std::vector<eindrondevak> eindrondevakken(const eindronde& e, const speelschema& s) {
    std::vector<eindrondevak> uit;
    uit.reserve(e.wedstrijden.size());
    for (const eindwedstrijd& w : e.wedstrijden) {
        eindrondevak v;
        v.beste = w.beste;
        v.grootte = w.grootte;
        v.index = w.index;
        v.ronde = rondetekst(w.beste, w.grootte);
        v.nr = w.echt ? w.nr : 0;
        if (v.nr > 0 && std::size_t(v.nr) <= s.rijen.size()) {
            const schemarij& r = s.rijen[std::size_t(v.nr - 1)];
            v.tijd = r[2].trimmed();
            v.veld = r[4].trimmed().toInt();
        }
        for (std::size_t k = 0; k < 2; ++k) {
            v.bekend[k] = w.team[k].has_value();
            v.naam[k] = v.bekend[k] ? eindteamnaam(s, *w.team[k]) : plaatshouder(e, w.bron[k]);
        }
        if (w.score) {
            v.score = {scoretekst(w.score->score1, w.score->beslissing1),
                       scoretekst(w.score->score2, w.score->beslissing2)};
        }
        v.winnaar = w.echt ? w.winnaar : -1;
        v.reglementair = isreglementair(s, w);
        uit.push_back(std::move(v));
    }
    return uit;
}

std::vector<eindrondedeel> eindrondeplan(const std::vector<eindrondevak>& vakken, int rijenperpagina) {
    std::vector<eindrondedeel> uit;
    for (gepland& p : plan(vakken, rijenperpagina))
        uit.push_back(std::move(p.deel));
    return uit;
}

int eindrondepaginas(const std::vector<eindrondevak>& vakken) {
    int paginas = 0;
    for (const eindrondedeel& d : eindrondeplan(vakken))
        paginas = std::max(paginas, d.pagina + 1);
    return paginas;
}

bool tekeneindronde(tekenvlak& vlak, const std::vector<eindrondevak>& vakken) {
    const std::vector<gepland> delen = plan(vakken, eindronderijenperpagina);
    if (delen.empty())
        return true;
    int paginas = 0;
    for (const gepland& p : delen)
        paginas = std::max(paginas, p.deel.pagina + 1);
    vlak.lijndikte(1);
    for (int pagina = 0; pagina < paginas; ++pagina) {
        // The page's own system for its head, and for the foot of the page before.
        vlak.schaal(eindrondebreedte, eindrondehoogte);
        if (pagina > 0 && !vlak.nieuwepagina())
            return false;
        tekenkop(vlak, links, rechts, kopy, QStringLiteral("Eindronde"), 16, pagina + 1, paginas);
        // What the page's parts take, scaled to fill the room from the top, centred across.
        double x0 = rechts, y0 = onder, x1 = links, y1 = boven;
        for (const gepland& p : delen)
            if (p.deel.pagina == pagina) {
                x0 = std::min(x0, p.deel.x);
                y0 = std::min(y0, p.deel.y);
                x1 = std::max(x1, p.deel.x + double(p.deel.kolommen - 1) * kolombreedte + vakbreedte);
                y1 = std::max(y1, p.deel.y + deelhoogte(p.deel));
            }
        const double f = std::clamp(std::min((rechts - links) / (x1 - x0), (onder - boven) / (y1 - y0)), 1.0,
                                    grootstevergroting);
        vlak.schaal(eindrondebreedte / f, eindrondehoogte / f);
        const double dx = (links + ((rechts - links) - (x1 - x0) * f) / 2) / f - x0;
        const double dy = boven / f - y0;
        for (const gepland& p : delen)
            if (p.deel.pagina == pagina) {
                gepland verschoven = p;
                verschoven.deel.x += dx;
                verschoven.deel.y += dy;
                tekendeel(vlak, verschoven, vakken, f);
            }
    }
    vlak.schaal(eindrondebreedte, eindrondehoogte);
    return true;
}

// Looks at every part, since the last one may stand beside a taller one and end higher. A single
// bracket of 8 gives 2 + 9.5 + 0.5 = 12.
double eindrondedoekhoogte(const std::vector<eindrondevak>& vakken) {
    double hoogte = boven;
    for (const eindrondedeel& d : eindrondeplan(vakken, 0))
        hoogte = std::max(hoogte, d.y + deelhoogte(d));
    return hoogte + 0.5;
}

// Four columns need 2 + 27.6 = 29.6, so the page's 29.7 holds; five need 36.5.
double eindrondedoekbreedte(const std::vector<eindrondevak>& vakken) {
    int kolommen = paginakolommen;
    for (const eindrondedeel& d : eindrondeplan(vakken, 0))
        kolommen = std::max(kolommen, d.kolommen);
    return std::max(eindrondebreedte, 2 * links + double(kolommen) * kolombreedte);
}

// Plans with 0 just as the two size functions do; with another value the scale would not match the
// parts drawn.
void tekeneindrondedoek(tekenvlak& vlak, const std::vector<eindrondevak>& vakken) {
    const std::vector<gepland> delen = plan(vakken, 0);
    vlak.lijndikte(1);
    vlak.schaal(eindrondedoekbreedte(vakken), eindrondedoekhoogte(vakken));
    vlak.lettertype(drukletter(), 16);
    vlak.tekst(links, kopy, QStringLiteral("Eindronde"));
    for (const gepland& p : delen)
        tekendeel(vlak, p, vakken);
}

} // namespace wp
