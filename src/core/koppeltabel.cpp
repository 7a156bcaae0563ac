/*
 * Reads and writes pairing tables as fixed 6-byte records, with an empty text meaning success and
 * any other text being the error to show. Reading checks the file's length first, then the number
 * of records, then each pairing, so that no record is split before its bytes are known to be
 * there. Writing joins the records in the order given and replaces the file only once everything
 * is written.
 */
#include "koppeltabel.h"

#include "vastrecord.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace wp {

QByteArray koppelrecord::naarbytes() const { return recordbytes({nr, speler1, speler2}, breedtes); }

koppelrecord koppelrecord::vanbytes(const QByteArray& bytes) {
    const QStringList v = recordvelden(bytes, breedtes);
    return {v[0], v[1], v[2]};
}

// Each number has a field of two characters, so it may have at most two digits to be stored whole.
koppelrecord koppelrecord::maak(int nr, int speler1, int speler2) {
    return {pasbreedte(QString::number(nr), breedtes[0]), pasbreedte(QString::number(speler1), breedtes[1]),
            pasbreedte(QString::number(speler2), breedtes[2])};
}

QString koppeltabelnaam(int teams, bool dubbel) {
    return QStringLiteral("poule") + QString::number(teams) + (dubbel ? QStringLiteral("D.dat") : QStringLiteral(".dat"));
}

namespace {
QString ongeldig(const QString& naam, const QString& reden) {
    return QStringLiteral("Koppeltabel ") + naam + QStringLiteral(" is ongeldig: ") + reden;
}
} // namespace

QString controleerlengte(const QString& naam, qint64 lengte) {
    // Zero is a multiple of 6 and would pass the next test, so an empty file needs its own check.
    if (lengte == 0)
        return ongeldig(naam, QStringLiteral("het bestand is leeg."));
    if (lengte % koppelrecord::lengte != 0)
        return ongeldig(naam, QStringLiteral("de lengte van %1 bytes is geen veelvoud van %2.")
                                  .arg(lengte)
                                  .arg(koppelrecord::lengte));
    return {};
}

QString leeskoppeltabel(const QString& pad, int aantal, int teams, std::vector<koppel>& koppels) {
    const QString naam = QFileInfo(pad).fileName();
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("Koppeltabel ") + naam + QStringLiteral(" kan niet gelezen worden: ") + f.errorString();
    const qint64 lengte = f.size();
    if (const QString fout = controleerlengte(naam, lengte); !fout.isEmpty())
        return fout;
    const qint64 aanwezig = lengte / koppelrecord::lengte;
    if (aanwezig < aantal)
        return ongeldig(naam, QStringLiteral("het bevat %1 koppels, de poule heeft er %2 nodig.").arg(aanwezig).arg(aantal));
    // Only the records the pool needs are read; extra ones further on are neither used nor
    // checked. For 15 matches this is 90 bytes, and fewer means that reading failed.
    const QByteArray bytes = f.read(qint64(aantal) * koppelrecord::lengte);
    if (bytes.size() != qint64(aantal) * koppelrecord::lengte)
        return QStringLiteral("Koppeltabel ") + naam + QStringLiteral(" kan niet gelezen worden: ") + f.errorString();

    // Pairings are gathered in a local list and moved to the caller after the last check, so a
    // faulty table leaves `koppels` as it was.
    std::vector<koppel> uit;
    uit.reserve(std::size_t(aantal));
    for (int k = 0; k < aantal; ++k) {
        const koppelrecord r = koppelrecord::vanbytes(bytes.mid(qsizetype(k) * koppelrecord::lengte, koppelrecord::lengte));
        int nummers[2] = {0, 0};
        const QString* velden[2] = {&r.speler1, &r.speler2};
        for (int i = 0; i < 2; ++i) {
            const std::optional<int> t = leesgetal(*velden[i]);
            // The empty optional must be tested before its value is used. Positions count from 1,
            // so 0 is refused as well.
            if (!t || *t < 1 || *t > teams)
                return ongeldig(naam, QStringLiteral("koppel %1 noemt team \"%2\", de poule heeft teams 1 tot en met %3.")
                                          .arg(k + 1)
                                          .arg(kaal(*velden[i]))
                                          .arg(teams));
            nummers[i] = *t;
        }
        if (nummers[0] == nummers[1])
            return ongeldig(naam, QStringLiteral("koppel %1 laat team %2 tegen zichzelf spelen.").arg(k + 1).arg(nummers[0]));
        uit.push_back({nummers[0], nummers[1]});
    }
    koppels = std::move(uit);
    return {};
}

QString schrijfkoppeltabel(const QString& pad, const std::vector<koppelrecord>& records) {
    QByteArray bytes;
    bytes.reserve(qsizetype(records.size()) * koppelrecord::lengte);
    for (const koppelrecord& r : records)
        bytes.append(r.naarbytes());
    QSaveFile f(pad);
    // The order matters: each step runs only if the one before succeeded, so a short write never
    // reaches commit and an existing table stays in place.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        return QStringLiteral("Koppeltabel ") + QFileInfo(pad).fileName() + QStringLiteral(" kan niet geschreven worden: ") +
               f.errorString();
    return {};
}

} // namespace wp
