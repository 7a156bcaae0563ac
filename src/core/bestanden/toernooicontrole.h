#pragma once
// What a tournament file may hold, checked alike by the writer and the reader, so that every
// file the program writes is one it reads back, value for value. Each check answers with the
// reason in the user's words, or an empty text when all is well; the reader adds the file's name.
#include "bestanden/toernooibestand.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace wp {

// Teams in one pool: the largest pairing table.
constexpr int maxteamsperpoule = 99;
// Characters of one team name.
constexpr int maxnaamlengte = 1000;
// Characters of one option text: what an option box holds.
constexpr int maxoptielengte = 32767;
// Characters of one text of the network's history (time, link, address, id).
constexpr int maxnetwerktekst = 100;

// The JSON rules QJsonDocument lets through, for bytes it has parsed without error: a control
// character inside a string, a key twice in one object, and half of a surrogate pair.
QString strengejson(const QByteArray& bytes);

// A text of at most `grens` characters, no lone surrogate; `plek` names it ("poules[2].teams[0]").
QString tekstfout(QStringView tekst, qsizetype grens, const QString& plek);

// Whether `nr` is the number `nummer` cut to three digits, as the program before wrote numbers
// past 999 ("100" for 1000). The row tells the number: such a file is read, and written whole.
bool afgekaptnummer(QStringView nr, std::size_t nummer);

// The match label of row `rij` (0-based): exactly its number, "1" for the first (or that number
// cut as above).
QString nummerfout(QStringView nr, std::size_t rij);

// A schedule cell's text ("ronde", "veld") that its cell of `breedte` keeps exactly: no longer,
// no trailing blanks, a whole number as the schedule writes it.
QString celfout(QStringView tekst, int breedte, const QString& plek);

// A start time as the schedule writes it: hour and minute of at most two digits each, "9:30".
QString tijdfout(QStringView tijd, const QString& plek);

// Matches a schedule of these pool sizes can hold: every pair twice.
qint64 maxwedstrijden(const std::vector<QStringList>& teams);

// Characters of the scoreboard page's path.
constexpr int maxpadlengte = 4096;

// The scoreboard page's path as the file keeps it: empty, or an absolute path without control
// characters of at most maxpadlengte characters.
QString scorebordfout(const QString& pad);

// Every bound above, for a whole tournament (the writer's check).
QString toernooifout(const toernooi& t);

} // namespace wp
