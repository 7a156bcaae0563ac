/*
 * Turns the schedule, the results and the final round into one iCalendar text per team. The
 * matches are collected once for all teams, each team's overview points into that collection, and
 * one function renders a single overview through libical. A caller can ask for one team's bytes or
 * have a file written for every team. File names are computed from pool, position and team name,
 * and a name is traced back to its team by computing them again and comparing.
 */
#include "uitvoer/kalender.h"

#include "basis/heelbestand.h"
#include "basis/tekst.h"
#include "model/competitie.h"
#include "model/eindronde.h"
#include "model/wedstrijdoverzicht.h"

#include <QCryptographicHash>
#include <QDir>

#include <libical/ical.h>

#include <cstdlib>
#include <memory>

namespace wp {

namespace {

const QString soort = QStringLiteral("agendabestand");

// The tournament's part of the UIDs: its name and day, hashed, so it holds no character a UID
// would need escaped and stays the same for every file made of this tournament.
QString toernooisleutel(const kalenderkeuze& k) {
    // The name is trimmed, so stray spaces around it leave the UIDs alone; another name or another
    // day gives every match a new UID, which a calendar takes for new events.
    const QByteArray bron =
        (k.toernooi.trimmed() + QLatin1Char('|') + k.datum.toString(Qt::ISODate)).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(bron, QCryptographicHash::Sha256).toHex().left(16));
}

icaltimetype tijdstip(const QDate& dag, int minuten) {
    // Hours past 24 (a late evening) run into the next day.
    const QDateTime t = QDateTime(dag, QTime(0, 0)).addSecs(qint64(minuten) * 60);
    icaltimetype i = icaltime_null_time();
    i.year = t.date().year();
    i.month = t.date().month();
    i.day = t.date().day();
    i.hour = t.time().hour();
    i.minute = t.time().minute();
    i.second = 0;
    i.is_date = 0;
    return i; // floating: no zone, the venue's clock
}

// DTSTAMP has to be in UTC, unlike the start and end times, which carry no zone.
icaltimetype utc(const QDateTime& t) {
    return icaltime_from_timet_with_zone(time_t(t.toSecsSinceEpoch()), 0, icaltimezone_get_utc_timezone());
}

// "9:30" as minutes after midnight; nothing for another text.
std::optional<int> minutenvan(const QString& tijd) {
    const qsizetype d = tijd.indexOf(u':');
    // Covers both a text without a colon (-1) and one with nothing before it (0).
    if (d <= 0)
        return std::nullopt;
    const auto uur = leesgetal(QStringView(tijd).left(d), 0, 99);
    const auto minuut = leesgetal(QStringView(tijd).mid(d + 1), 0, 59);
    if (!uur || !minuut)
        return std::nullopt;
    // "9:30" gives 9 * 60 + 30 = 570. Hours up to 99 are accepted, so "24:30" gives 1470, which
    // tijdstip carries into the next day.
    return *uur * 60 + *minuut;
}

// The name on either side of a match: `eerste` picks the first. A final-round side whose team is
// known gets that team's name from the schedule; any other side keeps the text the overview holds.
QString tegenstandernaam(const speelschema& s, const overzichtwedstrijd& w, bool eerste) {
    if (!w.eindronde.isEmpty())
        if (const auto& t = w.eindteams[eerste ? 0 : 1]) {
            // Pools count from 1. A pool of 0 would wrap to a huge unsigned index here and fail
            // the range check below.
            const auto p = std::size_t(t->poule - 1);
            if (p < s.teams.size() && t->team >= 1 && t->team <= s.teams[p].size())
                return kaal(s.teams[p].at(t->team - 1));
        }
    return eerste ? w.team1 : w.team2;
}

// Freeing the calendar also frees the properties and events added to it, so those are never freed
// on their own.
struct kalendervrij {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};

} // namespace

// Built from the match's key alone, without its time, field or number, so a match that is moved
// keeps its UID. The hash is hexadecimal and cannot contain a "%1" that a later arg() would fill
// in.
QString kalenderuid(const kalenderkeuze& keuze, const wedstrijdsleutel& k) {
    return QStringLiteral("wp-%1-%2-%3-%4-%5@wedstrijdplanner")
        .arg(toernooisleutel(keuze))
        .arg(k.poule)
        .arg(k.speler1)
        .arg(k.speler2)
        .arg(k.keer);
}

namespace {

// The matches of every team, the final round's filled in as far as it is known.
struct teamwedstrijden {
    std::vector<overzichtwedstrijd> wedstrijden;
    std::vector<teamoverzicht> teams; // pointing into wedstrijden
};

// The order matters: the final round is filled in before the matches are divided over the teams,
// and nothing may be added to `wedstrijden` after that, because the team overviews hold pointers
// to its elements.
std::unique_ptr<teamwedstrijden> teamwedstrijdenvan(const speelschema& s, const uitslagen& u,
                                                    const puntentelling& telling) {
    auto uit = std::make_unique<teamwedstrijden>();
    uit->wedstrijden = wedstrijdoverzicht(s, u);
    vuleindronde(uit->wedstrijden, berekeneindronde(s, u, telling));
    uit->teams = teamoverzichten(s, uit->wedstrijden);
    return uit;
}

// `t` must not be null, and the collection its matches point into must outlive the call.
QByteArray kalendervan(const speelschema& s, const teamoverzicht* t, const kalenderkeuze& keuze) {
    const QString naam = t->naam;
    const QString kalendernaam = keuze.toernooi.trimmed().isEmpty()
                                     ? naam
                                     : naam + QStringLiteral(" \u2013 ") + keuze.toernooi.trimmed();
    // The argument list is variadic and ends at a null pointer; the cast makes sure a full pointer
    // is passed.
    std::unique_ptr<icalcomponent, kalendervrij> kalender(
        icalcomponent_vanew(ICAL_VCALENDAR_COMPONENT, icalproperty_new_version("2.0"),
                            icalproperty_new_prodid("-//wedstrijdplanner//wedstrijdplanner//NL"),
                            icalproperty_new_calscale("GREGORIAN"),
                            icalproperty_new_method(ICAL_METHOD_PUBLISH), static_cast<void*>(nullptr)));
    icalproperty* calnaam = icalproperty_new_x(kalendernaam.toUtf8().constData());
    icalproperty_set_x_name(calnaam, "X-WR-CALNAME");
    icalcomponent_add_property(kalender.get(), calnaam);
    // One stamp for all events of the file. With a valid estimate it is the estimate's moment, so
    // the output does not depend on when it is written.
    const QDateTime nu = keuze.schatting && keuze.schatting->moment.isValid()
                             ? keuze.schatting->moment
                             : QDateTime::currentDateTimeUtc();
    for (const overzichtwedstrijd* m : t->wedstrijden) {
        const auto gepland = minutenvan(m->tijd);
        // A match without a readable time gets no event.
        if (!gepland)
            continue;
        int begin = *gepland;
        int volgnummer = 0;
        if (keuze.schatting) {
            const auto geschat = keuze.schatting->begin.find(m->sleutel);
            if (geschat != keuze.schatting->begin.end() && geschat->second != begin) {
                begin = geschat->second;
                // Minutes of the tournament's day at which the estimate was made: later, higher.
                const qint64 minuten =
                    QDateTime(keuze.datum, QTime(0, 0)).secsTo(keuze.schatting->moment) / 60;
                volgnummer = int(std::clamp<qint64>(minuten, 1, 1000000000));
            }
        }
        // For "Rood" in Rood-Blauw this is true, so the next line asks for the second side and
        // finds "Blauw".
        const bool thuis = tegenstandernaam(s, *m, true) == naam;
        const QString tegenstander = tegenstandernaam(s, *m, !thuis);
        const QString waar =
            m->eindronde.isEmpty() ? QStringLiteral("poule ") + poulenaam(m->poule) : m->eindronde;
        QString beschrijving = QStringLiteral("Wedstrijd %1, ronde %2.").arg(m->nr).arg(m->ronde);
        if (m->score)
            beschrijving += QStringLiteral(" Uitslag %1-%2.").arg(m->score->score1).arg(m->score->score2);
        if (!keuze.toernooi.trimmed().isEmpty())
            beschrijving += QLatin1Char(' ') + keuze.toernooi.trimmed();

        // The calendar owns the event only once it is added at the end of the loop body; leaving
        // the body earlier would leak it.
        icalcomponent* e = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        icalcomponent_add_property(e,
                                   icalproperty_new_uid(kalenderuid(keuze, m->sleutel).toUtf8().constData()));
        icalcomponent_add_property(e, icalproperty_new_dtstamp(utc(nu)));
        icalcomponent_add_property(e, icalproperty_new_dtstart(tijdstip(keuze.datum, begin)));
        // An event must end after it starts, so a step of 0, the default, still gives one minute.
        // A start of 570 with a step of 20 ends at 590, or 9:50.
        icalcomponent_add_property(
            e, icalproperty_new_dtend(tijdstip(keuze.datum, begin + std::max(1, keuze.stap))));
        icalcomponent_add_property(e, icalproperty_new_sequence(volgnummer));
        // All three texts go into one arg() call, so a team name that itself contains "%2" or "%3"
        // is not filled in again.
        icalcomponent_add_property(e, icalproperty_new_summary(QStringLiteral("%1 tegen %2 (%3)")
                                                                   .arg(zonderstuurtekens(naam),
                                                                        zonderstuurtekens(tegenstander), waar)
                                                                   .toUtf8()
                                                                   .constData()));
        if (m->veld > 0)
            icalcomponent_add_property(
                e, icalproperty_new_location(QStringLiteral("Veld %1").arg(m->veld).toUtf8().constData()));
        icalcomponent_add_property(
            e, icalproperty_new_description(zonderstuurtekens(beschrijving).toUtf8().constData()));
        icalcomponent_add_component(kalender.get(), e);
    }
    // The _r variant hands over a buffer the caller must free; the bytes are copied into `uit`
    // first.
    char* tekst = icalcomponent_as_ical_string_r(kalender.get());
    if (!tekst)
        return {};
    const QByteArray uit(tekst);
    icalmemory_free_buffer(tekst);
    return uit;
}

} // namespace

QByteArray teamkalender(const speelschema& s, const uitslagen& u, const puntentelling& telling, int poule,
                        int team, const kalenderkeuze& keuze) {
    const auto alle = teamwedstrijdenvan(s, u, telling);
    // `t` refers into `alle`, which therefore has to live until the calendar has been rendered.
    for (const teamoverzicht& t : alle->teams)
        if (t.poule == poule && t.team == team)
            return kalendervan(s, &t, keuze);
    return {};
}

// Decomposition splits "é" into "e" and an accent, which is skipped. Other characters become one
// "-" per run, and none at the front: team 3 of pool 1, "Café 't Hoekje", becomes
// "A03-Cafe-t-Hoekje.ics".
QString kalenderbestandsnaam(int poule, int team, const QString& naam) {
    QString deel;
    for (const QChar c : kaal(naam).normalized(QString::NormalizationForm_KD)) {
        const char16_t u = c.unicode();
        if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9'))
            deel += c;
        else if (c.category() == QChar::Mark_NonSpacing)
            continue; // the accent of a letter taken apart above
        else if (!deel.isEmpty() && !deel.endsWith(u'-'))
            deel += u'-';
    }
    while (deel.endsWith(u'-'))
        deel.chop(1);
    deel = deel.left(40);
    // The cut at 40 characters can fall just after a "-", so the end is trimmed once more.
    while (deel.endsWith(u'-'))
        deel.chop(1);
    // Pool and position alone tell the files apart, so teams with equal names do not collide, and
    // a name without any usable character still gives "A03.ics".
    const QString begin = poulenaam(poule) + QStringLiteral("%1").arg(team, 2, 10, QLatin1Char('0'));
    return (deel.isEmpty() ? begin : begin + QLatin1Char('-') + deel) + QStringLiteral(".ics");
}

// Names lose characters on their way into a file name, so it cannot be parsed back. The whole name
// must match, including the team's part: after a team is renamed in a way that shows there, its
// old file name finds nothing.
std::optional<std::pair<int, int>> kalenderteam(const speelschema& s, const QString& bestand) {
    for (std::size_t p = 0; p < s.teams.size(); ++p)
        for (qsizetype t = 0; t < s.teams[p].size(); ++t)
            if (kalenderbestandsnaam(int(p) + 1, int(t) + 1, s.teams[p].at(t)) == bestand)
                return std::pair(int(p) + 1, int(t) + 1);
    return std::nullopt;
}

schrijfuitkomst schrijfkalenders(const QString& map, const speelschema& s, const uitslagen& u,
                                 const puntentelling& telling, const kalenderkeuze& keuze) {
    if (!QDir().mkpath(map))
        return schrijfuitkomst::mislukt(bestandsfout(QStringLiteral("map"), map, QStringLiteral("gemaakt"),
                                                     QStringLiteral("geen toegang.")));
    // Collected once for all files, instead of calling teamkalender, which would work out the
    // whole schedule again for each team.
    const auto alle = teamwedstrijdenvan(s, u, telling);
    for (const teamoverzicht& t : alle->teams) {
        const QString pad = QDir(map).filePath(kalenderbestandsnaam(t.poule, t.team, t.naam));
        if (const schrijfuitkomst w = schrijfheel(pad, kalendervan(s, &t, keuze), soort); !w)
            return w;
    }
    return {};
}

} // namespace wp
