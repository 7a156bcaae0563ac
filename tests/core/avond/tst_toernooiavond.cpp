// The evening object: one change, one notification naming what changed, and the live evening it
// keeps: nothing called before the begin, the free fields called at the begin and after each
// result, the steps journalled with the results, and a crash in the middle of the evening going
// on where it was.
#include "avond/toernooiavond.h"
#include "basis/werkmap.h"
#include "bestanden/toernooijournaal.h"
#include "schema/generatie.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace wp;

namespace {

// Two pools of four on two fields, from 9:30, a match and the time between every 15 minutes.
competitie tweepoules() {
    competitie c;
    c.poules[0].teams = QStringList{QStringLiteral("Rood"), QStringLiteral("Wit"), QStringLiteral("Blauw"),
                                    QStringLiteral("Zwart")};
    c.poules[1].teams = QStringList{QStringLiteral("Geel"), QStringLiteral("Groen"), QStringLiteral("Paars"),
                                    QStringLiteral("Oranje")};
    c.aantalpoules = 2;
    c.aantalvelden = 2;
    return c;
}

} // namespace

class tst_toernooiavond : public QObject {
    Q_OBJECT
    QTemporaryDir map;
    competitie c = tweepoules();
    int klok = 9 * 60 + 30;

    void bereid(toernooiavond& a) {
        a.zetbuitenbron([this] { return toernooiavond::buitendelen{c, {}, {}}; });
        a.zetklok([this] { return klok; });
        const generatieuitkomst g = stelschemaop(c, werkmap(QStringLiteral(WP_DATAMAP), map.path()));
        QVERIFY(g.gelukt);
        a.zetschema(maakspeelschema(c, g.schema, g.sleutels), {});
    }
    // The number of the match called on field `veld`, 0 for none.
    static int opveld(const toernooiavond& a, int veld) {
        const int i = a.live()->opveld(veld);
        return i < 0 ? 0 : a.liveinvoer().wedstrijden[std::size_t(i)].nr;
    }
    static wedstrijdsleutel sleutel(const toernooiavond& a, int nr) {
        return a.schema()->sleutels[std::size_t(nr - 1)];
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(map.isValid()); }

    // Each kind of change tells what it changed, once.
    void meldingen() {
        toernooiavond a;
        bereid(a);
        QSignalSpy spy(&a, &toernooiavond::gewijzigd);
        QVERIFY(a.voerin({{sleutel(a, 1), uitslag{3, 1}}}));
        QCOMPARE(spy.count(), 1);
        avondwijziging w = spy.at(0).at(0).value<avondwijziging>();
        QVERIFY(w.heeft(avondwijziging::uitslagen));
        QCOMPARE(w.sleutels, std::vector<wedstrijdsleutel>{sleutel(a, 1)});
        QCOMPARE(w.poule, sleutel(a, 1).poule);
        QCOMPARE(a.overzicht()[0].score, std::optional<uitslag>(uitslag{3, 1}));
        // A team's matches and a field's, from the indexes kept with the overview.
        const std::vector<std::size_t> wit = a.teamwedstrijden(1, 2);
        QCOMPARE(wit.size(), std::size_t(3));
        for (const std::size_t i : wit)
            QVERIFY(a.overzicht()[i].team1 == QStringLiteral("Wit") ||
                    a.overzicht()[i].team2 == QStringLiteral("Wit"));
        QCOMPARE(a.veldwedstrijden(1).size() + a.veldwedstrijden(2).size(), a.overzicht().size());
        for (const std::size_t i : a.veldwedstrijden(2))
            QCOMPARE(a.overzicht()[i].veld, 2);
        QCOMPARE(a.stand(sleutel(a, 1).poule).front().punten, 2);
        QVERIFY(a.zetpunten({3, 1, 0}));
        QCOMPARE(spy.count(), 2);
        QVERIFY(spy.at(1).at(0).value<avondwijziging>().heeft(avondwijziging::punten));
        QCOMPARE(a.stand(sleutel(a, 1).poule).front().punten, 3); // worked out again
        QVERIFY(a.hernoem(1, 1, QStringLiteral("Rood"), QStringLiteral("Rood-Wit")));
        QCOMPARE(spy.count(), 3);
        QVERIFY(spy.at(2).at(0).value<avondwijziging>().heeft(avondwijziging::naam));
        // A refused change tells nothing.
        QVERIFY(!a.voerin({{sleutel(a, 1), uitslag{3, 1, 2, 1}}}));
        QCOMPARE(spy.count(), 3);
    }

    // Nothing is called before the begin; at the begin each field takes its first planned match,
    // and a field freed by a result takes its next one at once.
    void velden() {
        toernooiavond a;
        bereid(a);
        QVERIFY(!a.begonnen());
        QCOMPARE(opveld(a, 1), 0);
        QVERIFY(a.voerin({{sleutel(a, 1), uitslag{1, 0}}})); // on paper before the evening
        QVERIFY(a.stappen().empty());
        klok = 19 * 60;
        QVERIFY(a.stap({0, verloopsoort::begin}));
        QVERIFY(a.begonnen());
        QVERIFY(a.stap({0, verloopsoort::begin})); // a second begin changes nothing
        QCOMPARE(a.stappen().size(), std::size_t(1));
        const int eerste1 = opveld(a, 1), eerste2 = opveld(a, 2);
        QVERIFY2(eerste1 > 1 && eerste2 > 1, qPrintable(QStringLiteral("%1 %2 begonnen %3 nu %4")
                                                            .arg(eerste1)
                                                            .arg(eerste2)
                                                            .arg(a.begonnen())
                                                            .arg(a.live()->nu())));
        QCOMPARE(a.liveinvoer().wedstrijden[std::size_t(eerste1 - 1)].veld, 1);
        QCOMPARE(a.liveinvoer().wedstrijden[std::size_t(eerste2 - 1)].veld, 2);
        klok = 19 * 60 + 8;
        QVERIFY(a.voerin({{sleutel(a, eerste2), uitslag{2, 2}}}));
        QCOMPARE(a.stappen().back().soort, verloopsoort::uitslag);
        QCOMPARE(a.stappen().back().nr, eerste2);
        QCOMPARE(a.stappen().back().minuut, 19 * 60 + 8);
        QCOMPARE(opveld(a, 1), eerste1);
        QVERIFY(opveld(a, 2) != eerste2 && opveld(a, 2) != 0);
        QCOMPARE(a.live()->toestand(std::size_t(a.live()->index(opveld(a, 2)))).sinds, 19 * 60 + 8);
        // A correction changes nothing in the queue.
        const int tweede2 = opveld(a, 2);
        QVERIFY(a.voerin({{sleutel(a, eerste2), uitslag{3, 2}}}));
        QCOMPARE(opveld(a, 2), tweede2);
        // Estimates for what waits, always after now.
        const std::vector<verwachting>& v = a.verwachtingen();
        QCOMPARE(v.size(), a.liveinvoer().wedstrijden.size());
        for (std::size_t i = 0; i < v.size(); ++i)
            if (v[i].bekend && a.live()->toestand(i).fase == wedstrijdfase::wacht)
                QVERIFY(v[i].roep >= klok);
    }

    // The evening's steps go into the journal with the results; a crash in the middle (the file
    // never written whole again) and an opening go on where it was.
    void crash() {
        const QString pad = map.filePath(QStringLiteral("avond.toernooi"));
        std::vector<int> velden;
        {
            auto a = std::make_unique<toernooiavond>();
            bereid(*a);
            QVERIFY(a->binding().bind(pad));
            klok = 19 * 60;
            QVERIFY(a->stap({0, verloopsoort::begin}));
            klok = 19 * 60 + 11;
            QVERIFY(a->voerin({{sleutel(*a, opveld(*a, 1)), uitslag{21, 3}}}));
            QVERIFY(a->stap({0, verloopsoort::velduit, 0, 2}));
            velden = {opveld(*a, 1), opveld(*a, 2)};
            QCOMPARE(velden[1], 0);
            a->binding().laatlos(); // the program killed: nothing written whole
        }
        QVERIFY(QFile::exists(pad + QStringLiteral(".journaal")) ||
                !QDir(map.path()).entryList({QStringLiteral("*journaal*")}).isEmpty());
        toernooiavond b;
        b.zetbuitenbron([this] { return toernooiavond::buitendelen{c, {}, {}}; });
        b.zetklok([this] { return klok; });
        leesuitkomst<toernooi> t = b.binding().open(pad);
        QVERIFY2(t, qPrintable(t.fout()));
        b.neemover(std::move(t).waarde());
        QCOMPARE(b.stappen().size(), std::size_t(3));
        QVERIFY(b.begonnen());
        QCOMPARE((std::vector<int>{opveld(b, 1), opveld(b, 2)}), velden);
        QVERIFY(b.live()->velduit(2));
        QVERIFY(b.binding().sluit());
    }
};

QTEST_MAIN(tst_toernooiavond)
#include "tst_toernooiavond.moc"
