#include "schema/uitslaginvoer.h"

#include "schema/eindrondeschema.h"

#include <algorithm>

namespace wp {

namespace {

// The match number of `k` in `s` (row + 1), 0 when the schedule lacks it.
int nummervan(const speelschema& s, const wedstrijdsleutel& k) {
    const std::size_t n = std::min(s.rijen.size(), s.sleutels.size());
    if (iseindsleutel(k)) {
        for (std::size_t i = poulewedstrijden(s); i < n; ++i)
            if (s.sleutels[i] == k)
                return int(i + 1);
        return 0;
    }
    // Pool rows: a search from the end would do no better; the keys are in schedule order only.
    for (std::size_t i = 0; i < n; ++i)
        if (s.sleutels[i] == k)
            return int(i + 1);
    return 0;
}

QString weigering(const speelschema& s, const wedstrijdsleutel& k, const QString& reden) {
    const int nr = nummervan(s, k);
    return (nr > 0 ? QStringLiteral("Wedstrijd %1: ").arg(nr) : QStringLiteral("Wedstrijd: ")) + reden;
}

bool heefteinduitslagen(const uitslagen& u) {
    return !u.empty() && iseindsleutel(u.begin()->first);
}

// Checks one change against the bracket `e` as it stands; empty when it may go in.
QString toets(const speelschema& s, const eindronde& e, const uitslagwijziging& w) {
    const wedstrijdsleutel& k = w.sleutel;
    if (!iseindsleutel(k)) {
        if (w.score && w.score->heeftbeslissing())
            return weigering(s, k,
                             QStringLiteral("een beslissing (%1) hoort alleen bij een gelijke stand in de "
                                            "eindronde; een poulewedstrijd mag gelijk eindigen.")
                                 .arg(uitslagtekst(*w.score)));
        return {};
    }
    const eindwedstrijd* m = eindwedstrijdvan(e, k);
    if (!m || !m->echt)
        return weigering(s, k, QStringLiteral("deze wedstrijd hoort niet bij de eindronde van het schema."));
    if (!w.score)
        return {};
    if (const QString waarom = nietinvoerbaar(e, s, k); !waarom.isEmpty())
        return waarom;
    const uitslag& u = *w.score;
    if (u.score1 == u.score2 && !u.heeftbeslissing())
        return weigering(
            s, k,
            QStringLiteral("%1 is gelijk, maar in de eindronde moet er een winnaar zijn; geef de "
                           "beslissing erbij, bijvoorbeeld \"%1 (3-1)\".")
                .arg(uitslagtekst(u)));
    if (u.heeftbeslissing() && u.score1 != u.score2)
        return weigering(s, k,
                         QStringLiteral("een beslissing hoort alleen bij een gelijke stand; %1-%2 heeft al "
                                        "een winnaar.")
                             .arg(u.score1)
                             .arg(u.score2));
    if (u.heeftbeslissing() && u.beslissing1 == u.beslissing2)
        return weigering(s, k,
                         QStringLiteral("de beslissing %1-%2 wijst geen winnaar aan.")
                             .arg(u.beslissing1)
                             .arg(u.beslissing2));
    return {};
}

bool eindwijziging(const std::vector<uitslagwijziging>& w) {
    return std::any_of(w.begin(), w.end(),
                       [](const uitslagwijziging& x) { return iseindsleutel(x.sleutel); });
}

bool poulewijziging(const std::vector<uitslagwijziging>& w) {
    return std::any_of(w.begin(), w.end(),
                       [](const uitslagwijziging& x) { return !iseindsleutel(x.sleutel); });
}

// The changes made on `u`, with `voor` the bracket before them (needed only when final-round
// results are stored or entered); the bracket after them, and what they drop.
std::vector<verlorenuitslag> pastoe(const speelschema& s, uitslagen& u, const puntentelling& telling,
                                    const std::vector<uitslagwijziging>& w, const eindronde* voor,
                                    eindronde& na) {
    for (const uitslagwijziging& x : w)
        zetuitslag(u, x.sleutel, x.score);
    // Final-round results alone leave the pools' standings as they were: the bracket is refilled.
    if (voor && voor->aantal > 0 && !poulewijziging(w)) {
        na = *voor;
        vuleindronde(na, u);
    } else {
        na = berekeneindronde(s, u, telling);
    }
    if (!voor || !heefteinduitslagen(u))
        return {};
    return houdeindronde(s, u, s, *voor, na);
}

// The bracket before the changes, where a check or a drop needs it: a final-round entry, or
// final-round results that a change could drop.
std::optional<eindronde> nodigvoor(const speelschema& s, const uitslagen& u, const puntentelling& telling,
                                   const std::vector<uitslagwijziging>& w) {
    if (s.eindronde.aantal <= 0 || (!eindwijziging(w) && !heefteinduitslagen(u)))
        return std::nullopt;
    return berekeneindronde(s, u, telling);
}

// Checks every entry of `w`: the first one refused, or what `verder` makes of the final round as
// it stands before `w` (where `w` needs one).
template <typename Verder>
leesuitkomst<invoergevolg> toetsalle(const speelschema& s, const uitslagen& u, const puntentelling& telling,
                                     const std::vector<uitslagwijziging>& w, Verder verder) {
    const std::optional<eindronde> voor = nodigvoor(s, u, telling, w);
    const eindronde geen;
    for (const uitslagwijziging& x : w)
        if (const QString fout = toets(s, voor ? *voor : geen, x); !fout.isEmpty())
            return leesuitkomst<invoergevolg>::mislukt(fout);
    return verder(voor);
}

} // namespace

QString nietinvoerbaar(const eindronde& e, const speelschema& s, const wedstrijdsleutel& k) {
    const eindwedstrijd* m = eindwedstrijdvan(e, k);
    if (!m || !m->echt || (m->team[0] && m->team[1]))
        return {};
    return weigering(s, k,
                     QStringLiteral("nog niet bekend wie er speelt (%1 tegen %2); dat volgt uit de uitslagen "
                                    "ervoor.")
                         .arg(slottekst(e, s, *m, 0), slottekst(e, s, *m, 1)));
}

leesuitkomst<invoergevolg> toetsinvoer(const speelschema& s, const uitslagen& u, const puntentelling& telling,
                                       const std::vector<uitslagwijziging>& w) {
    return toetsalle(s, u, telling, w, [&](const std::optional<eindronde>& voor) {
        invoergevolg g;
        if (!voor || voor->aantal == 0) {
            g.ronde.instelling = s.eindronde;
            return g;
        }
        // Only a copy shows what would drop. For final-round entries alone the final round's results
        // are copied (they are few and sort first); a pool result changed copies everything.
        uitslagen proef;
        if (poulewijziging(w))
            proef = u;
        else
            for (auto it = u.begin(); it != u.end() && iseindsleutel(it->first); ++it)
                proef.emplace_hint(proef.end(), *it);
        g.vervallen = pastoe(s, proef, telling, w, &*voor, g.ronde);
        return g;
    });
}

leesuitkomst<invoergevolg> voerin(speelschema& s, uitslagen& u, const puntentelling& telling,
                                  const std::vector<uitslagwijziging>& w) {
    return toetsalle(s, u, telling, w, [&](const std::optional<eindronde>& voor) {
        invoergevolg g;
        // Without a final round (or with one that does not fit the pools) every final-round result
        // left over drops; finding that out costs nothing.
        const eindronde leeg = s.eindronde.aantal > 0 ? eindronde{} : berekeneindronde(s, u, telling);
        g.vervallen =
            pastoe(s, u, telling, w, voor ? &*voor : (s.eindronde.aantal > 0 ? nullptr : &leeg), g.ronde);
        if (g.ronde.aantal > 0)
            werkeindrondebij(s, g.ronde);
        return g;
    });
}

QString vervalvraag(const std::vector<verlorenuitslag>& weg) {
    QStringList nummers;
    for (const verlorenuitslag& v : weg)
        nummers.append(QString::number(v.nr));
    const QString lijst = nummers.size() == 1
                              ? nummers.front()
                              : nummers.mid(0, nummers.size() - 1).join(QStringLiteral(", ")) +
                                    QStringLiteral(" en ") + nummers.back();
    return QStringLiteral("Daarmee gaat een ander team door. De %1 van wedstrijd %2 %3 dan. Doorgaan?")
        .arg(weg.size() == 1 ? QStringLiteral("uitslag") : QStringLiteral("uitslagen"), lijst,
             weg.size() == 1 ? QStringLiteral("vervalt") : QStringLiteral("vervallen"));
}

} // namespace wp
