#include "rtfexport.h"

#include "ansi.h"
#include "vastrecord.h"
#include "wedstrijdrecord.h"

#include <QFile>
#include <QSaveFile>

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

QString leesfout(const QString& pad, const QString& reden) {
    return QStringLiteral("Het bestand %1 kan niet gelezen worden: %2").arg(pad, reden);
}

// The whole file, or an error text naming it; `ontbreekt` is the text for a missing file.
QString leesalles(const QString& pad, const QString& ontbreekt, QByteArray& bytes) {
    QFile f(pad);
    if (!f.exists())
        return ontbreekt.arg(pad);
    if (!f.open(QIODevice::ReadOnly))
        return leesfout(pad, f.errorString());
    bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return leesfout(pad, f.errorString());
    return {};
}

} // namespace

QString exporteerrtf(const QString& doel, const werkmap& map) {
    QByteArray sjabloon, resultaten;
    if (QString fout = leesalles(map.pad(QStringLiteral("cvrtf.dtf")),
                                    QStringLiteral("Het sjabloon %1 ontbreekt."), sjabloon); !fout.isEmpty())
        return fout;
    if (QString fout = leesalles(map.resultaten(),
                                    QStringLiteral("Het schemabestand %1 ontbreekt: genereer eerst een schema."),
                                    resultaten); !fout.isEmpty())
        return fout;

    const qsizetype n = resultaten.size() / wedstrijdrecord::lengte; // whole records only
    QByteArray doc = sjabloon;
    doc.reserve(sjabloon.size() + n * 800 + 3); // a row takes some 750 bytes
    for (qsizetype k = 0; k < n; ++k) {
        const wedstrijdrecord r = wedstrijdrecord::vanbytes(resultaten.mid(k * wedstrijdrecord::lengte,
                                                                           wedstrijdrecord::lengte));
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

    QSaveFile f(doel);
    const auto schrijffout = [&doel](const QString& reden) {
        return QStringLiteral("Het document %1 kan niet geschreven worden: %2").arg(doel, reden);
    };
    if (!f.open(QIODevice::WriteOnly))
        return schrijffout(f.errorString());
    if (f.write(doc) != doc.size()) {
        const QString reden = f.errorString();
        f.cancelWriting();
        return schrijffout(reden);
    }
    if (!f.commit())
        return schrijffout(f.errorString());
    return {};
}

} // namespace wp
