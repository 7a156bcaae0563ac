// The standings print on a recording surface: a table per pool with its heads, the figures
// right-aligned in their columns, the ranking rule under the last table, and tables that do not
// fit in what is left of a page moved whole to the next.
#include "opnamevlak.h"
#include "schemaproef.h"
#include "tekenen/standblad.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using namespace wp;

class tst_standblad : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tabellen();
    void regelonderdetabellen();
    void tabelnietgesplitst();
    void wandblad_data();
    void wandblad();
    void terugopeenblad();
    void minderkolommen();
};

void tst_standblad::tabellen() {
    const speelschema s = proef::maakschema(
        {{QStringLiteral("Rood"), QStringLiteral("Wit")}, {QStringLiteral("Geel"), QStringLiteral("Blauw")}},
        {{1, 1, 2, 1, QStringLiteral("9:30")}, {2, 1, 2, 2, QStringLiteral("9:30")}});
    uitslagen u;
    u[s.sleutels[0]] = {3, 10};
    opnamevlak vlak;
    QVERIFY(tekenstand(vlak, allestanden(s, u, {})));
    QCOMPARE(vlak.paginas(), 1);
    std::vector<opname> t = vlak.van(opname::soort::tekst);
    QStringList teksten;
    for (const opname& o : t)
        teksten.append(o.tekst);
    const QStringList koppen{QStringLiteral("Pl."),    QStringLiteral("Team"),        QStringLiteral("Gesp."),
                             QStringLiteral("W"),      QStringLiteral("G"),           QStringLiteral("V"),
                             QStringLiteral("Voor"),   QStringLiteral("Tegen"),       QStringLiteral("Saldo"),
                             QStringLiteral("Punten"), QStringLiteral("Beslist door")};
    QCOMPARE(QStringList(standkoppen().begin(), standkoppen().end()), koppen);
    QStringList verwacht{QStringLiteral("blad 1 van 1"), QStringLiteral("Stand"), QStringLiteral("Poule A")};
    verwacht << koppen;
    verwacht << QStringList{QStringLiteral("1"),  QStringLiteral("Wit"), QStringLiteral("1"),
                            QStringLiteral("1"),  QStringLiteral("0"),   QStringLiteral("0"),
                            QStringLiteral("10"), QStringLiteral("3"),   QStringLiteral("7"),
                            QStringLiteral("2")};
    verwacht << QStringList{QStringLiteral("2"), QStringLiteral("Rood"), QStringLiteral("1"),
                            QStringLiteral("0"), QStringLiteral("0"),    QStringLiteral("1"),
                            QStringLiteral("3"), QStringLiteral("10"),   QStringLiteral("-7"),
                            QStringLiteral("0")};
    verwacht << QStringLiteral("Poule B") << koppen;
    for (const QString& naam : {QStringLiteral("Geel"), QStringLiteral("Blauw")})
        verwacht << QStringList{QStringLiteral("1"),     naam,
                                QStringLiteral("0"),     QStringLiteral("0"),
                                QStringLiteral("0"),     QStringLiteral("0"),
                                QStringLiteral("0"),     QStringLiteral("0"),
                                QStringLiteral("0"),     QStringLiteral("0"),
                                QStringLiteral("gelijk")};
    QCOMPARE(teksten.mid(0, verwacht.size()), verwacht);

    // Right-aligned figures: "10" and "3" of the "Voor" column end at the same x; B's table below A's.
    const auto eind = [&](const opname& o) { return o.x1 + vlak.tekstbreedte(o.tekst) * o.getal / 10.0; };
    const std::size_t wit = 3 + 11, rood = wit + 10; // an empty "Beslist door" draws nothing
    QCOMPARE(eind(t[wit + 6]), eind(t[rood + 6]));
    QCOMPARE(eind(t[wit + 9]), eind(t[3 + 9])); // under its head
    QVERIFY(t[rood].y1 > t[wit].y1);
    QVERIFY(t[rood + 10].y1 > t[rood].y1 + standstap);
}

// The rule, wrapped into lines as wide as the tables, below the last table.
void tst_standblad::regelonderdetabellen() {
    const speelschema s = proef::reeks(1);
    opnamevlak vlak;
    QVERIFY(tekenstand(vlak, allestanden(s, {}, {})));
    const std::vector<opname> t = vlak.van(opname::soort::tekst);
    QStringList regel;
    double laagstetabel = 0;
    for (const opname& o : t) {
        if (o.tekst == QStringLiteral("Wit") || o.tekst == QStringLiteral("Rood"))
            laagstetabel = std::max(laagstetabel, o.y1);
        else if (o.x1 == 1.5 && o.y1 > laagstetabel && laagstetabel > 0) {
            regel.append(o.tekst);
            QVERIFY(o.x1 + vlak.tekstbreedte(o.tekst) <= 19.5 + 1e-9);
        }
    }
    QVERIFY(regel.size() > 1);
    QCOMPARE(regel.join(QLatin1Char(' ')), rangschikkingsregel());
}

// Pool A fills most of a page; pool B's table does not fit below it and starts page 2 whole;
// a pool taller than a page continues with "(vervolg)".
void tst_standblad::tabelnietgesplitst() {
    const auto pool = [](int poule, int teams) {
        poulestand p{poule, {}};
        for (int i = 1; i <= teams; ++i)
            p.regels.push_back({i, QStringLiteral("T%1").arg(i), 0, 0, 0, 0, 0, 0, 0, 0, 1, {}, 0});
        return p;
    };
    const std::vector<poulestand> standen{pool(1, 30), pool(2, 10), pool(3, 60)};
    opnamevlak vlak;
    QVERIFY(tekenstand(vlak, standen, {}, standindeling{}));
    QMap<QString, QList<int>> titels; // page of every table title
    for (const opname& o : vlak.van(opname::soort::tekst))
        if (o.tekst.startsWith(QStringLiteral("Poule ")))
            titels[o.tekst].append(o.pagina);
    QCOMPARE(titels.value(QStringLiteral("Poule A")), QList<int>{0});
    QCOMPARE(titels.value(QStringLiteral("Poule B")), QList<int>{1});
    QCOMPARE(titels.value(QStringLiteral("Poule C")), QList<int>{2});
    QCOMPARE(titels.value(QStringLiteral("Poule C (vervolg)")), QList<int>{3});
    // Pool B's ten teams all on page 2, and every page says how many there are.
    int b = 0;
    for (const opname& o : vlak.van(opname::soort::tekst)) {
        if (o.tekst.startsWith(QStringLiteral("blad ")))
            QCOMPARE(o.tekst, QStringLiteral("blad %1 van %2").arg(o.pagina + 1).arg(vlak.paginas()));
        b += o.pagina == 1 && o.x1 == 2.8 && o.tekst.startsWith(QLatin1Char('T')) &&
             o.tekst != QStringLiteral("Team");
    }
    QCOMPARE(b, 10); // C starts on a page of its own
    QCOMPARE(vlak.paginas(), 4);
}

// The line naming a withdrawn team counts when the layout is chosen: 4 pools of 8 stay on one page
// across it, with the line under the rule inside the page.
void tst_standblad::terugopeenblad() {
    std::vector<QStringList> lijsten;
    for (int p = 0; p < 4; ++p) {
        QStringList l;
        for (int t = 0; t < 8; ++t)
            l << QStringLiteral("Team %1%2").arg(QChar(u'A' + p)).arg(t + 1);
        lijsten.push_back(l);
    }
    std::vector<poulestand> standen = allestanden(proef::maakschema(lijsten, {}), {}, {});
    standen[0].regels[7].teruggetrokken = true;
    standen[2].regels[3].teruggetrokken = true;
    opnamevlak vlak;
    QVERIFY(
        tekenstand(vlak, standen, QStringLiteral("Punten: winst 2, gelijk 1, verlies 0. Stand van 20:14.")));
    QCOMPARE(vlak.paginas(), 1);
    QVERIFY(kiesstandindeling(standen).liggend);
    bool genoemd = false;
    for (const opname& o : vlak.van(opname::soort::tekst)) {
        genoemd = genoemd || o.tekst.startsWith(QStringLiteral("Teruggetrokken: "));
        QVERIFY2(o.y1 <= 21 - (29.7 - standonder), qPrintable(o.tekst));
    }
    QVERIFY(genoemd);
}

// Two columns of tables across the page only where the names keep their size in the narrower
// tables; a name that would keep it in one column sends the tables down the page, one too long
// for either does not decide.
void tst_standblad::minderkolommen() {
    const std::vector<std::size_t> regels(4, 5);
    QVERIFY(kiesstandindeling(regels, 0, 8).liggend);
    const standindeling lang = kiesstandindeling(regels, 0, 19);
    QVERIFY(!lang.liggend);
    QCOMPARE(lang.kolommen, 1);
    QVERIFY(kiesstandindeling(regels, 0, 40).liggend);
}

QTEST_MAIN(tst_standblad)
#include "tst_standblad.moc"

// The wall sheet: the fewest pages, then as large as they allow (names at 14 points or more where
// the pools fit at that size, smaller only where they must): down the page in one column, or
// across it in two where that takes fewer pages or a larger size; the points and the time under the
// rule, every text inside the page.
void tst_standblad::wandblad_data() {
    QTest::addColumn<int>("poules");
    QTest::addColumn<int>("teams");
    QTest::addColumn<int>("minpunten"); // the names' size at least
    QTest::addColumn<int>("maxpunten"); // and at most
    QTest::addColumn<int>("paginas");
    QTest::addColumn<bool>("liggend"); // two columns of tables across the page
    QTest::newRow("1 x 4") << 1 << 4 << 15 << 16 << 1 << false;
    QTest::newRow("2 x 6") << 2 << 6 << 14 << 16 << 1 << false;
    QTest::newRow("4 x 5") << 4 << 5 << 16 << 16 << 1 << true;   // larger across than down the page
    QTest::newRow("4 x 8") << 4 << 8 << 13 << 13 << 1 << true;   // one page, not two
    QTest::newRow("7 x 12") << 7 << 12 << 11 << 11 << 2 << true; // two pages, not four
    QTest::newRow("7 x 4") << 7 << 4 << 11 << 11 << 1 << true;   // one page only at the smallest size
}

void tst_standblad::wandblad() {
    QFETCH(int, poules);
    QFETCH(int, teams);
    QFETCH(int, minpunten);
    QFETCH(int, maxpunten);
    QFETCH(int, paginas);
    QFETCH(bool, liggend);
    std::vector<QStringList> lijsten;
    for (int p = 0; p < poules; ++p) {
        QStringList l;
        for (int t = 0; t < teams; ++t)
            l << QStringLiteral("Team %1%2").arg(QChar(u'A' + p)).arg(t + 1);
        lijsten.push_back(l);
    }
    const QString bijschrift = QStringLiteral("Punten: winst 3, gelijk 1, verlies 0. Stand van 20:14.");
    opnamevlak vlak;
    QVERIFY(tekenstand(vlak, allestanden(proef::maakschema(lijsten, {}), {}, {}), bijschrift));
    QCOMPARE(vlak.paginas(), paginas);
    const standindeling indeling =
        kiesstandindeling(std::vector<std::size_t>(std::size_t(poules), std::size_t(teams)));
    QCOMPARE(indeling.liggend, liggend);
    QCOMPARE(vlak.opnamen[1].wat, opname::soort::schaal);
    QCOMPARE(vlak.opnamen[1].x1, liggend ? 29.7 : 21.0);
    const double onderste = liggend ? 21 - (29.7 - standonder) : standonder;
    int namen = 0;
    double laagste = 0;
    bool onder = false;
    for (const opname& o : vlak.van(opname::soort::tekst)) {
        laagste = std::max(laagste, o.y1);
        // Every text inside the page, the second column's too.
        QVERIFY2(o.x1 >= 1.0 &&
                     o.x1 + vlak.tekstbreedte(o.tekst) * o.getal / 10.0 <= vlak.opnamen[1].x1 - 1.0 + 1e-9,
                 qPrintable(o.tekst));
        if (o.tekst.startsWith(QStringLiteral("Team "))) {
            ++namen;
            QVERIFY2(o.getal >= minpunten && o.getal <= maxpunten, qPrintable(QString::number(o.getal)));
        }
        onder = onder || o.tekst.contains(QStringLiteral("Stand van 20:14."));
    }
    QCOMPARE(namen, poules * teams);
    QVERIFY(onder);
    QVERIFY(laagste <= onderste);

    // Each table's heads stand on one baseline however far each shrank, the figures' heads in one
    // size (a smaller text is drawn from a lower top).
    const std::vector<opname> t = vlak.van(opname::soort::tekst);
    int koppenrijen = 0;
    for (std::size_t i = 0; i + 10 < t.size(); ++i) {
        if (t[i].tekst != QStringLiteral("Pl."))
            continue;
        ++koppenrijen;
        const auto basis = [](const opname& o) { return o.y1 + o.getal * 0.028; };
        for (std::size_t j = 1; j <= 10; ++j) {
            QCOMPARE(t[i + j].tekst, standkoppen()[j]);
            QVERIFY2(std::abs(basis(t[i + j]) - basis(t[i])) < 1e-9, qPrintable(t[i + j].tekst));
            if (j > 2 && j < 10)
                QCOMPARE(t[i + j].getal, t[i + 2].getal);
        }
    }
    QCOMPARE(koppenrijen, poules);
}
