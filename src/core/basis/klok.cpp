/*
 * Asks the date source afresh on each call, so a swap takes effect at once.
 */
#include "basis/klok.h"

namespace wp {

namespace {
using datumnaad = naad<datumbron>;
}

QDate vandaag() {
    if (const datumbron& b = datumnaad::huidig())
        return b();
    return QDate::currentDate();
}

datumbron zetdatumbron(datumbron bron) {
    return datumnaad::zet(std::move(bron));
}

} // namespace wp
