// The lists per field on a recording surface: each field on pages of its own, the title, heads
// and "blad n van m" on every page, every match once in time order, the result or the two
// boxes, names kept inside their cells, and a surface that runs out of pages.
#include "opnamevlak.h"
#include "proefteksten.h"
#include "schemaproef.h"
#include "tekenen/veldlijsten.h"

#include <QTest>

using namespace wp;

namespace {

using proef::dicht;

// The texts of page `pagina`, in drawing order.
QStringList teksten(const opnamevlak& vlak, int pagina) {
    QStringList uit;
    for (const opname& o : vlak.van(opname::soort::tekst))
        if (o.pagina == pagina)
            uit.append(o.tekst);
    return uit;
}

// The match numbers of a page: texts in the first column below the heads.
QStringList nummers(const opnamevlak& vlak, int pagina) {
    QStringList uit;
    for (const opname& o : vlak.van(opname::soort::tekst))
        if (o.pagina == pagina && dicht(o.x1, 1.5) && o.y1 > veldlijstboven + veldlijststap)
            uit.append(o.tekst);
    return uit;
}

} // namespace

class tst_veldlijsten : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void paginas_data();
    void paginas();
    void uitslagofvakjes();
    void namenincel_data();
    void namenincel();
    void paginasop();
    void eindronde();
};

// A final-round match shows its round where a pool match shows its pool.
void tst_veldlijsten::eindronde() {
    std::vector<overzichtwedstrijd> w = wedstrijdoverzicht(proef::reeks(2, 1), {});
    overzichtwedstrijd f = w.back();
    f.nr = 3;
    f.poule = eindrondepoule;
    f.sleutel = eindsleutel(1, 4, 0);
    f.eindronde = QStringLiteral("HF");
    f.team1 = QStringLiteral("Winnaar 1");
    w.push_back(f);
    opnamevlak vlak;
    QVERIFY(tekenveldlijsten(vlak, w));
    const QStringList t = teksten(vlak, 0);
    QVERIFY2(t.contains(QStringLiteral("HF")), qPrintable(t.join(u'|')));
    QVERIFY(t.contains(QStringLiteral("Winnaar 1")));
    QCOMPARE(poulekolom(w.front()), QStringLiteral("A"));
}

void tst_veldlijsten::paginas_data() {
    QTest::addColumn<int>("wedstrijden");
    QTest::addColumn<int>("velden");
    QTest::addColumn<QList<int>>("paginasperveld");
    QTest::newRow("one match") << 1 << 1 << QList<int>{1};
    QTest::newRow("a full page") << veldlijstrijenperpagina << 1 << QList<int>{1};
    QTest::newRow("one more") << veldlijstrijenperpagina + 1 << 1 << QList<int>{2};
    QTest::newRow("three pages") << 2 * veldlijstrijenperpagina + 5 << 1 << QList<int>{3};
    QTest::newRow("three fields, uneven") << 3 * veldlijstrijenperpagina + 2 << 3 << QList<int>{2, 2, 1};
}

void tst_veldlijsten::paginas() {
    QFETCH(int, wedstrijden);
    QFETCH(int, velden);
    QFETCH(QList<int>, paginasperveld);
    const std::vector<overzichtwedstrijd> w = wedstrijdoverzicht(proef::reeks(wedstrijden, velden), {});
    opnamevlak vlak;
    QVERIFY(tekenveldlijsten(vlak, w));
    int totaal = 0;
    for (const int p : paginasperveld)
        totaal += p;
    QCOMPARE(vlak.paginas(), totaal);
    QCOMPARE(veldlijstenpaginas(w), totaal);

    int pagina = 0;
    for (int veld = 1; veld <= velden; ++veld) {
        QStringList gezien;
        const int m = paginasperveld[veld - 1];
        for (int n = 1; n <= m; ++n, ++pagina) {
            const QStringList t = teksten(vlak, pagina);
            QCOMPARE(t.value(0), QStringLiteral("blad %1 van %2").arg(n).arg(m));
            QCOMPARE(t.value(1), QStringLiteral("Wedstrijden veld %1").arg(veld));
            QCOMPARE(t.mid(2, 6), (QStringList{QStringLiteral("Nr."), QStringLiteral("Tijd"),
                                               QStringLiteral("Poule"), QStringLiteral("Team 1"),
                                               QStringLiteral("Team 2"), QStringLiteral("Uitslag")}));
            const QStringList nr = nummers(vlak, pagina);
            QVERIFY(nr.size() <= veldlijstrijenperpagina);
            QVERIFY(n == m || nr.size() == veldlijstrijenperpagina); // only the last page is short
            gezien += nr;
        }
        // Every match of the field once, in time order: numbers veld, veld + velden, ...
        QStringList verwacht;
        for (int i = veld; i <= wedstrijden; i += velden)
            verwacht.append(QString::number(i));
        QCOMPARE(gezien, verwacht);
    }
}

void tst_veldlijsten::uitslagofvakjes() {
    const speelschema s =
        proef::maakschema({{QStringLiteral("Rood"), QStringLiteral("Wit"), QStringLiteral("Geel")}},
                          {{1, 1, 2, 1, QStringLiteral("9:30")}, {1, 3, 1, 1, QStringLiteral("9:45")}});
    uitslagen u;
    u[s.sleutels[0]] = {21, 15};
    opnamevlak vlak;
    QVERIFY(tekenveldlijsten(vlak, wedstrijdoverzicht(s, u)));
    const QStringList t = teksten(vlak, 0);
    QCOMPARE(t.mid(8), (QStringList{QStringLiteral("1"), QStringLiteral("9:30"), QStringLiteral("A"),
                                    QStringLiteral("Rood"), QStringLiteral("Wit"), QStringLiteral("21-15"),
                                    QStringLiteral("2"), QStringLiteral("9:45"), QStringLiteral("A"),
                                    QStringLiteral("Geel"), QStringLiteral("Rood")}));
    // Two boxes, only on the second row.
    const std::vector<opname> vakjes = vlak.van(opname::soort::rechthoek);
    QCOMPARE(vakjes.size(), std::size_t(2));
    const double tweede = veldlijstboven + 2 * veldlijststap;
    for (const opname& o : vakjes)
        QVERIFY(o.y1 > tweede && o.y2 < tweede + veldlijststap && o.x1 >= 15.9 && o.x2 <= 19.5);
}

// A name that does not fit is drawn smaller or cut with an ellipsis, and ends clear of the next
// column (Team 1 from 5.9, Team 2 from 10.85, the result from 15.9).
void tst_veldlijsten::namenincel_data() {
    QTest::addColumn<double>("tekenbreedte");
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("getekend");
    const QString w25(25, QLatin1Char('W'));
    QTest::newRow("fits") << 0.2 << QStringLiteral("Rood") << QStringLiteral("Rood");
    QTest::newRow("25 W, shrunk") << 0.2 << w25 << w25;
    QTest::newRow("25 W, cut") << 0.45 << w25 << QString(12, QLatin1Char('W')) + QChar(0x2026);
    QTest::newRow("line break") << 0.2 << QStringLiteral("Regel\r\neen") << QStringLiteral("Regel  een");
}

void tst_veldlijsten::namenincel() {
    QFETCH(double, tekenbreedte);
    QFETCH(QString, naam);
    QFETCH(QString, getekend);
    const speelschema s = proef::maakschema({{naam, naam}}, {{1, 1, 2, 1, QStringLiteral("9:30")}});
    opnamevlak vlak;
    vlak.tekenbreedte = tekenbreedte;
    QVERIFY(tekenveldlijsten(vlak, wedstrijdoverzicht(s, {})));
    int gevonden = 0;
    for (const opname& o : vlak.van(opname::soort::tekst)) {
        if (o.tekst != getekend || o.y1 < veldlijstboven + veldlijststap)
            continue;
        ++gevonden;
        const double eind = o.x1 + double(o.tekst.size()) * tekenbreedte * o.getal / 10.0;
        // A clear gap before the next column: a name never touches the score boxes.
        QVERIFY2(eind <= (dicht(o.x1, 5.9) ? 10.85 : 15.9) - 0.15 + 1e-9, qPrintable(QString::number(eind)));
        QVERIFY(o.getal >= 8);
    }
    QCOMPARE(gevonden, 2);
}

void tst_veldlijsten::paginasop() {
    opnamevlak vlak;
    vlak.paginasmogelijk = false;
    QVERIFY(!tekenveldlijsten(vlak, wedstrijdoverzicht(proef::reeks(4, 2), {})));
    QCOMPARE(vlak.paginas(), 1);
    QVERIFY(teksten(vlak, 0).contains(QStringLiteral("Wedstrijden veld 1")));
    QVERIFY(tekenveldlijsten(vlak, {}));
}

QTEST_MAIN(tst_veldlijsten)
#include "tst_veldlijsten.moc"
