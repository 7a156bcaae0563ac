/*
 * Converts option records to and from a fixed byte layout. Writing joins the naarbytes output of
 * the records into one buffer for schrijfheel; reading loads the file with leesheel, decodes one
 * record with vanbytes and turns its numbers into texts.
 */
#include "bestanden/optierecord.h"

#include "basis/heelbestand.h"
#include "bestanden/vastrecord.h"

#include <array>

namespace wp {

QByteArray optierecord::naarbytes() const {
    constexpr std::array<int, 1> naambreedte = {15};
    QByteArray b = recordbytes({naam}, naambreedte);
    // This order must match the offsets in vanbytes: beginuur at 15, then two bytes further each
    // time, to meerdaneen at 23.
    for (const qint16 v : {beginuur, beginmin, duurwedstrijd, duurpauze, meerdaneen})
        b.append(int16bytes(v));
    return b;
}

optierecord optierecord::vanbytes(const QByteArray& bytes) {
    constexpr std::array<int, 1> naambreedte = {15};
    optierecord r;
    r.naam = recordvelden(bytes.left(15), naambreedte).at(0);
    r.beginuur = leesint16(bytes, 15);
    r.beginmin = leesint16(bytes, 17);
    r.duurwedstrijd = leesint16(bytes, 19);
    r.duurpauze = leesint16(bytes, 21);
    r.meerdaneen = leesint16(bytes, 23);
    return r;
}

namespace {
const QString soort = QStringLiteral("optiebestand");
} // namespace

leesuitkomst<optiewaarden> leesoptiebestand(const QString& pad) {
    const leesuitkomst<QByteArray> gelezen = leesheel(pad, soort, optiegrens);
    if (!gelezen)
        return leesuitkomst<optiewaarden>::mislukt(gelezen.fout());
    // The division drops a partial tail: 60 bytes give n = 2, so the record decoded below starts
    // at byte 25.
    const qsizetype n = gelezen->size() / optierecord::lengte;
    if (n < 1)
        return leesuitkomst<optiewaarden>::mislukt(
            bestandsfout(soort, pad, QStringLiteral("gelezen"),
                         QStringLiteral("het is leeg of korter dan een record van %1 bytes.")
                             .arg(QString::number(optierecord::lengte))));
    const optierecord r =
        optierecord::vanbytes(gelezen->mid((n - 1) * optierecord::lengte, optierecord::lengte));
    return optiewaarden{QString::number(r.beginuur), QString::number(r.beginmin),
                        QString::number(r.duurwedstrijd), QString::number(r.duurpauze), r.meerdaneen != 0};
}

schrijfuitkomst schrijfoptiebestand(const QString& pad, const std::vector<optierecord>& records) {
    QByteArray bytes;
    // An empty list yields zero bytes, a length leesoptiebestand answers with its message.
    for (const optierecord& r : records)
        bytes.append(r.naarbytes());
    return schrijfheel(pad, bytes, soort);
}

} // namespace wp
