/*
 * Builds the icon and the pixmap from XPM files in Qt's resource system.
 */
#include "pictogrammen.h"

namespace wp {
QIcon vensterpictogram() {
    return QIcon(QStringLiteral(":/pictogrammen/wedstrijdplanner.xpm"));
}
QPixmap veldpictogram() {
    return QPixmap(QStringLiteral(":/pictogrammen/veld.xpm"));
}
} // namespace wp
