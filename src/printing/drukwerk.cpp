/*
 * Turns the data of a tournament evening into printouts and writes them as PDF files. The
 * overloads on a schedule and results first make a toernooiavond; the overloads on an evening then
 * fill a drukstuk with its texts and, only if there is something to print, a drawing function.
 * stukpdf() refuses a printout whose function is empty, settles the page's orientation and type
 * size, and hands the rest to schrijfpdf(), which runs the function on a cairo surface. Pool
 * sheets and the match list skip the drukstuk and go to schrijfpdf() directly.
 */
#include "drukwerk.h"

#include "basis/heelbestand.h"
#include "cairovlak.h"
#include "qrcode.h"
#include "tekenen/celtekst.h"
#include "tekenen/standblad.h"
#include "tekenen/teamschemas.h"
#include "tekenen/tekenpouleblad.h"
#include "tekenen/toernooiregel.h"
#include "tekenen/veldlijsten.h"
#include "uitvoer/scorebord.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace wp {

namespace {

constexpr int bladlijndikte = 5;

// Writes a PDF through `tekenen`, which draws on a cairo surface: it writes the text of long lists
// in far less time than Qt's writer, and each stroke-lettered text that recurs on the pool sheets
// (a score, a count) once as a form, for a fraction of the bytes; it looks the same.
schrijfuitkomst schrijfpdf(const QString& pad, const QPageLayout& layout, const QString& titel,
                           const std::function<bool(tekenvlak&)>& tekenen, double letters = 1) {
    return schrijfheel(pad, [&](QIODevice& apparaat) {
        cairovlak vlak(apparaat, layout, titel);
        vlak.letterschaal(letters);
        const bool heel = tekenen(vlak);
        // sluit() stands first so that the surface is closed even when the drawing failed; with
        // the operands swapped a failed drawing would skip it. Either failure makes the result
        // false.
        return vlak.sluit() && heel;
    });
}

// stukpdf() fills %1 with the words for where the printout was to go.
const QString geenwedstrijden = QStringLiteral("Er zijn geen wedstrijden om %1.");

} // namespace

// Compares long side with long side and short with short, so the paper's orientation plays no
// part, and takes the smaller ratio so the type fits both ways. A3 gives min(420/297, 297/210),
// about 1.41; A5 gives about 0.71 and so returns 1: type is never made smaller.
double papiervergroting(const QPageLayout& layout) {
    const QSizeF maat = layout.pageSize().size(QPageSize::Millimeter);
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    const double f = std::min(std::max(maat.width(), maat.height()) / std::max(a4.width(), a4.height()),
                              std::min(maat.width(), maat.height()) / std::min(a4.width(), a4.height()));
    // A paper a little larger than A4 (Letter, a printer's own) keeps the sizes of A4.
    return f > 1.1 ? f : 1.0;
}

// Goes by the size's id, not its millimetres; an empty list gives false.
bool heefta3(const QList<QPageSize>& maten) {
    return std::any_of(maten.begin(), maten.end(),
                       [](const QPageSize& m) { return m.id() == QPageSize::A3; });
}

QPageLayout a4layout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

void tekenprintblad(tekenvlak& vlak, const QStringList& lettervorm, const pouleblad& blad,
                    const QString& voet) {
    vlak.lijndikte(bladlijndikte);
    vlak.schaal(bladbreedte, bladhoogte);
    // The pointer looks into `blad` itself and is needed only during this call; null stands for a
    // sheet without results.
    tekenpouleblad(vlak, lettervorm, blad.teams, blad.poulenaam, blad.invulling ? &*blad.invulling : nullptr);
    if (voet.isEmpty())
        return;
    // The sheet fills the printable area, so the line goes just below its frame (about a
    // millimetre), where the page's margin has room for it.
    vlak.lettertype(drukletter(), 8);
    // Right-aligned by subtracting the measured width, so the font has to be set first. A footer
    // wider than the sheet starts at 0 and runs out on the right instead of starting left of the
    // page. On A4 with 10 mm margins the printable height is 277 mm, which makes the 0.004 about
    // 1.1 mm.
    vlak.tekst(std::max(0.0, bladbreedte - vlak.tekstbreedte(voet)), bladhoogte * 1.004, voet);
}

schrijfuitkomst bladenpdf(const QString& pad, const QStringList& lettervorm,
                          const std::vector<pouleblad>& bladen, const QPageLayout& layout,
                          const QString& voet) {
    // Refused before schrijfpdf() is reached, so a file already at `pad` is not touched.
    if (bladen.empty())
        return schrijfuitkomst::mislukt(
            QStringLiteral("Er zijn geen poulebladen om in %1 te zetten.").arg(pad));
    return schrijfpdf(pad, layout, QStringLiteral("Poulebladen"), [&](tekenvlak& vlak) {
        for (std::size_t i = 0; i < bladen.size(); ++i) {
            // The surface starts on its first page, so a page is turned only before the second
            // sheet and later ones; turning after each sheet would leave a blank page at the end.
            // A page that cannot be turned fails the whole file.
            if (i > 0 && !vlak.nieuwepagina())
                return false;
            tekenprintblad(vlak, lettervorm, bladen[i], voet);
        }
        return true;
    });
}

schrijfuitkomst lijstpdf(const QString& pad, const std::vector<lijstrij>& rijen, const QPageLayout& layout,
                         const QString& voet) {
    // The rows are captured by reference, which holds because the drawing is used only within this
    // call.
    const auto teken = metvoet([&rijen](tekenvlak& vlak) { return tekenlijst(vlak, rijen); }, voet);
    return schrijfpdf(pad, layout, QStringLiteral("Wedstrijdschema"), teken);
}

drukstuk veldlijstenstuk(const toernooiavond& a) {
    drukstuk stuk{QStringLiteral("Wedstrijden per veld"),
                  QStringLiteral("de wedstrijden per veld"),
                  QStringLiteral("veldlijsten.pdf"),
                  geenwedstrijden,
                  {}};
    // The lists show the names the schedule's rows have, not the final round's known teams.
    if (std::vector<overzichtwedstrijd> w = a.overzicht(); !w.empty()) {
        // `w` is this function's own list, so clearing the teams here leaves the evening's
        // overview as it was.
        for (overzichtwedstrijd& m : w)
            m.eindteams = {};
        // The list moves into the function, so the printout can be drawn after the evening is
        // gone, and more than once.
        stuk.teken = [w = std::move(w)](tekenvlak& vlak) { return tekenveldlijsten(vlak, w); };
    }
    return stuk;
}

drukstuk veldlijstenstuk(const speelschema& s, const uitslagen& u) {
    // The evening made here lasts only until this statement ends; the printout therefore has to
    // own whatever its drawing uses. The same goes for the other overloads that take a schedule.
    return veldlijstenstuk(*toernooiavond::van(s, u));
}

QString zaalbasis(const zaalinstelling& z) {
    const QString a = z.adres.trimmed();
    // A link needs one address a phone can go to, which the two wildcard addresses are not. Ports
    // run from 1 to 65535; 0 and 65536 both give an empty result.
    if (a.isEmpty() || z.poort <= 0 || z.poort > 65535 || a == QLatin1String("0.0.0.0") ||
        a == QLatin1String("::"))
        return {};
    // An address with a colon in it is IPv6, and a URL needs brackets around it to tell its colons
    // from the one before the port.
    return QStringLiteral("http://%1:%2")
        .arg(a.contains(QLatin1Char(':')) ? u'[' + a + u']' : a)
        .arg(z.poort);
}

drukstuk teamschemasstuk(const toernooiavond& a) {
    drukstuk stuk{QStringLiteral("Teamschema's"),
                  QStringLiteral("de teamschema's"),
                  QStringLiteral("teamschemas.pdf"),
                  geenwedstrijden,
                  {}};
    // The slips point into the matches, so both live as long as the drawing.
    auto w = std::make_shared<const std::vector<overzichtwedstrijd>>(a.overzicht());
    // The schedule is dereferenced further down only when there are matches.
    if (!w->empty()) {
        // Where the venue's address is known each slip carries the QR code of its team's page.
        teamqrcode qr;
        // Without a base address `qr` stays an empty function. The lambda keeps its own copy of
        // the base, as it runs only when the slips are drawn.
        if (const QString basis = zaalbasis(a.alstoernooi(false).zaal); !basis.isEmpty())
            qr = [basis](const teamoverzicht& t) { return qrrijen(basis + teamlink(t.poule, t.team)); };
        // Copying a std::function copies its captures. The shared pointer makes all copies use one
        // vector, so the pointers in `teams` stay valid; a vector captured by value would be
        // duplicated and leave them aimed at the old one.
        stuk.teken = [w, teams = teamoverzichten(*a.schema(), *w), qr](tekenvlak& vlak) {
            return tekenteamschemas(vlak, teams, qr);
        };
    }
    return stuk;
}

drukstuk teamschemasstuk(const speelschema& s, const uitslagen& u, const puntentelling& telling) {
    return teamschemasstuk(*toernooiavond::van(s, u, telling));
}

// With 3, 1 and 0 points and the time 20:14 this gives "Punten: winst 3, gelijk 1, verlies 0.
// Stand van 20:14." The hour has no leading zero, so five past nine reads 9:05.
QString standbijschrift(const puntentelling& telling, const std::optional<QTime>& tijd) {
    QString t = QStringLiteral("Punten: winst %1, gelijk %2, verlies %3.")
                    .arg(telling.winst)
                    .arg(telling.gelijk)
                    .arg(telling.verlies);
    if (tijd)
        t += QStringLiteral(" Stand van %1.").arg(tijd->toString(QStringLiteral("H:mm")));
    return t;
}

drukstuk standstuk(const toernooiavond& a, const std::optional<QTime>& tijd) {
    drukstuk stuk{QStringLiteral("Stand"),
                  QStringLiteral("de stand"),
                  QStringLiteral("stand.pdf"),
                  QStringLiteral("Er is geen stand om %1."),
                  {}};
    const puntentelling& telling = a.punten();
    if (std::vector<poulestand> standen = a.standen(); !standen.empty()) {
        // The final ranking last, once the final round has begun.
        std::optional<eindstanddeel> eind;
        if (const eindronde& e = a.ronde(); e.aantal > 0 && eindrondebegonnen(e))
            eind = eindstanddeelvan(a);
        // The page turned as the tables are laid out: across it for two columns of tables.
        const standindeling indeling = kiesstandindeling(standen, eind ? &*eind : nullptr);
        // The orientation must be known before drawing starts, since stukpdf() sets up the page
        // first. The drawing gets the same `indeling`, so page and tables agree. It is chosen
        // before `standen` and `eind` are moved away below.
        stuk.liggend = indeling.liggend;
        stuk.teken = [standen = std::move(standen), bijschrift = standbijschrift(telling, tijd), indeling,
                      eind = std::move(eind)](tekenvlak& vlak) {
            return tekenstand(vlak, standen, bijschrift, indeling, eind ? &*eind : nullptr);
        };
    }
    return stuk;
}

drukstuk standstuk(const speelschema& s, const uitslagen& u, const puntentelling& telling,
                   const std::optional<QTime>& tijd) {
    return standstuk(*toernooiavond::van(s, u, telling), tijd);
}

// Needs an evening with a schedule. The ranking comes first because the explanation is worked out
// from its rows.
eindstanddeel eindstanddeelvan(const toernooiavond& a) {
    eindstanddeel d{a.eindstand(), {}};
    d.toelichting = eindstandtoelichting(a.ronde(), *a.schema(), d.regels);
    return d;
}

drukstuk eindstandstuk(const toernooiavond& a) {
    drukstuk stuk{QStringLiteral("Eindstand"),
                  QStringLiteral("de eindstand"),
                  QStringLiteral("eindstand.pdf"),
                  geeneindronde(),
                  {}};
    if (a.schema() && a.ronde().aantal > 0) {
        eindstanddeel eind = eindstanddeelvan(a);
        // No pool standings here, so the layout is chosen for the final ranking alone; the drawing
        // below passes the same empty list.
        const standindeling indeling = kiesstandindeling({}, &eind);
        stuk.liggend = indeling.liggend;
        stuk.teken = [eind = std::move(eind), indeling](tekenvlak& vlak) {
            return tekenstand(vlak, {}, {}, indeling, &eind);
        };
    }
    return stuk;
}

// The two closing values set `liggend` and `affiche`: the bracket is drawn in landscape, and on A3
// its type becomes about 1.41 times as large.
drukstuk eindrondestuk(std::vector<eindrondevak> vakken) {
    drukstuk stuk{QStringLiteral("Eindronde"),
                  QStringLiteral("het schema van de eindronde"),
                  QStringLiteral("eindronde.pdf"),
                  geeneindronde(),
                  {},
                  true,
                  true};
    if (!vakken.empty())
        stuk.teken = [vakken = std::move(vakken)](tekenvlak& vlak) { return tekeneindronde(vlak, vakken); };
    return stuk;
}

drukstuk eindstandstuk(const speelschema& s, const uitslagen& u, const puntentelling& telling) {
    return eindstandstuk(*toernooiavond::van(s, u, telling));
}

drukstuk eindrondestuk(const toernooiavond& a) {
    const eindronde& e = a.ronde();
    // The schedule is tested before it is dereferenced. Without one, or without a final round, the
    // empty list leads the other overload to a printout with nothing to print.
    return eindrondestuk(a.schema() && e.aantal > 0 ? eindrondevakken(e, *a.schema())
                                                    : std::vector<eindrondevak>{});
}

drukstuk eindrondestuk(const speelschema& s, const uitslagen& u, const puntentelling& telling) {
    return eindrondestuk(*toernooiavond::van(s, u, telling));
}

schrijfuitkomst stukpdf(const QString& pad, const drukstuk& stuk, const QPageLayout& layout) {
    if (!stuk.teken)
        return schrijfuitkomst::mislukt(stuk.leeg.arg(QStringLiteral("in %1 te zetten").arg(pad)));
    QPageLayout blad = layout;
    // Only ever turned to landscape: an upright printout keeps the orientation the caller gave.
    if (stuk.liggend)
        blad.setOrientation(QPageLayout::Landscape);
    return schrijfpdf(pad, blad, stuk.titel, stuk.teken, stuk.affiche ? papiervergroting(blad) : 1.0);
}

schrijfuitkomst veldenpdf(const QString& pad, const speelschema& s, const uitslagen& u,
                          const QPageLayout& layout) {
    return stukpdf(pad, veldlijstenstuk(s, u), layout);
}

schrijfuitkomst teamspdf(const QString& pad, const speelschema& s, const uitslagen& u,
                         const QPageLayout& layout, const puntentelling& telling) {
    return stukpdf(pad, teamschemasstuk(s, u, telling), layout);
}

schrijfuitkomst eindrondepdf(const QString& pad, const speelschema& s, const uitslagen& u,
                             const puntentelling& telling, const QPageLayout& layout) {
    // A portrait `layout` will do, as stukpdf() turns the page for the bracket.
    return stukpdf(pad, eindrondestuk(s, u, telling), layout);
}

schrijfuitkomst standpdf(const QString& pad, const speelschema& s, const uitslagen& u,
                         const puntentelling& telling, const QPageLayout& layout) {
    // No time is passed, so the line under these standings gives only the points.
    return stukpdf(pad, standstuk(s, u, telling), layout);
}

schrijfuitkomst eindstandpdf(const QString& pad, const speelschema& s, const uitslagen& u,
                             const puntentelling& telling, const QPageLayout& layout) {
    return stukpdf(pad, eindstandstuk(s, u, telling), layout);
}

} // namespace wp
