// The evening as it runs: small evenings of a few matches, each a table row of matches, settings,
// steps and the moment, checked against every match's line as --live prints it; the steps the
// state does not allow; the input made from a schedule with a final round.
#include "basis/tekst.h"
#include "eindrondeproef.h"
#include "schema/eindrondeschema.h"
#include "schema/verloop.h"
#include "verloopproef.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

using namespace wp;
using namespace Qt::StringLiterals;

namespace {

// Matches as "VELD H:MM T1-T2 [<NR,NR>]" separated by ";", numbered in order; "?" is a team not
// known yet, <...> the matches it depends on.
std::vector<verloopwedstrijd> wedstrijdenvan(const QString& tekst) {
    std::vector<verloopwedstrijd> uit;
    for (const QString& deel : tekst.split(u';', Qt::SkipEmptyParts)) {
        const QStringList w = deel.trimmed().split(u' ', Qt::SkipEmptyParts);
        verloopwedstrijd m;
        m.nr = int(uit.size() + 1);
        m.veld = w.at(0).toInt();
        m.begin = *leesminuut(w.at(1));
        const QStringList teams = w.at(2).split(u'-');
        m.team1 = teams.at(0) == u"?" ? QString() : teams.at(0) + u"  "_s; // blanks as the rows have them
        m.team2 = teams.at(1) == u"?" ? QString() : teams.at(1);
        if (w.size() > 3)
            for (const QString& nr : w.at(3).mid(1, w.at(3).size() - 2).split(u','))
                m.afhankelijk.push_back(nr.toInt());
        uit.push_back(m);
    }
    return uit;
}

// "vrij rust=5 stap=10 velden=2 pauze=9:10+15"; defaults vast, rest 0, step 10, the highest
// planned field, no break.
verloopinstelling instellingvan(const QString& tekst, const std::vector<verloopwedstrijd>& ws) {
    verloopinstelling i;
    i.stap = 10;
    for (const verloopwedstrijd& m : ws)
        i.velden = std::max(i.velden, m.veld);
    for (const QString& deel : tekst.split(u' ', Qt::SkipEmptyParts)) {
        const QString naam = deel.section(u'=', 0, 0), waarde = deel.section(u'=', 1);
        if (naam == u"vrij")
            i.toewijzing = veldtoewijzing::vrij;
        else if (naam == u"rust")
            i.rust = waarde.toInt();
        else if (naam == u"stap")
            i.stap = waarde.toInt();
        else if (naam == u"velden")
            i.velden = waarde.toInt();
        else if (naam == u"pauze") {
            i.pauzebegin = *leesminuut(waarde.section(u'+', 0, 0));
            i.pauzeduur = waarde.section(u'+', 1).toInt();
        }
    }
    return i;
}

// "H:MM soort [getallen]" separated by ";".
verloopstappen stappenvan(const QString& tekst) {
    verloopstappen uit;
    for (const QString& deel : tekst.split(u';', Qt::SkipEmptyParts)) {
        const QStringList w = deel.trimmed().split(u' ', Qt::SkipEmptyParts);
        verloopstap s;
        s.minuut = *leesminuut(w.at(0));
        s.soort = *leesverloopsoort(w.at(1));
        const int a = w.value(2).toInt(), b = w.value(3).toInt();
        switch (s.soort) {
        case verloopsoort::uitslag:
            s.nr = a;
            break;
        case verloopsoort::roep:
            s.nr = a;
            s.veld = b;
            break;
        case verloopsoort::velduit:
        case verloopsoort::veldin:
            s.veld = a;
            break;
        case verloopsoort::pauze:
            s.minuten = a;
            break;
        case verloopsoort::uitstel:
            s.nr = a;
            s.minuten = b;
            break;
        case verloopsoort::begin:
            break;
        }
        uit.push_back(s);
    }
    return uit;
}

// The evening's lines at `nu`, or the first refusal.
QString speel(const verloopinvoer& in, const verloopstappen& stappen, int nu) {
    verloop l(in);
    for (const verloopstap& s : stappen)
        if (const uitkomst u = l.verwerk(s); !u)
            return u.fout();
    l.naar(nu);
    return verloopregels(in, l);
}

} // namespace

class tst_verloop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void avond_data();
    void avond();
    void geweigerd_data();
    void geweigerd();
    void stapvoorstap();
    void uitschema();
    void tijden();
    void naslag();
    void teamsbekend();
};

void tst_verloop::avond_data() {
    QTest::addColumn<QString>("wedstrijden");
    QTest::addColumn<QString>("instelling");
    QTest::addColumn<QString>("stappen");
    QTest::addColumn<QString>("nu");
    QTest::addColumn<QString>("verwacht");

    const QString vier = u"1 9:00 A-B; 2 9:00 C-D; 1 9:10 E-F; 2 9:10 G-H"_s;
    // Rule 1: before the begin every match is as planned, whatever the steps before it did.
    QTest::newRow("voor het begin")
        << vier << u""_s << u"8:50 veld-uit 2"_s << u"9:00"_s
        << u"1 gepland 1 9:00 9:10 | 2 gepland 2 9:00 9:10 | 3 gepland 1 9:10 9:20 | "
           u"4 gepland 2 9:10 9:20"_s;
    // A field finishing early takes the next match in number order under vrij...
    QTest::newRow("vrij vroeg klaar")
        << vier << u"vrij"_s << u"9:00 begin; 9:04 uitslag 2"_s << u"9:04"_s
        << u"1 bezig 1 9:00 9:10 | 2 gespeeld 2 9:00 9:04 | 3 bezig 2 9:04 9:14 | 4 wacht 1 9:10 9:20"_s;
    // ... and under vast only the next one planned on it.
    QTest::newRow("vast vroeg klaar")
        << vier << u""_s << u"9:00 begin; 9:04 uitslag 2"_s << u"9:04"_s
        << u"1 bezig 1 9:00 9:10 | 2 gespeeld 2 9:00 9:04 | 3 wacht 1 9:10 9:20 | 4 bezig 2 9:04 9:14"_s;
    // A late match pushes what follows on its field; the estimate ends no earlier than now.
    QTest::newRow("uitloop") << vier << u""_s << u"9:00 begin; 9:09 uitslag 2"_s << u"9:25"_s
                             << u"1 bezig 1 9:00 9:25 | 2 gespeeld 2 9:00 9:09 | 3 wacht 1 9:25 9:35 | "
                                u"4 bezig 2 9:09 9:25"_s;
    // Rest: a team that just finished waits; the one match that can goes first, and the field
    // stands empty until the rest runs out.
    QTest::newRow("rust slaat over")
        << u"1 9:00 A-B; 1 9:10 A-C; 1 9:20 D-E"_s << u"rust=5"_s << u"9:00 begin; 9:08 uitslag 1"_s
        << u"9:08"_s << u"1 gespeeld 1 9:00 9:08 | 2 wacht 1 9:18 9:28 | 3 bezig 1 9:08 9:18"_s;
    QTest::newRow("rust wacht") << u"1 9:00 A-B; 1 9:10 B-A"_s << u"rust=5"_s
                                << u"9:00 begin; 9:08 uitslag 1"_s << u"9:15"_s
                                << u"1 gespeeld 1 9:00 9:08 | 2 bezig 1 9:13 9:23"_s;
    // A team in a called match is not called twice, under vrij either.
    QTest::newRow("team bezig") << u"1 9:00 A-B; 2 9:00 A-C; 2 9:10 D-E"_s << u"vrij"_s << u"9:00 begin"_s
                                << u"9:00"_s
                                << u"1 bezig 1 9:00 9:10 | 2 wacht 1 9:10 9:20 | 3 bezig 2 9:00 9:10"_s;
    // The options' break: a result in it calls nothing until it ends; the estimate knows it.
    const QString drie = u"1 9:00 A-B; 1 9:10 C-D; 1 9:20 E-F"_s;
    QTest::newRow("pauze in opties")
        << drie << u"pauze=9:10+15"_s << u"9:00 begin; 9:12 uitslag 1"_s << u"9:30"_s
        << u"1 gespeeld 1 9:00 9:12 | 2 bezig 1 9:25 9:35 | 3 wacht 1 9:35 9:45"_s;
    QTest::newRow("pauze verwacht") << drie << u"pauze=9:10+15"_s << u"9:00 begin"_s << u"9:05"_s
                                    << u"1 bezig 1 9:00 9:10 | 2 wacht 1 9:25 9:35 | 3 wacht 1 9:35 9:45"_s;
    QTest::newRow("begin in de pauze")
        << drie << u"pauze=8:55+15"_s << u"9:00 begin"_s << u"9:10"_s
        << u"1 bezig 1 9:10 9:20 | 2 wacht 1 9:20 9:30 | 3 wacht 1 9:30 9:40"_s;
    QTest::newRow("pauze ter plekke")
        << drie << u""_s << u"9:00 begin; 9:05 pauze 20; 9:08 uitslag 1"_s << u"9:20"_s
        << u"1 gespeeld 1 9:00 9:08 | 2 wacht 1 9:25 9:35 | 3 wacht 1 9:35 9:45"_s;
    // A final-round match waits for the matches it depends on; without names it is expected once
    // they are (its rest counted from the last of them).
    const QString finale = u"1 9:00 A-B; 2 9:00 C-D; 1 9:10 ?-? <1,2>"_s;
    QTest::newRow("finale verwacht")
        << finale << u"vrij"_s << u"9:00 begin; 9:05 uitslag 1"_s << u"9:05"_s
        << u"1 gespeeld 1 9:00 9:05 | 2 bezig 2 9:00 9:10 | 3 wacht 1 9:10 9:20"_s;
    QTest::newRow("finale rust") << finale << u"vrij rust=5"_s << u"9:00 begin; 9:05 uitslag 1"_s << u"9:05"_s
                                 << u"1 gespeeld 1 9:00 9:05 | 2 bezig 2 9:00 9:10 | 3 wacht 1 9:15 9:25"_s;
    // With the names known (the results are in by now), it is still not called before them.
    QTest::newRow("finale wacht")
        << u"1 9:00 A-B; 2 9:00 C-D; 1 9:10 A-C <1,2>"_s << u"vrij"_s
        << u"9:00 begin; 9:05 uitslag 1; 9:07 uitslag 2"_s << u"9:07"_s
        << u"1 gespeeld 1 9:00 9:05 | 2 gespeeld 2 9:00 9:07 | 3 bezig 1 9:07 9:17"_s;
    // Names never known: the live evening waits, the estimate does not.
    QTest::newRow("finale zonder teams")
        << finale << u"vrij"_s << u"9:00 begin; 9:05 uitslag 1; 9:07 uitslag 2"_s << u"9:07"_s
        << u"1 gespeeld 1 9:00 9:05 | 2 gespeeld 2 9:00 9:07 | 3 wacht 1 9:07 9:17"_s;
    // By hand: a call moves the match on that field back; one from another field frees that one.
    QTest::newRow("roep")
        << vier << u""_s << u"9:00 begin; 9:02 roep 4 1"_s << u"9:02"_s
        << u"1 wacht 1 9:12 9:22 | 2 bezig 2 9:00 9:10 | 3 wacht 1 9:22 9:32 | 4 bezig 1 9:02 9:12"_s;
    QTest::newRow("roep van ander veld")
        << vier << u""_s << u"9:00 begin; 9:02 roep 2 1"_s << u"9:02"_s
        << u"1 wacht 1 9:12 9:22 | 2 bezig 1 9:02 9:12 | 3 wacht 1 9:22 9:32 | 4 bezig 2 9:02 9:12"_s;
    // A call by hand checks no rest and ends a postponement.
    QTest::newRow("roep na uitstel") << u"1 9:00 A-B; 2 9:00 A-C"_s << u"rust=30"_s
                                     << u"9:00 begin; 9:01 uitslag 1; 9:01 uitstel 2 60; 9:02 roep 2 2"_s
                                     << u"9:02"_s << u"1 gespeeld 1 9:00 9:01 | 2 bezig 2 9:02 9:12"_s;
    // A field out: its match back to waiting; under vast its matches have no estimate, under vrij
    // the other fields take them; back in, it calls at once.
    QTest::newRow("veld uit vast")
        << vier << u""_s << u"9:00 begin; 9:03 veld-uit 2"_s << u"9:03"_s
        << u"1 bezig 1 9:00 9:10 | 2 open - - - | 3 wacht 1 9:10 9:20 | 4 open - - -"_s;
    QTest::newRow("veld uit vrij") << vier << u"vrij"_s << u"9:00 begin; 9:03 veld-uit 2"_s << u"9:03"_s
                                   << u"1 bezig 1 9:00 9:10 | 2 wacht 1 9:10 9:20 | 3 wacht 1 9:20 9:30 | "
                                      u"4 wacht 1 9:30 9:40"_s;
    QTest::newRow("veld weer in") << vier << u""_s << u"9:00 begin; 9:03 veld-uit 2; 9:05 veld-in 2"_s
                                  << u"9:05"_s
                                  << u"1 bezig 1 9:00 9:10 | 2 bezig 2 9:05 9:15 | 3 wacht 1 9:10 9:20 | "
                                     u"4 wacht 2 9:15 9:25"_s;
    // A postponed match frees its field for the next; it comes back when it may.
    QTest::newRow("uitstel") << drie << u""_s << u"9:00 begin; 9:01 uitstel 1 15"_s << u"9:01"_s
                             << u"1 wacht 1 9:21 9:31 | 2 bezig 1 9:01 9:11 | 3 wacht 1 9:11 9:21"_s;
    QTest::newRow("uitstel voor begin")
        << u"1 9:00 A-B; 1 9:10 C-D"_s << u""_s << u"8:55 uitstel 2 20; 9:00 begin; 9:05 uitslag 1"_s
        << u"9:20"_s << u"1 gespeeld 1 9:00 9:05 | 2 bezig 1 9:15 9:25"_s;
    // A second begin changes nothing.
    QTest::newRow("tweede begin") << drie << u""_s << u"9:00 begin; 9:30 begin"_s << u"9:30"_s
                                  << u"1 bezig 1 9:00 9:30 | 2 wacht 1 9:30 9:40 | 3 wacht 1 9:40 9:50"_s;
    // A result for a waiting match plays it without a field; a correction changes nothing.
    QTest::newRow("uitslag wachtend")
        << drie << u""_s << u"9:00 begin; 9:03 uitslag 3; 9:05 uitslag 1; 9:07 uitslag 1"_s << u"9:07"_s
        << u"1 gespeeld 1 9:00 9:05 | 2 bezig 1 9:05 9:15 | 3 gespeeld - - 9:03"_s;
    // The steps at one minute all come before its calls.
    QTest::newRow("een minuut") << drie << u""_s << u"9:00 uitslag 1; 9:00 begin; 9:00 uitstel 2 5"_s
                                << u"9:00"_s
                                << u"1 gespeeld - - 9:00 | 2 wacht 1 9:10 9:20 | 3 bezig 1 9:00 9:10"_s;
    // Hours go on past midnight.
    QTest::newRow("na middernacht") << u"1 23:55 A-B; 1 24:05 C-D"_s << u""_s << u"23:55 begin"_s
                                    << u"24:00"_s << u"1 bezig 1 23:55 24:05 | 2 wacht 1 24:05 24:15"_s;
}

void tst_verloop::avond() {
    QFETCH(QString, wedstrijden);
    QFETCH(QString, instelling);
    QFETCH(QString, stappen);
    QFETCH(QString, nu);
    QFETCH(QString, verwacht);
    verloopinvoer in;
    in.wedstrijden = wedstrijdenvan(wedstrijden);
    in.instelling = instellingvan(instelling, in.wedstrijden);
    QCOMPARE(speel(in, stappenvan(stappen), *leesminuut(nu)), proef::liveregels(verwacht));
}

void tst_verloop::geweigerd_data() {
    QTest::addColumn<QString>("stappen");
    QTest::addColumn<QString>("melding");
    QTest::newRow("roep voor begin") << u"9:00 roep 1 1"_s << u"de avond is nog niet begonnen"_s;
    QTest::newRow("onbekende wedstrijd") << u"9:00 uitslag 9"_s << u"wedstrijd 9 bestaat niet"_s;
    QTest::newRow("onbekend veld") << u"9:00 begin; 9:01 roep 2 3"_s << u"veld 3 is niet in gebruik"_s;
    QTest::newRow("veld uit") << u"9:00 begin; 9:01 veld-uit 2; 9:02 roep 2 2"_s
                              << u"veld 2 is uit gebruik"_s;
    QTest::newRow("twee keer uit") << u"9:00 veld-uit 2; 9:01 veld-uit 2"_s << u"veld 2 is al uit gebruik"_s;
    QTest::newRow("in zonder uit") << u"9:00 veld-in 1"_s << u"veld 1 is al in gebruik"_s;
    QTest::newRow("roep gespeeld") << u"9:00 begin; 9:01 uitslag 1; 9:02 roep 1 1"_s
                                   << u"wedstrijd 1 is al gespeeld"_s;
    QTest::newRow("uitstel gespeeld")
        << u"9:00 uitslag 2; 9:01 uitstel 2 5"_s << u"wedstrijd 2 is al gespeeld"_s;
    QTest::newRow("finale te vroeg") << u"9:00 begin; 9:01 uitslag 1; 9:02 uitslag 3"_s
                                     << u"de teams van wedstrijd 3 zijn nog niet bekend"_s;
    QTest::newRow("finale roepen") << u"9:00 begin; 9:02 roep 3 1"_s
                                   << u"de teams van wedstrijd 3 zijn nog niet bekend"_s;
    QTest::newRow("pauze nul") << u"9:00 pauze 0"_s << u"0 minuten kan niet"_s;
    QTest::newRow("terug in de tijd") << u"9:00 begin; 8:59 uitslag 1"_s << u"komt na een stap om 9:00"_s;
}

void tst_verloop::geweigerd() {
    QFETCH(QString, stappen);
    QFETCH(QString, melding);
    verloopinvoer in;
    in.wedstrijden = wedstrijdenvan(u"1 9:00 A-B; 2 9:00 C-D; 1 9:10 A-C <1,2>"_s);
    in.instelling = instellingvan({}, in.wedstrijden);
    verloop l(in);
    const verloopstappen s = stappenvan(stappen);
    for (std::size_t i = 0; i + 1 < s.size(); ++i)
        QVERIFY(l.verwerk(s[i]));
    const verloop voor = l;
    const uitkomst u = l.verwerk(s.back());
    QVERIFY(!u);
    QVERIFY2(u.fout().contains(melding), qPrintable(u.fout()));
    // Nothing changed.
    l.naar(9 * 60 + 30);
    verloop ander = voor;
    ander.naar(9 * 60 + 30);
    QCOMPARE(verloopregels(in, l), verloopregels(in, ander));
}

// Step by step as the program goes: the state read between steps, and the estimates of a busy
// field following each result.
void tst_verloop::stapvoorstap() {
    verloopinvoer in;
    in.wedstrijden = wedstrijdenvan(u"1 9:00 A-B; 2 9:00 C-D; 1 9:10 E-F; 2 9:10 G-H; 1 9:20 A-C"_s);
    in.instelling = instellingvan(u"vrij"_s, in.wedstrijden);
    verloop l(in);
    QVERIFY(l.verwerk({9 * 60, verloopsoort::begin}));
    l.naar(9 * 60);
    QCOMPARE(l.opveld(1), 0);
    QCOMPARE(l.opveld(2), 1);
    QCOMPARE(l.toestand(0).fase, wedstrijdfase::geroepen);
    QCOMPARE(l.verwachtingen()[4].roep, 9 * 60 + 20);
    QVERIFY(l.verwerk({9 * 60 + 3, verloopsoort::uitslag, 1}));
    l.naar(9 * 60 + 3);
    QCOMPARE(l.opveld(1), 2);
    QCOMPARE(l.toestand(2).sinds, 9 * 60 + 3);
    const std::vector<verwachting> v = l.verwachtingen();
    QCOMPARE(v[1].einde, 9 * 60 + 10);
    QCOMPARE(v[3].veld, 2);
    QCOMPARE(v[3].roep, 9 * 60 + 10);
    // Match 5 (A-C): field 1 is free first, at 9:13.
    QCOMPARE(v[4].veld, 1);
    QCOMPARE(v[4].roep, 9 * 60 + 13);
    // Reading again changes nothing; the clock going on makes no call by itself.
    l.naar(9 * 60 + 40);
    QCOMPARE(l.opveld(1), 2);
    QCOMPARE(l.toestand(3).fase, wedstrijdfase::wacht);
}

// The input from a schedule: planned fields and minutes from the rows, names without their
// blanks, a result before the steps played, and a final-round match depending on the matches
// that decide its teams.
void tst_verloop::uitschema() {
    // Two pools of three, two through: semi-finals 7 and 8 on the pools, 3/4 and the final on them.
    speelschema s = proef::poules({3, 3});
    uitslagen u;
    u[s.sleutels[0]] = {3, 1};
    s = *zeteindronde(s, {2, std::nullopt, eindplaatsen::derde}, {}, 2, u, {});
    QCOMPARE(s.rijen.size(), 10u);
    const eindronde e = berekeneindronde(s, u, {});
    const verloopstappen stappen{{9 * 60, verloopsoort::begin}, {9 * 60 + 5, verloopsoort::uitslag, 2}};
    verloopinstelling instelling;
    instelling.velden = 2;
    instelling.stap = 10;
    const verloopinvoer in = verloopinvoervan(s, u, e, stappen, instelling);
    QCOMPARE(in.wedstrijden.size(), s.rijen.size());
    const verloopwedstrijd& eerste = in.wedstrijden[0];
    QCOMPARE(eerste.nr, 1);
    QCOMPARE(eerste.veld, kaal(s.rijen[0][4]).toInt());
    QCOMPARE(minuuttekst(eerste.begin), zonderblanks(s.rijen[0][2]));
    QCOMPARE(eerste.team1, kaal(s.rijen[0][5]));
    QVERIFY(eerste.afhankelijk.empty());
    QVERIFY(eerste.vooraf);
    QVERIFY(!in.wedstrijden[1].vooraf);
    // A semi-final waits for both pools, the last two matches for the semi-finals.
    QVERIFY(in.wedstrijden[6].team1.isEmpty());
    QCOMPARE(in.wedstrijden[6].afhankelijk, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    QCOMPARE(in.wedstrijden[9].afhankelijk, (std::vector<int>{7, 8}));
    // The evening over it: the semi-final is not called while its pools play, but expected.
    verloop l(in);
    for (const verloopstap& st : stappen)
        QVERIFY(l.verwerk(st));
    l.naar(9 * 60 + 5);
    QCOMPARE(l.toestand(6).fase, wedstrijdfase::wacht);
    QCOMPARE(l.toestand(0).fase, wedstrijdfase::gespeeld);
    QCOMPARE(l.toestand(0).einde, geenminuut);
    QCOMPARE(l.toestand(1).einde, 9 * 60 + 5);
    const std::vector<verwachting> v = l.verwachtingen();
    QVERIFY(v[6].bekend);
    QVERIFY(v[9].bekend);
    QVERIFY(v[9].roep >= v[6].einde);
}

void tst_verloop::tijden() {
    QCOMPARE(leesminuut(u"9:05"), 545);
    QCOMPARE(leesminuut(u"24:10"), 1450);
    QCOMPARE(leesminuut(u"09:05"), 545);
    for (const char16_t* fout : {u"9:5", u"9:60", u":05", u"123:00", u"9.05", u"9:05 ", u"-1:00", u""})
        QVERIFY2(!leesminuut(QStringView(fout)), qPrintable(QString::fromUtf16(fout)));
    QCOMPARE(minuuttekst(1450), u"24:10"_s);
    QCOMPARE(minuuttekst(545), u"9:05"_s);
}

namespace {

// The rules written out the plain way, minute by minute and match by match, to check the
// engine's moments and lists against: every minute is a moment here.
struct naslagavond {
    const verloopinvoer& in;
    std::vector<int> fase, veld, sinds, einde, uitstel;
    std::array<bool, maxvelden + 1> uit{};
    std::vector<std::pair<int, int>> pauzes;
    bool begonnen = false;
    bool schatting = false;
    std::vector<int> verwachteinde; // while estimating: when a called match ends

    explicit naslagavond(const verloopinvoer& i)
        : in(i), fase(i.wedstrijden.size(), 0), veld(i.wedstrijden.size(), 0),
          sinds(i.wedstrijden.size(), geenminuut), einde(i.wedstrijden.size(), geenminuut),
          uitstel(i.wedstrijden.size(), geenminuut) {
        for (std::size_t k = 0; k < fase.size(); ++k)
            if (i.wedstrijden[k].vooraf)
                fase[k] = 2;
        if (i.instelling.pauzeduur > 0)
            pauzes.emplace_back(i.instelling.pauzebegin, i.instelling.pauzebegin + i.instelling.pauzeduur);
    }
    std::size_t n() const { return fase.size(); }
    int index(int nr) const {
        for (std::size_t k = 0; k < n(); ++k)
            if (in.wedstrijden[k].nr == nr)
                return int(k);
        return -1;
    }
    QStringList teams(std::size_t k) const {
        return {kaal(in.wedstrijden[k].team1), kaal(in.wedstrijden[k].team2)};
    }
    bool bronnengespeeld(std::size_t k) const {
        for (const int nr : in.wedstrijden[k].afhankelijk)
            if (fase[std::size_t(index(nr))] != 2)
                return false;
        return true;
    }
    bool namenbekend(std::size_t k) const { return !teams(k)[0].isEmpty() && !teams(k)[1].isEmpty(); }
    bool bekend(std::size_t k) const { return namenbekend(k) && bronnengespeeld(k); }
    bool bezet(const QString& team) const {
        for (std::size_t k = 0; k < n(); ++k)
            if (fase[k] == 1 && teams(k).contains(team))
                return true;
        return false;
    }
    bool uitgerust(const QString& team, int t) const {
        int laatst = geenminuut;
        for (std::size_t k = 0; k < n(); ++k)
            if (fase[k] == 2 && einde[k] != geenminuut && teams(k).contains(team))
                laatst = std::max(laatst, einde[k]);
        return laatst == geenminuut || t - laatst >= in.instelling.rust;
    }
    bool magroepen(std::size_t k, int veldnr, int t) const {
        if (fase[k] != 0 || (uitstel[k] != geenminuut && uitstel[k] > t))
            return false;
        if (in.instelling.toewijzing == veldtoewijzing::vast && in.wedstrijden[k].veld != veldnr)
            return false;
        if (!bronnengespeeld(k))
            return false;
        if (!namenbekend(k)) {
            if (!schatting)
                return false;
            int laatst = geenminuut;
            for (const int nr : in.wedstrijden[k].afhankelijk)
                laatst = std::max(laatst, einde[std::size_t(index(nr))]);
            return laatst == geenminuut || t - laatst >= in.instelling.rust;
        }
        for (const QString& team : teams(k))
            if (bezet(team) || !uitgerust(team, t))
                return false;
        return true;
    }
    int opveld(int v) const {
        for (std::size_t k = 0; k < n(); ++k)
            if (fase[k] == 1 && veld[k] == v)
                return int(k);
        return -1;
    }
    void terug(std::size_t k) {
        fase[k] = 0;
        veld[k] = 0;
        sinds[k] = geenminuut;
    }
    void roep(std::size_t k, int v, int t) {
        fase[k] = 1;
        veld[k] = v;
        sinds[k] = t;
        if (schatting)
            verwachteinde[k] = t + in.instelling.stap;
    }
    void minuut(int t) {
        if (!begonnen)
            return;
        for (const auto& [b, e] : pauzes)
            if (t >= b && t < e)
                return;
        for (int v = 1; v <= in.instelling.velden; ++v) {
            if (uit[std::size_t(v)] || opveld(v) >= 0)
                continue;
            for (std::size_t k = 0; k < n(); ++k)
                if (magroepen(k, v, t)) {
                    roep(k, v, t);
                    break;
                }
        }
    }
    void stap(const verloopstap& s) {
        const int k = index(s.nr);
        const std::size_t w = std::size_t(std::max(k, 0));
        switch (s.soort) {
        case verloopsoort::begin:
            begonnen = true;
            break;
        case verloopsoort::uitslag:
            if (fase[w] != 2) {
                fase[w] = 2;
                einde[w] = s.minuut;
                if (sinds[w] == geenminuut)
                    veld[w] = 0;
            }
            break;
        case verloopsoort::roep:
            if (const int op = opveld(s.veld); op >= 0)
                terug(std::size_t(op));
            if (fase[w] == 1)
                terug(w);
            uitstel[w] = geenminuut;
            roep(w, s.veld, s.minuut);
            break;
        case verloopsoort::velduit:
            if (const int op = opveld(s.veld); op >= 0)
                terug(std::size_t(op));
            uit[std::size_t(s.veld)] = true;
            break;
        case verloopsoort::veldin:
            uit[std::size_t(s.veld)] = false;
            break;
        case verloopsoort::pauze:
            pauzes.emplace_back(s.minuut, s.minuut + s.minuten);
            break;
        case verloopsoort::uitstel:
            if (fase[w] == 1)
                terug(w);
            uitstel[w] = s.minuut + s.minuten;
            break;
        }
    }
    // The lines at `nu` (the calls at `nu` made), with the estimates run minute by minute.
    QString regels(int nu) const {
        QString uit;
        const auto regel = [&uit](int nr, const char* status, int v, int b, int e) {
            uit += QString::number(nr) + u'\t' + QLatin1String(status) + u'\t' +
                   (v > 0 ? QString::number(v) : QString()) + u'\t' +
                   (b == geenminuut ? QString() : minuuttekst(b)) + u'\t' +
                   (e == geenminuut ? QString() : minuuttekst(e)) + u'\n';
        };
        if (!begonnen) {
            for (const verloopwedstrijd& m : in.wedstrijden)
                regel(m.nr, "gepland", m.veld, m.begin, m.begin + in.instelling.stap);
            return uit;
        }
        naslagavond vooruit = *this;
        vooruit.schatting = true;
        vooruit.verwachteinde.assign(n(), geenminuut);
        for (std::size_t k = 0; k < n(); ++k)
            if (fase[k] == 1)
                vooruit.verwachteinde[k] = std::max(nu, sinds[k] + in.instelling.stap);
        for (int t = nu; t < nu + 3000; ++t) {
            for (std::size_t k = 0; k < n(); ++k)
                if (vooruit.fase[k] == 1 && vooruit.verwachteinde[k] == t) {
                    vooruit.fase[k] = 2;
                    vooruit.einde[k] = t;
                }
            vooruit.minuut(t);
        }
        for (std::size_t k = 0; k < n(); ++k) {
            const int nr = in.wedstrijden[k].nr;
            if (fase[k] == 2)
                regel(nr, "gespeeld", veld[k], sinds[k], einde[k]);
            else if (fase[k] == 1)
                regel(nr, "bezig", veld[k], sinds[k], vooruit.verwachteinde[k]);
            else if (vooruit.sinds[k] != geenminuut)
                regel(nr, "wacht", vooruit.veld[k], vooruit.sinds[k], vooruit.verwachteinde[k]);
            else
                regel(nr, "open", 0, geenminuut, geenminuut);
        }
        return uit;
    }
};

// A step the engine takes in this state, picked by `kans` (results of called matches most often).
std::optional<verloopstap> willekeurigestap(const naslagavond& a, int t, QRandomGenerator& kans) {
    const int velden = a.in.instelling.velden;
    const int nr = int(kans.bounded(qint64(a.n()))) + 1;
    const std::size_t k = std::size_t(nr - 1);
    const int v = int(kans.bounded(velden)) + 1;
    switch (kans.bounded(12)) {
    case 0:
        return verloopstap{t, verloopsoort::begin};
    case 1:
    case 2:
        if (a.fase[k] == 2 || a.fase[k] == 1 || a.bekend(k))
            return verloopstap{t, verloopsoort::uitslag, nr};
        return std::nullopt;
    case 3:
        if (a.begonnen && !a.uit[std::size_t(v)] && a.fase[k] != 2 && a.bekend(k))
            return verloopstap{t, verloopsoort::roep, nr, v};
        return std::nullopt;
    case 4:
        return verloopstap{t, a.uit[std::size_t(v)] ? verloopsoort::veldin : verloopsoort::velduit, 0, v};
    case 5:
        return verloopstap{t, verloopsoort::pauze, 0, 0, int(kans.bounded(1, 25))};
    case 6:
        if (a.fase[k] != 2)
            return verloopstap{t, verloopsoort::uitstel, nr, 0, int(kans.bounded(1, 40))};
        return std::nullopt;
    default:
        // The result of the match called longest ago.
        int eerste = -1;
        for (std::size_t j = 0; j < a.n(); ++j)
            if (a.fase[j] == 1 && (eerste < 0 || a.sinds[j] < a.sinds[std::size_t(eerste)]))
                eerste = int(j);
        if (eerste < 0)
            return std::nullopt;
        return verloopstap{t, verloopsoort::uitslag, eerste + 1};
    }
}

} // namespace

// Random small evenings, every kind of step among them, checked line for line (estimates
// included) against the rules run the plain way, at moments the engine finds itself.
void tst_verloop::naslag() {
    QRandomGenerator kans(20270105);
    const QStringList namen{u"A"_s, u"B "_s, u"C"_s, u"D  "_s, u"E"_s, u"F"_s};
    for (int avond = 0; avond < 60; ++avond) {
        verloopinvoer in;
        verloopinstelling& i = in.instelling;
        i.toewijzing = kans.bounded(2) ? veldtoewijzing::vrij : veldtoewijzing::vast;
        i.rust = kans.bounded(3) == 0 ? int(kans.bounded(1, 12)) : 0;
        i.stap = int(kans.bounded(5, 16));
        i.velden = int(kans.bounded(1, 4));
        if (kans.bounded(3) == 0) {
            i.pauzebegin = 9 * 60 + int(kans.bounded(60));
            i.pauzeduur = int(kans.bounded(1, 20));
        }
        const int aantal = int(kans.bounded(6, 16));
        for (int nr = 1; nr <= aantal; ++nr) {
            verloopwedstrijd m;
            m.nr = nr;
            m.veld = int(kans.bounded(1, 4));
            m.begin = 9 * 60 + 10 * nr;
            const int a = int(kans.bounded(namen.size()));
            const int b = (a + 1 + int(kans.bounded(namen.size() - 1))) % int(namen.size());
            m.team1 = namen[a];
            m.team2 = namen[b];
            // The last two as a final round on earlier matches, their names known or not.
            if (nr > aantal - 2 && nr > 3) {
                m.afhankelijk = {int(kans.bounded(1, nr)), int(kans.bounded(1, nr))};
                if (kans.bounded(2)) {
                    m.team1.clear();
                    m.team2.clear();
                }
            }
            m.vooraf = kans.bounded(10) == 0;
            in.wedstrijden.push_back(m);
        }
        naslagavond naslag(in);
        verloop l(in);
        int t = 9 * 60 - int(kans.bounded(5));
        const int stappen = int(kans.bounded(5, 40));
        QString verloopje;
        for (int s = 0, genomen = 0; s < 400 && genomen < stappen; ++s) {
            const int volgende = t + int(kans.bounded(5));
            if (volgende > t) {
                for (int m = t; m < volgende; ++m)
                    naslag.minuut(m);
                t = volgende;
            }
            std::optional<verloopstap> st = willekeurigestap(naslag, t, kans);
            if (!naslag.begonnen && genomen == 2)
                st = verloopstap{t, verloopsoort::begin};
            if (!st)
                continue;
            verloopje += QStringLiteral("%1 %2 %3 %4 %5; ")
                             .arg(minuuttekst(st->minuut), verloopsoortnaam(st->soort))
                             .arg(st->nr)
                             .arg(st->veld)
                             .arg(st->minuten);
            const uitkomst u = l.verwerk(*st);
            QVERIFY2(u, qPrintable(u.fout() + u"\n"_s + verloopje));
            naslag.stap(*st);
            ++genomen;
        }
        const int nu = t + int(kans.bounded(30));
        for (int m = t; m <= nu; ++m)
            naslag.minuut(m);
        l.naar(nu);
        QVERIFY2(verloopregels(in, l) == naslag.regels(nu),
                 qPrintable(u"avond %1 om %2: %3\nmotor:\n%4naslag:\n%5"_s.arg(avond).arg(
                     minuuttekst(nu), verloopje, verloopregels(in, l), naslag.regels(nu))));
    }
}

// A final-round match's names made known by a result reach the evening at once; a correction
// that changes them moves who is on a field.
void tst_verloop::teamsbekend() {
    verloopinvoer in;
    in.wedstrijden = wedstrijdenvan(u"1 9:00 A-B; 2 9:00 C-D; 1 9:10 ?-? <1,2>; 2 9:20 A-E"_s);
    in.instelling = instellingvan(u"vrij"_s, in.wedstrijden);
    verloop l(in);
    for (const verloopstap& s : stappenvan(u"9:00 begin; 9:05 uitslag 1; 9:07 uitslag 2"_s))
        QVERIFY(l.verwerk(s));
    l.naar(9 * 60 + 7);
    QCOMPARE(l.toestand(2).fase, wedstrijdfase::wacht); // no names yet
    QCOMPARE(l.opveld(1), 3);                           // A-E took the field meanwhile
    QVERIFY(l.zetteams(3, u"B "_s, u"C"_s));
    l.naar(9 * 60 + 7);
    QCOMPARE(l.opveld(2), 2);
    QCOMPARE(l.toestand(2).sinds, 9 * 60 + 7);
    // Corrected so that A plays it: A-E, put back by a postponement, waits while A is on field 2.
    QVERIFY(l.zetteams(3, u"A"_s, u"C"_s));
    QVERIFY(l.verwerk({9 * 60 + 8, verloopsoort::uitstel, 4, 0, 1}));
    l.naar(9 * 60 + 20);
    QCOMPARE(l.toestand(3).fase, wedstrijdfase::wacht);
    QCOMPARE(l.opveld(1), -1);
    QVERIFY(!l.zetteams(9, {}, {}));
}

QTEST_APPLESS_MAIN(tst_verloop)
#include "tst_verloop.moc"
