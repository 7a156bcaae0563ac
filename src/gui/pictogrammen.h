#pragma once
// The program's two pictures, drawn as XPM text (data/*.xpm) and compiled in as resources.
#include <QIcon>
#include <QPixmap>

namespace wp {
QIcon vensterpictogram(); // a table grid: the window icon
QPixmap veldpictogram();  // a green playing field, 32 x 32
} // namespace wp
