/*
 * Gives a pool number its letter, with an empty text for a number outside 1 to maxpoules, and
 * holds one shared set of schedule headers, built on first use.
 */
#include "model/competitie.h"

namespace wp {

QString poulenaam(int i) {
    if (i < 1 || i > maxpoules)
        return {};
    return QString(QChar(u'A' + (i - 1)));
}

const schemarij& schemakoppen() {
    static const schemarij koppen{QStringLiteral("Nr."),     QStringLiteral("Ronde"),
                                  QStringLiteral("Tijd"),    QStringLiteral("Poule"),
                                  QStringLiteral("Veld"),    QStringLiteral("Speler 1"),
                                  QStringLiteral("Speler 2")};
    return koppen;
}

} // namespace wp
