/*
 * Turns the evening settings and the steps of the live evening into JSON and back, with a Dutch
 * message for the first thing that does not fit. Three small predicates decide which numbers a
 * kind of step carries; both writers and the reader ask them, so what is written and what is
 * accepted stay in step. The readers return an empty string on success and pass the place in the
 * document down, so that a message can name "verloop[2].nr". The check before saving runs the
 * values through the object writers and then through these same readers.
 */
#include "bestanden/toernooiverloop.h"

#include "model/competitie.h"

#include <QStringList>

#include <cmath>
#include <optional>

namespace wp {

namespace {

// A kind may be in several of these three sets: roep carries nr and veld, uitstel nr and minuten,
// begin none. A new kind must be placed here, or its numbers are neither written nor accepted.
bool metnr(verloopsoort s) {
    return s == verloopsoort::uitslag || s == verloopsoort::roep || s == verloopsoort::uitstel;
}
bool metveld(verloopsoort s) {
    return s == verloopsoort::roep || s == verloopsoort::velduit || s == verloopsoort::veldin;
}
bool metminuten(verloopsoort s) {
    return s == verloopsoort::pauze || s == verloopsoort::uitstel;
}

// A whole number van..tot, or the reason.
QString geheel(const QJsonValue& v, const QString& plek, int van, int tot, int& uit) {
    const double d = v.toDouble();
    if (!v.isDouble() || std::floor(d) != d || d < van || d > tot)
        return QStringLiteral("\"%1\" moet een geheel getal van %2 tot en met %3 zijn.")
            .arg(plek)
            .arg(van)
            .arg(tot);
    uit = int(d);
    return {};
}

} // namespace

QJsonObject avondjson(const avondinstelling& a) {
    return {{QStringLiteral("toewijzing"), toewijzingnaam(a.toewijzing)}, {QStringLiteral("rust"), a.rust}};
}

// Must carry the same keys and values as avondjson, but as text with toewijzing first; a
// QJsonObject would sort its keys. The name goes in unescaped, so it may hold no quote or
// backslash.
QByteArray avondbytes(const avondinstelling& a) {
    return "{\"toewijzing\": \"" + toewijzingnaam(a.toewijzing).toLatin1() +
           "\", \"rust\": " + QByteArray::number(a.rust) + '}';
}

QJsonObject verloopstapjson(const verloopstap& s) {
    QJsonObject o{{QStringLiteral("tijd"), minuuttekst(s.minuut)},
                  {QStringLiteral("stap"), verloopsoortnaam(s.soort)}};
    if (metnr(s.soort))
        o.insert(QStringLiteral("nr"), s.nr);
    if (metveld(s.soort))
        o.insert(QStringLiteral("veld"), s.veld);
    if (metminuten(s.soort))
        o.insert(QStringLiteral("minuten"), s.minuten);
    return o;
}

QByteArray verloopstapbytes(const verloopstap& s) {
    // In a fixed order of keys, as a reader expects to see them: time, kind, then the numbers.
    QByteArray r = "{\"tijd\": \"" + minuuttekst(s.minuut).toLatin1() + "\", \"stap\": \"" +
                   verloopsoortnaam(s.soort).toLatin1() + '"';
    if (metnr(s.soort))
        r += ", \"nr\": " + QByteArray::number(s.nr);
    if (metveld(s.soort))
        r += ", \"veld\": " + QByteArray::number(s.veld);
    if (metminuten(s.soort))
        r += ", \"minuten\": " + QByteArray::number(s.minuten);
    r += '}';
    return r;
}

QString leesavond(const QJsonValue& v, const QString& plek, avondinstelling& a) {
    if (!v.isObject())
        return QStringLiteral("\"%1\" moet een object zijn.").arg(plek);
    const QJsonObject o = v.toObject();
    const QJsonValue t = o.value(QStringLiteral("toewijzing"));
    const std::optional<veldtoewijzing> w = leestoewijzing(t.toString());
    // toString gives an empty string for a value that is no string, so the type is tested as well.
    if (!t.isString() || !w)
        return QStringLiteral("\"%1.toewijzing\" moet \"vast\" of \"vrij\" zijn.").arg(plek);
    a.toewijzing = *w;
    return geheel(o.value(QStringLiteral("rust")), plek + QStringLiteral(".rust"), 0,
                  avondinstelling::maxrust, a.rust);
}

QString leesverloopstap(const QJsonValue& v, const QString& plek, int wedstrijden, verloopstap& s) {
    if (!v.isObject())
        return QStringLiteral("\"%1\" moet een object zijn.").arg(plek);
    const QJsonObject o = v.toObject();
    const std::optional<int> minuut = leesminuut(o.value(QStringLiteral("tijd")).toString());
    if (!o.value(QStringLiteral("tijd")).isString() || !minuut)
        return QStringLiteral("\"%1.tijd\" moet een tijd als \"19:30\" zijn.").arg(plek);
    const std::optional<verloopsoort> soort = leesverloopsoort(o.value(QStringLiteral("stap")).toString());
    if (!o.value(QStringLiteral("stap")).isString() || !soort)
        return QStringLiteral(
                   "\"%1.stap\" moet begin, uitslag, roep, veld-uit, veld-in, pauze of uitstel zijn.")
            .arg(plek);
    // Also resets the numbers left from an earlier use of `s`; those its kind lacks stay that way.
    s = {*minuut, *soort};
    // Exactly the keys its kind has, so a save and reopen keeps the step as it stands.
    QStringList sleutels{QStringLiteral("tijd"), QStringLiteral("stap")};
    QString fout;
    // Notes the key as allowed and reads it, unless an earlier one failed: the first message is
    // the one returned.
    const auto lees = [&](const char* naam, int van, int tot, int& uit) {
        sleutels.append(QLatin1String(naam));
        if (fout.isEmpty())
            fout = geheel(o.value(QLatin1String(naam)), plek + u'.' + QLatin1String(naam), van, tot, uit);
    };
    // Without matches the range would be 1 to 0; max makes it 1 to 1, and an nr of 1 is then
    // refused below with the real reason.
    if (metnr(*soort))
        lees("nr", 1, std::max(wedstrijden, 1), s.nr);
    if (metveld(*soort))
        lees("veld", 1, maxvelden, s.veld);
    if (metminuten(*soort))
        lees("minuten", 1, verloopstap::maxminuten, s.minuten);
    if (fout.isEmpty() && metnr(*soort) && wedstrijden < 1)
        fout = QStringLiteral("\"%1.nr\" noemt een wedstrijd, maar er is geen schema.").arg(plek);
    for (auto it = o.begin(); fout.isEmpty() && it != o.end(); ++it)
        if (!sleutels.contains(it.key()))
            fout = QStringLiteral("\"%1\" heeft een sleutel \"%2\" die bij \"%3\" niet hoort.")
                       .arg(plek, it.key(), verloopsoortnaam(*soort));
    return fout;
}

QString leesverloop(const QJsonValue& v, const QString& plek, int wedstrijden, verloopstappen& s) {
    if (!v.isArray())
        return QStringLiteral("\"%1\" moet een lijst zijn.").arg(plek);
    const QJsonArray a = v.toArray();
    s.clear();
    s.reserve(std::size_t(a.size()));
    for (qsizetype i = 0; i < a.size(); ++i) {
        verloopstap stap;
        const QString p = plek + QStringLiteral("[%1]").arg(i);
        if (const QString f = leesverloopstap(a.at(i), p, wedstrijden, stap); !f.isEmpty())
            return f;
        // Equal times are allowed: 19:30 after 19:30 passes, 19:29 after it does not. On a refusal
        // `s` holds the steps before the refused one.
        if (!s.empty() && stap.minuut < s.back().minuut)
            return QStringLiteral("\"%1.tijd\" ligt voor de stap ervoor; de stappen staan op tijd.").arg(p);
        s.push_back(stap);
    }
    return {};
}

// Numbers a step's kind does not carry are not checked, since verloopstapjson leaves them out. The
// values read back are dropped; only the message counts.
QString verloopfout(const avondinstelling& a, const verloopstappen& s, int wedstrijden) {
    avondinstelling terug;
    if (const QString f = leesavond(avondjson(a), QStringLiteral("avond"), terug); !f.isEmpty())
        return f;
    QJsonArray lijst;
    for (const verloopstap& stap : s)
        lijst.append(verloopstapjson(stap));
    verloopstappen gelezen;
    return leesverloop(lijst, QStringLiteral("verloop"), wedstrijden, gelezen);
}

} // namespace wp
