// The byte writers against the string-per-field writers they replaced: results.dat, the
// competition file, the schedule lines, the rich-text export, single fields and the pairing table
// reader, on names longer than their field, characters outside code page 1252 and characters
// outside the Basic Multilingual Plane. The old writers are kept here, and only here, as the
// reference.
#include "basis/ansi.h"
#include "basis/werkmap.h"
#include "bestanden/koppeltabel.h"
#include "bestanden/resultatenbestand.h"
#include "bestanden/vastrecord.h"
#include "bestanden/wedstrijdbestand.h"
#include "bestanden/wedstrijdrecord.h"
#include "bestandshulp.h"
#include "opdrachtregel/opdrachtregel.h"
#include "schema/generatie.h"
#include "uitvoer/rtfexport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <algorithm>

using namespace wp;

namespace oud {

// Code page 1252 as it was encoded, one QChar at a time.
constexpr char16_t hoogblok[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                   0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Bytes below 0x80 and from 0xA0 to 0xFF equal their code point, so only the block 0x80 to 0x9F
// needs the table. A result of -1 means the code page has no byte for this code unit, which is
// also what half of a surrogate pair gives.
int naarbyte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    // The index in the table is the distance from 0x80: U+2013 stands at index 22 and so becomes
    // 0x96.
    for (int i = 0; i < 32; ++i)
        if (hoogblok[i] == c && c != 0)
            return 0x80 + i;
    // These five are the places that hold 0 in the table. They pass through as their own value,
    // while another control character from that block, such as U+0080, ends at -1.
    if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D)
        return c;
    return -1;
}

// The result has one byte per character, not per QChar: "a", U+1F600, "b" is four QChars and gives
// the three bytes "a?b". A lone surrogate also gives one question mark.
QByteArray naaransi(const QString& tekst) {
    QByteArray uit;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst.at(i);
        // The high half was copied into c before the index moves on, so the pair is converted
        // once, through that half, and yields a single question mark instead of two.
        if (c.isHighSurrogate() && i + 1 < tekst.size() && tekst.at(i + 1).isLowSurrogate())
            ++i;
        const int b = naarbyte(c.unicode());
        uit.append(b < 0 ? '?' : static_cast<char>(b));
    }
    return uit;
}

// The result is exactly breedte bytes long. The length test counts QChars, before encoding, so
// pasbreedte sees only text that is longer than the field; a null text gives a field of blanks.
QByteArray veldbytes(const QString& tekst, int breedte) {
    QByteArray b = naaransi(tekst.size() > breedte ? pasbreedte(tekst, breedte) : tekst);
    b.truncate(breedte);
    // Text that fills the field in QChars can still be short in bytes. At width 2 a single
    // surrogate pair is not cut, encodes to one question mark and needs one blank after it.
    if (b.size() < breedte)
        b.append(QByteArray(breedte - b.size(), ' '));
    return b;
}

// The widths drive the loop, not the values: a missing value becomes a blank field and a surplus
// value is ignored, so the record length depends on the widths alone.
QByteArray recordbytes(const QStringList& waarden, std::span<const int> breedtes) {
    QByteArray uit;
    for (std::size_t i = 0; i < breedtes.size(); ++i)
        uit.append(
            veldbytes(qsizetype(i) < waarden.size() ? waarden.at(qsizetype(i)) : QString(), breedtes[i]));
    return uit;
}

// Each field goes through pasbreedte here even when it is short, unlike in veldbytes, which calls
// it only for text that is too long. Using value() instead of at() lets a caller pass fewer than
// eight fields.
QByteArray recordmaak(const QStringList& velden) {
    QStringList gepast;
    for (std::size_t i = 0; i < 8; ++i)
        gepast.append(pasbreedte(velden.value(qsizetype(i)), wedstrijdrecord::breedtes[i]));
    return recordbytes(gepast, wedstrijdrecord::breedtes);
}

// The time is split at its first colon only: "12:345:6" gives hour "12" and minute "345:6", which
// is then cut to its field. Without a colon the whole text is the hour and the minute stays empty.
QByteArray resultaten(const schematabel& schema) {
    QByteArray bytes;
    for (const schemarij& rij : schema) {
        const QString& tijd = rij[2];
        const qsizetype dubbelepunt = tijd.indexOf(QLatin1Char(':'));
        const QString uur = dubbelepunt < 0 ? tijd : tijd.left(dubbelepunt);
        const QString minuut = dubbelepunt < 0 ? QString() : tijd.mid(dubbelepunt + 1);
        // Columns 3 and 4 of the schedule row change places in the record; the other columns keep
        // their order.
        bytes.append(recordmaak({rij[0], rij[1], uur, minuut, rij[4], rij[3], rij[5], rij[6]}));
    }
    return bytes;
}

// The layout is one record of settings, one record of team counts, then one record per team. The
// number of pools is clamped only for choosing which teams to write; the settings record holds the
// number as it was given.
QByteArray wedstrijd(const competitie& c) {
    const int getoond = std::clamp(c.aantalpoules, 1, maxpoules);
    const auto getal = [](qsizetype n) { return QString::number(n); };
    const opties& o = c.optie;
    QByteArray bytes = recordmaak({o.duurwedstrijd, o.duurpauze, o.beginuur, o.beginmin,
                                   getal(c.aantalvelden), getal(c.aantalpoules), QString(), QString()});
    QStringList tellingen;
    // The first six counts are written for pools that are not shown too, so with three pools in
    // use the teams still stored in pools four to six are counted.
    for (int p = 0; p < 6; ++p)
        tellingen.append(getal(c.poules[std::size_t(p)].teams.size()));
    // The seventh count is filled in only when all pools are shown, and is blank otherwise.
    tellingen.append(getoond == maxpoules ? getal(c.poules[maxpoules - 1].teams.size()) : QString());
    bytes += recordmaak(tellingen);
    // Each team record repeats the six counts in its first six fields, puts the team name in the
    // seventh and leaves the eighth blank.
    QStringList kop;
    for (int i = 0; i < 6; ++i)
        kop.append(pasbreedte(tellingen[i], wedstrijdrecord::breedtes[std::size_t(i)]));
    for (int p = 0; p < getoond; ++p)
        for (const QString& team : c.poules[std::size_t(p)].teams)
            bytes += recordmaak(kop + QStringList{team, QString()});
    return bytes;
}

// Control characters are taken out per column, before the join, so that a tab inside a name cannot
// pass for a column separator.
QString schemaregel(const schemarij& rij) {
    QStringList teksten;
    for (const QString& t : rij)
        teksten.append(zonderstuurtekens(kaal(t)));
    return teksten.join(QLatin1Char('\t'));
}

// The text is encoded first and escaped per byte afterwards, because the escape holds the code
// page value: "é" is byte 0xE9 and becomes \'e9. A tab becomes \'09, and byte 0x7F is written as
// it is.
QByteArray rtftekst(const QString& tekst) {
    static const char hex[] = "0123456789abcdef";
    QByteArray uit;
    for (const char c : naaransi(tekst)) {
        // Where char is signed, 0xE9 would be negative, and both the comparisons and the index
        // into hex would go wrong without this cast.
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

// The document is the template, one table row per record and a closing brace. That brace ends the
// group the template has opened, so the template itself must leave it open.
QByteArray rtf(const QByteArray& sjabloon, const std::vector<wedstrijdrecord>& records) {
    // The \cellx values are the right edges of the cells: five columns 846 wide up to 4230, then
    // two of 2268 up to 8766. Their number and order must match the seven entries in cellen.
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
    QByteArray doc = sjabloon;
    for (const wedstrijdrecord& r : records) {
        for (const char* regel : rijbegin) {
            doc += regel;
            doc += "\r\n";
        }
        // A one-digit minute gets a leading zero, so hour "9" and minute "5" print as 9:05. A
        // minute of another length is used as it was read, without kaal.
        const QString minuut = kaal(r.minuut).size() == 1 ? QLatin1Char('0') + kaal(r.minuut) : r.minuut;
        const QString tijd = kaal(r.uur) + QLatin1Char(':') + minuut;
        const QString cellen[] = {kaal(r.nr),    kaal(r.ronde),   tijd,           kaal(r.veld),
                                  kaal(r.poule), kaal(r.speler1), kaal(r.speler2)};
        for (const QString& cel : cellen) {
            doc += "{\\plain ";
            doc += rtftekst(cel);
            doc += "}\r\n\\cell \\pard \\intbl\r\n";
        }
        doc += "\\row\r\n";
    }
    doc += "}\r\n";
    return doc;
}

// The value of a table's team field, or nothing where the reader refuses it.
std::optional<int> koppelveld(const QByteArray& bytes) {
    return leesgetal(vanansi(bytes));
}

} // namespace oud

namespace {

// The two halves follow from 0x1F600 - 0x10000 = 0xF600: the upper ten bits, 0x3D, are added to
// 0xD800 and the lower ten, 0x200, to 0xDC00. They are separate elements so that a test can also
// use one half alone.
const QChar lach[2] = {QChar(0xD83D), QChar(0xDE00)}; // U+1F600, outside the BMP

// The result is voor + 2 QChars long, with the pair at positions voor and voor + 1 counted from
// zero; this is how callers place it before, on or after a cut.
QString buiten(int voor) {
    return QString(voor, QLatin1Char('x')) + QString(lach, 2);
}

// Names over 25 characters, outside the code page, with a character outside the BMP on either
// side of the cut, and a lone surrogate.
QStringList moeilijkenamen(int p) {
    // The pool's letter is in each name, which keeps the names of different pools apart. In the
    // third name the run of y's shrinks with the letter's length, so the pair starts after 24
    // QChars and a cut at 25 falls between its halves.
    const QString letter = poulenaam(p);
    return {letter + QStringLiteral(" Ünal Ørsted–Fußball “Groningen-Noord” €"),
            letter + QStringLiteral(" Łódź Śląsk ąę ĳ"),
            QString(24 - letter.size(), QLatin1Char('y')) + letter + QString(lach, 2) + QStringLiteral("zz"),
            letter + buiten(22),
            letter + buiten(23) + QStringLiteral("!"),
            letter + QString(23, QLatin1Char('w')) + lach[0],
            letter + QString(lach, 2) + QStringLiteral(" {\\} \t tab"),
            letter + QString(lach[0]) + QStringLiteral(" los   "),
            letter + QStringLiteral("  ")};
}

} // namespace

// The slots share one temporary folder, which is removed with the object. Qt Test runs
// initTestCase before the other slots, and they rely on that: the generation and the export read
// the data files it copies.
class tst_oudeschrijvers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void velden_data();
    void velden();
    void schemaenbestanden();
    void koppeltabel();

private:
    QTemporaryDir map;
    QString pad(const QString& naam) const { return map.filePath(naam); }
};

// Working on a copy keeps the files that the tests write out of the source data folder.
void tst_oudeschrijvers::initTestCase() {
    QVERIFY(map.isValid());
    const QDir bron(QStringLiteral(WP_DATAMAP));
    for (const QString& naam : bron.entryList(QDir::Files))
        QVERIFY(QFile::copy(bron.filePath(naam), pad(naam)));
}

void tst_oudeschrijvers::velden_data() {
    QTest::addColumn<QString>("tekst");
    QStringList teksten = moeilijkenamen(1) + moeilijkenamen(7);
    // Beside the empty and short texts there is a pair in reverse order, low half first, which is
    // no pair and gives two question marks. The last text holds the five code points that naarbyte
    // passes unchanged, the edges 0xA0 and 0xFF, and U+0100, just outside.
    teksten += {QString(),
                QStringLiteral("9"),
                QStringLiteral("12"),
                QStringLiteral("123"),
                QString(lach, 2),
                QString(lach[1]) + QString(lach[0]),
                QStringLiteral("\u0081\u008d\u008f\u0090\u009d\u00a0\u00ff\u0100")};
    for (qsizetype i = 0; i < teksten.size(); ++i)
        QTest::addRow("%d", int(i)) << teksten[i];
}

void tst_oudeschrijvers::velden() {
    QFETCH(QString, tekst);
    // Running from 1 to 27 moves the cut through the text one QChar at a time, so it falls before,
    // inside and after the surrogate pairs.
    for (int breedte = 1; breedte <= 27; ++breedte) {
        QCOMPARE(veldbytes(tekst, breedte), oud::veldbytes(tekst, breedte));
        // The filler makes a byte that schrijfpasveld leaves unwritten show up as a difference.
        // The expected value goes through pasbreedte first, as in recordmaak.
        QByteArray b(breedte, '#');
        schrijfpasveld(b.data(), tekst, breedte);
        QCOMPARE(b, oud::veldbytes(pasbreedte(tekst, breedte), breedte));
    }
    QCOMPARE(naaransi(tekst), oud::naaransi(tekst));
    // Three values against a longer list of widths also checks the blank fields that follow the
    // last value.
    const QStringList waarden{tekst, tekst.left(3), tekst};
    QCOMPARE(recordbytes(waarden, wedstrijdrecord::breedtes),
             oud::recordbytes(waarden, wedstrijdrecord::breedtes));
}

void tst_oudeschrijvers::schemaenbestanden() {
    // Seven pools, five of the same size sharing one table, one of another size, one single.
    competitie c;
    c.aantalpoules = maxpoules;
    c.aantalvelden = 3;
    for (int p = 1; p <= maxpoules; ++p) {
        QStringList teams = moeilijkenamen(p);
        if (p == 6)
            teams.removeLast();
        c.poules[std::size_t(p - 1)] = {teams, p != 7};
    }
    const werkmap m(map.path());
    const generatieuitkomst u = genereer(c, m);
    QVERIFY2(u.gelukt, qPrintable(u.meldingen.join(QLatin1Char('\n'))));

    // Rows the program can meet beyond its own generation (a tournament file's stored schedule):
    // texts longer than their field, no colon in the time, a pair cut at the field's end.
    schematabel schema = u.schema;
    schema.push_back({QStringLiteral("1234"), buiten(1), QStringLiteral("7"), QStringLiteral("Ü"),
                      QString(lach, 2), buiten(24), buiten(25)});
    schema.push_back({QString(), QString(), QStringLiteral("12:345:6"), QString(), QString(),
                      QString(lach[0]), QStringLiteral("x") + QString(lach[0])});

    QVERIFY(schrijfresultaten(pad(QStringLiteral("results.dat")), schema));
    QCOMPARE(proef::leesbytes(pad(QStringLiteral("results.dat"))), oud::resultaten(schema));

    QVERIFY(bewaarwedstrijd(pad(QStringLiteral("moeilijk.wed")), c));
    QCOMPARE(proef::leesbytes(pad(QStringLiteral("moeilijk.wed"))), oud::wedstrijd(c));
    c.aantalpoules = 3;
    QVERIFY(bewaarwedstrijd(pad(QStringLiteral("drie.wed")), c));
    QCOMPARE(proef::leesbytes(pad(QStringLiteral("drie.wed"))), oud::wedstrijd(c));

    // Each stream sits in its own block because its destructor flushes the text into the buffer; a
    // comparison before that could miss the end.
    QByteArray nieuw, verwacht;
    {
        QBuffer b(&nieuw);
        QVERIFY(b.open(QIODevice::WriteOnly));
        QTextStream uit(&b);
        schrijfschema(uit, schema);
    }
    {
        QBuffer b(&verwacht);
        QVERIFY(b.open(QIODevice::WriteOnly));
        QTextStream uit(&b);
        for (const schemarij& rij : schema)
            uit << oud::schemaregel(rij) << '\n';
    }
    QCOMPARE(nieuw, verwacht);
    for (const schemarij& rij : schema)
        QCOMPARE(schemaregel(rij), oud::schemaregel(rij));

    // The export from results.dat, with a piece of a record after the last whole one.
    QFile res(pad(QStringLiteral("results.dat")));
    QVERIFY(res.open(QIODevice::Append));
    QCOMPARE(res.write("12 4"), qint64(4));
    res.close();
    const QString doc = pad(QStringLiteral("schema.rtf"));
    QVERIFY(exporteerrtf(doc, m));
    // The expected document is built from the records the program reads back. The size check below
    // shows that the four loose bytes gave neither an extra record nor an error.
    const leesuitkomst<std::vector<wedstrijdrecord>> records =
        leesresultaten(pad(QStringLiteral("results.dat")));
    QVERIFY(records);
    QCOMPARE(records->size(), schema.size());
    QCOMPARE(proef::leesbytes(doc), oud::rtf(proef::leesbytes(pad(QStringLiteral("cvrtf.dtf"))), *records));
}

void tst_oudeschrijvers::koppeltabel() {
    // Every two-byte team field the old reader took or refused, read the same from the bytes.
    const QByteArray tekens = QByteArray(" 0123456789+-\t\n\v\f\r\x1c") + "\xa0\x85\x81x";
    int gelijk = 0;
    for (const char a : tekens)
        for (const char b : tekens) {
            const QByteArray veld = QByteArray(1, a) + QByteArray(1, b);
            const std::optional<int> verwacht = oud::koppelveld(veld);
            // The other team must differ from the one under test, or the record could be refused
            // for pairing a team with itself rather than for the field.
            const int ander = verwacht && *verwacht == 1 ? 2 : 1; // the other team of the match
            const QByteArray record = "1 " + veld + QByteArray::number(ander).leftJustified(2, ' ');
            const QString tabel = pad(QStringLiteral("veld.dat"));
            proef::schrijfbytes(tabel, record);
            const leesuitkomst<std::vector<koppel>> gelezen = leeskoppeltabel(tabel, 1, 9);
            // A field that is no number and a number outside 1 to 9 share the refusal branch and
            // must give the same message.
            if (verwacht && *verwacht >= 1 && *verwacht <= 9) {
                QVERIFY2(gelezen, qPrintable(gelezen.fout()));
                QCOMPARE(gelezen->front().speler1, *verwacht);
                ++gelijk;
            } else {
                QVERIFY(!gelezen);
                QCOMPARE(
                    gelezen.fout(),
                    bestandsfout(QStringLiteral("koppeltabelbestand"), tabel, QStringLiteral("gelezen"),
                                 QStringLiteral("koppel 1 noemt team \"%1\", de poule heeft teams 1 tot en "
                                                "met 9.")
                                     .arg(kaal(vanansi(veld)))));
            }
        }
    // This guards against a loop that passes only because nearly all fields were refused.
    QVERIFY(gelijk > 20);
}

QTEST_GUILESS_MAIN(tst_oudeschrijvers)
#include "tst_oudeschrijvers.moc"
