#pragma once
// The single Windows-ANSI (code page 1252) codec of the program. Every file format encodes and
// decodes its text through these two functions and nowhere else.
#include <QByteArray>
#include <QString>
#include <QStringView>

namespace wp {

// Encodes text as code page 1252, one byte per character. A character the code page cannot
// hold becomes '?'.
QByteArray naaransi(const QString& tekst);

// The same bytes written to `doel`, which has room for tekst.size() bytes; returns how many were
// written (fewer than characters when a character lies outside the Basic Multilingual Plane).
qsizetype naaransi(QStringView tekst, char* doel);

// Decodes code page 1252 bytes. The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the control characters of the same value, so decoding never fails.
QString vanansi(const QByteArray& bytes);

} // namespace wp
