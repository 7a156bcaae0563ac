#include "rtfexport.h"

#include "ansi.h"
#include "heelbestand.h"
#include "resultatenbestand.h"
#include "vastrecord.h"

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
// same under any code page the reader assumes.
QByteArray rtftekst(const QString& tekst) {
    static const char hex[] = "0123456789abcdef";
    QByteArray uit;
    for (const char c : naaransi(tekst)) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '\\' || c == '{' || c == '}') {
            uit += '\\';
            uit += c;
        } else if (b < 0x20 || b > 0x7F) {
            uit += "\\'";
            uit += hex[b >> 4];
            uit += hex[b & 0xF];
        } else {
            uit += c;
        }
    }
    return uit;
}

QString tijd(const wedstrijdrecord& r) {
    const QString minuut = kaal(r.minuut).size() == 1 ? QLatin1Char('0') + kaal(r.minuut) : r.minuut;
    return kaal(r.uur) + QLatin1Char(':') + minuut;
}

leesuitkomst<QByteArray> leessjabloon(const werkmap& map) {
    return leesheel(map.pad(QStringLiteral("cvrtf.dtf")), QStringLiteral("sjabloon"), sjabloongrens);
}

schrijfuitkomst schrijfdocument(const QString& doel, const QByteArray& sjabloon,
                                const std::vector<wedstrijdrecord>& resultaten) {
    QByteArray doc = sjabloon;
    doc.reserve(doc.size() + qsizetype(resultaten.size()) * 800 + 3); // a row takes some 750 bytes
    for (const wedstrijdrecord& r : resultaten) {
        for (const char* regel : rijbegin) {
            doc += regel;
            doc += regeleinde;
        }
        // The field comes before the pool here, unlike in the results window.
        const QString cellen[] = {kaal(r.nr),   kaal(r.ronde),   tijd(r),        kaal(r.veld),
                                  kaal(r.poule), kaal(r.speler1), kaal(r.speler2)};
        for (const QString& cel : cellen) {
            doc += "{\\plain ";
            doc += rtftekst(cel);
            doc += '}';
            doc += regeleinde;
            doc += "\\cell \\pard \\intbl";
            doc += regeleinde;
        }
        doc += "\\row";
        doc += regeleinde;
    }
    doc += '}';
    doc += regeleinde;

    return schrijfheel(doel, doc, QStringLiteral("document"));
}

} // namespace

schrijfuitkomst exporteerrtf(const QString& doel, const werkmap& map) {
    const leesuitkomst<QByteArray> sjabloon = leessjabloon(map);
    if (!sjabloon)
        return schrijfuitkomst::mislukt(sjabloon.fout());
    const leesuitkomst<std::vector<wedstrijdrecord>> resultaten = leesresultaten(map.resultaten());
    if (!resultaten)
        return schrijfuitkomst::mislukt(resultaten.fout());
    return schrijfdocument(doel, *sjabloon, *resultaten);
}

schrijfuitkomst exporteerrtf(const QString& doel, const schematabel& schema, const werkmap& map) {
    const leesuitkomst<QByteArray> sjabloon = leessjabloon(map);
    if (!sjabloon)
        return schrijfuitkomst::mislukt(sjabloon.fout());
    // Through the record's bytes, as results.dat holds them: cut to the field widths and to the
    // code page, so both exports agree to the byte.
    std::vector<wedstrijdrecord> records;
    records.reserve(schema.size());
    for (const schemarij& rij : schema)
        records.push_back(wedstrijdrecord::vanbytes(recordvanrij(rij).naarbytes()));
    return schrijfdocument(doel, *sjabloon, records);
}

} // namespace wp
