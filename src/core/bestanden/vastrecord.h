#pragma once
// Fixed-width record codec shared by every file format of the program: a record is a row of
// text fields of fixed width, left-aligned, filled with blanks and cut at the field width, in
// code page 1252. Numbers are plain decimal digits. No other code writes record bytes by hand.
#include "basis/tekst.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <initializer_list>
#include <optional>
#include <span>

namespace wp {

// One field encoded to exactly `breedte` bytes.
QByteArray veldbytes(const QString& tekst, int breedte);

// The bytes of veldbytes() written to `doel` (exactly `breedte` of them), without a string.
void schrijfveld(char* doel, QStringView tekst, int breedte);

// The bytes of veldbytes(pasbreedte(tekst, breedte), breedte): a field first made to the grid's
// width, as a record made from grid texts holds it.
void schrijfpasveld(char* doel, QStringView tekst, int breedte);

// A whole record: the values encoded to the given widths, in order. Missing values are blank.
QByteArray recordbytes(const QStringList& waarden, std::span<const int> breedtes);

// Splits a record into its fields, decoded, trailing blanks kept (callers trim with kaal()).
// `bytes` must be exactly as long as the widths add up to.
QStringList recordvelden(const QByteArray& bytes, std::span<const int> breedtes);

// The reason a file of `lengte` bytes is no whole number of `recordlengte`-byte records
// ("de lengte van 100 bytes is geen veelvoud van 63."), or empty when it is.
QString geenveelvoud(qint64 lengte, int recordlengte);

// Signed 16-bit little-endian integer at `positie`.
qint16 leesint16(const QByteArray& bytes, qsizetype positie);
QByteArray int16bytes(qint16 waarde);

} // namespace wp
