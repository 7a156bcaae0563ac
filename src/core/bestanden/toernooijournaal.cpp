/*
 * Builds the lines of the journal and replays them on the bytes of the tournament file.
 * leesmetjournaal reads the file once, decides whether a journal is still to be applied and hands
 * both to pasjournaaltoe. That checks the header, parses every line into journaalwijzigingen and
 * only then changes anything: first the top-level keys, by rereading the changed JSON, then
 * results and network entries. One damaged or unfitting line refuses the whole journal. The record
 * functions and leesregel share one line format, so a change to either needs the matching change
 * in the other.
 */
#include "bestanden/toernooijournaal.h"

#include "bestanden/eindronderij.h"
#include "bestanden/jsonstroom.h"
#include "bestanden/toernooieindronde.h"

#include "basis/heelbestand.h"
#include "bestanden/toernooicontrole.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <map>
#include <vector>

namespace wp {

namespace {

const QString soort = QStringLiteral("journaal");

// For paths inside messages; files are opened with the path as given.
QString kaalpad(const QString& pad) {
    return QDir::toNativeSeparators(pad);
}

// A match's identity [POOL, SPELER1, SPELER2, KEER]; a final-round match has pool 0, then its
// place in the bracket (best place, slots, index).
std::optional<wedstrijdsleutel> leessleutel(const QJsonValue& v) {
    const QJsonArray a = v.toArray();
    // toArray() gives an empty array for a missing value or another type, so this refuses those
    // too.
    if (a.size() != 4)
        return std::nullopt;
    // The range of the last number depends on the first: [0, 1, 2, 0] is a final-round place,
    // while [3, 1, 2, 0] is refused because a pool match counts from 1 to 2. A first number that
    // cannot be read takes the pool range here and is refused below.
    const auto poule = jsongeheel(a.at(0), 0, maxpoules), s1 = jsongeheel(a.at(1), 1, 999),
               s2 = jsongeheel(a.at(2), 1, 999),
               keer = poule == eindrondepoule ? jsongeheel(a.at(3), 0, 999) : jsongeheel(a.at(3), 1, 2);
    if (!poule || !s1 || !s2 || !keer)
        return std::nullopt;
    return wedstrijdsleutel{*poule, *s1, *s2, *keer};
}

// The "score" of a line (null: cleared) with its "beslissing", if any; nothing when damaged.
std::optional<std::optional<uitslag>> leesscore(const QJsonObject& o) {
    // Two layers of optional keep two outcomes apart: the outer one empty means a damaged line,
    // the inner one empty means a cleared result. A missing "score" is undefined rather than null,
    // so it fails the array test below and never clears a result by accident.
    const QJsonValue s = o.value(QStringLiteral("score"));
    if (s.isNull())
        return std::optional<uitslag>{};
    const QJsonArray sc = s.toArray();
    // The length is tested first so that [3, 1, 2] is refused instead of being read as 3-1.
    const auto a1 = sc.size() == 2 ? jsongeheel(sc.at(0), 0, maxscore) : std::nullopt;
    const auto a2 = sc.size() == 2 ? jsongeheel(sc.at(1), 0, maxscore) : std::nullopt;
    if (!s.isArray() || !a1 || !a2)
        return std::nullopt;
    uitslag u{*a1, *a2};
    // Only a missing key means there is no decider. A "beslissing" of null is present, becomes an
    // empty array and makes the line damaged. Whether the decider suits the match is judged later,
    // in pasuitslagentoe.
    if (const QJsonValue b = o.value(QStringLiteral("beslissing")); !b.isUndefined()) {
        const QJsonArray ba = b.toArray();
        const auto b1 = ba.size() == 2 ? jsongeheel(ba.at(0), 0, maxscore) : std::nullopt;
        const auto b2 = ba.size() == 2 ? jsongeheel(ba.at(1), 0, maxscore) : std::nullopt;
        if (!b1 || !b2)
            return std::nullopt;
        u.beslissing1 = *b1;
        u.beslissing2 = *b2;
    }
    return std::optional<uitslag>{u};
}

// What a header says of its file. The default size of -1 matches no file.
struct kop {
    qint64 grootte = -1;
    QByteArray hash;
};

// Reads the first line of a journal and also the mark at journaalklaarpad, which has the same
// form. Nothing comes back for another version, as well as for damage.
std::optional<kop> leeskop(QByteArrayView regel) {
    QJsonParseError pf;
    const QJsonDocument d = QJsonDocument::fromJson(regel.toByteArray(), &pf);
    if (pf.error != QJsonParseError::NoError || !d.isObject())
        return std::nullopt;
    const QJsonObject o = d.object();
    // A missing or non-numeric version becomes -1 and so never equals journaalversie.
    if (o.value(QStringLiteral("journaal")).toInt(-1) != journaalversie)
        return std::nullopt;
    const QJsonValue g = o.value(QStringLiteral("grootte"));
    const QJsonValue h = o.value(QStringLiteral("sha256"));
    // A size is a whole number a file can have; checked before the conversion, which is undefined
    // for a double outside qint64's range.
    const double grootte = g.toDouble();
    // 9007199254740992 is 2 to the power 53; up to there a double holds every whole number
    // exactly. The last test refuses fractions: 12.5 converts to 12, which is not equal to 12.5.
    // It must stay behind the range test, which guards the conversion.
    if (!g.isDouble() || !h.isString() || !(grootte >= 0 && grootte <= 9007199254740992.0) ||
        grootte != double(qint64(grootte)))
        return std::nullopt;
    // The hash is later compared byte for byte with the lower-case hex of journaalhash, so the
    // same digits in capitals would not match.
    return kop{qint64(grootte), h.toString().toLatin1()};
}

// The complete lines of `j` (a last one without its newline left out).
std::vector<QByteArrayView> regels(const QByteArray& j) {
    // The views point into `j`, which must outlive them and stay unchanged. "a\nb\nc" gives "a"
    // and "b"; an empty line gives an empty view, which leesregel refuses as damaged.
    std::vector<QByteArrayView> uit;
    qsizetype begin = 0;
    for (;;) {
        const qsizetype eind = j.indexOf('\n', begin);
        if (eind < 0)
            break;
        uit.emplace_back(j.constData() + begin, eind - begin);
        begin = eind + 1;
    }
    return uit;
}

} // namespace

QString journaalpad(const QString& toernooipad) {
    return toernooipad + QStringLiteral(".journaal");
}

QString journaalklaarpad(const QString& toernooipad) {
    return journaalpad(toernooipad) + QStringLiteral(".klaar");
}

QByteArray journaalhash(const QByteArray& bestand) {
    return QCryptographicHash::hash(bestand, QCryptographicHash::Sha256).toHex();
}

// Size and hash must come from exactly the bytes that are on disk, since leesmetjournaal compares
// them with what it reads there.
QByteArray journaalkop(const QByteArray& bestand) {
    QByteArray r = "{\"journaal\": ";
    r += QByteArray::number(journaalversie);
    r += ", \"grootte\": ";
    r += QByteArray::number(bestand.size());
    r += ", \"sha256\": \"";
    r += journaalhash(bestand);
    r += "\"}\n";
    return r;
}

// A final-round match won on a decider gives {"uitslag": [0, 1, 2, 0], "score": [2, 2],
// "beslissing": [5, 4]}. Without `u` the score is null, which clears the result on replay.
QByteArray uitslagrecord(const wedstrijdsleutel& k, const std::optional<uitslag>& u) {
    QByteArray r;
    r.reserve(64);
    r += "{\"uitslag\": [";
    r += QByteArray::number(k.poule);
    r += ", ";
    r += QByteArray::number(k.speler1);
    r += ", ";
    r += QByteArray::number(k.speler2);
    r += ", ";
    r += QByteArray::number(k.keer);
    r += "], \"score\": ";
    if (u) {
        r += '[';
        r += QByteArray::number(u->score1);
        r += ", ";
        r += QByteArray::number(u->score2);
        r += ']';
        if (u->heeftbeslissing()) {
            r += ", \"beslissing\": [";
            r += QByteArray::number(u->beslissing1);
            r += ", ";
            r += QByteArray::number(u->beslissing2);
            r += ']';
        }
    } else {
        r += "null";
    }
    r += "}\n";
    return r;
}

// Compact JSON escapes line breaks inside texts, so the newline added here is the only one and the
// record stays one line. A null `waarde` removes the key on replay. An undefined one would drop
// "waarde" from the object, and leesregel refuses such a line.
QByteArray zetrecord(const QString& sleutel, const QJsonValue& waarde) {
    QJsonObject o;
    o.insert(QStringLiteral("zet"), sleutel);
    o.insert(QStringLiteral("waarde"), waarde);
    QByteArray r = QJsonDocument(o).toJson(QJsonDocument::Compact);
    r += '\n';
    return r;
}

// The match sits inside the "netwerk" object, not beside it: leesregel looks for a top-level
// "uitslag" first and would otherwise take the entry for a stored result.
QByteArray netwerkrecord(const netwerkinvoer& n) {
    const wedstrijdsleutel& k = n.sleutel;
    QJsonObject e;
    e.insert(QStringLiteral("tijd"), n.tijd);
    e.insert(QStringLiteral("link"), n.link);
    e.insert(QStringLiteral("adres"), n.adres);
    e.insert(QStringLiteral("uitslag"), QJsonArray{k.poule, k.speler1, k.speler2, k.keer});
    e.insert(QStringLiteral("score"), n.score ? QJsonValue(QJsonArray{n.score->score1, n.score->score2})
                                              : QJsonValue(QJsonValue::Null));
    if (n.score && n.score->heeftbeslissing())
        e.insert(QStringLiteral("beslissing"), QJsonArray{n.score->beslissing1, n.score->beslissing2});
    e.insert(QStringLiteral("id"), n.id);
    QJsonObject o;
    o.insert(QStringLiteral("netwerk"), e);
    QByteArray r = QJsonDocument(o).toJson(QJsonDocument::Compact);
    r += '\n';
    return r;
}

// Also used on the mark. Without a newline the first line was not finished and counts as no match.
// The sizes are compared first, so the file is hashed only when they agree.
bool journaalhoortbij(const QByteArray& journaal, const QByteArray& bestand) {
    const qsizetype eind = journaal.indexOf('\n');
    if (eind < 0)
        return false;
    const std::optional<kop> k = leeskop(QByteArrayView(journaal.constData(), eind));
    return k && k->grootte == bestand.size() && k->hash == journaalhash(bestand);
}

namespace {

// Names the journal in the message, not the tournament file, so the user knows which of the two
// was refused.
leesuitkomst<toernooi> geweigerd(const QString& jpad, const QString& reden) {
    return leesuitkomst<toernooi>::mislukt(bestandsfout(soort, jpad, QStringLiteral("gebruikt"), reden));
}

// What the lines after the header change, each change with the number of its line.
struct journaalwijzigingen {
    struct wijziging {
        wedstrijdsleutel sleutel;
        std::optional<uitslag> score;
        qsizetype regel;
    };
    // Kept in line order, because a later line for the same match must win.
    std::vector<wijziging> scores;
    std::vector<std::pair<netwerkinvoer, qsizetype>> netwerk;
    // One value a key: a later line replaces an earlier one, and the keys do not depend on each
    // other's order.
    std::map<QString, QJsonValue> zetten;
};

// Takes line `nr` into `w`; false when it is damaged.
bool leesregel(QByteArrayView regel, qsizetype nr, journaalwijzigingen& w) {
    QJsonParseError pf;
    const QJsonDocument d = QJsonDocument::fromJson(regel.toByteArray(), &pf);
    if (pf.error != QJsonParseError::NoError || !d.isObject())
        return false;
    const QJsonObject o = d.object();
    if (o.contains(QStringLiteral("uitslag"))) {
        const std::optional<wedstrijdsleutel> k = leessleutel(o.value(QStringLiteral("uitslag")));
        const std::optional<std::optional<uitslag>> score = leesscore(o);
        if (!k || !score)
            return false;
        w.scores.push_back({*k, *score, nr});
    } else if (o.contains(QStringLiteral("netwerk"))) {
        // A "netwerk" that is no object becomes an empty one and fails on its first text field.
        const QJsonObject e = o.value(QStringLiteral("netwerk")).toObject();
        netwerkinvoer n;
        for (auto [veld, naam] :
             {std::pair{&n.tijd, "tijd"}, {&n.link, "link"}, {&n.adres, "adres"}, {&n.id, "id"}}) {
            const QJsonValue v = e.value(QLatin1StringView(naam));
            if (!v.isString())
                return false;
            *veld = v.toString();
        }
        const std::optional<wedstrijdsleutel> k = leessleutel(e.value(QStringLiteral("uitslag")));
        const std::optional<std::optional<uitslag>> score = leesscore(e);
        if (!k || !score)
            return false;
        n.sleutel = *k;
        n.score = *score;
        w.netwerk.emplace_back(std::move(n), nr);
    } else if (o.contains(QStringLiteral("zet"))) {
        const QString sleutel = o.value(QStringLiteral("zet")).toString();
        // Keeping out schema and uitslagen is what lets metzetten put the long lists back unread;
        // results change only through their own lines. A missing "waarde" is damage, while null is
        // a valid removal.
        if (sleutel.isEmpty() || sleutel == QStringLiteral("versie") || sleutel == QStringLiteral("schema") ||
            sleutel == QStringLiteral("uitslagen") || !o.contains(QStringLiteral("waarde")))
            return false;
        w.zetten[sleutel] = o.value(QStringLiteral("waarde"));
    } else {
        return false;
    }
    return true;
}

// The tournament in `bestand` with the journal's other keys in, read through the whole reader with
// every check it makes.
leesuitkomst<toernooi> metzetten(const QByteArray& bestand, const QString& pad, const QString& jpad,
                                 const std::map<QString, QJsonValue>& zetten) {
    // Without key changes the file is read as it is, and a failure is then reported as the file's
    // own.
    if (zetten.empty())
        return toernooivanbytes(bestand, pad);
    // The file's JSON with the changes in.
    const auto zetin = [&zetten](const QByteArray& bytes, QJsonParseError& pf) {
        QJsonObject o = QJsonDocument::fromJson(bytes, &pf).object();
        for (const auto& [sleutel, waarde] : zetten) {
            if (waarde.isNull())
                o.remove(sleutel); // the writer left the key out
            else
                o.insert(sleutel, waarde);
        }
        return QJsonDocument(o).toJson(QJsonDocument::Compact);
    };
    // The changes never touch the two long lists: the rest of the file is parsed and changed,
    // and the lists are put back as they stand in the file.
    QByteArray nieuw;
    QJsonParseError pf{};
    jsonstroom::bereik w, u, nw, nu;
    bool gelukt = false;
    // Quick way: cut both lists out, change the small remainder, then find the two places again in
    // `nieuw`, since writing the JSON anew has moved them.
    if (jsonstroom::zoekbereiken(bestand, "schema", "wedstrijden", w, "uitslagen", u)) {
        nieuw = zetin(jsonstroom::zonder(bestand, w, u), pf);
        gelukt = pf.error == QJsonParseError::NoError &&
                 jsonstroom::zoekbereiken(nieuw, "schema", "wedstrijden", nw, "uitslagen", nu);
        if (gelukt)
            nieuw = jsonstroom::vervang(nieuw, nw, QByteArrayView(bestand).sliced(w.begin, w.eind - w.begin),
                                        nu, QByteArrayView(bestand).sliced(u.begin, u.eind - u.begin));
    }
    // When the lists cannot be found in either text, the whole file is parsed and changed instead;
    // slower, with the same changes in.
    if (!gelukt)
        nieuw = zetin(bestand, pf);
    // The file may well be readable without the changes, so a failure here is put down to the
    // journal.
    leesuitkomst<toernooi> l = toernooivanbytes(nieuw, pad);
    if (!l)
        return geweigerd(jpad,
                         QStringLiteral("met de wijzigingen erin kan het toernooi niet gelezen worden: ") +
                             l.fout());
    return l;
}

// Puts the journal's results and network entries into `w`, which has a schedule; the reason when
// one cannot be, empty when all are in.
QString pasuitslagentoe(toernooi& w, journaalwijzigingen& j) {
    // A sorted copy for the binary search; the schedule keeps its own order. On a refusal below,
    // `w` may already hold earlier changes, so the caller must drop it, as pasjournaaltoe does.
    std::vector<wedstrijdsleutel> bekend = w.schema->sleutels;
    std::sort(bekend.begin(), bekend.end());
    const auto bestaat = [&](const wedstrijdsleutel& k) {
        return std::binary_search(bekend.begin(), bekend.end(), k);
    };
    const auto onbekend = [](qsizetype regel) {
        return QStringLiteral("regel %1 noemt een wedstrijd die het schema niet heeft.").arg(regel);
    };
    for (const journaalwijzigingen::wijziging& u : j.scores) {
        if (!bestaat(u.sleutel))
            return onbekend(u.regel);
        // The file's own rule: a decider only on a final-round match level on score, which needs one.
        if (u.score && !kanuitslagzijn(u.sleutel, *u.score))
            return QStringLiteral("regel %1: de uitslag %2 kan niet (een beslissing hoort alleen bij een "
                                  "gelijke stand in de eindronde en wijst een winnaar aan).")
                .arg(u.regel)
                .arg(uitslagtekst(*u.score));
        if (u.score)
            w.uitslag[u.sleutel] = *u.score;
        else
            w.uitslag.erase(u.sleutel);
    }
    for (auto& [n, regel] : j.netwerk) {
        if (!bestaat(n.sleutel))
            return onbekend(regel);
        // Only the history grows; the result itself has its own line. Moving empties the entries
        // but not the vector, so the empty() test below still tells whether any were added.
        w.netwerk.push_back(std::move(n));
    }
    // What the file could not hold (a text too long) would be refused when it is written.
    if (!j.netwerk.empty())
        if (const QString f = toernooifout(w); !f.isEmpty())
            return QStringLiteral("met de wijzigingen erin kan het toernooi niet bewaard worden: ") + f;
    return {};
}

} // namespace

leesuitkomst<toernooi> pasjournaaltoe(const QByteArray& bestand, const QByteArray& journaal,
                                      const QString& pad) {
    const QString jpad = journaalpad(pad);
    const auto weiger = [&](const QString& reden) { return geweigerd(jpad, reden); };
    const std::vector<QByteArrayView> r = regels(journaal);
    if (r.empty()) // stopped while its first line was written: nothing was stored in it yet
        return toernooivanbytes(bestand, pad);
    const std::optional<kop> k = leeskop(r.front());
    if (!k)
        return weiger(QStringLiteral("het is geen journaal van dit programma."));
    // Tested here rather than through journaalhoortbij, so that an unreadable header and a header
    // for other bytes each get their own message.
    if (k->grootte != bestand.size() || k->hash != journaalhash(bestand))
        return weiger(
            QStringLiteral("het hoort niet bij %1, dat sinds het begin van het journaal is gewijzigd. "
                           "Verplaats of verwijder het journaal om het toernooi zonder de "
                           "wijzigingen daarin te openen.")
                .arg(kaalpad(pad)));

    journaalwijzigingen j;
    for (std::size_t i = 1; i < r.size(); ++i)
        if (const qsizetype nr = qsizetype(i) + 1; !leesregel(r[i], nr, j))
            return weiger(QStringLiteral("regel %1 is beschadigd.").arg(nr));

    // Keys go first: this step builds a new tournament from bytes, and results put in earlier
    // would be lost.
    leesuitkomst<toernooi> t = metzetten(bestand, pad, jpad, j.zetten);
    if (!t || (j.scores.empty() && j.netwerk.empty()))
        return t;
    toernooi& w = t.waarde();
    // pasuitslagentoe uses the schedule without testing for it.
    if (!w.schema)
        return weiger(QStringLiteral("het heeft uitslagen maar het toernooi heeft geen schema."));
    if (const QString f = pasuitslagentoe(w, j); !f.isEmpty())
        return weiger(f);
    // The final round's names follow its results.
    if (w.schema->eindronde.aantal > 0)
        werkeindrondebij(*w.schema, berekeneindronde(*w.schema, w.uitslag, w.punten));
    return t;
}

leesuitkomst<toernooimetjournaal> leesmetjournaal(const QString& pad) {
    using uitkomst = leesuitkomst<toernooimetjournaal>;
    toernooimetjournaal uit;
    leesuitkomst<QByteArray> bytes = leesheel(pad, QStringLiteral("toernooibestand"));
    if (!bytes)
        return uitkomst::mislukt(bytes.fout());
    // Header check, replay and caller all use these same bytes, so a file changed on disk
    // meanwhile cannot mix two states.
    uit.bestand = std::move(bytes).waarde();
    const QString jpad = journaalpad(pad);
    const QString kpad = journaalklaarpad(pad);
    bool metjournaal = QFileInfo::exists(jpad);
    if (QFileInfo::exists(kpad)) {
        uit.verouderd = true;
        // A mark that matches the file means the whole rewrite was completed and the journal left
        // behind, so it is skipped. A mark that does not match or cannot be read leaves the
        // journal to be applied, under pasjournaaltoe's own check.
        const leesuitkomst<QByteArray> klaar = leesheel(kpad, soort, 4096);
        if (metjournaal && klaar && journaalhoortbij(*klaar, uit.bestand))
            metjournaal = false;
    }
    leesuitkomst<toernooi> t = [&] {
        if (!metjournaal)
            return toernooivanbytes(uit.bestand, pad);
        // A journal that cannot be read fails the opening; falling back to the bare file would
        // silently drop the changes in it.
        const leesuitkomst<QByteArray> j = leesheel(jpad, soort, journaalgrens);
        if (!j)
            return leesuitkomst<toernooi>::mislukt(j.fout());
        return pasjournaaltoe(uit.bestand, *j, pad);
    }();
    if (!t)
        return uitkomst::mislukt(t.fout());
    uit.t = std::move(t).waarde();
    uit.journaal = metjournaal;
    return uit;
}

// Drops the bytes and flags, so a caller that must know whether a journal was applied needs
// leesmetjournaal.
leesuitkomst<toernooi> leestoernooimetjournaal(const QString& pad) {
    leesuitkomst<toernooimetjournaal> l = leesmetjournaal(pad);
    if (!l)
        return leesuitkomst<toernooi>::mislukt(l.fout());
    return std::move(std::move(l).waarde().t);
}

} // namespace wp
