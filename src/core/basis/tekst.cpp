/*
 * Pads, trims and parses text, largely for fixed-width fields. The kaal functions strip only
 * trailing spaces, whereas leesgetal ignores any whitespace at both ends. The view versions of
 * kaal point into the caller's text, which must outlive them.
 */
#include "basis/tekst.h"

#include <cstdint>
#include <cstring>

namespace wp {

QString pasbreedte(const QString& tekst, int breedte) {
    if (tekst.size() >= breedte) {
        // Never split a character outside the Basic Multilingual Plane in two.
        const qsizetype n = breedte > 0 && tekst.at(breedte - 1).isHighSurrogate() ? breedte - 1 : breedte;
        // A pair straddling width 4 leaves three units and one blank, so the length is still 4.
        return tekst.left(n) + QString(breedte - n, QLatin1Char(' '));
    }
    return tekst + QString(breedte - tekst.size(), QLatin1Char(' '));
}

QStringView kaal(QStringView tekst) {
    // Four blanks at a time first: record fields are mostly filling.
    const char16_t* d = tekst.utf16();
    // Four equal units, so the value is the same in either byte order.
    constexpr std::uint64_t vierblanks = 0x0020002000200020ULL;
    qsizetype n = tekst.size();
    while (n >= 4) {
        std::uint64_t vier;
        // Copied because this position need not be aligned for a 64-bit read.
        std::memcpy(&vier, d + n - 4, sizeof vier);
        if (vier != vierblanks)
            break;
        n -= 4;
    }
    while (n > 0 && d[n - 1] == u' ')
        --n;
    return tekst.first(n);
}

QByteArrayView kaal(QByteArrayView veld) {
    while (!veld.empty() && veld.back() == ' ')
        veld.chop(1);
    return veld;
}

QString kaal(const QString& tekst) {
    return tekst.left(kaal(QStringView(tekst)).size());
}

QString zonderblanks(const QString& tekst) {
    QString uit = tekst;
    uit.remove(QLatin1Char(' '));
    return uit;
}

std::optional<int> leesgetal(QStringView tekst, int van, int tot) {
    const QStringView t = tekst.trimmed();
    // At most nine characters, sign included, keeps the value within 999999999, so the int below
    // cannot overflow.
    if (t.isEmpty() || t.size() > 9)
        return std::nullopt;
    qsizetype i = t.at(0) == QLatin1Char('-') || t.at(0) == QLatin1Char('+') ? 1 : 0;
    // A sign without digits is no number.
    if (i == t.size())
        return std::nullopt;
    int w = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        w = w * 10 + (c - u'0');
    }
    if (t.at(0) == QLatin1Char('-'))
        w = -w;
    if (w < van || w > tot)
        return std::nullopt;
    return w;
}

QString zonderstuurtekens(const QString& tekst) {
    QString uit = tekst;
    // Replacing rather than removing keeps the length and every position.
    for (QChar& c : uit)
        if (isstuurteken(c))
            c = QLatin1Char(' ');
    return uit;
}

} // namespace wp
