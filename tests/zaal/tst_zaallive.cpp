// The venue's pages on a live evening: a field's page follows the calls (what is called there now,
// since when, and what is expected after it), the scoreboard's "Nu op de velden" and "Straks", a
// team's own page, and before the begin everything as it was.
#include "avond/toernooiavond.h"
#include "basis/werkmap.h"
#include "schema/generatie.h"
#include "zaal/zaalsite.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace wp;

namespace {

// Two pools of four on two fields from 9:30, a step of 15 minutes; the evening's clock is set
// by the test.
class livebron : public zaalbron {
public:
    competitie c;
    toernooiavond a;
    int klok = 19 * 60;

    explicit livebron(const QString& map, veldtoewijzing toewijzing = veldtoewijzing::vast) {
        c.poules[0].teams = QStringList{QStringLiteral("Rood"), QStringLiteral("Wit"),
                                        QStringLiteral("<b>Blauw</b>"), QStringLiteral("Zwart")};
        c.poules[1].teams = QStringList{QStringLiteral("Geel"), QStringLiteral("Groen"),
                                        QStringLiteral("Paars"), QStringLiteral("Oranje")};
        c.aantalpoules = 2;
        c.aantalvelden = 2;
        a.zetbuitenbron([this] { return toernooiavond::buitendelen{c, {}, {}}; });
        a.zetklok([this] { return klok; });
        const generatieuitkomst g = stelschemaop(c, werkmap(QStringLiteral(WP_DATAMAP), map));
        if (g.gelukt)
            a.zetschema(maakspeelschema(c, g.schema, g.sleutels), {});
        avondinstelling i;
        i.toewijzing = toewijzing;
        static_cast<void>(a.zetavondinstelling(i));
    }
    const toernooiavond& avond() const override { return a; }
    schrijfuitkomst bewaar(const netwerkinvoer& n) override {
        const leesuitkomst<avondinvoer> g = a.netwerkuitslag(n);
        return g ? g->opslag : schrijfuitkomst::mislukt(g.fout());
    }
    // The number of the match called on field `veld`, 0 for none.
    int opveld(int veld) const {
        const int i = a.live()->opveld(veld);
        return i < 0 ? 0 : a.liveinvoer().wedstrijden[std::size_t(i)].nr;
    }
    const overzichtwedstrijd& nr(int n) const { return a.overzicht()[std::size_t(n - 1)]; }
    bool uitslag(int n, int s1, int s2) { return bool(a.voerin({{nr(n).sleutel, wp::uitslag{s1, s2}}})); }
};

httpantwoord vraag(zaalsite& site, const QByteArray& pad, const QByteArray& query = {},
                   const QByteArray& methode = "GET", const QByteArray& lijf = {}) {
    httpverzoek v;
    v.methode = methode;
    v.pad = pad;
    v.query = query;
    v.lijf = lijf;
    if (methode == "POST")
        v.koppen.append(
            qMakePair(QByteArray("content-type"), QByteArray("application/x-www-form-urlencoded")));
    return site.behandel(v, QHostAddress(QHostAddress::LocalHost));
}

[[maybe_unused]] QByteArray haalveld(zaalsite& site, int veld) {
    return vraag(site, "/veld/" + QByteArray::number(veld), "code=" + site.codes().code(veld).toLatin1())
        .lijf;
}

// The result `s1`-`s2` of match `nr` sent from field `link`'s page.
[[maybe_unused]] httpantwoord stuur(zaalsite& site, int link, int nr, int s1, int s2, const QByteArray& id) {
    return vraag(site, "/uitslag", {}, "POST",
                 "code=" + site.codes().code(link).toLatin1() + "&veld=" + QByteArray::number(link) +
                     "&nr=" + QByteArray::number(nr) + "&score1=" + QByteArray::number(s1) +
                     "&score2=" + QByteArray::number(s2) + "&id=" + id);
}

// "<p class="kop">Wedstrijd N": the match a field's form is for.
[[maybe_unused]] QByteArray formvoor(int nr) {
    return "name=\"nr\" value=\"" + QByteArray::number(nr) + '"';
}

QStringList l(std::initializer_list<const char*> t) {
    QStringList u;
    for (const char* x : t)
        u.append(QString::fromUtf8(x));
    return u;
}

// The first of `wel` the page lacks or of `niet` it has, with the page; empty when none.
QString nietgoed(const QString& pagina, const QStringList& wel, const QStringList& niet) {
    for (const QString& t : wel)
        if (!pagina.contains(t))
            return QStringLiteral("zonder: ") + t + QStringLiteral("\n---\n") + pagina;
    for (const QString& t : niet)
        if (pagina.contains(t))
            return QStringLiteral("met: ") + t + QStringLiteral("\n---\n") + pagina;
    return {};
}

// Runs the evening's steps of `stappen`, each "H:MM soort [getallen]": begin, pauze MIN, veld-uit
// VELD, uitslag NR (typed at the desk) or stuur LINK NR (sent from field LINK's page, which must
// take it). False with the line that failed.
QString speel(livebron& b, zaalsite& site, const QStringList& stappen) {
    int id = 0;
    for (const QString& regel : stappen) {
        const QStringList d = regel.split(QLatin1Char(' '));
        const std::optional<int> m = leesminuut(d[0]);
        if (!m)
            return regel;
        b.klok = *m;
        b.a.tik();
        const int x = d.size() > 2 ? d[2].toInt() : 0, y = d.size() > 3 ? d[3].toInt() : 0;
        bool goed = false;
        if (d[1] == QLatin1String("begin"))
            goed = bool(b.a.stap({0, verloopsoort::begin}));
        else if (d[1] == QLatin1String("pauze"))
            goed = bool(b.a.stap({0, verloopsoort::pauze, 0, 0, x}));
        else if (d[1] == QLatin1String("veld-uit"))
            goed = bool(b.a.stap({0, verloopsoort::velduit, 0, x}));
        else if (d[1] == QLatin1String("uitslag"))
            goed = b.uitslag(x, 2, 1);
        else if (d[1] == QLatin1String("stuur"))
            goed = stuur(site, x, y, 2, 1, "id-live-" + QByteArray::number(++id).rightJustified(4, '0'))
                       .status == 200;
        if (!goed)
            return regel;
    }
    return {};
}

} // namespace

class tst_zaallive : public QObject {
    Q_OBJECT
    QTemporaryDir map;

private Q_SLOTS:
    void initTestCase() { QVERIFY(map.isValid()); }
    void veldpagina_data();
    void veldpagina();
    void voorhetbegin();
    void scorebord();
    void teampagina_data();
    void teampagina();
    void paden_data();
    void paden();
    void kalender();
};

// Pool A plays 1, 3, 5, 7, 9, 11 on field 1, pool B the even numbers on field 2; Zwart and Rood
// play 1, Wit and <b>Blauw</b> 3.
void tst_zaallive::veldpagina_data() {
    QTest::addColumn<bool>("vrij");
    QTest::addColumn<QStringList>("stappen");
    QTest::addColumn<int>("veld");
    QTest::addColumn<QStringList>("wel");
    QTest::addColumn<QStringList>("niet");
    QTest::newRow("begin") << false << l({"19:00 begin"}) << 1
                           << l({"Nu op dit veld", "Opgeroepen om 19:00", "Wedstrijd 1 \u00b7 Poule A",
                                 "name=\"nr\" value=\"1\"",
                                 "<h2>Daarna</h2>\n<p>Wedstrijd 3 \u00b7 Poule A<br>Wit "
                                 "\u2013 &lt;b&gt;Blauw&lt;/b&gt;<br>verwacht 19:15</p>"})
                           << l({"<b>Blauw", "9:30"});
    // A result sent from the field's page: the answer is the next match called, at once.
    QTest::newRow("uitslag van het veld") << false << l({"19:00 begin", "19:08 stuur 1 1"}) << 1
                                          << l({"Opgeroepen om 19:08", "name=\"nr\" value=\"3\"",
                                                "Wedstrijd 5 \u00b7 Poule A", "verwacht 19:23"})
                                          << l({"name=\"nr\" value=\"1\""});
    QTest::newRow("uitslag aan de tafel")
        << false << l({"19:00 begin", "19:04 uitslag 2"}) << 2
        << l({"Opgeroepen om 19:04", "name=\"nr\" value=\"4\"", "verwacht 19:19"}) << l({});
    // A break called on the spot: the field stays empty, its next match expected at the break's end.
    QTest::newRow("pauze") << false << l({"19:00 begin", "19:06 pauze 30", "19:10 uitslag 1"}) << 1
                           << l({"Er is nu geen wedstrijd opgeroepen",
                                 "data-pagina=\"/veld/1?code=", "<script src=\"/volg.js\" defer>",
                                 "Wedstrijd 3 \u00b7 Poule A", "verwacht 19:36"})
                           << l({"Nu op dit veld", "name=\"nr\""});
    QTest::newRow("veld uit") << false << l({"19:00 begin", "19:02 veld-uit 1"}) << 1
                              << l({"Dit veld is buiten gebruik."}) << l({"name=\"nr\"", "Daarna"});
    QTest::newRow("alles gespeeld") << false
                                    << l({"19:00 begin", "19:10 uitslag 1", "19:20 uitslag 3",
                                          "19:30 uitslag 5", "19:40 uitslag 7", "19:50 uitslag 9",
                                          "20:00 uitslag 11"})
                                    << 1 << l({"Alle wedstrijden op dit veld hebben een uitslag."})
                                    << l({"name=\"nr\"", "Daarna"});
    // Under "vrij" field 2, free first, takes match 3 planned on field 1, and its link enters it.
    QTest::newRow("vrij") << true << l({"19:00 begin", "19:05 uitslag 2", "19:20 stuur 2 3"}) << 2
                          << l({"Opgeroepen om 19:20"}) << l({"name=\"nr\" value=\"3\""});
    QTest::newRow("vrij: het andere veld")
        << true << l({"19:00 begin", "19:05 uitslag 2"}) << 2
        << l({"Opgeroepen om 19:05", "name=\"nr\" value=\"3\"", "Wedstrijd 3 \u00b7 Poule A"}) << l({});
}

void tst_zaallive::veldpagina() {
    QFETCH(bool, vrij);
    QFETCH(QStringList, stappen);
    QFETCH(int, veld);
    QFETCH(QStringList, wel);
    QFETCH(QStringList, niet);
    livebron b(map.path(), vrij ? veldtoewijzing::vrij : veldtoewijzing::vast);
    zaalsite site(b);
    QCOMPARE(speel(b, site, stappen), QString());
    const QString pagina = QString::fromUtf8(haalveld(site, veld));
    QCOMPARE(nietgoed(pagina, wel, niet), QString());
}

// Before the begin the field's page, the scoreboard and a result sent are what they always were:
// the planned next match and the one after, the fixed next matches; the same bytes as an evening
// that was never offered a live layer.
void tst_zaallive::voorhetbegin() {
    livebron b(map.path());
    zaalsite site(b);
    std::unique_ptr<toernooiavond> kaal = toernooiavond::van(*b.a.schema(), {});
    struct kaalbron : zaalbron {
        toernooiavond& a;
        explicit kaalbron(toernooiavond& x) : a(x) {}
        const toernooiavond& avond() const override { return a; }
        schrijfuitkomst bewaar(const netwerkinvoer& n) override {
            return a.netwerkuitslag(n) ? schrijfuitkomst{} : schrijfuitkomst::mislukt(QStringLiteral("-"));
        }
    } k(*kaal);
    zaalsite gewoon(k);
    gewoon.codes() = site.codes();
    gewoon.klok = site.klok = [] { return QDateTime(QDate(2027, 1, 5), QTime(19, 0)); };
    QByteArray pagina = haalveld(site, 1);
    QVERIFY(pagina.contains("Wedstrijd 1 \xc2\xb7 9:30 \xc2\xb7 Poule A \xc2\xb7 Veld 1"));
    QVERIFY(pagina.contains("<h2>Daarna</h2>\n<p>Wedstrijd 3 \xc2\xb7 9:45"));
    QVERIFY(!pagina.contains("verwacht") && !pagina.contains("Opgeroepen"));
    // The form's id is made anew on every page; the rest is the same.
    const QRegularExpression id(QStringLiteral("name=\"id\" value=\"[^\"]*\""));
    const auto zonderid = [&id](const QByteArray& p) { return QString::fromUtf8(p).remove(id); };
    QCOMPARE(zonderid(pagina), zonderid(haalveld(gewoon, 1)));
    const QByteArray bord = vraag(site, "/").lijf;
    QVERIFY(bord.contains("Volgende wedstrijden"));
    QVERIFY(!bord.contains("Nu op de velden") && !bord.contains("/team/"));
    QCOMPARE(bord, vraag(gewoon, "/").lijf);
    const QString na = zonderid(stuur(site, 1, 1, 2, 1, "id-voor-0001").lijf),
                  gewoonna = zonderid(stuur(gewoon, 1, 1, 2, 1, "id-voor-0001").lijf);
    QCOMPARE(na.split(QLatin1Char('\n')), gewoonna.split(QLatin1Char('\n')));
    QVERIFY(b.a.stappen().empty());
}

// Once begun, the scoreboard shows the fields now and the next calls with their expected times;
// it is made once per change, and follows the evening's clock (a break's end) without a result.
void tst_zaallive::scorebord() {
    livebron b(map.path());
    zaalsite site(b);
    QCOMPARE(speel(b, site, {QStringLiteral("19:00 begin"), QStringLiteral("19:04 uitslag 2")}), QString());
    httpantwoord a = vraag(site, "/");
    QCOMPARE(a.status, 200);
    const QString bord = QString::fromUtf8(a.lijf);
    QVERIFY(!bord.contains(QStringLiteral("Volgende wedstrijden")));
    const qsizetype nu = bord.indexOf(QStringLiteral("<h2>Nu op de velden</h2>"));
    const qsizetype straks = bord.indexOf(QStringLiteral("<h2>Straks</h2>"));
    QVERIFY(nu > 0 && straks > nu);
    const QString velden = bord.mid(nu, straks - nu), later = bord.mid(straks);
    QVERIFY(velden.contains(QStringLiteral("<th class=\"tijd\">sinds</th>")));
    QVERIFY(velden.contains(QStringLiteral("<td class=\"veld\">Veld 1</td><td class=\"tijd\">19:00</td><td "
                                           "class=\"poule\">Poule A</td><td class=\"naam\">Zwart</td>")));
    QVERIFY(velden.contains(QStringLiteral("<td class=\"veld\">Veld 2</td><td class=\"tijd\">19:04</td><td "
                                           "class=\"poule\">Poule B</td><td class=\"naam\">Groen</td>")));
    // The next calls in the order expected: 3 on field 1 at 19:15, 6 on field 2 at 19:19.
    QVERIFY(later.contains(QStringLiteral("<th class=\"tijd\">verwacht</th>")));
    const qsizetype drie = later.indexOf(QStringLiteral("<td class=\"tijd\">19:15</td>"));
    const qsizetype zes = later.indexOf(QStringLiteral("<td class=\"tijd\">19:19</td>"));
    QVERIFY2(drie > 0 && zes > drie, qPrintable(later));
    QVERIFY(later.contains(QStringLiteral("&lt;b&gt;Blauw&lt;/b&gt;")) &&
            !bord.contains(QStringLiteral("<b>Blauw")));
    // Made from what the evening keeps worked out, it is the page made from the schedule and results.
    const std::optional<bordlive> live = bordlivevan(b.a, true);
    QVERIFY(live);
    QCOMPARE(
        scorebordhtml(*b.a.schema(), b.a.standen(), b.a.ronde(), b.a.eindstand(), *live, QStringLiteral("x")),
        scorebordhtml(*b.a.schema(), b.a.uitslag(), b.a.punten(), QStringLiteral("x"), {}, &*live));
    // The standings' names link to the teams' pages.
    QVERIFY(bord.contains(QStringLiteral("<a href=\"/team/A/1\">Rood</a>")));
    // Every style block of the page is allowed by its hash, the live band's too.
    const QByteArray beleid = [&a] {
        for (const auto& [naam, waarde] : a.koppen)
            if (naam == "Content-Security-Policy")
                return waarde;
        return QByteArray();
    }();
    for (qsizetype i = a.lijf.indexOf("<style>"); i >= 0; i = a.lijf.indexOf("<style>", i + 1)) {
        const qsizetype eind = a.lijf.indexOf("</style>", i);
        const QByteArray stijl = a.lijf.mid(i + 7, eind - i - 7);
        QVERIFY(beleid.contains(QCryptographicHash::hash(stijl, QCryptographicHash::Sha256).toBase64()));
    }
    // Made once: asked again, the same version; a break called at the desk makes it anew.
    const QByteArray etag = [&a] {
        for (const auto& [naam, waarde] : a.koppen)
            if (naam == "ETag")
                return waarde;
        return QByteArray();
    }();
    QCOMPARE(vraag(site, "/").lijf, a.lijf);
    b.klok = 19 * 60 + 10;
    QVERIFY(b.a.stap({0, verloopsoort::pauze, 0, 0, 20}));
    QVERIFY(b.uitslag(1, 1, 0));
    const QByteArray inpauze = vraag(site, "/").lijf;
    QVERIFY(inpauze != a.lijf);
    QVERIFY(inpauze.contains("<td class=\"veld\">Veld 1</td><td class=\"klaar\" colspan=\"5\">Vrij</td>"));
    // The clock moves past the break's end: the call is made and the board shows it, with no
    // result in between.
    b.klok = 19 * 60 + 31;
    b.a.tik();
    httpverzoek v;
    v.methode = "GET";
    v.pad = "/";
    v.koppen.append(qMakePair(QByteArray("if-none-match"), etag));
    QCOMPARE(site.behandel(v, QHostAddress(QHostAddress::LocalHost)).status, 200);
    QVERIFY(vraag(site, "/").lijf.contains("<td class=\"veld\">Veld 1</td><td class=\"tijd\">19:30</td>"));
}

void tst_zaallive::teampagina_data() {
    QTest::addColumn<QStringList>("stappen");
    QTest::addColumn<QByteArray>("team");
    QTest::addColumn<QStringList>("wel");
    QTest::addColumn<QStringList>("niet");
    QTest::newRow("gepland") << QStringList() << QByteArray("A/3")
                             << l({"<title>&lt;b&gt;Blauw&lt;/b&gt;</title>", "Wanneer spelen wij?",
                                   "Wedstrijd 3 \u00b7 9:45 \u00b7 Poule A \u00b7 Veld 1<br>tegen Wit",
                                   "<a href=\"/team/A03-", ".ics\">In de agenda zetten</a>"})
                             << l({"verwacht", "Uitslagen", "<b>"});
    QTest::newRow("nu aan de beurt") << l({"19:00 begin"}) << QByteArray("A/1")
                                     << l({"Nu op veld 1, opgeroepen om 19:00",
                                           "Wedstrijd 1 \u00b7 Poule A<br>tegen Zwart"})
                                     << l({"verwacht"});
    QTest::newRow("verwacht")
        << l({"19:00 begin", "19:08 uitslag 1"}) << QByteArray("A/1")
        << l({"Wedstrijd 7 \u00b7 Poule A<br>tegen &lt;b&gt;Blauw&lt;/b&gt;<br>Veld 1 \u00b7 "
              "verwacht 19:38",
              "<h2>Uitslagen</h2>", "<td>1</td><td>Zwart \u2013 Rood</td><td>2-1</td>"})
        << l({"Nu op veld"});
    QTest::newRow("veld uit")
        << l({"19:00 begin", "19:01 veld-uit 1"}) << QByteArray("A/2")
        << l({"Wedstrijd 3 \u00b7 Poule A<br>tegen &lt;b&gt;Blauw&lt;/b&gt;<br>Nog geen tijd bekend."})
        << l({"verwacht"});
    QTest::newRow("klaar") << l({"19:00 begin", "19:10 uitslag 4", "19:20 uitslag 6", "19:30 uitslag 12"})
                           << QByteArray("B/2")
                           << l({"Alle wedstrijden van dit team hebben een uitslag.", "<td>12</td>"})
                           << l({"verwacht"});
}

void tst_zaallive::teampagina() {
    QFETCH(QStringList, stappen);
    QFETCH(QByteArray, team);
    QFETCH(QStringList, wel);
    QFETCH(QStringList, niet);
    livebron b(map.path());
    zaalsite site(b);
    QCOMPARE(speel(b, site, stappen), QString());
    const httpantwoord a = vraag(site, "/team/" + team);
    QCOMPARE(a.status, 200);
    const QString pagina = QString::fromUtf8(a.lijf);
    QVERIFY(pagina.contains(QStringLiteral("<meta http-equiv=\"refresh\" content=\"60\">\n</head>")));
    QCOMPARE(nietgoed(pagina, wel, niet), QString());
}

// A team's calendar follows the evening: before the begin at the planned times, then each match
// at its call or the time it is expected, and a later estimate under a higher SEQUENCE.
void tst_zaallive::kalender() {
    livebron b(map.path());
    zaalsite site(b);
    const auto agenda = [&] { return QString::fromUtf8(vraag(site, "/team/A01-Rood.ics").lijf); };
    const QString gepland = agenda();
    QVERIFY2(gepland.contains(QStringLiteral("T093000")), qPrintable(gepland));
    QCOMPARE(speel(b, site, l({"19:00 begin"})), QString());
    const QString live = agenda();
    QVERIFY2(live.contains(QStringLiteral("T190000")), qPrintable(live));
    QVERIFY(!live.contains(QStringLiteral("T093000")));
    QVERIFY(live.contains(QStringLiteral("SEQUENCE:")));
}

void tst_zaallive::paden_data() {
    QTest::addColumn<QByteArray>("pad");
    QTest::addColumn<QByteArray>("methode");
    QTest::addColumn<int>("status");
    QTest::newRow("geen poule") << QByteArray("/team/H/1") << QByteArray("GET") << 404;
    QTest::newRow("kleine letter") << QByteArray("/team/a/1") << QByteArray("GET") << 404;
    QTest::newRow("team 0") << QByteArray("/team/A/0") << QByteArray("GET") << 404;
    QTest::newRow("team 5") << QByteArray("/team/A/5") << QByteArray("GET") << 404;
    QTest::newRow("geen team") << QByteArray("/team/A") << QByteArray("GET") << 404;
    QTest::newRow("te veel") << QByteArray("/team/A/1/2") << QByteArray("GET") << 404;
    QTest::newRow("geen getal") << QByteArray("/team/A/1x") << QByteArray("GET") << 404;
    QTest::newRow("post") << QByteArray("/team/A/1") << QByteArray("POST") << 405;
    QTest::newRow("volgscript") << QByteArray("/volg.js") << QByteArray("GET") << 200;
    QTest::newRow("agenda") << QByteArray("/team/A01-Rood.ics") << QByteArray("GET") << 200;
}

void tst_zaallive::paden() {
    QFETCH(QByteArray, pad);
    QFETCH(QByteArray, methode);
    QFETCH(int, status);
    livebron b(map.path());
    zaalsite site(b);
    QCOMPARE(vraag(site, pad, {}, methode).status, status);
}

QTEST_GUILESS_MAIN(tst_zaallive)
#include "tst_zaallive.moc"
