// The evening as it runs: small evenings of a few matches, each a table row of matches, settings,
// steps and the moment, checked against every match's line as --live prints it; the steps the
// state does not allow; the input made from a schedule with a final round.
#include "basis/tekst.h"
#include "eindrondeproef.h"
#include "schema/eindrondeschema.h"
#include "schema/verloop.h"
#include "verloopproef.h"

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

QTEST_APPLESS_MAIN(tst_verloop)
#include "tst_verloop.moc"
