/*
 * Keeps the secrets of a tournament's links in a JSON file and decides, when serving starts,
 * whether those or the fresh ones in `codes` count. Reading and writing find the file through the
 * same resolved path, which also stands inside it. Reading answers any problem with an empty list,
 * while writing reports it. The two functions at the end take the tournament's settings by value
 * and return them changed, for the caller to store.
 */
#include "zaal/zaalcodebestand.h"

#include "basis/heelbestand.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace wp {

namespace {

const QString soort = QStringLiteral("codebestand");

QString echtpad(const QString& toernooipad) {
    const QFileInfo f(toernooipad);
    // Empty when the file does not exist, hence the absolute path as second choice. For an
    // existing file a symbolic link and its target give one path, and so one set of codes.
    const QString echt = f.canonicalFilePath();
    return echt.isEmpty() ? f.absoluteFilePath() : echt;
}

} // namespace

QString zaalcodepad(const QString& gebruikersmap, const QString& toernooipad) {
    const QByteArray naam =
        QCryptographicHash::hash(echtpad(toernooipad).toUtf8(), QCryptographicHash::Sha256);
    return gebruikersmap + QStringLiteral("/zaalcodes/") + QString::fromLatin1(naam.toHex().left(32)) +
           QStringLiteral(".codes");
}

QStringList leeszaalcodes(const QString& gebruikersmap, const QString& toernooipad) {
    const QString pad = zaalcodepad(gebruikersmap, toernooipad);
    // Only a file of this user's that no one else can read or have written.
    const QFileInfo f(pad);
    if (!f.exists() || !bijbestandbezwaar(pad, QStringLiteral("het codebestand")).isEmpty() ||
        (f.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                            QFileDevice::WriteOther)))
        return {};
    const leesuitkomst<QByteArray> b = leesheel(pad, soort, 64 * 1024);
    if (!b)
        return {};
    const QJsonObject o = QJsonDocument::fromJson(*b).object();
    // Broken JSON ends here too: it yields an empty object, whose missing path does not match.
    if (o.value(QStringLiteral("toernooi")).toString() != echtpad(toernooipad))
        return {};
    QStringList codes;
    for (const QJsonValue c : o.value(QStringLiteral("codes")).toArray())
        codes.append(c.toString());
    return codes;
}

schrijfuitkomst bewaarzaalcodes(const QString& gebruikersmap, const QString& toernooipad,
                                const QStringList& codes) {
    const QString pad = zaalcodepad(gebruikersmap, toernooipad);
    const QString map = QFileInfo(pad).absolutePath();
    // The folder is closed to others before the file is written, as the file gets its own
    // permissions only after the write.
    if (!QDir().mkpath(map) ||
        !QFile::setPermissions(map, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return schrijfuitkomst::mislukt(bestandsfout(soort, pad, QStringLiteral("geschreven"),
                                                     QStringLiteral("de map kan niet gemaakt worden.")));
    const QJsonObject o{{QStringLiteral("toernooi"), echtpad(toernooipad)},
                        {QStringLiteral("codes"), QJsonArray::fromStringList(codes)}};
    if (const schrijfuitkomst u = schrijfheel(pad, QJsonDocument(o).toJson(), soort, doelnaam::vast); !u)
        return u;
    if (!QFile::setPermissions(pad, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return schrijfuitkomst::mislukt(bestandsfout(soort, pad, QStringLiteral("afgeschermd")));
    return {};
}

zaalinstelling neemzaalcodes(zaalcodes& codes, zaalinstelling z, const QString& gebruikersmap,
                             const QString& toernooipad, const QString& adres, int poort,
                             schrijfuitkomst& bewaard) {
    // Without verifiers herstel is not called, and when it refuses them it leaves `codes` as they
    // were; both ways the file takes over the verifiers of `codes`. When it accepts, `z` keeps its
    // own, even if the kept secrets did not fit.
    if (z.verificaties.isEmpty() || !codes.herstel(z.verificaties, leeszaalcodes(gebruikersmap, toernooipad)))
        z.verificaties = codes.verificaties();
    // With a secret unknown, geheimen() gives an empty list, and writing that would wipe what the
    // file holds; nothing is written then and `bewaard` reports success.
    bewaard =
        codes.bekend() ? bewaarzaalcodes(gebruikersmap, toernooipad, codes.geheimen()) : schrijfuitkomst{};
    z.adres = adres;
    z.poort = poort;
    z.bezig = true;
    return z;
}

zaalinstelling nieuwezaalcodes(const zaalcodes& codes, zaalinstelling z, const QString& gebruikersmap,
                               const QString& toernooipad, schrijfuitkomst& bewaard) {
    z.verificaties = codes.verificaties();
    bewaard = bewaarzaalcodes(gebruikersmap, toernooipad, codes.geheimen());
    return z;
}

} // namespace wp
