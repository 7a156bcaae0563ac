// Team lists as spreadsheets give them: the fixtures in lijsten/ were saved once by LibreOffice
// and are kept as their XML parts, packed at build time (teams.xlsx with Dutch headings, teams.ods
// with English ones in another order, the CSV files from those two: UTF-8 with ";" and
// Windows-1252 with ","); the rest is built here.
#include "invoer/rekenblad.h"
#include "invoer/teamlijst.h"

#include "bestandshulp.h"

#include <QTemporaryDir>
#include <QTest>

using namespace wp;

namespace {

// WP_LIJSTENMAP has to be a string literal, because the preprocessor glues "/" onto it. The name
// is read as Latin-1, so plain ASCII names come through unchanged.
QString lijst(const char* naam) {
    return QStringLiteral(WP_LIJSTENMAP "/") + QLatin1String(naam);
}

// Uses probleemregel without a file name, so each line starts with "Rij n:" or, for a problem of
// the whole list, with the text itself. A string list lets QCOMPARE point at the first line that
// differs.
QStringList regels(const std::vector<lijstprobleem>& p) {
    QStringList uit;
    for (const lijstprobleem& x : p)
        uit.append(probleemregel(x));
    return uit;
}

// Takes the two steps in turn: leestekstblad splits the text into rows of cells, and leesteamlijst
// then finds the columns and teams. Problems found on the way stay in the result's problemen, so a
// caller must look there.
teamlijst uittekst(const QString& tekst) {
    return leesteamlijst(leestekstblad(tekst));
}

} // namespace

class tst_teamlijst : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once per
    // row. The column names and types given there must match the QFETCH lines exactly, or the run
    // aborts.
    void bestanden_data();
    void bestanden();
    void tekstblad_data();
    void tekstblad();
    void kolommen_data();
    void kolommen();
    void weigeringen_data();
    void weigeringen();
    void zonderpoule();
    void loting();
    void plakken();
    void kapottebestanden_data();
    void kapottebestanden();
};

// All rows share one set of expectations in bestanden(), so the fixtures must keep the same teams
// in the same order whatever their format, column order or encoding.
void tst_teamlijst::bestanden_data() {
    QTest::addColumn<QString>("pad");
    QTest::addColumn<QByteArray>("voorop"); // bytes put before the file's own (a byte-order mark)
    QTest::newRow("xlsx") << lijst("teams.xlsx") << QByteArray();
    QTest::newRow("ods") << lijst("teams.ods") << QByteArray();
    QTest::newRow("csv utf-8 ;") << lijst("teams-utf8.csv") << QByteArray();
    // These three bytes are the UTF-8 byte-order mark. Reading must give the same result as the
    // row above, so the mark may not end up in the first cell.
    QTest::newRow("csv utf-8 met bom") << lijst("teams-utf8.csv") << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("csv windows-1252 ,") << lijst("teams-1252.csv") << QByteArray();
}

void tst_teamlijst::bestanden() {
    QFETCH(QString, pad);
    QFETCH(QByteArray, voorop);
    QTemporaryDir map;
    // Only the extension of the fixture is kept, from its last dot: teams-utf8.csv becomes
    // lijst.csv. Working on a copy lets the test put bytes in front without touching the fixture.
    const QString kopie = map.filePath(QStringLiteral("lijst") + pad.mid(pad.lastIndexOf(u'.')));
    proef::schrijfbytes(kopie, voorop + proef::leesbytes(pad));
    const leesuitkomst<rekenblad> blad = leesrekenbladbestand(kopie);
    // QVERIFY2 returns from the test when it fails, so the dereference below is reached only with
    // a sheet that was read.
    QVERIFY2(blad, qPrintable(blad.fout()));
    const teamlijst l = leesteamlijst(*blad);
    QVERIFY(l.metclub);
    QStringList namen, clubs, poules, zaden;
    for (const lijstteam& t : l.teams) {
        namen.append(t.naam);
        clubs.append(t.club);
        // A poule of 0 means that the row named no pool; otherwise it counts from 1, so 1 is A.
        // The empty string keeps the place of such a row in the joined text below.
        poules.append(t.poule ? poulenaam(t.poule) : QString());
        // reekshoofd says whether the team is a seed and reeks holds its number. A seed marked
        // without a number has reeks 0, which is why "Zwaluwen:0" is expected below.
        if (t.reekshoofd)
            zaden.append(QStringLiteral("%1:%2").arg(t.naam).arg(t.reeks));
    }
    QCOMPARE(namen, (QStringList{QStringLiteral("Café 't Hoekje 1"), QStringLiteral("Café 't Hoekje 2"),
                                 QStringLiteral("Zwaluwen"), QStringLiteral("Zwaluwen 2"),
                                 QStringLiteral("Sportvereniging Oranje Na"), QStringLiteral("Rood-Wit"),
                                 QStringLiteral("Blauw"), QStringLiteral("Geel"), QStringLiteral("Groen"),
                                 QStringLiteral("Ümit & Zonen")}));
    QCOMPARE(clubs.mid(0, 6), (QStringList{QStringLiteral("Café 't Hoekje"), QStringLiteral("Café 't Hoekje"),
                                           QStringLiteral("VV De Zwaluwen"), QStringLiteral("VV De Zwaluwen"),
                                           QStringLiteral("Oranje Nassau"), QStringLiteral("Rood-Wit")}));
    // Ten entries for ten teams: the first is in A, the fourth (Zwaluwen 2) in B and the eighth
    // (Geel) in C. The others named no pool.
    QCOMPARE(poules.join(u','), QStringLiteral("A,,,B,,,,C,,"));
    QCOMPARE(zaden, (QStringList{QStringLiteral("Café 't Hoekje 1:1"), QStringLiteral("Zwaluwen:0"),
                                 QStringLiteral("Rood-Wit:2")}));
    // Row numbers are those of the sheet: one heading, ten teams and the empty row 7 make 12.
    // Skipped rows must keep counting, or messages would point at the wrong row.
    QCOMPARE(l.teams.back().rij, 12);
    // The long name and the empty row are said, not refused.
    QCOMPARE(regels(l.problemen),
             (QStringList{
                 QStringLiteral("Rij 6: \"Sportvereniging Oranje Nassau Boven\" is langer dan 25 tekens en "
                                "wordt \"Sportvereniging Oranje Na\"."),
                 QStringLiteral("Rij 7: leeg; overgeslagen.")}));
    lotgenerator g;
    const importplan plan = maakimportplan(l, {}, g);
    // The two problems above travel with the list, yet the plan can still be carried out.
    QVERIFY(plan.kan());
    // C is the highest pool the list names, so three pools come out.
    QCOMPARE(plan.poules.size(), std::size_t(3));
    // Rows without a pool go to A, its seeds first in order of number.
    QCOMPARE(plan.poules[0].mid(0, 3), (QStringList{QStringLiteral("Café 't Hoekje 1"),
                                                    QStringLiteral("Rood-Wit"), QStringLiteral("Zwaluwen")}));
    QCOMPARE(plan.poules[1], QStringList{QStringLiteral("Zwaluwen 2")});
    QCOMPARE(plan.poules[2], QStringList{QStringLiteral("Geel")});
    // A seed without a number comes after the numbered ones: 1, 2, then the 0 of Zwaluwen. Sorting
    // on the bare number would put it first.
    QCOMPARE(plan.reekshoofden, (QStringList{QStringLiteral("Café 't Hoekje 1"), QStringLiteral("Rood-Wit"),
                                             QStringLiteral("Zwaluwen")}));
}

void tst_teamlijst::tekstblad_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QList<QStringList>>("rijen");
    using r = QList<QStringList>;
    // LF and CRLF are mixed on purpose. The newline at the end closes the last row and does not
    // start an empty fourth one.
    QTest::newRow("geplakte kolom") << QStringLiteral("Rood\nWit\r\nBlauw\n")
                                    << r{{QStringLiteral("Rood")},
                                         {QStringLiteral("Wit")},
                                         {QStringLiteral("Blauw")}};
    // With a tab in the text, ";" and "," are ordinary characters of a cell.
    QTest::newRow("geplakte rijen, tab, een ; in een cel")
        << QStringLiteral("Team\tClub\r\nA;B\tC,D\r\n")
        << r{{QStringLiteral("Team"), QStringLiteral("Club")},
             {QStringLiteral("A;B"), QStringLiteral("C,D")}};
    // Inside quotes the separator and a line break belong to the cell, and a doubled quote stands
    // for one quote.
    QTest::newRow("csv met aanhalingstekens")
        << QStringLiteral("Team;Club\n\"Rood; Wit\";\"De \"\"Smash\"\"\"\n\"Twee\nregels\";x\n")
        << r{{QStringLiteral("Team"), QStringLiteral("Club")},
             {QStringLiteral("Rood; Wit"), QStringLiteral("De \"Smash\"")},
             {QStringLiteral("Twee\nregels"), QStringLiteral("x")}};
    // The first line has two commas and one semicolon, so the comma separates and "Club;x" stays
    // one cell.
    QTest::newRow("komma wint van puntkomma")
        << QStringLiteral("Team,Club;x,Poule\na,b,c\n")
        << r{{QStringLiteral("Team"), QStringLiteral("Club;x"), QStringLiteral("Poule")},
             {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}};
    // The empty row in the middle stays as a row without cells, which keeps the row numbers after
    // it right; those at the end are dropped.
    QTest::newRow("alleen CR, lege rij ertussen, lege rijen aan het eind")
        << QStringLiteral("a\r\rb\r\r\r") << r{{QStringLiteral("a")}, {}, {QStringLiteral("b")}};
    QTest::newRow("leeg") << QString() << r{};
}

void tst_teamlijst::tekstblad() {
    QFETCH(QString, tekst);
    QFETCH(QList<QStringList>, rijen);
    const rekenblad blad = leestekstblad(tekst);
    // Copied into a plain list of string lists, so that both sides of QCOMPARE have the same type.
    QCOMPARE(QList<QStringList>(blad.begin(), blad.end()), rijen);
}

void tst_teamlijst::kolommen_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("verwacht"); // name|club|seed number or -|pool per team, ";" between
    // "yes" marks a seed without a number, giving 0, while "3" gives seed 3. The small "b" counts
    // as pool B, and the empty pool cell of Wit gives 0.
    QTest::newRow("Engelse koppen, andere volgorde")
        << QStringLiteral("Pool\tSeed\tName\tClub\nb\tyes\tRood\tRW\n\t3\tWit\t\n")
        << QStringLiteral("Rood|RW|0|B;Wit||3|0");
    // "nee" is a valid answer meaning no seed, so Groen gets "-" and no problem is raised. A pool
    // may be written as "Poule C" as well as by its letter.
    QTest::newRow("koppen met hoofdletters en dubbele punt, Poule C")
        << QStringLiteral("TEAMNAAM:;Reekshoofd;Groep\nGeel;ja;Poule C\nGroen;nee;\n")
        << QStringLiteral("Geel||0|C;Groen||-|0");
    // A single column without a heading is taken as names from the first row on, with the spaces
    // around them removed and without a message.
    QTest::newRow("zonder kopregel: een kolom namen")
        << QStringLiteral("Rood\n  Wit  \n") << QStringLiteral("Rood||-|0;Wit||-|0");
    QTest::newRow("onbekende kolom telt niet mee")
        << QStringLiteral("Nr;Team;Opmerking\n1;Rood;laat\n") << QStringLiteral("Rood||-|0");
}

void tst_teamlijst::kolommen() {
    QFETCH(QString, tekst);
    QFETCH(QString, verwacht);
    const teamlijst l = uittekst(tekst);
    QStringList uit;
    // "-" for no seed is kept apart from "0" for a seed without a number; printing reeks alone
    // would hide that difference.
    for (const lijstteam& t : l.teams)
        uit.append(QStringLiteral("%1|%2|%3|%4")
                       .arg(t.naam, t.club, t.reekshoofd ? QString::number(t.reeks) : QStringLiteral("-"),
                            t.poule ? poulenaam(t.poule) : QStringLiteral("0")));
    QCOMPARE(uit.join(u';'), verwacht);
    QVERIFY(regels(l.problemen).join(u'\n').isEmpty());
}

void tst_teamlijst::weigeringen_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QStringList>("problemen");
    // The heading is row 1, so Wit is in row 3. H lies just past the last pool G, and two letters
    // are no pool either.
    QTest::newRow("onbekende poule")
        << QStringLiteral("Team;Poule\nRood;A\nWit;H\nBlauw;AB\n")
        << QStringList{QStringLiteral("Rij 3: poule \"H\" bestaat niet (A tot en met G)."),
                       QStringLiteral("Rij 4: poule \"AB\" bestaat niet (A tot en met G).")};
    QTest::newRow("reekshoofd onleesbaar")
        << QStringLiteral("Team;Reekshoofd\nRood;misschien\n")
        << QStringList{QStringLiteral("Rij 2: reekshoofd \"misschien\" is geen merkteken (x, ja) en "
                                      "geen nummer.")};
    // Names are compared after trimming and cutting, and after rows without a pool have gone to A.
    // Rows 5 and 6 differ only in their last character and become the same 25 characters. The
    // messages about cutting come first, then the clashes, hence the order 5, 6, 4, 6.
    QTest::newRow("twee namen gelijk in een poule, na het inkorten")
        << QStringLiteral("Team;Poule\nRood;A\nWit;B\nRood ;A\nSportvereniging Oranje Nassau 1;\n"
                          "Sportvereniging Oranje Nassau 2;\n")
        << QStringList{
               QStringLiteral("Rij 5: \"Sportvereniging Oranje Nassau 1\" is langer dan 25 tekens en wordt "
                              "\"Sportvereniging Oranje Na\"."),
               QStringLiteral("Rij 6: \"Sportvereniging Oranje Nassau 2\" is langer dan 25 tekens en wordt "
                              "\"Sportvereniging Oranje Na\"."),
               QStringLiteral("Rij 4: \"Rood\" staat al in poule A (rij 2)."),
               QStringLiteral("Rij 6: \"Sportvereniging Oranje Na\" staat al in poule A (rij 5).")};
    // The columns are named by their spreadsheet letters, and each doubled role gets its own
    // message.
    QTest::newRow("twee kolommen voor een rol")
        << QStringLiteral("Team;Poule;Naam;Groep\nRood;A;x;B\n")
        << QStringList{QStringLiteral("Rij 1: twee kolommen voor de teamnaam (A en C)."),
                       QStringLiteral("Rij 1: twee kolommen voor de poule (B en D).")};
    // The heading is the first row with something in it, here row 3; the empty rows above it give
    // no message of their own.
    QTest::newRow("geen kolom voor de naam")
        << QStringLiteral("\n\nClub;Poule\nRW;A\n")
        << QStringList{QStringLiteral("Rij 3: geen kolom voor de teamnaam (Team, Teamnaam, Naam of Name).")};
    QTest::newRow("lege lijst") << QStringLiteral("Team;Club\n;\n")
                                << QStringList{QStringLiteral("De lijst bevat geen teams.")};
    // Wit stands in the second column, which is not used without a heading, so row 2 counts as
    // having no name. Rood remains, and the plan can go on.
    QTest::newRow("rij zonder naam en geen kopregel, meer kolommen")
        << QStringLiteral("Rood\tRW\n\tWit\n")
        << QStringList{
               QStringLiteral("Rij 1: geen kopregel (Team, Club, Reekshoofd, Poule); de eerste kolom is de "
                              "teamnaam, de andere kolommen worden niet gebruikt."),
               QStringLiteral("Rij 2: geen teamnaam; overgeslagen.")};
    // One team over the limit of 99, all with different names so that no clash is reported as
    // well. The message belongs to the pool, so it carries no row number.
    QString honderd = QStringLiteral("Team;Poule\n");
    for (int i = 1; i <= 100; ++i)
        honderd += QStringLiteral("T%1;B\n").arg(i);
    QTest::newRow("100 teams in een poule")
        << honderd
        << QStringList{QStringLiteral("Poule B krijgt 100 teams; een poule heeft er hoogstens 99.")};
}

// Looks at the plan's problems, not the list's: they hold what reading found, followed by what
// only shows once the teams are in pools.
void tst_teamlijst::weigeringen() {
    QFETCH(QString, tekst);
    QFETCH(QStringList, problemen);
    const teamlijst l = uittekst(tekst);
    lotgenerator g;
    const importplan plan = maakimportplan(l, {}, g);
    QCOMPARE(regels(plan.problemen), problemen);
    // Only a name cut, an empty row and a missing heading are said without refusing.
    const bool alleenmelding = std::none_of(problemen.cbegin(), problemen.cend(), [](const QString& p) {
        // True for a message that refuses. One such message makes none_of false: with the cut
        // names above, the two cuts pass but "staat al in poule A" does not, so kan() must be
        // false.
        return !p.contains(QStringLiteral("wordt \"")) && !p.contains(QStringLiteral("overgeslagen")) &&
               !p.contains(QStringLiteral("geen kopregel"));
    });
    QCOMPARE(plan.kan(), alleenmelding);
    // The command line's form names the file and the row.
    const lijstprobleem& eerste = plan.problemen.front();
    // A rij of 0 marks a problem of the list as a whole, and then no row is named. Taking the
    // front needs at least one problem, which each data row above has.
    QCOMPARE(probleemregel(eerste, QStringLiteral("t.csv")),
             (eerste.rij ? QStringLiteral("t.csv, rij %1: ").arg(eerste.rij) : QStringLiteral("t.csv: ")) +
                 eerste.tekst);
}

void tst_teamlijst::zonderpoule() {
    // A paste into pool C: rows without a pool go there, and the pools grow to hold it.
    const teamlijst l = uittekst(QStringLiteral("Team;Poule\nRood;\nWit;E\n"));
    lotgenerator g;
    importkeuze k;
    // The number of pools asked for is a lower bound here: pool E in the list raises it from 2 to
    // 5.
    k.aantalpoules = 2;
    // Pools are numbered from 1 in the choice but stored from 0 in the plan, so pool 3 (C) is
    // poules[2] below.
    k.standaardpoule = 3;
    const importplan plan = maakimportplan(l, k, g);
    QCOMPARE(plan.poules.size(), std::size_t(5));
    QCOMPARE(plan.poules[2], QStringList{QStringLiteral("Rood")});
    QCOMPARE(plan.poules[4], QStringList{QStringLiteral("Wit")});
}

void tst_teamlijst::loting() {
    // 40 teams of eight clubs, four of them seeds, three placed by the list: spread over four pools.
    QString tekst = QStringLiteral("Naam;Vereniging;Reekshoofd;Poule\n");
    const QStringList clubs = {QStringLiteral("Hoekje"),   QStringLiteral("Zwaluwen"),
                               QStringLiteral("Rood-Wit"), QStringLiteral("Oranje"),
                               QStringLiteral("Kwiek"),    QStringLiteral("Smash"),
                               QStringLiteral("Shuttle"),  QStringLiteral("Olympia")};
    // The club follows from i % 8, so every club gets five teams and the four seeds come from four
    // different clubs. The number at the end of a name lets the checks below find the club again.
    for (int i = 0; i < 40; ++i) {
        const QString club = clubs[i % 8];
        // Team names that do not name their club: the list's club column must be what counts.
        tekst += QStringLiteral("Team %1;%2;%3;%4\n")
                     .arg(QChar(u'a' + i % 26) + QString::number(i))
                     .arg(club, i < 4 ? QStringLiteral("x") : QString(),
                          i == 10   ? QStringLiteral("B")
                          : i == 11 ? QStringLiteral("B")
                                    : QString());
    }
    const teamlijst l = uittekst(tekst);
    QCOMPARE(l.teams.size(), std::size_t(40));
    // Each round moves a fresh generator on by 0 to 4 draws, so the rules are not tested on a
    // single draw only.
    for (int ronde = 0; ronde < 5; ++ronde) {
        lotgenerator g;
        for (int i = 0; i < ronde; ++i)
            g.volgende();
        importkeuze k;
        k.aantalpoules = 4;
        k.loten = true;
        const importplan plan = maakimportplan(l, k, g);
        QVERIFY(plan.kan());
        QCOMPARE(plan.poules.size(), std::size_t(4));
        QSet<QString> alle;
        for (std::size_t p = 0; p < 4; ++p) {
            QCOMPARE(plan.poules[p].size(), 10);
            // One seed a pool, standing first.
            QVERIFY(plan.reekshoofden.contains(plan.poules[p].front()));
            // Together with the check that the front team is a seed, a count of exactly one proves
            // that no seed stands further down the pool.
            int zaden = 0;
            QHash<QString, int> perclub;
            for (const QString& t : plan.poules[p]) {
                zaden += plan.reekshoofden.contains(t);
                // Cuts off "Team " and the letter: "Team k10" gives 10, and 10 % 8 is 2, the club
                // Rood-Wit.
                const int i = t.mid(6).toInt();
                ++perclub[clubs[i % 8]];
                alle.insert(t);
            }
            QCOMPARE(zaden, 1);
            // Five teams a club over four pools: never more than two of a club in one pool.
            for (int n : perclub)
                QVERIFY2(n <= 2, qPrintable(plan.poules[p].join(u',')));
        }
        // Four pools of ten hold 40 places, so 40 different names mean that no team was lost or
        // placed twice.
        QCOMPARE(alle.size(), 40);
        // The list's placed teams stay in pool B, in their order.
        QCOMPARE(plan.poules[1].mid(plan.poules[1].indexOf(QStringLiteral("Team k10")), 2),
                 (QStringList{QStringLiteral("Team k10"), QStringLiteral("Team l11")}));
    }
}

void tst_teamlijst::plakken() {
    // A paste adds to the teams that are there; a name already in the pool is refused.
    const teamlijst l = uittekst(QStringLiteral("Geel\nRood\n"));
    lotgenerator g;
    importkeuze k;
    k.aantalpoules = 2;
    k.standaardpoule = 2;
    // One list per pool, A first. Rood also plays in A, but the paste goes to B, so only the Rood
    // in B clashes.
    k.bestaand = {{QStringLiteral("Rood")}, {QStringLiteral("Rood"), QStringLiteral("Wit")}};
    k.bestaandezaden = {QStringLiteral("Wit")};
    const importplan plan = maakimportplan(l, k, g);
    // The other Rood is a team that was already there and has no row in the list, so the message
    // ends without the "(rij n)" that a clash within the list gets.
    QCOMPARE(regels(plan.problemen), QStringList{QStringLiteral("Rij 2: \"Rood\" staat al in poule B.")});
    QVERIFY(!plan.kan());
    // A refused plan still shows the pools as they would become: the existing seed first, then the
    // other existing team, then the pasted names in list order, the clashing one included.
    QCOMPARE(plan.poules[1], (QStringList{QStringLiteral("Wit"), QStringLiteral("Rood"),
                                          QStringLiteral("Geel"), QStringLiteral("Rood")}));
    QCOMPARE(plan.reekshoofden, QStringList{QStringLiteral("Wit")});
}

void tst_teamlijst::kapottebestanden_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reden");
    const QByteArray xlsx = proef::leesbytes(lijst("teams.xlsx"));
    // A zip keeps its directory at the end, so half a file no longer has one.
    QTest::newRow("afgebroken werkmap")
        << xlsx.left(xlsx.size() / 2) << QStringLiteral("het zip-bestand is beschadigd.");
    // The eight bytes are the signature of the compound file format that old Excel files use; the
    // zeros after them only give it some length.
    QTest::newRow("oud Excel") << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(500, '\0')
                               << QStringLiteral(
                                      "het is een oud Excel-bestand (.xls); bewaar het als .xlsx, .ods "
                                      "of CSV.");
    // The length must be given: without it the array would stop at the zero byte and hold just
    // "abc", which is ordinary text.
    QTest::newRow("binair") << QByteArray("abc\0def", 7)
                            << QStringLiteral("het is geen tekst, CSV of werkmap.");
    // A byte flipped in the sheet's compressed data: the zip's checksum catches it.
    QByteArray kapot = xlsx;
    // The first occurrence of the name is in the part's own header, ahead of the zip's directory.
    // The name is 24 bytes long, so 60 further on is past it, in the data.
    const qsizetype blad = kapot.indexOf("xl/worksheets/sheet1.xml");
    // XOR with a value other than zero always changes the byte, whatever the fixture holds there.
    // kapot is a copy, so xlsx keeps its bytes.
    kapot[blad + 60] = char(kapot[blad + 60] ^ 0x55);
    QTest::newRow("beschadigd deel") << kapot << QStringLiteral("het deel xl/worksheets/sheet1.xml");
}

void tst_teamlijst::kapottebestanden() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reden);
    // Every row is read under the same .xlsx name, so the differing reasons must come from the
    // bytes. The name is needed for the message only.
    const leesuitkomst<rekenblad> b = leesrekenblad(bytes, QStringLiteral("lijst.xlsx"));
    QVERIFY(!b);
    // Compares the beginning only, since the row for the damaged part gives just the start of its
    // reason.
    QVERIFY2(
        b.fout().startsWith(QStringLiteral("Het teambestand lijst.xlsx kan niet gelezen worden: ") + reden),
        qPrintable(b.fout()));
}

QTEST_GUILESS_MAIN(tst_teamlijst)
#include "tst_teamlijst.moc"
