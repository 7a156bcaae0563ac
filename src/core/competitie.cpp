/*
 * Turns pool number 1 into "A", 2 into "B"; others into empty text.
 */
#include "competitie.h"

namespace wp {

QString poulenaam(int i) {
    if (i < 1 || i > maxpoules)
        return {};
    return QString(QChar(u'A' + (i - 1)));
}

} // namespace wp
