#pragma once
// The venue's pages: the live scoreboard at "/", the page of each field where the result is typed
// at the table, the organiser's page, and the one form they send. The site reads and stores
// through a `zaalbron`, so the window and the command line serve the same pages and every result
// takes the program's one path. Every refusal is an answer, never a change: a wrong secret gets
// 403 and nothing else, a match already played on a field link gets what is stored.
#include "avond/toernooiavond.h"
#include "model/stand.h"
#include "model/uitslag.h"
#include "zaal/zaalcodes.h"
#include "zaalserver/zaalserver.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <functional>

namespace wp {

struct overzichtwedstrijd;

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
};

class zaalsite {
public:
    explicit zaalsite(zaalbron& bron);

    httpantwoord behandel(const httpverzoek& v, const QHostAddress& afzender);

    // The results or the schedule changed elsewhere (the window): the scoreboard is made anew.
    void bijgewerkt();
    zaalcodes& codes() { return codes_; }
    // The path and query of a link ("/veld/3?code=..."), for the host and port the user chose.
    QString link(int veld) const;
    // The clock of the history; tests set it.
    std::function<QDateTime()> klok = [] { return QDateTime::currentDateTime(); };

private:
    httpantwoord scorebord(const httpverzoek& v);
    httpantwoord veldpagina(int veld, int link, const QString& melding, int status);
    httpantwoord organisatorpagina(const QString& melding, int status);
    httpantwoord verstuur(const httpverzoek& v, const QHostAddress& afzender);
    // Stores what link `link` at `afzender` sent for `m` (`nieuw`, none: cleared) under `id`; what
    // the sender is told, also when it sends the same id again.
    QString slaop(int link, const QHostAddress& afzender, const overzichtwedstrijd& m,
                  const std::optional<uitslag>& nieuw, const QString& id);

    zaalbron& bron;
    zaalcodes codes_;
    quint64 versie = 1;
    QByteArray bordcache; // the scoreboard of `versie`, empty when to be made
    QByteArray bordbeleid;
    QString bijgewerkttijd;
    QHash<QString, QString> verstuurd; // id of a send stored -> what the phone was told
};

} // namespace wp
