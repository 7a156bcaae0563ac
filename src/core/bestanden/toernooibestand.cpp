#include "bestanden/toernooibestand.h"

#include "basis/heelbestand.h"
#include "bestanden/jsonstroom.h"
#include "bestanden/toernooicontrole.h"
#include "bestanden/toernooieindronde.h"
#include "bestanden/toernooiverloop.h"
#include "bestanden/vastrecord.h"
#include "bestanden/wedstrijdrecord.h"
#include "model/teamnaam.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string_view>
#include <unordered_map>

namespace wp {

QString toernooifilter() {
    return QStringLiteral("TAVO toernooi (*.toernooi)");
}
QString toernooiextensie() {
    return QStringLiteral("toernooi");
}

namespace {

const QString soort = QStringLiteral("toernooibestand");

QString modustekst(bool dubbel) {
    return dubbel ? QStringLiteral("Dubbel") : QStringLiteral("Enkel");
}

bool zelfdepoules(const competitie& a, const competitie& b) {
    for (std::size_t p = 0; p < a.poules.size(); ++p)
        if (a.poules[p].teams != b.poules[p].teams || a.poules[p].dubbel != b.poules[p].dubbel)
            return false;
    return a.clubsuitelkaar == b.clubsuitelkaar && a.reekshoofden == b.reekshoofden &&
           a.aantalpoules == b.aantalpoules && a.aantalvelden == b.aantalvelden && a.optie == b.optie;
}

// The hour and minute parts of a time cell without their filling blanks: "9 :30" is "9:30".
QString tijdtekst(const QString& cel) {
    const qsizetype d = cel.indexOf(QLatin1Char(':'));
    if (d < 0)
        return kaal(cel);
    const QStringView v(cel);
    const QStringView uur = kaal(v.left(d)), minuut = kaal(v.mid(d + 1));
    // Most cells are already without blanks: then the cell itself, shared.
    if (uur.size() == d && minuut.size() == v.size() - d - 1)
        return cel;
    return uur.toString() + QLatin1Char(':') + minuut.toString();
}

QString tijdcel(const QString& tekst) {
    const qsizetype d = tekst.indexOf(QLatin1Char(':'));
    const QString uur = d < 0 ? tekst : tekst.left(d);
    const QString minuut = d < 0 ? QString() : tekst.mid(d + 1);
    return pasbreedte(uur, wedstrijdrecord::breedtes[2]) + QLatin1Char(':') +
           pasbreedte(minuut, wedstrijdrecord::breedtes[3]);
}

// The file is written by hand in one pass: building a QJsonObject per match costs more than the
// whole write may take for the largest schedule. Reading goes through QJsonDocument, so the
// tests read back everything written here.
class jsonschrijver {
public:
    QByteArray uit;

    jsonschrijver& operator<<(const char* ruw) {
        uit.append(ruw, qsizetype(std::strlen(ruw)));
        return *this;
    }
    jsonschrijver& operator<<(qint64 getal) {
        char b[24];
        const auto [eind, fout] = std::to_chars(b, b + sizeof b, getal);
        static_cast<void>(fout);
        uit.append(b, eind - b);
        return *this;
    }
    jsonschrijver& operator<<(bool waar) { return *this << (waar ? "true" : "false"); }
    jsonschrijver& operator<<(const QString& tekst) { return *this << QStringView(tekst); }
    // UTF-8 between quotes; '"', '\' and control characters escaped. Written character by
    // character without a converted copy; a text with a surrogate goes through Qt's converter,
    // so what it makes of a lone one stays as it was.
    jsonschrijver& operator<<(QStringView tekst) {
        for (const QChar c : tekst)
            if (c.isSurrogate())
                return utf8(tekst.toUtf8());
        const qsizetype begin = uit.size();
        uit.resize(begin + 2 + tekst.size() * 6); // the longest a character can become
        char* p = uit.data() + begin;
        *p++ = '"';
        for (const QChar qc : tekst) {
            const char16_t c = qc.unicode();
            if (c < 0x80) {
                p = ascii(p, char(c));
            } else if (c < 0x800) {
                *p++ = char(0xc0 | (c >> 6));
                *p++ = char(0x80 | (c & 0x3f));
            } else {
                *p++ = char(0xe0 | (c >> 12));
                *p++ = char(0x80 | ((c >> 6) & 0x3f));
                *p++ = char(0x80 | (c & 0x3f));
            }
        }
        *p++ = '"';
        uit.resize(p - uit.constData());
        return *this;
    }
    // A key and its value: "naam": waarde.
    template <typename T> jsonschrijver& veld(const char* naam, const T& waarde) {
        uit.append('"');
        *this << naam;
        uit.append("\": ", 3);
        return *this << waarde;
    }
    // One string a line, indented by `inspringen` spaces, the closing bracket one level less.
    void lijst(const QStringList& l, int inspringen) {
        if (l.isEmpty()) {
            uit.append("[]", 2);
            return;
        }
        uit.append("[\n", 2);
        for (qsizetype i = 0; i < l.size(); ++i) {
            uit.append(qsizetype(inspringen), ' ');
            *this << l.at(i);
            *this << (i + 1 < l.size() ? ",\n" : "\n");
        }
        uit.append(qsizetype(inspringen - 4), ' ');
        uit.append(']');
    }

private:
    static char* ascii(char* p, char c) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            *p++ = '\\';
            *p++ = c;
        } else if (u < 0x20) {
            static const char hex[] = "0123456789abcdef";
            for (const char e : {'\\', 'u', '0', '0', hex[u >> 4], hex[u & 15]})
                *p++ = e;
        } else {
            *p++ = c;
        }
        return p;
    }
    // Bytes already in UTF-8, between quotes, escaped as above.
    jsonschrijver& utf8(const QByteArray& b) {
        const qsizetype begin = uit.size();
        uit.resize(begin + 2 + b.size() * 6);
        char* p = uit.data() + begin;
        *p++ = '"';
        for (const char c : b)
            p = ascii(p, c);
        *p++ = '"';
        uit.resize(p - uit.constData());
        return *this;
    }
};

// The parts of the tournament file, each from its key to its closing bracket; the caller writes
// what separates them.

void schrijfopties(jsonschrijver& j, const opties& o) {
    j << "\"opties\": {\n        ";
    j.veld("duurwedstrijd", o.duurwedstrijd) << ",\n        ";
    j.veld("duurpauze", o.duurpauze) << ",\n        ";
    j.veld("beginuur", o.beginuur) << ",\n        ";
    j.veld("beginmin", o.beginmin) << ",\n        ";
    j.veld("uurpauze", o.uurpauze) << ",\n        ";
    j.veld("minpauze", o.minpauze) << ",\n        ";
    j.veld("pauze", o.pauze) << ",\n        ";
    j.veld("meerdaneen", o.meerdaneen);
    // Only a name given is written, so a file without one reads as before.
    if (!o.toernooi.isEmpty()) {
        j << ",\n        ";
        j.veld("toernooi", o.toernooi);
    }
    j << "\n    }";
}

void schrijfloting(jsonschrijver& j, const competitie& c) {
    j << "\"loting\": {\n        ";
    j.veld("clubsuitelkaar", c.clubsuitelkaar) << ",\n        \"reekshoofden\": ";
    j.lijst(c.reekshoofden, 12);
    j << "\n    }";
}

void schrijfpoules(jsonschrijver& j, const competitie& c) {
    j << "\"poules\": [\n";
    for (int p = 1; p <= maxpoules; ++p) {
        const poule& pl = c.poules[std::size_t(p - 1)];
        j << "        {\n            ";
        j.veld("poule", poulenaam(p)) << ",\n            ";
        j.veld("modus", modustekst(pl.dubbel)) << ",\n            \"teams\": ";
        j.lijst(pl.teams, 16);
        j << (p < maxpoules ? "\n        },\n" : "\n        }\n");
    }
    j << "    ]";
}

void schrijfpunten(jsonschrijver& j, const puntentelling& punten) {
    j << "\"punten\": {";
    j.veld("winst", qint64(punten.winst)) << ", ";
    j.veld("gelijk", qint64(punten.gelijk)) << ", ";
    j.veld("verlies", qint64(punten.verlies)) << "}";
}

void schrijfteruggetrokken(jsonschrijver& j, const std::vector<terugtrekking>& terug) {
    j << "\"teruggetrokken\": [";
    for (std::size_t i = 0; i < terug.size(); ++i) {
        j << (i == 0 ? "\n        {" : ",\n        {");
        j.veld("poule", poulenaam(terug[i].poule)) << ", ";
        j.veld("team", qint64(terug[i].team)) << ", \"score\": [" << qint64(terug[i].score.score1) << ", "
                                              << qint64(terug[i].score.score2) << "]}";
    }
    j << "\n    ]";
}

// The team lists of the schedule, one pool a line.
void schrijfschemateams(jsonschrijver& j, const std::vector<QStringList>& teams) {
    j << "\"teams\": [";
    for (std::size_t p = 0; p < teams.size(); ++p) {
        j << (p == 0 ? "\n            " : ",\n            ");
        j.lijst(teams[p], 16);
    }
    j << (teams.empty() ? "]" : "\n        ]");
}

// The first `n` rows: the pool matches.
void schrijfwedstrijden(jsonschrijver& j, const speelschema& s, std::size_t n) {
    // The pool letters once, not per match.
    std::array<QString, maxpoules + 1> letters;
    for (int p = 1; p <= maxpoules; ++p)
        letters[std::size_t(p)] = poulenaam(p);
    const auto letter = [&letters](int p) {
        return p >= 1 && p <= maxpoules ? letters[std::size_t(p)] : poulenaam(p);
    };
    j << "\"wedstrijden\": [";
    for (std::size_t i = 0; i < n; ++i) {
        const schemarij& r = s.rijen[i];
        const wedstrijdsleutel& k = s.sleutels[i];
        j << (i == 0 ? "\n            {" : ",\n            {");
        // The row's own number: a cell cut to its record's width would name another match.
        j << "\"nr\": \"" << qint64(i + 1) << "\", ";
        j.veld("ronde", kaal(QStringView(r[1]))) << ", ";
        j.veld("tijd", tijdtekst(r[2])) << ", ";
        j.veld("poule", letter(k.poule)) << ", ";
        j.veld("veld", kaal(QStringView(r[4]))) << ", ";
        j.veld("speler1", qint64(k.speler1)) << ", ";
        j.veld("speler2", qint64(k.speler2)) << ", ";
        j.veld("keer", qint64(k.keer)) << "}";
    }
    j << (n == 0 ? "]" : "\n        ]");
}

void schrijfbeslist(jsonschrijver& j, const std::vector<gelijkbeslissing>& beslist) {
    j << "\"beslist\": [";
    for (std::size_t i = 0; i < beslist.size(); ++i) {
        j << (i == 0 ? "\n            {" : ",\n            {");
        j.veld("poule", poulenaam(beslist[i].poule)) << ", \"volgorde\": [";
        for (std::size_t k = 0; k < beslist[i].volgorde.size(); ++k)
            j << (k == 0 ? "" : ", ") << qint64(beslist[i].volgorde[k]);
        j << "]}";
    }
    j << "\n        ]";
}

// The schedule of `t`, whose first `n` rows are the pool matches.
void schrijfschema(jsonschrijver& j, const toernooi& t, std::size_t n) {
    const speelschema& s = *t.schema;
    j << "{\n        ";
    schrijfschemateams(j, s.teams);
    j << ",\n        ";
    schrijfwedstrijden(j, s, n);
    if (s.eindronde.aantal > 0)
        j << ",\n        \"eindronde\": " << eindrondejson(s, t.uitslag, t.punten, 8).constData();
    // Settled ties only when there are any: without them the file reads as it always did.
    if (!s.beslist.empty()) {
        j << ",\n        ";
        schrijfbeslist(j, s.beslist);
    }
    j << "\n    }";
}

// Results of the first `n` rows in match order; one without a match in the schedule cannot be
// read back and is not written.
void schrijfuitslagen(jsonschrijver& j, const uitslagen& alle, const wedstrijdindex& index, std::size_t n) {
    // In match order through a flat table by row instead of a sort.
    std::vector<std::optional<uitslag>> oprij(n);
    std::size_t aantal = 0;
    for (const auto& [k, u] : alle)
        if (const std::optional<std::size_t> rij = index.zoek(k); rij && *rij < n && !oprij[*rij]) {
            oprij[*rij] = u;
            ++aantal;
        }
    std::vector<std::pair<std::size_t, uitslag>> opnummer;
    opnummer.reserve(aantal);
    for (std::size_t i = 0; i < n; ++i)
        if (oprij[i])
            opnummer.emplace_back(i, *oprij[i]);
    j << "    \"uitslagen\": [";
    for (std::size_t i = 0; i < opnummer.size(); ++i) {
        j << (i == 0 ? "\n        {" : ",\n        {");
        j.veld("nr", qint64(opnummer[i].first + 1)) << ", \"score\": [" << qint64(opnummer[i].second.score1)
                                                    << ", " << qint64(opnummer[i].second.score2) << "]}";
    }
    j << (opnummer.empty() ? "]" : "\n    ]");
}

// The network's history, by match number like the results, as a key after the results, only when
// there is any; an entry whose match left the schedule is not written. Files without it are read
// as having none.
void schrijfnetwerk(jsonschrijver& j, const netwerkgeschiedenis& netwerk, const speelschema& s,
                    const wedstrijdindex& index, std::size_t n) {
    // A final-round match is looked up among the rows after the pools' (the index knows pools only).
    const std::size_t rijen = std::min(s.rijen.size(), s.sleutels.size());
    const auto rijvan = [&](const wedstrijdsleutel& k) -> std::optional<std::size_t> {
        if (!iseindsleutel(k))
            return index.zoek(k);
        for (std::size_t i = n; i < rijen; ++i)
            if (s.sleutels[i] == k)
                return i;
        return std::nullopt;
    };
    bool eerste = true;
    for (const netwerkinvoer& g : netwerk) {
        const std::optional<std::size_t> rij = rijvan(g.sleutel);
        if (!rij || *rij >= rijen)
            continue;
        j << (eerste ? ",\n    \"netwerk\": [\n        {" : ",\n        {");
        eerste = false;
        j.veld("tijd", g.tijd) << ", ";
        j.veld("link", g.link) << ", ";
        j.veld("adres", g.adres) << ", ";
        j.veld("nr", qint64(*rij + 1)) << ", \"score\": ";
        if (g.score)
            j << "[" << qint64(g.score->score1) << ", " << qint64(g.score->score2) << "], ";
        else
            j << "null, ";
        if (g.score && g.score->heeftbeslissing())
            j << "\"beslissing\": [" << qint64(g.score->beslissing1) << ", " << qint64(g.score->beslissing2)
              << "], ";
        j.veld("id", g.id) << "}";
    }
    if (!eerste)
        j << "\n    ]";
}

} // namespace

bool toernooi::operator==(const toernooi& o) const {
    return zelfdepoules(wedstrijd, o.wedstrijd) && wedstrijd.eindronde == o.wedstrijd.eindronde &&
           punten == o.punten && schema == o.schema && uitslag == o.uitslag && netwerk == o.netwerk &&
           teruggetrokkenvan(*this) == teruggetrokkenvan(o) && scorebord == o.scorebord && avond == o.avond &&
           verloop == o.verloop && zaal == o.zaal;
}

const std::vector<terugtrekking>& teruggetrokkenvan(const toernooi& t) {
    return t.schema ? t.schema->teruggetrokken : t.teruggetrokken;
}

toernooi samengesteld(const toernooidelen& d, bool metschema) {
    toernooi t{d.wedstrijd, d.punten, std::nullopt, {}, {}};
    t.teruggetrokken = d.schema ? d.schema->teruggetrokken : d.teruggetrokken;
    t.scorebord = d.scorebord;
    t.zaal = d.zaal;
    if (metschema) {
        t.schema = d.schema;
        t.uitslag = d.uitslag;
        t.netwerk = d.netwerk;
    }
    return t;
}

QByteArray toernooibytes(const toernooi& t) {
    const competitie& c = t.wedstrijd;
    jsonschrijver j;
    j.uit.reserve(t.schema ? qsizetype(t.schema->rijen.size()) * 160 + 4096 : 4096);
    j << "{\n    ";
    j.veld("versie", qint64(toernooiversie)) << ",\n    ";
    schrijfopties(j, c.optie);
    j << ",\n    ";
    j.veld("aantalpoules", qint64(c.aantalpoules)) << ",\n    ";
    j.veld("aantalvelden", qint64(c.aantalvelden)) << ",\n    ";
    schrijfloting(j, c);
    j << ",\n    ";
    schrijfpoules(j, c);
    j << ",\n    ";
    schrijfpunten(j, t.punten);
    j << ",\n    ";
    // The final round's settings only when set: without them the file reads as it always did.
    if (c.eindronde != eindrondeinstelling{})
        j << "\"eindronde\": " << eindrondeinstellingjson(c.eindronde).constData() << ",\n    ";
    // Withdrawn teams only when there are any, and written with or without the schedule, so the
    // journal carries a withdrawal as one of its top-level keys.
    if (const std::vector<terugtrekking>& terug = teruggetrokkenvan(t); !terug.empty()) {
        schrijfteruggetrokken(j, terug);
        j << ",\n    ";
    }
    // Likewise the scoreboard page, only once one is chosen.
    if (!t.scorebord.isEmpty())
        j.veld("scorebord", t.scorebord) << ",\n    ";
    // The venue's network only once it was served.
    if (t.zaal != zaalinstelling{})
        j << "\"zaal\": " << QJsonDocument(zaaljson(t.zaal)).toJson(QJsonDocument::Compact).constData()
          << ",\n    ";
    // The live evening only once it has settings or steps, one step a line.
    if (t.avond != avondinstelling{})
        j << "\"avond\": " << avondbytes(t.avond).constData() << ",\n    ";
    if (!t.verloop.empty()) {
        j << "\"verloop\": [";
        for (std::size_t i = 0; i < t.verloop.size(); ++i)
            j << (i == 0 ? "\n        " : ",\n        ") << verloopstapbytes(t.verloop[i]).constData();
        j << "\n    ],\n    ";
    }
    j << "\"schema\": ";
    if (!t.schema) {
        j << "null,\n    \"uitslagen\": []\n}\n";
        return j.uit;
    }
    const speelschema& s = *t.schema;
    // The pool matches; the final round's follow them.
    const std::size_t n = std::min({poulewedstrijden(s), s.rijen.size(), s.sleutels.size()});
    schrijfschema(j, t, n);
    j << ",\n";
    const wedstrijdindex index(s);
    schrijfuitslagen(j, t.uitslag, index, n);
    schrijfnetwerk(j, t.netwerk, s, index, n);
    j << "\n}\n";
    return j.uit;
}

schrijfuitkomst schrijftoernooi(const QString& pad, const toernooi& t) {
    // What the reader would refuse is not written: the previous file stays.
    if (const QString f = toernooifout(t); !f.isEmpty())
        return schrijfuitkomst::mislukt(bestandsfout(soort, pad, QStringLiteral("geschreven"), f));
    return schrijftoernooibytes(pad, toernooibytes(t));
}

schrijfuitkomst schrijftoernooibytes(const QString& pad, const QByteArray& bytes) {
    return schrijfheel(pad, bytes, soort);
}

namespace {

// Where a value stands in the file: a text, or a function that makes it, so that the hundreds of
// thousands of places in a large file are only made into text for the one in a message.
inline const QString& plektekst(const QString& plek) {
    return plek;
}
template <typename F> QString plektekst(const F& maak) {
    return maak();
}

// Reads the document field by field and keeps the first problem, named by its place in the file
// ("poules[2].teams[0]").
class lezer {
public:
    QString fout;
    bool goed() const { return fout.isEmpty(); }

    // The field `naam` (a QString or a QLatin1StringView) of `o`.
    template <typename N, typename P> QJsonValue veld(const QJsonObject& o, const N& naam, const P& plek) {
        QJsonValue v = o.value(naam);
        if (v.isUndefined() && goed())
            fout = QStringLiteral("\"%1\" ontbreekt.").arg(plektekst(plek));
        return v;
    }
    template <typename P> QString tekst(const QJsonValue& v, const P& plek) {
        return als(v, plek, QJsonValue::String, u"een tekst",
                   [](const QJsonValue& x) { return x.toString(); });
    }
    template <typename P> bool waarheid(const QJsonValue& v, const P& plek) {
        return als(v, plek, QJsonValue::Bool, u"true of false",
                   [](const QJsonValue& x) { return x.toBool(); });
    }
    template <typename P> int getal(const QJsonValue& v, const P& plek, int van, int tot) {
        if (!goed() || v.isUndefined())
            return van;
        const double d = v.toDouble();
        if (!v.isDouble() || std::floor(d) != d) {
            eis(false, v, plek, u"een geheel getal");
            return van;
        }
        if (d < van || d > tot)
            return buitenbereik(plek, QString::number(d, 'g', 15), van, tot);
        return int(d);
    }
    // A number the streaming parse took (a whole number, present): only its range.
    template <typename P> int getal(std::int32_t x, const P& plek, int van, int tot) {
        if (!goed())
            return van;
        if (x < van || x > tot)
            return buitenbereik(plek, QString::number(x), van, tot);
        return x;
    }
    // A number outside van..tot: the message, and `van` in its place.
    template <typename P> int buitenbereik(const P& plek, const QString& waarde, int van, int tot) {
        fout = QStringLiteral("\"%1\" is %2; dat moet %3 tot en met %4 zijn.")
                   .arg(plektekst(plek), waarde, QString::number(van), QString::number(tot));
        return van;
    }
    template <typename P> QJsonArray lijst(const QJsonValue& v, const P& plek) {
        return als(v, plek, QJsonValue::Array, u"een lijst", [](const QJsonValue& x) { return x.toArray(); });
    }
    template <typename P> QJsonObject object(const QJsonValue& v, const P& plek) {
        return als(v, plek, QJsonValue::Object, u"een object",
                   [](const QJsonValue& x) { return x.toObject(); });
    }
    template <typename P> QStringList teksten(const QJsonValue& v, const P& plek) {
        QStringList uit;
        const QJsonArray a = lijst(v, plek);
        uit.reserve(a.size());
        for (qsizetype i = 0; i < a.size() && goed(); ++i)
            uit.append(tekst(a.at(i), [&] { return plektekst(plek) + QStringLiteral("[%1]").arg(i); }));
        return uit;
    }
    // Keeps the first reason; an empty one is no reason.
    void weiger(const QString& reden) {
        if (goed() && !reden.isEmpty())
            fout = reden;
    }

private:
    // `v` converted by `naar` (a value of another kind as the converter makes it), after checking
    // that it is of the kind `soort`, which `wat` names in the message.
    template <typename P, typename F>
    auto als(const QJsonValue& v, const P& plek, QJsonValue::Type soort, QStringView wat, const F& naar) {
        eis(v.type() == soort, v, plek, wat);
        return naar(v);
    }
    // A value of the wrong kind: the first error is kept, and a missing value was told by veld().
    template <typename P> void eis(bool juist, const QJsonValue& v, const P& plek, QStringView wat) {
        if (!juist && !v.isUndefined())
            weiger(QStringLiteral("\"%1\" moet %2 zijn.").arg(plektekst(plek), wat));
    }
};

int regelvan(const QByteArray& bytes, int positie) {
    return int(std::count(bytes.cbegin(), bytes.cbegin() + std::clamp<qsizetype>(positie, 0, bytes.size()),
                          '\n')) +
           1;
}

// The two long lists (schema.wedstrijden, uitslagen) read straight from the file's bytes by a
// streaming parse of their plain form; the rest of the document, small, from what is left.
struct stroomlijsten {
    const QByteArray& bytes;
    jsonstroom::bereik wedstrijden;
    jsonstroom::bereik uitslagen;
    jsonstroom::lezer lezervan(jsonstroom::bereik r) const {
        return {bytes.constData() + r.begin, bytes.constData() + r.eind};
    }
};

// What the streaming parse does not take: the caller reads the whole file with the full parser
// again, which gives the message if there is one.
void nietgenomen(lezer& l) {
    l.weiger(QStringLiteral("-"));
}

// A match's or a result's fields from the document.
struct objectbron {
    lezer& l;
    QJsonObject m;
    template <typename P> QJsonValue waarde(const char* naam, const P& plek) const {
        return l.veld(m, QLatin1StringView(naam), plek);
    }
    template <typename P> QString tekst(const char* naam, const P& plek) const {
        return l.tekst(waarde(naam, plek), plek);
    }
    template <typename P> QJsonArray lijst(const char* naam, const P& plek) const {
        return l.lijst(waarde(naam, plek), plek);
    }
};

// The same fields from the streaming parse, which took them only when present and of their kind.
template <std::size_t N> struct stroombron {
    const std::array<std::string_view, N>& namen;
    std::array<QString, N> teksten{};
    std::array<std::int32_t, N> getallen{};
    std::size_t plek(const char* naam) const {
        // The callers name the fields by the same literals as `namen`, mostly merged into one.
        for (std::size_t i = 0; i < N; ++i)
            if (namen[i].data() == naam)
                return i;
        return std::size_t(std::find(namen.begin(), namen.end(), std::string_view(naam)) - namen.begin());
    }
    template <typename P> std::int32_t waarde(const char* naam, const P&) const {
        return getallen[plek(naam)];
    }
    template <typename P> QString tekst(const char* naam, const P&) const { return teksten[plek(naam)]; }
    // The score: two numbers.
    struct paar {
        std::int32_t a, b;
        qsizetype size() const { return 2; }
        std::int32_t at(qsizetype k) const { return k == 0 ? a : b; }
    };
    template <typename P> paar lijst(const char* naam, const P&) const {
        const std::size_t k = plek(naam);
        return {getallen[k], getallen[k + 1]};
    }
};

// Keys of a few letters compared in place: a call to memcmp costs more than the key.
bool zelfdesleutel(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// One object of the fields `namen`, each once and nothing else: the first `teksten` of them texts,
// the others whole numbers, a field named in `paren` a list of exactly two (taking its own and the
// next place in `getal`).
template <std::size_t N>
bool leesstroomobject(jsonstroom::lezer& p, const std::array<std::string_view, N>& namen, std::size_t teksten,
                      std::string_view paren, std::array<std::string_view, N>& tekst,
                      std::array<std::int32_t, N>& getal) {
    static_assert(N < 32);
    if (!p.teken('{'))
        return false;
    std::uint32_t gezien = 0;
    std::size_t volgende = 0; // the writer's order is tried first
    do {
        std::string_view k;
        if (!p.tekst(k) || !p.teken(':'))
            return false;
        const auto zelfde = [k](std::string_view naam) { return zelfdesleutel(naam, k); };
        const std::size_t i =
            volgende < N && zelfde(namen[volgende])
                ? volgende
                : std::size_t(std::find_if(namen.begin(), namen.end(), zelfde) - namen.begin());
        volgende = i + 1;
        if (i == N || (gezien & (1u << i)) != 0)
            return false;
        gezien |= 1u << i;
        if (i < teksten) {
            if (!p.tekst(tekst[i]))
                return false;
        } else if (zelfdesleutel(k, paren)) {
            if (i + 1 >= N || !p.teken('[') || !p.geheel(getal[i]) || !p.teken(',') ||
                !p.geheel(getal[i + 1]) || !p.teken(']'))
                return false;
            if ((gezien & (1u << (i + 1))) != 0)
                return false;
            gezien |= 1u << (i + 1);
            volgende = i + 2;
        } else if (!p.geheel(getal[i])) {
            return false;
        }
    } while (p.teken(','));
    return p.teken('}') && gezien == (1u << N) - 1;
}

// Walks the list `p` reads, `lees(p, i)` reading element i; at most `grens` elements.
template <typename F> void leesstroomlijst(lezer& l, jsonstroom::lezer p, qint64 grens, const F& lees) {
    if (!p.teken('['))
        return nietgenomen(l);
    if (p.teken(']')) {
        if (!p.klaar())
            nietgenomen(l);
        return;
    }
    for (qint64 i = 0;; ++i) {
        if (i >= grens || !lees(p, qsizetype(i)))
            return nietgenomen(l);
        if (!l.goed())
            return;
        if (p.teken(','))
            continue;
        if (!p.teken(']') || !p.klaar())
            nietgenomen(l);
        return;
    }
}

// The place of the field `naam` of element `i` of the list `lijst` ("uitslagen[3].nr"), made only
// for a message.
struct veldplek {
    const char* lijst;
    qsizetype i;
    const char* naam;
    QString operator()() const {
        return QLatin1String(lijst) + QStringLiteral("[%1].").arg(i) + QLatin1String(naam);
    }
};

// The schedule's rows built match by match, from the document or from the streaming parse.
struct schemabouw {
    explicit schemabouw(speelschema& schema) : s(schema) {}
    speelschema& s;
    // Every identity a file can hold, flat: pool, both positions (at most maxteamsperpoule) and
    // leg. 0 is unseen, else the row + 1.
    std::vector<qint32> gezien =
        std::vector<qint32>(std::size_t(maxpoules) * maxteamsperpoule * maxteamsperpoule * 2, 0);
    // Cells that repeat (rounds, times, pool letters, fields, team names) are made once and shared,
    // as a generation shares them: a schedule holds far fewer distinct texts than cells.
    std::array<std::vector<QString>, maxpoules> teamcellen;
    std::array<QHash<QString, QString>, 4> cellen; // round, time, pool letter, field

    template <typename F> QString gedeeld(std::size_t kolom, const QString& tekst, const F& maak) {
        QHash<QString, QString>& c = cellen[kolom];
        if (const auto it = c.constFind(tekst); it != c.cend())
            return *it;
        return *c.insert(tekst, maak());
    }

    void reserveer(std::size_t n) {
        s.rijen.reserve(n);
        s.sleutels.reserve(n);
    }

    // Match `i` (0-based) with the fields of `m`; the first problem stays in `l`.
    template <typename Bron> void voegtoe(lezer& l, const Bron& m, qsizetype i) {
        const auto plek = [i](const char* naam) { return veldplek{"schema.wedstrijden", i, naam}; };
        const auto deel = [&](const char* naam) { return m.tekst(naam, plek(naam)); };
        const QString nr = deel("nr"), ronde = deel("ronde"), tijd = deel("tijd"), letter = deel("poule"),
                      veld = deel("veld");
        if (!l.goed() || !cellenpassen(l, i, nr, ronde, tijd, veld))
            return;
        const int poule = poulevan(l, i, letter);
        if (poule == 0)
            return;
        const int n = int(s.teams[std::size_t(poule - 1)].size());
        const int a = positie(l, m, plek("speler1"), letter, n);
        const int b = positie(l, m, plek("speler2"), letter, n);
        const int keer = l.getal(m.waarde("keer", plek("keer")), plek("keer"), 1, 2);
        if (!l.goed())
            return;
        if (a == b) {
            l.weiger(QStringLiteral("wedstrijd %1 laat team %2 tegen zichzelf spelen.").arg(i + 1).arg(a));
            return;
        }
        const wedstrijdsleutel k{poule, a, b, keer};
        qint32& eerder = eerderevan(k);
        if (eerder != 0) {
            l.weiger(QStringLiteral("wedstrijd %1 is dezelfde wedstrijd als wedstrijd %2.")
                         .arg(i + 1)
                         .arg(eerder));
            return;
        }
        eerder = qint32(i + 1);
        // A number the program before cut to three digits is the row's own.
        voegrijtoe(k, nr.size() == 3 && i >= 999 ? QString::number(i + 1) : nr, ronde, tijd, letter, veld);
    }

private:
    // Only what the schedule keeps exactly: a label that is not the row's number would have a
    // result typed for it land on another match. Checked first without the place, which is only
    // made for the message.
    static bool cellenpassen(lezer& l, qsizetype i, const QString& nr, const QString& ronde,
                             const QString& tijd, const QString& veld) {
        const auto plek = [i](const char* naam) { return veldplek{"schema.wedstrijden", i, naam}(); };
        l.weiger(nummerfout(nr, std::size_t(i)));
        if (!celfout(ronde, 6, {}).isEmpty())
            l.weiger(celfout(ronde, 6, plek("ronde")));
        if (!tijdfout(tijd, {}).isEmpty())
            l.weiger(tijdfout(tijd, plek("tijd")));
        if (!celfout(veld, wedstrijdrecord::breedtes[4], {}).isEmpty())
            l.weiger(celfout(veld, wedstrijdrecord::breedtes[4], plek("veld")));
        return l.goed();
    }

    // The pool of match `i`: one of the schedule's pool letters, poulenaam(1) being "A"; 0 when
    // `letter` is none of them, told in `l`.
    int poulevan(lezer& l, qsizetype i, const QString& letter) const {
        const char16_t eerste = letter.size() == 1 ? letter[0].unicode() : u'\0';
        const int poule = eerste >= u'A' && eerste < u'A' + int(s.teams.size()) ? eerste - u'A' + 1 : 0;
        if (poule == 0)
            l.weiger(QStringLiteral(
                         "wedstrijd %1 hoort bij poule \"%2\", het schema heeft de poules A tot en met %3.")
                         .arg(i + 1)
                         .arg(zonderstuurtekens(letter), poulenaam(int(s.teams.size()))));
        return poule;
    }

    // A team's position in the pool `letter` of `n` teams, from the field at `plek`.
    template <typename Bron>
    static int positie(lezer& l, const Bron& m, const veldplek& plek, const QString& letter, int n) {
        const auto v = m.waarde(plek.naam, plek);
        const int x = l.getal(v, plek, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        if (l.goed() && (x < 1 || x > n))
            l.weiger(
                QStringLiteral("wedstrijd %1 noemt team %2 van poule %3, die poule heeft %4 teams in het "
                               "schema.")
                    .arg(plek.i + 1)
                    .arg(x)
                    .arg(letter)
                    .arg(n));
        return x;
    }

    // Where the identity `k` was seen: 0 when not yet, else its row + 1.
    qint32& eerderevan(const wedstrijdsleutel& k) {
        return gezien[((std::size_t(k.poule - 1) * maxteamsperpoule + std::size_t(k.speler1 - 1)) *
                           maxteamsperpoule +
                       std::size_t(k.speler2 - 1)) *
                          2 +
                      std::size_t(k.keer - 1)];
    }

    // The row of the match `k` with the cells as read.
    void voegrijtoe(const wedstrijdsleutel& k, const QString& nr, const QString& ronde, const QString& tijd,
                    const QString& letter, const QString& veld) {
        const QStringList& pt = s.teams[std::size_t(k.poule - 1)];
        std::vector<QString>& namen = teamcellen[std::size_t(k.poule - 1)];
        if (namen.empty())
            for (const QString& naam : pt)
                namen.push_back(pasbreedte(naam, wedstrijdrecord::breedtes[6]));
        s.rijen.push_back(
            schemarij{nr.leftJustified(wedstrijdrecord::breedtes[0]),
                      gedeeld(0, ronde, [&] { return ronde.leftJustified(wedstrijdrecord::breedtes[1]); }),
                      gedeeld(1, tijd, [&] { return tijdcel(tijd); }),
                      gedeeld(2, letter, [&] { return pasbreedte(letter, wedstrijdrecord::breedtes[5]); }),
                      gedeeld(3, veld, [&] { return pasbreedte(veld, wedstrijdrecord::breedtes[4]); }),
                      namen[std::size_t(k.speler1 - 1)], namen[std::size_t(k.speler2 - 1)]});
        s.sleutels.push_back(k);
    }
};

constexpr std::array<std::string_view, 8> wedstrijdvelden{"nr",   "ronde",   "tijd",    "poule",
                                                          "veld", "speler1", "speler2", "keer"};

// schema.wedstrijden by the streaming parse.
void leeswedstrijden(lezer& l, const stroomlijsten& stroom, schemabouw& bouw) {
    const qint64 grens = maxwedstrijden(bouw.s.teams);
    // Room for every match at once, counted by the objects' opening braces.
    const char* begin = stroom.bytes.constData() + stroom.wedstrijden.begin;
    bouw.reserveer(std::size_t(std::min<qint64>(
        grens, std::count(begin, begin + (stroom.wedstrijden.eind - stroom.wedstrijden.begin), '{'))));
    // The same short texts recur in every round: one QString each.
    std::array<std::unordered_map<std::string_view, QString>, 4> eerder;
    const auto tekst = [&eerder](std::size_t kolom, std::string_view v) {
        auto [it, nieuw] = eerder[kolom].try_emplace(v);
        if (nieuw)
            it->second = QString::fromLatin1(v.data(), qsizetype(v.size()));
        return it->second;
    };
    stroombron<8> m{wedstrijdvelden};
    std::array<std::string_view, 8> t;
    leesstroomlijst(l, stroom.lezervan(stroom.wedstrijden), grens, [&](jsonstroom::lezer& p, qsizetype i) {
        if (!leesstroomobject(p, wedstrijdvelden, 5, {}, t, m.getallen))
            return false;
        m.teksten[0] = QString::fromLatin1(t[0].data(), qsizetype(t[0].size()));
        for (std::size_t k = 1; k < 5; ++k)
            m.teksten[k] = tekst(k - 1, t[k]);
        bouw.voegtoe(l, m, i);
        return true;
    });
}

// schema.teams: the team list of every pool of the schedule.
void leesschemateams(lezer& l, const QJsonObject& o, speelschema& s) {
    const QJsonArray teams = l.lijst(l.veld(o, QStringLiteral("teams"), QStringLiteral("schema.teams")),
                                     QStringLiteral("schema.teams"));
    if (l.goed() && (teams.isEmpty() || teams.size() > maxpoules))
        l.weiger(QStringLiteral("\"schema.teams\" heeft %1 poules; dat moet 1 tot en met %2 zijn.")
                     .arg(teams.size())
                     .arg(maxpoules));
    for (qsizetype p = 0; p < teams.size() && l.goed(); ++p)
        s.teams.push_back(l.teksten(teams.at(p), QStringLiteral("schema.teams[%1]").arg(p)));
    for (std::size_t p = 0; p < s.teams.size() && l.goed(); ++p)
        if (s.teams[p].size() > maxteamsperpoule)
            l.weiger(QStringLiteral("\"schema.teams[%1]\" heeft %2 teams; een poule heeft er hoogstens %3.")
                         .arg(p)
                         .arg(s.teams[p].size())
                         .arg(maxteamsperpoule));
}

// schema.wedstrijden, from the document or, with `stroom`, by the streaming parse.
void leesschemawedstrijden(lezer& l, const QJsonObject& o, speelschema& s, const stroomlijsten* stroom) {
    const QJsonArray w =
        l.lijst(l.veld(o, QStringLiteral("wedstrijden"), QStringLiteral("schema.wedstrijden")),
                QStringLiteral("schema.wedstrijden"));
    if (l.goed() && w.size() > maxwedstrijden(s.teams))
        l.weiger(QStringLiteral("het schema heeft %1 wedstrijden; de poules kunnen er hoogstens %2 spelen.")
                     .arg(w.size())
                     .arg(maxwedstrijden(s.teams)));
    if (!l.goed())
        return;
    schemabouw bouw(s);
    if (stroom) {
        if (!w.isEmpty())
            return nietgenomen(l);
        leeswedstrijden(l, *stroom, bouw);
    } else {
        bouw.reserveer(std::size_t(w.size()));
        for (qsizetype i = 0; i < w.size() && l.goed(); ++i)
            bouw.voegtoe(
                l,
                objectbron{
                    l, l.object(w.at(i), [i] { return QStringLiteral("schema.wedstrijden[%1]").arg(i); })},
                i);
    }
}

// Tie `i` settled by the organiser: a pool of the schedule `s` and two or more of its positions,
// each once; appended to its settled ties.
void leesbeslissing(lezer& l, const QJsonValue& v, qsizetype i, speelschema& s) {
    const QString plek = QStringLiteral("schema.beslist[%1]").arg(i);
    const QJsonObject bo = l.object(v, plek);
    const QString letter = l.tekst(l.veld(bo, QStringLiteral("poule"), plek + QStringLiteral(".poule")),
                                   plek + QStringLiteral(".poule"));
    const QJsonArray volgorde =
        l.lijst(l.veld(bo, QStringLiteral("volgorde"), plek + QStringLiteral(".volgorde")),
                plek + QStringLiteral(".volgorde"));
    if (!l.goed())
        return;
    gelijkbeslissing g;
    for (int p = 1; p <= int(s.teams.size()); ++p)
        if (poulenaam(p) == letter)
            g.poule = p;
    if (poulenaam(g.poule) != letter || g.poule > int(s.teams.size())) {
        l.weiger(QStringLiteral("\"%1.poule\" is \"%2\", het schema heeft de poules A tot en met %3.")
                     .arg(plek, letter, poulenaam(int(s.teams.size()))));
        return;
    }
    const int n = int(s.teams[std::size_t(g.poule - 1)].size());
    for (qsizetype k = 0; k < volgorde.size() && l.goed(); ++k) {
        const int t =
            l.getal(volgorde.at(k), plek + QStringLiteral(".volgorde[%1]").arg(k), 1, std::max(1, n));
        if (l.goed() && std::find(g.volgorde.begin(), g.volgorde.end(), t) != g.volgorde.end())
            l.weiger(QStringLiteral("\"%1.volgorde\" noemt team %2 twee keer.").arg(plek).arg(t));
        g.volgorde.push_back(t);
    }
    if (l.goed() && g.volgorde.size() < 2)
        l.weiger(QStringLiteral("\"%1.volgorde\" moet minstens twee teams noemen.").arg(plek));
    s.beslist.push_back(std::move(g));
}

void leesschema(lezer& l, const QJsonObject& o, toernooi& t, const stroomlijsten* stroom) {
    speelschema s;
    leesschemateams(l, o, s);
    leesschemawedstrijden(l, o, s, stroom);
    if (const QJsonValue b = o.value(QStringLiteral("beslist")); !b.isUndefined() && l.goed()) {
        const QJsonArray beslist = l.lijst(b, QStringLiteral("schema.beslist"));
        for (qsizetype i = 0; i < beslist.size() && l.goed(); ++i)
            leesbeslissing(l, beslist.at(i), i, s);
    }
    if (l.goed())
        t.schema = std::move(s);
}

// Result `i` (0-based) with the fields of `o`; `gezien` flags the matches that have one.
template <typename Bron>
void leesuitslag(lezer& l, const Bron& o, qsizetype i, toernooi& t, std::vector<bool>& gezien) {
    const std::size_t aantal = t.schema ? t.schema->rijen.size() : 0;
    const auto plekvan = [i](const char* naam) { return veldplek{"uitslagen", i, naam}; };
    const int nr = l.getal(o.waarde("nr", plekvan("nr")), plekvan("nr"), std::numeric_limits<int>::min(),
                           std::numeric_limits<int>::max());
    const auto score = o.lijst("score", plekvan("score"));
    if (!l.goed())
        return;
    if (nr < 1 || std::size_t(nr) > aantal) {
        l.weiger(
            QStringLiteral("uitslag %1 hoort bij wedstrijd %2, maar het schema heeft de wedstrijden 1 tot en "
                           "met %3.")
                .arg(i + 1)
                .arg(nr)
                .arg(aantal));
        return;
    }
    if (gezien[std::size_t(nr)]) {
        l.weiger(QStringLiteral("wedstrijd %1 heeft meer dan een uitslag.").arg(nr));
        return;
    }
    gezien[std::size_t(nr)] = true;
    if (score.size() != 2) {
        l.weiger(QStringLiteral("de score van wedstrijd %1 moet twee getallen hebben.").arg(nr));
        return;
    }
    const int s1 = l.getal(score.at(0), plekvan("score[0]"), 0, maxscore);
    const int s2 = l.getal(score.at(1), plekvan("score[1]"), 0, maxscore);
    if (!l.goed())
        return;
    t.uitslag.emplace(t.schema->sleutels[std::size_t(nr - 1)], uitslag{s1, s2});
}

// The score takes two places; its second is named by nothing a key can be.
constexpr std::array<std::string_view, 3> uitslagvelden{"nr", "score", "\x01"};

void leesuitslagen(lezer& l, const QJsonArray& a, toernooi& t, const stroomlijsten* stroom) {
    const std::size_t aantal = t.schema ? t.schema->rijen.size() : 0;
    if (!a.isEmpty() && !t.schema) {
        l.weiger(QStringLiteral("er zijn uitslagen maar geen schema."));
        return;
    }
    std::vector<bool> gezien(aantal + 1, false);
    if (!stroom) {
        for (qsizetype i = 0; i < a.size() && l.goed(); ++i)
            leesuitslag(
                l, objectbron{l, l.object(a.at(i), [i] { return QStringLiteral("uitslagen[%1]").arg(i); })},
                i, t, gezien);
        return;
    }
    if (!t.schema || !a.isEmpty())
        return nietgenomen(l);
    stroombron<3> o{uitslagvelden};
    std::array<std::string_view, 3> geen;
    // More results than matches cannot all be read.
    leesstroomlijst(l, stroom->lezervan(stroom->uitslagen), qint64(aantal) + 1,
                    [&](jsonstroom::lezer& p, qsizetype i) {
                        if (!leesstroomobject(p, uitslagvelden, 0, "score", geen, o.getallen))
                            return false;
                        leesuitslag(l, o, i, t, gezien);
                        return true;
                    });
}

void leesnetwerk(lezer& l, const QJsonArray& a, toernooi& t) {
    const std::size_t aantal = t.schema ? t.schema->rijen.size() : 0;
    if (!a.isEmpty() && aantal == 0) {
        l.weiger(QStringLiteral("er is netwerkgeschiedenis maar geen schema."));
        return;
    }
    for (qsizetype i = 0; i < a.size() && l.goed(); ++i) {
        const QString plek = QStringLiteral("netwerk[%1]").arg(i);
        const QJsonObject o = l.object(a.at(i), plek);
        const auto tekst = [&](const char* naam) {
            const QString p = plek + QLatin1Char('.') + QLatin1String(naam);
            return l.tekst(l.veld(o, QLatin1String(naam), p), p);
        };
        netwerkinvoer n;
        n.tijd = tekst("tijd");
        n.link = tekst("link");
        n.adres = tekst("adres");
        n.id = tekst("id");
        const int nr = l.getal(l.veld(o, QStringLiteral("nr"), plek + QStringLiteral(".nr")),
                               plek + QStringLiteral(".nr"), 1, int(std::min<std::size_t>(aantal, 1 << 30)));
        const QJsonValue score = l.veld(o, QStringLiteral("score"), plek + QStringLiteral(".score"));
        if (!l.goed())
            return;
        if (!score.isNull()) {
            const QJsonArray s = l.lijst(score, plek + QStringLiteral(".score"));
            if (l.goed() && s.size() != 2) {
                l.weiger(QStringLiteral("\"%1.score\" moet twee getallen hebben.").arg(plek));
                return;
            }
            const int s1 = l.getal(s.at(0), plek + QStringLiteral(".score[0]"), 0, maxscore);
            const int s2 = l.getal(s.at(1), plek + QStringLiteral(".score[1]"), 0, maxscore);
            n.score = uitslag{s1, s2};
            // A final-round result level on score has its decider beside it.
            if (const QJsonValue b = o.value(QStringLiteral("beslissing")); l.goed() && !b.isUndefined()) {
                const QString bplek = plek + QStringLiteral(".beslissing");
                const QJsonArray ba = l.lijst(b, bplek);
                if (l.goed() && ba.size() != 2) {
                    l.weiger(QStringLiteral("\"%1\" moet twee getallen hebben.").arg(bplek));
                    return;
                }
                n.score->beslissing1 = l.getal(ba.at(0), bplek + QStringLiteral("[0]"), 0, maxscore);
                n.score->beslissing2 = l.getal(ba.at(1), bplek + QStringLiteral("[1]"), 0, maxscore);
            }
        }
        n.sleutel = t.schema->sleutels[std::size_t(nr - 1)];
        if (l.goed())
            t.netwerk.push_back(std::move(n));
    }
}

void leesteruggetrokken(lezer& l, const QJsonArray& a, toernooi& t) {
    if (!a.isEmpty() && !t.schema) {
        l.weiger(QStringLiteral("\"teruggetrokken\" noemt teams, maar er is geen schema."));
        return;
    }
    for (qsizetype i = 0; i < a.size() && l.goed(); ++i) {
        const QString plek = QStringLiteral("teruggetrokken[%1]").arg(i);
        const QJsonObject o = l.object(a.at(i), plek);
        const QString poule = l.tekst(l.veld(o, QStringLiteral("poule"), plek + QStringLiteral(".poule")),
                                      plek + QStringLiteral(".poule"));
        if (!l.goed())
            return;
        int p = 0;
        for (int k = 1; k <= int(t.schema->teams.size()); ++k)
            if (poulenaam(k) == poule)
                p = k;
        if (p == 0) {
            l.weiger(QStringLiteral("\"%1.poule\" is \"%2\", het schema heeft de poules A tot en met %3.")
                         .arg(plek, poule, poulenaam(int(t.schema->teams.size()))));
            return;
        }
        const int n = int(t.schema->teams[std::size_t(p - 1)].size());
        const int team = l.getal(l.veld(o, QStringLiteral("team"), plek + QStringLiteral(".team")),
                                 plek + QStringLiteral(".team"), 1, std::max(1, n));
        const QJsonArray score = l.lijst(l.veld(o, QStringLiteral("score"), plek + QStringLiteral(".score")),
                                         plek + QStringLiteral(".score"));
        if (l.goed() && score.size() != 2)
            l.weiger(QStringLiteral("\"%1.score\" moet twee getallen hebben.").arg(plek));
        const int winst = l.getal(score.at(0), plek + QStringLiteral(".score[0]"), 0, maxscore);
        const int verlies = l.getal(score.at(1), plek + QStringLiteral(".score[1]"), 0, maxscore);
        if (!l.goed())
            return;
        t.teruggetrokken.push_back({p, team, {winst, verlies}});
    }
    t.schema->teruggetrokken = t.teruggetrokken;
}

// Why `o` is no tournament file of the version this program reads; empty when it is.
QString versiefout(const QJsonObject& o) {
    const QJsonValue versie = o.value(QStringLiteral("versie"));
    if (versie.isUndefined())
        return QStringLiteral("het is geen toernooibestand: \"versie\" ontbreekt.");
    if (!versie.isDouble())
        return QStringLiteral("\"versie\" moet een geheel getal zijn.");
    if (versie.toDouble() != toernooiversie)
        return QStringLiteral("versie %1 is onbekend; dit programma leest versie %2.")
            .arg(QString::number(versie.toDouble(), 'g', 15))
            .arg(toernooiversie);
    return {};
}

void leesopties(lezer& l, const QJsonObject& o, opties& uit) {
    const QJsonObject opties =
        l.object(l.veld(o, QStringLiteral("opties"), QStringLiteral("opties")), QStringLiteral("opties"));
    const auto optie = [&](const char* naam) {
        const QString plek = QStringLiteral("opties.") + QLatin1String(naam);
        return l.tekst(l.veld(opties, QLatin1String(naam), plek), plek);
    };
    uit.duurwedstrijd = optie("duurwedstrijd");
    uit.duurpauze = optie("duurpauze");
    uit.beginuur = optie("beginuur");
    uit.beginmin = optie("beginmin");
    uit.uurpauze = optie("uurpauze");
    uit.minpauze = optie("minpauze");
    uit.pauze = optie("pauze");
    uit.meerdaneen =
        l.waarheid(l.veld(opties, QStringLiteral("meerdaneen"), QStringLiteral("opties.meerdaneen")),
                   QStringLiteral("opties.meerdaneen"));
    if (const QJsonValue v = opties.value(QStringLiteral("toernooi")); !v.isUndefined())
        uit.toernooi = l.tekst(v, QStringLiteral("opties.toernooi"));
}

void leesloting(lezer& l, const QJsonObject& o, competitie& c) {
    // The draw's choices came later: a file without them draws plainly, without seeds.
    if (const QJsonValue loting = o.value(QStringLiteral("loting")); !loting.isUndefined() && l.goed()) {
        const QJsonObject lo = l.object(loting, QStringLiteral("loting"));
        if (const QJsonValue v = lo.value(QStringLiteral("clubsuitelkaar")); !v.isUndefined())
            c.clubsuitelkaar = l.waarheid(v, QStringLiteral("loting.clubsuitelkaar"));
        if (const QJsonValue v = lo.value(QStringLiteral("reekshoofden")); !v.isUndefined())
            c.reekshoofden = l.teksten(v, QStringLiteral("loting.reekshoofden"));
    }
}

void leespoules(lezer& l, const QJsonObject& o, competitie& c) {
    const QJsonArray poules =
        l.lijst(l.veld(o, QStringLiteral("poules"), QStringLiteral("poules")), QStringLiteral("poules"));
    if (l.goed() && poules.size() != maxpoules)
        l.weiger(QStringLiteral("\"poules\" heeft %1 poules; dat moeten er %2 zijn.")
                     .arg(poules.size())
                     .arg(maxpoules));
    for (qsizetype p = 0; p < poules.size() && l.goed(); ++p) {
        const QString plek = QStringLiteral("poules[%1]").arg(p);
        const QJsonObject po = l.object(poules.at(p), plek);
        const QString modus = l.tekst(l.veld(po, QStringLiteral("modus"), plek + QStringLiteral(".modus")),
                                      plek + QStringLiteral(".modus"));
        if (l.goed() && modus != modustekst(false) && modus != modustekst(true))
            l.weiger(QStringLiteral("\"%1.modus\" is \"%2\"; dat moet \"Enkel\" of \"Dubbel\" zijn.")
                         .arg(plek, zonderstuurtekens(modus)));
        c.poules[std::size_t(p)].dubbel = modus == modustekst(true);
        c.poules[std::size_t(p)].teams =
            l.teksten(l.veld(po, QStringLiteral("teams"), plek + QStringLiteral(".teams")),
                      plek + QStringLiteral(".teams"));
    }
}

void leespunten(lezer& l, const QJsonObject& o, puntentelling& uit) {
    const QJsonObject punten =
        l.object(l.veld(o, QStringLiteral("punten"), QStringLiteral("punten")), QStringLiteral("punten"));
    const auto pt = [&](const char* naam) {
        const QString plek = QStringLiteral("punten.") + QLatin1String(naam);
        return l.getal(l.veld(punten, QLatin1String(naam), plek), plek, puntentelling::minimum,
                       puntentelling::maximum);
    };
    uit.winst = pt("winst");
    uit.gelijk = pt("gelijk");
    uit.verlies = pt("verlies");
}

void leesscorebord(lezer& l, const QJsonObject& o, toernooi& t) {
    if (const QJsonValue b = o.value(QStringLiteral("scorebord")); l.goed() && !b.isUndefined()) {
        t.scorebord = l.tekst(b, QStringLiteral("scorebord"));
        if (l.goed() && t.scorebord.isEmpty())
            l.weiger(QStringLiteral("\"scorebord\" is leeg; zonder scorebord ontbreekt het."));
    }
}

// The document in `bytes`; with `stroom`, `bytes` are the file without its two long lists, which
// `stroom` reads from the whole file's bytes.
leesuitkomst<toernooi> leesdocument(const QByteArray& bytes, const QString& pad,
                                    const stroomlijsten* stroom) {
    const auto mislukt = [&](const QString& reden) {
        return leesuitkomst<toernooi>::mislukt(bestandsfout(soort, pad, QStringLiteral("geopend"), reden));
    };
    QJsonParseError pf;
    const QJsonDocument d = QJsonDocument::fromJson(bytes, &pf);
    if (pf.error != QJsonParseError::NoError)
        return mislukt(QStringLiteral("het is geen geldig JSON-bestand (fout op regel %1).")
                           .arg(regelvan(bytes, pf.offset)));
    if (const QString f = strengejson(bytes); !f.isEmpty())
        return mislukt(QStringLiteral("het is geen geldig JSON-bestand: ") + f);
    if (!d.isObject())
        return mislukt(QStringLiteral("het bestand bevat geen JSON-object."));
    const QJsonObject o = d.object();

    if (const QString f = versiefout(o); !f.isEmpty())
        return mislukt(f);

    lezer l;
    toernooi t;
    competitie& c = t.wedstrijd;
    leesopties(l, o, c.optie);
    c.aantalpoules = l.getal(l.veld(o, QStringLiteral("aantalpoules"), QStringLiteral("aantalpoules")),
                             QStringLiteral("aantalpoules"), 1, maxpoules);
    c.aantalvelden = l.getal(l.veld(o, QStringLiteral("aantalvelden"), QStringLiteral("aantalvelden")),
                             QStringLiteral("aantalvelden"), 1, maxvelden);

    leesloting(l, o, c);
    leespoules(l, o, c);
    leespunten(l, o, t.punten);

    const QJsonValue schema = l.veld(o, QStringLiteral("schema"), QStringLiteral("schema"));
    if (l.goed() && !schema.isNull())
        leesschema(l, l.object(schema, QStringLiteral("schema")), t, stroom);
    const QJsonArray u = l.lijst(l.veld(o, QStringLiteral("uitslagen"), QStringLiteral("uitslagen")),
                                 QStringLiteral("uitslagen"));
    if (l.goed())
        leesuitslagen(l, u, t, stroom);
    // The final round came later: a file without it has none.
    if (l.goed() && t.schema)
        if (const QJsonValue e = schema.toObject().value(QStringLiteral("eindronde")); !e.isUndefined())
            l.weiger(leeseindronde(e, *t.schema, t.uitslag, t.punten));
    if (const QJsonValue e = o.value(QStringLiteral("eindronde")); l.goed() && !e.isUndefined())
        l.weiger(leeseindrondeinstelling(e, QStringLiteral("eindronde"), c.eindronde));
    leesscorebord(l, o, t);
    if (const QJsonValue n = o.value(QStringLiteral("netwerk")); l.goed() && !n.isUndefined())
        leesnetwerk(l, l.lijst(n, QStringLiteral("netwerk")), t);
    // Withdrawals came later: a file without them has none.
    if (const QJsonValue w = o.value(QStringLiteral("teruggetrokken")); l.goed() && !w.isUndefined())
        leesteruggetrokken(l, l.lijst(w, QStringLiteral("teruggetrokken")), t);
    // So did the live evening.
    if (const QJsonValue a = o.value(QStringLiteral("avond")); l.goed() && !a.isUndefined())
        l.weiger(leesavond(a, QStringLiteral("avond"), t.avond));
    if (const QJsonValue z = o.value(QStringLiteral("zaal")); l.goed() && !z.isUndefined())
        l.weiger(leeszaal(z, QStringLiteral("zaal"), t.zaal));
    if (const QJsonValue v = o.value(QStringLiteral("verloop")); l.goed() && !v.isUndefined())
        l.weiger(
            leesverloop(v, QStringLiteral("verloop"), t.schema ? int(t.schema->rijen.size()) : 0, t.verloop));
    if (l.goed())
        l.weiger(toernooifout(t));
    if (!l.goed())
        return mislukt(l.fout);
    return t;
}

} // namespace

leesuitkomst<toernooi> toernooivanbytes(const QByteArray& bytes, const QString& pad) {
    return toernooivanbytes(bytes, pad, toernooileeswijze::gewoon);
}

leesuitkomst<toernooi> toernooivanbytes(const QByteArray& bytes, const QString& pad,
                                        toernooileeswijze wijze) {
    if (wijze != toernooileeswijze::volledig) {
        jsonstroom::bereik w, u;
        if (jsonstroom::zoekbereiken(bytes, "schema", "wedstrijden", w, "uitslagen", u)) {
            const stroomlijsten stroom{bytes, w, u};
            leesuitkomst<toernooi> t = leesdocument(jsonstroom::zonder(bytes, w, u), pad, &stroom);
            if (t || wijze == toernooileeswijze::stroom)
                return t;
        } else if (wijze == toernooileeswijze::stroom) {
            return leesuitkomst<toernooi>::mislukt(QStringLiteral("-"));
        }
    }
    return leesdocument(bytes, pad, nullptr);
}

QStringList kortteamnamenin(toernooi& t) {
    QStringList meldingen = kortteamnamenin(t.wedstrijd);
    if (t.schema) {
        std::vector<QStringList*> lijsten;
        for (QStringList& l : t.schema->teams)
            lijsten.push_back(&l);
        // The same names as the pools': told once, above.
        for (const QString& m : kortteamnamenin(lijsten))
            if (!meldingen.contains(m))
                meldingen.append(m);
    }
    return meldingen;
}

} // namespace wp
