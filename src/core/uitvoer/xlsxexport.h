#pragma once
// The evening as an Excel workbook (.xlsx), written with the packaged writer library, never by
// hand: a sheet "Schema" with every match and its result (numbers as numbers, the start time as a
// time, the teams as text), a sheet "Stand" with every pool's standings and the "Beslist door"
// column, and, when there is a final round, a sheet "Eindronde" with its matches and the final
// ranking. Team names are text cells, which a spreadsheet never runs; a name it would take for a
// formula when typed or copied out gets the CSV's leading "'" as well (see csvexport.h).
#include "basis/uitkomst.h"
#include "model/stand.h"
#include "model/uitslag.h"

#include <QByteArray>
#include <QString>

namespace wp {

// The file type as the save-as dialog offers it, and the extension without the dot.
QString xlsxfilter();   // "Excel-werkmap (*.xlsx)"
QString xlsxextensie(); // "xlsx"

// The workbook's bytes, or why the library could not make them.
leesuitkomst<QByteArray> excelbytes(const speelschema& s, const uitslagen& u, const puntentelling& telling);

// Writes it whole or not at all; the message names the file.
schrijfuitkomst schrijfexcel(const QString& pad, const speelschema& s, const uitslagen& u,
                             const puntentelling& telling);

} // namespace wp
