#include "resultatenbestand.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace wp {

wedstrijdrecord recordvanrij(const schemarij& rij) {
    const QString& tijd = rij[2];
    const qsizetype dubbelepunt = tijd.indexOf(QLatin1Char(':'));
    const QString uur = dubbelepunt < 0 ? tijd : tijd.left(dubbelepunt);
    const QString minuut = dubbelepunt < 0 ? QString() : tijd.mid(dubbelepunt + 1);
    return wedstrijdrecord::maak(rij[0], rij[1], uur, minuut, rij[4], rij[3], rij[5], rij[6]);
}

QString schrijfresultaten(const QString& pad, const schematabel& schema) {
    const QString naam = QFileInfo(pad).fileName();
    QByteArray bytes;
    bytes.reserve(qsizetype(schema.size()) * wedstrijdrecord::lengte);
    for (const schemarij& rij : schema)
        bytes.append(recordvanrij(rij).naarbytes());
    // QSaveFile writes beside the target and renames at commit, so a failure anywhere leaves the
    // previous schedule in place instead of a truncated one.
    QSaveFile f(pad);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        return naam + QStringLiteral(" kan niet geschreven worden (") + QFileInfo(pad).absoluteFilePath() +
               QStringLiteral("): ") + f.errorString();
    return {};
}

QString leesresultaten(const QString& pad, std::vector<wedstrijdrecord>& records) {
    const QString naam = QFileInfo(pad).fileName();
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return naam + QStringLiteral(" kan niet gelezen worden: ") + f.errorString();
    const QByteArray bytes = f.readAll();
    if (bytes.size() % wedstrijdrecord::lengte != 0)
        return naam + QStringLiteral(" is ongeldig: de lengte van %1 bytes is geen veelvoud van %2.")
                          .arg(bytes.size())
                          .arg(wedstrijdrecord::lengte);
    std::vector<wedstrijdrecord> uit;
    uit.reserve(std::size_t(bytes.size() / wedstrijdrecord::lengte));
    for (qsizetype pos = 0; pos < bytes.size(); pos += wedstrijdrecord::lengte)
        uit.push_back(wedstrijdrecord::vanbytes(bytes.mid(pos, wedstrijdrecord::lengte)));
    records = std::move(uit);
    return {};
}

} // namespace wp
