#pragma once
// Rich-text export of the last generated schedule: the template cvrtf.dtf, 25 lines per match of
// results.dat, and a closing brace.
#include "basis/uitkomst.h"
#include "basis/werkmap.h"
#include "model/competitie.h"

#include <QString>

#include <span>

namespace wp {

// Writes the document to `doel`, whole or not at all. Reads results.dat and cvrtf.dtf from
// `map`; a message names whichever file failed.
schrijfuitkomst exporteerrtf(const QString& doel, const werkmap& map);

// The same document for a schedule a run has just made, without reading results.dat: byte for
// byte the document exporteerrtf writes once `schema` is stored as results.dat. Only cvrtf.dtf is
// read from `map`.
schrijfuitkomst exporteerrtf(const QString& doel, std::span<const schemarij> schema, const werkmap& map);

// The largest template read (the installed one is a few hundred bytes).
constexpr qint64 sjabloongrens = qint64(1) << 20;

} // namespace wp
