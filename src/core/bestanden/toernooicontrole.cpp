/*
 * Checks a tournament twice: first as raw JSON bytes, then as the values read from them or about
 * to be written. The byte scan rejects what a parser may let pass silently, such as a key repeated
 * within one object, while the value checks hold texts, pools, withdrawals and the schedule to
 * their limits. The checks that return a text give an empty string for good input and otherwise a
 * Dutch sentence naming the line or the field. They stop at the first problem, change nothing in
 * the tournament and share no state, so within a check the order of the tests decides which
 * message is shown.
 */
#include "bestanden/toernooicontrole.h"

#include "bestanden/toernooiverloop.h"

#include "basis/tekst.h"
#include "bestanden/wedstrijdrecord.h"

#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace wp {

namespace {

// Line numbers start at 1: it counts the newlines before `tot`, so offset 0 gives 1. The count
// runs from the start of the document, which is affordable because it is made only when a message
// is built.
int regel(const QByteArray& bytes, qsizetype tot) {
    return int(std::count(bytes.cbegin(), bytes.cbegin() + tot, '\n')) + 1;
}

int hexwaarde(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The code unit of the escape "\uXXXX" at `i` (pointing at the backslash), or -1.
int escapewaarde(const QByteArray& b, qsizetype i) {
    // The length test comes first, so a caller may pass an `i` past the end and get -1. natekst
    // relies on this when it looks for a second escape.
    if (i + 6 > b.size() || b[i] != '\\' || b[i + 1] != 'u')
        return -1;
    int w = 0;
    for (qsizetype k = i + 2; k < i + 6; ++k) {
        const int h = hexwaarde(b[k]);
        if (h < 0)
            return -1;
        w = w * 16 + h;
    }
    return w;
}

// The keys of one open object. Small objects (every object the program writes) compare in a
// short list; a hostile object with many keys moves to a hash set, so the scan stays linear.
struct sleutels {
    // Both containers hold views, not copies: the document's bytes and the decoded keys must
    // outlive this object.
    std::vector<std::string_view> klein;
    std::unordered_set<std::string_view> groot;
    bool nieuw(std::string_view s) {
        // A filled `groot` marks that the switch has been made; from then on `klein` stays empty
        // and is no longer consulted.
        if (!groot.empty())
            return groot.insert(s).second;
        if (std::find(klein.begin(), klein.end(), s) != klein.end())
            return false;
        klein.push_back(s);
        // The 33rd different key triggers the move. All keys go into the set before the list is
        // cleared, so a repeat of an early key is still found.
        if (klein.size() > 32) {
            groot.insert(klein.begin(), klein.end());
            klein.clear();
        }
        return true;
    }
};

} // namespace

namespace {

QString halvetekencode(const QByteArray& b, qsizetype i, int w) {
    return QStringLiteral("regel %1 heeft een halve tekencode (\\u%2) in een tekst.")
        .arg(regel(b, i))
        .arg(w, 4, 16, QLatin1Char('0'));
}

// Past the text whose opening quote is at `i`: `i` at its closing quote (or the end), `escapes`
// set when it has any. Why it cannot be kept (a control character, half a surrogate pair), or
// empty.
QString natekst(const QByteArray& b, qsizetype& i, bool& escapes) {
    const qsizetype n = b.size();
    // An escape moves `i` past its own characters, so a quote seen by the loop condition is the
    // closing one.
    for (++i; i < n && b[i] != '"'; ++i) {
        // Where char is signed, the bytes of a UTF-8 character above 0x7f are negative and would
        // pass for control characters without this cast.
        const auto u = static_cast<unsigned char>(b[i]);
        if (u < 0x20)
            return QStringLiteral("regel %1 heeft een stuurteken binnen een tekst; dat moet als \\u%2 "
                                  "geschreven zijn.")
                .arg(regel(b, i))
                .arg(u, 4, 16, QLatin1Char('0'));
        if (b[i] != '\\')
            continue;
        escapes = true;
        const int w = escapewaarde(b, i);
        if (w >= 0xd800 && w <= 0xdbff) {
            // The low half must follow directly, six bytes further on. Anything else there, the
            // end of the bytes included, gives -1 or a value outside the range and is refused.
            const int volgende = escapewaarde(b, i + 6);
            if (volgende < 0xdc00 || volgende > 0xdfff)
                return halvetekencode(b, i, w);
            i += 11;
        } else if (w >= 0xdc00 && w <= 0xdfff) {
            return halvetekencode(b, i, w);
        } else {
            i += w >= 0 ? 5 : 1;
        }
    }
    return {};
}

// The key from `begin` to `eind` (its closing quote); one written with escapes decoded, and kept
// alive in `ontleed`.
std::string_view sleutelvan(const QByteArray& b, qsizetype begin, qsizetype eind, bool escapes,
                            std::vector<QByteArray>& ontleed) {
    const std::string_view sleutel(b.constData() + begin, std::size_t(eind - begin));
    if (!escapes)
        return sleutel;
    // The parser accepted the document, so the key decodes.
    const QJsonArray a =
        QJsonDocument::fromJson("[\"" + QByteArray(sleutel.data(), qsizetype(sleutel.size())) + "\"]")
            .array();
    ontleed.push_back(a.at(0).toString().toUtf8());
    return std::string_view(ontleed.back().constData(), std::size_t(ontleed.back().size()));
}

} // namespace

// One pass with a stack of open objects and arrays. It does not check the grammar and expects
// bytes the JSON parser has already accepted.
QString strengejson(const QByteArray& b) {
    struct niveau {
        bool object;
        // Tells a key from a text value: true after the opening brace and after a comma, false
        // once the key is read. In {"a":"b","a":1} the "b" is passed over as a value, and the
        // second "a" is compared and refused.
        bool sleutelverwacht;
        sleutels gezien;
    };
    std::vector<niveau> stapel;
    // Keys written with escapes are compared in their decoded form, kept alive here.
    std::vector<QByteArray> ontleed;
    const qsizetype n = b.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = b[i];
        switch (c) {
        case '{':
            stapel.push_back({true, true, {}});
            continue;
        case '[':
            // Texts directly in an array are not keys, and its commas leave the flag alone. An
            // object inside it gets its own level with its own set of keys.
            stapel.push_back({false, false, {}});
            continue;
        case '}':
        case ']':
            // The enclosing object returns with its flag still false, so it expects no key until
            // its next comma.
            if (!stapel.empty())
                stapel.pop_back();
            continue;
        case ',':
            if (!stapel.empty() && stapel.back().object)
                stapel.back().sleutelverwacht = true;
            continue;
        case '"':
            break;
        default:
            continue;
        }
        const qsizetype begin = i + 1;
        bool escapes = false;
        // Runs for values as well as keys, before the two are told apart. It leaves `i` on the
        // closing quote, so braces and commas inside a text do not reach the switch.
        if (QString f = natekst(b, i, escapes); !f.isEmpty())
            return f;
        if (stapel.empty() || !stapel.back().object || !stapel.back().sleutelverwacht)
            continue;
        niveau& o = stapel.back();
        o.sleutelverwacht = false;
        const std::string_view sleutel = sleutelvan(b, begin, i, escapes, ontleed);
        if (!o.gezien.nieuw(sleutel))
            return QStringLiteral("regel %1 noemt de sleutel \"%2\" een tweede keer in hetzelfde object.")
                .arg(regel(b, begin))
                .arg(zonderstuurtekens(QString::fromUtf8(sleutel.data(), qsizetype(sleutel.size()))));
    }
    return {};
}

// Lengths are in UTF-16 units, so a character outside the basic plane counts as two; a text of
// exactly `grens` is accepted.
QString tekstfout(QStringView tekst, qsizetype grens, const QString& plek) {
    if (tekst.size() > grens)
        return QStringLiteral("\"%1\" is %2 tekens lang; dat mag hoogstens %3 zijn.")
            .arg(plek)
            .arg(tekst.size())
            .arg(grens);
    const qsizetype n = tekst.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = tekst[i];
        // A complete pair is stepped over as a whole; a surrogate that reaches the next test
        // therefore stands alone and has no UTF-8 form.
        if (c.isHighSurrogate() && i + 1 < n && tekst[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate())
            return QStringLiteral("\"%1\" heeft een halve tekencode; die kan niet bewaard worden.").arg(plek);
    }
    return {};
}

// Accepts the first three digits of a longer number: "123" for match 1234. Up to 999 it is false,
// so there the number must be exact.
bool afgekaptnummer(QStringView nr, std::size_t nummer) {
    return nummer > 999 && nr.size() == 3 && QString::number(nummer).startsWith(nr);
}

// `rij` counts from 0 and the number from 1: row 1233 may carry "1234" or "123".
QString nummerfout(QStringView nr, std::size_t rij) {
    const QString juist = QString::number(rij + 1);
    if (nr == juist || afgekaptnummer(nr, rij + 1))
        return {};
    return QStringLiteral("wedstrijd %1 heeft het nummer \"%2\"; dat moet \"%1\" zijn.")
        .arg(juist, zonderstuurtekens(nr.left(20).toString()));
}

// The text must fit the width and also keep its length under kaal(); otherwise it would not come
// back from the schedule's fixed columns as it went in.
QString celfout(QStringView tekst, int breedte, const QString& plek) {
    if (tekst.size() <= breedte && kaal(tekst).size() == tekst.size())
        return {};
    return QStringLiteral("\"%1\" is \"%2\"; dat past niet ongewijzigd in de %3 tekens van het schema.")
        .arg(plek, zonderstuurtekens(tekst.left(20).toString()))
        .arg(breedte);
}

// Splits at the first colon and requires both parts to be filled, within their column width and
// without a further colon. "9:30" passes; "930", ":30" and "9:3:0" do not.
QString tijdfout(QStringView tijd, const QString& plek) {
    const qsizetype d = tijd.indexOf(QLatin1Char(':'));
    const auto deel = [](QStringView s, int breedte) {
        return !s.isEmpty() && s.size() <= breedte && kaal(s).size() == s.size() &&
               s.indexOf(QLatin1Char(':')) < 0;
    };
    if (d >= 0 && deel(tijd.left(d), wedstrijdrecord::breedtes[2]) &&
        deel(tijd.mid(d + 1), wedstrijdrecord::breedtes[3]))
        return {};
    return QStringLiteral("\"%1\" is \"%2\"; een tijd is uur en minuut van elk hoogstens twee tekens, zoals "
                          "\"9:30\".")
        .arg(plek, zonderstuurtekens(tijd.left(20).toString()));
}

// Counts every pair of a pool twice, so pools of 4 and 5 teams give 12 + 20 = 32. A pool with no
// team or one adds 0.
qint64 maxwedstrijden(const std::vector<QStringList>& teams) {
    qint64 totaal = 0;
    for (const QStringList& l : teams)
        totaal += qint64(l.size()) * (l.size() - 1);
    return totaal;
}

namespace {

QString teamsfout(const QStringList& teams, const QString& plek) {
    if (teams.size() > maxteamsperpoule)
        return QStringLiteral("\"%1\" heeft %2 teams; een poule heeft er hoogstens %3.")
            .arg(plek)
            .arg(teams.size())
            .arg(maxteamsperpoule);
    // The index in the message counts from 0, as in "poules[0].teams[3]" for the fourth team of
    // the first pool.
    for (qsizetype i = 0; i < teams.size(); ++i)
        if (QString f = tekstfout(teams.at(i), maxnaamlengte, plek + QStringLiteral("[%1]").arg(i));
            !f.isEmpty())
            return f;
    return {};
}

} // namespace

QString scorebordfout(const QString& pad) {
    const QString plek = QStringLiteral("scorebord");
    if (QString f = tekstfout(pad, maxpadlengte, plek); !f.isEmpty())
        return f;
    // An empty path is valid and must leave here, since the test for a full path below would
    // refuse it.
    if (pad.isEmpty())
        return {};
    if (std::any_of(pad.cbegin(), pad.cend(), isstuurteken))
        return QStringLiteral("\"scorebord\" heeft een stuurteken; dat kan in een padnaam niet.");
    // Comes after the control character test, so the path can be shown in the message as it is.
    if (!QDir::isAbsolutePath(pad))
        return QStringLiteral("\"scorebord\" is \"%1\"; dat moet een volledig pad zijn.").arg(pad);
    return {};
}

namespace {

QString optiesfout(const opties& o) {
    // Pairs each field with the name used in the message; the pointers avoid copying the texts and
    // are valid only as long as `o`.
    const std::pair<const char*, const QString*> optievelden[] = {{"duurwedstrijd", &o.duurwedstrijd},
                                                                  {"duurpauze", &o.duurpauze},
                                                                  {"beginuur", &o.beginuur},
                                                                  {"beginmin", &o.beginmin},
                                                                  {"uurpauze", &o.uurpauze},
                                                                  {"minpauze", &o.minpauze},
                                                                  {"pauze", &o.pauze}};
    for (const auto& [naam, waarde] : optievelden)
        if (QString f = tekstfout(*waarde, maxoptielengte, QStringLiteral("opties.") + QLatin1String(naam));
            !f.isEmpty())
            return f;
    return {};
}

QString poulesfout(const competitie& c) {
    for (std::size_t p = 0; p < c.poules.size(); ++p)
        if (QString f = teamsfout(c.poules[p].teams, QStringLiteral("poules[%1].teams").arg(p)); !f.isEmpty())
            return f;
    // The seeds: each name once (trailing blanks do not count), as the draw takes them.
    QHash<QString, qsizetype> gezien;
    for (qsizetype i = 0; i < c.reekshoofden.size(); ++i) {
        const QString naam = kaal(c.reekshoofden[i]);
        // The map keeps the index of the first occurrence, so the message can name both places:
        // equal names at 0 and 2 are reported as 2 repeating 0.
        if (const auto it = gezien.constFind(naam); it != gezien.cend())
            return QStringLiteral("\"loting.reekshoofden[%1]\" is \"%2\", dat staat er al in als "
                                  "\"loting.reekshoofden[%3]\"; elk reekshoofd staat er één keer in.")
                .arg(i)
                .arg(zonderstuurtekens(naam.left(30)))
                .arg(*it);
        gezien.insert(naam, i);
    }
    return {};
}

// The network's history: short texts the server makes itself.
QString netwerkfout(const netwerkgeschiedenis& netwerk) {
    for (std::size_t i = 0; i < netwerk.size(); ++i) {
        const netwerkinvoer& n = netwerk[i];
        const QString plek = QStringLiteral("netwerk[%1].").arg(i);
        for (const auto& [naam, waarde] : {std::pair{"tijd", &n.tijd}, std::pair{"link", &n.link},
                                           std::pair{"adres", &n.adres}, std::pair{"id", &n.id}})
            if (QString f = tekstfout(*waarde, maxnetwerktekst, plek + QLatin1String(naam)); !f.isEmpty())
                return f;
    }
    return {};
}

// Withdrawals: a team of the schedule's pools, each once, a forfeit score with a winner.
QString teruggetrokkenfout(const toernooi& t) {
    const std::vector<terugtrekking>& terug = teruggetrokkenvan(t);
    for (std::size_t i = 0; i < terug.size(); ++i) {
        const terugtrekking& w = terug[i];
        const QString plek = QStringLiteral("teruggetrokken[%1]").arg(i);
        // Pool and team count from 1. The pool is checked against 1 and the number of pools before
        // it is used as an index, so the order of these conditions matters. Without a schedule
        // there is no upper limit to test the team against.
        if (w.poule < 1 || w.poule > maxpoules || w.team < 1 ||
            (t.schema && (std::size_t(w.poule) > t.schema->teams.size() ||
                          w.team > t.schema->teams[std::size_t(w.poule - 1)].size())))
            return QStringLiteral("\"%1\" noemt team %2 van poule %3; dat team staat niet in het schema.")
                .arg(plek)
                .arg(w.team)
                .arg(poulenaam(w.poule));
        // The winner's score comes first, whichever team withdrew: 3-0 passes, 0-3 and 2-2 do not.
        // The limit on `score1` covers `score2` too, as that is lower.
        if (w.score.heeftbeslissing() || w.score.score1 <= w.score.score2 || w.score.score2 < 0 ||
            w.score.score1 > maxscore)
            return QStringLiteral("\"%1.score\" is %2-%3; de score van de winnaar staat voorop en is hoger.")
                .arg(plek)
                .arg(w.score.score1)
                .arg(w.score.score2);
        // Compares only with earlier entries, so the later of two equal ones is reported.
        for (std::size_t k = 0; k < i; ++k)
            if (terug[k].poule == w.poule && terug[k].team == w.team)
                return QStringLiteral("\"%1\" noemt team %2 van poule %3 een tweede keer.")
                    .arg(plek)
                    .arg(w.team)
                    .arg(poulenaam(w.poule));
    }
    return {};
}

QString schemafout(const speelschema& s) {
    if (s.teams.size() > std::size_t(maxpoules))
        return QStringLiteral("\"schema.teams\" heeft %1 poules; dat zijn er hoogstens %2.")
            .arg(s.teams.size())
            .arg(maxpoules);
    for (std::size_t p = 0; p < s.teams.size(); ++p)
        if (QString f = teamsfout(s.teams[p], QStringLiteral("schema.teams[%1]").arg(p)); !f.isEmpty())
            return f;
    // Tested after the pools, so the limit is computed from pool sizes already found within
    // bounds. A single pool of 4 teams allows 12 matches; a 13th is refused.
    if (const qint64 grens = maxwedstrijden(s.teams); qint64(poulewedstrijden(s)) > grens)
        return QStringLiteral("het schema heeft %1 wedstrijden; de poules kunnen er hoogstens %2 spelen.")
            .arg(poulewedstrijden(s))
            .arg(grens);
    return {};
}

} // namespace

// Gives the first problem found, or an empty string when the tournament can be kept.
QString toernooifout(const toernooi& t) {
    if (QString f = optiesfout(t.wedstrijd.optie); !f.isEmpty())
        return f;
    if (QString f = scorebordfout(t.scorebord); !f.isEmpty())
        return f;
    if (QString f = poulesfout(t.wedstrijd); !f.isEmpty())
        return f;
    if (QString f = netwerkfout(t.netwerk); !f.isEmpty())
        return f;
    if (QString f = teruggetrokkenfout(t); !f.isEmpty())
        return f;
    // Without a schedule the row count passed is 0.
    if (QString f = verloopfout(t.avond, t.verloop, t.schema ? int(t.schema->rijen.size()) : 0); !f.isEmpty())
        return f;
    return t.schema ? schemafout(*t.schema) : QString();
}

} // namespace wp
