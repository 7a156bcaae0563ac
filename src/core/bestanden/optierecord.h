#pragma once
// optie.dat: 25-byte records, a 15-character name and five signed 16-bit little-endian numbers.
#include "basis/uitkomst.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace wp {

struct optierecord {
    static constexpr int lengte = 25;
    QString naam;
    qint16 beginuur = 0;
    qint16 beginmin = 0;
    qint16 duurwedstrijd = 0;
    qint16 duurpauze = 0;
    qint16 meerdaneen = 0;

    QByteArray naarbytes() const;
    // `bytes` must be exactly 25 bytes long.
    static optierecord vanbytes(const QByteArray& bytes);
};

// The five values that leesopties puts into the options dialog, as box texts.
struct optiewaarden {
    QString beginuur, beginmin, duurwedstrijd, duurpauze;
    bool meerdaneen = false; // any non-zero value counts as allowed
};

// Reads the last whole record of the options file at `pad`. A file whose length is not a
// multiple of 25 counts its whole records only; a missing file or one shorter than one record
// gives a message.
// A file larger than optiegrens is refused.
leesuitkomst<optiewaarden> leesoptiebestand(const QString& pad);
constexpr qint64 optiegrens = qint64(1) << 20; // the installed file holds a few records

// Writes the options file: the records in order, whole or not at all.
schrijfuitkomst schrijfoptiebestand(const QString& pad, const std::vector<optierecord>& records);

} // namespace wp
