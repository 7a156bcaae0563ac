/*
 * Writes where the venue was served and the verifiers of its codes as a JSON object, and reads
 * them back under strict checks. zaaljson and leeszaal must agree on the same four keys, since the
 * reader refuses an unknown key and a missing one alike. leeszaal stops at the first problem with
 * a message naming the key; an empty text means success.
 */
#include "bestanden/toernooizaal.h"

#include "model/competitie.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace wp {

// A `z` with no verifiers gives an empty "codes" list, which leeszaal refuses, so one never served
// cannot make the round trip.
QJsonObject zaaljson(const zaalinstelling& z) {
    return {{QStringLiteral("codes"), QJsonArray::fromStringList(z.verificaties)},
            {QStringLiteral("adres"), z.adres},
            {QStringLiteral("poort"), z.poort},
            {QStringLiteral("bezig"), z.bezig}};
}

QString leeszaal(const QJsonValue& v, const QString& plek, zaalinstelling& z) {
    if (!v.isObject())
        return QStringLiteral("\"%1\" moet een object zijn.").arg(plek);
    const QJsonObject o = v.toObject();
    // Exactly its keys, so a save and reopen keeps it as it stands.
    for (auto it = o.begin(); it != o.end(); ++it)
        if (!QStringList{QStringLiteral("codes"), QStringLiteral("adres"), QStringLiteral("poort"),
                         QStringLiteral("bezig")}
                 .contains(it.key()))
            return QStringLiteral("\"%1\" kent \"%2\" niet.").arg(plek, it.key().left(40));
    const QJsonValue codes = o.value(QStringLiteral("codes"));
    static const QRegularExpression vorm(QStringLiteral("^[0-9a-f]{32}:[0-9a-f]{64}$"));
    if (!codes.isArray() || codes.toArray().size() != maxvelden + 1)
        return QStringLiteral("\"%1.codes\" moet %2 verificaties hebben.").arg(plek).arg(maxvelden + 1);
    QStringList verificaties;
    for (const QJsonValue c : codes.toArray()) {
        if (!c.isString() || !vorm.match(c.toString()).hasMatch())
            return QStringLiteral("\"%1.codes\" bevat iets anders dan een verificatie.").arg(plek);
        verificaties.append(c.toString());
    }
    const QJsonValue adres = o.value(QStringLiteral("adres"));
    // Its form only (core knows no network); the server says when it cannot listen there.
    static const QRegularExpression ip(QStringLiteral("^[0-9A-Fa-f:.]{2,45}$"));
    if (!adres.isString() || !ip.match(adres.toString()).hasMatch())
        return QStringLiteral("\"%1.adres\" moet een IP-adres zijn.").arg(plek);
    const QJsonValue poort = o.value(QStringLiteral("poort"));
    // toInt() gives 0 for a number that is not a whole int: 8080.5 is compared with 0 and refused,
    // while a real 0 passes.
    if (!poort.isDouble() || poort.toDouble() != double(poort.toInt()) || poort.toInt() < 0 ||
        poort.toInt() > 65535)
        return QStringLiteral("\"%1.poort\" moet een poortnummer van 0 tot en met 65535 zijn.").arg(plek);
    const QJsonValue bezig = o.value(QStringLiteral("bezig"));
    if (!bezig.isBool())
        return QStringLiteral("\"%1.bezig\" moet true of false zijn.").arg(plek);
    // `z` is assigned only here, after every check, so a refused value leaves the caller's
    // settings untouched.
    z = {verificaties, adres.toString(), poort.toInt(), bezig.toBool()};
    return {};
}

} // namespace wp
