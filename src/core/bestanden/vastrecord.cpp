/*
 * Turns rows of text into fixed-width records and back, with helpers for record lengths and 16-bit
 * numbers. Every text encoder here ends in schrijfveld, so cutting and filling follow one rule.
 * recordvelden undoes recordbytes when given the same widths.
 */
#include "bestanden/vastrecord.h"

#include "basis/ansi.h"

#include <cstring>

namespace wp {

// `recordlengte` must not be zero. An empty file passes, as 0 is a multiple of any length.
QString geenveelvoud(qint64 lengte, int recordlengte) {
    if (lengte % recordlengte == 0)
        return {};
    return QStringLiteral("de lengte van %1 bytes is geen veelvoud van %2.")
        .arg(QString::number(lengte), QString::number(recordlengte));
}

void schrijfveld(char* doel, QStringView tekst, int breedte) {
    if (breedte <= 0)
        return;
    // Cut as the grid cuts, so file and grid hold the same characters: never a character outside
    // the Basic Multilingual Plane split in two.
    qsizetype n = tekst.size();
    // With width 3 and a high surrogate in third place, n becomes 2 and the last byte a blank.
    if (n > breedte)
        n = tekst[breedte - 1].isHighSurrogate() ? breedte - 1 : breedte;
    const qsizetype geschreven = naaransi(tekst.first(n), doel);
    std::memset(doel + geschreven, ' ', std::size_t(breedte - geschreven));
}

void schrijfpasveld(char* doel, QStringView tekst, int breedte) {
    // pasbreedte drops a high surrogate in the last place even when nothing is cut.
    if (breedte > 0 && tekst.size() == breedte && tekst[breedte - 1].isHighSurrogate())
        tekst = tekst.first(breedte - 1);
    schrijfveld(doel, tekst, breedte);
}

QByteArray veldbytes(const QString& tekst, int breedte) {
    QByteArray b(breedte > 0 ? breedte : 0, Qt::Uninitialized);
    schrijfveld(b.data(), tekst, breedte);
    return b;
}

QByteArray recordbytes(const QStringList& waarden, std::span<const int> breedtes) {
    qsizetype lengte = 0;
    for (const int b : breedtes)
        lengte += b > 0 ? b : 0;
    // Left uninitialized because the loop fills every byte: both skip widths of zero or less.
    QByteArray uit(lengte, Qt::Uninitialized);
    char* doel = uit.data();
    for (std::size_t i = 0; i < breedtes.size(); ++i) {
        schrijfveld(doel,
                    qsizetype(i) < waarden.size() ? QStringView(waarden.at(qsizetype(i))) : QStringView(),
                    breedtes[i]);
        doel += breedtes[i] > 0 ? breedtes[i] : 0;
    }
    return uit;
}

QStringList recordvelden(const QByteArray& bytes, std::span<const int> breedtes) {
    QStringList velden;
    qsizetype pos = 0;
    for (const int b : breedtes) {
        velden.append(vanansi(bytes.mid(pos, b)));
        pos += b;
    }
    return velden;
}

qint16 leesint16(const QByteArray& bytes, qsizetype positie) {
    // Unsigned first, or a byte from 0x80 up could spread its sign over the other. 0xFE, 0xFF
    // gives 0xFFFE, which is -2.
    const auto lo = static_cast<unsigned char>(bytes.at(positie));
    const auto hi = static_cast<unsigned char>(bytes.at(positie + 1));
    return static_cast<qint16>(static_cast<quint16>(lo | (hi << 8)));
}

QByteArray int16bytes(qint16 waarde) {
    const auto u = static_cast<quint16>(waarde);
    QByteArray b;
    b.append(static_cast<char>(u & 0xFF));
    b.append(static_cast<char>(u >> 8));
    return b;
}

} // namespace wp
