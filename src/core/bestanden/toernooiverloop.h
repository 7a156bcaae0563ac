#pragma once
// The live evening in the tournament file: its settings (`avond`) and every step so far
// (`verloop`), as JSON values the file and the journal share. Both keys are left out of a file
// without an evening, which then reads and writes as before.
#include "model/verloopstap.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace wp {

// {"toewijzing": "vrij", "rust": 5}; the file writes it only when it is not the default, on one
// line as its other small objects.
QJsonObject avondjson(const avondinstelling& a);
QByteArray avondbytes(const avondinstelling& a);
// One step: {"tijd": "19:30", "stap": "roep", "nr": 12, "veld": 3}, with the numbers its kind has
// (nr for uitslag, roep, uitstel; veld for roep, veld-uit, veld-in; minuten for pauze, uitstel).
QJsonObject verloopstapjson(const verloopstap& s);
// The step as one compact line of JSON, as the file lists it.
QByteArray verloopstapbytes(const verloopstap& s);

// The settings of `v` (the value of the key `plek`); the reason when it is not such a value.
QString leesavond(const QJsonValue& v, const QString& plek, avondinstelling& a);
// One step of `v` against a schedule of `wedstrijden` matches; the reason when it is none.
QString leesverloopstap(const QJsonValue& v, const QString& plek, int wedstrijden, verloopstap& s);
// The list: every step, in the order of their minutes (a step before the one above it is refused).
QString leesverloop(const QJsonValue& v, const QString& plek, int wedstrijden, verloopstappen& s);

// Why the file could not hold `a` and `s` (a schedule of `wedstrijden` matches), as its reader
// would refuse them; empty when it can.
QString verloopfout(const avondinstelling& a, const verloopstappen& s, int wedstrijden);

} // namespace wp
