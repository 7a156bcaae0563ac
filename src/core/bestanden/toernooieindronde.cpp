/*
 * Writes the final round of a tournament as JSON and reads it back. The writer derives the bracket
 * from the schedule and the results and stores each match's row, plus each score with the teams it
 * was played by. The reader first checks settings, then rows against a bracket calculated from the
 * pool results alone, then results. Only when all results are in does it calculate the bracket
 * again, because who plays in a later match depends on the earlier ones. Reading functions return
 * an empty text on success and otherwise the reason for the user, which is passed up unchanged.
 */
#include "bestanden/toernooieindronde.h"

#include "basis/tekst.h"
#include "bestanden/eindronderij.h"
#include "bestanden/toernooicontrole.h"
#include "bestanden/wedstrijdrecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <set>

namespace wp {

namespace {

// Kept without quotes: leeseindrondeinstelling puts its own quotes around the place it is given,
// while plekvan adds them for the rows and results.
const QString plekbasis = QStringLiteral("schema.eindronde");

QJsonObject instellingobject(const eindrondeinstelling& e) {
    QJsonObject o;
    o.insert(QStringLiteral("aantal"), e.aantal);
    // Without a chosen bracket type the key is still written, as null; the reader takes null and a
    // missing key alike.
    o.insert(QStringLiteral("schema"), e.schema ? QJsonValue(eindschemanaam(*e.schema)) : QJsonValue());
    o.insert(QStringLiteral("plaatsen"), eindplaatsennaam(e.plaatsen));
    return o;
}

QByteArray ingesprongen(const QJsonObject& o, int inspringen) {
    QByteArray tekst = QJsonDocument(o).toJson(QJsonDocument::Indented);
    tekst.chop(1); // the final newline
    // Line breaks inside JSON strings are escaped, so this touches only those between lines and
    // can't alter a team name. The first line gets no blanks, as it continues the caller's line.
    return tekst.replace("\n", "\n" + QByteArray(inspringen, ' '));
}

QJsonArray paar(int a, int b) {
    return QJsonArray{a, b};
}

QString plekvan(const QString& deel) {
    return QStringLiteral("\"") + plekbasis + deel + QStringLiteral("\"");
}

} // namespace

// JSON has one number type, so 2 and 2.0 both give 2, while 2.5 is refused because cutting it to 2
// changes it. A missing key, a text or null gives nothing. The journal reads its match keys and
// scores through this too, so a wider rule here widens both formats.
std::optional<int> jsongeheel(const QJsonValue& v, int van, int tot) {
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    // Compared as a double first: a value far outside int's range is never converted.
    if (!(d >= van && d <= tot) || d != double(qint64(d)))
        return std::nullopt;
    return int(d);
}

QByteArray eindrondeinstellingjson(const eindrondeinstelling& e) {
    return QJsonDocument(instellingobject(e)).toJson(QJsonDocument::Compact);
}

QByteArray eindrondejson(const speelschema& s, const uitslagen& u, const puntentelling& telling,
                         int inspringen) {
    // The two lists are added to the settings object itself, which is why leeseindronde can hand
    // the same value to leeseindrondeinstelling.
    QJsonObject o = instellingobject(s.eindronde);
    const eindronde e = berekeneindronde(s, u, telling);
    QJsonArray wedstrijden, uitslagen;
    for (const eindwedstrijd& w : e.wedstrijden) {
        // Match numbers count from 1 over the whole schedule: match 13 is rijen[12]. The size test
        // keeps a bracket match without a row from indexing past the end.
        if (!w.echt || std::size_t(w.nr) > s.rijen.size())
            continue;
        const schemarij& r = s.rijen[std::size_t(w.nr - 1)];
        QJsonObject m;
        m.insert(QStringLiteral("nr"), QString::number(w.nr));
        m.insert(QStringLiteral("ronde"), kaal(r[1]));
        // The row holds hour and minute each fitted to a column of its own, so the two halves are
        // stripped separately; stripping the whole text would leave blanks next to the colon.
        m.insert(QStringLiteral("tijd"), kaal(r[2].section(QLatin1Char(':'), 0, 0)) + QLatin1Char(':') +
                                             kaal(r[2].section(QLatin1Char(':'), 1)));
        m.insert(QStringLiteral("veld"), kaal(r[4]));
        m.insert(QStringLiteral("beste"), w.beste);
        m.insert(QStringLiteral("grootte"), w.grootte);
        m.insert(QStringLiteral("index"), w.index);
        wedstrijden.append(m);
        // The row is written in any case, the result only with a score and both teams known. The
        // loop below dereferences both teams and relies on this test.
        if (!w.score || !w.team[0] || !w.team[1])
            continue;
        QJsonObject x;
        x.insert(QStringLiteral("beste"), w.beste);
        x.insert(QStringLiteral("grootte"), w.grootte);
        x.insert(QStringLiteral("index"), w.index);
        QJsonArray teams;
        for (const std::optional<eindteam>& t : w.team) {
            QJsonObject team;
            team.insert(QStringLiteral("poule"), poulenaam(t->poule));
            team.insert(QStringLiteral("team"), t->team);
            // The name is stored beside pool and team number so that the reader also notices when
            // another name now stands at that number.
            team.insert(QStringLiteral("naam"), eindteamnaam(s, *t));
            teams.append(team);
        }
        x.insert(QStringLiteral("teams"), teams);
        x.insert(QStringLiteral("score"), paar(w.score->score1, w.score->score2));
        if (w.score->heeftbeslissing())
            x.insert(QStringLiteral("beslissing"), paar(w.score->beslissing1, w.score->beslissing2));
        uitslagen.append(x);
    }
    o.insert(QStringLiteral("wedstrijden"), wedstrijden);
    o.insert(QStringLiteral("uitslagen"), uitslagen);
    return ingesprongen(o, inspringen);
}

// `e` is assigned only after all three settings are accepted, so a refusal leaves it as it was.
QString leeseindrondeinstelling(const QJsonValue& v, const QString& plek, eindrondeinstelling& e) {
    if (!v.isObject())
        return QStringLiteral("\"%1\" moet een object zijn.").arg(plek);
    const QJsonObject o = v.toObject();
    const std::optional<int> aantal = jsongeheel(o.value(QStringLiteral("aantal")), 0, maxgeplaatst);
    if (!aantal)
        return QStringLiteral("\"%1.aantal\" moet een geheel getal van 0 tot en met %2 zijn.")
            .arg(plek)
            .arg(maxgeplaatst);
    const QJsonValue schema = o.value(QStringLiteral("schema"));
    std::optional<eindschema> s;
    if (!schema.isNull() && !schema.isUndefined()) {
        // toString gives an empty text for a number or an object, so the type is tested separately
        // from the name.
        s = leeseindschema(schema.toString());
        if (!schema.isString() || !s)
            return QStringLiteral("\"%1.schema\" moet \"kruis\", \"rang\" of null zijn.").arg(plek);
    }
    const std::optional<eindplaatsen> p = leeseindplaatsen(o.value(QStringLiteral("plaatsen")).toString());
    if (!p)
        return QStringLiteral("\"%1.plaatsen\" moet \"geen\", \"derde\" of \"alle\" zijn.").arg(plek);
    e = {*aantal, s, *p};
    return {};
}

namespace {

// A result as read, with the teams it was entered for and its place in the file.
struct ingevoerd {
    // Finds the match again in the second bracket; a pointer into the first would show the teams
    // from before the results.
    wedstrijdsleutel sleutel;
    eindteam team[2];
    QString naam[2];
    QString plek;
};

// Row `i` of the file, for match `w` of the bracket `leeg`: appended to the rows of `s`.
QString leeseindrij(const QJsonObject& m, std::size_t i, const eindwedstrijd& w, const eindronde& leeg,
                    speelschema& s) {
    static const QRegularExpression getal(QStringLiteral("^[0-9]{1,6}$"));
    static const QRegularExpression tijd(QStringLiteral("^[0-9]{1,2}:[0-9]{1,2}$"));
    const QString plek = plekvan(QStringLiteral(".wedstrijden[%1]").arg(i));
    // A missing member or one of another type becomes an empty text; for round, time and field the
    // patterns below then refuse it.
    const QString nr = m.value(QStringLiteral("nr")).toString();
    const QString ronde = m.value(QStringLiteral("ronde")).toString();
    const QString t = m.value(QStringLiteral("tijd")).toString();
    const QString veld = m.value(QStringLiteral("veld")).toString();
    if (nr != QString::number(w.nr) && !afgekaptnummer(nr, std::size_t(w.nr)))
        return QStringLiteral("%1: het nummer moet \"%2\" zijn.").arg(plek).arg(w.nr);
    if (!getal.match(ronde).hasMatch() || !tijd.match(t).hasMatch() || !getal.match(veld).hasMatch() ||
        veld.size() > wedstrijdrecord::breedtes[4])
        return QStringLiteral("%1: ronde, tijd of veld is geen ronde, tijd (\"9:30\") of veld.").arg(plek);
    // An empty optional never equals an int, so a missing, broken or out-of-range value counts as
    // a mismatch. The row must describe exactly the bracket match at its position: two rows
    // swapped in the file are refused, not sorted.
    if (jsongeheel(m.value(QStringLiteral("beste")), 1, 64) != w.beste ||
        jsongeheel(m.value(QStringLiteral("grootte")), 2, 64) != w.grootte ||
        jsongeheel(m.value(QStringLiteral("index")), 0, 64) != w.index)
        return QStringLiteral("%1 hoort op die plaats de wedstrijd %2 (%3) te zijn.")
            .arg(plek, rondetekst(w.beste, w.grootte))
            .arg(w.index + 1);
    const QString uur = t.section(QLatin1Char(':'), 0, 0), minuut = t.section(QLatin1Char(':'), 1);
    // Built from the bracket without final-round results, so the team columns are provisional
    // until leeseindronde calls werkeindrondebij.
    s.rijen.push_back(eindronderij(leeg, s, w, ronde.leftJustified(wedstrijdrecord::breedtes[1]),
                                   pasbreedte(uur, wedstrijdrecord::breedtes[2]) + QLatin1Char(':') +
                                       pasbreedte(minuut, wedstrijdrecord::breedtes[3]),
                                   pasbreedte(veld, wedstrijdrecord::breedtes[4])));
    // Rows and keys are parallel lists: each row added needs its key at the same index.
    s.sleutels.push_back(w.sleutel());
    return {};
}

// The rows: one per match of the bracket `leeg`, in its order.
QString leeseindrijen(const QJsonObject& o, const eindronde& leeg, speelschema& s) {
    // Pointers into `leeg`, which must stay unchanged while they are used. Their order is the
    // order the file's rows must have.
    std::vector<const eindwedstrijd*> echt;
    for (const eindwedstrijd& w : leeg.wedstrijden)
        if (w.echt)
            echt.push_back(&w);
    const QJsonValue wv = o.value(QStringLiteral("wedstrijden"));
    const QJsonArray wedstrijden = wv.toArray();
    // toArray turns anything that isn't a list into an empty one, so the type is tested too.
    if (!wv.isArray() || std::size_t(wedstrijden.size()) != echt.size())
        return QStringLiteral("%1 moet een lijst van de %2 wedstrijden van de eindronde zijn.")
            .arg(plekvan(QStringLiteral(".wedstrijden")))
            .arg(echt.size());
    for (std::size_t i = 0; i < echt.size(); ++i)
        if (QString f = leeseindrij(wedstrijden.at(qsizetype(i)).toObject(), i, *echt[i], leeg, s);
            !f.isEmpty())
            return f;
    return {};
}

// The two whole numbers of the list `v` into `a` and `b`; `wat` ("de score") names them in the message.
QString leespaar(const QJsonValue& v, const QString& plek, const QString& wat, int& a, int& b) {
    const QJsonArray paar = v.toArray();
    // The length must be exactly two; a longer list is refused rather than cut. `a` and `b` are
    // written only when both numbers are good.
    const std::optional<int> x = paar.size() == 2 ? jsongeheel(paar.at(0), 0, maxscore) : std::nullopt;
    const std::optional<int> y = paar.size() == 2 ? jsongeheel(paar.at(1), 0, maxscore) : std::nullopt;
    if (!x || !y)
        return QStringLiteral("%1: %2 moet twee gehele getallen van 0 tot en met %3 zijn.")
            .arg(plek, wat)
            .arg(maxscore);
    a = *x;
    b = *y;
    return {};
}

// The match of the bracket `leeg` a result names by its place in it, or nullptr.
const eindwedstrijd* einduitslagvan(const QJsonObject& x, const eindronde& leeg) {
    const std::optional<int> beste = jsongeheel(x.value(QStringLiteral("beste")), 1, 64);
    const std::optional<int> grootte = jsongeheel(x.value(QStringLiteral("grootte")), 2, 64);
    const std::optional<int> index = jsongeheel(x.value(QStringLiteral("index")), 0, 64);
    // The key is made only from three valid numbers. A place that isn't `echt` has no row in the
    // file and so can't take a result either.
    const eindwedstrijd* w =
        beste && grootte && index ? eindwedstrijdvan(leeg, eindsleutel(*beste, *grootte, *index)) : nullptr;
    return w && w->echt ? w : nullptr;
}

// The score of a result of `w`, with its decider when it has one, into `r`.
QString leeseindscore(const QJsonObject& x, const QString& plek, const eindwedstrijd& w, uitslag& r) {
    if (QString f =
            leespaar(x.value(QStringLiteral("score")), plek, QStringLiteral("de score"), r.score1, r.score2);
        !f.isEmpty())
        return f;
    // Only an absent key means no decider. A null is present, reads as an empty list and is
    // refused by leespaar.
    if (const QJsonValue b = x.value(QStringLiteral("beslissing")); !b.isUndefined())
        if (QString f = leespaar(b, plek, QStringLiteral("de beslissing"), r.beslissing1, r.beslissing2);
            !f.isEmpty())
            return f;
    // Comes after both reads, since whether a level score is allowed depends on the decider.
    if (!kanuitslagzijn(w.sleutel(), r))
        return QStringLiteral("%1: wedstrijd %2 heeft geen winnaar (%3).")
            .arg(plek)
            .arg(w.nr)
            .arg(uitslagtekst(r));
    return {};
}

// The two teams a result was entered for, from `teams` into `v`; `poules` is the schedule's number.
QString leesingevoerdeteams(const QJsonArray& teams, int poules, ingevoerd& v) {
    for (qsizetype k = 0; k < 2; ++k) {
        const QJsonObject t = teams.at(k).toObject();
        int poule = 0;
        // The file names the pool by its text, so it is looked up by making the name of each pool
        // in turn. Without a match `poule` stays 0, which is refused below.
        for (int p = 1; p <= poules; ++p)
            if (poulenaam(p) == t.value(QStringLiteral("poule")).toString())
                poule = p;
        // The upper bound is only a coarse one. A number the pool doesn't have is caught later,
        // when anderteamsfout compares it with the team in the bracket.
        const std::optional<int> team = jsongeheel(t.value(QStringLiteral("team")), 1, 1000);
        // The list's length is tested in the first pass, before anything is stored; reading past
        // the end of a QJsonArray gives an undefined value, not a crash.
        if (teams.size() != 2 || poule == 0 || !team || !t.value(QStringLiteral("naam")).isString())
            return QStringLiteral("%1: \"teams\" moet de twee teams noemen (poule, team, naam).").arg(v.plek);
        v.team[k] = {poule, *team};
        v.naam[k] = t.value(QStringLiteral("naam")).toString();
    }
    return {};
}

// The results, each entered in `u` and kept in `gelezen` with the teams it was entered for.
QString leeseinduitslagen(const QJsonObject& o, const eindronde& leeg, const speelschema& s, uitslagen& u,
                          std::vector<ingevoerd>& gelezen) {
    const QJsonValue uv = o.value(QStringLiteral("uitslagen"));
    if (!uv.isArray())
        return QStringLiteral("%1 moet een lijst zijn.").arg(plekvan(QStringLiteral(".uitslagen")));
    const QJsonArray lijst = uv.toArray();
    // Without this a second result for the same match would silently replace the first in `u`.
    std::set<wedstrijdsleutel> gezien;
    for (qsizetype i = 0; i < lijst.size(); ++i) {
        const QJsonObject x = lijst.at(i).toObject();
        const QString plek = plekvan(QStringLiteral(".uitslagen[%1]").arg(i));
        const eindwedstrijd* w = einduitslagvan(x, leeg);
        if (!w)
            return QStringLiteral("%1 hoort bij geen wedstrijd van de eindronde.").arg(plek);
        if (!gezien.insert(w->sleutel()).second)
            return QStringLiteral("%1: wedstrijd %2 heeft meer dan een uitslag.").arg(plek).arg(w->nr);
        uitslag r;
        if (QString f = leeseindscore(x, plek, *w, r); !f.isEmpty())
            return f;
        ingevoerd v{w->sleutel(), {}, {}, plek};
        if (QString f =
                leesingevoerdeteams(x.value(QStringLiteral("teams")).toArray(), int(s.teams.size()), v);
            !f.isEmpty())
            return f;
        // Entered only once score and teams have the right form. Whether these teams really play
        // the match can't be told yet: a result further down the list may decide who reaches it.
        u[v.sleutel] = r;
        gelezen.push_back(v);
    }
    return {};
}

// Why a result no longer belongs to the two teams its match holds in the bracket `e`; empty when
// every one does.
QString anderteamsfout(const std::vector<ingevoerd>& gelezen, const speelschema& s, const eindronde& e) {
    for (const ingevoerd& v : gelezen) {
        // Used without a null test: each key was taken from a match of `leeg`, and `e` is
        // calculated for the same settings.
        const eindwedstrijd* w = eindwedstrijdvan(e, v.sleutel);
        // The order matters: the slot must be filled before its team is compared or named. If a
        // semi-final was entered for the winner of pool A and a changed pool score puts another
        // team first, the number differs and the file is refused.
        for (std::size_t k = 0; k < 2; ++k)
            if (!w->team[k] || !(*w->team[k] == v.team[k]) || eindteamnaam(s, *w->team[k]) != kaal(v.naam[k]))
                return QStringLiteral(
                           "%1 is ingevoerd voor %2 - %3, maar volgens de andere uitslagen spelen in "
                           "wedstrijd %4 nu %5 - %6.")
                    .arg(v.plek, zonderstuurtekens(v.naam[0]), zonderstuurtekens(v.naam[1]))
                    .arg(w->nr)
                    .arg(slottekst(e, s, *w, 0), slottekst(e, s, *w, 1));
    }
    return {};
}

} // namespace

QString leeseindronde(const QJsonValue& v, speelschema& s, uitslagen& u, const puntentelling& telling) {
    eindrondeinstelling instelling;
    if (QString f = leeseindrondeinstelling(v, plekbasis, instelling); !f.isEmpty())
        return f;
    // No final round: the two lists aren't looked at, and `s` and `u` stay untouched.
    if (instelling.aantal == 0)
        return {};
    if (const leesuitkomst<eindschema> e = toetseindronde(instelling, s.teams); !e)
        return e.fout();
    // Must precede berekeneindronde, which takes the settings from `s`. From here on a refusal can
    // leave `s` and `u` partly filled, so the caller must drop them.
    s.eindronde = instelling;
    const QJsonObject o = v.toObject();
    // Calculated while `u` holds only pool results and `s` only pool rows; it fixes which matches
    // exist, their numbers and their order.
    const eindronde leeg = berekeneindronde(s, u, telling);
    if (QString f = leeseindrijen(o, leeg, s); !f.isEmpty())
        return f;
    std::vector<ingevoerd> gelezen;
    if (QString f = leeseinduitslagen(o, leeg, s, u, gelezen); !f.isEmpty())
        return f;
    // The same bracket with the final-round results in, so winners have moved on to their next
    // matches.
    const eindronde e = berekeneindronde(s, u, telling);
    if (QString f = anderteamsfout(gelezen, s, e); !f.isEmpty())
        return f;
    // Last, so that the appended rows show the teams that follow from the accepted results.
    werkeindrondebij(s, e);
    return {};
}

} // namespace wp
