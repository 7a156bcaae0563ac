// The entry window's rules: which rows a filter keeps and where Enter goes next.
#include "avond/toernooiavond.h"
#include "vensterregels/openwedstrijden.h"
#include "vensterregels/toernooidag.h"

#include <QTest>

#include <algorithm>
#include <random>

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
        openwedstrijden o;
        o.bouw(s, u, alle);
        QCOMPARE(o.volgende(0), std::optional<std::size_t>(2)); // 1 has a result
        QCOMPARE(o.volgende(3), std::optional<std::size_t>(0)); // round to the top
        // Positions in the shown list, not rows of the schedule.
        openwedstrijden gefilterd;
        gefilterd.bouw(s, u, {3, 1, 0});
        QCOMPARE(gefilterd.volgende(0), std::optional<std::size_t>(2));
        // Kept up to date by key: the match itself comes last, a match not shown is left alone.
        for (const wedstrijdsleutel& k : s.sleutels) {
            u[k] = {2, 2};
            o.werkbij(u, k);
            gefilterd.werkbij(u, k);
        }
        QCOMPARE(o.volgende(1), std::nullopt);
        u.erase(s.sleutels[2]); // not in the filtered list
        o.werkbij(u, s.sleutels[2]);
        gefilterd.werkbij(u, s.sleutels[2]);
        QCOMPARE(gefilterd.volgende(0), std::nullopt);
        QCOMPARE(o.volgende(2), std::optional<std::size_t>(2));
        QCOMPARE(o.volgende(3), std::optional<std::size_t>(2));
        openwedstrijden leeg;
        leeg.bouw(s, u, {});
        QCOMPARE(leeg.volgende(0), std::nullopt);
    }

    // On a schedule of some 20,000 matches (three levels of words), results stored and cleared
    // by key in any order give the same next match as a walk over the shown list, with a
    // filter shown in another order, and at the edges of the words.
    void volgendegroot() {
        speelschema s;
        for (int p = 1; p <= 2; ++p)
            for (int keer = 1; keer <= 2; ++keer)
                for (int a = 1; a <= 99; ++a)
                    for (int b = a + 1; b <= 99; ++b)
                        s.sleutels.push_back({p, a, b, keer});
        s.rijen.resize(s.sleutels.size());
        std::mt19937 toeval(24);
        std::vector<std::size_t> alle(s.rijen.size()), gefilterd;
        for (std::size_t i = 0; i < alle.size(); ++i) {
            alle[i] = i;
            if (i % 3 != 0)
                gefilterd.push_back(i);
        }
        std::shuffle(gefilterd.begin(), gefilterd.end(), toeval);
        uitslagen u;
        for (std::size_t i = 0; i < s.sleutels.size(); ++i)
            if (i % 5 != 0)
                u[s.sleutels[i]] = {1, 1};
        const auto gelopen = [&](const std::vector<std::size_t>& getoond,
                                 std::size_t na) -> std::optional<std::size_t> {
            for (std::size_t stap = 1; stap <= getoond.size(); ++stap) {
                const std::size_t k = (na + stap) % getoond.size();
                if (!u.contains(s.sleutels[getoond[k]]))
                    return k;
            }
            return std::nullopt;
        };
        for (const std::vector<std::size_t>* getoond : {&alle, &gefilterd}) {
            openwedstrijden o;
            o.bouw(s, u, *getoond);
            const std::size_t n = getoond->size();
            for (int ronde = 0; ronde < 3000; ++ronde) {
                // Mostly stored (towards a full tournament), now and then cleared.
                const std::size_t rij = toeval() % s.sleutels.size();
                if (toeval() % 4 == 0)
                    u.erase(s.sleutels[rij]);
                else
                    u[s.sleutels[rij]] = {2, 1};
                o.werkbij(u, s.sleutels[rij]);
                for (const std::size_t na : {std::size_t(toeval() % n), std::size_t(63), std::size_t(64),
                                             std::size_t(4095), std::size_t(4096), n - 1})
                    QCOMPARE(o.volgende(na), gelopen(*getoond, na));
            }
            // Down to none open, and one open again.
            for (const wedstrijdsleutel& k : s.sleutels) {
                u[k] = {0, 0};
                o.werkbij(u, k);
            }
            QCOMPARE(o.volgende(0), std::nullopt);
            const std::size_t laatste = (*getoond)[n - 1];
            u.erase(s.sleutels[laatste]);
            o.werkbij(u, s.sleutels[laatste]);
            QCOMPARE(o.volgende(n - 1), std::optional<std::size_t>(n - 1));
            QCOMPARE(o.volgende(5), std::optional<std::size_t>(n - 1));
        }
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
