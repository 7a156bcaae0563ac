/*
 * Converts the option record to and from its fixed byte layout, and reads the options from a file
 * of such records. The last whole record in the file is the one that counts. Its numbers are
 * handed on as text, and a missing, too short or unreadable file gives a message in place of
 * values.
 */
#include "optierecord.h"

#include "vastrecord.h"

#include <QFile>

#include <array>

namespace wp {

QByteArray optierecord::naarbytes() const {
    constexpr std::array<int, 1> naambreedte = {15};
    QByteArray b = recordbytes({naam}, naambreedte);
    // The order here must match the offsets in vanbytes: after the 15 name bytes, two bytes each
    // at 15, 17, 19, 21 and 23.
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

optieslezing leesoptiebestand(const QString& pad) {
    optieslezing uit;
    QFile f(pad);
    if (!f.exists()) {
        uit.fout = QStringLiteral("Het optiebestand %1 ontbreekt.").arg(pad);
        return uit;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        uit.fout = QStringLiteral("Het optiebestand %1 kan niet gelezen worden: %2").arg(pad, f.errorString());
        return uit;
    }
    // The division drops a partial record at the end: two and a half records give n = 2, so the
    // seek goes to the second.
    const qint64 n = f.size() / optierecord::lengte;
    if (n < 1) {
        uit.fout = QStringLiteral("Het optiebestand %1 is leeg of korter dan een record van %2 bytes.")
                       .arg(pad)
                       .arg(optierecord::lengte);
        return uit;
    }
    f.seek((n - 1) * optierecord::lengte);
    const QByteArray b = f.read(optierecord::lengte);
    if (b.size() != optierecord::lengte) {
        uit.fout = QStringLiteral("Het optiebestand %1 kan niet gelezen worden: %2").arg(pad, f.errorString());
        return uit;
    }
    const optierecord r = optierecord::vanbytes(b);
    // Any nonzero meerdaneen counts as true.
    uit.waarden = {QString::number(r.beginuur), QString::number(r.beginmin), QString::number(r.duurwedstrijd),
                   QString::number(r.duurpauze), r.meerdaneen != 0};
    return uit;
}

} // namespace wp
