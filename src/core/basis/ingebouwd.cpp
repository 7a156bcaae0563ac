/*
 * Both lookups answer from process-wide caches behind mutexes, filled on first request and never
 * emptied; the piece lookup gets its file through the resource lookup and splits all of it at
 * once. A failed lookup ends in qFatal, so callers have no error value to check.
 */
#include "basis/ingebouwd.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>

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

QString ingebouwdstuk(const QString& bestand, const QString& naam) {
    // Separate from the mutex in ingebouwd, which is taken while this one is held: one shared
    // non-recursive QMutex would deadlock here.
    static QMutex slot;
    static QHash<QString, QHash<QString, QString>> stukken;
    const QMutexLocker vast(&slot);
    auto it = stukken.find(bestand);
    if (it == stukken.end()) {
        QHash<QString, QString> gelezen;
        const QString tekst = QString::fromUtf8(ingebouwd(bestand));
        // A begin mark counts only at the start of a line with the newline directly after it; a
        // trailing blank or carriage return hides the piece.
        static const QRegularExpression begin(QStringLiteral("^<!--@([a-z0-9]+)-->\\n"),
                                              QRegularExpression::MultilineOption);
        for (auto m = begin.globalMatch(tekst); m.hasNext();) {
            const QRegularExpressionMatch b = m.next();
            const qsizetype eind = tekst.indexOf(QLatin1String("<!--/-->"), b.capturedEnd());
            if (eind < 0)
                qFatal("piece %s of %s has no end", qPrintable(b.captured(1)), qPrintable(bestand));
            // When a name occurs twice, insert replaces the earlier text, so the last piece wins.
            gelezen.insert(b.captured(1), tekst.mid(b.capturedEnd(), eind - b.capturedEnd()));
        }
        it = stukken.insert(bestand, gelezen);
    }
    const auto stuk = it->constFind(naam);
    if (stuk == it->constEnd())
        qFatal("piece %s is not in %s", qPrintable(naam), qPrintable(bestand));
    return *stuk;
}

} // namespace wp
