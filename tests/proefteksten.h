#pragma once
// Small values that many tests build: numbered team names, a list of UTF-8 texts, coordinates
// compared within rounding.
#include <QString>
#include <QStringList>

#include <cmath>
#include <initializer_list>

namespace wp::proef {

// "T1", "T2", ... "Tn" for voorvoegsel "T".
inline QStringList teams(const QString& voorvoegsel, int n) {
    QStringList t;
    for (int i = 1; i <= n; ++i)
        t.append(voorvoegsel + QString::number(i));
    return t;
}

inline QStringList lijst(std::initializer_list<const char*> teksten) {
    QStringList l;
    for (const char* t : teksten)
        l.append(QString::fromUtf8(t));
    return l;
}

// Two coordinates that differ only by rounding.
inline bool dicht(double p, double q) {
    return std::abs(p - q) < 1e-9;
}

} // namespace wp::proef
