#pragma once
// Twips (1/1440 inch) are the unit of every position and size in the windows' code. Qt works in
// device-independent pixels, 96 per logical inch, so 15 twips make one pixel at any scaling.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <cmath>

namespace wp {

constexpr double twipsperpixel = 15.0;

inline int twipsnaarpixels(double twips) { return static_cast<int>(std::lround(twips / twipsperpixel)); }
inline int pixelsnaartwips(int pixels) { return static_cast<int>(std::lround(pixels * twipsperpixel)); }

inline QRect twipsrect(double left, double top, double width, double height) {
    return {twipsnaarpixels(left), twipsnaarpixels(top), twipsnaarpixels(width), twipsnaarpixels(height)};
}

// Places a widget by its twips geometry.
inline void plaats(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(twipsrect(left, top, width, height));
}

inline int lefttwips(const QWidget* w) { return pixelsnaartwips(w->x()); }
inline int widthtwips(const QWidget* w) { return pixelsnaartwips(w->width()); }

} // namespace wp
