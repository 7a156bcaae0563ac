#pragma once
// A sheet of a spreadsheet as rows of texts: what a team list is read from. Four sources: the
// clipboard's text (TAB between cells, as spreadsheets copy), CSV (";" or ","; UTF-8 with or
// without a byte-order mark, else Windows-1252), and the first sheet of an .xlsx or .ods workbook
// (a zip of XML parts, read with the zip library and Qt's XML reader). Numbers come as their
// shortest text ("3", not "3.0"), a true/false cell as "ja" or "".
#include "basis/uitkomst.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace wp {

// The rows in sheet order (row 1 first); a row holds its cells up to the last one filled, and a
// row left empty between filled rows stays in as an empty row (rows after the last filled one do
// not). Cells are as the sheet shows them, blanks included.
using rekenblad = std::vector<QStringList>;

// Bounds on what a list may be: a workbook or text larger than this is refused, not read.
constexpr qint64 maxbladbytes = qint64(16) << 20;     // the file itself
constexpr qint64 maxbladdeelbytes = qint64(64) << 20; // one part of a workbook, unpacked
constexpr int maxbladrijen = 100000;
constexpr int maxbladkolommen = 256;

// The text of a paste or a text file: TAB-separated when its first line holds a TAB, otherwise
// CSV with ";" or "," (the one found more often outside quotes in the first line; ";" on a tie).
// Double quotes as RFC 4180 has them (a quoted cell may hold the separator, a line break and
// doubled quotes); CR LF, LF and CR alone all end a row.
rekenblad leestekstblad(const QString& tekst);

// Decodes a text file's bytes: UTF-8 after a byte-order mark or when the bytes are valid UTF-8,
// Windows-1252 otherwise (the byte-order mark is dropped).
QString tekstvanbytes(const QByteArray& bytes);

// The first sheet of a workbook held in `bytes` (.xlsx or .ods, told apart by their parts), or
// the text of a CSV or TSV file. `pad` names the file in the message.
leesuitkomst<rekenblad> leesrekenblad(const QByteArray& bytes, const QString& pad);

// The file at `pad` read whole (at most maxbladbytes) and then as leesrekenblad().
leesuitkomst<rekenblad> leesrekenbladbestand(const QString& pad);

} // namespace wp
