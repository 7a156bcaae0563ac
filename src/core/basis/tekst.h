#pragma once
// The small text rules every layer shares: fitting a text to a width, dropping trailing blanks,
// what of a text may be shown on a terminal or a page, and reading a whole number.
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <limits>
#include <optional>

namespace wp {

// Text cut to its first `breedte` characters and filled up with blanks to that width. Works on
// characters, so a name outside the code page is not altered here (only its encoding is).
QString pasbreedte(const QString& tekst, int breedte);

// Text with its trailing blanks removed (leading blanks stay). The view form allocates nothing,
// for comparing many cells.
QString kaal(const QString& tekst);
QStringView kaal(QStringView tekst);
// The same for a field's bytes (code page 1252, where a blank is the byte 32).
QByteArrayView kaal(QByteArrayView veld);

// Text without any blank (U+0020), for the short columns of a schedule row ("9 :30" -> "9:30").
QString zonderblanks(const QString& tekst);

// The whole number written in `tekst`: at most nine ASCII digits, a sign before them and blanks
// around them allowed; nothing when the text holds anything else (empty, a sign only, letters,
// digits with a blank between them) or the number lies outside van..tot.
std::optional<int> leesgetal(QStringView tekst, int van = std::numeric_limits<int>::min(),
                             int tot = std::numeric_limits<int>::max());

// Text as it may go to a terminal or a printed page: every control character (below 32, DEL and
// the C1 range 127..159) and the Unicode line and paragraph separators as a blank, so a name
// cannot end a line, push text into the next column or send an escape sequence. Files keep names
// as they are; this is for showing them only.
QString zonderstuurtekens(const QString& tekst);
inline bool isstuurteken(QChar c) {
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029;
}

} // namespace wp
