#include "basis/heelbestand.h"

#include "basis/naad.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <csignal>
#include <new>

namespace wp {

QString bestandsfout(const QString& soort, const QString& pad, const QString& handeling,
                     const QString& reden) {
    QString t = QStringLiteral("Het %1 %2 kan niet %3 worden").arg(soort, pad, handeling);
    if (!reden.isEmpty())
        t += QStringLiteral(": ") + reden;
    else
        t += QLatin1Char('.');
    return t;
}

namespace {

// The reason for a failed system call in the user's words where the cause is one the user can
// act on; otherwise the system's own text.
QString systeemreden(int fout, const QString& systeemtekst) {
    switch (fout) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("de schijf is vol.");
    case EFBIG:
        return QStringLiteral("het bestand wordt groter dan het systeem toestaat.");
    case EROFS:
        return QStringLiteral("de schijf kan alleen gelezen worden.");
    case EACCES:
    case EPERM:
        return QStringLiteral("daarvoor ontbreekt de toestemming.");
    default:
        return systeemtekst;
    }
}

// Why a file could not be opened: a missing or unwritable folder is named as such.
QString openreden(const QString& pad, int fout, const QString& systeemtekst) {
    const QString map = QFileInfo(pad).absolutePath();
    const QFileInfo m(map);
    if (!m.isDir())
        return QStringLiteral("de map %1 bestaat niet.").arg(QDir::toNativeSeparators(map));
    if (!m.isWritable())
        return QStringLiteral("in de map %1 mag niet geschreven worden.").arg(QDir::toNativeSeparators(map));
    return systeemreden(fout, systeemtekst);
}

} // namespace

leesuitkomst<QByteArray> leesheel(const QString& pad, const QString& soort, qint64 grens) {
    const auto fout = [&](const QString& reden) {
        return leesuitkomst<QByteArray>::mislukt(bestandsfout(soort, pad, QStringLiteral("gelezen"), reden));
    };
    const QFileInfo info(pad);
    if (!info.isFile())
        return fout(QStringLiteral("het bestand bestaat niet."));
    const auto tegroot = [&](qint64 grootte) {
        return fout(QStringLiteral("het is %1 bytes groot; een %2 is hoogstens %3 bytes.")
                        .arg(QString::number(grootte), soort, QString::number(grens)));
    };
    if (info.size() > grens)
        return tegroot(info.size());
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) {
        const int e = errno;
        return fout(systeemreden(e, f.errorString()));
    }
    try {
        // Read in blocks up to the bound rather than trusting the size taken above: the file may
        // have grown since.
        QByteArray bytes;
        bytes.reserve(qsizetype(info.size()));
        char blok[1 << 16];
        for (;;) {
            const qint64 n = f.read(blok, sizeof blok);
            if (n < 0) {
                const int e = errno;
                return fout(systeemreden(e, f.errorString()));
            }
            if (n == 0)
                return bytes;
            if (bytes.size() + n > grens)
                return tegroot(bytes.size() + n);
            bytes.append(blok, qsizetype(n));
        }
    } catch (const std::bad_alloc&) {
        return fout(QStringLiteral("er is niet genoeg geheugen om het te lezen."));
    }
}

namespace {

using omhullingnaad = naad<apparaatomhulling>;

// Passes writes on to `doel` and remembers the first one that did not go through whole, with the
// system's error number of that moment (the device's own text is often "Unknown error").
class wachter : public QIODevice {
public:
    explicit wachter(QIODevice& doel) : doel(doel) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    bool mislukt() const { return fout; }
    int foutnummer() const { return nummer; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 lengte) override {
        if (fout)
            return -1;
        errno = 0;
        const qint64 geschreven = doel.write(data, lengte);
        if (geschreven != lengte) {
            nummer = errno;
            fout = true;
            setErrorString(doel.errorString());
            return -1;
        }
        return geschreven;
    }

private:
    QIODevice& doel;
    bool fout = false;
    int nummer = 0;
};

// A file-size limit (ulimit -f) would otherwise end the program by a signal, without a word;
// ignored, the write fails with EFBIG and the user gets the message.
void negeergroottesignaal() {
#ifdef SIGXFSZ
    static const bool gedaan = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)gedaan;
#endif
}

} // namespace

namespace {

struct gebruikersoort;
using gebruikernaad = naad<gebruikervraag, gebruikersoort>;

unsigned gebruiker() {
    if (const auto& vraag = gebruikernaad::huidig())
        return vraag();
#ifdef Q_OS_UNIX
    return unsigned(::geteuid());
#else
    return 0;
#endif
}

// Why the program will not write through the link at `pad` (or through a link it leads to), or
// an empty text. Follows a chain of links as QSaveFile does.
QString koppelingsbezwaar(const QString& pad) {
#ifdef Q_OS_UNIX
    const unsigned ik = gebruiker();
    QString schakel = pad;
    for (int diepte = 0; diepte < 128; ++diepte) {
        struct stat koppeling {};
        if (::lstat(QFile::encodeName(schakel).constData(), &koppeling) != 0 || !S_ISLNK(koppeling.st_mode))
            return {};
        const QFileInfo info(schakel);
        struct stat map {};
        const bool gedeeld = ::stat(QFile::encodeName(info.absolutePath()).constData(), &map) == 0 &&
                             (map.st_mode & (S_IWGRP | S_IWOTH)) != 0;
        const unsigned eigenaar = unsigned(koppeling.st_uid);
        const bool vertrouwd = eigenaar == ik || (eigenaar == 0 && (!gedeeld || map.st_uid == 0));
        if (!vertrouwd)
            return QStringLiteral("de symbolische koppeling %1 is van een andere gebruiker%2; het programma "
                                  "schrijft daar niet doorheen.")
                .arg(QDir::toNativeSeparators(schakel),
                     gedeeld ? QStringLiteral(" in een map waarin anderen mogen schrijven") : QString());
        schakel = info.symLinkTarget();
        if (schakel.isEmpty())
            return {};
    }
#else
    (void)pad;
#endif
    return {};
}

} // namespace

QString bijbestandbezwaar(const QString& pad, const QString& wat) {
#ifdef Q_OS_UNIX
    struct stat b {};
    if (::lstat(QFile::encodeName(pad).constData(), &b) != 0)
        return {};
    const QString naam = QDir::toNativeSeparators(pad);
    if (S_ISLNK(b.st_mode))
        return QStringLiteral(
                   "%1 %2 is een symbolische koppeling; het programma volgt die niet en verwijdert "
                   "niets op grond daarvan. Verwijder de koppeling en probeer het opnieuw.")
            .arg(wat, naam);
    const unsigned eigenaar = unsigned(b.st_uid);
    if (eigenaar == gebruiker() || eigenaar == 0)
        return {};
    struct stat map {};
    const bool gedeeld = ::stat(QFile::encodeName(QFileInfo(pad).absolutePath()).constData(), &map) == 0 &&
                         (map.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    if (!gedeeld)
        return {};
    QString wie = QFileInfo(pad).owner();
    if (wie.isEmpty())
        wie = QStringLiteral("nummer %1").arg(eigenaar);
    return QStringLiteral(
               "%1 %2 is van een andere gebruiker (%3) in een map waarin anderen mogen schrijven; het "
               "programma neemt het niet als het zijne en verwijdert niets op grond daarvan. Open "
               "het toernooi in een eigen map, of laat dat bestand weghalen.")
        .arg(wat, naam, wie);
#else
    (void)pad;
    (void)wat;
    return {};
#endif
}

gebruikervraag zetgebruiker(gebruikervraag vraag) {
    return gebruikernaad::zet(std::move(vraag));
}

apparaatomhulling zetapparaatomhulling(apparaatomhulling omhulling) {
    return omhullingnaad::zet(std::move(omhulling));
}

schrijfuitkomst schrijfheel(const QString& pad, const stroomschrijver& schrijf, const QString& soort,
                            doelnaam naam) {
    const auto fout = [&](const QString& reden) {
        return schrijfuitkomst::mislukt(bestandsfout(soort, pad, QStringLiteral("geschreven"), reden));
    };
    const auto koppeling = [&] {
        if (naam == doelnaam::vast)
            return QFileInfo(pad).isSymLink()
                       ? fout(QStringLiteral(
                             "het is een symbolische koppeling; het programma schrijft daar niet "
                             "doorheen."))
                       : schrijfuitkomst();
        const QString bezwaar = koppelingsbezwaar(pad);
        return bezwaar.isEmpty() ? schrijfuitkomst() : fout(bezwaar);
    };
    negeergroottesignaal();
    if (const schrijfuitkomst k = koppeling(); !k)
        return k;
    try {
        QSaveFile bestand(pad);
        errno = 0;
        if (!bestand.open(QIODevice::WriteOnly)) {
            const int e = errno;
            return fout(openreden(pad, e, bestand.errorString()));
        }
        // QSaveFile follows a link it finds when it opens: one planted between the check above
        // and open() is refused here, before a byte is written. A link that came and went within
        // open() would need write access to the folder: a working folder denies it to others, and
        // in a shared folder only a planted link that is gone again microseconds later escapes.
        if (const schrijfuitkomst k = koppeling(); !k) {
            bestand.cancelWriting();
            return k;
        }
        std::unique_ptr<QIODevice> omhulsel;
        if (const auto& omhulling = omhullingnaad::huidig())
            omhulsel = omhulling(bestand);
        wachter w(omhulsel ? *omhulsel : static_cast<QIODevice&>(bestand));
        const bool af = schrijf(w);
        // The last buffered bytes are flushed here, not left to commit(), which reports success
        // even when that final write fails (a full disk would leave a cut-off file).
        errno = 0;
        if (!af || w.mislukt() || !bestand.flush()) {
            const int e = w.mislukt() ? w.foutnummer() : errno;
            const QString reden = w.mislukt() ? systeemreden(e, w.errorString())
                                  : bestand.error() != QFileDevice::NoError
                                      ? systeemreden(e, bestand.errorString())
                                      : QString();
            bestand.cancelWriting();
            return fout(reden);
        }
        errno = 0;
        if (!bestand.commit()) {
            const int e = errno;
            return fout(systeemreden(e, bestand.errorString()));
        }
        return {};
    } catch (const std::bad_alloc&) {
        return fout(QStringLiteral("er is niet genoeg geheugen om het te schrijven."));
    }
}

schrijfuitkomst schrijfheel(const QString& pad, const QByteArray& bytes, const QString& soort,
                            doelnaam naam) {
    return schrijfheel(
        pad, [&bytes](QIODevice& d) { return d.write(bytes) == bytes.size(); }, soort, naam);
}

void syncmap(const QString& pad) {
#ifdef Q_OS_UNIX
    const QByteArray map = QFile::encodeName(QFileInfo(pad).absolutePath());
    const int fd = ::open(map.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
#else
    (void)pad;
#endif
}

schrijfuitkomst voegtoeensync(QFileDevice& f, const QByteArray& bytes, const QString& pad,
                              const QString& soort) {
    negeergroottesignaal();
    const qint64 voor = f.size();
    std::unique_ptr<QIODevice> omhulsel;
    if (const auto& omhulling = omhullingnaad::huidig())
        omhulsel = omhulling(f);
    wachter w(omhulsel ? *omhulsel : static_cast<QIODevice&>(f));
    errno = 0;
    w.write(bytes);
    int e = w.mislukt() ? w.foutnummer() : 0;
    bool goed = !w.mislukt();
    if (goed && !f.flush()) {
        e = errno;
        goed = false;
    }
    if (goed && ::fdatasync(f.handle()) != 0) {
        e = errno;
        goed = false;
    }
    if (goed)
        return {};
    const QString reden = systeemreden(e, w.mislukt() ? w.errorString() : f.errorString());
    f.unsetError();
    f.resize(voor);
    return schrijfuitkomst::mislukt(bestandsfout(soort, pad, QStringLiteral("geschreven"), reden));
}

} // namespace wp
