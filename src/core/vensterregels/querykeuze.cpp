/*
 * Collects the values a query can offer for one kind of column and sorts them for the list. The
 * counts are clamped to the program's limits first, which also keeps the pool index within its
 * array.
 */
#include "vensterregels/querykeuze.h"

#include <algorithm>

namespace wp {

namespace {
// Alphabetical as a sorted list box orders.
bool queryvolgorde(const QString& a, const QString& b) {
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    // Names differing only in case fall back on the exact comparison, so just identical texts
    // count as equal and the unstable std::sort still gives one fixed order.
    return c != 0 ? c < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}
} // namespace

QStringList querylijst(const competitie& c, selectiekolom kolom) {
    QStringList lijst;
    const int poules = std::clamp(c.aantalpoules, 0, maxpoules);
    switch (kolom) {
    case selectiekolom::alles:
        break;
    case selectiekolom::poule:
        for (int i = 1; i <= poules; ++i)
            lijst.append(poulenaam(i));
        break;
    case selectiekolom::veld:
        for (int v = 1; v <= std::clamp(c.aantalvelden, 0, maxvelden); ++v)
            lijst.append(QString::number(v));
        break;
    case selectiekolom::speler:
        for (int i = 0; i < poules; ++i)
            lijst.append(c.poules[std::size_t(i)].teams);
        break;
    }
    std::sort(lijst.begin(), lijst.end(), queryvolgorde);
    return lijst;
}

} // namespace wp
