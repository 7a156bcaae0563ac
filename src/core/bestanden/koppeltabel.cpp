/*
 * Turns pairing tables of 6-byte records into team pairs and back into bytes, and counts a pool's
 * matches from a table's size alone. Reading checks the length first, then the number of records,
 * and only then the team numbers, so the loop over the bytes stays inside them. The first problem
 * found ends the read with one message and no partial list. Writing joins the records in the given
 * order and does not check their contents.
 */
#include "bestanden/koppeltabel.h"

#include "basis/ansi.h"
#include "basis/heelbestand.h"
#include "bestanden/vastrecord.h"

#include <QFileInfo>

namespace wp {

QByteArray koppelrecord::naarbytes() const {
    return recordbytes({nr, speler1, speler2}, breedtes);
}

koppelrecord koppelrecord::vanbytes(const QByteArray& bytes) {
    const QStringList v = recordvelden(bytes, breedtes);
    return {v[0], v[1], v[2]};
}

// pasbreedte cuts as well as fills: 7 becomes "7 ", but 100 would become "10", so each number must
// fit in two characters.
koppelrecord koppelrecord::maak(int nr, int speler1, int speler2) {
    return {pasbreedte(QString::number(nr), breedtes[0]), pasbreedte(QString::number(speler1), breedtes[1]),
            pasbreedte(QString::number(speler2), breedtes[2])};
}

QString koppeltabelnaam(int teams, bool dubbel) {
    return QStringLiteral("poule") + QString::number(teams) +
           (dubbel ? QStringLiteral("D.dat") : QStringLiteral(".dat"));
}

namespace {

const QString soort = QStringLiteral("koppeltabelbestand");

QString leesfout(const QString& pad, const QString& reden) {
    return bestandsfout(soort, pad, QStringLiteral("gelezen"), reden);
}

// The reason a table of `lengte` bytes cannot be read, or empty when it is a whole number of
// records.
QString lengtefout(qint64 lengte) {
    // Zero is a multiple of six, so an empty file is tested by itself.
    if (lengte == 0)
        return QStringLiteral("het bestand is leeg.");
    if (lengte > koppeltabelgrens)
        return QStringLiteral("het is %1 bytes groot; een %2 is hoogstens %3 bytes.")
            .arg(QString::number(lengte), soort, QString::number(koppeltabelgrens));
    return geenveelvoud(lengte, koppelrecord::lengte);
}

// The number in a field of `n` bytes when it is digits with ASCII blanks around them, which
// leesgetal reads the same from the decoded text; nothing for any other field (the caller then
// reads the decoded text), so a table is read from its bytes without a string per field.
std::optional<int> snelgetal(const char* veld, int n) {
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    int begin = 0, einde = n;
    while (begin < einde && blank(veld[begin]))
        ++begin;
    while (einde > begin && blank(veld[einde - 1]))
        --einde;
    if (begin == einde)
        return std::nullopt;
    // A field of two bytes gives at most 99, so the sum cannot overflow. " 7" gives 7, while "+7"
    // stops at the sign and is left to leesgetal.
    int waarde = 0;
    for (int i = begin; i < einde; ++i) {
        if (veld[i] < '0' || veld[i] > '9')
            return std::nullopt;
        waarde = waarde * 10 + (veld[i] - '0');
    }
    return waarde;
}

} // namespace

leesuitkomst<int> aantalwedstrijden(const werkmap& map, int teams) {
    // The count comes from the single table, the one without D in its name.
    const QString pad = map.pad(koppeltabelnaam(teams, false));
    const QFileInfo info(pad);
    if (!info.isFile())
        return 1;
    if (const QString reden = lengtefout(info.size()); !reden.isEmpty())
        return leesuitkomst<int>::mislukt(leesfout(pad, reden));
    // The length check has capped the size at 58212 bytes, so the count is at most 9702 and fits
    // an int; 90 bytes give 15 matches.
    return int(info.size() / koppelrecord::lengte);
}

leesuitkomst<std::vector<koppel>> leeskoppeltabel(const QString& pad, int aantal, int teams) {
    using uitkomst = leesuitkomst<std::vector<koppel>>;
    const leesuitkomst<QByteArray> gelezen = leesheel(pad, soort, koppeltabelgrens);
    if (!gelezen)
        return uitkomst::mislukt(gelezen.fout());
    const QByteArray& bytes = *gelezen;
    if (const QString reden = lengtefout(bytes.size()); !reden.isEmpty())
        return uitkomst::mislukt(leesfout(pad, reden));
    const qint64 aanwezig = bytes.size() / koppelrecord::lengte;
    // Extra records are allowed and stay unread, so their team numbers are not checked.
    if (aanwezig < aantal)
        return uitkomst::mislukt(
            leesfout(pad, QStringLiteral("het bevat %1 koppels, de poule heeft er %2 nodig.")
                              .arg(QString::number(aanwezig), QString::number(aantal))));

    std::vector<koppel> uit;
    uit.reserve(std::size_t(aantal));
    const char* record = bytes.constData();
    for (int k = 0; k < aantal; ++k, record += koppelrecord::lengte) {
        int nummers[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            // Skips the round number: the team fields start at bytes 2 and 4 of the record. One
            // step serves both because they are equally wide.
            const char* veld = record + koppelrecord::breedtes[0] + i * koppelrecord::breedtes[1];
            std::optional<int> t = snelgetal(veld, koppelrecord::breedtes[1]);
            if (!t) // anything but digits and blanks: read as text, as every other field is
                t = leesgetal(vanansi(QByteArray(veld, koppelrecord::breedtes[1])));
            // With 6 teams, 0 and 7 are refused just like a field without a number; the message
            // quotes the field and counts pairs from 1.
            if (!t || *t < 1 || *t > teams)
                return uitkomst::mislukt(leesfout(
                    pad, QStringLiteral("koppel %1 noemt team \"%2\", de poule heeft teams 1 tot en met %3.")
                             .arg(QString::number(k + 1),
                                  kaal(vanansi(QByteArray(veld, koppelrecord::breedtes[1]))),
                                  QString::number(teams))));
            nummers[i] = *t;
        }
        if (nummers[0] == nummers[1])
            return uitkomst::mislukt(
                leesfout(pad, QStringLiteral("koppel %1 laat team %2 tegen zichzelf spelen.")
                                  .arg(QString::number(k + 1), QString::number(nummers[0]))));
        uit.push_back({nummers[0], nummers[1]});
    }
    return uit;
}

// An empty list makes zero bytes, a table that leeskoppeltabel refuses as empty.
schrijfuitkomst schrijfkoppeltabel(const QString& pad, const std::vector<koppelrecord>& records) {
    QByteArray bytes;
    bytes.reserve(qsizetype(records.size()) * koppelrecord::lengte);
    for (const koppelrecord& r : records)
        bytes.append(r.naarbytes());
    return schrijfheel(pad, bytes, soort);
}

} // namespace wp
