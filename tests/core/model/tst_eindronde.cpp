// The final round as a value: the settings' checks, the seed order, brackets for every number of
// pools and qualifiers, the rule that keeps a pool's teams apart, the placement modes and the
// final ranking.
#include "basis/tekst.h"
#include "eindrondeproef.h"
#include "model/eindronde.h"
#include "schema/eindrondeschema.h"
#include "schema/uitslaginvoer.h"

#include <QTest>

#include <set>

using namespace wp;
using namespace wp::proef;

namespace {

std::vector<QStringList> lijsten(const std::vector<int>& groottes) {
    return poules(groottes).teams;
}

speelschema metinstelling(speelschema s, int aantal, eindplaatsen p = eindplaatsen::derde,
                          std::optional<eindschema> schema = std::nullopt) {
    s.eindronde = {aantal, schema, p};
    return s;
}

QString teamtekst(const speelschema& s, const std::optional<eindteam>& t) {
    return t ? eindteamnaam(s, *t) : QStringLiteral("-");
}

// The first-round slots as names ("-" for a bye), in slot order.
QString slotnamen(const eindronde& e, const speelschema& s) {
    QStringList uit;
    for (const eindbron& b : e.slots) {
        if (b.wat == eindbron::soort::geplaatst)
            uit.append(eindteamnaam(s, e.kwalificatie[std::size_t(b.geplaatst - 1)]));
        else if (b.wat == eindbron::soort::poule)
            uit.append(poulenaam(b.poule) + QString::number(b.positie));
        else
            uit.append(QStringLiteral("-"));
    }
    return uit.join(QLatin1Char(' '));
}

// "place:name" for the whole ranking.
QString standtekst(const std::vector<eindstandregel>& r) {
    QStringList uit;
    for (const eindstandregel& x : r)
        uit.append(QString::number(x.plaats) + QLatin1Char(':') + x.naam);
    return uit.join(QLatin1Char(' '));
}

const eindwedstrijd& wedstrijd(const eindronde& e, const QString& ronde, int index = 0) {
    for (const eindwedstrijd& w : e.wedstrijden)
        if (w.echt && rondetekst(w.beste, w.grootte) == ronde && w.index == index)
            return w;
    qFatal("no match %s", qPrintable(ronde));
}

} // namespace

class tst_eindronde : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void volgorde();
    void instelling_data();
    void instelling();
    void brackets_data();
    void brackets();
    void kruisschema();
    void velden_data();
    void velden();
    void poulesuitelkaar_data();
    void poulesuitelkaar();
    void poulesuitelkaarmeer_data();
    void poulesuitelkaarmeer();
    void voorlopigeplaatsing();
    void plaatsen_data();
    void plaatsen();
    void namenpaspoulesklaar();
    void rest();
    void beslissing_data();
    void beslissing();
    void correctie();
    void hernoemd();
    void stapvoorstap_data();
    void stapvoorstap();
};

void tst_eindronde::volgorde() {
    QCOMPARE(plaatsingsvolgorde(1), std::vector<int>({1}));
    QCOMPARE(plaatsingsvolgorde(2), std::vector<int>({1, 2}));
    QCOMPARE(plaatsingsvolgorde(8), std::vector<int>({1, 8, 4, 5, 2, 7, 3, 6}));
    QCOMPARE(rondetekst(1, 32), QStringLiteral("1/16"));
    QCOMPARE(rondetekst(1, 16), QStringLiteral("AF"));
    QCOMPARE(rondetekst(3, 2), QStringLiteral("3/4"));
    QCOMPARE(rondetekst(5, 4), QStringLiteral("5-8"));
    QCOMPARE(rondetekst(9, 8), QStringLiteral("9-16"));
}

void tst_eindronde::instelling_data() {
    QTest::addColumn<int>("aantal");
    QTest::addColumn<std::vector<int>>("groottes");
    QTest::addColumn<int>("schema");       // -1 none, else the eindschema asked for
    QTest::addColumn<QString>("verwacht"); // the scheme in force, or a piece of the refusal

    QTest::newRow("geen eindronde") << 0 << std::vector<int>{3} << -1 << QStringLiteral("rang");
    QTest::newRow("twee van twee poules: kruis")
        << 2 << std::vector<int>{4, 4} << -1 << QStringLiteral("kruis");
    QTest::newRow("twee van vier poules: kruis")
        << 2 << std::vector<int>{3, 3, 3, 3} << -1 << QStringLiteral("kruis");
    QTest::newRow("een lege poule speelt niet")
        << 2 << std::vector<int>{3, 0, 3} << -1 << QStringLiteral("kruis");
    QTest::newRow("drie poules: rang") << 2 << std::vector<int>{3, 3, 3} << -1 << QStringLiteral("rang");
    QTest::newRow("een per poule: rang") << 1 << std::vector<int>{3, 3} << -1 << QStringLiteral("rang");
    QTest::newRow("rang gevraagd") << 2 << std::vector<int>{3, 3} << int(eindschema::rang)
                                   << QStringLiteral("rang");
    QTest::newRow("vijf") << 5 << std::vector<int>{6, 6} << -1 << QStringLiteral("kies 0 (geen eindronde)");
    QTest::newRow("negatief") << -1 << std::vector<int>{6, 6} << -1 << QStringLiteral("-1 geplaatsten");
    QTest::newRow("te kleine poule") << 3 << std::vector<int>{4, 2} << -1
                                     << QStringLiteral("poule B heeft 2 teams, minder dan de 3");
    QTest::newRow("een geplaatste") << 1 << std::vector<int>{5} << -1 << QStringLiteral("maar 1 geplaatst");
    QTest::newRow("kruis met drie poules")
        << 2 << std::vector<int>{3, 3, 3} << int(eindschema::kruis) << QStringLiteral("kies \"rang\"");
    QTest::newRow("kruis met drie per poule")
        << 3 << std::vector<int>{3, 3} << int(eindschema::kruis) << QStringLiteral("kies \"rang\"");
}

void tst_eindronde::instelling() {
    QFETCH(int, aantal);
    QFETCH(std::vector<int>, groottes);
    QFETCH(int, schema);
    QFETCH(QString, verwacht);
    eindrondeinstelling e{aantal, std::nullopt, eindplaatsen::derde};
    if (schema >= 0)
        e.schema = eindschema(schema);
    const leesuitkomst<eindschema> u = toetseindronde(e, lijsten(groottes));
    if (u)
        QCOMPARE(eindschemanaam(*u), verwacht);
    else
        QVERIFY2(u.fout().contains(verwacht), qPrintable(u.fout()));
}

void tst_eindronde::brackets_data() {
    QTest::addColumn<int>("poules");
    QTest::addColumn<int>("aantal");
    for (int p = 2; p <= maxpoules; ++p)
        for (int n = 1; n <= maxgeplaatst; ++n)
            QTest::addRow("%d poules, %d door", p, n) << p << n;
}

// Every combination: the right qualifiers, each once; no empty first-round pair; no
// first-round pair of one pool; every place played out under "alle".
void tst_eindronde::brackets() {
    QFETCH(int, poules);
    QFETCH(int, aantal);
    speelschema s =
        metinstelling(proef::poules(std::vector<int>(std::size_t(poules), 5)), aantal, eindplaatsen::derde);
    uitslagen u;
    speelpoules(s, u);
    const eindronde e = berekeneindronde(s, u, {});
    const int n = poules * aantal;
    QCOMPARE(e.aantal, n);
    int grootte = 1;
    while (grootte < n)
        grootte *= 2;
    QCOMPARE(e.grootte, grootte);
    QCOMPARE(int(e.slots.size()), grootte);
    QVERIFY(e.poulesklaar);

    // The qualifiers: the first `aantal` of every pool (list order here), each once.
    std::set<std::pair<int, int>> gezien;
    for (const eindteam& t : e.kwalificatie) {
        QVERIFY(t.team <= aantal);
        QVERIFY(gezien.insert({t.poule, t.team}).second);
    }
    QCOMPARE(int(gezien.size()), n);

    // First round: a bye meets one of the best seeds only, no pair of one pool.
    int echt = 0;
    for (const eindwedstrijd& w : e.wedstrijden) {
        if (w.ronde == 1 && w.beste == 1) {
            QVERIFY(w.team[0] || w.team[1]);
            if (w.team[0] && w.team[1])
                QVERIFY2(
                    w.team[0]->poule != w.team[1]->poule,
                    qPrintable(teamtekst(s, w.team[0]) + QStringLiteral(" - ") + teamtekst(s, w.team[1])));
        }
        echt += w.echt ? 1 : 0;
    }
    // derde: every team but the winner loses once, plus the match for third place.
    QCOMPARE(echt, n - 1 + (n >= 4 ? 1 : 0));

    // alle: played out, the ranking holds every place 1..n once, then the rest from n + 1.
    s.eindronde.plaatsen = eindplaatsen::alle;
    speeleindronde(s, u, {}, [](const eindwedstrijd& w) { return (w.nr % 3) != 0; });
    const eindronde klaar = berekeneindronde(s, u, {});
    const std::vector<eindstandregel> stand = eindstand(klaar, s, u, {});
    QVERIFY(eindstandbeslist(klaar, s, stand));
    for (int i = 0; i < n; ++i)
        QCOMPARE(stand[std::size_t(i)].plaats, i + 1);
    QCOMPARE(stand[std::size_t(n)].plaats, n + 1);
    for (const eindwedstrijd& w : klaar.wedstrijden)
        QVERIFY(!w.echt || w.winnaar >= 0);
}

void tst_eindronde::velden_data() {
    QTest::addColumn<int>("poules");
    QTest::addColumn<int>("aantal");
    QTest::addColumn<eindplaatsen>("plaatsen");
    QTest::addColumn<int>("velden");
    QTest::newRow("een veld") << 2 << 2 << eindplaatsen::derde << 1;
    QTest::newRow("meer velden dan wedstrijden") << 2 << 2 << eindplaatsen::derde << 5;
    QTest::newRow("drie velden, alle plaatsen") << 3 << 3 << eindplaatsen::alle << 3;
    QTest::newRow("zeven poules, zeven velden") << 7 << 4 << eindplaatsen::alle << 7;
    QTest::newRow("twee velden, geen plaatsen") << 5 << 2 << eindplaatsen::geen << 2;
}

// The final round's rows in the schedule: in each round the matches take fields 1, 2, ... in
// order, never a field beyond the count and never one skipped; a full round goes on in the next.
void tst_eindronde::velden() {
    QFETCH(int, poules);
    QFETCH(int, aantal);
    QFETCH(eindplaatsen, plaatsen);
    QFETCH(int, velden);
    uitslagen u;
    const speelschema s = proef::poules(std::vector<int>(std::size_t(poules), 4));
    speelpoules(s, u);
    const leesuitkomst<speelschema> z = zeteindronde(s, {aantal, std::nullopt, plaatsen}, {}, velden, u, {});
    QVERIFY2(z, qPrintable(z.fout()));
    const std::size_t begin = poulewedstrijden(*z);
    QVERIFY(z->rijen.size() > begin);
    QString ronde;
    int verwacht = 0;
    for (std::size_t i = begin; i < z->rijen.size(); ++i) {
        const schemarij& r = z->rijen[i];
        if (r[1] != ronde) {
            ronde = r[1];
            verwacht = 0;
        }
        ++verwacht;
        QVERIFY2(verwacht <= velden, qPrintable(QStringLiteral("rij %1").arg(i + 1)));
        QCOMPARE(kaal(r[4]), QString::number(verwacht));
    }
}

void tst_eindronde::kruisschema() {
    speelschema s = metinstelling(poules({3, 3, 3, 3}), 2);
    uitslagen u;
    speelpoules(s, u);
    const eindronde e = berekeneindronde(s, u, {});
    QCOMPARE(e.schema, eindschema::kruis);
    QCOMPARE(slotnamen(e, s), QStringLiteral("A1 B2 C1 D2 B1 A2 D1 C2"));
    s = metinstelling(poules({3, 3}), 2);
    QCOMPARE(slotnamen(berekeneindronde(s, u, {}), s), QStringLiteral("A1 B2 B1 A2"));
}

void tst_eindronde::poulesuitelkaar_data() {
    QTest::addColumn<std::vector<int>>("groottes");
    QTest::addColumn<int>("aantal");
    QTest::addColumn<bool>("bomenvoor"); // B2 scores more per match than A2 (so B2 is seed 3)
    QTest::addColumn<QString>("slots");

    // Seeds A1 B1 A2 B2 A3 B3: the pairs 1-bye, 4-5 (B2-A3), 2-bye, 3-6 (A2-B3) meet no pool twice.
    QTest::newRow("niets te doen") << std::vector<int>{3, 3} << 3 << false
                                   << QStringLiteral("A1 - B2 A3 B1 - A2 B3");
    // Seeds B1 A1 B2 A2 A3 B3: 4-5 is A2-A3 (and 3-6 would be B2-B3); seed 6 (B3), nearest with
    // position 3, changes places with A3: A2-B3, and B2-A3 below.
    QTest::newRow("gewisseld") << std::vector<int>{3, 3} << 3 << true
                               << QStringLiteral("B1 - A2 B3 A1 - B2 A3");
    // One pool: no seed can help, the pairs stay.
    QTest::newRow("een poule") << std::vector<int>{4} << 4 << false << QStringLiteral("A1 A4 A2 A3");
}

void tst_eindronde::poulesuitelkaar() {
    QFETCH(std::vector<int>, groottes);
    QFETCH(int, aantal);
    QFETCH(bool, bomenvoor);
    QFETCH(QString, slots);
    const speelschema s = metinstelling(poules(groottes), aantal, eindplaatsen::derde, eindschema::rang);
    uitslagen u;
    speelpoules(s, u);
    if (bomenvoor) // pool B wins by more, except B1 against B2: B2's difference per match beats A2's
        for (auto& [k, r] : u)
            if (k.poule == 2 && !(k.speler1 == 1 && k.speler2 == 2))
                r = uitslag{9, 0};
    QCOMPARE(slotnamen(berekeneindronde(s, u, {}), s), slots);
}

void tst_eindronde::poulesuitelkaarmeer_data() {
    QTest::addColumn<int>("poules");
    QTest::addColumn<int>("aantal");
    QTest::addColumn<int>("marge"); // how the pools' winning margins differ
    for (int p = 3; p <= maxpoules; ++p)
        for (int n = 2; n <= maxgeplaatst; ++n)
            for (const int m : {1, 6, 8, 13, 34}) // 6, 8, 13 and 34 need the partner's pool checked
                QTest::addRow("%d poules, %d door, marge %d", p, n, m) << p << n << m;
}

// Beyond two pools, by rang with the pools' margins mixing the seed order: no first-round pair
// of one pool, and every qualifier in the bracket once.
void tst_eindronde::poulesuitelkaarmeer() {
    QFETCH(int, poules);
    QFETCH(int, aantal);
    QFETCH(int, marge);
    const speelschema s = metinstelling(proef::poules(std::vector<int>(std::size_t(poules), 4)), aantal,
                                        eindplaatsen::derde, eindschema::rang);
    uitslagen u;
    speelpoules(s, u);
    // Each pool and pair wins by its own margin, so the seeds of one position come in a mixed pool
    // order.
    for (auto& [k, r] : u) {
        const int winst = 1 + (k.poule * marge + k.speler1 * (marge % 7) + k.speler2) % 9;
        r = k.speler1 < k.speler2 ? uitslag{winst + 1, 1} : uitslag{1, winst + 1};
    }
    const eindronde e = berekeneindronde(s, u, {});
    std::set<std::pair<int, int>> gezien;
    for (const eindwedstrijd& w : e.wedstrijden) {
        if (w.ronde != 1 || w.beste != 1)
            continue;
        for (const std::optional<eindteam>& t : w.team)
            if (t)
                QVERIFY(gezien.insert({t->poule, t->team}).second);
        if (w.team[0] && w.team[1])
            QVERIFY2(w.team[0]->poule != w.team[1]->poule, qPrintable(slotnamen(e, s)));
    }
    QCOMPARE(int(gezien.size()), poules * aantal);
}

// Until every pool is done a rang bracket shows the seed of each bracket position as the seed
// order gives it: the swap that keeps a pool's teams apart needs the real pools, and comes with
// the names. The slots' texts are those the schedule and the printed lists show.
void tst_eindronde::voorlopigeplaatsing() {
    const speelschema s = metinstelling(poules({3, 3}), 3, eindplaatsen::derde, eindschema::rang);
    uitslagen u;
    speelpoules(s, u);
    for (auto& [k, r] : u) // as in "gewisseld": B's seeds and A's would meet A2-A3
        if (k.poule == 2 && !(k.speler1 == 1 && k.speler2 == 2))
            r = uitslag{9, 0};
    const uitslagen klaar = u;
    QStringList seeds;
    for (const int g : plaatsingsvolgorde(8))
        seeds.append(g > 6 ? QStringLiteral("-") : QStringLiteral("Geplaatst nr. %1").arg(g));
    const auto slotteksten = [&](const eindronde& e) {
        QStringList uit;
        for (const eindwedstrijd& w : e.wedstrijden)
            if (w.ronde == 1 && w.beste == 1)
                for (int k = 0; k < 2; ++k)
                    uit.append(w.bron[std::size_t(k)].wat == eindbron::soort::leeg ? QStringLiteral("-")
                                                                                   : slottekst(e, s, w, k));
        return uit;
    };
    // Each pool in turn one result short, and none played at all: the same provisional slots.
    for (int poule = 0; poule <= 2; ++poule) {
        uitslagen deel = klaar;
        if (poule == 0)
            deel.clear();
        else
            deel.erase(std::prev(uitslagenvan(deel, poule).second));
        const eindronde e = berekeneindronde(s, deel, {});
        QVERIFY(!e.poulesklaar);
        QCOMPARE(slotteksten(e), seeds);
    }
    const eindronde e = berekeneindronde(s, klaar, {});
    QCOMPARE(slotnamen(e, s), QStringLiteral("B1 - A2 B3 A1 - B2 A3"));
    QVERIFY(slotteksten(e) != seeds);
}

void tst_eindronde::plaatsen_data() {
    QTest::addColumn<int>("plaatsen");
    QTest::addColumn<int>("poules");
    QTest::addColumn<int>("aantal");
    QTest::addColumn<int>("wedstrijden");
    QTest::addColumn<QString>("stand");

    // Two pools of four, four through: seeds A1 B1 A2 B2 A3 B3 A4 B4; Speler 1 wins every match.
    QTest::newRow("geen") << int(eindplaatsen::geen) << 2 << 4 << 7
                          << QStringLiteral("1:A1 2:B1 3:B2 3:A2 5:B4 5:A3 5:A4 5:B3");
    QTest::newRow("derde") << int(eindplaatsen::derde) << 2 << 4 << 8
                           << QStringLiteral("1:A1 2:B1 3:B2 4:A2 5:B4 5:A3 5:A4 5:B3");
    QTest::newRow("alle") << int(eindplaatsen::alle) << 2 << 4 << 12
                          << QStringLiteral("1:A1 2:B1 3:B2 4:A2 5:B4 6:A4 7:A3 8:B3");
    // Three pools, two through: six teams, byes for seeds 1 and 2 (and empty slots for their
    // missing losers); C1-C2 in the first round becomes C1-B2.
    QTest::newRow("alle met vrije plaatsen")
        << int(eindplaatsen::alle) << 3 << 2 << 7 << QStringLiteral("1:A1 2:B1 3:A2 4:C1 5:C2 6:B2");
    QTest::newRow("geen met vrije plaatsen")
        << int(eindplaatsen::geen) << 3 << 2 << 5 << QStringLiteral("1:A1 2:B1 3:A2 3:C1 5:C2 5:B2");
}

void tst_eindronde::plaatsen() {
    QFETCH(int, plaatsen);
    QFETCH(int, poules);
    QFETCH(int, aantal);
    QFETCH(int, wedstrijden);
    QFETCH(QString, stand);
    const speelschema s = metinstelling(proef::poules(std::vector<int>(std::size_t(poules), aantal)), aantal,
                                        eindplaatsen(plaatsen), eindschema::rang);
    uitslagen u;
    speelpoules(s, u);
    speeleindronde(s, u, {}, [](const eindwedstrijd&) { return true; });
    const eindronde e = berekeneindronde(s, u, {});
    QCOMPARE(int(std::count_if(e.wedstrijden.begin(), e.wedstrijden.end(),
                               [](const eindwedstrijd& w) { return w.echt; })),
             wedstrijden);
    const std::vector<eindstandregel> r = eindstand(e, s, u, {});
    QCOMPARE(standtekst(r), stand);
    QVERIFY(eindstandbeslist(e, s, r));
}

// Names come in when their pool is done (kruis) or every pool is (rang); until then the slots
// say where their team comes from.
void tst_eindronde::namenpaspoulesklaar() {
    speelschema s = metinstelling(poules({3, 3}), 2);
    uitslagen u;
    speelpoules(s, u);
    u.erase(u.rbegin()->first); // pool B not done
    eindronde e = berekeneindronde(s, u, {});
    const eindwedstrijd& eerste = e.wedstrijden.front();
    QCOMPARE(slottekst(e, s, eerste, 0), QStringLiteral("A1"));
    QCOMPARE(slottekst(e, s, eerste, 1), QStringLiteral("Poule B nr. 2"));
    QCOMPARE(eindstand(e, s, u, {}).size(), std::size_t(0));

    s.eindronde.schema = eindschema::rang;
    e = berekeneindronde(s, u, {});
    QCOMPARE(slottekst(e, s, e.wedstrijden.front(), 0), QStringLiteral("Geplaatst nr. 1"));
    QCOMPARE(slottekst(e, s, e.wedstrijden.front(), 1), QStringLiteral("Geplaatst nr. 4"));
    const eindwedstrijd& finale = e.wedstrijden.back();
    QCOMPARE(rondetekst(finale.beste, finale.grootte), QStringLiteral("F"));
    QCOMPARE(slottekst(e, s, finale, 0), QStringLiteral("Winnaar %1").arg(e.wedstrijden[0].nr));
    const eindwedstrijd& derde = e.wedstrijden[e.wedstrijden.size() - 2];
    QCOMPARE(rondetekst(derde.beste, derde.grootte), QStringLiteral("3/4"));
    QCOMPARE(slottekst(e, s, derde, 1), QStringLiteral("Verliezer %1").arg(e.wedstrijden[1].nr));
    QCOMPARE(e.wedstrijden[0].nr, int(s.rijen.size()) + 1);
}

// The teams that did not qualify: by position, then per played match; equal keys share a place,
// in pool order.
void tst_eindronde::rest() {
    speelschema s = metinstelling(poules({3, 4}), 1, eindplaatsen::derde);
    uitslagen u;
    speelpoules(s, u);
    speeleindronde(s, u, {}, [](const eindwedstrijd&) { return true; });
    // B2 won 2 of 3, A2 1 of 2: B2 first.
    QCOMPARE(standtekst(eindstand(berekeneindronde(s, u, {}), s, u, {})),
             QStringLiteral("1:A1 2:B1 3:B2 4:A2 5:B3 6:A3 7:B4"));
    // Every pool match 1-1 in B and A: all level within the same position.
    for (auto& [k, r] : u)
        if (!iseindsleutel(k))
            r = {1, 1};
    QCOMPARE(standtekst(eindstand(berekeneindronde(s, u, {}), s, u, {})),
             QStringLiteral("1:A1 2:B1 3:A2 3:B2 5:A3 5:B3 7:B4"));
}

void tst_eindronde::beslissing_data() {
    QTest::addColumn<bool>("poule"); // the result goes on the first pool match
    QTest::addColumn<int>("score1");
    QTest::addColumn<int>("score2");
    QTest::addColumn<int>("beslissing1"); // -1: none
    QTest::addColumn<int>("beslissing2");
    QTest::addColumn<int>("winnaar");     // slot of the semi-final's winner, -1: refused
    QTest::addColumn<QString>("melding"); // a piece of the refusal; "#" stands for the match number

    QTest::newRow("gelijk, beslissing voor 2") << false << 21 << 21 << 1 << 3 << 1 << QString();
    QTest::newRow("gelijk, beslissing voor 1") << false << 0 << 0 << 5 << 4 << 0 << QString();
    QTest::newRow("gelijk zonder beslissing")
        << false << 21 << 21 << -1 << -1 << -1 << QStringLiteral("Wedstrijd #: ");
    QTest::newRow("beslissing op een poulewedstrijd")
        << true << 2 << 2 << 3 << 1 << -1 << QStringLiteral("Wedstrijd 1: een beslissing");
}

// A level final-round score needs the decider, which then decides who goes on; a pool match takes
// none. A refusal changes nothing.
void tst_eindronde::beslissing() {
    QFETCH(bool, poule);
    QFETCH(int, score1);
    QFETCH(int, score2);
    QFETCH(int, beslissing1);
    QFETCH(int, beslissing2);
    QFETCH(int, winnaar);
    QFETCH(QString, melding);
    uitslagen u;
    speelschema s = halvefinales(u);
    const eindwedstrijd halve = wedstrijd(berekeneindronde(s, u, {}), QStringLiteral("HF"));
    const wedstrijdsleutel k = poule ? s.sleutels.front() : halve.sleutel();
    const uitslagen voor = u;
    const schematabel rijen = s.rijen;
    const leesuitkomst<invoergevolg> g =
        voerin(s, u, {}, {{k, uitslag{score1, score2, beslissing1, beslissing2}}});
    if (winnaar < 0) {
        QVERIFY(!g);
        QVERIFY2(g.fout().contains(melding.replace(QLatin1Char('#'), QString::number(halve.nr))),
                 qPrintable(g.fout()));
        QCOMPARE(u, voor);
        QCOMPARE(s.rijen, rijen);
        return;
    }
    QVERIFY2(g, qPrintable(g.fout()));
    const eindronde e = berekeneindronde(s, u, {});
    QCOMPARE(wedstrijd(e, QStringLiteral("HF")).winnaar, winnaar);
    const QString door = eindteamnaam(s, *halve.team[std::size_t(winnaar)]);
    const QString eruit = eindteamnaam(s, *halve.team[std::size_t(1 - winnaar)]);
    QCOMPARE(teamtekst(s, wedstrijd(e, QStringLiteral("F")).team[0]), door);
    QCOMPARE(teamtekst(s, wedstrijd(e, QStringLiteral("3/4")).team[0]), eruit);
    // The schedule's final row names the team that goes on.
    const int finale = wedstrijd(e, QStringLiteral("F")).nr;
    QCOMPARE(s.rijen[std::size_t(finale - 1)][5].trimmed(), door);
}

// A corrected semi-final that changes its winner drops the final and the match for third place
// (their teams change); the other semi-final keeps its two teams and its result.
void tst_eindronde::correctie() {
    uitslagen u;
    speelschema s = halvefinales(u);
    speeleindronde(s, u, {}, [](const eindwedstrijd&) { return true; });
    const eindronde e = berekeneindronde(s, u, {});
    const eindwedstrijd eerste = wedstrijd(e, QStringLiteral("HF"), 0);
    const wedstrijdsleutel tweede = wedstrijd(e, QStringLiteral("HF"), 1).sleutel();
    const wedstrijdsleutel finale = wedstrijd(e, QStringLiteral("F")).sleutel();
    const wedstrijdsleutel derde = wedstrijd(e, QStringLiteral("3/4")).sleutel();
    QVERIFY(u.contains(finale) && u.contains(derde));

    const std::vector<uitslagwijziging> w{{eerste.sleutel(), uitslag{0, 3}}};
    const leesuitkomst<invoergevolg> vooraf = toetsinvoer(s, u, {}, w);
    QVERIFY2(vooraf, qPrintable(vooraf.fout()));
    QCOMPARE(vooraf->vervallen.size(), std::size_t(2));
    QVERIFY(u.contains(finale)); // the check alone changes nothing

    const uitslag tweedescore = u.at(tweede);
    const leesuitkomst<invoergevolg> g = voerin(s, u, {}, w);
    QVERIFY2(g, qPrintable(g.fout()));
    std::set<wedstrijdsleutel> weg;
    for (const verlorenuitslag& v : g->vervallen)
        weg.insert(v.sleutel);
    QCOMPARE(weg, (std::set<wedstrijdsleutel>{finale, derde}));
    QVERIFY(!u.contains(finale));
    QVERIFY(!u.contains(derde));
    QCOMPARE(u.at(tweede), tweedescore);
    const eindronde na = berekeneindronde(s, u, {});
    QCOMPARE(teamtekst(s, wedstrijd(na, QStringLiteral("F")).team[0]), eindteamnaam(s, *eerste.team[1]));
    QCOMPARE(teamtekst(s, wedstrijd(na, QStringLiteral("3/4")).team[0]), eindteamnaam(s, *eerste.team[0]));
}

// A schedule made again in which a qualifier's place holds another name: its final-round result
// was entered for the team by the old name and goes, named so; the other semi-final's stays.
void tst_eindronde::hernoemd() {
    uitslagen u;
    const speelschema oud = halvefinales(u);
    const eindronde voor = berekeneindronde(oud, u, {});
    const eindwedstrijd& hf1 = wedstrijd(voor, QStringLiteral("HF"), 0);
    const eindwedstrijd& hf2 = wedstrijd(voor, QStringLiteral("HF"), 1);
    u[hf1.sleutel()] = uitslag{3, 1};
    u[hf2.sleutel()] = uitslag{1, 3};
    const eindronde gespeeld = berekeneindronde(oud, u, {});
    speelschema nieuw = oud;
    const eindteam a1 = *hf1.team[0];
    nieuw.teams[std::size_t(a1.poule - 1)][a1.team - 1] = QStringLiteral("Anders");
    const std::vector<verlorenuitslag> weg = houdeindronde(nieuw, u, {}, oud, gespeeld);
    QCOMPARE(weg.size(), std::size_t(1));
    QCOMPARE(weg[0].sleutel, hf1.sleutel());
    QCOMPARE(weg[0].speler1, eindteamnaam(oud, a1));
    QVERIFY(!u.contains(hf1.sleutel()));
    QCOMPARE(u.at(hf2.sleutel()), (uitslag{1, 3}));
}

void tst_eindronde::stapvoorstap_data() {
    QTest::addColumn<int>("poules");
    QTest::addColumn<int>("aantal");
    QTest::addColumn<int>("plaatsen");
    QTest::addRow("4 poules, kruis, derde") << 4 << 2 << int(eindplaatsen::derde);
    QTest::addRow("3 poules van 3, byes, alle") << 3 << 3 << int(eindplaatsen::alle);
    QTest::addRow("7 poules, 4 door, alle") << 7 << 4 << int(eindplaatsen::alle);
    QTest::addRow("5 poules, 2 door, geen") << 5 << 2 << int(eindplaatsen::geen);
}

// Entered one result at a time, the entry path's bracket is the one worked out from scratch, and
// what the check says would drop is what entering drops: for every final-round result, for a
// changed first-round winner with the bracket played out, and for a pool result that changes who
// goes through.
void tst_eindronde::stapvoorstap() {
    QFETCH(int, poules);
    QFETCH(int, aantal);
    QFETCH(int, plaatsen);
    const int grootte = poules == 3 ? 3 : 5;
    speelschema s = metinstelling(proef::poules(std::vector<int>(std::size_t(poules), grootte)), aantal,
                                  eindplaatsen(plaatsen));
    uitslagen u;
    speelpoules(s, u);
    const auto invoeren = [&](const wedstrijdsleutel& k, const uitslag& x) {
        const leesuitkomst<invoergevolg> vooraf = toetsinvoer(s, u, {}, {{k, x}});
        QVERIFY2(vooraf, qPrintable(vooraf.fout()));
        uitslagen verwacht = u;
        zetuitslag(verwacht, k, x);
        const std::vector<verlorenuitslag> weg =
            houdeindronde(s, verwacht, {}, s, berekeneindronde(s, u, {}));
        const leesuitkomst<invoergevolg> g = voerin(s, u, {}, {{k, x}});
        QVERIFY2(g, qPrintable(g.fout()));
        QCOMPARE(u, verwacht);
        QCOMPARE(g->ronde, berekeneindronde(s, u, {}));
        QCOMPARE(vooraf->ronde, g->ronde);
        const auto sleutels = [](const std::vector<verlorenuitslag>& v) {
            std::vector<wedstrijdsleutel> uit;
            for (const verlorenuitslag& x : v)
                uit.push_back(x.sleutel);
            return uit;
        };
        QCOMPARE(sleutels(g->vervallen), sleutels(weg));
        QCOMPARE(sleutels(vooraf->vervallen), sleutels(weg));
    };
    // Round by round, Speler 1 winning where the match number is odd, a decider now and then.
    for (bool verder = true; verder;) {
        verder = false;
        for (const eindwedstrijd& w : berekeneindronde(s, u, {}).wedstrijden)
            if (w.echt && w.team[0] && w.team[1] && !u.contains(w.sleutel())) {
                invoeren(w.sleutel(), w.nr % 4 == 0 ? uitslag{2, 2, 1, 0}
                                      : w.nr % 2    ? uitslag{3, 1}
                                                    : uitslag{1, 3});
                if (QTest::currentTestFailed())
                    return;
                verder = true;
            }
    }
    const eindronde vol = berekeneindronde(s, u, {});
    QVERIFY(eindstandbeslist(vol, s, eindstand(vol, s, u, {})));

    // The first real first-round match won by the other team.
    const auto eerste = std::find_if(vol.wedstrijden.begin(), vol.wedstrijden.end(),
                                     [](const eindwedstrijd& w) { return w.echt && w.ronde == 1; });
    QVERIFY(eerste != vol.wedstrijden.end());
    const uitslag omgekeerd{eerste->score->score2, eerste->score->score1, eerste->score->beslissing2,
                            eerste->score->beslissing1};
    invoeren(eerste->sleutel(), omgekeerd);
    if (QTest::currentTestFailed())
        return;

    // Pool A's first loses its first match by far: the bracket's teams move.
    const wedstrijdsleutel poule = s.sleutels.front();
    const std::size_t voor = u.size();
    invoeren(poule, {0, 30});
    if (QTest::currentTestFailed())
        return;
    QVERIFY(u.size() <= voor);
}

QTEST_APPLESS_MAIN(tst_eindronde)
#include "tst_eindronde.moc"
