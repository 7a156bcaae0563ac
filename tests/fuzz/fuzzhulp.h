#pragma once
// Shared by the fuzz harnesses: the readers take paths, so each input is written to a file in a
// folder of this process (in memory where the system has one) before it is read.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace wp::fuzz {

inline QTemporaryDir& werkmapje() {
    static QTemporaryDir map(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/wpfuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/wpfuzz-XXXXXX"));
    return map;
}

inline QString pad(const QString& naam) {
    return werkmapje().filePath(naam);
}

// Writes the input as the file `naam` and returns its path.
inline QString alsbestand(const QString& naam, const std::uint8_t* data, std::size_t lengte) {
    const QString p = pad(naam);
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        __builtin_trap(); // the harness itself is broken: a finding, not a pass
    f.write(reinterpret_cast<const char*>(data), qint64(lengte));
    return p;
}

// Copies an installation file from the build tree into the folder (once).
inline void installatiebestand(const char* naam) {
    const QString doel = pad(QLatin1String(naam));
    if (!QFile::exists(doel))
        QFile::copy(QStringLiteral(WP_DATAMAP "/") + QLatin1String(naam), doel);
}

} // namespace wp::fuzz
