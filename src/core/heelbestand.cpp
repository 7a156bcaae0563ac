/*
 * Reads and writes whole files and turns each failure into a Dutch message. Writing goes through a
 * QSaveFile, so the target is replaced only by a successful commit. In between sit an optional
 * wrapper device, shared by the whole program, and a wachter that notices failed writes even when
 * the writing callback does not report them.
 */
#include "heelbestand.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>

namespace wp {

QString bestandsfout(const QString& soort, const QString& pad, const QString& handeling,
                     const QString& reden) {
    // One arg call fills all three places at once, so a "%2" inside a path is not taken for a
    // placeholder.
    QString t = QStringLiteral("Het %1 %2 kan niet %3 worden").arg(soort, pad, handeling);
    if (!reden.isEmpty())
        t += QStringLiteral(": ") + reden;
    else
        t += QLatin1Char('.');
    return t;
}

leesuitkomst<QByteArray> leesheel(const QString& pad, const QString& soort) {
    const auto fout = [&](const QString& reden) {
        return leesuitkomst<QByteArray>::mislukt(bestandsfout(soort, pad, QStringLiteral("gelezen"), reden));
    };
    if (!QFileInfo(pad).isFile())
        return fout(QStringLiteral("het bestand bestaat niet."));
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return fout(f.errorString());
    QByteArray bytes = f.readAll();
    // readAll returns what it got even when reading breaks off, so only the error state tells a
    // partial file from a complete one.
    if (f.error() != QFileDevice::NoError)
        return fout(f.errorString());
    return bytes;
}

namespace {

apparaatomhulling& huidigeomhulling() {
    static apparaatomhulling omhulling;
    return omhulling;
}

// Passes writes on to `doel` and remembers the first one that did not go through whole.
class wachter : public QIODevice {
public:
    explicit wachter(QIODevice& doel) : doel(doel) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    bool mislukt() const { return fout; }
    QString reden() const { return doel.errorString(); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 lengte) override {
        if (fout)
            return -1;
        // A short write counts as a failure, and after the first one nothing more is passed on, so
        // no later bytes can land behind a gap.
        const qint64 geschreven = doel.write(data, lengte);
        if (geschreven != lengte) {
            fout = true;
            setErrorString(doel.errorString());
            return -1;
        }
        return geschreven;
    }

private:
    QIODevice& doel;
    bool fout = false;
};

} // namespace

apparaatomhulling zetapparaatomhulling(apparaatomhulling omhulling) {
    // The previous wrapper is handed back so that the caller can restore it afterwards.
    apparaatomhulling vorige = std::move(huidigeomhulling());
    huidigeomhulling() = std::move(omhulling);
    return vorige;
}

schrijfuitkomst schrijfheel(const QString& pad, const stroomschrijver& schrijf, const QString& soort) {
    const auto fout = [&](const QString& reden) {
        return schrijfuitkomst::mislukt(bestandsfout(soort, pad, QStringLiteral("geschreven"), reden));
    };
    QSaveFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly))
        return fout(bestand.errorString());
    std::unique_ptr<QIODevice> omhulsel;
    if (huidigeomhulling())
        omhulsel = huidigeomhulling()(bestand);
    wachter w(omhulsel ? *omhulsel : static_cast<QIODevice&>(bestand));
    const bool af = schrijf(w);
    if (!af || w.mislukt()) {
        // The guard's reason comes first because it is nearest to the failed write; if no device
        // reports an error, the empty reason makes the message end in a dot.
        const QString reden = w.mislukt()                               ? w.reden()
                              : bestand.error() != QFileDevice::NoError ? bestand.errorString()
                                                                        : QString();
        bestand.cancelWriting();
        return fout(reden);
    }
    if (!bestand.commit())
        return fout(bestand.errorString());
    return {};
}

schrijfuitkomst schrijfheel(const QString& pad, const QByteArray& bytes, const QString& soort) {
    return schrijfheel(
        pad, [&bytes](QIODevice& d) { return d.write(bytes) == bytes.size(); }, soort);
}

} // namespace wp
