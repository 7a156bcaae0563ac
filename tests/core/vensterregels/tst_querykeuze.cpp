// The query dialog's lists: pool letters, field numbers and teams of the shown pools, sorted as
// the list box keeps them.
#include "vensterregels/querykeuze.h"

#include <QTest>

using namespace wp;

class tst_querykeuze : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lijsten() {
        competitie c;
        c.aantalpoules = 2;
        c.aantalvelden = 3;
        c.poules[0].teams = QStringList{QStringLiteral("Rood"), QStringLiteral("wit"), QStringLiteral("2")};
        c.poules[1].teams =
            QStringList{QStringLiteral("rood"), QStringLiteral("Blauw"), QStringLiteral("Rood")};
        c.poules[2].teams = QStringList{QStringLiteral("Verborgen")}; // pool 3 is not shown
        QCOMPARE(querylijst(c, selectiekolom::poule),
                 (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        QCOMPARE(querylijst(c, selectiekolom::veld),
                 (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
        // Alphabetical over both pools, case aside, the exact text breaking ties; every
        // occurrence listed.
        QCOMPARE(querylijst(c, selectiekolom::speler),
                 (QStringList{QStringLiteral("2"), QStringLiteral("Blauw"), QStringLiteral("Rood"),
                              QStringLiteral("Rood"), QStringLiteral("rood"), QStringLiteral("wit")}));
        QVERIFY(querylijst(c, selectiekolom::alles).isEmpty());
    }

    // Ten fields sort as text, as a sorted list box does; counts out of range are clamped.
    void grenzen() {
        competitie c;
        c.aantalpoules = 9;
        c.aantalvelden = 0;
        QCOMPARE(querylijst(c, selectiekolom::poule).size(), maxpoules);
        QVERIFY(querylijst(c, selectiekolom::veld).isEmpty());
        c.aantalvelden = maxvelden;
        QCOMPARE(querylijst(c, selectiekolom::veld).size(), maxvelden);
    }

    void opties() {
        // The option buttons in order, and the schedule columns they search.
        QCOMPARE(queryopties.size(), std::size_t(3));
        QCOMPARE(int(queryopties[0]), 4);
        QCOMPARE(int(queryopties[1]), 5);
        QCOMPARE(int(queryopties[2]), 6);
        QCOMPARE(int(selectiekolom::alles), 0);
    }
};

QTEST_APPLESS_MAIN(tst_querykeuze)
#include "tst_querykeuze.moc"
