// Team slips on a recording surface: what a slip says (opponent, home or away, field, time,
// result), slips that never straddle a page, a slip taller than a page continued, the page head
// on every page and cutting lines around every slip.
#include "opnamevlak.h"
#include "schemaproef.h"
#include "tekenen/teamschemas.h"

#include <QTest>

using namespace wp;

namespace {

bool thuisofuit(const QString& t) {
    return t == QStringLiteral("thuis") || t == QStringLiteral("uit");
}

} // namespace

class tst_teamschemas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void inhoud();
    void geensplitsing_data();
    void geensplitsing();
    void kniplijnen();
};

void tst_teamschemas::inhoud() {
    const speelschema s = proef::maakschema(
        {{QStringLiteral("Rood"), QStringLiteral("Wit"), QStringLiteral("Geel")}, {QStringLiteral("Zwart")}},
        {{1, 1, 2, 2, QStringLiteral("9:30")},
         {1, 3, 1, 1, QStringLiteral("9:45")},
         {1, 2, 3, 3, QStringLiteral("10:00")}});
    uitslagen u;
    u[s.sleutels[1]] = {7, 11};
    const std::vector<overzichtwedstrijd> w = wedstrijdoverzicht(s, u);
    const std::vector<teamoverzicht> teams = teamoverzichten(s, w);
    QCOMPARE(teams.size(), std::size_t(4)); // Zwart of pool B plays nothing and still gets a slip
    opnamevlak vlak;
    QVERIFY(tekenteamschemas(vlak, teams));
    QStringList t;
    for (const opname& o : vlak.van(opname::soort::tekst))
        t.append(o.tekst);
    const QStringList koppen{QStringLiteral("Tijd"), QStringLiteral("Veld"), QStringLiteral("Tegenstander"),
                             QStringLiteral("Thuis/uit"), QStringLiteral("Uitslag")};
    QStringList verwacht{QStringLiteral("blad 1 van 1"), QStringLiteral("Teamschema's")};
    const auto slip = [&](const QString& naam, const QString& poule, const QList<QStringList>& rijen) {
        verwacht << poule << naam << koppen;
        for (const QStringList& r : rijen)
            verwacht << r;
    };
    slip(QStringLiteral("Rood"), QStringLiteral("Poule A"),
         {{QStringLiteral("9:30"), QStringLiteral("2"), QStringLiteral("Wit"), QStringLiteral("thuis")},
          {QStringLiteral("9:45"), QStringLiteral("1"), QStringLiteral("Geel"), QStringLiteral("uit"),
           QStringLiteral("gewonnen 11-7")}});
    slip(QStringLiteral("Wit"), QStringLiteral("Poule A"),
         {{QStringLiteral("9:30"), QStringLiteral("2"), QStringLiteral("Rood"), QStringLiteral("uit")},
          {QStringLiteral("10:00"), QStringLiteral("3"), QStringLiteral("Geel"), QStringLiteral("thuis")}});
    slip(QStringLiteral("Geel"), QStringLiteral("Poule A"),
         {{QStringLiteral("9:45"), QStringLiteral("1"), QStringLiteral("Rood"), QStringLiteral("thuis"),
           QStringLiteral("verloren 7-11")},
          {QStringLiteral("10:00"), QStringLiteral("3"), QStringLiteral("Wit"), QStringLiteral("uit")}});
    slip(QStringLiteral("Zwart"), QStringLiteral("Poule B"), {});
    QCOMPARE(t, verwacht);
}

// Two teams of one pool, each playing `wedstrijden` matches: the pages each slip (part) is on.
void tst_teamschemas::geensplitsing_data() {
    QTest::addColumn<int>("wedstrijden");
    QTest::addColumn<QList<int>>("paginas"); // page of each part, in order
    QTest::addColumn<QList<bool>>("vervolg");
    QTest::newRow("both on one page") << 3 << QList<int>{0, 0} << QList<bool>{false, false};
    // The second slip would straddle the page end: it starts the next page whole.
    QTest::newRow("second straddles") << 20 << QList<int>{0, 1} << QList<bool>{false, false};
    QTest::newRow("a page each") << 39 << QList<int>{0, 1} << QList<bool>{false, false};
    QTest::newRow("taller than a page")
        << 50 << QList<int>{0, 1, 2, 3} << QList<bool>{false, true, false, true};
}

void tst_teamschemas::geensplitsing() {
    QFETCH(int, wedstrijden);
    QFETCH(QList<int>, paginas);
    QFETCH(QList<bool>, vervolg);
    const std::vector<overzichtwedstrijd> w = wedstrijdoverzicht(proef::reeks(wedstrijden), {});
    const std::vector<teamoverzicht> teams = teamoverzichten(proef::reeks(wedstrijden), w);
    const std::vector<teamschemadeel> plan = teamschemaplan(teams);
    QCOMPARE(int(plan.size()), paginas.size());
    for (std::size_t i = 0; i < plan.size(); ++i) {
        QCOMPARE(plan[i].pagina, paginas[qsizetype(i)]);
        QCOMPARE(plan[i].vervolg, vervolg[qsizetype(i)]);
        QVERIFY(plan[i].boven >= teamschemaboven && plan[i].onder <= teamschemaonder);
    }
    if (wedstrijden == 20) // the first slip left room, just not enough for the second
        QVERIFY(plan[0].onder < teamschemaonder - 5);

    // On the surface: every match line lies inside its part, on the part's page.
    opnamevlak vlak;
    QVERIFY(tekenteamschemas(vlak, teams));
    QCOMPARE(vlak.paginas(), paginas.back() + 1);
    QCOMPARE(teamschemapaginas(teams), paginas.back() + 1);
    std::size_t gezien = 0, verwacht = 0;
    for (const opname& o : vlak.van(opname::soort::tekst)) {
        if (o.tekst.startsWith(QStringLiteral("blad ")))
            QCOMPARE(o.tekst, QStringLiteral("blad %1 van %2").arg(o.pagina + 1).arg(vlak.paginas()));
        if (!thuisofuit(o.tekst))
            continue;
        ++gezien;
        bool binnen = false;
        for (const teamschemadeel& d : plan)
            binnen = binnen || (d.pagina == o.pagina && o.y1 > d.boven && o.y1 < d.onder);
        QVERIFY(binnen);
    }
    for (const teamschemadeel& d : plan)
        verwacht += d.aantal;
    QCOMPARE(gezien, std::size_t(2 * wedstrijden));
    QCOMPARE(verwacht, std::size_t(2 * wedstrijden));
    // A continued slip says so.
    int vervolgd = 0;
    for (const opname& o : vlak.van(opname::soort::tekst))
        vervolgd += o.tekst.endsWith(QStringLiteral(" (vervolg)"));
    QCOMPARE(vervolgd, int(vervolg.count(true)));
}

// Dashes across the page above every slip and below the last of each page.
void tst_teamschemas::kniplijnen() {
    const std::vector<overzichtwedstrijd> w = wedstrijdoverzicht(proef::reeks(20), {});
    const std::vector<teamoverzicht> teams = teamoverzichten(proef::reeks(20), w);
    const std::vector<teamschemadeel> plan = teamschemaplan(teams);
    opnamevlak vlak;
    QVERIFY(tekenteamschemas(vlak, teams));
    for (const teamschemadeel& d : plan)
        for (const double y : {d.boven, d.onder}) {
            int streepjes = 0;
            for (const opname& o : vlak.van(opname::soort::lijn))
                streepjes += o.pagina == d.pagina && o.y1 == y && o.y2 == y && o.x2 - o.x1 < 0.5;
            QVERIFY2(streepjes > 20, qPrintable(QString::number(streepjes)));
        }
}

QTEST_MAIN(tst_teamschemas)
#include "tst_teamschemas.moc"
