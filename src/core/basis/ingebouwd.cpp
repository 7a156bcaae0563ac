#include "basis/ingebouwd.h"

#include <QFile>
#include <QHash>
#include <QMutex>

namespace wp {

QByteArray ingebouwd(const QString& naam) {
    // Resources are compressed in the program; each is unpacked once and shared from then on.
    static QMutex slot;
    static QHash<QString, QByteArray> gelezen;
    const QMutexLocker vast(&slot);
    if (const auto it = gelezen.constFind(naam); it != gelezen.constEnd())
        return *it;
    QFile f(naam);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("resource %s is not compiled in", qPrintable(naam));
    const QByteArray inhoud = f.readAll();
    gelezen.insert(naam, inhoud);
    return inhoud;
}

} // namespace wp
