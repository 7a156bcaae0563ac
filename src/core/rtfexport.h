#pragma once
// Rich-text export of the last generated schedule: the template cvrtf.dtf, 25 lines per match of
// results.dat, and a closing brace.
#include "uitkomst.h"
#include "werkmap.h"

#include <QString>

namespace wp {

// Writes the document to `doel`, whole or not at all. Reads results.dat and cvrtf.dtf from
// `map`; a message names whichever file failed.
schrijfuitkomst exporteerrtf(const QString& doel, const werkmap& map);

} // namespace wp
