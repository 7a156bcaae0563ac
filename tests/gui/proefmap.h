#pragma once
// A working folder for the window tests: optie.dat from given records and a recht.fnt with 37
// simple glyph items, so the tests do not depend on the installed font.
#include "bestanden/optierecord.h"
#include "bestandshulp.h"

#include <QDir>
#include <QTemporaryDir>

#include <vector>

namespace wp::proef {

inline QByteArray optie(qint16 uur, qint16 min, qint16 duur, qint16 pauze, qint16 meer) {
    optierecord r;
    r.naam = QStringLiteral("proef");
    r.beginuur = uur;
    r.beginmin = min;
    r.duurwedstrijd = duur;
    r.duurpauze = pauze;
    r.meerdaneen = meer;
    return r.naarbytes();
}

inline QByteArray lettertype(int items = 37) {
    QByteArray b;
    for (int k = 0; k < items; ++k)
        b += QByteArray(1, static_cast<char>('a' + k % 26)) + "M0 0L4 8\r\n";
    return b;
}

struct map {
    QTemporaryDir dir;
    explicit map(const QByteArray& optiedat = optie(9, 30, 12, 3, 1)) {
        schrijfbytes(pad("optie.dat"), optiedat);
        schrijfbytes(pad("recht.fnt"), lettertype());
    }
    QString pad(const char* naam) const { return QDir(dir.path()).filePath(QString::fromLatin1(naam)); }
};

} // namespace wp::proef
