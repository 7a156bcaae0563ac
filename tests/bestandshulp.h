#pragma once
// Reading and writing whole files in tests.
#include "bestanden/koppeltabel.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QTest>

#include <utility>
#include <vector>

namespace wp::proef {

inline void schrijfbytes(const QString& pad, const QByteArray& bytes) {
    QFile f(pad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The file's bytes; empty when it cannot be read.
inline QByteArray leesbytes(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Page count of a PDF the program wrote (its page tree has one /Count); -1 when there is none.
inline int pdfpaginas(const QString& pad) {
    const QString tekst = QString::fromLatin1(leesbytes(pad));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("/Count (\\d+)")).match(tekst);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Width and height in points of the first page of a PDF; empty when it has none.
inline QSizeF pdfbladmaat(const QString& pad) {
    const QString tekst = QString::fromLatin1(leesbytes(pad));
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("/MediaBox \\[\\s*0 0 ([\\d.]+) ([\\d.]+)\\s*\\]")).match(tekst);
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// A pairing table `naam` in `map` with the given matches (team positions), round numbers all 1.
inline void schrijftabel(const QString& map, const QString& naam,
                         const std::vector<std::pair<int, int>>& paren) {
    std::vector<koppelrecord> r;
    for (const auto& [a, b] : paren)
        r.push_back(koppelrecord::maak(1, a, b));
    QVERIFY(schrijfkoppeltabel(QDir(map).filePath(naam), r).gelukt());
}

} // namespace wp::proef
