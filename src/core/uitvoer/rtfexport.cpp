#include "uitvoer/rtfexport.h"
#include "basis/tekst.h"

#include "basis/heelbestand.h"
#include "bestanden/resultatenbestand.h"
#include "bestanden/wedstrijdrecord.h"

#include <QByteArrayView>
#include <QIODevice>

#include <cstring>

namespace wp {

namespace {

const char* const rijbegin[] = {
    "\\trowd \\trql\\trgaph96\\trrh402",
    "\\clbrdrt\\brdrs \\clbrdrl\\brdrs \\clbrdrb\\brdrs \\cellx846",
    "\\clbrdrt\\brdrs \\clbrdrl\\brdrs \\clbrdrb\\brdrs \\cellx1692",
    "\\clbrdrt\\brdrs \\clbrdrl\\brdrs \\clbrdrb\\brdrs \\cellx2538",
    "\\clbrdrt\\brdrs \\clbrdrl\\brdrs \\clbrdrb\\brdrs \\cellx3384",
    "\\clbrdrt\\brdrs \\clbrdrl\\brdrs \\clbrdrb\\brdrs \\clbrdrr\\brdrs \\cellx4230",
    "\\clbrdrt\\brdrs \\clbrdrl\\brdrs \\clbrdrb\\brdrs \\clbrdrr\\brdrs \\cellx6498",
    "\\clbrdrt\\brdrs \\clbrdrl\\brdrs \\clbrdrb\\brdrs \\clbrdrr\\brdrs \\cellx8766",
    "\\pard",
    "\\intbl",
};

constexpr char regeleinde[] = "\r\n";

// Cell text as RTF: backslash and braces escaped so a name cannot break the document's groups,
// and bytes outside printable ASCII written as \'hh so the document stays 7-bit and is read the
// same under any code page the reader assumes. `tekst` is code page 1252 already; `doel` has room
// for four bytes per byte of it. Returns the end of what was written.
char* rtftekst(char* doel, QByteArrayView tekst) {
    static const char hex[] = "0123456789abcdef";
    for (const char c : tekst) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '\\' || c == '{' || c == '}') {
            *doel++ = '\\';
            *doel++ = c;
        } else if (b < 0x20 || b > 0x7F) {
            *doel++ = '\\';
            *doel++ = '\'';
            *doel++ = hex[b >> 4];
            *doel++ = hex[b & 0xF];
        } else {
            *doel++ = c;
        }
    }
    return doel;
}

char* kopieer(char* doel, QByteArrayView tekst) {
    std::memcpy(doel, tekst.data(), std::size_t(tekst.size()));
    return doel + tekst.size();
}

// The lines every row starts with, and what surrounds a cell's text.
const QByteArray& rijkop() {
    static const QByteArray kop = [] {
        QByteArray k;
        for (const char* regel : rijbegin) {
            k += regel;
            k += regeleinde;
        }
        return k;
    }();
    return kop;
}
constexpr QByteArrayView celbegin = "{\\plain ";
constexpr QByteArrayView celeinde = "}\r\n\\cell \\pard \\intbl\r\n";
constexpr QByteArrayView rijeinde = "\\row\r\n";

// The most bytes one row of a 63-byte record can take.
qsizetype grootsterij() {
    return rijkop().size() + 7 * (celbegin.size() + celeinde.size()) + 4 * wedstrijdrecord::lengte +
           rijeinde.size();
}

// One row of the table for the 63-byte record at `r`, written to `doel` (room for grootsterij()).
char* schrijfrij(char* doel, const char* r) {
    QByteArrayView veld[8];
    for (std::size_t i = 0; i < 8; ++i) {
        veld[i] = QByteArrayView(r, wedstrijdrecord::breedtes[i]);
        r += wedstrijdrecord::breedtes[i];
    }
    // "uur:minuut", a one-digit minute with a leading 0; any other minute field as it stands.
    char tijdcel[8];
    char* t = kopieer(tijdcel, kaal(veld[2]));
    *t++ = ':';
    const QByteArrayView minuut = kaal(veld[3]);
    if (minuut.size() == 1)
        *t++ = '0';
    t = kopieer(t, minuut.size() == 1 ? minuut : veld[3]);

    doel = kopieer(doel, rijkop());
    // The field comes before the pool here, unlike in the results window.
    const QByteArrayView cellen[] = {kaal(veld[0]), kaal(veld[1]), QByteArrayView(tijdcel, t - tijdcel),
                                     kaal(veld[4]), kaal(veld[5]), kaal(veld[6]),
                                     kaal(veld[7])};
    for (const QByteArrayView cel : cellen) {
        doel = kopieer(doel, celbegin);
        doel = rtftekst(doel, cel);
        doel = kopieer(doel, celeinde);
    }
    return kopieer(doel, rijeinde);
}

// The template, every record of `resultaten` as a row, and the closing brace, streamed into
// `apparaat` in chunks so the document is never held whole.
bool schrijfdocument(QIODevice& apparaat, const QByteArray& sjabloon, const QByteArray& resultaten) {
    constexpr qsizetype stuk = 1 << 16;
    if (apparaat.write(sjabloon) != sjabloon.size())
        return false;
    QByteArray buffer(stuk + grootsterij(), Qt::Uninitialized);
    char* const begin = buffer.data();
    char* doel = begin;
    for (qsizetype k = 0; k + wedstrijdrecord::lengte <= resultaten.size(); k += wedstrijdrecord::lengte) {
        doel = schrijfrij(doel, resultaten.constData() + k);
        if (doel - begin >= stuk) {
            if (apparaat.write(begin, doel - begin) != doel - begin)
                return false;
            doel = begin;
        }
    }
    *doel++ = '}';
    doel = kopieer(doel, regeleinde);
    return apparaat.write(begin, doel - begin) == doel - begin;
}

leesuitkomst<QByteArray> leessjabloon(const werkmap& map) {
    return leesheel(map.pad(QStringLiteral("cvrtf.dtf")), QStringLiteral("sjabloon"), sjabloongrens);
}

// The document for the whole 63-byte records `resultaten`, written to `doel` whole or not at all.
schrijfuitkomst schrijfdocument(const QString& doel, const QByteArray& sjabloon,
                                const QByteArray& resultaten) {
    return schrijfheel(
        doel, [&](QIODevice& apparaat) { return schrijfdocument(apparaat, sjabloon, resultaten); },
        QStringLiteral("document"));
}

} // namespace

schrijfuitkomst exporteerrtf(const QString& doel, const werkmap& map) {
    const leesuitkomst<QByteArray> sjabloon = leessjabloon(map);
    if (!sjabloon)
        return schrijfuitkomst::mislukt(sjabloon.fout());
    const leesuitkomst<QByteArray> resultaten = leesresultatenbytes(map.resultaten());
    if (!resultaten)
        return schrijfuitkomst::mislukt(resultaten.fout());
    return schrijfdocument(doel, *sjabloon, *resultaten);
}

schrijfuitkomst exporteerrtf(const QString& doel, std::span<const schemarij> schema, const werkmap& map) {
    const leesuitkomst<QByteArray> sjabloon = leessjabloon(map);
    if (!sjabloon)
        return schrijfuitkomst::mislukt(sjabloon.fout());
    // Through the record's bytes, as results.dat holds them: cut to the field widths and to the
    // code page, so both exports agree to the byte.
    return schrijfdocument(doel, *sjabloon, resultatenbytes(schema));
}

} // namespace wp
