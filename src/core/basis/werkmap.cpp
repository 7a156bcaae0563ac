#include "basis/werkmap.h"
#include "basis/bouwgegevens.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace wp {

werkmap::werkmap(const QString& map) : werkmap(map, map) {}

werkmap::werkmap(const QString& datamap, const QString& schrijfmap)
    : datamap_(QDir::cleanPath(QDir(datamap).absolutePath())),
      schrijfmap_(QDir::cleanPath(QDir(schrijfmap).absolutePath())) {}

namespace {
bool heeftinstallatiebestanden(const QString& map) {
    const QDir d(map);
    return QFileInfo(d.filePath(QStringLiteral("optie.dat"))).isFile() &&
           QFileInfo(d.filePath(QStringLiteral("recht.fnt"))).isFile();
}
// A folder inside the system's shared data folders (XDG_DATA_DIRS: /usr/share, /usr/local/share)
// belongs to the package manager: even a user allowed to write there (root) must not leave
// results.dat behind in it.
bool insysteemmap(const QString& map) {
    const QString pad = QDir::cleanPath(QDir(map).absolutePath()) + QLatin1Char('/');
    const QString eigen = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QStringList mappen = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    return std::any_of(mappen.begin(), mappen.end(), [&](const QString& m) {
        return m != eigen && pad.startsWith(QDir::cleanPath(m) + QLatin1Char('/'));
    });
}

// Whether a folder the program did not get by name is its user's own: owned by that user and
// writable by no one else. Windows keeps access in lists this check cannot read, and there every
// user has a folder of their own.
bool eigenmap(const QString& map) {
#ifdef Q_OS_UNIX
    const QFileInfo info(map);
    return info.ownerId() == ::geteuid() && !(info.permissions() & (QFile::WriteGroup | QFile::WriteOther));
#else
    Q_UNUSED(map);
    return true;
#endif
}
} // namespace

werkmap werkmap::bepaal(const QString& expliciet, const QString& huidige, const QString& programmap,
                        const QString& gebruikersmap) {
    if (!expliciet.isEmpty())
        return werkmap(expliciet);
    if (!huidige.isEmpty() && heeftinstallatiebestanden(huidige) && eigenmap(huidige))
        return werkmap(huidige);
    const QString geinstalleerd =
        QDir(programmap).filePath(QStringLiteral("../") + QLatin1String(datamaprelatief));
    const QFileInfo info(geinstalleerd);
    if (info.isDir() && info.isWritable() && !insysteemmap(geinstalleerd))
        return werkmap(geinstalleerd);
    QDir().mkpath(gebruikersmap);
    return werkmap(geinstalleerd, gebruikersmap);
}

QString werkmap::pad(const QString& naam) const {
    return QDir(datamap_).filePath(naam);
}

QString werkmap::resultaten() const {
    return QDir(schrijfmap_).filePath(QStringLiteral("results.dat"));
}

} // namespace wp
