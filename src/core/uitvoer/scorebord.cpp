#include "uitvoer/scorebord.h"

#include "basis/heelbestand.h"
#include "basis/ingebouwd.h"
#include "basis/tekst.h"
#include "bestanden/vastrecord.h"
#include "model/competitie.h"
#include "model/eindronde.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <iterator>

namespace wp {

namespace {

// Only the ratio of these two is used (16:9, about 1.78), to convert between vw and vh; the page
// itself is sized in viewport units and scales with the screen.
constexpr int schermbreedte = 1920, schermhoogte = 1080;

// Proportions the sizes are chosen for (16:9); each size is given in the viewport unit it is
// bound by, and in the other one as well where the screen may be narrower (min()).
constexpr double beeldverhouding = double(schermbreedte) / schermhoogte;
// Heights in vh: the body's padding top and bottom, the heading, the gap under the band.
constexpr double randvh = 2.2, kopvh = 6.8, bandmargevh = 1.5;
// Widths in vw: the body's padding left and right, the gap between tables.
constexpr double randvw = 2.0, tussenvw = 2.5;
// Lines are 1.3 type high; a pool's table is its title, head and gap (4 lines) and a line a team;
// across it takes about 24 type widths (place, a name, three figures, the cells' padding).
constexpr double regel = 1.3, tabelextra = 4.0, tabelbreedte = 24.0;
constexpr double grootstevh = 3.7;

// The band with the next matches: its type in vh and the height it takes.
double bandletter(std::size_t velden) {
    // Up to six fields the type stays at 3.2 vh; from seven on it shrinks so that the lines fill
    // 32 vh. Six fields need 1.6 + 7.8 = 9.4 type heights, seven need 10.7 and so get 2.99 vh.
    return velden == 0 ? 0 : std::min(3.2, 32.0 / (1.6 + regel * double(velden)));
}
// Four fields take 3.2 * 6.8 + 1.5 = 23.26 vh; from seven on the height stays at 33.5 vh. No
// fields give 0, in step with scorebordhtml, which then leaves the band out.
double bandhoogte(std::size_t velden) {
    return velden == 0 ? 0 : bandletter(velden) * (1.6 + regel * double(velden)) + bandmargevh;
}

// Height left under the heading and the band, in vh.
double vrijehoogte(std::size_t velden) {
    // Without a band 87.8 vh remain, with four fields 64.54. Because the band stops growing at
    // 33.5 vh, the result never drops below 54.3, so the type sizes divided from it stay positive.
    return 100.0 - 2 * randvh - kopvh - bandhoogte(velden) - 1.0;
}

} // namespace

// Tries one to four columns with every useful number of rows. Four pools of five teams and four
// fields have 64.54 vh: one column of two rows allows 3.07 vh but needs two views, while two
// columns of two rows allow 64.54 / (2 * 10.5) = 3.07 vh in a single view and win. Zero pools or
// teams count as one, which keeps the divisions below defined.
bordindeling deelbordin(std::size_t poules, std::size_t teams, std::size_t velden) {
    const int p = int(std::max<std::size_t>(poules, 1));
    const double t = double(std::max<std::size_t>(teams, 1));
    const double vrij = vrijehoogte(velden);
    std::optional<bordindeling> beste;
    bordindeling noodgeval;
    // Lower than any size the loop can produce, so the first candidate replaces it and the
    // fallback is a real layout.
    noodgeval.vh = -1;
    for (int kolommen = 1; kolommen <= std::min(p, 4); ++kolommen) {
        // Type size in vw at which the columns just fit side by side: two columns give (96 - 2.5)
        // / 2 / 24 = 1.95 vw, which the screen ratio turns into 3.46 vh for comparison with the
        // height bound.
        const double breedvw = (100.0 - 2 * randvw - (kolommen - 1) * tussenvw) / kolommen / tabelbreedte;
        // Stops at the first row count that holds every pool, since more rows would only shrink
        // the type. Five pools in two columns try one, two and three rows.
        for (int rijen = 1; (rijen - 1) * kolommen < p; ++rijen) {
            const double hoogvh = vrij / (rijen * (regel * t + tabelextra));
            const double vh = std::min({hoogvh, breedvw * beeldverhouding, grootstevh});
            bordindeling d;
            d.kolommen = kolommen;
            d.perbeeld = std::min(p, kolommen * rijen);
            // Rounds up: five pools at two a view take (5 + 1) / 2 = 3 views, the last one partly
            // filled.
            d.beelden = (p + d.perbeeld - 1) / d.perbeeld;
            d.vh = vh;
            d.vw = std::min(breedvw, grootstevh / beeldverhouding);
            if (vh > noodgeval.vh)
                noodgeval = d;
            // The tiny margin keeps a size that equals the minimum from being rejected through
            // rounding. In the choice below, a layout with as many views must gain more than 0.05
            // vh to replace an earlier one, so near ties keep the fewer columns.
            if (vh + 1e-9 < minstandvh)
                continue;
            // Fewest views first, then the largest type.
            if (!beste || d.beelden < beste->beelden ||
                (d.beelden == beste->beelden && d.vh > beste->vh + 0.05))
                beste = d;
        }
    }
    return beste ? *beste : noodgeval;
}

namespace {

// A piece of the page's HTML (bronnen/scorebord.html).
QString stuk(const char* naam) {
    return ingebouwdstuk(QStringLiteral(":/uitvoer/scorebord.html"), QString::fromLatin1(naam));
}

// How every page begins, up to its refresh time: what tells a page of this program from any other
// file.
QByteArray paginabegin() {
    const QString kop = stuk("kop");
    return kop.left(kop.indexOf(QLatin1String("%1"))).toUtf8();
}

QString cel(const QString& klasse, const QString& tekst) {
    return stuk("cel").arg(klasse, htmltekst(tekst));
}

// A negative beslissing means there is none to show. A score of 2 with a beslissing of 4 gives "2
// (4)", without one just "2".
QString scoretekst(const uitslag& u, int slot) {
    const int score = slot == 0 ? u.score1 : u.score2;
    const int beslissing = slot == 0 ? u.beslissing1 : u.beslissing2;
    return beslissing >= 0 ? QStringLiteral("%1 (%2)").arg(score).arg(beslissing) : QString::number(score);
}

// The main bracket round by round, a column each, the match for third place under the final.
QString schemahtml(const eindronde& e, const speelschema& s, double hoogte) {
    std::vector<std::vector<const eindwedstrijd*>> rondes;
    const eindwedstrijd* derde = nullptr;
    for (int g = e.grootte; g >= 2; g /= 2) {
        rondes.emplace_back();
        for (const eindwedstrijd& w : e.wedstrijden)
            if (w.beste == 1 && w.grootte == g)
                rondes.back().push_back(&w);
        std::sort(rondes.back().begin(), rondes.back().end(),
                  [](const eindwedstrijd* a, const eindwedstrijd* b) { return a->index < b->index; });
    }
    for (const eindwedstrijd& w : e.wedstrijden)
        if (w.beste == 3 && w.grootte == 2)
            derde = &w;
    // Two lines a match and a little between; as large as lets the first round fit.
    std::size_t meeste = 1;
    for (const auto& r : rondes)
        meeste = std::max(meeste, r.size());
    const double letter = std::clamp(hoogte / (double(meeste) * 2.9 * 1.25 + 2), 1.1, 3.3);
    QString h = stuk("schemabegin").arg(letter, 0, 'f', 2).arg(hoogte, 0, 'f', 2);
    const auto wedstrijd = [&](const eindwedstrijd& w) {
        if (!w.echt && !w.team[0] && !w.team[1])
            return stuk("leegwedstrijd");
        QString m = stuk("wedstrijd");
        for (int k = 0; k < 2; ++k) {
            const bool bekend = w.team[std::size_t(k)].has_value();
            QString naam = slottekst(e, s, w, k);
            if (naam.isEmpty())
                naam = QStringLiteral("vrij");
            const QString klasse = w.echt && w.winnaar == k ? stuk("winnaar")
                                   : bekend                 ? QString()
                                                            : stuk("herkomst");
            m += stuk("slot").arg(klasse, htmltekst(naam),
                                  w.score ? htmltekst(scoretekst(*w.score, k)) : QString());
        }
        return m + stuk("diveind");
    };
    for (std::size_t r = 0; r < rondes.size(); ++r) {
        h += stuk("ronde");
        h += stuk("rondekop").arg(htmltekst(rondetekst(1, e.grootte >> r)));
        for (const eindwedstrijd* w : rondes[r])
            h += wedstrijd(*w);
        if (r + 1 == rondes.size() && derde)
            h += stuk("rondekop").arg(QStringLiteral("3/4")) + wedstrijd(*derde);
        h += stuk("diveind");
    }
    return h + stuk("sectieeind");
}

// The final ranking in up to four tables side by side, as large as lets them fit under the band
// of next matches (between 14 and 40 pixels); what does not fit even then is cut off at the bottom.
QString eindstandhtml(const std::vector<eindstandregel>& regels, double hoogte) {
    const std::size_t n = std::max<std::size_t>(regels.size(), 1);
    int kolommen = 1;
    double pixels = 0;
    for (int k = 1; k <= 4; ++k) {
        const double rijen = double((n + std::size_t(k) - 1) / std::size_t(k)) + 3;
        const double maat = std::min(hoogte / (rijen * 1.3 * 1.2),
                                     (100.0 - 2 * randvw - (k - 1) * tussenvw) / k / 16 * beeldverhouding);
        if (maat > pixels + 0.5) {
            pixels = maat;
            kolommen = k;
        }
    }
    const std::size_t perkolom = (n + std::size_t(kolommen) - 1) / std::size_t(kolommen);
    QString h =
        stuk("eindstandbegin").arg(std::clamp(pixels, minstandvh, grootstevh), 0, 'f', 2).arg(kolommen);
    for (std::size_t begin = 0; begin < regels.size(); begin += perkolom) {
        h += stuk("eindtabel");
        for (std::size_t i = begin; i < std::min(regels.size(), begin + perkolom); ++i) {
            const eindstandregel& r = regels[i];
            h += stuk("rij") + cel(QStringLiteral("getal"), QString::number(r.plaats)) +
                 cel(QStringLiteral("naam"), r.naam) + cel(QStringLiteral("poule"), poulenaam(r.team.poule)) +
                 stuk("rijeind");
        }
        h += stuk("tabeleind");
    }
    return h + stuk("sectieeind");
}

} // namespace

QString htmltekst(const QString& tekst) {
    struct entiteit {
        char16_t teken;
        const char* naam;
    };
    static constexpr entiteit entiteiten[] = {
        {u'&', "&amp;"}, {u'<', "&lt;"}, {u'>', "&gt;"}, {u'"', "&quot;"}, {u'\'', "&#39;"},
    };
    QString uit;
    uit.reserve(tekst.size() + 16);
    // Works on the original characters one by one, so the ampersand of a reference just added is
    // not escaped again. Text that already looks escaped is shown literally: "&lt;" becomes
    // "&amp;lt;". Halves of a surrogate pair match no entry in the table.
    for (const QChar c : tekst) {
        const auto e = std::find_if(std::begin(entiteiten), std::end(entiteiten),
                                    [c](const entiteit& x) { return x.teken == c.unicode(); });
        if (e != std::end(entiteiten))
            uit += QLatin1String(e->naam);
        else if (isstuurteken(c))
            uit += QLatin1Char(' ');
        else
            uit += c;
    }
    return uit;
}

QString teamlink(int poule, int team) {
    return QStringLiteral("/team/%1/%2").arg(poulenaam(poule)).arg(team);
}

std::vector<veldvolgende> volgendewedstrijden(const std::vector<overzichtwedstrijd>& w) {
    std::vector<veldvolgende> uit;
    for (const int veld : veldenmetwedstrijden(w)) {
        // Takes the first match without a score in the order of w, so "next" is right only while w
        // is in time order. A later result does not matter: if the second match has a score and
        // the first does not, the first is still next.
        const auto eerste = std::find_if(
            w.begin(), w.end(), [veld](const overzichtwedstrijd& m) { return m.veld == veld && !m.score; });
        uit.push_back({veld, eerste == w.end() ? nullptr : &*eerste});
    }
    return uit;
}

namespace {

// From the page's start to the end of its heading; it reloads itself after `verversing` seconds.
QString bordbegin(int verversing, const QString& bijgewerkt, const QString& toernooi) {
    // The style goes inline: the page stays one self-contained file.
    QString h = stuk("kop").arg(verversing);
    h += QString::fromUtf8(ingebouwd(QStringLiteral(":/uitvoer/scorebord.css")));
    h += stuk("kopeind");
    if (!toernooi.isEmpty())
        h += stuk("toernooi").arg(htmltekst(toernooi));
    if (!bijgewerkt.isEmpty())
        h += stuk("bijgewerkt").arg(htmltekst(bijgewerkt));
    h += stuk("koponder");
    return h;
}

// The band with the next match of every field.
QString volgendeband(const std::vector<veldvolgende>& volgende) {
    QString h = stuk("bandbegin")
                    .arg(bandletter(volgende.size()), 0, 'f', 2)
                    .arg(bandletter(volgende.size()) / beeldverhouding * 1.4, 0, 'f', 2);
    for (const veldvolgende& v : volgende) {
        h += stuk("rij") + cel(QStringLiteral("veld"), QStringLiteral("Veld %1").arg(v.veld));
        if (v.wedstrijd) {
            const overzichtwedstrijd& m = *v.wedstrijd;
            h += cel(QStringLiteral("tijd"), m.tijd) +
                 cel(QStringLiteral("poule"),
                     iseindsleutel(m.sleutel) ? m.eindronde : QStringLiteral("Poule ") + poulenaam(m.poule)) +
                 cel(QStringLiteral("naam"), m.team1) + cel(QStringLiteral("tegen"), QStringLiteral("-")) +
                 cel(QStringLiteral("naam"), m.team2);
        } else {
            h += stuk("veldklaar");
        }
        h += stuk("rijeind");
    }
    h += stuk("bandeind");
    return h;
}

// The fields now and the next calls, once the evening has begun.
QString liveband(const bordlive& live, std::size_t regels) {
    QString h = stuk("livebegin")
                    .arg(bandletter(regels), 0, 'f', 2)
                    .arg(bandletter(regels) / beeldverhouding * 1.4 / 1.5, 0, 'f', 2);
    const auto tabel = [&h](const QString& titel, const QString& tijd, const std::vector<bordlive::regel>& r,
                            const QString& leeg) {
        h += stuk("livetabel").arg(htmltekst(titel), htmltekst(tijd));
        for (const bordlive::regel& m : r) {
            h += stuk("rij") + cel(QStringLiteral("veld"), QStringLiteral("Veld %1").arg(m.veld));
            if (m.leeg)
                h += stuk("liveleeg").arg(htmltekst(m.poule));
            else
                h += cel(QStringLiteral("tijd"), m.tijd) + cel(QStringLiteral("poule"), m.poule) +
                     cel(QStringLiteral("naam"), m.team1) +
                     cel(QStringLiteral("tegen"), QStringLiteral("-")) + cel(QStringLiteral("naam"), m.team2);
            h += stuk("rijeind");
        }
        if (r.empty())
            h += stuk("rij") + cel(QStringLiteral("veld"), {}) + stuk("liveleeg").arg(htmltekst(leeg)) +
                 stuk("rijeind");
        h += stuk("livetabeleind");
    };
    tabel(QStringLiteral("Nu op de velden"), QStringLiteral("sinds"), live.nu, QStringLiteral("Geen velden"));
    tabel(QStringLiteral("Straks"), QStringLiteral("verwacht"), live.straks,
          QStringLiteral("Geen wedstrijden meer"));
    return h + stuk("sectieeind");
}

using teamlinker = std::function<QString(int, int)>;

// One pool's standings table; with `link` each name links to its team's page.
QString poulehtml(const poulestand& p, const teamlinker& link) {
    QString h = stuk("poulebegin").arg(poulenaam(p.poule));
    for (const standregel& r : p.regels)
        // A withdrawn team's row is dimmed and says so; the others' bytes stay as they were.
        h += (r.teruggetrokken ? stuk("teruggetrokkenrij") : stuk("rij")) +
             cel(QStringLiteral("getal"), QString::number(r.plaats)) +
             (link ? stuk("naamlink")
                         .arg(htmltekst(kaal(r.naam) + teruggetrokkenmerk(r)),
                              htmltekst(link(p.poule, r.team)))
                   : stuk("naamcel").arg(htmltekst(kaal(r.naam) + teruggetrokkenmerk(r)))) +
             cel(QStringLiteral("getal"), QString::number(r.gespeeld)) +
             cel(QStringLiteral("getal"), QString::number(r.saldo)) +
             cel(QStringLiteral("getal"), QString::number(r.punten)) + stuk("rijeind");
    h += stuk("pouleeind");
    return h;
}

// The pools' standings in one view, or several shown in turns by CSS alone (no script): view i is
// visible from i * 15 s for 15 s of every cycle. `hoogte`: the height they have, in vh.
QString poulesbeelden(const std::vector<poulestand>& standen, const bordindeling& maat, double hoogte,
                      const teamlinker& link) {
    QString h;
    const int beelden = std::max(maat.beelden, 1);
    const QString poulestijl =
        stuk("poulestijl").arg(maat.vh, 0, 'f', 2).arg(maat.vw, 0, 'f', 2).arg(maat.kolommen);
    if (beelden > 1) {
        h += stuk("beurten").arg(100.0 / beelden, 0, 'f', 3);
        h += stuk("beeldenbegin").arg(hoogte, 0, 'f', 2);
    }
    for (int b = 0; b < beelden; ++b) {
        QString stijlb = poulestijl;
        if (beelden > 1)
            stijlb += stuk("beurt").arg(beelden * scorebordbeurt).arg(b * scorebordbeurt);
        h += stuk("poules").arg(stijlb);
        const std::size_t van = std::size_t(b * maat.perbeeld);
        const std::size_t tot = std::min(standen.size(), van + std::size_t(maat.perbeeld));
        for (std::size_t i = van; i < tot; ++i)
            h += poulehtml(standen[i], link);
        h += stuk("sectieeind");
    }
    if (beelden > 1)
        h += stuk("diveind");
    return h;
}

} // namespace

namespace {

// The page from its parts: the fields' next matches (none once the evening has begun: then
// `live`), the pools' standings, and the bracket with the final ranking (`eind` asked for only
// once the final round has begun).
QByteArray bordhtml(const speelschema& s, const std::vector<veldvolgende>& volgende,
                    const std::vector<poulestand>& standen, const eindronde& e,
                    const std::function<std::vector<eindstandregel>()>& eind, const QString& bijgewerkt,
                    const QString& toernooi, const bordlive* live) {
    // The band's lines: the fields' next matches, or (live) its two tables' head and rows.
    const std::size_t regels =
        live ? std::max<std::size_t>({live->nu.size(), live->straks.size(), 1}) + 1 : volgende.size();
    std::size_t teams = 1;
    for (const poulestand& p : standen)
        teams = std::max(teams, p.regels.size());
    const bordindeling maat = deelbordin(standen.size(), teams, regels);

    // Pools in turns: the page is read again only after every view has been shown once.
    QString h = bordbegin(std::max(scorebordverversing, maat.beelden * scorebordbeurt), bijgewerkt, toernooi);
    if (live)
        h += liveband(*live, regels);
    else if (!volgende.empty())
        h += volgendeband(volgende);
    // Once the final round has begun its bracket takes the pools' place, and once every place is
    // decided the final ranking does.
    if (e.aantal > 0 && eindrondebegonnen(e)) {
        const std::vector<eindstandregel> r = eind();
        h += eindstandbeslist(e, s, r) ? eindstandhtml(r, vrijehoogte(regels))
                                       : schemahtml(e, s, vrijehoogte(regels));
    } else {
        h += poulesbeelden(standen, maat, vrijehoogte(regels), live ? live->teamlink : teamlinker{});
    }
    h += stuk("einde");
    return h.toUtf8();
}

} // namespace

QByteArray scorebordhtml(const speelschema& s, const uitslagen& u, const puntentelling& telling,
                         const QString& bijgewerkt, const QString& toernooi, const bordlive* live) {
    const std::vector<overzichtwedstrijd> w = wedstrijdoverzicht(s, u);
    const eindronde e = berekeneindronde(s, u, telling);
    return bordhtml(
        s, live ? std::vector<veldvolgende>{} : volgendewedstrijden(w), allestanden(s, u, telling), e,
        [&] { return eindstand(e, s, u, telling); }, bijgewerkt, toernooi, live);
}

QByteArray scorebordhtml(const speelschema& s, const std::vector<poulestand>& standen, const eindronde& e,
                         const std::vector<eindstandregel>& eind, const bordlive& live,
                         const QString& bijgewerkt, const QString& toernooi) {
    return bordhtml(
        s, {}, standen, e, [&eind] { return eind; }, bijgewerkt, toernooi, &live);
}

schrijfuitkomst schrijfscorebord(const QString& pad, const speelschema& s, const uitslagen& u,
                                 const puntentelling& telling, const QString& bijgewerkt,
                                 const QString& toernooi, const bordlive* live) {
    return schrijfheel(pad, scorebordhtml(s, u, telling, bijgewerkt, toernooi, live),
                       QStringLiteral("scorebord"));
}

QString vreemdscorebord(const QString& pad) {
    const auto fout = [&pad](const QString& reden) {
        return bestandsfout(QStringLiteral("scorebord"), pad, QStringLiteral("bijgewerkt"), reden);
    };
    const QFileInfo f(pad);
    if (!f.absoluteDir().exists())
        return fout(
            QStringLiteral("de map %1 bestaat niet (meer).").arg(QDir::toNativeSeparators(f.absolutePath())));
    if (f.isSymLink())
        return fout(
            QStringLiteral("het is een symbolische koppeling; het programma schrijft daar niet doorheen."));
    if (!f.exists())
        return fout(
            QStringLiteral("het bestaat niet (meer); een plek uit een geopend bestand wordt niet zelf "
                           "aangemaakt."));
    QFile bestand(pad);
    if (!f.isFile() || !bestand.open(QIODevice::ReadOnly))
        return fout(QStringLiteral("het kan niet gelezen worden."));
    const QByteArray verwacht = paginabegin();
    if (bestand.read(verwacht.size()) != verwacht)
        return fout(QStringLiteral("het is geen scorebord van dit programma en wordt niet overschreven."));
    return {};
}

} // namespace wp
