#pragma once
// The tournament file (*.toernooi): everything the planner holds for one tournament, as indented
// JSON with a version number. Described for people in docs/toernooibestand.md.
#include "basis/uitkomst.h"
#include "bestanden/toernooizaal.h"
#include "model/competitie.h"
#include "model/stand.h"
#include "model/uitslag.h"
#include "model/verloopstap.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace wp {

constexpr int toernooiversie = 1;

// The file type as the file dialogs offer it, and the extension without the dot.
QString toernooifilter();   // "TAVO toernooi (*.toernooi)"
QString toernooiextensie(); // "toernooi"

struct toernooi {
    competitie wedstrijd; // option boxes as typed, modes, counts, all seven lists
    puntentelling punten;
    std::optional<speelschema> schema; // the last generation; absent before the first
    uitslagen uitslag;                 // keys of `schema`'s matches only
    netwerkgeschiedenis netwerk;       // every result sent over the network, oldest first
    // The teams withdrawn, kept here for a value without schedule (what the journal compares);
    // with a schedule, the schedule's own are the ones written, and the reader fills both.
    std::vector<terugtrekking> teruggetrokken{};
    QString scorebord{}; // the scoreboard page the program rewrites, an absolute path (empty: none)
    // The live evening: its settings and every step so far, in order (the steps only with a schedule).
    avondinstelling avond{};
    verloopstappen verloop{};
    zaalinstelling zaal{}; // the venue's network: its links' verifiers and where it was served
    bool operator==(const toernooi&) const;
};

// The withdrawals `t` holds: its schedule's, or without one its own.
const std::vector<terugtrekking>& teruggetrokkenvan(const toernooi& t);

// The parts a tournament value is made of, where they are kept (the windows' state, an open file).
struct toernooidelen {
    const competitie& wedstrijd;
    const puntentelling& punten;
    const std::optional<speelschema>& schema;
    const uitslagen& uitslag;
    const netwerkgeschiedenis& netwerk;
    const std::vector<terugtrekking>& teruggetrokken; // taken where there is no schedule
    const QString& scorebord;
    const zaalinstelling& zaal = geenzaal; // none where a caller names none
    inline static const zaalinstelling geenzaal{};
};

// The tournament of `d`, as the file keeps it; without `metschema` the schedule, its results and
// the network history are left out (the withdrawals and the scoreboard page stay).
toernooi samengesteld(const toernooidelen& d, bool metschema);

// The file's bytes (UTF-8 JSON, indented).
QByteArray toernooibytes(const toernooi& t);

// Writes the file whole or not at all.
schrijfuitkomst schrijftoernooi(const QString& pad, const toernooi& t);
// The same for bytes made by toernooibytes().
schrijfuitkomst schrijftoernooibytes(const QString& pad, const QByteArray& bytes);

// Cuts the team names longer than the records hold (25 characters), in the pools, the seeds and
// the stored schedule; one message per name cut ("Teamnaam ingekort tot 25 tekens: ...").
QStringList kortteamnamenin(toernooi& t);

// The same from bytes already read; `pad` only names the file in messages.
leesuitkomst<toernooi> toernooivanbytes(const QByteArray& bytes, const QString& pad);

// How the reader goes about it. `gewoon` (what the overload above does): the two long lists
// (the schedule's matches and the results) by a streaming parse of their plain form, the rest
// through QJsonDocument, and the whole file through QJsonDocument again when the streaming parse
// does not take something, so every message is the full parser's. The other two are for tests:
// `volledig` only the full parser, `stroom` only the streaming way (refusing what it does not take).
enum class toernooileeswijze { gewoon, volledig, stroom };
leesuitkomst<toernooi> toernooivanbytes(const QByteArray& bytes, const QString& pad, toernooileeswijze wijze);

} // namespace wp
