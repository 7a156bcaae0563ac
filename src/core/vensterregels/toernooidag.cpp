/*
 * Derives from the schedule's rows the data and status texts for a tournament day. Cells are read
 * by fixed position (2 start time, 3 pool, 4 field, 5 and 6 the teams), so a change in the row's
 * column order must be followed here. No state is kept, and the clock time in a status comes from
 * the caller.
 */
#include "vensterregels/toernooidag.h"
#include "basis/tekst.h"

#include "basis/tekst.h"
#include "bestanden/wedstrijdrecord.h"

#include <QDir>

#include <algorithm>

namespace wp {

namespace {

bool past(const QString& cel, const QString& waarde) {
    return kaal(QStringView(cel)) == kaal(QStringView(waarde));
}
} // namespace

competitie schemacompetitie(const speelschema& s) {
    competitie c;
    // At least one pool, even for a schedule without teams; pools past maxpoules are dropped by
    // the loop below.
    c.aantalpoules = std::clamp(int(s.teams.size()), 1, maxpoules);
    for (std::size_t p = 0; p < s.teams.size() && p < maxpoules; ++p)
        c.poules[p].teams = s.teams[p];
    int velden = 1;
    // The field count is the highest field number in use. A cell that is no number reads as 0 and
    // so changes nothing.
    for (const schemarij& r : s.rijen)
        velden = std::max(velden, r[4].trimmed().toInt());
    c.aantalvelden = std::min(velden, maxvelden);
    return c;
}

std::vector<std::size_t> uitslagselectie(const schematabel& rijen, const uitslagfilter& f) {
    std::vector<std::size_t> uit;
    uit.reserve(rijen.size());
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        const schemarij& r = rijen[i];
        // An empty filter value sets no condition; those filled in must all hold, with the team in
        // either column. The positions returned index rijen itself.
        if (!f.poule.isEmpty() && !past(r[3], f.poule))
            continue;
        if (!f.veld.isEmpty() && !past(r[4], f.veld))
            continue;
        if (!f.team.isEmpty() && !past(r[5], f.team) && !past(r[6], f.team))
            continue;
        uit.push_back(i);
    }
    return uit;
}

QString verliesvraag(const std::vector<verlorenuitslag>& verloren) {
    constexpr std::size_t getoond = 10;
    QString tekst = verliesvraag(verloren.size());
    // Moves the question behind the list. chop() removes a number of characters without looking at
    // them, so this text must match the ending of the one-argument verliesvraag().
    tekst.chop(QStringLiteral(" Doorgaan?").size());
    tekst += QLatin1Char('\n');
    for (std::size_t i = 0; i < verloren.size() && i < getoond; ++i) {
        const verlorenuitslag& v = verloren[i];
        // The four texts go in with one arg() call: in chained calls a "%5" inside a team name
        // would be taken for a placeholder.
        tekst += QStringLiteral("\nwedstrijd %1, poule %2: %3 - %4, %5")
                     .arg(v.nr)
                     .arg(poulenaam(v.sleutel.poule), v.speler1, v.speler2, uitslagtekst(v.score));
    }
    if (verloren.size() > getoond)
        tekst += QStringLiteral("\nen nog %1.").arg(verloren.size() - getoond);
    return tekst + QStringLiteral("\n\nDoorgaan?");
}

QString opslagstatus(const QString& pad, const schrijfuitkomst& uitkomst, const QTime& tijd) {
    if (uitkomst)
        return QStringLiteral("Opgeslagen in %1 om %2")
            .arg(QDir::toNativeSeparators(pad), tijd.toString(QStringLiteral("HH:mm:ss")));
    return QStringLiteral("Niet opgeslagen: ") + uitkomst.fout() +
           QStringLiteral(
               " De uitslagen blijven in het programma; sla het toernooi elders op met \"Opslaan\".");
}

std::optional<schemaeinde> eindevan(const schematabel& rijen, int duur) {
    std::optional<schemaeinde> e;
    for (const schemarij& r : rijen) {
        // Read in place: a schedule has up to 70,000 rows, read at every new schedule.
        const QStringView tijd(r[2]);
        const qsizetype dubbelepunt = tijd.indexOf(QLatin1Char(':'));
        // One unreadable time gives no answer for the whole schedule, as does an empty table,
        // where e is never set.
        if (dubbelepunt < 0)
            return std::nullopt;
        bool a = false, b = false;
        const int uur = tijd.left(dubbelepunt).trimmed().toInt(&a);
        const int minuut = tijd.mid(dubbelepunt + 1).trimmed().toInt(&b);
        if (!a || !b)
            return std::nullopt;
        const int begin = uur * 60 + minuut;
        // Compares every row, so the rows need not be in time order. A latest start of 21:40 with
        // duur 15 gives laatste 1300 and klaar 1315; a negative duur counts as 0.
        if (!e || begin > e->laatste)
            e = schemaeinde{begin, begin + std::max(duur, 0)};
    }
    return e;
}

namespace {
QString kloktekst(int minuten) {
    // Hours are not wrapped at 24, so 1445 minutes shows as "24:05"; only the minutes are padded.
    return QStringLiteral("%1:%2").arg(minuten / 60).arg(minuten % 60, 2, 10, QLatin1Char('0'));
}
} // namespace

QString eindetekst(const schemaeinde& e) {
    return QStringLiteral("Laatste wedstrijd %1, klaar om %2").arg(kloktekst(e.laatste), kloktekst(e.klaar));
}

QString middernachtwaarschuwing(const schemaeinde& e) {
    // Ending at exactly 24:00 (1440 minutes) gives no warning.
    if (e.klaar <= 24 * 60)
        return {};
    return QStringLiteral("Let op: het schema loopt door na middernacht (%1).").arg(eindetekst(e));
}

QString nietopgeslagenstatus() {
    return QStringLiteral(
        "Niet opgeslagen: geen toernooibestand. Kies \"Opslaan\" om schema en uitslagen te bewaren.");
}

QString scorebordstatus(const QString& pad, const schrijfuitkomst& uitkomst, const QTime& tijd) {
    if (uitkomst)
        return QStringLiteral("Scorebord bijgewerkt: %1 om %2")
            .arg(QDir::toNativeSeparators(pad), tijd.toString(QStringLiteral("HH:mm:ss")));
    return uitkomst.fout() +
           QStringLiteral(" Het scorebord wordt bij de volgende uitslag opnieuw geschreven.");
}

QString geopendstatus(const QString& pad, const QTime& tijd) {
    return QStringLiteral("Geopend: %1 om %2")
        .arg(QDir::toNativeSeparators(pad), tijd.toString(QStringLiteral("HH:mm:ss")));
}

} // namespace wp
