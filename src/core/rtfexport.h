#pragma once
// Rich-text export of the last generated schedule: the template cvrtf.dtf, 25 lines per match of
// results.dat, and a closing brace.
#include "werkmap.h"

#include <QString>

namespace wp {

// Writes the document to `doel`, whole or not at all. Reads results.dat and cvrtf.dtf from
// `map`. Returns an error text naming the file, or empty on success.
QString exporteerrtf(const QString& doel, const werkmap& map);

} // namespace wp
