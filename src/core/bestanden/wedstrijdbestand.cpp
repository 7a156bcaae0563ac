#include "bestanden/wedstrijdbestand.h"

#include "bestanden/vastrecord.h"
#include "bestanden/wedstrijdrecord.h"

#include "basis/heelbestand.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cstring>

namespace wp {

QString extensie(const QString& pad) {
    // Only the last path component counts: a dot in a folder name ("TOERNOOI.95/x") is no
    // extension. Both separators are accepted because files may come from Windows.
    const qsizetype scheiding =
        std::max(pad.lastIndexOf(QLatin1Char('/')), pad.lastIndexOf(QLatin1Char('\\')));
    const QString naam = pad.mid(scheiding + 1);
    const qsizetype punt = naam.lastIndexOf(QLatin1Char('.'));
    return punt < 0 ? QString() : naam.mid(punt + 1);
}

namespace {

constexpr qsizetype recordlengte = wedstrijdrecord::lengte;
constexpr int aantalgetelde = 6; // pools whose count has a field of its own in record 2

QString getal(qsizetype n) {
    return QString::number(n);
}

const QString soort = QStringLiteral("wedstrijdbestand");
// Marks in fields that older files leave blank, so those files still read as before.
const QString clubsmerk = QStringLiteral("clubs uit elkaar");
const QString reekshoofdmerk = QStringLiteral("reekshoofd");

schrijfuitkomst bewaarfout(const QString& pad, const QString& reden) {
    return schrijfuitkomst::mislukt(bestandsfout(soort, pad, QStringLiteral("geschreven"), reden));
}

leesuitkomst<geopendewedstrijd> openfout(const QString& pad, const QString& reden) {
    return leesuitkomst<geopendewedstrijd>::mislukt(
        bestandsfout(soort, pad, QStringLiteral("gelezen"), reden));
}

} // namespace

schrijfuitkomst bewaarwedstrijd(const QString& pad, const competitie& c) {
    const int getoond = std::clamp(c.aantalpoules, 1, maxpoules);

    // A shown pool with more teams than its count field holds would be cut to a wrong count and
    // the file could not be read back; refuse rather than write such a file.
    for (int p = 0; p < std::min(getoond, aantalgetelde); ++p) {
        const qsizetype n = c.poules[std::size_t(p)].teams.size();
        const int breedte = wedstrijdrecord::breedtes[std::size_t(p)];
        if (getal(n).size() > breedte)
            return bewaarfout(
                pad, QStringLiteral("poule %1 heeft %2 teams; er passen er hoogstens %3 in het bestand.")
                         .arg(poulenaam(p + 1), getal(n), QString(breedte, QLatin1Char('9'))));
    }

    const opties& o = c.optie;
    // The settings' speler1, blank in older files, holds the draw's choice: "clubs uit elkaar".
    const wedstrijdrecord instellingen =
        wedstrijdrecord::maak(o.duurwedstrijd, o.duurpauze, o.beginuur, o.beginmin, getal(c.aantalvelden),
                              getal(c.aantalpoules), c.clubsuitelkaar ? clubsmerk : QString(), QString());
    QString tellingen[aantalgetelde];
    for (int p = 0; p < aantalgetelde; ++p)
        tellingen[p] = getal(c.poules[std::size_t(p)].teams.size());
    // Record 2 has no field for pool 7; its count goes into the otherwise blank speler1 when the
    // pool is shown, so opening knows where its teams end.
    const QString zevende = getoond == maxpoules ? getal(c.poules[maxpoules - 1].teams.size()) : QString();
    const wedstrijdrecord aantallen =
        wedstrijdrecord::maak(tellingen[0], tellingen[1], tellingen[2], tellingen[3], tellingen[4],
                              tellingen[5], zevende, QString());

    // One buffer for the whole file. A team's record repeats record 2's first six fields, so those
    // bytes are copied; only the name is encoded, straight into its place.
    qsizetype teams = 0;
    for (int p = 0; p < getoond; ++p)
        teams += c.poules[std::size_t(p)].teams.size();
    QByteArray bytes((2 + teams) * recordlengte, Qt::Uninitialized);
    const QByteArray kop = instellingen.naarbytes() + aantallen.naarbytes();
    std::memcpy(bytes.data(), kop.constData(), std::size_t(kop.size()));
    constexpr int naambegin =
        wedstrijdrecord::lengte - wedstrijdrecord::breedtes[6] - wedstrijdrecord::breedtes[7];
    char* doel = bytes.data() + kop.size();
    // A seed's record says so in its speler2, blank in older files.
    QSet<QString> zaad;
    for (const QString& r : c.reekshoofden)
        zaad.insert(kaal(r));
    for (int p = 0; p < getoond; ++p)
        for (const QString& team : c.poules[std::size_t(p)].teams) {
            std::memcpy(doel, kop.constData() + recordlengte, naambegin);
            schrijfpasveld(doel + naambegin, team, wedstrijdrecord::breedtes[6]);
            schrijfpasveld(doel + naambegin + wedstrijdrecord::breedtes[6],
                           zaad.contains(kaal(team)) ? reekshoofdmerk : QString(),
                           wedstrijdrecord::breedtes[7]);
            doel += recordlengte;
        }

    return schrijfheel(pad, bytes, soort);
}

bool iswedstrijdbestand(const QString& pad) {
    return QFileInfo(pad).isFile() && extensie(pad).toLower() == QLatin1String("wed");
}

namespace {

// Record `k` of the file, counted from 1.
wedstrijdrecord recordvan(const QByteArray& bytes, qsizetype k) {
    return wedstrijdrecord::vanbytes(bytes.mid((k - 1) * recordlengte, recordlengte));
}

// The count of fields or pools (`wat`) in `veld` into `doel`; the reason it cannot be used, or empty.
QString leesbereik(const QString& veld, const QString& wat, int& doel) {
    const std::optional<int> g = leesgetal(veld);
    if (!g)
        return QStringLiteral("het aantal %1 \"%2\" is geen getal.").arg(wat, zonderstuurtekens(kaal(veld)));
    if (*g < 1 || *g > 7)
        return QStringLiteral("het aantal %1 (%2) ligt niet tussen 1 en 7.").arg(wat, getal(*g));
    doel = *g;
    return QString();
}

// Record 1: the counts of fields and pools, the draw's choice and the option texts.
QString leesinstellingen(const wedstrijdrecord& instellingen, geopendewedstrijd& w) {
    if (QString reden = leesbereik(instellingen.veld, QStringLiteral("velden"), w.aantalvelden);
        !reden.isEmpty())
        return reden;
    if (QString reden = leesbereik(instellingen.poule, QStringLiteral("poules"), w.aantalpoules);
        !reden.isEmpty())
        return reden;
    w.clubsuitelkaar = kaal(instellingen.speler1) == clubsmerk;
    w.duurwedstrijd = instellingen.nr;
    w.duurpauze = instellingen.ronde;
    w.beginuur = instellingen.uur;
    w.beginmin = instellingen.minuut;
    return {};
}

QString geenaantal(int p, const QString& veld) {
    return QStringLiteral("het aantal teams van poule %1 (\"%2\") is geen getal.")
        .arg(poulenaam(p), zonderstuurtekens(kaal(veld)));
}

// Record 2: the number of teams of every pool into `aantal`, for a file of `records` records whose
// first `aantalpoules` pools are shown. The reason when a count is no number or the file holds
// fewer teams than it announces, else empty.
QString leesaantallen(const wedstrijdrecord& aantallen, int aantalpoules, qsizetype records,
                      std::array<qsizetype, maxpoules>& aantal) {
    const QString* tellingen[aantalgetelde] = {&aantallen.nr,     &aantallen.ronde, &aantallen.uur,
                                               &aantallen.minuut, &aantallen.veld,  &aantallen.poule};
    for (int p = 0; p < aantalgetelde; ++p) {
        const std::optional<int> g = leesgetal(*tellingen[p]);
        if (!g || *g < 0)
            return geenaantal(p + 1, *tellingen[p]);
        aantal[std::size_t(p)] = *g;
    }
    qsizetype nodig = 2;
    for (int p = 0; p < std::min(aantalpoules, aantalgetelde); ++p)
        nodig += aantal[std::size_t(p)];
    if (aantalpoules == maxpoules) {
        if (kaal(aantallen.speler1).isEmpty()) {
            // No count stored: pool 7 takes every record after pool 6's.
            aantal[maxpoules - 1] = std::max<qsizetype>(0, records - nodig);
        } else {
            const std::optional<int> g = leesgetal(aantallen.speler1);
            if (!g || *g < 0)
                return geenaantal(maxpoules, aantallen.speler1);
            aantal[maxpoules - 1] = *g;
        }
        nodig += aantal[maxpoules - 1];
    }
    if (nodig > records)
        return QStringLiteral("record 2 kondigt %1 teams aan, maar het bestand bevat er %2.")
            .arg(getal(nodig - 2), getal(records - 2));
    return {};
}

// The team records after the first two, `aantal` of each shown pool in turn.
void leesteams(const QByteArray& bytes, const std::array<qsizetype, maxpoules>& aantal,
               geopendewedstrijd& w) {
    qsizetype r = 3;
    for (int p = 0; p < w.aantalpoules; ++p)
        for (qsizetype i = 0; i < aantal[std::size_t(p)]; ++i) {
            const wedstrijdrecord team = recordvan(bytes, r++);
            w.teams[std::size_t(p)].append(team.speler1);
            if (kaal(team.speler2) == reekshoofdmerk)
                w.reekshoofden.append(kaal(team.speler1));
        }
    w.reekshoofden.removeDuplicates();
}

} // namespace

leesuitkomst<geopendewedstrijd> openwedstrijd(const QString& pad) {
    const leesuitkomst<QByteArray> gelezen = leesheel(pad, soort, wedstrijdbestandgrens);
    if (!gelezen)
        return leesuitkomst<geopendewedstrijd>::mislukt(gelezen.fout());
    const QByteArray& bytes = *gelezen;
    if (const QString reden = geenveelvoud(bytes.size(), recordlengte); !reden.isEmpty())
        return openfout(pad, reden);
    const qsizetype records = bytes.size() / recordlengte;
    if (records < 2)
        return openfout(
            pad,
            QStringLiteral("het bestand bevat %1 records; er zijn er minstens 2 nodig.").arg(getal(records)));
    geopendewedstrijd w;
    if (const QString reden = leesinstellingen(recordvan(bytes, 1), w); !reden.isEmpty())
        return openfout(pad, reden);
    std::array<qsizetype, maxpoules> aantal{};
    if (const QString reden = leesaantallen(recordvan(bytes, 2), w.aantalpoules, records, aantal);
        !reden.isEmpty())
        return openfout(pad, reden);
    leesteams(bytes, aantal, w);
    return w;
}

competitie metwedstrijd(const geopendewedstrijd& w, competitie basis) {
    basis.aantalpoules = w.aantalpoules;
    basis.aantalvelden = w.aantalvelden;
    basis.optie.duurwedstrijd = w.duurwedstrijd;
    basis.optie.duurpauze = w.duurpauze;
    basis.optie.beginuur = w.beginuur;
    basis.optie.beginmin = w.beginmin;
    for (std::size_t p = 0; p < maxpoules; ++p)
        basis.poules[p].teams = w.teams[p];
    basis.clubsuitelkaar = w.clubsuitelkaar;
    basis.reekshoofden = w.reekshoofden;
    return basis;
}

} // namespace wp
