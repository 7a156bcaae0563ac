/*
 * Converts between UTF-16 and one-byte text with a single table for 0x80..0x9F, which encoding
 * searches and decoding indexes. The QString encoder sizes a buffer and leaves the work to the raw
 * one. Decoding and then encoding gives back every byte, while encoding first loses what the code
 * page lacks.
 */
#include "basis/ansi.h"

#include <array>

namespace wp {
namespace {

// 0x80..0x9F of code page 1252; 0 marks an undefined byte.
constexpr std::array<char16_t, 32> hoogblok = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int naarbyte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    // The index is the offset from 0x80: U+2122 sits at 25 and gives 0x99.
    for (int i = 0; i < 32; ++i)
        if (hoogblok[i] == c && c != 0)
            return 0x80 + i;
    // The undefined bytes round-trip as control characters.
    if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D)
        return c;
    // U+0080 ends here too, since its byte already stands for U+20AC.
    return -1;
}

} // namespace

qsizetype naaransi(QStringView tekst, char* doel) {
    char* const begin = doel;
    const qsizetype n = tekst.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = tekst[i].unicode();
        if (c < 0x80) {
            *doel++ = static_cast<char>(c);
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < n && tekst[i + 1].isLowSurrogate())
            ++i; // one character outside the code page, one '?'
        const int b = naarbyte(c);
        *doel++ = b < 0 ? '?' : static_cast<char>(b);
    }
    return doel - begin;
}

QByteArray naaransi(const QString& tekst) {
    // One byte per UTF-16 unit is the upper bound; each surrogate pair leaves one byte over, which
    // truncate drops.
    QByteArray uit(tekst.size(), Qt::Uninitialized);
    uit.truncate(naaransi(QStringView(tekst), uit.data()));
    return uit;
}

QString vanansi(const QByteArray& bytes) {
    QString uit;
    uit.reserve(bytes.size());
    for (const char b : bytes) {
        // Where char is signed, 0xE9 would otherwise be negative.
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u < 0xA0 && hoogblok[u - 0x80] != 0)
            uit.append(QChar(hoogblok[u - 0x80]));
        else
            uit.append(QChar(char16_t(u)));
    }
    return uit;
}

} // namespace wp
