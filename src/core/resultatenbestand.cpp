#include "resultatenbestand.h"

#include "heelbestand.h"

#include <QFileInfo>

namespace wp {

namespace {
const QString soort = QStringLiteral("schemabestand");
} // namespace

wedstrijdrecord recordvanrij(const schemarij& rij) {
    const QString& tijd = rij[2];
    const qsizetype dubbelepunt = tijd.indexOf(QLatin1Char(':'));
    const QString uur = dubbelepunt < 0 ? tijd : tijd.left(dubbelepunt);
    const QString minuut = dubbelepunt < 0 ? QString() : tijd.mid(dubbelepunt + 1);
    return wedstrijdrecord::maak(rij[0], rij[1], uur, minuut, rij[4], rij[3], rij[5], rij[6]);
}

schrijfuitkomst schrijfresultaten(const QString& pad, const schematabel& schema) {
    QByteArray bytes;
    bytes.reserve(qsizetype(schema.size()) * wedstrijdrecord::lengte);
    for (const schemarij& rij : schema)
        bytes.append(recordvanrij(rij).naarbytes());
    return schrijfheel(pad, bytes, soort);
}

leesuitkomst<std::vector<wedstrijdrecord>> leesresultaten(const QString& pad) {
    using uitkomst = leesuitkomst<std::vector<wedstrijdrecord>>;
    if (!QFileInfo::exists(pad))
        return uitkomst::mislukt(
            bestandsfout(soort, pad, QStringLiteral("gelezen"),
                         QStringLiteral("het bestand bestaat niet; genereer eerst een schema.")));
    const leesuitkomst<QByteArray> gelezen = leesheel(pad, soort);
    if (!gelezen)
        return uitkomst::mislukt(gelezen.fout());
    const QByteArray& bytes = *gelezen;
    std::vector<wedstrijdrecord> uit;
    const qsizetype n = bytes.size() / wedstrijdrecord::lengte;
    uit.reserve(std::size_t(n));
    for (qsizetype k = 0; k < n; ++k)
        uit.push_back(
            wedstrijdrecord::vanbytes(bytes.mid(k * wedstrijdrecord::lengte, wedstrijdrecord::lengte)));
    return uit;
}

} // namespace wp
