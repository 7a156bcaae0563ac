#include "bestanden/lettervorm.h"

#include "basis/ansi.h"
#include "basis/heelbestand.h"

#include <algorithm>

namespace wp {

namespace {
// An item without the blanks around it; blanks inside quotes are part of the item (a glyph keyed
// by a blank needs its quotes to keep that key). `beschermd` is the part of `item` that stood
// between quotes, as [begin, end); begin < 0 when nothing was quoted.
QString zonderblanco(const QString& item, qsizetype beschermdbegin, qsizetype beschermdeind) {
    qsizetype begin = 0;
    qsizetype eind = item.size();
    const qsizetype maxbegin = beschermdbegin < 0 ? eind : beschermdbegin;
    const qsizetype mineind = beschermdbegin < 0 ? 0 : beschermdeind;
    while (begin < maxbegin && item.at(begin).isSpace())
        ++begin;
    while (eind > std::max(begin, mineind) && item.at(eind - 1).isSpace())
        --eind;
    return item.mid(begin, eind - begin);
}
} // namespace

QStringList lettervormitems(const QString& tekst) {
    QStringList items;
    QString item;
    bool tussenaanhalingstekens = false;
    bool heeftinhoud = false; // the current item has started (so an empty line is no item)
    qsizetype beschermdbegin = -1, beschermdeind = -1;
    const auto sluit = [&]() {
        items.append(zonderblanco(item, beschermdbegin, beschermdeind));
        item.clear();
        heeftinhoud = false;
        beschermdbegin = beschermdeind = -1;
    };
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst.at(i);
        if (tussenaanhalingstekens) {
            if (c == QLatin1Char('"')) {
                tussenaanhalingstekens = false;
                beschermdeind = item.size();
            } else {
                item.append(c);
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            tussenaanhalingstekens = true;
            heeftinhoud = true;
            if (beschermdbegin < 0)
                beschermdbegin = item.size();
            beschermdeind = item.size();
        } else if (c == QLatin1Char(',')) {
            sluit();
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            // a comma directly before the line end already closed the item
            if (heeftinhoud || !item.trimmed().isEmpty())
                sluit();
            else
                item.clear();
        } else {
            item.append(c);
            if (!c.isSpace())
                heeftinhoud = true;
        }
    }
    if (tussenaanhalingstekens)
        beschermdeind = item.size();
    if (heeftinhoud || !item.trimmed().isEmpty())
        sluit();
    return items;
}

leesuitkomst<QStringList> leeslettervorm(const QString& pad) {
    const QString soort = QStringLiteral("lettertype");
    const leesuitkomst<QByteArray> gelezen = leesheel(pad, soort, lettervormgrens);
    if (!gelezen)
        return leesuitkomst<QStringList>::mislukt(gelezen.fout());
    const QStringList items = lettervormitems(vanansi(*gelezen));
    if (items.size() < aantalglyphs)
        return leesuitkomst<QStringList>::mislukt(
            bestandsfout(soort, pad, QStringLiteral("gelezen"),
                         QStringLiteral("het bevat %1 tekens in plaats van %2.")
                             .arg(QString::number(items.size()), QString::number(aantalglyphs))));
    return items.mid(0, aantalglyphs);
}

} // namespace wp
