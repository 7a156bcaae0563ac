/*
 * Turns a sheet into teams and then into a plan of the pools, with what is wrong collected as
 * problems instead of stopping at the first. leesteamlijst() finds the columns, reads the rows
 * below them and gives every team its sheet row. maakimportplan() starts from that list's
 * problems, puts the teams with those already in the pools, has the rest drawn if asked, moves
 * seeds to the front and checks the result. That sheet row travels along with the name through all
 * these steps, so a late problem can still point at its row. Both work on copies and leave their
 * list, sheet and choices as they were; kan() and probleemregel() then read the outcome.
 */
#include "invoer/teamlijst.h"

#include "basis/tekst.h"
#include "model/competitie.h"
#include "model/teamnaam.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <optional>

namespace wp {

namespace {

// The values serve as indexes into the column array of leesteamlijst(), so they must run from 0
// without gaps and aantalrollen must equal their number.
enum class rol { naam, club, reeks, poule };
constexpr int aantalrollen = 4;

// Matches the whole heading after evening out blanks and case, so "Team  Naam *:" becomes "team
// naam" and is found, while "Team 1" gives nullopt. This strictness matters: one match makes
// leesteamlijst() take the row for a heading instead of a team.
std::optional<rol> rolvan(const QString& kop) {
    QString k = kop.simplified().toCaseFolded();
    while (k.endsWith(u':') || k.endsWith(u'*'))
        k.chop(1);
    k = k.trimmed();
    static const QHash<QString, rol> koppen = {
        {QStringLiteral("team"), rol::naam},          {QStringLiteral("teamnaam"), rol::naam},
        {QStringLiteral("team naam"), rol::naam},     {QStringLiteral("naam"), rol::naam},
        {QStringLiteral("name"), rol::naam},          {QStringLiteral("team name"), rol::naam},
        {QStringLiteral("teamname"), rol::naam},      {QStringLiteral("ploeg"), rol::naam},
        {QStringLiteral("ploegnaam"), rol::naam},     {QStringLiteral("club"), rol::club},
        {QStringLiteral("clubnaam"), rol::club},      {QStringLiteral("club name"), rol::club},
        {QStringLiteral("vereniging"), rol::club},    {QStringLiteral("reekshoofd"), rol::reeks},
        {QStringLiteral("reekshoofden"), rol::reeks}, {QStringLiteral("geplaatst"), rol::reeks},
        {QStringLiteral("seed"), rol::reeks},         {QStringLiteral("seeded"), rol::reeks},
        {QStringLiteral("seeding"), rol::reeks},      {QStringLiteral("poule"), rol::poule},
        {QStringLiteral("pouleletter"), rol::poule},  {QStringLiteral("pool"), rol::poule},
        {QStringLiteral("pool letter"), rol::poule},  {QStringLiteral("groep"), rol::poule},
        {QStringLiteral("group"), rol::poule},
    };
    const auto it = koppen.constFind(k);
    return it == koppen.cend() ? std::nullopt : std::optional<rol>(*it);
}

QString rolnaam(rol r) {
    switch (r) {
    case rol::naam:
        return QStringLiteral("de teamnaam");
    case rol::club:
        return QStringLiteral("de club");
    case rol::reeks:
        return QStringLiteral("het reekshoofd");
    case rol::poule:
        return QStringLiteral("de poule");
    }
    return {};
}

// "A", "AB": the column's letters as a spreadsheet names them.
QString kolomletters(int k) {
    // The index is 0-based, and there is no letter for zero, hence the k - 1 in both steps. For
    // 27: k becomes 28, 27 % 26 = 1 gives "B", k becomes 27 / 26 = 1, which gives "A", and the
    // result is "AB".
    QString uit;
    for (++k; k > 0; k = (k - 1) / 26)
        uit.prepend(QChar(u'A' + (k - 1) % 26));
    return uit;
}

// The defaults mean "no seed"; reekshoofd true with nummer 0 is a seed marked without a number.
struct reekswaarde {
    bool reekshoofd = false;
    int nummer = 0;
};

// An empty cell is a valid "no seed", which also covers a list without a seed column, as cel()
// then gives an empty text. nullopt is kept for text that is neither a mark nor a number, and
// makes the caller refuse the import.
std::optional<reekswaarde> leesreeks(const QString& tekst) {
    const QString t = tekst.simplified().toCaseFolded();
    static const QStringList nee = {QString(),
                                    QStringLiteral("0"),
                                    QStringLiteral("nee"),
                                    QStringLiteral("n"),
                                    QStringLiteral("no"),
                                    QStringLiteral("false"),
                                    QStringLiteral("onwaar"),
                                    QStringLiteral("-")};
    static const QStringList ja = {
        QStringLiteral("x"),      QStringLiteral("*"),          QStringLiteral("ja"),
        QStringLiteral("j"),      QStringLiteral("yes"),        QStringLiteral("y"),
        QStringLiteral("true"),   QStringLiteral("waar"),       QStringLiteral("v"),
        QStringLiteral("\u2713"), QStringLiteral("\u2714"),     QStringLiteral("\u2715"),
        QStringLiteral("\u2716"), QStringLiteral("reekshoofd"), QStringLiteral("seed")};
    // Tested before the number, so "0" means no seed instead of falling outside 1..999.
    if (nee.contains(t))
        return reekswaarde{};
    if (ja.contains(t))
        return reekswaarde{true, 0};
    if (const auto n = leesgetal(t, 1, 999))
        return reekswaarde{true, *n};
    return std::nullopt;
}

// 1..7 for "A".."G" (any case, "Poule B" and "Pool B" too), 0 for an empty cell, nothing else.
std::optional<int> leespoule(const QString& tekst) {
    QString t = tekst.simplified().toCaseFolded();
    for (const QString& voor : {QStringLiteral("poule "), QStringLiteral("pool "), QStringLiteral("groep "),
                                QStringLiteral("group ")})
        if (t.startsWith(voor))
            t = t.mid(voor.size());
    if (t.isEmpty())
        return 0;
    for (int p = 1; p <= maxpoules; ++p)
        if (t == poulenaam(p).toCaseFolded())
            return p;
    return std::nullopt;
}

// A row without cells counts as empty too, since all_of is true for an empty range.
bool leeg(const QStringList& rij) {
    return std::all_of(rij.cbegin(), rij.cend(), [](const QString& c) { return c.trimmed().isEmpty(); });
}

// Refuses the import unless the caller passes false, so a new kind of problem blocks by default.
void meld(teamlijst& l, int rij, QString tekst, bool weigert = true) {
    l.problemen.push_back({rij, std::move(tekst), weigert});
}

} // namespace

teamlijst leesteamlijst(const rekenblad& blad) {
    teamlijst l;
    std::size_t eerste = 0;
    // Empty rows above the heading are passed over without a message, unlike those further down.
    while (eerste < blad.size() && leeg(blad[eerste]))
        ++eerste;
    std::array<int, aantalrollen> kolom;
    // -1 stands for a column the list does not have.
    kolom.fill(-1);
    std::size_t begin = eerste;
    if (eerste < blad.size()) {
        const QStringList& kop = blad[eerste];
        bool kopregel = false;
        for (qsizetype k = 0; k < kop.size(); ++k) {
            const auto r = rolvan(kop[k]);
            if (!r)
                continue;
            // One known heading is enough to make this a heading row, even "Club" alone; without a
            // name column that leads to a refusal below, not to a team called "Club".
            kopregel = true;
            int& plek = kolom[std::size_t(*r)];
            // The first of two columns for the same role stays in use, but the problem refuses the
            // import, so the choice between them never takes effect unseen.
            if (plek >= 0)
                meld(l, int(eerste) + 1,
                     QStringLiteral("twee kolommen voor %1 (%2 en %3).")
                         .arg(rolnaam(*r), kolomletters(plek), kolomletters(int(k))));
            else
                plek = int(k);
        }
        if (kopregel) {
            begin = eerste + 1;
            if (kolom[std::size_t(rol::naam)] < 0)
                meld(l, int(eerste) + 1,
                     QStringLiteral("geen kolom voor de teamnaam (Team, Teamnaam, Naam of Name)."));
        } else {
            // begin still equals eerste here, so this first row is read as a team as well.
            kolom[std::size_t(rol::naam)] = 0;
            const bool meer = std::any_of(blad.cbegin() + qsizetype(eerste), blad.cend(),
                                          [](const QStringList& r) { return r.size() > 1; });
            if (meer)
                meld(l, int(eerste) + 1,
                     QStringLiteral("geen kopregel (Team, Club, Reekshoofd, Poule); de eerste kolom is de "
                                    "teamnaam, de andere kolommen worden niet gebruikt."),
                     false);
        }
    }
    l.metclub = kolom[std::size_t(rol::club)] >= 0;
    // Reached without a name column, or with a sheet that is wholly empty. The latter has no
    // problem yet; maakimportplan() adds the refusal for it.
    if (kolom[std::size_t(rol::naam)] < 0)
        return l;
    const auto cel = [&](const QStringList& rij, rol r) {
        const int k = kolom[std::size_t(r)];
        // Rows stop at their last filled cell, so k may lie past the end; value() then gives an
        // empty text where an index would be out of bounds.
        return k >= 0 ? zonderstuurtekens(rij.value(k)).trimmed() : QString();
    };
    for (std::size_t i = begin; i < blad.size(); ++i) {
        const QStringList& rij = blad[i];
        const int nr = int(i) + 1;
        if (leeg(rij)) {
            meld(l, nr, QStringLiteral("leeg; overgeslagen."), false);
            continue;
        }
        lijstteam t;
        t.rij = nr;
        const QString voluit = cel(rij, rol::naam);
        if (voluit.isEmpty()) {
            meld(l, nr, QStringLiteral("geen teamnaam; overgeslagen."), false);
            continue;
        }
        t.naam = knipteamnaam(voluit);
        // Compared before kaal() is applied, so the message is about the cut alone and not about
        // what kaal() changes.
        if (t.naam != voluit)
            meld(l, nr,
                 QStringLiteral("\"%1\" is langer dan %2 tekens en wordt \"%3\".")
                     .arg(voluit, QString::number(teamnaambreedte), t.naam),
                 false);
        t.naam = kaal(t.naam);
        t.club = cel(rij, rol::club);
        // Reading goes on after a bad seed, so a row with a bad seed and a bad pool reports both
        // at once. Such a row does not become a team, and its problem refuses the import.
        bool goed = true;
        const QString reeks = cel(rij, rol::reeks);
        if (const auto r = leesreeks(reeks)) {
            t.reekshoofd = r->reekshoofd;
            t.reeks = r->nummer;
        } else {
            meld(l, nr,
                 QStringLiteral("reekshoofd \"%1\" is geen merkteken (x, ja) en geen nummer.").arg(reeks));
            goed = false;
        }
        const QString poule = cel(rij, rol::poule);
        if (const auto p = leespoule(poule)) {
            t.poule = *p;
        } else {
            meld(l, nr, QStringLiteral("poule \"%1\" bestaat niet (A tot en met G).").arg(poule));
            goed = false;
        }
        if (goed)
            l.teams.push_back(std::move(t));
    }
    return l;
}

int hoogstepoule(const teamlijst& lijst) {
    int hoogste = 0;
    for (const lijstteam& t : lijst.teams)
        hoogste = std::max(hoogste, t.poule);
    return hoogste;
}

bool importplan::kan() const {
    // A plan without problems passes, as do skipped rows and cut names, which have weigert false.
    return std::none_of(problemen.cbegin(), problemen.cend(),
                        [](const lijstprobleem& p) { return p.weigert; });
}

importplan maakimportplan(const teamlijst& lijst, const importkeuze& keuze, lotgenerator& generator) {
    importplan plan;
    plan.problemen = lijst.problemen;
    // With aantalpoules 2, a list that names pool D and standaardpoule 1 this gives max(2, 4, 1) =
    // 4, so every pool index used below exists.
    const int n =
        std::clamp(std::max({keuze.aantalpoules, hoogstepoule(lijst), keuze.standaardpoule}), 1, maxpoules);
    plan.poules = keuze.bestaand;
    // Adds empty pools up to n, but would also drop those beyond it, so aantalpoules has to cover
    // the pools in keuze.bestaand.
    plan.poules.resize(std::size_t(n));
    // Which list row stands where, to name rows in the pools' problems: -1 for a team that was there.
    std::vector<std::vector<int>> rijen(static_cast<std::size_t>(n));
    // From here on rijen[p] runs parallel to plan.poules[p]: same length, same order. Every step
    // that adds to or reorders a pool must do the same to its rows.
    for (std::size_t p = 0; p < std::size_t(n); ++p)
        rijen[p].assign(std::size_t(plan.poules[p].size()), -1);
    QStringList los;
    std::vector<const lijstteam*> losteams;
    lotingkeuze lot;
    lot.clubsuitelkaar = true;
    lot.reekshoofden = keuze.bestaandezaden;
    for (const lijstteam& t : lijst.teams) {
        // Seeds and clubs are gathered from all rows, also those with a fixed pool, because the
        // draw has to reckon with teams that already stand somewhere.
        if (t.reekshoofd)
            lot.reekshoofden.append(t.naam);
        if (!t.club.isEmpty())
            lot.clubs.insert(t.naam, t.club);
        if (t.poule == 0 && keuze.loten) {
            los.append(t.naam);
            // Points into lijst.teams, which stays unchanged for the whole call.
            losteams.push_back(&t);
            continue;
        }
        // Pools count from 1 and the vector from 0; standaardpoule must therefore be at least 1.
        const auto p = std::size_t((t.poule == 0 ? keuze.standaardpoule : t.poule) - 1);
        plan.poules[p].append(t.naam);
        rijen[p].push_back(t.rij);
    }
    plan.nieuweteams = int(lijst.teams.size());
    if (!los.isEmpty()) {
        // Kept from before the draw, to tell the teams that stood in a pool from those the draw
        // added.
        const std::vector<QStringList> voor = plan.poules;
        const lotingverslag v = verdeel(plan.poules, los, generator, lot);
        plan.lotingmeldingen = v.meldingen();
        // The drawn teams found back by name, each row once, to name them in the problems below.
        std::vector<bool> gebruikt(losteams.size(), false);
        for (std::size_t p = 0; p < std::size_t(n); ++p) {
            std::vector<int> nieuw;
            QStringList rest = voor[p];
            std::vector<int> restrijen = rijen[p];
            // Say the pool held P and Q with rows -1 and 4, and now reads P, R, Q with R drawn
            // from row 7: P and Q are found in rest, R among losteams, and the rows become -1, 7,
            // 4. A match is taken out of rest, so a second team of the same name gets a row of its
            // own.
            for (const QString& naam : plan.poules[p]) {
                const qsizetype i = rest.indexOf(naam);
                if (i >= 0) {
                    nieuw.push_back(restrijen[std::size_t(i)]);
                    rest.removeAt(i);
                    restrijen.erase(restrijen.begin() + i);
                    continue;
                }
                int rij = 0;
                for (std::size_t j = 0; j < losteams.size(); ++j)
                    if (!gebruikt[j] && losteams[j]->naam == naam) {
                        gebruikt[j] = true;
                        rij = losteams[j]->rij;
                        break;
                    }
                nieuw.push_back(rij);
            }
            rijen[p] = std::move(nieuw);
        }
    }
    // Seeds first in each pool, the list's in their order of number (a mark after the numbers).
    QHash<QString, int> rang;
    std::vector<const lijstteam*> zaden;
    for (const lijstteam& t : lijst.teams)
        if (t.reekshoofd)
            zaden.push_back(&t);
    std::stable_sort(zaden.begin(), zaden.end(), [](const lijstteam* a, const lijstteam* b) {
        // Numbers end at 999, so 1000 puts plain marks last: "x", 2, 1 becomes 1, 2, "x". The sort
        // is stable, so equal numbers and marks keep the order of the list.
        return (a->reeks == 0 ? 1000 : a->reeks) < (b->reeks == 0 ? 1000 : b->reeks);
    });
    plan.reekshoofden = keuze.bestaandezaden;
    for (const lijstteam* t : zaden) {
        rang.insert(t->naam, int(rang.size()));
        if (!plan.reekshoofden.contains(t->naam))
            plan.reekshoofden.append(t->naam);
    }
    for (std::size_t p = 0; p < std::size_t(n); ++p) {
        // Name and row are sorted as one pair; sorting the names alone would give problems the
        // wrong row.
        std::vector<std::pair<QString, int>> rij;
        for (qsizetype i = 0; i < plan.poules[p].size(); ++i)
            rij.emplace_back(plan.poules[p][i], rijen[p][std::size_t(i)]);
        const auto zaadrang = [&](const std::pair<QString, int>& t) {
            // Seeds that were already there come before those of the list. The row is tested too,
            // because a new team may bear the same name as an existing seed.
            if (keuze.bestaandezaden.contains(kaal(t.first)) && t.second < 0)
                return -1;
            // maxpoules * 1000 is the rank for "no seed".
            return rang.value(t.first, maxpoules * 1000);
        };
        std::stable_sort(rij.begin(), rij.end(), [&](const auto& a, const auto& b) {
            const int x = zaadrang(a), y = zaadrang(b);
            const bool za = x < maxpoules * 1000, zb = y < maxpoules * 1000;
            // Two teams that are not seeds compare as equal, and so do two existing seeds, so the
            // stable sort leaves their order alone. With S an existing seed and M one from the
            // list, K, S, L, M becomes S, M, K, L.
            return za != zb ? za : (za && x < y);
        });
        plan.poules[p].clear();
        rijen[p].clear();
        for (const auto& [naam, r] : rij) {
            plan.poules[p].append(naam);
            rijen[p].push_back(r);
        }
    }
    // The pools as they would stand: equal names in one pool, and the size the pairing tables allow.
    for (std::size_t p = 0; p < std::size_t(n); ++p) {
        QHash<QString, int> eerder; // name -> its first row (-1: it was there)
        for (qsizetype i = 0; i < plan.poules[p].size(); ++i) {
            // Existing names get the same cut and kaal() as the list's, otherwise an existing long
            // name would not match its shortened form from the list.
            const QString naam = kaal(knipteamnaam(plan.poules[p][i]));
            const int r = rijen[p][std::size_t(i)];
            const auto it = eerder.constFind(naam);
            // Only the first row of a name is stored, so a team on rows 3, 5 and 8 gives two
            // problems, at 5 and 8, both naming row 3. First means first in the pool after the
            // seeds were moved up, which can be the later row of the sheet.
            if (it == eerder.cend()) {
                eerder.insert(naam, r);
                continue;
            }
            const QString waar = *it < 0 ? QStringLiteral("staat al in poule %1.").arg(poulenaam(int(p) + 1))
                                         : QStringLiteral("staat al in poule %1 (rij %2).")
                                               .arg(poulenaam(int(p) + 1), QString::number(*it));
            // An existing team has row -1, which becomes 0 here: a problem without a row.
            plan.problemen.push_back({std::max(r, 0), QStringLiteral("\"%1\" %2").arg(naam, waar), true});
        }
        if (plan.poules[p].size() > 99)
            plan.problemen.push_back(
                {0,
                 QStringLiteral("poule %1 krijgt %2 teams; een poule heeft er hoogstens 99.")
                     .arg(poulenaam(int(p) + 1), QString::number(plan.poules[p].size())),
                 true});
    }
    // Skipped rows alone do not explain an empty list, so it is refused here; if a refusing
    // problem is present already, that one suffices.
    if (lijst.teams.empty() && std::none_of(lijst.problemen.cbegin(), lijst.problemen.cend(),
                                            [](const lijstprobleem& x) { return x.weigert; }))
        plan.problemen.push_back({0, QStringLiteral("de lijst bevat geen teams."), true});
    return plan;
}

QString probleemregel(const lijstprobleem& p, const QString& bron) {
    const QString tekst = zonderstuurtekens(p.tekst);
    if (bron.isEmpty()) {
        // Without a source the text opens the line and gets a capital: "poule A krijgt ..."
        // becomes "Poule A krijgt ...". After "Rij 4: " or a source it stays as it is.
        if (p.rij == 0)
            return tekst.left(1).toUpper() + tekst.mid(1);
        return QStringLiteral("Rij %1: %2").arg(QString::number(p.rij), tekst);
    }
    if (p.rij == 0)
        return QStringLiteral("%1: %2").arg(bron, tekst);
    return QStringLiteral("%1, rij %2: %3").arg(bron, QString::number(p.rij), tekst);
}

} // namespace wp
