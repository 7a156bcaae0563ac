#pragma once
// The live evening's tests write the lines --live prints compactly: "NR STATUS VELD BEGIN EINDE |
// ...", a "-" for an empty cell.
#include <QString>
#include <QStringList>

namespace wp::proef {

// The lines of `tekst`, TAB-separated, each ended by a newline.
inline QString liveregels(const QString& tekst) {
    QString uit;
    for (const QString& regel : tekst.split(u'|')) {
        QStringList w = regel.trimmed().split(u' ', Qt::SkipEmptyParts);
        for (QString& c : w)
            if (c == u"-")
                c.clear();
        uit += w.join(u'\t') + u'\n';
    }
    return uit;
}

} // namespace wp::proef
