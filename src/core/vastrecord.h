#pragma once
// Fixed-width record codec shared by every file format of the program: a record is a row of
// text fields of fixed width, left-aligned, filled with blanks and cut at the field width, in
// code page 1252. Numbers are plain decimal digits. No other code writes record bytes by hand.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <initializer_list>
#include <optional>
#include <span>

namespace wp {

// Text cut to its first `breedte` characters and filled up with blanks to that width. Works on
// characters, so a name outside the code page is not altered here (only its encoding is).
QString pasbreedte(const QString& tekst, int breedte);

// Text with its trailing blanks removed (leading blanks stay). The view form allocates nothing,
// for comparing many cells.
QString kaal(const QString& tekst);
QStringView kaal(QStringView tekst);

// Text as it may go to a terminal or a printed page: every control character (below 32, DEL and
// the C1 range 127..159) and the Unicode line and paragraph separators as a blank, so a name
// cannot end a line, push text into the next column or send an escape sequence. Files keep names
// as they are; this is for showing them only.
QString zonderstuurtekens(const QString& tekst);
inline bool isstuurteken(QChar c) {
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029;
}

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

// The whole number written in a field, blanks around it allowed; nothing when the field holds
// anything else (empty, a sign only, letters, digits with a blank between them).
std::optional<int> leesgetal(const QString& veld);

// The reason a file of `lengte` bytes is no whole number of `recordlengte`-byte records
// ("de lengte van 100 bytes is geen veelvoud van 63."), or empty when it is.
QString geenveelvoud(qint64 lengte, int recordlengte);

// Signed 16-bit little-endian integer at `positie`.
qint16 leesint16(const QByteArray& bytes, qsizetype positie);
QByteArray int16bytes(qint16 waarde);

} // namespace wp
