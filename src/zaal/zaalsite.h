#pragma once
// The venue's pages: the live scoreboard at "/", the page of each field where the result is typed
// at the table, the organiser's page, and the one form they send. The site reads and stores
// through a `zaalbron`, so the window and the command line serve the same pages and every result
// takes the program's one path. Every refusal is an answer, never a change: a wrong secret gets
// 403 and nothing else, a match already played on a field link gets what is stored.
#include "avond/toernooiavond.h"
#include "basis/klok.h"
#include "model/stand.h"
#include "model/uitslag.h"
#include "uitvoer/kalender.h"
#include "uitvoer/scorebord.h"
#include "zaal/zaalcodes.h"
#include "zaalserver/zaalserver.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QUrlQuery>

#include <functional>
#include <memory>
#include <optional>

namespace wp {

struct overzichtwedstrijd;

// A send the site took: for which match and score, and what the phone was told (status 200, or
// 503 when the file did not take it).
struct zaalverzending {
    wedstrijdsleutel sleutel;
    std::optional<uitslag> score;
    QString melding;
    int status = 200;
};

// What the site serves from and stores into.
class zaalbron {
public:
    virtual ~zaalbron() = default;
    // The evening served: its schedule, results, points, overview by field and history.
    virtual const toernooiavond& avond() const = 0;
    // Stores `n.score` for `n.sleutel` as a result typed in the window would be, and keeps `n` in
    // the history; the tournament file's outcome (the result is stored either way).
    virtual schrijfuitkomst bewaar(const netwerkinvoer& n) = 0;
    // The tournament's name and date for the pages' headings; empty: none.
    virtual QString toernooiregel() const { return {}; }
    // What the teams' calendars (/team/NAAM.ics) are made with: the day, the tournament's name,
    // the schedule's step and, once the evening estimates them, the times it expects.
    virtual kalenderkeuze agenda() const { return {vandaag(), {}, 0, nullptr}; }
};

// What a link with a wrong or old code is answered (403).
inline QString geentoegangtekst() {
    return QStringLiteral("Geen toegang. Deze link hoort niet (meer) bij dit toernooi; scan de code op het "
                          "veldblad of vraag de wedstrijdtafel.");
}

// The calendars of an evening with options `o`: today's date, its tournament's name and its
// schedule's step (0 when the boxes do not read as times).
kalenderkeuze agendakeuze(const opties& o);
// The next calls the evening expects (indexes of its rules, earliest first), at most `hoeveel`, on
// field `veld` (0: any); none before the begin.
std::vector<int> volgendeoproepen(const toernooiavond& a, int veld, std::size_t hoeveel);
// The scoreboard's band of the evening as it runs; nullopt before the begin. With `teamlinks` the
// standings' names link to their teams' pages.
std::optional<bordlive> bordlivevan(const toernooiavond& a, bool teamlinks);

class zaalsite {
public:
    explicit zaalsite(zaalbron& bron);
    ~zaalsite();

    httpantwoord behandel(const httpverzoek& v, const QHostAddress& afzender);

    // The results or the schedule changed elsewhere (the window): the scoreboard is made anew.
    void bijgewerkt();
    zaalcodes& codes() { return codes_; }
    const zaalcodes& codes() const { return codes_; }
    // The path and query of a link ("/veld/3?code=..."), for the host and port the user chose.
    QString link(int veld) const;
    // The sends the tournament file did not take (id -> what the phone was told), for the window and
    // the serving run to say so.
    const QHash<QString, QString>& nietopgeslagen() const { return nietopgeslagen_; }
    // Called when a send was not stored, once the phone's answer is decided.
    std::function<void()> bijnietopgeslagen;
    // The clock of the history; tests set it.
    std::function<QDateTime()> klok = [] { return QDateTime::currentDateTime(); };

private:
    httpantwoord scorebord(const httpverzoek& v);
    // The calendar file `bestand` of a team (kalenderbestandsnaam()), or 404.
    httpantwoord teamagenda(const QString& bestand);
    // `vervolg`: HTML right under the message (the button a question asks for).
    httpantwoord veldpagina(int veld, int link, const QString& melding, int status,
                            const QString& vervolg = {});
    // `keuze`: which list of matches (a field's, a pool's, one by number) and which page of it.
    httpantwoord organisatorpagina(const QString& melding, int status, const QString& vervolg,
                                   const QUrlQuery& keuze);
    httpantwoord verstuur(const httpverzoek& v, const QHostAddress& afzender);
    // "Wanneer spelen wij?": a team's next match, field and (expected) time, and its results;
    // `welke` is "A/3", pool and position.
    httpantwoord teampagina(const QByteArray& welke);
    // Stores what link `link` at `afzender` sent for `m` (`nieuw`, none: cleared) under `id`; what
    // the sender is told, also when it sends the same id again.
    zaalverzending slaop(int link, const QHostAddress& afzender, const overzichtwedstrijd& m,
                         const std::optional<uitslag>& nieuw, const QString& id);

    zaalbron& bron;
    zaalcodes codes_;
    quint64 versie = 1;
    QByteArray bordcache; // the scoreboard of `versie`, empty when to be made
    QByteArray bordbeleid;
    QString bijgewerkttijd;
    QHash<QString, zaalverzending> verstuurd; // id of a send taken -> what it was, what the phone was told
    QHash<QString, QString> nietopgeslagen_;
    std::unique_ptr<QObject> volger; // the evening's notifications reach the site through it
};

} // namespace wp
