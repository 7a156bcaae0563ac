#include "basis/klok.h"
#include "basis/naad.h"
#include "basis/tekst.h"
#include "bestanden/resultatenbestand.h"
#include "bestanden/toernooibestand.h"
#include "bestanden/toernooijournaal.h"
#include "bestanden/vastrecord.h"
#include "bestanden/wedstrijdbestand.h"
#include "bestandshulp.h"
#include "faalapparaat.h"
#include "opdrachtregel/opdrachtregel.h"
#include "opnamevlak.h"
#include "proefteksten.h"
#include "schema/generatie.h"
#include "schema/loting.h"
#include "tekenen/standblad.h"
#include "tekenen/teamschemas.h"
#include "tekenen/toernooiregel.h"
#include "tekenen/veldlijsten.h"
#include "uitvoer/csvexport.h"
#include "uitvoer/rtfexport.h"
#include "uitvoer/scorebord.h"
#include "uitvoer/xlsxexport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <tuple>

using namespace wp;

namespace {

using proef::lijst;
using proef::pdfpaginas;
using proef::teams;

// The parsed command in one line, to compare whole results in a table.
QString beschrijf(const opdracht& o) {
    QStringList d;
    const auto veld = [&d](const char* naam, const QString& w) {
        if (!w.isEmpty())
            d.append(QLatin1String(naam) + QLatin1Char('=') + w);
    };
    if (o.help)
        d.append(QStringLiteral("help"));
    if (o.versie)
        d.append(QStringLiteral("versie"));
    veld("bestand", o.bestand);
    veld("werkmap", o.werkmappad);
    veld("opslaan", o.opslaan);
    veld("rtf", o.rtf);
    if (o.loten)
        d.append(QStringLiteral("loten"));
    veld("pauze", o.uurpauze.isEmpty() ? QString() : o.uurpauze + QLatin1Char(':') + o.minpauze);
    veld("pauzeduur", o.pauze);
    if (o.meerdaneen)
        d.append(*o.meerdaneen ? QStringLiteral("meer") : QStringLiteral("een"));
    QString dubbel;
    for (int p = 0; p < maxpoules; ++p)
        if (o.dubbel[std::size_t(p)])
            dubbel += poulenaam(p + 1);
    veld("dubbel", dubbel);
    veld("bladen", o.bladenpdf);
    veld("lijst", o.lijstpdf);
    veld("velden", o.veldenpdf);
    veld("teams", o.teamspdf);
    veld("standpdf", o.standpdf);
    veld("csv", o.csv);
    veld("standcsv", o.standcsv);
    veld("scorebord", o.scorebord);
    veld("uitslagen", o.uitslagen);
    if (o.punten)
        d.append(QStringLiteral("punten=%1,%2,%3")
                     .arg(o.punten->winst)
                     .arg(o.punten->gelijk)
                     .arg(o.punten->verlies));
    if (o.stand)
        d.append(QStringLiteral("stand"));
    veld("toernooi", o.toernooiopslaan);
    if (o.eindronde)
        d.append(QStringLiteral("eindronde=%1").arg(*o.eindronde));
    if (o.eindrondeschema)
        veld("eindschema", eindschemanaam(*o.eindrondeschema));
    if (o.eindrondeplaatsen)
        veld("eindplaatsen", eindplaatsennaam(*o.eindrondeplaatsen));
    return d.join(QLatin1Char(' '));
}

using proef::leesbytes;

struct run {
    int code = -1;
    QStringList regels; // stdout lines
    QString fouten;     // stderr
};

// A working directory reading the built installation files and writing results.dat in a
// temporary folder, with a few competition files beside it.
struct omgeving {
    QTemporaryDir d;
    werkmap map{QStringLiteral(WP_DATAMAP), d.path()};

    omgeving() {
        competitie goed; // 4 + 3 teams, 2 fields, a start hour stored as "9 "
        goed.aantalpoules = 2;
        goed.aantalvelden = 2;
        goed.poules[0].teams = QStringList{QStringLiteral("Rood"), QStringLiteral("Wit"),
                                           QStringLiteral("Café {1}"), QStringLiteral(" Blauw")};
        goed.poules[1].teams = teams(QStringLiteral("B"), 3);
        bewaar(QStringLiteral("goed.wed"), goed);
        competitie een; // one pool of 4, 2 fields
        een.aantalvelden = 2;
        een.poules[0].teams = teams(QStringLiteral("T"), 4);
        bewaar(QStringLiteral("een.wed"), een);
        competitie klein; // a pool of one team has no pairing table
        klein.aantalpoules = 2;
        klein.poules[0].teams = teams(QStringLiteral("K"), 3);
        klein.poules[1].teams = teams(QStringLiteral("L"), 1);
        bewaar(QStringLiteral("klein.wed"), klein);
        proef::schrijfbytes(pad(QStringLiteral("slecht.wed")), QByteArray(100, ' '));
        proef::schrijfbytes(pad(QStringLiteral("slecht.toernooi")), QByteArray("{\"versie\": 1,"));
        QFile::copy(pad(QStringLiteral("goed.wed")), pad(QStringLiteral("goed.txt")));
    }
    QString pad(const QString& naam) const { return d.filePath(naam); }

    // A tournament file of `c` with its schedule, made from a start at 14:30 rather than the
    // competition's own 9:30 so the stored schedule is told from a new one, and the results
    // `score` gives each match.
    void bewaartoernooi(const QString& naam, const competitie& c,
                        const std::function<std::optional<uitslag>(const wedstrijdsleutel&)>& score) {
        competitie gegenereerd = c;
        gegenereerd.optie.beginuur = QStringLiteral("14");
        const generatieuitkomst g = stelschemaop(gegenereerd, map);
        QVERIFY(g.gelukt);
        toernooi t;
        t.wedstrijd = c;
        t.schema = maakspeelschema(c, g.schema, g.sleutels);
        for (const wedstrijdsleutel& k : g.sleutels)
            if (const std::optional<uitslag> u = score(k))
                t.uitslag[k] = *u;
        QVERIFY(schrijftoernooi(pad(naam), t).gelukt());
    }

    // A results file for the schedule `regels`: each entry names its two teams (trailing blanks
    // removed) in either order and gives their scores in that order; an empty score pair clears.
    void bewaaruitslagen(const QString& naam, const QStringList& regels,
                         const std::vector<std::tuple<QString, QString, QString, QString>>& scores) {
        QString tekst = QStringLiteral("\n");
        for (const auto& [a, b, sa, sb] : scores) {
            bool gevonden = false;
            for (const QString& regel : regels) {
                const QStringList v = regel.split(QLatin1Char('\t'));
                if (v.at(5) == a && v.at(6) == b)
                    tekst += v.at(0) + QLatin1Char('\t') + sa + QLatin1Char('\t') + sb + QLatin1Char('\n');
                else if (v.at(5) == b && v.at(6) == a)
                    tekst += v.at(0) + QLatin1Char('\t') + sb + QLatin1Char('\t') + sa + QLatin1Char('\n');
                else
                    continue;
                gevonden = true;
                break;
            }
            QVERIFY2(gevonden, qPrintable(a + QStringLiteral(" - ") + b));
        }
        proef::schrijfbytes(pad(naam), tekst.toUtf8());
    }
    void bewaar(const QString& naam, const competitie& c) { QVERIFY(bewaarwedstrijd(pad(naam), c).gelukt()); }

    run voer(QStringList argumenten) {
        for (QString& a : argumenten)
            a.replace(QLatin1Char('@'), d.path() + QLatin1Char('/'));
        run r;
        const leesuitkomst<opdracht> o = ontleedopdracht(argumenten);
        if (!o) {
            r.fouten = o.fout();
            r.code = uitgang::ongeldig;
            return r;
        }
        QString uittekst;
        QTextStream uit(&uittekst);
        QTextStream fout(&r.fouten);
        const werkmap m = o->werkmappad.isEmpty() ? map : werkmap(o->werkmappad);
        r.code = voeruit(*o, m, uit, fout);
        uit.flush();
        fout.flush();
        r.regels = uittekst.split(QLatin1Char('\n'));
        if (r.regels.last().isEmpty())
            r.regels.removeLast();
        return r;
    }
};

// Pool A "Dubbel" of three, pool B "Enkel" of three, two fields; the check box set.
competitie tweepoules() {
    competitie c;
    c.aantalpoules = 2;
    c.aantalvelden = 2;
    c.poules[0] = {QStringList{QStringLiteral("Rood"), QStringLiteral("Wit"), QStringLiteral("Blauw")}, true};
    c.poules[1].teams = teams(QStringLiteral("B"), 3);
    return c;
}

// A result on every match, told apart by its key: speler1's position against speler2's, plus 10
// for the second leg.
std::optional<uitslag> elkewedstrijd(const wedstrijdsleutel& k) {
    return uitslag{k.speler1, k.speler2 + 10 * (k.keer - 1)};
}

// The standings of goed.wed after the results of `uitslagengoed`, by the rules: Rood won twice and
// drew once, " Blauw" (leading blank kept) lost its only match; B1 and B2 drew and share a place.
const char* const standgoed = "A\t1\tRood\t3\t2\t1\t0\t9\t2\t7\t5\n"
                              "A\t2\tWit\t2\t1\t0\t1\t3\t3\t0\t2\n"
                              "A\t3\tCaf\xc3\xa9 {1}\t2\t0\t1\t1\t1\t3\t-2\t1\n"
                              "A\t4\t Blauw\t1\t0\t0\t1\t0\t5\t-5\t0\n"
                              "B\t1\tB1\t1\t0\t1\t0\t2\t2\t0\t1\n"
                              "B\t1\tB2\t1\t0\t1\t0\t2\t2\t0\t1\n"
                              "B\t3\tB3\t0\t0\t0\t0\t0\t0\t0\t0\n";

// Results for goed.wed by team names; Wit - Blauw is entered and cleared again.
const std::vector<std::tuple<QString, QString, QString, QString>> uitslagengoed = {
    {QStringLiteral("Rood"), QStringLiteral("Wit"), QStringLiteral("3"), QStringLiteral("1")},
    {QStringLiteral("Rood"), QStringLiteral("Caf\u00e9 {1}"), QStringLiteral("1"), QStringLiteral("1")},
    {QStringLiteral("Wit"), QStringLiteral("Caf\u00e9 {1}"), QStringLiteral(" 2 "), QStringLiteral("0")},
    {QStringLiteral(" Blauw"), QStringLiteral("Rood"), QStringLiteral("0"), QStringLiteral("5")},
    {QStringLiteral("Wit"), QStringLiteral(" Blauw"), QStringLiteral("4"), QStringLiteral("4")},
    {QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("2"), QStringLiteral("2")},
    {QStringLiteral("Wit"), QStringLiteral(" Blauw"), QString(), QString()},
};

// Names a CSV file, a web page and a printout must keep as typed; pool B makes the lists run over
// more than one page.
competitie vijandig() {
    competitie c;
    c.aantalpoules = 2;
    c.aantalvelden = 2;
    c.poules[0].teams = QStringList{QStringLiteral("<script>alert(1)</script>"), QStringLiteral("&amp;"),
                                    QStringLiteral("Rood;\"Wit\""), QStringLiteral("Ster \U0001F600"),
                                    QString(25, QLatin1Char('W'))};
    c.poules[1].teams = teams(QStringLiteral("B"), 10);
    return c;
}

// Results on the matches of each pool's first team.
std::optional<uitslag> eerstespeler(const wedstrijdsleutel& k) {
    return k.speler1 == 1 ? std::optional<uitslag>(uitslag{3, 1}) : std::nullopt;
}

// The built command line, run to its end.
struct cliuitkomst {
    int code = -1;
    QByteArray uit, fout;
};
cliuitkomst startcli(const QStringList& argumenten) {
    QProcess p;
    p.start(QStringLiteral(WP_CLI), argumenten);
    if (!p.waitForFinished(30000))
        qWarning("wedstrijdplanner-cli did not finish");
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

// Page count of a PDF written by Qt (its page tree has one /Count); -1 when there is none.

// The venue files core writes, by option.
QByteArray zaalbytes(const QString& optie, const toernooi& t, const QString& bijgewerkt) {
    if (optie == QLatin1String("csv"))
        return schemacsv(*t.schema, t.uitslag);
    if (optie == QLatin1String("stand-csv"))
        return standcsv(*t.schema, t.uitslag, t.punten);
    if (optie == QLatin1String("xlsx"))
        return excelbytes(*t.schema, t.uitslag, t.punten).waarde();
    return scorebordhtml(*t.schema, t.uitslag, t.punten, bijgewerkt,
                         toernooiregel(t.wedstrijd.optie.toernooi, vandaag()));
}

// While alive, the whole-file writer of `pad` fails after `limiet` bytes; every other goes through.
class faalvoor {
public:
    faalvoor(const QString& pad, qint64 limiet)
        : wissel(zetapparaatomhulling, [pad, limiet](QIODevice& doel) -> std::unique_ptr<QIODevice> {
              const auto* bestand = qobject_cast<QFileDevice*>(&doel);
              if (!bestand ||
                  QFileInfo(bestand->fileName()).absoluteFilePath() != QFileInfo(pad).absoluteFilePath())
                  return nullptr;
              return std::make_unique<proef::faalapparaat>(doel, limiet);
          }) {}

private:
    naadwissel<apparaatomhulling> wissel;
};

QString tekstvan(const QStringList& regels) {
    return regels.isEmpty() ? QString() : regels.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace

class tst_opdrachtregel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ontleed_data() {
        QTest::addColumn<QStringList>("argumenten");
        QTest::addColumn<QString>("verwacht"); // description of the command, or part of the error
        QTest::addColumn<bool>("goed");
        const auto goed = [](const char* naam, std::initializer_list<const char*> a, const char* v) {
            QTest::newRow(naam) << lijst(a) << QString::fromUtf8(v) << true;
        };
        const auto fout = [](const char* naam, std::initializer_list<const char*> a, const char* v) {
            QTest::newRow(naam) << lijst(a) << QString::fromUtf8(v) << false;
        };
        goed("alleen bestand", {"x.wed"}, "bestand=x.wed");
        goed("bestanden", {"--werkmap", "m", "--rtf=o.rtf", "x.wed", "--opslaan", "s.wed"},
             "bestand=x.wed werkmap=m opslaan=s.wed rtf=o.rtf");
        goed("schema", {"--dubbel", "ca", "--loten", "--pauze", "12:05", "--pauzeduur=20", "x.wed"},
             "bestand=x.wed loten pauze=12:05 pauzeduur=20 dubbel=AC");
        goed("een per ronde", {"--een-per-ronde", "x.wed"}, "bestand=x.wed een");
        goed("meer per ronde", {"x.wed", "--meer-per-ronde"}, "bestand=x.wed meer");
        goed("na --", {"--", "--raar.wed"}, "bestand=--raar.wed");
        goed("afdrukken", {"--bladen-pdf", "b.pdf", "--lijst-pdf=l.pdf", "x.wed"},
             "bestand=x.wed bladen=b.pdf lijst=l.pdf");
        goed("zaal",
             {"--velden-pdf", "v.pdf", "--teams-pdf=t.pdf", "--stand-pdf", "s.pdf", "--csv", "s.csv",
              "--stand-csv=st.csv", "--scorebord", "bord.html", "x.wed"},
             "bestand=x.wed velden=v.pdf teams=t.pdf standpdf=s.pdf csv=s.csv standcsv=st.csv "
             "scorebord=bord.html");
        fout("csv zonder bestand", {"x.wed", "--csv"}, "--csv verwacht een waarde");
        fout("scorebord leeg", {"--scorebord=", "x.wed"}, "--scorebord verwacht een waarde");
        goed("help", {"--help"}, "help");
        goed("-h", {"-h", "x.wed"}, "help");
        goed("versie", {"--version"}, "versie");
        fout("niets", {}, "Geef een wedstrijdbestand op");
        fout("twee bestanden", {"a.wed", "b.wed"}, "enkel wedstrijdbestand");
        fout("onbekend", {"--onbekend", "x.wed"}, "Onbekende optie: --onbekend");
        fout("enkel streepje", {"-x", "x.wed"}, "Onbekende optie: -x");
        fout("waarde ontbreekt", {"x.wed", "--rtf"}, "--rtf verwacht een waarde");
        fout("lege waarde", {"--rtf=", "x.wed"}, "--rtf verwacht een waarde");
        fout("schakelaar met waarde", {"--loten=ja", "x.wed"}, "--loten heeft geen waarde");
        fout("dubbel gegeven", {"--rtf", "a", "--rtf", "b", "x.wed"}, "meer dan eens");
        fout("bladen zonder bestand", {"x.wed", "--bladen-pdf"}, "--bladen-pdf verwacht een waarde");
        fout("pauze zonder dubbele punt", {"--pauze", "1230", "x.wed"}, "UU:MM");
        fout("loten-gelijk buiten A-G", {"--loten-gelijk", "AH", "x.wed"},
             "pouleletters A tot en met G, niet \"AH\"");
        fout("pauze minuut 60", {"--pauze", "12:60", "x.wed"}, "UU:MM");
        fout("pauze letters", {"--pauze", "a:b", "x.wed"}, "UU:MM");
        fout("pauzeduur negatief", {"--pauzeduur", "-5", "x.wed"}, "aantal minuten");
        fout("poule H", {"--dubbel", "AH", "x.wed"}, "pouleletters");
        fout("een en meer", {"--een-per-ronde", "--meer-per-ronde", "x.wed"}, "sluiten elkaar uit");
        fout("poort zonder serveer", {"--poort", "8080", "x.toernooi"},
             "--poort en --adres horen bij --serveer");
        fout("adres zonder serveer", {"--adres", "127.0.0.1", "x.toernooi"}, "horen bij --serveer");
        fout("poort negatief", {"--serveer", "--poort", "-1", "x.toernooi"},
             "poortnummer van 0 tot en met 65535");
        fout("poort te groot", {"--serveer", "--poort=65536", "x.toernooi"}, "niet \"65536\"");
        fout("serveer wedstrijdbestand", {"--serveer", "x.wed"}, "--serveer verwacht een toernooibestand");
        fout("serveer met stand", {"--serveer", "--stand", "x.toernooi"},
             "--stand gaat niet samen met --serveer");
        fout("veldbladen zonder serveer", {"--veldbladen-pdf", "v.pdf", "x.toernooi"},
             "--veldbladen-pdf hoort bij --serveer");
        goed("uitslagen",
             {"--uitslagen", "u.txt", "--punten", "3,1,0", "--stand", "--toernooi-opslaan=t.toernooi",
              "x.toernooi"},
             "bestand=x.toernooi uitslagen=u.txt punten=3,1,0 stand toernooi=t.toernooi");
        fout("punten twee getallen", {"--punten", "2,1", "x.wed"}, "--punten: \"2,1\" is geen puntentelling");
        fout("punten 100", {"--punten", "100,1,0", "x.wed"}, "--punten: \"100,1,0\" is geen puntentelling");
        fout("stand met waarde", {"--stand=ja", "x.wed"}, "--stand heeft geen waarde");
        fout("terugtrekken zonder poule", {"--terugtrekken", "Wit", "x.wed"},
             "--terugtrekken verwacht een pouleletter, een dubbele punt en de naam van het team");
        fout("terugtrekken poule H", {"--terugtrekken", "H:Wit", "x.wed"}, "niet \"H:Wit\"");
        fout("terugtrekken zonder naam", {"--terugtrekken", "A: ", "x.wed"}, "bijvoorbeeld A:Rood");
        fout("reglementair gelijk", {"--reglementair", "1-1", "x.wed"},
             "--reglementair verwacht een uitslag met de winnaar voorop");
        fout("reglementair verliezer voorop", {"--reglementair=0-2", "x.wed"}, "niet \"0-2\"");
        goed("eindronde",
             {"--eindronde", "2", "--eindronde-schema=kruis", "--eindronde-plaatsen", "alle", "x.wed"},
             "bestand=x.wed eindronde=2 eindschema=kruis eindplaatsen=alle");
        // The whole message of each word option, a control character in the value shown as a blank.
        fout("eindronde-schema onbekend", {"--eindronde-schema", "Kruis\tx", "x.wed"},
             "De optie --eindronde-schema verwacht kruis of rang, niet \"Kruis x\".");
        fout("eindronde-plaatsen onbekend", {"--eindronde-plaatsen=vier", "x.wed"},
             "De optie --eindronde-plaatsen verwacht geen, derde of alle, niet \"vier\".");
        fout("eindronde 5", {"--eindronde=5", "x.wed"},
             "De optie --eindronde verwacht een aantal van 0 tot en met 4, niet \"5\".");
        fout("reglementair twee keer", {"--reglementair", "2-0", "--reglementair", "3-0", "x.wed"},
             "meer dan eens");
    }
    void ontleed() {
        QFETCH(QStringList, argumenten);
        QFETCH(QString, verwacht);
        QFETCH(bool, goed);
        const leesuitkomst<opdracht> o = ontleedopdracht(argumenten);
        if (goed) {
            QVERIFY2(o, qPrintable(o.fout()));
            QCOMPARE(beschrijf(*o), verwacht);
        } else {
            QVERIFY(!o);
            QVERIFY2(o.fout().contains(verwacht), qPrintable(o.fout()));
        }
    }

    void gebruik() {
        const QString t = gebruikstekst();
        for (const char* optie : {"--werkmap MAP",
                                  "--opslaan BESTAND",
                                  "--rtf BESTAND",
                                  "--loten",
                                  "--pauze UU:MM",
                                  "--pauzeduur MIN",
                                  "--een-per-ronde",
                                  "--meer-per-ronde",
                                  "--dubbel LETTERS",
                                  "--bladen-pdf BESTAND",
                                  "--lijst-pdf BESTAND",
                                  "--uitslagen BESTAND",
                                  "--punten W,G,V",
                                  "--stand",
                                  "--toernooi-opslaan BESTAND",
                                  "--csv BESTAND",
                                  "--stand-csv BESTAND",
                                  "--scorebord BESTAND",
                                  "--velden-pdf BESTAND",
                                  "--teams-pdf BESTAND",
                                  "--stand-pdf BESTAND",
                                  "--loten-gelijk LETTERS",
                                  "--serveer",
                                  "--poort N",
                                  "--adres A"})
            QVERIFY2(t.contains(QLatin1String(optie)), optie);
        // The program's name and a dotted version number, as --version prints it.
        QVERIFY2(QRegularExpression(QStringLiteral("^wedstrijdplanner-cli [0-9]+(\\.[0-9]+)+$"))
                     .match(versietekst())
                     .hasMatch(),
                 qPrintable(versietekst()));
    }

    // Exit code, number of schedule lines and what the error stream says, per argument list.
    void uitvoeren_data() {
        QTest::addColumn<QStringList>("argumenten");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("regels");
        QTest::addColumn<QString>("fouten");
        QTest::newRow("schema") << lijst({"@goed.wed"}) << 0 << 9 << QString();
        QTest::newRow("dubbel") << lijst({"--dubbel", "A", "@goed.wed"}) << 0 << 15 << QString();
        QTest::newRow("geweigerd") << lijst({"@klein.wed"}) << 1 << 0
                                   << QStringLiteral("Een poule met 1 spelers kan niet gegenereerd worden\n");
        QTest::newRow("bestaat niet")
            << lijst({"@weg.wed"}) << 2 << 0
            << QStringLiteral("weg.wed kan niet gelezen worden: het bestand bestaat niet.");
        QTest::newRow("andere extensie")
            << lijst({"@goed.txt"}) << 2 << 0
            << QStringLiteral("goed.txt kan niet gelezen worden: het is geen wedstrijdbestand");
        QTest::newRow("slecht bestand")
            << lijst({"@slecht.wed"}) << 2 << 0 << QStringLiteral("slecht.wed kan niet gelezen worden");
        QTest::newRow("werkmap bestaat niet") << lijst({"--werkmap", "@nergens", "@goed.wed"}) << 2 << 0
                                              << QStringLiteral("nergens bestaat niet");
        QTest::newRow("opslaan mislukt") << lijst({"--opslaan", "@geen/x.wed", "@goed.wed"}) << 2 << 0
                                         << QStringLiteral("geen/x.wed kan niet geschreven worden");
        QTest::newRow("rtf mislukt") << lijst({"--rtf", "@geen/x.rtf", "@goed.wed"}) << 2 << 9
                                     << QStringLiteral("geen/x.rtf kan niet geschreven worden");
        QTest::newRow("toernooi bestaat niet")
            << lijst({"@weg.toernooi"}) << 2 << 0 << QStringLiteral("weg.toernooi");
        QTest::newRow("geen toernooi")
            << lijst({"@slecht.toernooi"}) << 2 << 0
            << QStringLiteral("slecht.toernooi kan niet geopend worden: het is geen geldig JSON");
        QTest::newRow("toernooi opslaan mislukt")
            << lijst({"--toernooi-opslaan", "@geen/x.toernooi", "@goed.wed"}) << 2 << 9
            << QStringLiteral("geen/x.toernooi kan niet geschreven worden");
        QTest::newRow("uitslagen bestaan niet") << lijst({"--uitslagen", "@weg.txt", "@goed.wed"}) << 2 << 0
                                                << QStringLiteral("weg.txt kan niet gelezen worden");
    }
    void uitvoeren() {
        QFETCH(QStringList, argumenten);
        QFETCH(int, code);
        QFETCH(int, regels);
        QFETCH(QString, fouten);
        omgeving o;
        const run r = o.voer(argumenten);
        QCOMPARE(r.code, code);
        QCOMPARE(r.regels.size(), regels);
        if (fouten.isEmpty())
            QCOMPARE(r.fouten, QString());
        else if (code == 1)
            QCOMPARE(r.fouten, fouten); // the program's message word for word
        else
            QVERIFY2(r.fouten.contains(o.pad(QString())) && r.fouten.contains(fouten), qPrintable(r.fouten));
        // results.dat is written only by a generation that succeeds.
        QCOMPARE(QFileInfo::exists(o.map.resultaten()), code == 0 || regels > 0);
    }

    // A schedule that is made but cannot be stored is a file problem (2), not a refusal (1), as
    // --help promises; nothing goes to standard output.
    void resultatennietschrijfbaar() {
        omgeving o;
        const QString schrijf = o.pad(QStringLiteral("schrijf"));
        QVERIFY(QDir().mkpath(schrijf + QStringLiteral("/results.dat"))); // a folder in its place
        o.map = werkmap(QStringLiteral(WP_DATAMAP), schrijf);
        const run r = o.voer({QStringLiteral("@goed.wed")});
        QCOMPARE(r.code, uitgang::ongeldig);
        QCOMPARE(r.regels.size(), 0);
        QVERIFY2(r.fouten.contains(QStringLiteral("results.dat")), qPrintable(r.fouten));
    }

    // The lines are the grid texts without their trailing blanks; the stored "9 " reads as 9.
    void schemaregels() {
        omgeving o;
        const run r =
            o.voer({QStringLiteral("@goed.wed"), QStringLiteral("--rtf"), QStringLiteral("@s.rtf")});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.regels.first().split(QLatin1Char('\t')).size(), 7);
        QCOMPARE(r.regels.first().left(10), QStringLiteral("1\t1\t9 :30\t"));
        QVERIFY(r.regels.join(QLatin1Char('\n')).contains(QStringLiteral("\tCafé {1}")));
        for (const QString& regel : r.regels)
            for (const QString& t : regel.split(QLatin1Char('\t')))
                QVERIFY2(!t.endsWith(QLatin1Char(' ')), qPrintable(regel));
        QVERIFY(r.regels.join(QLatin1Char('\n')).contains(QStringLiteral("\t Blauw")));
        QCOMPARE(QFileInfo(o.map.resultaten()).size(), 9 * 63);
        QVERIFY(leesbytes(o.pad(QStringLiteral("s.rtf"))).contains("{\\plain Caf\\'e9 \\{1\\}}"));
    }

    void eenofmeerperronde() {
        omgeving o;
        const run meer = o.voer({QStringLiteral("--meer-per-ronde"), QStringLiteral("@een.wed")});
        const run een = o.voer({QStringLiteral("--een-per-ronde"), QStringLiteral("@een.wed")});
        QCOMPARE(meer.regels.size(), 6);
        QCOMPARE(een.regels.size(), 6);
        QCOMPARE(meer.regels.last().section(QLatin1Char('\t'), 1, 1), QStringLiteral("3"));
        QCOMPARE(een.regels.last().section(QLatin1Char('\t'), 1, 1), QStringLiteral("6"));
    }

    // Start 9:30, rounds 15 minutes apart, a break at 10:00 for 30 minutes.
    void pauze() {
        omgeving o;
        const run r =
            o.voer({QStringLiteral("--een-per-ronde"), QStringLiteral("--pauze"), QStringLiteral("10:00"),
                    QStringLiteral("--pauzeduur"), QStringLiteral("30"), QStringLiteral("@een.wed")});
        QCOMPARE(r.code, 0);
        QStringList tijden;
        for (const QString& regel : r.regels)
            tijden.append(regel.section(QLatin1Char('\t'), 2, 2));
        QCOMPARE(tijden.mid(0, 4), (QStringList{QStringLiteral("9 :30"), QStringLiteral("9 :45"),
                                                QStringLiteral("10:30"), QStringLiteral("10:45")}));
    }

    // The draw is that of a freshly started program: the same every run. --opslaan keeps it.
    // --teams fills the pools from a list first; --loten spreads its rows without a pool.
    void teamlijst() {
        omgeving o;
        const QString lijsten = QStringLiteral(WP_LIJSTENMAP "/");
        competitie vier; // four pools, their teams to be replaced
        vier.aantalpoules = 4;
        for (std::size_t p = 0; p < 4; ++p)
            vier.poules[p].teams = QStringList{QStringLiteral("Oud %1").arg(p)};
        o.bewaar(QStringLiteral("vier.wed"), vier);
        const run r = o.voer({QStringLiteral("--teams"), lijsten + QStringLiteral("clubavond.xlsx"),
                              QStringLiteral("--loten"), QStringLiteral("--opslaan"),
                              QStringLiteral("@v.wed"), QStringLiteral("@vier.wed")});
        QVERIFY2(r.code == 0, qPrintable(r.fouten));
        const leesuitkomst<geopendewedstrijd> v = openwedstrijd(o.pad(QStringLiteral("v.wed")));
        QVERIFY(v);
        QCOMPARE(v->aantalpoules, 4);
        QCOMPARE(v->reekshoofden.size(), 4);
        QSet<QString> alle;
        for (std::size_t p = 0; p < 4; ++p) {
            const QStringList& t = v->teams[p];
            QCOMPARE(t.size(), 10);
            QVERIFY(v->reekshoofden.contains(kaal(t.front())));
            QHash<QString, int> perclub;
            for (const QString& naam : t) {
                QVERIFY(++perclub[clubvan(naam)] <= 2);
                alle.insert(naam);
            }
        }
        QCOMPARE(alle.size(), 40);
        QVERIFY(!alle.contains(QStringLiteral("Oud 0")));
        QCOMPARE(r.regels.size(), 4 * 45);
        // Without --loten the rows go where the list says, pool A otherwise.
        proef::schrijfbytes(o.pad(QStringLiteral("l.tsv")),
                            "Team\tPoule\nRood\tB\nWit\t\nGeel\tb\nZwart\t\n");
        const run t =
            o.voer({QStringLiteral("--teams"), QStringLiteral("@l.tsv"), QStringLiteral("@een.wed")});
        QCOMPARE(t.code, 0);
        QCOMPARE(t.regels.size(), 2);
        QStringList paren;
        for (const QString& regel : t.regels) {
            const QStringList v = regel.split(u'\t');
            QStringList paar = v.mid(5, 2);
            paar.sort();
            paren.append(v.at(3) + QLatin1Char(':') + paar.join(u'-'));
        }
        paren.sort();
        QCOMPARE(paren, (QStringList{QStringLiteral("A:Wit-Zwart"), QStringLiteral("B:Geel-Rood")}));
    }

    // Every problem the preview would show refuses the run: one line each, the file and its row,
    // and nothing written.
    void teamlijstweigert() {
        omgeving o;
        const QString lijst = QStringLiteral(WP_LIJSTENMAP "/teams.ods");
        const run r = o.voer({QStringLiteral("--teams"), lijst, QStringLiteral("--opslaan"),
                              QStringLiteral("@x.wed"), QStringLiteral("@een.wed")});
        QCOMPARE(r.code, int(uitgang::ongeldig));
        QCOMPARE(r.fouten,
                 lijst +
                     QStringLiteral(", rij 6: \"Sportvereniging Oranje Nassau Boven\" is langer dan 25 "
                                    "tekens en wordt \"Sportvereniging Oranje Na\".\n") +
                     lijst + QStringLiteral(", rij 7: leeg; overgeslagen.\n"));
        QVERIFY(r.regels.isEmpty());
        QVERIFY(!QFile::exists(o.pad(QStringLiteral("x.wed"))));
        QVERIFY(!QFile::exists(o.pad(QStringLiteral("results.dat"))));
        proef::schrijfbytes(o.pad(QStringLiteral("p.csv")), "Team;Poule\nRood;A\nRood;a\nWit;Z\n");
        const run p =
            o.voer({QStringLiteral("--teams"), QStringLiteral("@p.csv"), QStringLiteral("@een.wed")});
        QCOMPARE(p.code, int(uitgang::ongeldig));
        QCOMPARE(p.fouten, o.pad(QStringLiteral("p.csv")) +
                               QStringLiteral(", rij 4: poule \"Z\" bestaat niet (A tot en met G).\n") +
                               o.pad(QStringLiteral("p.csv")) +
                               QStringLiteral(", rij 3: \"Rood\" staat al in poule A (rij 2).\n"));
        const run g =
            o.voer({QStringLiteral("--teams"), QStringLiteral("@geen.csv"), QStringLiteral("@een.wed")});
        QCOMPARE(g.code, int(uitgang::ongeldig));
        QCOMPARE(g.fouten,
                 QStringLiteral("Het teambestand %1 kan niet gelezen worden: het bestand bestaat niet.\n")
                     .arg(o.pad(QStringLiteral("geen.csv"))));
    }

    // --ical writes a calendar per team into the folder, named as every file system allows; a
    // folder that cannot be made refuses the run with its name.
    void agenda() {
        omgeving o;
        const naadwissel<datumbron> dag(zetdatumbron, [] { return QDate(2025, 5, 3); });
        const run r =
            o.voer({QStringLiteral("--ical"), QStringLiteral("@agenda/avond"), QStringLiteral("@goed.wed")});
        QVERIFY2(r.code == 0, qPrintable(r.fouten));
        const QDir map(o.pad(QStringLiteral("agenda/avond")));
        QCOMPARE(map.entryList(QDir::Files, QDir::Name),
                 (QStringList{QStringLiteral("A01-Rood.ics"), QStringLiteral("A02-Wit.ics"),
                              QStringLiteral("A03-Cafe-1.ics"), QStringLiteral("A04-Blauw.ics"),
                              QStringLiteral("B01-B1.ics"), QStringLiteral("B02-B2.ics"),
                              QStringLiteral("B03-B3.ics")}));
        const QString rood = QString::fromUtf8(leesbytes(map.filePath(QStringLiteral("A01-Rood.ics"))));
        QCOMPARE(rood.count(QStringLiteral("BEGIN:VEVENT\r\n")), 3);
        QVERIFY2(rood.contains(QStringLiteral("DTSTART:20250503T")), qPrintable(rood));
        QVERIFY(rood.contains(QStringLiteral("LOCATION:Veld ")));
        proef::schrijfbytes(o.pad(QStringLiteral("bezet")), "x");
        const run f =
            o.voer({QStringLiteral("--ical"), QStringLiteral("@bezet/agenda"), QStringLiteral("@goed.wed")});
        QCOMPARE(f.code, int(uitgang::ongeldig));
        QVERIFY2(f.fouten.contains(o.pad(QStringLiteral("bezet/agenda"))), qPrintable(f.fouten));
    }

    void loten() {
        omgeving o;
        const QStringList args = {QStringLiteral("--loten"), QStringLiteral("--opslaan"),
                                  QStringLiteral("@a.wed"), QStringLiteral("@goed.wed")};
        const run eerste = o.voer(args);
        const QByteArray opgeslagen = leesbytes(o.pad(QStringLiteral("a.wed")));
        const run tweede = o.voer(args);
        QCOMPARE(eerste.code, 0);
        QCOMPARE(tweede.regels, eerste.regels);
        QCOMPARE(leesbytes(o.pad(QStringLiteral("a.wed"))), opgeslagen);
        const leesuitkomst<geopendewedstrijd> oud = openwedstrijd(o.pad(QStringLiteral("goed.wed")));
        const leesuitkomst<geopendewedstrijd> nieuw = openwedstrijd(o.pad(QStringLiteral("a.wed")));
        QVERIFY(oud && nieuw);
        QCOMPARE(nieuw->teams[0].size(), 4);
        QCOMPARE(nieuw->teams[1].size(), 3);
        QStringList voor = oud->teams[0] + oud->teams[1];
        QStringList na = nieuw->teams[0] + nieuw->teams[1];
        QVERIFY(voor != na);
        voor.sort();
        na.sort();
        QCOMPARE(na, voor);
        // Without the draw the saved file is the opened one, byte for byte.
        QCOMPARE(
            o.voer({QStringLiteral("--opslaan"), QStringLiteral("@b.wed"), QStringLiteral("@goed.wed")}).code,
            0);
        QCOMPARE(leesbytes(o.pad(QStringLiteral("b.wed"))), leesbytes(o.pad(QStringLiteral("goed.wed"))));
    }

    // The check box comes from optie.dat unless the command line says otherwise.
    void optiebestand() {
        omgeving o;
        QTemporaryDir data;
        for (const char* naam : {"poule4.dat", "poule4D.dat"})
            QVERIFY(QFile::copy(QStringLiteral(WP_DATAMAP "/") + QLatin1String(naam),
                                data.filePath(QLatin1String(naam))));
        o.map = werkmap(data.path(), o.d.path());
        const run zonder = o.voer({QStringLiteral("@een.wed")});
        QCOMPARE(zonder.code, 2);
        QVERIFY2(zonder.fouten.contains(QStringLiteral("optie.dat")), qPrintable(zonder.fouten));
        QCOMPARE(o.voer({QStringLiteral("--meer-per-ronde"), QStringLiteral("@een.wed")}).code, 0);
    }

    // A tournament file's schedule is used as stored (here one that starts later than its boxes
    // say), written to results.dat, and its results count in the standings.
    void toernooizoalsbewaard() {
        omgeving o;
        o.bewaartoernooi(QStringLiteral("t.toernooi"), tweepoules(), elkewedstrijd);
        const leesuitkomst<toernooi> t = leestoernooimetjournaal(o.pad(QStringLiteral("t.toernooi")));
        QVERIFY(t && t->schema);
        QStringList bewaard;
        for (const schemarij& rij : t->schema->rijen)
            bewaard.append(schemaregel(rij));
        const run r = o.voer({QStringLiteral("@t.toernooi")});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.fouten, QString());
        QCOMPARE(r.regels, bewaard);
        QVERIFY(schrijfresultaten(o.pad(QStringLiteral("verwacht.dat")), t->schema->rijen).gelukt());
        QCOMPARE(leesbytes(o.map.resultaten()), leesbytes(o.pad(QStringLiteral("verwacht.dat"))));
        QVERIFY(bewaard.first().startsWith(QStringLiteral("1\t1\t14:30\t")));
        // Every match has a result: A's second legs add 10 to speler2's score.
        const run stand = o.voer({QStringLiteral("--stand"), QStringLiteral("@t.toernooi")});
        QCOMPARE(stand.code, 0);
        QCOMPARE(tekstvan(stand.regels), QStringLiteral("A\t1\tBlauw\t4\t3\t0\t1\t22\t16\t6\t6\n"
                                                        "A\t2\tWit\t4\t2\t0\t2\t18\t18\t0\t4\n"
                                                        "A\t3\tRood\t4\t1\t0\t3\t14\t20\t-6\t2\n"
                                                        "B\t1\tB3\t2\t2\t0\t0\t6\t3\t3\t4\n"
                                                        "B\t2\tB2\t2\t1\t0\t1\t4\t4\t0\t2\n"
                                                        "B\t3\tB1\t2\t0\t0\t2\t2\t5\t-3\t0\n"));
        // --uitslagen numbers the matches of the run's schedule: 12 exists once both pools play
        // twice, and is refused in the stored one of 9.
        proef::schrijfbytes(o.pad(QStringLiteral("u.txt")), "12\t7\t0\n");
        const run opnieuw =
            o.voer(lijst({"--dubbel", "AB", "--stand", "--uitslagen", "@u.txt", "@t.toernooi"}));
        QCOMPARE(opnieuw.code, 0);
        QVERIFY2(opnieuw.fouten.isEmpty(), qPrintable(opnieuw.fouten)); // A's legs and B's first ones stay
        int gespeeld = 0;
        for (const QString& regel : opnieuw.regels)
            gespeeld += regel.section(QLatin1Char('\t'), 3, 3).toInt();
        QCOMPARE(gespeeld, 2 * (9 + 1));
        QCOMPARE(o.voer(lijst({"--uitslagen", "@u.txt", "@t.toernooi"})).code, uitgang::ongeldig);
    }

    // An option that changes the competition makes the schedule again; results without a match
    // in it are listed on standard error, and the run still succeeds.
    void toernooiopnieuw_data() {
        QTest::addColumn<QStringList>("argumenten");
        QTest::addColumn<int>("wedstrijden");
        QTest::addColumn<int>("behouden"); // results still counted in the standings
        QTest::addColumn<QString>("fouten");
        QTest::newRow("pauze") << lijst({"--pauze", "10:00", "--pauzeduur", "30"}) << 9 << 9 << QString();
        // A no longer plays twice: its second legs go; B now does, its first legs stay.
        QTest::newRow("dubbel") << lijst({"--dubbel", "B"}) << 9 << 6
                                << QStringLiteral(
                                       "Uitslag vervalt: wedstrijd 7, poule A, Wit - Rood, 2-11.\n"
                                       "Uitslag vervalt: wedstrijd 8, poule A, Blauw - Wit, 3-12.\n"
                                       "Uitslag vervalt: wedstrijd 9, poule A, Rood - Blauw, 1-13.\n");
        // The draw moves teams between the pools: only pairs still at their places keep a result.
        QTest::newRow("loten") << lijst({"--loten"}) << 9 << 3
                               << QStringLiteral(
                                      "Uitslag vervalt: wedstrijd 1, poule A, Blauw - Rood, 3-1.\n"
                                      "Uitslag vervalt: wedstrijd 2, poule B, B3 - B1, 3-1.\n"
                                      "Uitslag vervalt: wedstrijd 3, poule A, Wit - Blauw, 2-3.\n"
                                      "Uitslag vervalt: wedstrijd 6, poule B, B1 - B2, 1-2.\n"
                                      "Uitslag vervalt: wedstrijd 8, poule A, Blauw - Wit, 3-12.\n"
                                      "Uitslag vervalt: wedstrijd 9, poule A, Rood - Blauw, 1-13.\n");
    }
    void toernooiopnieuw() {
        QFETCH(QStringList, argumenten);
        QFETCH(int, wedstrijden);
        QFETCH(int, behouden);
        QFETCH(QString, fouten);
        omgeving o;
        o.bewaartoernooi(QStringLiteral("t.toernooi"), tweepoules(), elkewedstrijd);
        const run r = o.voer(argumenten + lijst({"@t.toernooi"}));
        QCOMPARE(r.code, 0);
        QCOMPARE(r.fouten, fouten);
        QCOMPARE(r.regels.size(), wedstrijden);
        QVERIFY(r.regels.first().startsWith(QStringLiteral("1\t1\t9 :30\t"))); // made again, from the boxes
        QCOMPARE(QFileInfo(o.map.resultaten()).size(), 63 * wedstrijden);
        const run stand = o.voer(argumenten + lijst({"--stand", "@t.toernooi"}));
        QCOMPARE(stand.fouten, fouten);
        int gespeeld = 0;
        for (const QString& regel : stand.regels)
            gespeeld += regel.section(QLatin1Char('\t'), 3, 3).toInt();
        QCOMPARE(gespeeld, 2 * behouden);
    }

    // The standings of --uitslagen, line for line; --punten changes the points and so the order.
    // Every option --help names has its entry in the manual page.
    void handleiding() {
        const QString man =
            QString::fromUtf8(leesbytes(QStringLiteral(WP_BRONMAP "/../../docs/man/wedstrijdplanner-cli.1")));
        QVERIFY(!man.isEmpty());
        static const QRegularExpression optie(QStringLiteral("^  --([a-z-]+)"),
                                              QRegularExpression::MultilineOption);
        int gezien = 0;
        for (const QRegularExpressionMatch& m : optie.globalMatch(gebruikstekst())) {
            const QString naam = m.captured(1);
            QString inman = QStringLiteral("\\-\\-") + naam;
            inman.replace(QRegularExpression(QStringLiteral("(?<=[a-z])-")), QStringLiteral("\\-"));
            QVERIFY2(man.contains(QStringLiteral(".B ") + inman) ||
                         man.contains(QStringLiteral(".BI ") + inman),
                     qPrintable(naam));
            ++gezien;
        }
        QVERIFY(gezien > 20);
    }

    // --loten-gelijk settles the full tie of pool B (B1 and B2) by lot after the results are in;
    // the order is told on the error stream and kept in the tournament file.
    void lotengelijk() {
        omgeving o;
        const run schema = o.voer({QStringLiteral("@goed.wed")});
        o.bewaaruitslagen(QStringLiteral("u.txt"), schema.regels, uitslagengoed);
        const run r = o.voer(lijst({"--loten-gelijk", "b", "--stand", "--uitslagen", "@u.txt",
                                    "--toernooi-opslaan", "@t.toernooi", "@goed.wed"}));
        QCOMPARE(r.code, 0);
        QVERIFY2(QRegularExpression(QStringLiteral("^Poule B: B[12], B[12] \\(door loting\\)\\.\n$"))
                     .match(r.fouten)
                     .hasMatch(),
                 qPrintable(r.fouten));
        const QStringList b = r.regels.filter(QRegularExpression(QStringLiteral("^B\t")));
        QCOMPARE(b.size(), 3);
        QVERIFY(b[0].startsWith(QStringLiteral("B\t1\t")) && b[1].startsWith(QStringLiteral("B\t2\t")));
        QVERIFY(r.fouten.contains(b[0].split(QLatin1Char('\t')).at(2) + QStringLiteral(", ")));
        const run terug = o.voer(lijst({"--stand", "@t.toernooi"}));
        QCOMPARE(terug.fouten, QString());
        QCOMPARE(terug.regels, r.regels);
        // Nothing tied in pool A: nothing to tell.
        QCOMPARE(o.voer(lijst({"--loten-gelijk", "A", "--uitslagen", "@u.txt", "@goed.wed"})).fouten,
                 QString());
    }

    // --terugtrekken after the results: the team's open match goes to its opponent with the score
    // of --reglementair, its played ones stay; the mark in --stand, kept in the tournament file.
    void terugtrekken() {
        omgeving o;
        const run schema = o.voer({QStringLiteral("@goed.wed")});
        o.bewaaruitslagen(QStringLiteral("u.txt"), schema.regels, uitslagengoed);
        const run r = o.voer(
            lijst({"--terugtrekken", "a:Wit", "--reglementair", "3-0", "--terugtrekken", "B: B3 ", "--stand",
                   "--uitslagen", "@u.txt", "--toernooi-opslaan", "@t.toernooi", "@goed.wed"}));
        QCOMPARE(r.fouten, QString());
        QCOMPARE(r.code, 0);
        // Wit had lost 1-3 and won once; its third match is lost 0-3.
        const QStringList wit = r.regels.filter(QStringLiteral("\tWit\t"));
        QCOMPARE(wit.size(), 1);
        QVERIFY2(wit[0].endsWith(QStringLiteral("\tWit\t3\t1\t0\t2\t3\t6\t-3\t2\tteruggetrokken")),
                 qPrintable(wit[0]));
        QCOMPARE(r.regels.filter(QStringLiteral("teruggetrokken")).size(), 2);
        QVERIFY(r.regels.contains(QStringLiteral("B\t3\tB3\t2\t0\t0\t2\t0\t6\t-6\t0\tteruggetrokken")));
        const leesuitkomst<toernooi> t = leestoernooimetjournaal(o.pad(QStringLiteral("t.toernooi")));
        QVERIFY2(t, qPrintable(t.fout()));
        QCOMPARE(t->schema->teruggetrokken, (std::vector<terugtrekking>{{1, 2, {3, 0}}, {2, 3, {3, 0}}}));
        QCOMPARE(t->uitslag.size(), std::size_t(5 + 1 + 2)); // five played, Wit's one, B3's two
        // Opened again it stands as it was; withdrawing the same team again is refused.
        QCOMPARE(o.voer(lijst({"--stand", "@t.toernooi"})).regels, r.regels);
        const run weer = o.voer(lijst({"--terugtrekken", "A:Wit", "@t.toernooi"}));
        QCOMPARE(weer.code, 2);
        QVERIFY2(weer.fouten.contains(QStringLiteral("Wit (poule A) is al teruggetrokken.")),
                 qPrintable(weer.fouten));
    }

    // A draw on a tournament with a team withdrawn: the team stays withdrawn wherever the draw puts
    // it, a seed (which the draw puts first in a pool) as much as any other.
    void terugtrekkenloten_data() {
        QTest::addColumn<QStringList>("reekshoofden");
        QTest::newRow("geen reekshoofd") << QStringList();
        QTest::newRow("reekshoofd") << lijst({"Wit"});
        QTest::newRow("ander reekshoofd") << lijst({"B2"});
    }
    void terugtrekkenloten() {
        QFETCH(QStringList, reekshoofden);
        omgeving o;
        competitie c = tweepoules();
        c.reekshoofden = reekshoofden;
        o.bewaartoernooi(QStringLiteral("s.toernooi"), c, elkewedstrijd);
        QVERIFY(o.voer(lijst({"--terugtrekken", "A:Wit", "--toernooi-opslaan", "@t.toernooi", "@s.toernooi"}))
                    .code == 0);
        for (int keer = 0; keer < 4; ++keer) {
            const run r =
                o.voer(lijst({"--loten", "--stand", "--toernooi-opslaan", "@t.toernooi", "@t.toernooi"}));
            QCOMPARE(r.code, 0);
            const QStringList wit = r.regels.filter(QStringLiteral("\tWit\t"));
            QCOMPARE(wit.size(), 1);
            QVERIFY2(wit[0].endsWith(QStringLiteral("\tteruggetrokken")), qPrintable(r.regels.join(u'\n')));
            QCOMPARE(r.regels.filter(QStringLiteral("teruggetrokken")).size(), 1);
        }
    }

    // An unknown pool or team stops the run before anything is written.
    void terugtrekkenonbekend_data() {
        QTest::addColumn<QString>("team");
        QTest::addColumn<QString>("fout");
        QTest::newRow("poule") << QStringLiteral("C:Wit") << QStringLiteral("het schema heeft geen poule C.");
        QTest::newRow("team") << QStringLiteral("A:Geel")
                              << QStringLiteral("poule A heeft geen team \"Geel\".");
        QTest::newRow("team van een andere poule")
            << QStringLiteral("B:Rood") << QStringLiteral("poule B heeft geen team \"Rood\".");
    }
    void terugtrekkenonbekend() {
        QFETCH(QString, team);
        QFETCH(QString, fout);
        omgeving o;
        QFile::remove(o.map.resultaten());
        const run r = o.voer({QStringLiteral("--terugtrekken"), team, QStringLiteral("--toernooi-opslaan"),
                              QStringLiteral("@t.toernooi"), QStringLiteral("--scorebord"),
                              QStringLiteral("@b.html"), QStringLiteral("@goed.wed")});
        QCOMPARE(r.code, 2);
        QCOMPARE(r.fouten, QStringLiteral("--terugtrekken: ") + fout + QLatin1Char('\n'));
        QVERIFY(r.regels.isEmpty());
        for (const QString& f : {QStringLiteral("t.toernooi"), QStringLiteral("b.html")})
            QVERIFY(!QFile::exists(o.pad(f)));
        QVERIFY(!QFile::exists(o.map.resultaten()));
    }

    // A name longer than the records hold, from a tournament file: cut, and told once.
    void langenaam() {
        omgeving o;
        competitie c = tweepoules();
        const QString lang = QStringLiteral("Biljartvereniging Óns Genoegen 1");
        c.poules[0].teams[0] = lang;
        o.bewaartoernooi(QStringLiteral("lang.toernooi"), c,
                         [](const wedstrijdsleutel&) { return std::nullopt; });
        const run r = o.voer(lijst({"--toernooi-opslaan", "@kort.toernooi", "@lang.toernooi"}));
        QCOMPARE(r.code, 0);
        QCOMPARE(
            r.fouten,
            QStringLiteral("Teamnaam ingekort tot 25 tekens: \"%1\" wordt \"Biljartvereniging Óns Gen\".\n")
                .arg(lang));
        QVERIFY(r.regels.join(QLatin1Char('\n')).contains(QStringLiteral("\tBiljartvereniging Óns Gen\t")));
        const leesuitkomst<toernooi> t = leestoernooimetjournaal(o.pad(QStringLiteral("kort.toernooi")));
        QCOMPARE(t->wedstrijd.poules[0].teams[0], lang.left(25));
        QCOMPARE(t->schema->teams[0][0], lang.left(25));
    }

    void stand_data() {
        QTest::addColumn<QStringList>("argumenten");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("2,1,0") << QStringList() << QString::fromUtf8(standgoed);
        QTest::newRow("3,1,0") << lijst({"--punten", "3,1,0"})
                               << QStringLiteral("A\t1\tRood\t3\t2\t1\t0\t9\t2\t7\t7\n"
                                                 "A\t2\tWit\t2\t1\t0\t1\t3\t3\t0\t3\n"
                                                 "A\t3\tCaf\u00e9 {1}\t2\t0\t1\t1\t1\t3\t-2\t1\n"
                                                 "A\t4\t Blauw\t1\t0\t0\t1\t0\t5\t-5\t0\n"
                                                 "B\t1\tB1\t1\t0\t1\t0\t2\t2\t0\t1\n"
                                                 "B\t1\tB2\t1\t0\t1\t0\t2\t2\t0\t1\n"
                                                 "B\t3\tB3\t0\t0\t0\t0\t0\t0\t0\t0\n");
        // A draw worth more than a win puts Café above Wit.
        QTest::newRow("1,5,0") << lijst({"--punten=1, 5 ,0"})
                               << QStringLiteral("A\t1\tRood\t3\t2\t1\t0\t9\t2\t7\t7\n"
                                                 "A\t2\tCaf\u00e9 {1}\t2\t0\t1\t1\t1\t3\t-2\t5\n"
                                                 "A\t3\tWit\t2\t1\t0\t1\t3\t3\t0\t1\n"
                                                 "A\t4\t Blauw\t1\t0\t0\t1\t0\t5\t-5\t0\n"
                                                 "B\t1\tB1\t1\t0\t1\t0\t2\t2\t0\t5\n"
                                                 "B\t1\tB2\t1\t0\t1\t0\t2\t2\t0\t5\n"
                                                 "B\t3\tB3\t0\t0\t0\t0\t0\t0\t0\t0\n");
    }
    void stand() {
        QFETCH(QStringList, argumenten);
        QFETCH(QString, verwacht);
        omgeving o;
        const run schema = o.voer({QStringLiteral("@goed.wed")});
        o.bewaaruitslagen(QStringLiteral("u.txt"), schema.regels, uitslagengoed);
        const run r = o.voer(argumenten + lijst({"--stand", "--uitslagen", "@u.txt", "@goed.wed"}));
        QCOMPARE(r.code, 0);
        QCOMPARE(r.fouten, QString());
        QCOMPARE(tekstvan(r.regels), verwacht);
    }

    // A bad results file or points setting refuses the whole run: exit 2, a message naming the
    // line, and nothing written (not results.dat, --opslaan or --toernooi-opslaan, no output).
    void uitslagfout_data() {
        QTest::addColumn<QStringList>("argumenten");
        QTest::addColumn<QByteArray>("inhoud"); // the results file
        QTest::addColumn<QString>("melding");
        const QStringList wed = lijst({"--uitslagen", "@u.txt", "@goed.wed"});
        QTest::newRow("onbekende wedstrijd") << wed << QByteArray("1\t2\t1\n\n10\t1\t1\n")
                                             << QStringLiteral("regel 3: wedstrijd \"10\" bestaat niet");
        QTest::newRow("wedstrijd 0") << wed << QByteArray("0\t2\t1\n")
                                     << QStringLiteral("regel 1: wedstrijd \"0\"");
        QTest::newRow("score 1000") << wed << QByteArray("1\t2\t1\r\n2\t1000\t0\r\n")
                                    << QStringLiteral(
                                           "regel 2: score \"1000\" van wedstrijd 2 is geen geheel getal");
        QTest::newRow("score x") << wed << QByteArray("3\t1\tx\n") << QStringLiteral("regel 1: score \"x\"");
        QTest::newRow("negatief") << wed << QByteArray("3\t-1\t2\n")
                                  << QStringLiteral("regel 1: score \"-1\"");
        QTest::newRow("twee velden") << wed << QByteArray("1\t2\t1\n4\t2\n")
                                     << QStringLiteral("regel 2: een regel heeft drie velden");
        QTest::newRow("een score") << wed << QByteArray("4\t\t2\n")
                                   << QStringLiteral("regel 1: wedstrijd 4 heeft maar een score");
        // Numbered as the stored schedule (see toernooizoalsbewaard for one made again).
        QTest::newRow("toernooi")
            << lijst({"--uitslagen", "@u.txt", "@t.toernooi"}) << QByteArray("10\t1\t1\n")
            << QStringLiteral(
                   "regel 1: wedstrijd \"10\" bestaat niet; het schema heeft de wedstrijden 1 tot en met 9.");
        QTest::newRow("punten") << lijst({"--punten", "2;1;0", "--uitslagen", "@u.txt", "@goed.wed"})
                                << QByteArray("1\t2\t1\n")
                                << QStringLiteral("\"2;1;0\" is geen puntentelling");
    }
    void uitslagfout() {
        QFETCH(QStringList, argumenten);
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, melding);
        omgeving o;
        o.bewaartoernooi(QStringLiteral("t.toernooi"), tweepoules(), elkewedstrijd);
        proef::schrijfbytes(o.pad(QStringLiteral("u.txt")), inhoud);
        proef::schrijfbytes(o.map.resultaten(), "oud");
        proef::schrijfbytes(o.pad(QStringLiteral("doel.toernooi")), "oud");
        const QByteArray toernooi = leesbytes(o.pad(QStringLiteral("t.toernooi")));
        const run r =
            o.voer(lijst({"--stand", "--opslaan", "@s.wed", "--toernooi-opslaan", "@doel.toernooi", "--csv",
                          "@s.csv", "--stand-csv", "@st.csv", "--scorebord", "@bord.html"}) +
                   argumenten);
        QCOMPARE(r.code, uitgang::ongeldig);
        QVERIFY2(r.fouten.contains(melding), qPrintable(r.fouten));
        if (!argumenten.contains(QStringLiteral("--punten")))
            QVERIFY2(r.fouten.contains(o.pad(QStringLiteral("u.txt"))), qPrintable(r.fouten));
        QCOMPARE(r.regels, QStringList());
        QCOMPARE(leesbytes(o.map.resultaten()), QByteArray("oud"));
        QCOMPARE(leesbytes(o.pad(QStringLiteral("doel.toernooi"))), QByteArray("oud"));
        QCOMPARE(leesbytes(o.pad(QStringLiteral("t.toernooi"))), toernooi);
        for (const char* naam : {"s.wed", "s.csv", "st.csv", "bord.html"})
            QVERIFY2(!QFileInfo::exists(o.pad(QLatin1String(naam))), naam);
    }

    // The final round from the command line: a number out of range refuses before anything is
    // written; four pools with two through put KF/HF/3-4/F rows after the pool matches; results with
    // the decider (in any order) give the final ranking; a level final-round score without one
    // refuses naming the line.
    void eindronde() {
        omgeving o;
        competitie c;
        c.aantalpoules = 4;
        c.aantalvelden = 2;
        for (int p = 0; p < 4; ++p)
            c.poules[std::size_t(p)].teams = teams(poulenaam(p + 1), 3);
        o.bewaar(QStringLiteral("vier.wed"), c);
        proef::schrijfbytes(o.map.resultaten(), "oud");

        run r = o.voer(lijst({"--eindronde", "5", "--opslaan", "@s.wed", "@vier.wed"}));
        QCOMPARE(r.code, uitgang::ongeldig);
        QVERIFY2(!r.fouten.isEmpty(), "no message");
        QCOMPARE(r.regels, QStringList());
        QCOMPARE(leesbytes(o.map.resultaten()), QByteArray("oud"));
        QVERIFY(!QFileInfo::exists(o.pad(QStringLiteral("s.wed"))));

        const QStringList argumenten = lijst({"--eindronde", "2", "@vier.wed"});
        const run schema = o.voer(argumenten);
        QCOMPARE(schema.code, 0);
        QCOMPARE(schema.regels.size(), 12 + 8);
        QStringList kolom;
        for (const QString& regel : schema.regels)
            kolom.append(regel.split(QLatin1Char('\t')).at(3).trimmed());
        QCOMPARE(kolom.join(QLatin1Char(' ')),
                 QStringLiteral("A B C D A B C D A B C D KF KF KF KF HF HF 3/4 F"));
        QVERIFY(schema.regels.at(12).startsWith(QStringLiteral("13\t")));

        // Pool matches won by Speler 1; the first quarter-final level, won on the decider by
        // Speler 2, entered first; the rest of the final round won by Speler 1.
        QString tekst = QStringLiteral("13\t21\t21\t1\t3\n");
        for (int nr = 1; nr <= 12; ++nr)
            tekst += QString::number(nr) + QStringLiteral("\t2\t1\n");
        for (int nr = 14; nr <= 20; ++nr)
            tekst += QString::number(nr) + QStringLiteral("\t21\t15\n");
        proef::schrijfbytes(o.pad(QStringLiteral("u.txt")), tekst.toUtf8());
        r = o.voer(lijst({"--eindstand", "--uitslagen", "@u.txt", "--eindstand-csv", "@e.csv"}) + argumenten);
        QCOMPARE(r.code, 0);
        QCOMPARE(r.fouten, QString());
        // The same ranking in the CSV file, in the other files' conventions.
        QCOMPARE(leesbytes(o.pad(QStringLiteral("e.csv"))),
                 QByteArray("\xEF\xBB\xBFPlaats;Team;Poule\r\n") +
                     tekstvan(r.regels)
                         .replace(QLatin1Char('\t'), QLatin1Char(';'))
                         .replace(QStringLiteral("\n"), QStringLiteral("\r\n"))
                         .toUtf8());
        // A withdrawn team is marked as --stand marks it, in the CSV file as in the standings.
        {
            const run t = o.voer(lijst({"--eindstand", "--uitslagen", "@u.txt", "--terugtrekken", "A:A3",
                                        "--eindstand-csv", "@t.csv"}) +
                                 argumenten);
            QCOMPARE(t.code, 0);
            QVERIFY2(t.regels.contains(QStringLiteral("9\tA3\tA\tteruggetrokken")),
                     qPrintable(t.regels.join(u'|')));
            QVERIFY(leesbytes(o.pad(QStringLiteral("t.csv"))).contains("\r\n9;A3 (teruggetrokken);A\r\n"));
        }
        // Slots A1 B2 C1 D2 B1 A2 D1 C2: B2 goes on past A1 on the decider and wins it all; the
        // quarter-final losers share 5th in slot order, the pools' thirds 9th.
        QCOMPARE(tekstvan(r.regels), QStringLiteral("1\tB2\tB\n2\tB1\tB\n3\tC1\tC\n4\tD1\tD\n"
                                                    "5\tA1\tA\n5\tD2\tD\n5\tA2\tA\n5\tC2\tC\n"
                                                    "9\tA3\tA\n9\tB3\tB\n9\tC3\tC\n9\tD3\tD\n"));

        proef::schrijfbytes(o.pad(QStringLiteral("u.txt")),
                            tekst.replace(QStringLiteral("\t1\t3\n"), QStringLiteral("\n")).toUtf8());
        proef::schrijfbytes(o.map.resultaten(), "oud");
        r = o.voer(lijst({"--eindstand", "--uitslagen", "@u.txt"}) + argumenten);
        QCOMPARE(r.code, uitgang::ongeldig);
        QVERIFY2(r.fouten.contains(QStringLiteral("regel 1")), qPrintable(r.fouten));
        QCOMPARE(r.regels, QStringList());
        QCOMPARE(leesbytes(o.map.resultaten()), QByteArray("oud"));
    }

    // --csv, --stand-csv and --scorebord write what the program's own export writes for the run's
    // schedule and every result: the stored ones and those of --uitslagen. What the run used is
    // read back from the tournament file it saved last.
    void zaalbestanden_data() {
        QTest::addColumn<QString>("optie");
        for (const char* optie : {"csv", "stand-csv", "scorebord", "xlsx"})
            QTest::newRow(optie) << QString::fromLatin1(optie);
    }
    void zaalbestanden() {
        QFETCH(QString, optie);
        omgeving o;
        o.bewaartoernooi(QStringLiteral("t.toernooi"), vijandig(), eerstespeler);
        proef::schrijfbytes(o.pad(QStringLiteral("u.txt")), "2\t7\t0\n");
        const QString doel = o.pad(QStringLiteral("doel"));
        // The date the scoreboard shows, fixed for the run and the expected page alike.
        const naadwissel<datumbron> dag(zetdatumbron, [] { return QDate(2025, 5, 3); });
        const run r = o.voer({QStringLiteral("--") + optie, doel, QStringLiteral("--uitslagen"),
                              QStringLiteral("@u.txt"), QStringLiteral("--punten"), QStringLiteral("3,1,0"),
                              QStringLiteral("--toernooi-opslaan"), QStringLiteral("@r.toernooi"),
                              QStringLiteral("@t.toernooi")});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.fouten, QString());
        const leesuitkomst<toernooi> t = leestoernooimetjournaal(o.pad(QStringLiteral("r.toernooi")));
        QVERIFY(t && t->schema);
        // The stored results and match 2's from --uitslagen.
        const speelschema& s = *t->schema;
        const auto twee = std::find_if(s.rijen.begin(), s.rijen.end(), [](const schemarij& rij) {
            return kaal(rij[0]) == QLatin1String("2");
        });
        QVERIFY(twee != s.rijen.end());
        QCOMPARE(t->uitslag.at(s.sleutels.at(std::size_t(twee - s.rijen.begin()))), (uitslag{7, 0}));
        QVERIFY(t->uitslag.size() > 5);
        const QByteArray bytes = leesbytes(doel);
        QString bijgewerkt;
        if (optie == QLatin1String("scorebord")) {
            // The time of the run, as HH:mm.
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("Bijgewerkt ([0-2][0-9]:[0-5][0-9])<"))
                    .match(QString::fromUtf8(bytes));
            QVERIFY2(m.hasMatch(), bytes.constData());
            bijgewerkt = m.captured(1);
            QVERIFY(bytes.contains("&lt;script&gt;alert(1)&lt;/script&gt;"));
            QVERIFY(bytes.contains("&amp;amp;"));
            QVERIFY(!bytes.contains("<script"));
            QVERIFY(bytes.contains("3 mei 2025</span>"));
        }
        QCOMPARE(bytes, zaalbytes(optie, *t, bijgewerkt));
    }

    // A team name a spreadsheet would run gets a leading "'" in both CSV files; --csv-ruw writes
    // it as typed.
    void csvformules() {
        omgeving o;
        competitie c;
        c.poules[0].teams = QStringList{QStringLiteral("=HYPERLINK(\"http://x\")"), QStringLiteral("-3")};
        o.bewaartoernooi(QStringLiteral("t.toernooi"), c, eerstespeler);
        for (const bool ruw : {false, true}) {
            QStringList argumenten{QStringLiteral("--csv"), QStringLiteral("@s.csv"),
                                   QStringLiteral("--stand-csv"), QStringLiteral("@st.csv"),
                                   QStringLiteral("@t.toernooi")};
            if (ruw)
                argumenten.prepend(QStringLiteral("--csv-ruw"));
            const run r = o.voer(argumenten);
            QCOMPARE(r.code, 0);
            const QByteArray naam =
                ruw ? "\"=HYPERLINK(\"\"http://x\"\")\";" : "\"'=HYPERLINK(\"\"http://x\"\")\";";
            for (const char* bestand : {"s.csv", "st.csv"}) {
                const QByteArray bytes = leesbytes(o.pad(QString::fromLatin1(bestand)));
                QVERIFY2(bytes.contains(naam), bytes.constData());
                QVERIFY2(bytes.contains(";-3;"), bytes.constData());
            }
        }
    }

    // A venue file that cannot be written ends the run with exit 2 and a message naming it; the
    // file that was there stays as it was, and nothing after it (the tournament file) is written.
    void zaalnietschrijfbaar_data() { zaalbestanden_data(); }
    void zaalnietschrijfbaar() {
        QFETCH(QString, optie);
        omgeving o;
        const QString doel = o.pad(QStringLiteral("doel"));
        proef::schrijfbytes(doel, "oud");
        const faalvoor guard(doel, 10);
        const run r = o.voer({QStringLiteral("--") + optie, doel, QStringLiteral("--toernooi-opslaan"),
                              QStringLiteral("@r.toernooi"), QStringLiteral("@goed.wed")});
        QCOMPARE(r.code, uitgang::ongeldig);
        QVERIFY2(r.fouten.contains(doel + QStringLiteral(" kan niet geschreven worden: schijf vol (proef)")),
                 qPrintable(r.fouten));
        QCOMPARE(leesbytes(doel), QByteArray("oud"));
        QVERIFY(!QFileInfo::exists(o.pad(QStringLiteral("r.toernooi"))));
    }

    // What --toernooi-opslaan writes opens again as the same tournament: the same schedule, the
    // same results and points (so the same standings), the modes and the break boxes.
    void toernooiopslaan() {
        omgeving o;
        const QStringList schemaopties = lijst(
            {"--dubbel", "b", "--pauze", "11:00", "--pauzeduur", "15", "--punten", "1,5,0", "@goed.wed"});
        const run schema = o.voer(schemaopties);
        o.bewaaruitslagen(QStringLiteral("u.txt"), schema.regels, uitslagengoed);
        const QStringList opties = schemaopties + lijst({"--uitslagen", "@u.txt"});
        const run eerst = o.voer(opties + lijst({"--toernooi-opslaan", "@r.toernooi"}));
        const run eerststand = o.voer(opties + lijst({"--stand"}));
        QCOMPARE(eerst.code, 0);
        QCOMPARE(eerst.fouten, QString());
        const run terug = o.voer({QStringLiteral("@r.toernooi")});
        QCOMPARE(terug.code, 0);
        QCOMPARE(terug.regels, eerst.regels);
        const run terugstand = o.voer({QStringLiteral("--stand"), QStringLiteral("@r.toernooi")});
        QCOMPARE(terugstand.regels, eerststand.regels);
        QCOMPARE(tekstvan(terugstand.regels).count(QLatin1Char('\n')), 7);
        QVERIFY(terugstand.regels.first().endsWith(QStringLiteral("\t7"))); // Rood with 1,5,0
        const leesuitkomst<toernooi> t = leestoernooimetjournaal(o.pad(QStringLiteral("r.toernooi")));
        QVERIFY(t);
        QCOMPARE(t->punten, (puntentelling{1, 5, 0}));
        QVERIFY(!t->wedstrijd.poules[0].dubbel && t->wedstrijd.poules[1].dubbel);
        QCOMPARE(t->wedstrijd.optie.uurpauze + QLatin1Char(':') + t->wedstrijd.optie.minpauze,
                 QStringLiteral("11:00"));
        QCOMPARE(t->wedstrijd.optie.pauze, QStringLiteral("15"));
        QCOMPARE(t->uitslag.size(), std::size_t(5));
        // Saved again from the tournament file itself, nothing changes.
        QCOMPARE(o.voer(lijst({"--toernooi-opslaan", "@r2.toernooi", "@r.toernooi"})).code, 0);
        QCOMPARE(leesbytes(o.pad(QStringLiteral("r2.toernooi"))),
                 leesbytes(o.pad(QStringLiteral("r.toernooi"))));
    }

    // Control characters in a name are blanks on standard output, so six matches are six lines of
    // seven columns and no escape sequence reaches the terminal; results.dat keeps the names as
    // they are, and --rtf writes the very bytes of the export from results.dat.
    void stuurtekens() {
        omgeving o;
        competitie c;
        c.aantalvelden = 2;
        c.poules[0].teams =
            QStringList{QStringLiteral("Rood\r\n6\t1\t9:30"), QStringLiteral("\x1b[2JWit"),
                        QStringLiteral("Nul") + QChar(0) + QStringLiteral("x"), QStringLiteral("Del\x7f\ax")};
        o.bewaar(QStringLiteral("stuur.wed"), c);
        const run r =
            o.voer({QStringLiteral("@stuur.wed"), QStringLiteral("--rtf"), QStringLiteral("@s.rtf")});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.regels.size(), 6);
        for (const QString& regel : r.regels) {
            QCOMPARE(regel.count(QLatin1Char('\t')), 6);
            for (const QChar ch : regel)
                QVERIFY2(ch == QLatin1Char('\t') || (ch.unicode() >= 32 && ch.unicode() != 127),
                         qPrintable(regel));
        }
        const QString alles = r.regels.join(QLatin1Char('\n'));
        QVERIFY(alles.contains(QStringLiteral("Rood  6 1 9:30")));
        QVERIFY(alles.contains(QStringLiteral(" [2JWit")));
        QVERIFY(alles.contains(QStringLiteral("Nul x")));
        QVERIFY(alles.contains(QStringLiteral("Del  x")));

        const leesuitkomst<std::vector<wedstrijdrecord>> opgeslagen = leesresultaten(o.map.resultaten());
        QVERIFY(opgeslagen);
        QStringList namen;
        for (const wedstrijdrecord& w : *opgeslagen)
            namen << kaal(w.speler1) << kaal(w.speler2);
        QVERIFY(namen.contains(QStringLiteral("\x1b[2JWit")));
        QVERIFY(namen.contains(QStringLiteral("Nul") + QChar(0) + QStringLiteral("x")));

        QVERIFY(exporteerrtf(o.pad(QStringLiteral("b.rtf")), o.map));
        QCOMPARE(leesbytes(o.pad(QStringLiteral("s.rtf"))), leesbytes(o.pad(QStringLiteral("b.rtf"))));
    }

    // results.dat is a name the program chooses: a link there is refused, its target untouched.
    void resultatenkoppeling() {
        omgeving o;
        const QString doel = o.pad(QStringLiteral("van een ander"));
        QFile f(doel);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("geheim");
        f.close();
        if (!QFile::link(doel, o.map.resultaten()))
            QSKIP("no symbolic links here");
        const run r = o.voer({QStringLiteral("@goed.wed")});
        QCOMPARE(r.code, uitgang::ongeldig);
        QVERIFY2(
            r.fouten.contains(o.map.resultaten() + QStringLiteral(" kan niet geschreven worden: het is een "
                                                                  "symbolische koppeling")),
            qPrintable(r.fouten));
        QCOMPARE(leesbytes(doel), QByteArray("geheim"));
        QVERIFY(QFileInfo(o.map.resultaten()).isSymLink());
    }

    // Another copy holding the lock: this run waits (here five seconds), then says so and leaves
    // results.dat and every other output as they were.
    void resultatenvergrendeld() {
        const naadwissel<std::function<int()>> wacht(resultatenslot::zetwachttijd, [] { return 5000; });
        omgeving o;
        QCOMPARE(o.voer({QStringLiteral("@een.wed")}).code, 0);
        const QByteArray voor = leesbytes(o.map.resultaten());
        QLockFile ander(o.map.resultaten() + QStringLiteral(".lock"));
        QVERIFY(ander.tryLock(0));
        QElapsedTimer klok;
        klok.start();
        const run r =
            o.voer({QStringLiteral("--csv"), QStringLiteral("@s.csv"), QStringLiteral("@goed.wed")});
        QCOMPARE(r.code, uitgang::ongeldig);
        QVERIFY(klok.elapsed() >= 4000);
        QVERIFY(!QFileInfo::exists(o.pad(QStringLiteral("s.csv"))));
        QVERIFY2(r.fouten.contains(
                     o.map.resultaten() +
                     QStringLiteral(" kan niet geschreven worden: een ander exemplaar van het programma "
                                    "gebruikt het")),
                 qPrintable(r.fouten));
        QCOMPARE(leesbytes(o.map.resultaten()), voor);
        ander.unlock();
        QCOMPARE(o.voer({QStringLiteral("@goed.wed")}).code, 0);
    }

    // Many copies of the program in one working folder at once: each --rtf holds its own
    // schedule, whatever results.dat holds when it writes; and the files they all write (two CSV
    // files here) come from one run, written one whole set after the other.
    void gelijktijdig() {
        const QString cli = QStringLiteral(WP_DATAMAP "/../../bin/wedstrijdplanner-cli");
        if (!QFileInfo(cli).isExecutable())
            QSKIP("wedstrijdplanner-cli is not built");
        omgeving o;
        QTemporaryDir werk;
        for (const char* naam : {"optie.dat", "cvrtf.dtf", "poule6.dat"})
            QVERIFY(QFile::copy(QStringLiteral(WP_DATAMAP "/") + QLatin1String(naam),
                                werk.filePath(QLatin1String(naam))));
        constexpr int aantal = 12;
        std::vector<std::unique_ptr<QProcess>> runs;
        for (int i = 0; i < aantal; ++i) {
            competitie c;
            c.aantalvelden = 3;
            c.poules[0].teams = teams(QStringLiteral("R%1t").arg(i), 6);
            const QString naam = QStringLiteral("r%1.wed").arg(i);
            o.bewaar(naam, c);
            runs.push_back(std::make_unique<QProcess>());
            runs.back()->start(cli, {QStringLiteral("--werkmap"), werk.path(), QStringLiteral("--rtf"),
                                     o.pad(QStringLiteral("r%1.rtf").arg(i)), QStringLiteral("--csv"),
                                     o.pad(QStringLiteral("set.csv")), QStringLiteral("--stand-csv"),
                                     o.pad(QStringLiteral("setstand.csv")), o.pad(naam)});
        }
        for (int i = 0; i < aantal; ++i) {
            QProcess& p = *runs[std::size_t(i)];
            QVERIFY(p.waitForFinished(60000));
            QCOMPARE(p.exitCode(), 0);
            const QByteArray rtf = leesbytes(o.pad(QStringLiteral("r%1.rtf").arg(i)));
            const QByteArray eigen = QStringLiteral("R%1t").arg(i).toLatin1();
            QCOMPARE(rtf.count(eigen + '1'), 5); // team 1 plays five matches
            for (int j = 0; j < aantal; ++j)
                if (j != i)
                    QVERIFY2(!rtf.contains(QStringLiteral("R%1t").arg(j).toLatin1()), eigen.constData());
        }
        const QByteArray csv = leesbytes(o.pad(QStringLiteral("set.csv")));
        const QByteArray stand = leesbytes(o.pad(QStringLiteral("setstand.csv")));
        int van = -1;
        for (int i = 0; i < aantal; ++i)
            if (csv.contains(QStringLiteral("R%1t1").arg(i).toLatin1()))
                van = i;
        QVERIFY(van >= 0);
        QVERIFY2(stand.contains(QStringLiteral("R%1t1").arg(van).toLatin1()), stand.constData());
        QVERIFY(!QFileInfo::exists(werk.filePath(QStringLiteral("results.dat.lock"))));
    }

    // The venue printouts through the built program, which loads the printing module for them:
    // the pages the layout gives the run's schedule and results, none with a bad results file,
    // and exit 2 naming the file when it cannot be written (then no tournament file either).
    void programmazaal_data() {
        QTest::addColumn<QString>("optie");
        for (const char* optie : {"velden-pdf", "teams-pdf", "stand-pdf"})
            QTest::newRow(optie) << QString::fromLatin1(optie);
    }
    void programmazaal() {
        QFETCH(QString, optie);
        omgeving o;
        QTemporaryDir werk; // a tournament file needs no installation files
        o.bewaartoernooi(QStringLiteral("t.toernooi"), vijandig(), eerstespeler);
        proef::schrijfbytes(o.pad(QStringLiteral("u.txt")), "2\t7\t0\n");
        const QStringList basis = {QStringLiteral("--werkmap"), werk.path(), QStringLiteral("--uitslagen"),
                                   o.pad(QStringLiteral("u.txt")), o.pad(QStringLiteral("t.toernooi"))};
        const QString doel = o.pad(QStringLiteral("doel.pdf"));
        const QString bewaard = o.pad(QStringLiteral("r.toernooi"));
        const cliuitkomst r = startcli(basis + QStringList{QStringLiteral("--") + optie, doel,
                                                           QStringLiteral("--toernooi-opslaan"), bewaard});
        QVERIFY2(r.code == 0, r.fout.constData()); // stderr may hold Qt Gui's notes on the environment
        const leesuitkomst<toernooi> t = leestoernooimetjournaal(bewaard);
        QVERIFY(t && t->schema);
        const std::vector<overzichtwedstrijd> w = wedstrijdoverzicht(*t->schema, t->uitslag);
        int paginas = 0;
        if (optie == QLatin1String("velden-pdf")) {
            paginas = veldlijstenpaginas(w);
        } else if (optie == QLatin1String("teams-pdf")) {
            paginas = teamschemapaginas(teamoverzichten(*t->schema, w));
        } else {
            opnamevlak vlak;
            QVERIFY(tekenstand(vlak, allestanden(*t->schema, t->uitslag, t->punten)));
            paginas = vlak.paginas();
        }
        QCOMPARE(pdfpaginas(doel), paginas);
        QVERIFY(paginas > 1 || optie == QLatin1String("stand-pdf"));

        proef::schrijfbytes(o.pad(QStringLiteral("fout.txt")), "999\t1\t1\n");
        const QString nieuw = o.pad(QStringLiteral("nieuw.pdf"));
        const cliuitkomst geweigerd =
            startcli({QStringLiteral("--werkmap"), werk.path(), QStringLiteral("--uitslagen"),
                      o.pad(QStringLiteral("fout.txt")), QStringLiteral("--") + optie, nieuw,
                      o.pad(QStringLiteral("t.toernooi"))});
        QCOMPARE(geweigerd.code, uitgang::ongeldig);
        QVERIFY2(geweigerd.fout.contains("wedstrijd \"999\" bestaat niet"), geweigerd.fout.constData());
        QVERIFY(!QFileInfo::exists(nieuw));

        const QString map = o.pad(QStringLiteral("map.pdf")); // a folder in the file's place
        QVERIFY(QDir().mkpath(map));
        const QString tweede = o.pad(QStringLiteral("r2.toernooi"));
        const cliuitkomst mislukt =
            startcli(basis + QStringList{QStringLiteral("--") + optie, map,
                                         QStringLiteral("--toernooi-opslaan"), tweede});
        QCOMPARE(mislukt.code, uitgang::ongeldig);
        QVERIFY2(mislukt.fout.contains((map + QStringLiteral(" kan niet geschreven worden")).toUtf8()),
                 mislukt.fout.constData());
        QVERIFY(QFileInfo(map).isDir());
        QVERIFY(!QFileInfo::exists(tweede));
    }

    // The built program itself: exit codes, UTF-8 on stdout, messages on stderr.
    void programma() {
        const QString cli = QStringLiteral(WP_CLI);
        omgeving o;
        QTemporaryDir werk;
        for (const char* naam : {"optie.dat", "poule3.dat", "poule3D.dat", "poule4.dat", "poule4D.dat"})
            QVERIFY(QFile::copy(QStringLiteral(WP_DATAMAP "/") + QLatin1String(naam),
                                werk.filePath(QLatin1String(naam))));
        const auto start = [&](const QStringList& argumenten, int verwacht) {
            QProcess p;
            p.start(cli, argumenten);
            if (!p.waitForFinished(30000))
                qWarning("wedstrijdplanner-cli did not finish");
            if (p.exitCode() != verwacht)
                qWarning("exit code %d", p.exitCode());
            return std::pair{p.exitCode() == verwacht ? p.readAllStandardOutput() : QByteArray("?"),
                             p.readAllStandardError()};
        };
        const auto [uit, fout] =
            start({QStringLiteral("--werkmap"), werk.path(), o.pad(QStringLiteral("goed.wed"))}, 0);
        QCOMPARE(uit.count('\n'), 9);
        QVERIFY(uit.startsWith("1\t1\t9 :30\t"));
        QVERIFY(uit.contains("\tCaf\xc3\xa9 {1}"));
        QCOMPARE(fout, QByteArray());
        QVERIFY(QFileInfo::exists(werk.filePath(QStringLiteral("results.dat"))));
        QCOMPARE(start({QStringLiteral("--version")}, 0).first, (versietekst() + QLatin1Char('\n')).toUtf8());
        QVERIFY(start({QStringLiteral("--werkmap"), werk.path(), o.pad(QStringLiteral("klein.wed"))}, 1)
                    .second.contains("Een poule met 1 spelers kan niet gegenereerd worden"));
        QVERIFY(start({QStringLiteral("--onbekend")}, 2).second.contains("Onbekende optie"));

        // The standings as bytes: UTF-8, TAB-separated, one team a line.
        o.bewaaruitslagen(QStringLiteral("u.txt"), o.voer({QStringLiteral("@goed.wed")}).regels,
                          uitslagengoed);
        const auto [stand, standfout] =
            start({QStringLiteral("--werkmap"), werk.path(), QStringLiteral("--stand"),
                   QStringLiteral("--uitslagen"), o.pad(QStringLiteral("u.txt")),
                   o.pad(QStringLiteral("goed.wed"))},
                  0);
        QCOMPARE(stand, QByteArray(standgoed));
        QCOMPARE(standfout, QByteArray());

        // The pool sheets carry the results: a filled sheet draws more than the empty one.
        QVERIFY(
            QFile::copy(QStringLiteral(WP_DATAMAP "/recht.fnt"), werk.filePath(QStringLiteral("recht.fnt"))));
        const QStringList bladen = {QStringLiteral("--werkmap"), werk.path(),
                                    o.pad(QStringLiteral("goed.wed")), QStringLiteral("--bladen-pdf")};
        start(bladen + QStringList{o.pad(QStringLiteral("leeg.pdf"))}, 0);
        start(bladen + QStringList{o.pad(QStringLiteral("vol.pdf")), QStringLiteral("--uitslagen"),
                                   o.pad(QStringLiteral("u.txt"))},
              0);
        const qint64 leeg = QFileInfo(o.pad(QStringLiteral("leeg.pdf"))).size();
        QVERIFY(leeg > 0);
        QVERIFY2(QFileInfo(o.pad(QStringLiteral("vol.pdf"))).size() > leeg + 500,
                 qPrintable(QString::number(leeg)));
    }
};

QTEST_APPLESS_MAIN(tst_opdrachtregel)
#include "tst_opdrachtregel.moc"
