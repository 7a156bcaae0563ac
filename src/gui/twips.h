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

inline int twipsnaarpixels(double twips) {
    return static_cast<int>(std::lround(twips / twipsperpixel));
}
inline int pixelsnaartwips(int pixels) {
    return static_cast<int>(std::lround(pixels * twipsperpixel));
}

inline QRect twipsrechthoek(double links, double boven, double breedte, double hoogte) {
    return {twipsnaarpixels(links), twipsnaarpixels(boven), twipsnaarpixels(breedte),
            twipsnaarpixels(hoogte)};
}

// A rectangle in twips, as the windows' tables give it.
struct twipsvak {
    double links = 0;
    double boven = 0;
    double breedte = 0;
    double hoogte = 0;
};

// Places a widget by its twips geometry.
inline void plaats(QWidget* w, double links, double boven, double breedte, double hoogte) {
    w->setGeometry(twipsrechthoek(links, boven, breedte, hoogte));
}
inline void plaats(QWidget* w, const twipsvak& v) {
    plaats(w, v.links, v.boven, v.breedte, v.hoogte);
}

// A size in twips as a widget size.
inline QSize twipsmaat(double breedte, double hoogte) {
    return {twipsnaarpixels(breedte), twipsnaarpixels(hoogte)};
}

inline int linkstwips(const QWidget* w) {
    return pixelsnaartwips(w->x());
}
inline int breedtetwips(const QWidget* w) {
    return pixelsnaartwips(w->width());
}

} // namespace wp
