#pragma once
// The venue's network in the tournament file (`zaal`): a verifier of every link's code (never a
// code itself: the file gets mailed round), and where it was served, so a restart after a crash
// takes the same address, port and links. Left out of a file never served, which then reads and
// writes as before.
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

namespace wp {

struct zaalinstelling {
    // One a link (the organiser's first, then fields 1..7): "salt:hash", 32 and 64 hexadecimal
    // digits, the hash SHA-256 of the salt's bytes followed by the code's; empty: never served.
    QStringList verificaties;
    QString adres; // where it was served ("192.168.1.10", "0.0.0.0": every address)
    int poort = 0;
    bool bezig = false; // served when the file was last written: a reopening offers to go on
    bool operator==(const zaalinstelling&) const = default;
};

// {"codes": [...], "adres": "192.168.1.10", "poort": 8080, "bezig": true}
QJsonObject zaaljson(const zaalinstelling& z);
// Reads `v` into `z`; the message names `plek` and says what is wrong, empty when nothing is.
QString leeszaal(const QJsonValue& v, const QString& plek, zaalinstelling& z);

} // namespace wp
