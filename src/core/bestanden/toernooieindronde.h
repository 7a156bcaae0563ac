#pragma once
// The final round's part of the tournament file: its settings, its rows and its results, each
// result with the two teams it was entered for. Kept apart from the rest of the format, which
// calls these; a file without a final round has none of it and reads as before.
#include "model/eindronde.h"
#include "model/uitslag.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace wp {

// A whole number of a JSON value within van..tot, or nothing (the tournament file and its journal).
std::optional<int> jsongeheel(const QJsonValue& v, int van, int tot);

// The settings as a JSON object: {"aantal": 2, "schema": "kruis", "plaatsen": "derde"} ("schema"
// null for the default).
QByteArray eindrondeinstellingjson(const eindrondeinstelling& e);

// The schedule's final round as a JSON object (settings, "wedstrijden", "uitslagen"), its lines
// after the first indented by `inspringen` blanks. The teams of each result come from the bracket
// of `s` with the results `u`.
QByteArray eindrondejson(const speelschema& s, const uitslagen& u, const puntentelling& telling,
                         int inspringen);

// Reads the settings at `plek` into `e`; the reason when they cannot be, else empty.
QString leeseindrondeinstelling(const QJsonValue& v, const QString& plek, eindrondeinstelling& e);

// Reads the schedule's final round (the value at "schema.eindronde") into `s`, whose pool rows and
// pool results `u` are read: the rows are appended, the results entered. Refused, with the
// reason, when the settings do not fit the pools, a row or result does not match the bracket, or
// a result was entered for other teams than its match now holds.
QString leeseindronde(const QJsonValue& v, speelschema& s, uitslagen& u, const puntentelling& telling);

} // namespace wp
