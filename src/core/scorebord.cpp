/*
 * Builds one HTML page that reloads itself and shows the next unplayed match of each field above
 * the pools' standings. scorebordhtml() gathers matches and standings first, because bepaalmaat()
 * needs their counts to choose the columns and type size, and then appends the markup from top to
 * bottom to one string. schrijfscorebord() passes the finished bytes to schrijfheel(). The
 * schedule and results are only read, and nothing is kept between calls.
 */
#include "scorebord.h"

#include "competitie.h"
#include "heelbestand.h"
#include "vastrecord.h"

#include <algorithm>

namespace wp {

namespace {

// The layout is computed for this window size; a smaller window cuts off the right and bottom
// edges.
constexpr int schermbreedte = 1920, schermhoogte = 1080;

// The size of the standings' type: as large as lets the tables fit the screen, between 14 and
// 40 pixels. The pools go side by side, up to four a row.
struct standmaat {
    int kolommen = 1;
    int pixels = 40;
};

standmaat bepaalmaat(const std::vector<poulestand>& standen, std::size_t velden) {
    standmaat m;
    const int poules = int(standen.size());
    // At least one column, as it is a divisor below. Five pools give four columns and (5 + 4 - 1)
    // / 4 = 2 rows.
    m.kolommen = std::clamp(poules, 1, 4);
    const int rijen = (poules + m.kolommen - 1) / m.kolommen;
    std::size_t teams = 1;
    for (const poulestand& p : standen)
        teams = std::max(teams, p.regels.size());
    // Heading, the band with the next matches (a line a field), margins.
    const double vrij = schermhoogte - 110 - (70 + double(velden) * 46) - 40;
    // A table: its title, its head, a line a team, the gap below it; lines 1.3 times the type.
    const double lijnen = double(rijen) * (double(teams) + 3.2) * 1.3;
    const double hoog = std::max(vrij, 100.0) / lijnen;
    // Across: about 17 type widths a table (a name of 14 letters and four figures).
    const double breed = (double(schermbreedte - 80) / m.kolommen - 40) / 17.0;
    // The tighter of height and width decides. Four pools of six teams with three fields: 722 /
    // 11.96 = 60.4 by height, (1840 / 4 - 40) / 17 = 24.7 by width, so 24 after the cut to whole
    // pixels. At the floor of 14, very long tables can still run off the screen.
    m.pixels = int(std::clamp(std::min(hoog, breed), 14.0, 40.0));
    return m;
}

// The heading and the match band have fixed pixel sizes that bepaalmaat() allows for with fixed
// heights, so change them together. The body hides overflow, so a table that does not fit gets no
// scroll bar. The pools' own sizes are in em and follow the font size set on their section.
const char* stijl = R"(<style>
html,body{margin:0;padding:0;background:#0d2236;color:#f4f7fa;
font-family:"Segoe UI",Roboto,"Helvetica Neue",Arial,"DejaVu Sans",sans-serif}
body{box-sizing:border-box;width:100vw;height:100vh;overflow:hidden;padding:24px 40px}
header{display:flex;justify-content:space-between;align-items:baseline}
h1{font-size:64px;margin:0 0 8px 0}
.bijgewerkt{font-size:32px;color:#a9bccd}
h2{font-size:36px;margin:8px 0;color:#ffd166}
table{border-collapse:collapse}
td,th{padding:0.1em 0.45em;white-space:nowrap}
th{text-align:left;color:#a9bccd;font-weight:normal;border-bottom:2px solid #3b5876}
.getal{text-align:right}
.naam{max-width:14em;overflow:hidden;text-overflow:ellipsis}
.volgende{font-size:38px;margin-bottom:24px}
.volgende td{padding:0.08em 0.5em}
.volgende .veld{color:#ffd166;font-weight:bold}
.volgende .naam{max-width:16em}
.poules{display:grid;gap:0 48px;align-items:start}
.poule h2{font-size:1.15em;margin:0.4em 0 0.2em 0}
.poule tr:nth-child(even) td{background:#15304b}
.klaar{color:#a9bccd}
</style>
)";

// Only `tekst` is escaped; `klasse` goes in as it is. The two-argument arg() fills both places in
// one pass, so a team name containing "%1" stays as typed.
QString cel(const QString& klasse, const QString& tekst) {
    return QStringLiteral("<td class=\"%1\">%2</td>").arg(klasse, htmltekst(tekst));
}

} // namespace

// Works per UTF-16 unit; both halves of a surrogate pair reach the default branch and are copied
// unchanged. Quotes are replaced too, so the result also fits inside an attribute value.
QString htmltekst(const QString& tekst) {
    QString uit;
    uit.reserve(tekst.size() + 16);
    for (const QChar c : tekst) {
        switch (c.unicode()) {
        case u'&':
            uit += QStringLiteral("&amp;");
            break;
        case u'<':
            uit += QStringLiteral("&lt;");
            break;
        case u'>':
            uit += QStringLiteral("&gt;");
            break;
        case u'"':
            uit += QStringLiteral("&quot;");
            break;
        case u'\'':
            uit += QStringLiteral("&#39;");
            break;
        default:
            // Control characters, line breaks and tabs included, become a space, so the words
            // around them stay apart.
            if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f))
                uit += QLatin1Char(' ');
            else
                uit += c;
        }
    }
    return uit;
}

// The result points into `w`, which must outlive it and stay unchanged meanwhile. The next match
// is the first without a score in the order of `w`, whatever the clock says, so a skipped match
// stays next until its result is in. A field with all its matches scored keeps its entry, with a
// null pointer.
std::vector<veldvolgende> volgendewedstrijden(const std::vector<overzichtwedstrijd>& w) {
    std::vector<veldvolgende> uit;
    for (const int veld : veldenmetwedstrijden(w)) {
        const auto eerste = std::find_if(
            w.begin(), w.end(), [veld](const overzichtwedstrijd& m) { return m.veld == veld && !m.score; });
        uit.push_back({veld, eerste == w.end() ? nullptr : &*eerste});
    }
    return uit;
}

QByteArray scorebordhtml(const speelschema& s, const uitslagen& u, const puntentelling& telling,
                         const QString& bijgewerkt) {
    const std::vector<overzichtwedstrijd> w = wedstrijdoverzicht(s, u);
    const std::vector<veldvolgende> volgende = volgendewedstrijden(w);
    const std::vector<poulestand> standen = allestanden(s, u, telling);
    const standmaat maat = bepaalmaat(standen, volgende.size());

    QString h;
    h += QStringLiteral("<!DOCTYPE html>\n<html lang=\"nl\">\n<head>\n<meta charset=\"utf-8\">\n");
    h += QStringLiteral("<meta http-equiv=\"refresh\" content=\"%1\">\n").arg(scorebordverversing);
    h += QStringLiteral("<title>Stand</title>\n");
    h += QString::fromUtf8(stijl);
    h += QStringLiteral("</head>\n<body>\n<header><h1>Stand</h1>");
    if (!bijgewerkt.isEmpty())
        h += QStringLiteral("<span class=\"bijgewerkt\">Bijgewerkt %1</span>").arg(htmltekst(bijgewerkt));
    h += QStringLiteral("</header>\n");

    if (!volgende.empty()) {
        h += QStringLiteral("<section class=\"volgende\">\n<h2>Volgende wedstrijden</h2>\n<table>\n");
        for (const veldvolgende& v : volgende) {
            h += QStringLiteral("<tr>") + cel(QStringLiteral("veld"), QStringLiteral("Veld %1").arg(v.veld));
            if (v.wedstrijd) {
                const overzichtwedstrijd& m = *v.wedstrijd;
                h += cel(QStringLiteral("getal"), m.tijd) +
                     cel(QStringLiteral("poule"), QStringLiteral("Poule ") + poulenaam(m.poule)) +
                     cel(QStringLiteral("naam"), m.team1) +
                     cel(QStringLiteral("tegen"), QStringLiteral("-")) + cel(QStringLiteral("naam"), m.team2);
            } else {
                // Spans the five cells that a match fills after the field: time, pool, team, dash,
                // team.
                h += QStringLiteral("<td class=\"klaar\" colspan=\"5\">Alle wedstrijden gespeeld</td>");
            }
            h += QStringLiteral("</tr>\n");
        }
        h += QStringLiteral("</table>\n</section>\n");
    }

    h += QStringLiteral(
             "<section class=\"poules\" style=\"font-size:%1px;grid-template-columns:repeat(%2,auto)\">\n")
             .arg(maat.pixels)
             .arg(maat.kolommen);
    for (const poulestand& p : standen) {
        h += QStringLiteral("<div class=\"poule\">\n<h2>Poule %1</h2>\n<table>\n").arg(poulenaam(p.poule));
        h += QStringLiteral("<tr><th class=\"getal\">Pl.</th><th>Team</th><th class=\"getal\">Gesp.</th>"
                            "<th class=\"getal\">Saldo</th><th class=\"getal\">Punten</th></tr>\n");
        for (const standregel& r : p.regels)
            h += QStringLiteral("<tr>") + cel(QStringLiteral("getal"), QString::number(r.plaats)) +
                 cel(QStringLiteral("naam"), kaal(r.naam)) +
                 cel(QStringLiteral("getal"), QString::number(r.gespeeld)) +
                 cel(QStringLiteral("getal"), QString::number(r.saldo)) +
                 cel(QStringLiteral("getal"), QString::number(r.punten)) + QStringLiteral("</tr>\n");
        h += QStringLiteral("</table>\n</div>\n");
    }
    h += QStringLiteral("</section>\n</body>\n</html>\n");
    return h.toUtf8();
}

schrijfuitkomst schrijfscorebord(const QString& pad, const speelschema& s, const uitslagen& u,
                                 const puntentelling& telling, const QString& bijgewerkt) {
    return schrijfheel(pad, scorebordhtml(s, u, telling, bijgewerkt), QStringLiteral("scorebord"));
}

} // namespace wp
