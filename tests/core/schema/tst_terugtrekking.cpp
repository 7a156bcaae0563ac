// A withdrawn team: its open matches forfeited through the entry path, played ones kept, the mark
// in the standings, a forfeit replaced by a played result, the final round, taking it back.
#include "eindrondeproef.h"
#include "model/stand.h"
#include "model/wedstrijdoverzicht.h"
#include "opnamevlak.h"
#include "schema/eindrondeschema.h"
#include "schema/terugtrekking.h"
#include "tekenen/standblad.h"
#include "tekenen/teamschemas.h"
#include "uitvoer/scorebord.h"

#include <QTest>

using namespace wp;
using namespace wp::proef;
using namespace Qt::StringLiterals;

namespace {

const standregel& regelvan(const std::vector<standregel>& stand, int team) {
    for (const standregel& r : stand)
        if (r.team == team)
            return r;
    qFatal("no team %d", team);
}

} // namespace

class tst_terugtrekking : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openwordenreglementair();
    void geweigerd_data();
    void geweigerd();
    void vervangenenterug();
    void eindrondeforfait();
    void eindrondeketting();
    void nieuwschema();
    void merkteken();
};

void tst_terugtrekking::openwordenreglementair() {
    speelschema s = poules({4});
    uitslagen u;
    u[{1, 1, 2, 1}] = {5, 3}; // A2 has played A1
    const leesuitkomst<terugtrekgevolg> g = trekterug(s, u, {}, 1, 2, {3, 0});
    QVERIFY2(g, qPrintable(g.fout()));
    // Its two open matches, the opponent winning 3-0 from whichever side it stands.
    QCOMPARE(g->reglementair.size(), 2u);
    QCOMPARE(u.at({1, 2, 3, 1}), (uitslag{0, 3}));
    QCOMPARE(u.at({1, 2, 4, 1}), (uitslag{0, 3}));
    QCOMPARE(u.at({1, 1, 2, 1}), (uitslag{5, 3}));
    QCOMPARE(u.size(), 3u);
    QVERIFY(isteruggetrokken(s, 1, 2));
    QCOMPARE(s.teruggetrokken, (std::vector<terugtrekking>{{1, 2, {3, 0}}}));
    // It keeps the place its results give it, marked.
    const std::vector<standregel> stand = berekenstand(s, 1, u, {});
    const standregel& a2 = regelvan(stand, 2);
    QVERIFY(a2.teruggetrokken);
    QCOMPARE(a2.gespeeld, 3);
    QCOMPARE(a2.verloren, 3);
    QCOMPARE(a2.plaats, 4);
    QVERIFY(!regelvan(stand, 3).teruggetrokken);
    // The plain list's standings know nothing of it.
    QVERIFY(!regelvan(berekenstand(s.teams[0], 1, u, {}), 2).teruggetrokken);
}

void tst_terugtrekking::geweigerd_data() {
    QTest::addColumn<int>("poule");
    QTest::addColumn<int>("team");
    QTest::addColumn<int>("winst");
    QTest::addColumn<int>("verlies");
    QTest::addColumn<QString>("fout");
    QTest::newRow("geen poule") << 3 << 1 << 1 << 0 << u"Het schema heeft geen poule C."_s;
    QTest::newRow("geen team") << 1 << 5 << 1 << 0 << u"Poule A heeft geen team 5."_s;
    QTest::newRow("twee keer") << 1 << 1 << 1 << 0 << u"A1 (poule A) is al teruggetrokken."_s;
    QTest::newRow("gelijk") << 2 << 1 << 2 << 2 << u"2-2 kan geen reglementaire uitslag zijn"_s;
    QTest::newRow("verliezer voorop") << 2 << 1 << 0 << 3 << u"0-3 kan geen reglementaire uitslag zijn"_s;
}

void tst_terugtrekking::geweigerd() {
    QFETCH(int, poule);
    QFETCH(int, team);
    QFETCH(int, winst);
    QFETCH(int, verlies);
    QFETCH(QString, fout);
    speelschema s = poules({4, 3});
    uitslagen u;
    QVERIFY(trekterug(s, u, {}, 1, 1, {1, 0}));
    const speelschema voor = s;
    const uitslagen uvoor = u;
    const leesuitkomst<terugtrekgevolg> g = trekterug(s, u, {}, poule, team, {winst, verlies});
    QVERIFY(!g);
    QVERIFY2(g.fout().startsWith(fout), qPrintable(g.fout()));
    QCOMPARE(s, voor);
    QCOMPARE(u, uvoor);
    // The trial says the same and changes nothing either.
    QCOMPARE(toetsterugtrekking(s, u, {}, poule, team, {winst, verlies}).fout(), g.fout());
}

void tst_terugtrekking::vervangenenterug() {
    speelschema s = poules({4});
    uitslagen u;
    u[{1, 3, 4, 1}] = {2, 1};
    const leesuitkomst<terugtrekgevolg> t = toetsterugtrekking(s, u, {}, 1, 1, {1, 0});
    QVERIFY(t);
    QCOMPARE(t->reglementair.size(), 3u);
    QVERIFY(s.teruggetrokken.empty());
    const leesuitkomst<terugtrekgevolg> g = trekterug(s, u, {}, 1, 1, {1, 0});
    QVERIFY(g);
    QCOMPARE(g->reglementair, t->reglementair);
    // After all it plays one of them: simply entered over the forfeit.
    QVERIFY(voerin(s, u, {}, {{{1, 1, 3, 1}, uitslag{4, 4}}}));
    QCOMPARE(u.at({1, 1, 3, 1}), (uitslag{4, 4}));
    QVERIFY(isteruggetrokken(s, 1, 1));
    // Taken back: the forfeits still standing go, the played results stay, and so does the
    // one entered in place of a forfeit.
    trekterugtrekkingin(s, u, {}, 1, 1, g->reglementair);
    QVERIFY(!isteruggetrokken(s, 1, 1));
    QCOMPARE(u, (uitslagen{{{1, 1, 3, 1}, {4, 4}}, {{1, 3, 4, 1}, {2, 1}}}));
    // Withdrawn again, only the match still open becomes a forfeit.
    const leesuitkomst<terugtrekgevolg> weer = trekterug(s, u, {}, 1, 1, {1, 0});
    QVERIFY(weer);
    QCOMPARE(weer->reglementair.size(), 2u);
}

void tst_terugtrekking::eindrondeforfait() {
    uitslagen u;
    speelschema s = halvefinales(u);
    const puntentelling telling;
    // A1 won its pool and meets B2 in the semi-final: it withdraws, B2 goes on.
    const leesuitkomst<terugtrekgevolg> g = trekterug(s, u, telling, 1, 1, {2, 0});
    QVERIFY2(g, qPrintable(g.fout()));
    QCOMPARE(g->reglementair.size(), 1u);
    const wedstrijdsleutel hf = g->reglementair[0].sleutel;
    QVERIFY(iseindsleutel(hf));
    eindronde e = berekeneindronde(s, u, telling);
    const eindwedstrijd* w = eindwedstrijdvan(e, hf);
    QVERIFY(w);
    QCOMPARE(w->team[std::size_t(w->winnaar)], (eindteam{2, 2}));
    // The schedule's final-round rows follow: B2 is in the final's row.
    bool finale = false;
    for (const schemarij& r : s.rijen)
        finale =
            finale || (r[3].trimmed() == u"F"_s && (r[5].trimmed() == u"B2"_s || r[6].trimmed() == u"B2"_s));
    QVERIFY(finale);
    // Once the other semi-final is played, A1's match for third place is known: forfeited too.
    const eindwedstrijd* ander = nullptr;
    for (const eindwedstrijd& x : e.wedstrijden)
        if (x.echt && x.grootte == 4 && x.sleutel() != hf)
            ander = &x;
    QVERIFY(ander);
    QVERIFY(voerin(s, u, telling, {{ander->sleutel(), uitslag{3, 1}}}));
    const terugtrekgevolg volg = volgterugtrekkingen(s, u, telling);
    QCOMPARE(volg.reglementair.size(), 1u);
    e = berekeneindronde(s, u, telling);
    const eindwedstrijd* derde = eindwedstrijdvan(e, volg.reglementair[0].sleutel);
    QVERIFY(derde);
    QCOMPARE(derde->beste, 3);
    QVERIFY(derde->winnaar >= 0);
    QVERIFY(derde->team[std::size_t(derde->winnaar)] != (eindteam{1, 1}));
    QVERIFY(volgterugtrekkingen(s, u, telling).reglementair.empty());
}

// A2 withdraws after A1 did: its semi-final is forfeited, which makes the match for third place
// known, between two withdrawn teams: forfeited too within the same withdrawal, and once, lost
// by Speler 1.
void tst_terugtrekking::eindrondeketting() {
    uitslagen u;
    speelschema s = halvefinales(u);
    const puntentelling telling;
    QVERIFY(trekterug(s, u, telling, 1, 1, {2, 0}));
    const leesuitkomst<terugtrekgevolg> g = trekterug(s, u, telling, 1, 2, {2, 0});
    QVERIFY2(g, qPrintable(g.fout()));
    QCOMPARE(g->reglementair.size(), 2u);
    QVERIFY(g->reglementair[0].sleutel != g->reglementair[1].sleutel);
    const eindronde e = berekeneindronde(s, u, telling);
    const eindwedstrijd* derde = eindwedstrijdvan(e, g->reglementair[1].sleutel);
    QVERIFY(derde);
    QCOMPARE(derde->beste, 3);
    QCOMPARE(derde->winnaar, 1);
    QCOMPARE(u.at(derde->sleutel()), (uitslag{0, 2}));
    QVERIFY(volgterugtrekkingen(s, u, telling).reglementair.empty());
}

void tst_terugtrekking::nieuwschema() {
    speelschema oud = poules({4, 3});
    uitslagen u;
    QVERIFY(trekterug(oud, u, {}, 1, 2, {1, 0}));
    QVERIFY(trekterug(oud, u, {}, 2, 3, {2, 0}));
    speelschema nieuw = oud;
    nieuw.teams[1][2] = u"Ander"_s; // pool B's third team is someone else now
    nieuw.teams[0][1] = u" A2 "_s;
    QCOMPARE(draagterugtrekkingenover(oud, nieuw), (std::vector<terugtrekking>{{1, 2, {1, 0}}}));
    nieuw.teams[0].removeLast();
    nieuw.teams[0].removeLast();
    nieuw.teams[0].removeLast();
    QVERIFY(draagterugtrekkingenover(oud, nieuw).empty());
}

// The mark beside the withdrawn team's name on the scoreboard, the standings sheet and its slip;
// the other teams as before.
void tst_terugtrekking::merkteken() {
    speelschema s = poules({3});
    uitslagen u;
    QVERIFY(trekterug(s, u, {}, 1, 2, {1, 0}));
    const QString html = QString::fromUtf8(scorebordhtml(s, u, {}));
    QCOMPARE(html.count(u"<tr style=\"opacity:0.6\">"_s), 1);
    QVERIFY(html.contains(u"<td class=\"naam\" title=\"A2 (teruggetrokken)\">A2 (teruggetrokken)</td>"_s));
    QCOMPARE(html.count(u"teruggetrokken"_s), 2);
    const auto teksten = [](const opnamevlak& v) {
        QStringList t;
        for (const opname& o : v.van(opname::soort::tekst))
            t.append(o.tekst);
        return t;
    };
    opnamevlak blad;
    QVERIFY(tekenstand(blad, allestanden(s, u, {})));
    // On the sheet after the name in a smaller size (the name keeps its own), and under the tables.
    QCOMPARE(
        teksten(blad).filter(u"eruggetrokken"_s),
        (QStringList{
            u"teruggetrokken"_s,
            u"Teruggetrokken: A2 (poule A); de niet gespeelde wedstrijden zijn reglementair verloren."_s}));
    QVERIFY(teksten(blad).contains(u"A2"_s));
    const std::vector<overzichtwedstrijd> w = wedstrijdoverzicht(s, u);
    opnamevlak strook;
    QVERIFY(tekenteamschemas(strook, teamoverzichten(s, w)));
    QCOMPARE(teksten(strook).filter(u"teruggetrokken"_s), QStringList{u"A2 (teruggetrokken)"_s});
    // Taken back, nothing says it any more.
    s.teruggetrokken.clear();
    QVERIFY(!scorebordhtml(s, u, {}).contains("teruggetrokken"));
    QVERIFY(!scorebordhtml(s, u, {}).contains("opacity"));
}

QTEST_GUILESS_MAIN(tst_terugtrekking)
#include "tst_terugtrekking.moc"
