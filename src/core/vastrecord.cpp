/*
 * Converts between text and fixed-width record fields, in which a value is cut or filled with
 * blanks to an exact width. schrijfveld is the one place where field bytes are written;
 * schrijfpasveld, veldbytes and recordbytes go through it, and recordvelden splits a record again
 * by the same widths. Widths count UTF-16 units in text and bytes in a record.
 */
#include "vastrecord.h"

#include "ansi.h"

#include <cstdint>
#include <cstring>

namespace wp {

QString pasbreedte(const QString& tekst, int breedte) {
    if (tekst.size() >= breedte) {
        // Never split a character outside the Basic Multilingual Plane in two.
        const qsizetype n = breedte > 0 && tekst.at(breedte - 1).isHighSurrogate() ? breedte - 1 : breedte;
        // If the cut would end on the first half of a pair, that half becomes a blank: at width 5
        // with a pair in places 5 and 6, four characters and one blank remain.
        return tekst.left(n) + QString(breedte - n, QLatin1Char(' '));
    }
    return tekst + QString(breedte - tekst.size(), QLatin1Char(' '));
}

QStringView kaal(QStringView tekst) {
    // Four blanks at a time first: record fields are mostly filling.
    const char16_t* d = tekst.utf16();
    constexpr std::uint64_t vierblanks = 0x0020002000200020ULL;
    qsizetype n = tekst.size();
    while (n >= 4) {
        std::uint64_t vier;
        // Copying avoids a misaligned read, and byte order is irrelevant as the four units
        // compared are equal. "ab" with six blanks drops four at once; the loop below removes the
        // other two.
        std::memcpy(&vier, d + n - 4, sizeof vier);
        if (vier != vierblanks)
            break;
        n -= 4;
    }
    while (n > 0 && d[n - 1] == u' ')
        --n;
    return tekst.first(n);
}

QString kaal(const QString& tekst) {
    return tekst.left(kaal(QStringView(tekst)).size());
}

QString zonderstuurtekens(const QString& tekst) {
    QString uit = tekst;
    for (QChar& c : uit)
        if (isstuurteken(c))
            c = QLatin1Char(' ');
    return uit;
}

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
    if (n > breedte)
        n = tekst[breedte - 1].isHighSurrogate() ? breedte - 1 : breedte;
    // Writes no terminator; doel needs room for breedte bytes. The fill relies on naaransi
    // returning at most breedte.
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
    // May stay uninitialised because schrijfveld fills every byte. Missing values become blanks
    // and surplus ones are ignored: "ab" alone with widths 3 and 2 gives "ab" and three blanks.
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

std::optional<int> leesgetal(const QString& veld) {
    const QString t = veld.trimmed();
    // Nine characters, sign included, always fit an int, so toInt cannot overflow. A lone sign or
    // an inner blank gives no number.
    if (t.isEmpty() || t.size() > 9)
        return std::nullopt;
    qsizetype i = 0;
    if (t.at(0) == QLatin1Char('-') || t.at(0) == QLatin1Char('+'))
        i = 1;
    if (i == t.size())
        return std::nullopt;
    for (qsizetype k = i; k < t.size(); ++k)
        if (t.at(k) < QLatin1Char('0') || t.at(k) > QLatin1Char('9'))
            return std::nullopt;
    return t.toInt();
}

qint16 leesint16(const QByteArray& bytes, qsizetype positie) {
    // Low byte first. Unsigned bytes prevent sign extension from spoiling the high half: FE FF
    // gives 0xFFFE, which is -2. Both positie and positie + 1 must lie within bytes.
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
