#pragma once
// The sheets for the tables of the venue: one page per field with its name, the tournament's name
// and date, the QR code of the field's link, what to do with it and the link itself. Printed from
// the network window and written as PDF by the command line's --veldbladen-pdf, the same drawing.
#include "basis/uitkomst.h"

#include <QString>

#include <utility>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QRectF;

namespace wp {

// A field and its whole link ("http://192.168.1.10:8080/veld/3?code=...").
using veldbladlink = std::pair<int, QString>;

// One sheet per link on the pages of `apparaat`, drawn with `p` inside `blad` (device pixels);
// `toernooi` (the tournament's name and date) under each field's name. False when a page could
// not be started.
bool tekenveldbladen(QPainter& p, QPagedPaintDevice& apparaat, const QRectF& blad,
                     const std::vector<veldbladlink>& links, const QString& toernooi);

// The sheets as an A4 PDF file, written whole or not at all; refused without links. The message
// names the file.
schrijfuitkomst veldbladenpdf(const QString& pad, const std::vector<veldbladlink>& links,
                              const QString& toernooi);

} // namespace wp
