#pragma once
// QR codes for the venue's links, made with libqrencode and drawn by the program: black modules
// on white with the quiet zone of four modules the standard asks for.
#include <QImage>
#include <QString>

#include <vector>

class QPainter;
class QRectF;

namespace wp {

// The code of `tekst` as an image of one pixel a module (quiet zone included); a null image when
// the text does not fit a QR code.
QImage qrbeeld(const QString& tekst);

// The code of `tekst` as rows of modules (true: dark), quiet zone included; empty when the text
// does not fit a QR code.
std::vector<std::vector<bool>> qrrijen(const QString& tekst);

// Draws the code of `tekst` as large as fits the square in the middle of `vak`, modules as filled
// rectangles (sharp on paper at any size).
void tekenqr(QPainter& p, const QRectF& vak, const QString& tekst);

} // namespace wp
