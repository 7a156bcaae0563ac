#pragma once
// What every window's layout must satisfy, whatever its numbers: controls inside the window, no
// two overlapping, the focus order.
#include <QList>
#include <QTest>
#include <QWidget>

namespace wp::proef {

// Every widget of `besturingen` lies wholly inside the area of `vlak` (its parent).
inline void binnen(const QWidget* vlak, const QList<QWidget*>& besturingen) {
    for (const QWidget* w : besturingen)
        QVERIFY2(vlak->rect().contains(w->geometry()), qPrintable(w->objectName()));
}

// No two widgets of `besturingen` share a pixel.
inline void geenoverlap(const QList<QWidget*>& besturingen) {
    for (qsizetype i = 0; i < besturingen.size(); ++i)
        for (qsizetype j = i + 1; j < besturingen.size(); ++j)
            QVERIFY2(
                !besturingen[i]->geometry().intersects(besturingen[j]->geometry()),
                qPrintable(besturingen[i]->objectName() + QLatin1Char('/') + besturingen[j]->objectName()));
}

// Tab reaches the widgets of `volgorde` in this order (others in between are passed over).
inline void focusvolgorde(const QList<QWidget*>& volgorde) {
    QList<QWidget*> gevonden;
    QWidget* w = volgorde.first();
    do {
        if (volgorde.contains(w) && !gevonden.contains(w))
            gevonden.append(w);
        w = w->nextInFocusChain();
    } while (w != volgorde.first());
    QCOMPARE(gevonden, volgorde);
}

} // namespace wp::proef
