// The entry window's rules: which rows a filter keeps and where Enter goes next.
#include "vensterregels/toernooidag.h"

#include <QTest>

using namespace wp;

namespace {

schemarij rij(const char* nr, const char* poule, const char* veld, const char* a, const char* b) {
    return {QString::fromUtf8(nr),    QStringLiteral("1"),     QStringLiteral("9 :30"),
            QString::fromUtf8(poule), QString::fromUtf8(veld), QString::fromUtf8(a) + QStringLiteral("   "),
            QString::fromUtf8(b)};
}

speelschema schema() {
    speelschema s;
    // Team "2" in pool B: a team name that is also a field number must not pass a field filter.
    s.rijen = {rij("1", "A", "1", "Rood", "Wit"), rij("2", "B", "2", "2", "Geel"),
               rij("3", "A", "2", "Wit", "Blauw"), rij("4", "B", "1", "Geel", "Paars")};
    s.sleutels = {{1, 1, 2, 1}, {2, 1, 2, 1}, {1, 2, 3, 1}, {2, 2, 3, 1}};
    s.teams = {{QStringLiteral("Rood"), QStringLiteral("Wit"), QStringLiteral("Blauw")},
               {QStringLiteral("2"), QStringLiteral("Geel"), QStringLiteral("Paars")}};
    return s;
}

} // namespace

class tst_toernooidag : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void selectie_data() {
        QTest::addColumn<QString>("poule");
        QTest::addColumn<QString>("veld");
        QTest::addColumn<QString>("team");
        QTest::addColumn<std::vector<std::size_t>>("verwacht");
        QTest::newRow("alles") << QString() << QString() << QString() << std::vector<std::size_t>{0, 1, 2, 3};
        QTest::newRow("poule") << QStringLiteral("B") << QString() << QString()
                               << std::vector<std::size_t>{1, 3};
        QTest::newRow("veld, niet de teamnaam")
            << QString() << QStringLiteral("2") << QString() << std::vector<std::size_t>{1, 2};
        QTest::newRow("team aan beide kanten, zonder blanks")
            << QString() << QString() << QStringLiteral("Wit") << std::vector<std::size_t>{0, 2};
        QTest::newRow("samen") << QStringLiteral("A") << QStringLiteral("2") << QStringLiteral("Wit")
                               << std::vector<std::size_t>{2};
        QTest::newRow("niets") << QStringLiteral("A") << QString() << QStringLiteral("Geel")
                               << std::vector<std::size_t>{};
    }
    void selectie() {
        QFETCH(QString, poule);
        QFETCH(QString, veld);
        QFETCH(QString, team);
        QFETCH(std::vector<std::size_t>, verwacht);
        QCOMPARE(uitslagselectie(schema().rijen, {poule, veld, team}), verwacht);
    }

    void volgende() {
        const speelschema s = schema();
        uitslagen u{{s.sleutels[1], {1, 0}}};
        const std::vector<std::size_t> alle{0, 1, 2, 3};
        QCOMPARE(volgendeopen(s, u, alle, 0), std::optional<std::size_t>(2)); // 1 has a result
        QCOMPARE(volgendeopen(s, u, alle, 3), std::optional<std::size_t>(0)); // round to the top
        // Positions in the shown list, not rows of the schedule.
        QCOMPARE(volgendeopen(s, u, {3, 1, 0}, 0), std::optional<std::size_t>(2));
        for (const wedstrijdsleutel& k : s.sleutels)
            u[k] = {2, 2};
        QCOMPARE(volgendeopen(s, u, alle, 1), std::nullopt);
        QCOMPARE(volgendeopen(s, u, {}, 0), std::nullopt);
    }

    void schemaalscompetitie() {
        const competitie c = schemacompetitie(schema());
        QCOMPARE(c.aantalpoules, 2);
        QCOMPARE(c.aantalvelden, 2);
        QCOMPARE(c.poules[1].teams, schema().teams[1]);
    }

    // A corrected name follows the team into every match it plays, padded as generation writes
    // it; a wrong old name or position changes nothing.
    void hernoemen() {
        speelschema s = schema();
        QVERIFY(hernoemteam(s, 1, 2, QStringLiteral("Wit "), QStringLiteral("Wit-Zwart")));
        QCOMPARE(s.teams[0][1], QStringLiteral("Wit-Zwart"));
        QCOMPARE(s.rijen[0][6], QStringLiteral("Wit-Zwart").leftJustified(25));
        QCOMPARE(s.rijen[2][5], QStringLiteral("Wit-Zwart").leftJustified(25));
        QCOMPARE(s.rijen[1][6], QStringLiteral("Geel")); // pool B's second team untouched
        const speelschema na = s;
        QVERIFY(!hernoemteam(s, 1, 2, QStringLiteral("Wit"), QStringLiteral("X")));
        QVERIFY(!hernoemteam(s, 1, 4, QStringLiteral("Wit-Zwart"), QStringLiteral("X")));
        QVERIFY(!hernoemteam(s, 3, 1, QStringLiteral("Rood"), QStringLiteral("X")));
        QCOMPARE(s, na);
    }

    // The question names the first ten lost results, then how many more.
    void verliesvraaglijst() {
        std::vector<verlorenuitslag> v;
        for (int i = 1; i <= 12; ++i)
            v.push_back({i, {1, 1, 2, 1}, {i, 0}, QStringLiteral("Rood"), QStringLiteral("Wit")});
        const QString t = verliesvraag(v);
        QVERIFY2(t.startsWith(verliesvraag(12).chopped(QStringLiteral(" Doorgaan?").size())), qPrintable(t));
        QVERIFY(t.contains(QStringLiteral("\nwedstrijd 1, poule A: Rood - Wit, 1-0\n")));
        QVERIFY(t.contains(QStringLiteral("wedstrijd 10, poule A")));
        QVERIFY(!t.contains(QStringLiteral("wedstrijd 11,")));
        QVERIFY(t.contains(QStringLiteral("\nen nog 2.")));
        QVERIFY(t.endsWith(QStringLiteral("Doorgaan?")));
        v.resize(3);
        QVERIFY(!verliesvraag(v).contains(QStringLiteral("en nog")));
    }

    // The end of the schedule: the latest start plus a match; past midnight told, not refused.
    void einde() {
        speelschema s = schema();
        s.rijen[2][2] = QStringLiteral("23:40");
        const auto e = eindevan(s.rijen, 20);
        QVERIFY(e);
        QCOMPARE(e->laatste, 23 * 60 + 40);
        QCOMPARE(eindetekst(*e), QStringLiteral("Laatste wedstrijd 23:40, klaar om 24:00"));
        QVERIFY(middernachtwaarschuwing(*e).isEmpty());
        s.rijen[3][2] = QStringLiteral("24: 5");
        const auto laat = eindevan(s.rijen, 12);
        QCOMPARE(eindetekst(*laat), QStringLiteral("Laatste wedstrijd 24:05, klaar om 24:17"));
        QVERIFY(middernachtwaarschuwing(*laat).contains(eindetekst(*laat)));
        QVERIFY(!eindevan({}, 12));
        s.rijen[0][2] = QStringLiteral("x");
        QVERIFY(!eindevan(s.rijen, 12));
    }

    void status() {
        const QTime t(20, 14, 3);
        QCOMPARE(opslagstatus(QStringLiteral("/m/dag.toernooi"), {}, t),
                 QStringLiteral("Opgeslagen in /m/dag.toernooi om 20:14:03"));
        const QString fout = opslagstatus(QStringLiteral("/m/dag.toernooi"),
                                          schrijfuitkomst::mislukt(QStringLiteral("Het kan niet.")), t);
        QVERIFY(fout.startsWith(QStringLiteral("Niet opgeslagen: Het kan niet. ")));
        QVERIFY(fout.contains(QStringLiteral("blijven in het programma")));
        QCOMPARE(scorebordstatus(QStringLiteral("/m/bord.html"), {}, t),
                 QStringLiteral("Scorebord bijgewerkt: /m/bord.html om 20:14:03"));
        QCOMPARE(
            scorebordstatus(QStringLiteral("/m/bord.html"),
                            schrijfuitkomst::mislukt(QStringLiteral("Het kan niet.")), t),
            QStringLiteral("Het kan niet. Het scorebord wordt bij de volgende uitslag opnieuw geschreven."));
    }
};

QTEST_APPLESS_MAIN(tst_toernooidag)
#include "tst_toernooidag.moc"
