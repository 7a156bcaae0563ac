#pragma once
// results.dat: the last generated schedule, one 63-byte wedstrijdrecord per match, record k
// holding match k. Written by generation, read by the rich-text export.
#include "competitie.h"
#include "wedstrijdrecord.h"

#include <QString>

#include <vector>

namespace wp {

// The record of one schedule row: column 3 ("uur:minuut") is split back into its two fields.
wedstrijdrecord recordvanrij(const schemarij& rij);

// Replaces the file at `pad` whole by one record per row of `schema`, in row order. When the
// file cannot be written the previous file stays as it was. Returns an error text naming the
// file, or empty on success.
QString schrijfresultaten(const QString& pad, const schematabel& schema);

// Reads every record of the file at `pad` into `records`. The file must be a whole number of
// records long (an empty file is an empty schedule). Returns an error text naming the file, or
// empty on success.
QString leesresultaten(const QString& pad, std::vector<wedstrijdrecord>& records);

} // namespace wp
