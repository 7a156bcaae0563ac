#pragma once
// Proof that a whole-file writer writes whole or not at all: made to fail after no byte, after
// half and one byte short of the end, it reports the file by name, leaves the previous file as it
// was, byte for byte, and leaves no temporary file in the folder.
#include "basis/uitkomst.h"
#include "bestandshulp.h"
#include "faalapparaat.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <functional>

namespace wp::proef {

// `schrijf` writes the file at `pad` each time it is called, always the same bytes.
inline void bewijsheel(const QString& pad, const std::function<schrijfuitkomst()>& schrijf) {
    const schrijfuitkomst heel = schrijf();
    QVERIFY2(heel, qPrintable(heel.fout()));
    const QByteArray nieuw = leesbytes(pad);
    QVERIFY(nieuw.size() > 1);

    const QByteArray vorige = "de vorige inhoud";
    schrijfbytes(pad, vorige);
    const QDir map = QFileInfo(pad).dir();
    const auto bestanden = [&map] { return map.entryList(QDir::Files | QDir::Hidden | QDir::System); };
    const QStringList voor = bestanden();
    for (const qint64 limiet : {qint64(0), qint64(nieuw.size() / 2), qint64(nieuw.size() - 1)}) {
        schrijfuitkomst u;
        {
            const faalna faal(limiet);
            u = schrijf();
        }
        const QByteArray limiettekst = QByteArray::number(limiet);
        QVERIFY2(!u, limiettekst.constData());
        QVERIFY2(
            u.fout().startsWith(QStringLiteral("Het ")) &&
                u.fout().contains(QLatin1Char(' ') + pad + QStringLiteral(" kan niet geschreven worden")),
            qPrintable(u.fout()));
        QVERIFY2(leesbytes(pad) == vorige, limiettekst.constData());
        QCOMPARE(bestanden(), voor);
    }
    // Once the device works again the whole file is written.
    QVERIFY(schrijf());
    QCOMPARE(leesbytes(pad), nieuw);
}

} // namespace wp::proef
