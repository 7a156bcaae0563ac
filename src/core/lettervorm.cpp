/*
 * Reads a font file as a list of glyph texts. The ANSI bytes are decoded, split into items at
 * commas and line ends, and accepted only if there are at least aantalglyphs of them; otherwise
 * the result carries an error text and no glyphs.
 */
#include "lettervorm.h"

#include "ansi.h"

#include <QFile>

namespace wp {

QStringList lettervormitems(const QString& tekst) {
    QStringList items;
    QString item;
    bool tussenaanhalingstekens = false;
    bool heeftinhoud = false; // the current item has started (so an empty line is no item)
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst.at(i);
        // Between quotes, commas and line ends are ordinary text, so "a,b" is one item. The quotes
        // themselves are dropped.
        if (tussenaanhalingstekens) {
            if (c == QLatin1Char('"'))
                tussenaanhalingstekens = false;
            else
                item.append(c);
            continue;
        }
        if (c == QLatin1Char('"')) {
            tussenaanhalingstekens = true;
            // An opening quote already starts an item, so "" on a line of its own counts as an
            // empty one.
            heeftinhoud = true;
        } else if (c == QLatin1Char(',')) {
            items.append(item.trimmed());
            item.clear();
            heeftinhoud = false;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            // With CR LF the second character finds nothing started and adds no extra item.
            if (heeftinhoud || !item.trimmed().isEmpty())
                items.append(item.trimmed());
            item.clear();
            heeftinhoud = false;
            // a comma directly before the line end already closed the item
        } else {
            item.append(c);
            if (!c.isSpace())
                heeftinhoud = true;
        }
    }
    if (heeftinhoud || !item.trimmed().isEmpty())
        items.append(item.trimmed());
    return items;
}

lettervormlezing leeslettervorm(const QString& pad) {
    lettervormlezing uit;
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) {
        uit.fout = f.exists() ? QStringLiteral("Het lettertype %1 kan niet gelezen worden: %2").arg(pad, f.errorString())
                              : QStringLiteral("Het lettertype %1 ontbreekt.").arg(pad);
        return uit;
    }
    const QStringList items = lettervormitems(vanansi(f.readAll()));
    if (items.size() < aantalglyphs) {
        uit.fout = QStringLiteral("Het lettertype %1 bevat %2 tekens in plaats van %3.")
                       .arg(pad)
                       .arg(items.size())
                       .arg(aantalglyphs);
        return uit;
    }
    // Items beyond the required number are ignored.
    uit.lettervorm = items.mid(0, aantalglyphs);
    return uit;
}

} // namespace wp
