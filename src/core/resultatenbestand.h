#pragma once
// results.dat: the last generated schedule, one 63-byte wedstrijdrecord per match, record k
// holding match k. Written by generation, read by the rich-text export.
#include "competitie.h"
#include "uitkomst.h"
#include "wedstrijdrecord.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace wp {

// The record of one schedule row: column 3 ("uur:minuut") is split back into its two fields.
wedstrijdrecord recordvanrij(const schemarij& rij);

// The bytes of the file for `schema`: one record per row, in row order, each as
// recordvanrij(rij).naarbytes() holds it.
QByteArray resultatenbytes(const schematabel& schema);

// Replaces the file at `pad` whole by one record per row of `schema`, in row order. When the
// file cannot be written the previous file stays as it was.
schrijfuitkomst schrijfresultaten(const QString& pad, const schematabel& schema);

// Every whole record of the file at `pad`, in file order (an empty file is an empty schedule).
// Bytes after the last whole record are no match and are left out.
leesuitkomst<std::vector<wedstrijdrecord>> leesresultaten(const QString& pad);

// The same records as bytes, without a string per field: a whole number of 63-byte records, with
// the same messages.
leesuitkomst<QByteArray> leesresultatenbytes(const QString& pad);

} // namespace wp
