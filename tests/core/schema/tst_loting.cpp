#include "schema/loting.h"

#include <QTest>

using namespace wp;

class tst_loting : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void generator();
    void verdeling_data();
    void verdeling();
    void herhaalbaar();
    void eerlijk();
    void herstel_data();
    void herstel();
};

void tst_loting::generator() {
    lotgenerator g;
    double som = 0;
    double kleinste = 1, grootste = 0;
    for (int i = 0; i < 100000; ++i) {
        const double r = g.volgende();
        QVERIFY(r >= 0.0 && r < 1.0);
        som += r;
        kleinste = std::min(kleinste, r);
        grootste = std::max(grootste, r);
    }
    QVERIFY(std::abs(som / 100000 - 0.5) < 0.01);
    QVERIFY(kleinste < 0.001 && grootste > 0.999);
}

void tst_loting::verdeling_data() {
    QTest::addColumn<QList<QStringList>>("poules");
    const QStringList drie = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    const QStringList vijf = {QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f"),
                              QStringLiteral("g"), QStringLiteral("h")};
    QTest::newRow("een poule") << QList<QStringList>{vijf};
    QTest::newRow("3 en 5") << QList<QStringList>{drie, vijf};
    QTest::newRow("lege poule ertussen") << QList<QStringList>{drie, {}, vijf};
    QTest::newRow("alle leeg") << QList<QStringList>{{}, {}, {}};
    QTest::newRow("dubbele namen") << QList<QStringList>{{QStringLiteral("x"), QStringLiteral("x")},
                                                         {QStringLiteral("x"), QStringLiteral("y")}};
    QTest::newRow("zeven poules") << QList<QStringList>{drie, vijf, drie, {QStringLiteral("z")},
                                                        vijf, drie, vijf};
}

void tst_loting::verdeling() {
    QFETCH(QList<QStringList>, poules);
    lotgenerator g;
    for (int keer = 0; keer < 20; ++keer) {
        std::vector<QStringList> p(poules.begin(), poules.end());
        loot(p, g);
        QStringList voor, na;
        for (qsizetype i = 0; i < poules.size(); ++i) {
            QCOMPARE(p[std::size_t(i)].size(), poules[i].size()); // every pool keeps its size
            voor += poules[i];
            na += p[std::size_t(i)];
        }
        voor.sort();
        na.sort();
        QCOMPARE(na, voor); // the same names, duplicates included
        if (poules.size() == 1)
            QCOMPARE(p[0], poules[0]); // one pool: the order comes back unchanged
    }
}

void tst_loting::herhaalbaar() {
    // Each program start draws the same first result; within a run the sequence goes on.
    QStringList namen;
    for (int i = 0; i < 12; ++i)
        namen.append(QString::number(i));
    const std::vector<QStringList> begin = {namen.mid(0, 6), namen.mid(6)};
    std::vector<QStringList> a = begin, b = begin;
    lotgenerator g1, g2;
    loot(a, g1);
    loot(b, g2);
    QCOMPARE(a, b);
    std::vector<QStringList> c = begin;
    loot(c, g1);
    QVERIFY(c != a);
}

void tst_loting::eerlijk() {
    // Two pools of one: the first name lands in each pool about half the time.
    lotgenerator g;
    int eerste = 0;
    for (int i = 0; i < 4000; ++i) {
        std::vector<QStringList> p = {{QStringLiteral("a")}, {QStringLiteral("b")}};
        loot(p, g);
        eerste += p[0][0] == QStringLiteral("a");
    }
    QVERIFY2(eerste > 1800 && eerste < 2200, qPrintable(QString::number(eerste)));
}

using poules = std::vector<QStringList>;
Q_DECLARE_METATYPE(poules)

void tst_loting::herstel_data() {
    QTest::addColumn<poules>("nu");
    QTest::addColumn<bool>("terug");
    const QStringList ab{QStringLiteral("a"), QStringLiteral("b")};
    const QStringList cd{QStringLiteral("c"), QStringLiteral("d")};
    const QStringList gemengd{QStringLiteral("d"), QStringLiteral("a")};
    const QStringList rest{QStringLiteral("c"), QStringLiteral("b")};
    QTest::newRow("zoals de loting ze liet") << poules{gemengd, rest} << true;
    QTest::newRow("team toegevoegd") << poules{gemengd, rest + QStringList{QStringLiteral("e")}} << false;
    QTest::newRow("team gewist") << poules{gemengd, {QStringLiteral("c")}} << false;
    QTest::newRow("poule erbij") << poules{gemengd, rest, {}} << false;
    QTest::newRow("poule eraf") << poules{gemengd} << false;
    QTest::newRow("ander bestand") << poules{ab, cd} << false;
}

void tst_loting::herstel() {
    QFETCH(poules, nu);
    QFETCH(bool, terug);
    const QStringList ab{QStringLiteral("a"), QStringLiteral("b")};
    const QStringList cd{QStringLiteral("c"), QStringLiteral("d")};
    const QStringList gemengd{QStringLiteral("d"), QStringLiteral("a")};
    const QStringList rest{QStringLiteral("c"), QStringLiteral("b")};

    lotingherstel h;
    QVERIFY(!h.kanherstellen(nu));
    QVERIFY(!h.herstel(nu));
    h.onthoud({ab, cd}, {gemengd, rest});
    QCOMPARE(h.kanherstellen(nu), terug);
    const std::optional<poules> uit = h.herstel(nu);
    QCOMPARE(bool(uit), terug);
    if (uit)
        QCOMPARE(*uit, (poules{ab, cd}));
    // Used up, also after an edit that is later undone by hand.
    QVERIFY(!h.kanherstellen({gemengd, rest}));
    QVERIFY(!h.herstel({gemengd, rest}));
}

QTEST_APPLESS_MAIN(tst_loting)
#include "tst_loting.moc"
