#pragma once
// The journal beside a bound tournament file (`<file>.journaal`): every change made since the file
// was last written whole, one short line each, so that a change costs one appended line instead
// of a rewrite of the whole file. It is the program's own and is read only together with the
// tournament file it names in its first line (size and hash of that file's bytes).
//
// Lines (UTF-8 JSON, one object a line, each ended by a newline, each with its check as its last
// member: `"crc": "<8 hex digits>"`, the CRC-32 of the line without that member):
//   {"journaal": 2, "grootte": N, "sha256": "<hex>"}       first line: the file it extends
//   {"uitslag": [poule, speler1, speler2, keer], "score": [a, b]}   a result stored or changed
//   {"uitslag": [poule, speler1, speler2, keer], "score": null}     a result cleared
//   {"netwerk": {"tijd": .., "link": .., "adres": .., "uitslag": [poule, speler1, speler2, keer],
//                "score": [a, b] or null, "id": ..}}   one entry added to the network history
//   {"zet": "<key>", "waarde": <value>}   a top-level key of the file takes a new value, as the
//                                         file writes it (any key except versie, schema, uitslagen)
//   {"verloop": {"tijd": "19:30", "stap": "roep", "nr": 12, "veld": 3}}   a step of the live
//                                         evening, after the file's list (toernooiverloop.h)
// A last line without its newline was being written when the program stopped; it was never
// reported as stored and is left out. At the first line that fails its check (or cannot be read)
// reading stops: the lines before it are applied, it and the rest are not (see journaalrest).
// A journal of version 1 (the program before the checks) is read too, its lines unchecked.
#include "basis/uitkomst.h"
#include "bestanden/toernooibestand.h"
#include "model/uitslag.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace wp {

constexpr int journaalversie = 2;
// Largest journal read: far more than the records between two rewrites take.
constexpr qint64 journaalgrens = qint64(32) << 20;

QString journaalpad(const QString& toernooipad); // "<file>.journaal"
// The name the files beside a tournament file are named after: `pad` with every symbolic link
// resolved (the file's and its folders'), so that every name of one file finds its lock and its
// journal. A file that does not exist yet: its folder resolved.
QString bijnaampad(const QString& pad);
// Written just before the file is replaced whole: the first line a journal for the new bytes
// would have. Found beside a file with those bytes, it says the journal is already in the file.
QString journaalklaarpad(const QString& toernooipad); // "<file>.journaal.klaar"

// Where the lines of a journal that were not applied are kept ("<file>.journaal.beschadigd", or
// with ".2", ".3", ... when that name is taken): never over a file that is there.
QString journaalapartpad(const QString& toernooipad, int volgnummer = 1);

// What of a journal was not applied: its lines from the first that failed its check or could
// not be read, to the end.
struct journaalrest {
    qsizetype regel = 0;  // the number of that first line (1 = the first line); 0: all applied
    qsizetype regels = 0; // the lines not applied
    qsizetype begin = 0;  // where they begin in the journal's bytes
    explicit operator bool() const { return regel > 0; }
};
// The rest of `journaal` that would not be applied, by the checks and the lines' form alone.
journaalrest journaalrestvan(const QByteArray& journaal);
// Keeps `journaal`'s rest in a new file beside the tournament file `toernooipad` and cuts the
// journal at `jpad` back to the lines before it (removes it when nothing is left), each synced.
// The message says how many lines were not applied and where they are; a failure, with the
// reason, when they could not be kept (the journal is then left as it was).
leesuitkomst<QString> bewaarjournaalrest(const QString& toernooipad, const QString& jpad,
                                         const QByteArray& journaal, const journaalrest& rest);

// The identity of the file bytes a journal extends.
QByteArray journaalhash(const QByteArray& bestand);

// The lines, each with its newline.
QByteArray journaalkop(const QByteArray& bestand);
QByteArray uitslagrecord(const wedstrijdsleutel& k, const std::optional<uitslag>& u);
QByteArray zetrecord(const QString& sleutel, const QJsonValue& waarde);
QByteArray netwerkrecord(const netwerkinvoer& n);
QByteArray verlooprecord(const verloopstap& s);

// The tournament of `bestand` (read from `pad`) with the journal's changes applied. A journal
// that does not belong to these bytes, is damaged or names a match the schedule lacks is refused
// with a message naming the journal; so is a result of the changes the reader would refuse. Lines
// from the first that fails its check on are left out and told in `rest`.
leesuitkomst<toernooi> pasjournaaltoe(const QByteArray& bestand, const QByteArray& journaal,
                                      const QString& pad, journaalrest* rest = nullptr);

// The tournament file at `pad` as it stands with its journal (when there is one still to apply).
struct toernooimetjournaal {
    toernooi t;
    QByteArray bestand;       // the file's bytes
    bool journaal = false;    // a journal was applied
    bool verouderd = false;   // a journal or mark was found that is already in the file
    QString bijnaam;          // what its journal and mark were named after (see bijnaampad)
    journaalrest rest;        // the journal's lines that were not applied
    QByteArray journaalbytes; // the journal's bytes, when it has such a rest
};
leesuitkomst<toernooimetjournaal> leesmetjournaal(const QString& pad);
// Only the tournament; `melding` (when given) says what of the journal was not applied.
leesuitkomst<toernooi> leestoernooimetjournaal(const QString& pad, QString* melding = nullptr);

// Whether `journaal`'s first line names exactly these file bytes.
bool journaalhoortbij(const QByteArray& journaal, const QByteArray& bestand);

} // namespace wp
