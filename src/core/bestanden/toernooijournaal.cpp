#include "bestanden/toernooijournaal.h"

#include "bestanden/eindronderij.h"
#include "bestanden/jsonstroom.h"
#include "bestanden/toernooieindronde.h"
#include "bestanden/toernooiverloop.h"

#include "basis/heelbestand.h"
#include "bestanden/toernooicontrole.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <vector>

#include <unistd.h>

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

struct kop {
    int versie = 0;
    qint64 grootte = -1;
    QByteArray hash;
};

// CRC-32 (the polynomial of zip and PNG), table made once.
quint32 crc32(QByteArrayView bytes) {
    static const auto tabel = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (const char b : bytes)
        c = tabel[(c ^ quint8(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// A line's check is its last member: `, "crc": "<8 lower-case hex digits>"}`, the CRC-32 of the
// line without it (ending in its own `}`).
constexpr QByteArrayView controlebegin = ", \"crc\": \"";
constexpr qsizetype controlelengte = 10 + 8 + 2;

// `regel` (an object ended by "}\n") with its check.
QByteArray metcontrole(QByteArray regel) {
    const QByteArrayView zonder(regel.constData(), regel.size() - 1);
    const QByteArray hex = QByteArray::number(crc32(zonder), 16).rightJustified(8, '0');
    regel.chop(2);
    regel += controlebegin;
    regel += hex;
    regel += "\"}\n";
    return regel;
}

enum class controle { goed, fout, zonder };

// Whether `regel` (without its newline) ends in a check, and whether that check holds; `kaal`
// is then the line without it.
controle controleer(QByteArrayView regel, QByteArray& kaal) {
    const qsizetype n = regel.size();
    if (n < controlelengte + 2 || !regel.sliced(n - controlelengte).startsWith(controlebegin) ||
        !regel.endsWith("\"}"))
        return controle::zonder;
    const QByteArrayView hex = regel.sliced(n - 10, 8);
    for (const char c : hex)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return controle::zonder;
    kaal = regel.first(n - controlelengte).toByteArray() + '}';
    bool goed = false;
    const quint32 verwacht = hex.toByteArray().toUInt(&goed, 16);
    return goed && crc32(kaal) == verwacht ? controle::goed : controle::fout;
}

// The first line: its version, the size and hash of the file it extends. Nothing when it is not
// a first line of this program's journals; `beschadigd` when its check fails.
std::optional<kop> leeskop(QByteArrayView regel, bool* beschadigd = nullptr) {
    QByteArray kaal;
    const controle c = controleer(regel, kaal);
    if (beschadigd)
        *beschadigd = c == controle::fout;
    if (c == controle::fout)
        return std::nullopt;
    QJsonParseError pf;
    const QJsonDocument d = QJsonDocument::fromJson(c == controle::goed ? kaal : regel.toByteArray(), &pf);
    if (pf.error != QJsonParseError::NoError || !d.isObject())
        return std::nullopt;
    const QJsonObject o = d.object();
    // Version 1 was written without checks, every later one with them.
    const int versie = o.value(QStringLiteral("journaal")).toInt(-1);
    if (versie != (c == controle::goed ? journaalversie : 1))
        return std::nullopt;
    const QJsonValue g = o.value(QStringLiteral("grootte"));
    const QJsonValue h = o.value(QStringLiteral("sha256"));
    // A size is a whole number a file can have; checked before the conversion, which is undefined
    // for a double outside qint64's range.
    const double grootte = g.toDouble();
    if (!g.isDouble() || !h.isString() || !(grootte >= 0 && grootte <= 9007199254740992.0) ||
        grootte != double(qint64(grootte)))
        return std::nullopt;
    return kop{versie, qint64(grootte), h.toString().toLatin1()};
}

// A line of the journal: where it begins in the bytes and its bytes without the newline.
struct journaalregel {
    qsizetype begin;
    QByteArrayView bytes;
};

// The complete lines of `j` (a last one without its newline left out). A last line that is a
// whole checked line with a damaged newline is taken as a line (it then fails its check).
std::vector<journaalregel> regels(const QByteArray& j) {
    std::vector<journaalregel> uit;
    qsizetype begin = 0;
    for (;;) {
        const qsizetype eind = j.indexOf('\n', begin);
        if (eind < 0)
            break;
        uit.push_back({begin, QByteArrayView(j.constData() + begin, eind - begin)});
        begin = eind + 1;
    }
    if (begin + 1 < j.size()) {
        QByteArray kaal;
        const QByteArrayView laatste(j.constData() + begin, j.size() - begin);
        if (controleer(laatste.chopped(1), kaal) == controle::goed)
            uit.push_back({begin, laatste});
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

QString journaalapartpad(const QString& toernooipad, int volgnummer) {
    QString p = journaalpad(toernooipad) + QStringLiteral(".beschadigd");
    if (volgnummer > 1)
        p += QLatin1Char('.') + QString::number(volgnummer);
    return p;
}

QByteArray journaalhash(const QByteArray& bestand) {
    return QCryptographicHash::hash(bestand, QCryptographicHash::Sha256).toHex();
}

QByteArray journaalkop(const QByteArray& bestand) {
    QByteArray r = "{\"journaal\": ";
    r += QByteArray::number(journaalversie);
    r += ", \"grootte\": ";
    r += QByteArray::number(bestand.size());
    r += ", \"sha256\": \"";
    r += journaalhash(bestand);
    r += "\"}\n";
    return metcontrole(std::move(r));
}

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
    return metcontrole(std::move(r));
}

QByteArray zetrecord(const QString& sleutel, const QJsonValue& waarde) {
    QJsonObject o;
    o.insert(QStringLiteral("zet"), sleutel);
    o.insert(QStringLiteral("waarde"), waarde);
    QByteArray r = QJsonDocument(o).toJson(QJsonDocument::Compact);
    r += '\n';
    return metcontrole(std::move(r));
}

QByteArray verlooprecord(const verloopstap& s) {
    return metcontrole("{\"verloop\": " + verloopstapbytes(s) + "}\n");
}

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
    return metcontrole(std::move(r));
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
    std::vector<wijziging> scores;
    std::vector<std::pair<netwerkinvoer, qsizetype>> netwerk;
    std::map<QString, QJsonValue> zetten;
    std::vector<std::pair<verloopstap, qsizetype>> verloop;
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
        if (sleutel.isEmpty() || sleutel == QStringLiteral("versie") || sleutel == QStringLiteral("schema") ||
            sleutel == QStringLiteral("uitslagen") || !o.contains(QStringLiteral("waarde")))
            return false;
        w.zetten[sleutel] = o.value(QStringLiteral("waarde"));
    } else if (o.contains(QStringLiteral("verloop"))) {
        // Its form here; whether its match is in the schedule once the schedule is read.
        verloopstap stap;
        if (!leesverloopstap(o.value(QStringLiteral("verloop")), QStringLiteral("verloop"),
                             std::numeric_limits<int>::max(), stap)
                 .isEmpty())
            return false;
        w.verloop.emplace_back(stap, nr);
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

// Appends the journal's steps of the evening to `w`'s; the reason when one cannot be.
QString pasverlooptoe(toernooi& w, const journaalwijzigingen& j) {
    for (const auto& [stap, regel] : j.verloop) {
        if (!w.schema)
            return QStringLiteral("regel %1 is een stap van de avond, maar het toernooi heeft geen schema.")
                .arg(regel);
        if (stap.nr > int(w.schema->rijen.size()))
            return QStringLiteral("regel %1 noemt een wedstrijd die het schema niet heeft.").arg(regel);
        if (!w.verloop.empty() && stap.minuut < w.verloop.back().minuut)
            return QStringLiteral("regel %1: de stap ligt voor de stap ervoor.").arg(regel);
        w.verloop.push_back(stap);
    }
    return {};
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

namespace {

// A journal read up to its first line that fails its check or cannot be read.
struct gelezenjournaal {
    bool leeg = false;     // not even a first line: nothing was stored in it yet
    std::optional<kop> k;  // the first line; nothing when it is not one of this program's
    journaalrest rest;     // from line 1 when the first line's check fails
    journaalwijzigingen w; // what the lines before the rest change
};

gelezenjournaal leesjournaal(const QByteArray& journaal) {
    gelezenjournaal uit;
    const std::vector<journaalregel> r = regels(journaal);
    if (r.empty()) {
        uit.leeg = true;
        return uit;
    }
    const auto vanaf = [&](std::size_t i) {
        uit.rest = {qsizetype(i) + 1, qsizetype(r.size() - i), r[i].begin};
    };
    bool beschadigd = false;
    uit.k = leeskop(r.front().bytes, &beschadigd);
    if (beschadigd) {
        vanaf(0);
        return uit;
    }
    if (!uit.k)
        return uit;
    for (std::size_t i = 1; i < r.size(); ++i) {
        QByteArray kaal;
        const controle c = controleer(r[i].bytes, kaal);
        // Every line of a journal with checks has one; version 1 had none.
        if (c == controle::fout || (c == controle::zonder && uit.k->versie != 1) ||
            !leesregel(c == controle::goed ? QByteArrayView(kaal) : r[i].bytes, qsizetype(i) + 1, uit.w)) {
            vanaf(i);
            break;
        }
    }
    return uit;
}

} // namespace

journaalrest journaalrestvan(const QByteArray& journaal) {
    const gelezenjournaal g = leesjournaal(journaal);
    return g.k || g.rest ? g.rest : journaalrest{};
}

leesuitkomst<QString> bewaarjournaalrest(const QString& toernooipad, const QString& jpad,
                                         const QByteArray& journaal, const journaalrest& rest) {
    const auto mislukt = [&](const QString& reden) {
        return leesuitkomst<QString>::mislukt(bestandsfout(
            soort, jpad, QStringLiteral("gebruikt"),
            QStringLiteral("het is vanaf regel %1 beschadigd en wat daarvan niet toegepast kan worden, kan "
                           "niet apart bewaard worden: %2")
                .arg(rest.regel)
                .arg(reden)));
    };
    // A new name each time: an earlier rest (or anything else by that name) stays as it is.
    QFile apart;
    for (int n = 1;; ++n) {
        if (n > 999)
            return mislukt(QStringLiteral("er staan al te veel bewaarde journalen naast het bestand."));
        apart.setFileName(journaalapartpad(toernooipad, n));
        if (apart.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            break;
        const QFileInfo info(apart.fileName());
        if (!info.exists() && !info.isSymLink())
            return mislukt(apart.errorString());
    }
    const QByteArray bytes = journaal.sliced(rest.begin);
    if (const schrijfuitkomst u = voegtoeensync(apart, bytes, apart.fileName(), soort); !u) {
        apart.close();
        apart.remove();
        return mislukt(u.fout());
    }
    apart.close();
    // The journal keeps only what was applied, so a change appended to it later is never behind
    // a damaged line.
    bool gedaan = false;
    if (rest.regel == 1) {
        gedaan = QFile::remove(jpad);
    } else {
        QFile j(jpad);
        gedaan = j.open(QIODevice::ReadWrite) && j.resize(rest.begin) && ::fdatasync(j.handle()) == 0;
    }
    syncmap(jpad);
    if (!gedaan)
        return mislukt(QStringLiteral("het journaal kan niet ingekort worden."));
    const QString hoeveel = rest.regels == 1
                                ? QStringLiteral("1 regel is niet toegepast en bewaard in %1")
                                : QStringLiteral("%2 regels zijn niet toegepast en bewaard in %1");
    return QStringLiteral("Het journaal %1 is vanaf regel %2 beschadigd: %3. Wat daarin stond, staat niet in "
                          "het toernooi; voer het zo nodig opnieuw in.")
        .arg(kaalpad(jpad))
        .arg(rest.regel)
        .arg(hoeveel.arg(kaalpad(apart.fileName())).arg(rest.regels));
}

namespace {

// The same, the journal read from `jpad`.
leesuitkomst<toernooi> pasjournaaltoe(const QByteArray& bestand, const QByteArray& journaal,
                                      const QString& pad, const QString& jpad, journaalrest* rest) {
    const auto weiger = [&](const QString& reden) { return geweigerd(jpad, reden); };
    gelezenjournaal g = leesjournaal(journaal);
    if (rest)
        *rest = g.rest;
    if (g.leeg || g.rest.regel == 1) // nothing to apply
        return toernooivanbytes(bestand, pad);
    if (!g.k)
        return weiger(QStringLiteral("het is geen journaal van dit programma."));
    if (g.k->grootte != bestand.size() || g.k->hash != journaalhash(bestand))
        return weiger(
            QStringLiteral("het hoort niet bij %1, dat sinds het begin van het journaal is gewijzigd. "
                           "Verplaats of verwijder het journaal om het toernooi zonder de "
                           "wijzigingen daarin te openen.")
                .arg(kaalpad(pad)));

    journaalwijzigingen& j = g.w;
    leesuitkomst<toernooi> t = metzetten(bestand, pad, jpad, j.zetten);
    if (t && !j.verloop.empty())
        if (const QString f = pasverlooptoe(t.waarde(), j); !f.isEmpty())
            return weiger(f);
    if (!t || (j.scores.empty() && j.netwerk.empty()))
        return t;
    toernooi& w = t.waarde();
    if (!w.schema)
        return weiger(QStringLiteral("het heeft uitslagen maar het toernooi heeft geen schema."));
    if (const QString f = pasuitslagentoe(w, j); !f.isEmpty())
        return weiger(f);
    // The final round's names follow its results.
    if (w.schema->eindronde.aantal > 0)
        werkeindrondebij(*w.schema, berekeneindronde(*w.schema, w.uitslag, w.punten));
    return t;
}

} // namespace

leesuitkomst<toernooi> pasjournaaltoe(const QByteArray& bestand, const QByteArray& journaal,
                                      const QString& pad, journaalrest* rest) {
    return pasjournaaltoe(bestand, journaal, pad, journaalpad(pad), rest);
}

QString bijnaampad(const QString& pad) {
    QFileInfo info(pad);
    for (int diepte = 0; diepte < 40 && info.isSymLink(); ++diepte)
        info = QFileInfo(info.symLinkTarget());
    if (const QString echt = info.canonicalFilePath(); !echt.isEmpty())
        return echt;
    const QString map = QFileInfo(info.absolutePath()).canonicalFilePath();
    return map.isEmpty() ? info.absoluteFilePath() : QDir(map).filePath(info.fileName());
}

leesuitkomst<toernooimetjournaal> leesmetjournaal(const QString& pad) {
    using uitkomst = leesuitkomst<toernooimetjournaal>;
    toernooimetjournaal uit;
    leesuitkomst<QByteArray> bytes = leesheel(pad, QStringLiteral("toernooibestand"));
    if (!bytes)
        return uitkomst::mislukt(bytes.fout());
    uit.bestand = std::move(bytes).waarde();
    // Named after the file itself, whatever name it was opened by; a journal the program before
    // that left beside the name it was given is taken when the file has none of its own.
    uit.bijnaam = bijnaampad(pad);
    const auto heeftbijbestanden = [](const QString& naam) {
        for (const QString& p : {journaalpad(naam), journaalklaarpad(naam)})
            if (const QFileInfo i(p); i.exists() || i.isSymLink())
                return true;
        return false;
    };
    if (const QString gegeven = QFileInfo(pad).absoluteFilePath();
        gegeven != uit.bijnaam && !heeftbijbestanden(uit.bijnaam) && heeftbijbestanden(gegeven))
        uit.bijnaam = gegeven;
    const QString jpad = journaalpad(uit.bijnaam);
    const QString kpad = journaalklaarpad(uit.bijnaam);
    for (const auto& [p, wat] : {std::pair{kpad, QStringLiteral("het klaarbestand")},
                                 std::pair{jpad, QStringLiteral("het journaal")}})
        if (const QString bezwaar = bijbestandbezwaar(p, wat); !bezwaar.isEmpty())
            return uitkomst::mislukt(
                bestandsfout(QStringLiteral("toernooibestand"), pad, QStringLiteral("geopend"), bezwaar));
    bool metjournaal = QFileInfo::exists(jpad);
    if (QFileInfo::exists(kpad)) {
        uit.verouderd = true;
        const leesuitkomst<QByteArray> klaar = leesheel(kpad, soort, 4096);
        if (metjournaal && klaar && journaalhoortbij(*klaar, uit.bestand))
            metjournaal = false;
    }
    leesuitkomst<toernooi> t = [&] {
        if (!metjournaal)
            return toernooivanbytes(uit.bestand, pad);
        leesuitkomst<QByteArray> j = leesheel(jpad, soort, journaalgrens);
        if (!j)
            return leesuitkomst<toernooi>::mislukt(j.fout());
        leesuitkomst<toernooi> l = pasjournaaltoe(uit.bestand, *j, pad, jpad, &uit.rest);
        if (uit.rest)
            uit.journaalbytes = std::move(j).waarde();
        return l;
    }();
    if (!t)
        return uitkomst::mislukt(t.fout());
    uit.t = std::move(t).waarde();
    uit.journaal = metjournaal;
    return uit;
}

leesuitkomst<toernooi> leestoernooimetjournaal(const QString& pad, QString* melding) {
    leesuitkomst<toernooimetjournaal> l = leesmetjournaal(pad);
    if (!l)
        return leesuitkomst<toernooi>::mislukt(l.fout());
    if (melding && l->rest) {
        const journaalrest& r = l->rest;
        *melding =
            QStringLiteral("Het journaal %1 is vanaf regel %2 beschadigd: %3 niet toegepast (%4 in het "
                           "journaal).")
                .arg(kaalpad(journaalpad(pad)))
                .arg(r.regel)
                .arg(r.regels == 1 ? QStringLiteral("1 regel is")
                                   : QStringLiteral("%1 regels zijn").arg(r.regels))
                .arg(r.regels == 1 ? QStringLiteral("die staat nog") : QStringLiteral("ze staan nog"));
    }
    return std::move(std::move(l).waarde().t);
}

} // namespace wp
