// Opening the largest tournament file, one way per process so that its peak memory is its own
// (run under farm-bench, one against the other):
//   openmeting maak FILE       writes the largest competition with every result to FILE
//   openmeting programma FILE  opens it as the program does (lock, journal, reader)
//   openmeting lezer FILE      the reader alone, without the lock and the journal check
//   openmeting programmajournaal FILE
//                              the same for a copy with a journal of one other change (points)
//                              beside it, as after a crash: applied and written whole at opening
//   openmeting kaal FILE       a lean reader that checks the same things and builds the same value
//                              without messages, on QJsonDocument
//   openmeting kaalstroom FILE the same lean reader with the two long lists (matches, results)
//                              pulled straight from the bytes, the rest on QJsonDocument: the
//                              yardstick of the program's streaming reader
//   openmeting uitvoer SOORT FILE MAP UIT
//                              a lean command line writing the same bytes as
//                              wedstrijdplanner-cli --werkmap MAP --SOORT UIT FILE (SOORT csv,
//                              standcsv, scorebord; stand without UIT's file: give any)
//   openmeting bytes FILE      reads the bytes alone: the floor
//   openmeting json FILE       reads the bytes and parses them with QJsonDocument, nothing else
#include "basis/heelbestand.h"
#include "basis/klok.h"
#include "basis/tekst.h"
#include "basis/werkmap.h"
#include "bestanden/jsonstroom.h"
#include "bestanden/resultatenbestand.h"
#include "bestanden/toernooibinding.h"
#include "bestanden/toernooicontrole.h"
#include "bestanden/toernooijournaal.h"
#include "bestanden/wedstrijdrecord.h"
#include "grootstecompetitie.h"
#include "opdrachtregel/opdrachtregel.h"
#include "opdrachtregel/uitslagopdracht.h"
#include "schema/generatie.h"
#include "tekenen/toernooiregel.h"
#include "uitvoer/csvexport.h"
#include "uitvoer/scorebord.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTime>

#include <cstdio>
#include <string_view>
#include <unordered_map>

namespace {

using namespace wp;

// Writes a tournament in which every generated match has a result, the condition the ways
// programma, programmajournaal and lezer test for in main. A failed generation returns false
// before anything is written to pad.
bool maak(const QString& pad) {
    // Receives what the generation writes instead of the data folder. It has to live until
    // stelschemaop is done, and its folder is removed on return.
    QTemporaryDir map;
    const competitie c = bank::grootste();
    const generatieuitkomst g = stelschemaop(c, werkmap(QStringLiteral(WP_DATAMAP), map.path()));
    if (!g.gelukt)
        return false;
    toernooi t;
    t.wedstrijd = c;
    t.schema = maakspeelschema(c, g.schema, g.sleutels);
    // Scores follow from the index, so they are the same on each run and stay within 0 to 29:
    // match 1 gets 1-7, match 5 gets 5-5 (35 % 30), match 31 gets 1-7 again. Wins, losses and
    // draws all occur, a draw at every fifth index.
    for (std::size_t i = 0; i < g.sleutels.size(); ++i)
        t.uitslag[g.sleutels[i]] = {int(i % 30), int(i * 7 % 30)};
    return schrijftoernooi(pad, t).gelukt();
}

// goed gathers the outcome over many calls: it can go from true to false here but never back, so
// the caller may test it once after several reads. A value that is no array gives an empty list,
// and an element that is no string still takes its place as an empty text, both with goed false.
QStringList teksten(const QJsonValue& v, bool& goed) {
    QStringList uit;
    const QJsonArray a = v.toArray();
    goed = goed && v.isArray();
    uit.reserve(a.size());
    for (const QJsonValue& e : a) {
        goed = goed && e.isString();
        uit.append(e.toString());
    }
    return uit;
}

int geheel(const QJsonValue& v, int van, int tot, bool& goed) {
    const double d = v.toDouble();
    goed = goed && v.isDouble() && d == double(int(d)) && d >= van && d <= tot;
    return int(d);
}

// The two long lists from the bytes, as lean as it goes: one pass, the fields by their first
// letters, each cell made once per distinct text, no message.
bool kaalstroomlijsten(const QByteArray& b, jsonstroom::bereik wr, jsonstroom::bereik ur, speelschema& s,
                       toernooi& t) {
    // The caller must have checked that s.teams has at most maxpoules lists of at most
    // maxteamsperpoule names; the sizes of gezien and namen below rest on that. The ranges are
    // offsets into b itself, not into the shortened text that QJsonDocument parsed.
    jsonstroom::lezer p(b.constData() + wr.begin, b.constData() + wr.eind);
    const qint64 grens = maxwedstrijden(s.teams);
    // Each match opens one brace, so counting them gives the number of rows without parsing. A
    // brace inside a text makes the estimate too high at worst, and the limit keeps a file full of
    // braces from reserving more than the teams could ever play.
    const std::size_t geschat = std::size_t(
        std::min<qint64>(grens, std::count(b.constData() + wr.begin, b.constData() + wr.eind, '{')));
    s.rijen.reserve(geschat);
    s.sleutels.reserve(geschat);
    // One bit for each pool, ordered pair of teams and keer: 7 * 99 * 99 * 2 = 137,214 bits at the
    // largest size. This finds a repeated match without a set or a search.
    std::vector<bool> gezien(std::size_t(maxpoules) * maxteamsperpoule * maxteamsperpoule * 2, false);
    std::array<std::vector<QString>, maxpoules> namen;
    // Each name is brought to its column width once per team. The rows then take copies of these
    // strings, which share their characters through QString's implicit sharing.
    for (std::size_t k = 0; k < s.teams.size(); ++k)
        for (const QString& n : s.teams[k])
            namen[k].push_back(pasbreedte(n, wedstrijdrecord::breedtes[6]));
    // One table each for ronde, tijd, poule and veld, from the text in the file to the finished
    // cell. The keys are views and not copies, so the bytes they point at must stay unchanged
    // until this function returns.
    std::array<std::unordered_map<std::string_view, QString>, 4> cel;
    // One byte becomes one character. Team names do not pass through here: they come from s.teams,
    // which QJsonDocument has already decoded.
    const auto tekst = [](std::string_view v) { return QString::fromLatin1(v.data(), qsizetype(v.size())); };
    bool goed = p.teken('[');
    // The empty list has to be recognised before the loop, since each turn of the loop demands an
    // opening brace first.
    bool leeg = goed && p.teken(']');
    // The loop has no count to run to: it ends at the closing bracket or at the first failure. The
    // limit on the number of matches is tested per object, as the total is not known beforehand.
    for (qint64 i = 0; goed && !leeg; ++i) {
        std::string_view nr, ronde, tijd, letter, veld;
        std::int32_t a = 0, bb = 0, keer = 0;
        unsigned velden = 0;
        goed = i < grens && p.teken('{');
        // Reads the fields of one match in whatever order they stand. A break leaves this inner
        // loop with goed false, and the test after it then ends the outer one.
        do {
            std::string_view k;
            goed = goed && p.tekst(k) && p.teken(':');
            if (!goed)
                break;
            // Overwriting goed loses nothing, because this point is reached with goed true. The
            // field has already been read when zet is called; a bit that was set before means the
            // same key twice, and that fails.
            const auto zet = [&](unsigned bit, bool gelezen) {
                goed = gelezen && (velden & bit) == 0;
                velden |= bit;
            };
            if (k == "nr")
                zet(1, p.tekst(nr));
            else if (k == "ronde")
                zet(2, p.tekst(ronde));
            else if (k == "tijd")
                zet(4, p.tekst(tijd));
            else if (k == "poule")
                zet(8, p.tekst(letter));
            else if (k == "veld")
                zet(16, p.tekst(veld));
            else if (k == "speler1")
                zet(32, p.geheel(a));
            else if (k == "speler2")
                zet(64, p.geheel(bb));
            else if (k == "keer")
                zet(128, p.geheel(keer));
            else
                goed = false;
        } while (goed && p.teken(','));
        // The eight bits add up to 255. As a repeated key has failed already, 255 means that each
        // field occurred exactly once.
        goed = goed && p.teken('}') && velden == 255;
        const QString qnr = tekst(nr), qronde = tekst(ronde), qtijd = tekst(tijd), qveld = tekst(veld);
        // These checks return a message, and an empty one means the text is right. The texts
        // themselves are not used here, just whether there is one.
        goed = goed && nummerfout(qnr, std::size_t(i)).isEmpty() && celfout(qronde, 6, {}).isEmpty() &&
               tijdfout(qtijd, {}).isEmpty() && celfout(qveld, wedstrijdrecord::breedtes[4], {}).isEmpty();
        // 'A' gives 1 and 'C' gives 67 - 65 + 1 = 3. A text of another length gives 0, which the
        // next test turns down before poule serves as an index.
        const int poule = letter.size() == 1 ? letter[0] - 'A' + 1 : 0;
        goed = goed && poule >= 1 && poule <= int(s.teams.size());
        if (!goed)
            break;
        const int n = int(s.teams[std::size_t(poule - 1)].size());
        // The players are numbers from 1 within the list of their pool. They must be tested before
        // plek is worked out, or they would point outside gezien and namen.
        goed = a >= 1 && a <= n && bb >= 1 && bb <= n && a != bb && keer >= 1 && keer <= 2;
        if (!goed)
            break;
        // Counts like digits of a number, with keer as the last one, so no two matches share a
        // place. With 99 teams per pool, pool 2, players 3 and 1, second time: ((1 * 99 + 2) * 99
        // + 0) * 2 + 1 = 19,999. The same pair with the players swapped has a place of its own.
        const std::size_t plek =
            ((std::size_t(poule - 1) * maxteamsperpoule + std::size_t(a - 1)) * maxteamsperpoule +
             std::size_t(bb - 1)) *
                2 +
            std::size_t(keer - 1);
        goed = !gezien[plek];
        gezien[plek] = true;
        // try_emplace puts an empty cell in place for a new text, and maak runs then and not
        // again. Later rows with the same text get a copy that shares its characters, so thousands
        // of matches on one field hold one string between them. The column must be part of the
        // choice: the same text can need another width elsewhere.
        const auto gedeeld = [&cel](std::size_t kolom, std::string_view v, const auto& maak) {
            auto [it, nieuw] = cel[kolom].try_emplace(v);
            if (nieuw)
                it->second = maak();
            return it->second;
        };
        // The order of these values is the order of the members of schemarij. The number is made
        // per row, without a table, as it differs from match to match.
        s.rijen.push_back(schemarij{
            qnr.leftJustified(wedstrijdrecord::breedtes[0]),
            gedeeld(0, ronde, [&] { return qronde.leftJustified(wedstrijdrecord::breedtes[1]); }),
            gedeeld(1, tijd,
                    [&] {
                        // Hour and minutes are each brought to their own width. The time has
                        // passed tijdfout before it is split here.
                        const qsizetype dp = qtijd.indexOf(QLatin1Char(':'));
                        return pasbreedte(qtijd.left(dp), wedstrijdrecord::breedtes[2]) + QLatin1Char(':') +
                               pasbreedte(qtijd.mid(dp + 1), wedstrijdrecord::breedtes[3]);
                    }),
            gedeeld(2, letter, [&] { return pasbreedte(tekst(letter), wedstrijdrecord::breedtes[5]); }),
            gedeeld(3, veld, [&] { return pasbreedte(qveld, wedstrijdrecord::breedtes[4]); }),
            namen[std::size_t(poule - 1)][std::size_t(a - 1)],
            namen[std::size_t(poule - 1)][std::size_t(bb - 1)]});
        // Row and key are added together, so that the same index finds both. The results below
        // depend on this: they name a match by its number and need its key.
        s.sleutels.push_back({poule, a, bb, keer});
        // A repeated match has been added by now, but goed is false, so continue ends the loop
        // through its condition. After a comma the next turn demands a brace, which means that a
        // comma before the closing bracket fails.
        if (!goed || p.teken(','))
            continue;
        goed = p.teken(']');
        break;
    }
    goed = goed && p.klaar();
    jsonstroom::lezer q(b.constData() + ur.begin, b.constData() + ur.eind);
    // Indexed by match number, which starts at 1; place 0 stays unused, hence the one extra.
    std::vector<bool> heeft(s.rijen.size() + 1, false);
    goed = goed && q.teken('[');
    leeg = goed && q.teken(']');
    while (goed && !leeg) {
        std::int32_t nr = 0, s1 = 0, s2 = 0;
        unsigned velden = 0;
        goed = q.teken('{');
        // The same scheme as for the matches, with two bits: 1 for nr and 2 for score. The score
        // is read as a bracket, two numbers with a comma between them and a bracket, each step
        // taken only if the one before it succeeded.
        do {
            std::string_view k;
            goed = goed && q.tekst(k) && q.teken(':');
            if (goed && k == "nr") {
                goed = (velden & 1) == 0 && q.geheel(nr);
                velden |= 1;
            } else if (goed && k == "score") {
                goed = (velden & 2) == 0 && q.teken('[') && q.geheel(s1) && q.teken(',') && q.geheel(s2) &&
                       q.teken(']');
                velden |= 2;
            } else {
                goed = false;
            }
        } while (goed && q.teken(','));
        // The order of the tests matters: the number is held against the rows before it is used as
        // an index into heeft.
        goed = goed && q.teken('}') && velden == 3 && nr >= 1 && std::size_t(nr) <= s.rijen.size() &&
               !heeft[std::size_t(nr)] && s1 <= maxscore && s2 <= maxscore;
        if (!goed)
            break;
        heeft[std::size_t(nr)] = true;
        // Results are stored under the key of the match and not under its number: number 1 takes
        // the key at index 0.
        t.uitslag.emplace(s.sleutels[std::size_t(nr - 1)], uitslag{s1, s2});
        if (!q.teken(',')) {
            goed = q.teken(']');
            break;
        }
    }
    return goed && q.klaar();
}

// The same checks and the same value as the program's reader, without a word of message.
bool kaallezer(const QString& pad, bool stroom, toernooi* uit = nullptr) {
    const leesuitkomst<QByteArray> b = leesheel(pad);
    if (!b)
        return false;
    // With stroom, the two long lists are located first and left out of what QJsonDocument gets,
    // so no JSON values are made for them. Both ranges keep pointing into *b, which therefore has
    // to stay alive until kaalstroomlijsten is done.
    jsonstroom::bereik wr, ur;
    if (stroom && !jsonstroom::zoekbereiken(*b, "schema", "wedstrijden", wr, "uitslagen", ur))
        return false;
    const QByteArray kern = stroom ? jsonstroom::zonder(*b, wr, ur) : *b;
    QJsonParseError pf;
    const QJsonDocument d = QJsonDocument::fromJson(kern, &pf);
    // strengejson sees the same text as QJsonDocument. With stroom that is without the two lists,
    // whose repeated or unknown keys kaalstroomlijsten turns down itself.
    if (pf.error != QJsonParseError::NoError || !strengejson(kern).isEmpty() || !d.isObject())
        return false;
    const QJsonObject o = d.object();
    bool goed = o.value(QLatin1StringView("versie")).toInt() == toernooiversie;
    toernooi t;
    const QJsonObject op = o.value(QLatin1StringView("opties")).toObject();
    opties& x = t.wedstrijd.optie;
    // Ties each key to the member it fills; x refers into t, so the texts land there directly. The
    // first pair spells out the type for the others. Numbers such as beginuur are texts in the
    // file as well, and a number there fails.
    for (auto [v, naam] : {std::pair{&x.duurwedstrijd, "duurwedstrijd"},
                           {&x.duurpauze, "duurpauze"},
                           {&x.beginuur, "beginuur"},
                           {&x.beginmin, "beginmin"},
                           {&x.uurpauze, "uurpauze"},
                           {&x.minpauze, "minpauze"},
                           {&x.pauze, "pauze"}}) {
        const QJsonValue w = op.value(QLatin1StringView(naam));
        goed = goed && w.isString();
        *v = w.toString();
    }
    x.meerdaneen = op.value(QLatin1StringView("meerdaneen")).toBool();
    t.wedstrijd.aantalpoules = geheel(o.value(QLatin1StringView("aantalpoules")), 1, maxpoules, goed);
    t.wedstrijd.aantalvelden = geheel(o.value(QLatin1StringView("aantalvelden")), 1, maxvelden, goed);
    const QJsonArray poules = o.value(QLatin1StringView("poules")).toArray();
    // The file lists all pools, also those beyond aantalpoules. The exact count also keeps p
    // within the array of pools in the loop below.
    goed = goed && poules.size() == maxpoules;
    for (qsizetype p = 0; p < poules.size() && goed; ++p) {
        const QJsonObject po = poules.at(p).toObject();
        const QString modus = po.value(QLatin1StringView("modus")).toString();
        goed = goed && (modus == QLatin1StringView("Enkel") || modus == QLatin1StringView("Dubbel"));
        t.wedstrijd.poules[std::size_t(p)] = {teksten(po.value(QLatin1StringView("teams")), goed),
                                              modus == QLatin1StringView("Dubbel")};
    }
    const QJsonObject pt = o.value(QLatin1StringView("punten")).toObject();
    t.punten = {geheel(pt.value(QLatin1StringView("winst")), 0, 99, goed),
                geheel(pt.value(QLatin1StringView("gelijk")), 0, 99, goed),
                geheel(pt.value(QLatin1StringView("verlies")), 0, 99, goed)};
    const QJsonObject so = o.value(QLatin1StringView("schema")).toObject();
    // Built apart and moved into t once complete. The numbers speler1 and speler2 refer to the
    // schedule's own team lists, read next, and not to the lists under poules.
    speelschema s;
    for (const QJsonValue& l : so.value(QLatin1StringView("teams")).toArray())
        s.teams.push_back(teksten(l, goed));
    // Both this limit and the one on the length of each list must hold before a match is read, as
    // the places in gezien are worked out from them.
    goed = goed && !s.teams.empty() && s.teams.size() <= maxpoules;
    for (const QStringList& l : s.teams)
        goed = goed && l.size() <= maxteamsperpoule;
    if (stroom) {
        goed = goed && kaalstroomlijsten(*b, wr, ur, s, t);
        // Moved before the last check because toernooifout judges the tournament as a whole,
        // schedule included. uit is left untouched when something failed, and the ways that just
        // measure the reading pass no uit, so their value is dropped on return.
        t.schema = std::move(s);
        goed = goed && toernooifout(t).isEmpty();
        if (goed && uit)
            *uit = std::move(t);
        return goed;
    }
    const QJsonArray w = so.value(QLatin1StringView("wedstrijden")).toArray();
    // Here the number of matches is known at once, so the limit is tested before anything is
    // reserved.
    goed = goed && w.size() <= maxwedstrijden(s.teams);
    std::vector<bool> gezien(std::size_t(maxpoules) * maxteamsperpoule * maxteamsperpoule * 2, false);
    s.rijen.reserve(std::size_t(w.size()));
    s.sleutels.reserve(std::size_t(w.size()));
    for (qsizetype i = 0; i < w.size() && goed; ++i) {
        const QJsonObject m = w.at(i).toObject();
        // Also notes a missing key: value() then gives an undefined value, which is no string.
        const auto tekst = [&](const char* naam) {
            const QJsonValue v = m.value(QLatin1StringView(naam));
            goed = goed && v.isString();
            return v.toString();
        };
        const QString nr = tekst("nr"), ronde = tekst("ronde"), tijd = tekst("tijd"), letter = tekst("poule"),
                      veld = tekst("veld");
        goed = goed && nummerfout(nr, std::size_t(i)).isEmpty() && celfout(ronde, 6, {}).isEmpty() &&
               tijdfout(tijd, {}).isEmpty() && celfout(veld, wedstrijdrecord::breedtes[4], {}).isEmpty();
        const int poule = letter.size() == 1 ? letter.at(0).unicode() - 'A' + 1 : 0;
        goed = goed && poule >= 1 && poule <= int(s.teams.size());
        if (!goed)
            break;
        const int n = int(s.teams[std::size_t(poule - 1)].size());
        const int a = geheel(m.value(QLatin1StringView("speler1")), 1, n, goed);
        const int bb = geheel(m.value(QLatin1StringView("speler2")), 1, n, goed);
        const int keer = geheel(m.value(QLatin1StringView("keer")), 1, 2, goed);
        goed = goed && a != bb;
        if (!goed)
            break;
        const std::size_t plek =
            ((std::size_t(poule - 1) * maxteamsperpoule + std::size_t(a - 1)) * maxteamsperpoule +
             std::size_t(bb - 1)) *
                2 +
            std::size_t(keer - 1);
        // A second occurrence of the same match sets goed to false. Its row is still added, after
        // which the loop ends and the file is refused.
        goed = !gezien[plek];
        gezien[plek] = true;
        const QStringList& tl = s.teams[std::size_t(poule - 1)];
        const qsizetype dp = tijd.indexOf(QLatin1Char(':'));
        // Each cell is made anew for every row, where kaalstroomlijsten shares the equal ones.
        // That costs an allocation per cell, on top of the JSON values that are still in memory at
        // this point.
        s.rijen.push_back(schemarij{
            nr.leftJustified(wedstrijdrecord::breedtes[0]), ronde.leftJustified(wedstrijdrecord::breedtes[1]),
            pasbreedte(tijd.left(dp), wedstrijdrecord::breedtes[2]) + QLatin1Char(':') +
                pasbreedte(tijd.mid(dp + 1), wedstrijdrecord::breedtes[3]),
            pasbreedte(letter, wedstrijdrecord::breedtes[5]), pasbreedte(veld, wedstrijdrecord::breedtes[4]),
            pasbreedte(tl.at(a - 1), wedstrijdrecord::breedtes[6]),
            pasbreedte(tl.at(bb - 1), wedstrijdrecord::breedtes[7])});
        s.sleutels.push_back({poule, a, bb, keer});
    }
    const QJsonArray u = o.value(QLatin1StringView("uitslagen")).toArray();
    std::vector<bool> heeft(s.rijen.size() + 1, false);
    for (qsizetype i = 0; i < u.size() && goed; ++i) {
        const QJsonObject r = u.at(i).toObject();
        // Without matches the range is 1 to 0, so any result fails. nr is used as an index into
        // heeft after goed has been tested, in the next condition.
        const int nr = geheel(r.value(QLatin1StringView("nr")), 1, int(s.rijen.size()), goed);
        const QJsonArray sc = r.value(QLatin1StringView("score")).toArray();
        goed = goed && sc.size() == 2 && !heeft[std::size_t(nr)];
        if (!goed)
            break;
        heeft[std::size_t(nr)] = true;
        // The scores are tested while they are stored: one out of range does enter the map, but
        // goed ends the loop and the whole file is refused.
        t.uitslag.emplace(s.sleutels[std::size_t(nr - 1)],
                          uitslag{geheel(sc.at(0), 0, maxscore, goed), geheel(sc.at(1), 0, maxscore, goed)});
    }
    t.schema = std::move(s);
    return goed && toernooifout(t).isEmpty();
}

// A lean command line: the lean reader, then the same bytes as `wedstrijdplanner-cli --werkmap MAP
// OPTIE UIT FILE` writes (results.dat in MAP, the schedule or the standings on standard output,
// the file UIT), each written plainly at once.
bool kaaluitvoer(const QString& soort, const QString& pad, const QString& map, const QString& doel) {
    toernooi t;
    if (!kaallezer(pad, true, &t))
        return false;
    // kaallezer has returned true, so the schedule was moved into t and may be dereferenced.
    const speelschema& s = *t.schema;
    const auto schrijf = [](const QString& naar, const QByteArray& bytes) {
        QFile f(naar);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    };
    // Comes first, and when it fails nothing goes to standard output or to doel.
    if (!schrijf(map + QStringLiteral("/results.dat"), resultatenbytes(poulerijen(s))))
        return false;
    QByteArray uit;
    // The kind stand prints the standings; the other kinds print the schedule lines here and make
    // their own file further down.
    if (soort == QLatin1StringView("stand")) {
        uit = standtekst(s, t.uitslag, t.punten).toUtf8();
    } else {
        QString regels;
        for (const schemarij& r : s.rijen)
            voegschemaregeltoe(regels, r);
        uit = regels.toUtf8();
    }
    if (std::fwrite(uit.constData(), 1, std::size_t(uit.size()), stdout) != std::size_t(uit.size()))
        return false;
    std::fflush(stdout);
    if (soort == QLatin1StringView("csv"))
        return schrijf(doel, schemacsv(s, t.uitslag));
    if (soort == QLatin1StringView("standcsv"))
        return schrijf(doel, standcsv(s, t.uitslag, t.punten));
    // The page carries the current time in hours and minutes and today's date, so two runs give
    // the same bytes only within the same minute.
    if (soort == QLatin1StringView("scorebord"))
        return schrijf(doel, scorebordhtml(s, t.uitslag, t.punten,
                                           QTime::currentTime().toString(QStringLiteral("HH:mm")),
                                           toernooiregel(t.wedstrijd.optie.toernooi, vandaag())));
    // For stand the work is done by now and doel stays unused. A kind that is not known also gets
    // here, after results.dat and the schedule have been written, and gives false.
    return soort == QLatin1StringView("stand");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    // Handled apart because of its number of arguments, and because standard output carries the
    // measured bytes: the summary goes to standard error so as not to mix with them.
    if (a.size() == 6 && a.at(1) == QLatin1StringView("uitvoer")) {
        const bool goed = kaaluitvoer(a.at(2), a.at(3), a.at(4), a.at(5));
        std::fprintf(stderr, "uitvoer %s: %s, piek %.1f MB\n", qPrintable(a.at(2)), goed ? "goed" : "FOUT",
                     bank::piekgeheugenmb());
        return goed ? 0 : 1;
    }
    // Exit code 2 stands for a wrong number of arguments. An unknown way with the right number
    // leaves goed false and ends with FOUT and code 1.
    if (a.size() != 3)
        return 2;
    const QString pad = a.at(2);
    bool goed = false;
    if (a.at(1) == QLatin1StringView("maak")) {
        goed = maak(pad);
    } else if (a.at(1) == QLatin1StringView("programma")) {
        toernooibinding b([](bool) { return toernooi{}; });
        const leesuitkomst<toernooi> t = b.open(pad);
        // Besides opening, each match must have a result. A file from maak meets that; a
        // tournament still under way gives FOUT, even if it opens well.
        goed = t.gelukt() && t->uitslag.size() == t->schema->rijen.size();
        b.laatlos();
    } else if (a.at(1) == QLatin1StringView("programmajournaal")) {
        // A copy beside a journal with one other change, as after a crash: folded in at opening.
        QTemporaryDir map;
        // The journal goes beside a copy, so the file that was given stays as it is for the next
        // measurement. map is declared before the binding and thus destroyed after it, so the
        // folder outlasts the binding.
        const QString kopie = map.filePath(QStringLiteral("t.toernooi"));
        const QByteArray kop = [&pad] {
            const leesuitkomst<QByteArray> b = leesheel(pad);
            return b ? journaalkop(*b) : QByteArray();
        }(); // the file's bytes let go of before the opening is measured
        const QJsonObject punten{
            {QStringLiteral("winst"), 3}, {QStringLiteral("gelijk"), 1}, {QStringLiteral("verlies"), 0}};
        // An unreadable file gives an empty head and stops the chain here, before the copy and the
        // journal are made.
        goed = !kop.isEmpty() && QFile::copy(pad, kopie) &&
               schrijfheel(journaalpad(kopie), kop + zetrecord(QStringLiteral("punten"), punten)).gelukt();
        toernooibinding binding([](bool) { return toernooi{}; });
        const leesuitkomst<toernooi> t =
            goed ? binding.open(kopie) : leesuitkomst<toernooi>::mislukt(QString());
        // Compares with the points the journal holds, and with the number of results, which the
        // journal does not touch.
        goed = t.gelukt() && t->punten.winst == 3 && t->uitslag.size() == t->schema->rijen.size();
        binding.laatlos();
    } else if (a.at(1) == QLatin1StringView("lezer")) {
        const leesuitkomst<toernooi> t = leestoernooimetjournaal(pad);
        goed = t.gelukt() && t->uitslag.size() == t->schema->rijen.size();
    } else if (a.at(1) == QLatin1StringView("kaal")) {
        goed = kaallezer(pad, false);
    } else if (a.at(1) == QLatin1StringView("kaalstroom")) {
        goed = kaallezer(pad, true);
    } else if (a.at(1) == QLatin1StringView("bytes")) {
        goed = leesheel(pad).gelukt();
    } else if (a.at(1) == QLatin1StringView("json")) {
        // Just the parse is counted: neither strengejson nor a check of the contents follows, so
        // any file holding a JSON object gives goed.
        const leesuitkomst<QByteArray> b = leesheel(pad);
        goed = b && QJsonDocument::fromJson(*b).isObject();
    }
    // The peak is a high-water mark of the process: memory that was released before this line
    // still counts, such as the values dropped inside kaallezer.
    std::printf("%s: %s, piek %.1f MB\n", qPrintable(a.at(1)), goed ? "goed" : "FOUT",
                bank::piekgeheugenmb());
    return goed ? 0 : 1;
}
