#pragma once
// What the save-as dialog does with a typed name and a chosen type: which action, which file-list
// pattern, which target path. The dialog only reads its controls and calls these.
#include <QString>
#include <QStringList>

namespace wp {

enum class opslaanactie { geen, bewaren, exporteren, toernooi, csv, excel };

// The entries of the type list, in order; the position is the type's index (0 competition,
// 1 rich text, 2 all files, 3 tournament, 4 CSV, 5 Excel workbook).
const QStringList& opslaantypen();

// What "OK" writes for a typed name and the selected type (an index of opslaantypen(), -1 for a
// typed filter text). A typed extension "wed", "rtf", "toernooi", "csv" or "xlsx" (any case) decides
// alone, so one file is never written twice; only a name with none of them is decided by the type.
opslaanactie kiesactie(const QString& naam, int type);

// The file list's name filters for an entry of the type list: "*." and the three characters
// before the closing parenthesis; "*.*" (padded with blanks) means every file. The tournament and
// workbook types' patterns are their whole extensions.
QStringList bestandspatroon(const QString& typetekst);

// Folder + "/" + name as typed, without doubling the separator of a root folder; a full path typed
// as the name is the path itself.
QString doelpad(const QString& map, const QString& naam);

// The tournament file's path: doelpad(), with ".toernooi" added to a name without an extension,
// so "Op&vragen" finds the file again.
QString toernooidoelpad(const QString& map, const QString& naam);
// The same for the schedule's CSV file: ".csv" added to a name without an extension.
QString csvdoelpad(const QString& map, const QString& naam);
// The same for the Excel workbook: ".xlsx" added.
QString xlsxdoelpad(const QString& map, const QString& naam);

} // namespace wp
