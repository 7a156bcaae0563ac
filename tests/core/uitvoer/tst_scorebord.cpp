// The scoreboard page: every name escaped, the next match of each field (the first without a
// result in time order), a page that needs nothing outside itself and reloads itself, and
// writing whole or not at all.
#include "bestandshulp.h"
#include "faalapparaat.h"
#include "schemaproef.h"
#include "uitvoer/scorebord.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace wp;

class tst_scorebord : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ontsnappen_data();
    void ontsnappen();
    void namenopdepagina();
    void volgendeperveld();
    void opzichzelf();
    void schrijvenheelofniet();
    void vreemdepagina();
    void indeling_data();
    void indeling();
    void beurten();
};

void tst_scorebord::ontsnappen_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("html");
    QTest::newRow("script") << QStringLiteral("<script>alert(1)</script>")
                            << QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;");
    QTest::newRow("entity as typed") << QStringLiteral("&amp;") << QStringLiteral("&amp;amp;");
    QTest::newRow("quotes") << QStringLiteral("\"a\" 'b'") << QStringLiteral("&quot;a&quot; &#39;b&#39;");
    QTest::newRow("controls") << QStringLiteral("a\r\nb\x01") << QStringLiteral("a  b ");
    QTest::newRow("DEL, C1, line and paragraph separators")
        << QStringLiteral("a\u007Fb\u0085c\u2028d\u2029e") << QStringLiteral("a b c d e");
    QTest::newRow("emoji") << QStringLiteral("Vogel \U0001F426") << QStringLiteral("Vogel \U0001F426");
}

void tst_scorebord::ontsnappen() {
    QFETCH(QString, tekst);
    QFETCH(QString, html);
    QCOMPARE(htmltekst(tekst), html);
}

// A name shows escaped in the standings (its cell and the cell's tooltip) and in the next matches,
// and never raw.
void tst_scorebord::namenopdepagina() {
    const QString kwaad = QStringLiteral("<script>alert(1)</script>");
    const speelschema s =
        proef::maakschema({{kwaad, QStringLiteral("&amp;")}}, {{1, 1, 2, 1, QStringLiteral("9:30")}});
    const QString html = QString::fromUtf8(scorebordhtml(s, {}, {}, QStringLiteral("<b>20:15</b>")));
    QVERIFY(!html.contains(kwaad));
    QVERIFY(!html.contains(QStringLiteral("<b>")));
    QVERIFY(!html.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
    QCOMPARE(html.count(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;")), 3);
    QCOMPARE(html.count(QStringLiteral(">&amp;amp;<")), 2);
    QCOMPARE(html.count(QStringLiteral("title=\"&amp;amp;\"")), 1);
    // The tournament's name in the heading, escaped as well; without one there is no such line.
    const QString metnaam =
        QString::fromUtf8(scorebordhtml(s, {}, {}, {}, QStringLiteral("<i>Zomer</i>, 24 december 2026")));
    QVERIFY(
        metnaam.contains(QStringLiteral("<header><h1>Stand</h1><span class=\"toernooi\" title=\"&lt;i&gt;"
                                        "Zomer&lt;/i&gt;, 24 december 2026\">&lt;i&gt;Zomer&lt;/i&gt;, 24 "
                                        "december 2026</span>")));
    QVERIFY(!html.contains(QStringLiteral("class=\"toernooi\"")));
    QVERIFY(html.contains(QStringLiteral("Bijgewerkt &lt;b&gt;20:15&lt;/b&gt;")));
}

void tst_scorebord::volgendeperveld() {
    // Field 1: matches 1, 3, 5; field 2: 2, 4; field 3: 6.
    const speelschema s = proef::maakschema(
        {{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3"), QStringLiteral("A4")}},
        {{1, 1, 2, 1, QStringLiteral("9:00")},
         {1, 3, 4, 2, QStringLiteral("9:00")},
         {1, 1, 3, 1, QStringLiteral("9:15"), 2},
         {1, 2, 4, 2, QStringLiteral("9:15"), 2},
         {1, 1, 4, 1, QStringLiteral("9:30"), 3},
         {1, 2, 3, 3, QStringLiteral("9:30"), 3}});
    uitslagen u;
    u[s.sleutels[0]] = {1, 0};
    u[s.sleutels[4]] = {1, 0}; // a later match of field 1 played first: 3 is still next
    u[s.sleutels[1]] = {2, 2};
    u[s.sleutels[3]] = {0, 3};
    const std::vector<overzichtwedstrijd> w = wedstrijdoverzicht(s, u);
    const std::vector<veldvolgende> v = volgendewedstrijden(w);
    QCOMPARE(v.size(), std::size_t(3));
    QCOMPARE(v[0].veld, 1);
    QVERIFY(v[0].wedstrijd);
    QCOMPARE(v[0].wedstrijd->nr, 3);
    QCOMPARE(v[1].veld, 2);
    QVERIFY(!v[1].wedstrijd); // all played
    QCOMPARE(v[2].wedstrijd->nr, 6);

    const QString html = QString::fromUtf8(scorebordhtml(s, u, {}));
    const qsizetype band = html.indexOf(QStringLiteral("Volgende wedstrijden"));
    const qsizetype einde = html.indexOf(QStringLiteral("</section>"), band);
    const QString volgende = html.mid(band, einde - band);
    for (const QString& stuk :
         {QStringLiteral("Veld 1</td><td class=\"tijd\">9:15</td><td class=\"poule\">Poule A</td>"
                         "<td class=\"naam\">A1</td><td class=\"tegen\">-</td><td class=\"naam\">A3</td>"),
          QStringLiteral("Veld 2</td><td class=\"klaar\" colspan=\"5\">Alle wedstrijden gespeeld</td>"),
          QStringLiteral("Veld 3</td><td class=\"tijd\">9:30</td>")})
        QVERIFY2(volgende.contains(stuk), qPrintable(volgende));
}

// Nothing loaded from elsewhere, no script, a refresh every 30 seconds, a table per pool.
void tst_scorebord::opzichzelf() {
    const speelschema s =
        proef::maakschema({{QStringLiteral("Rood"), QStringLiteral("Wit")},
                           {},
                           {QStringLiteral("Geel"), QStringLiteral("Zwart")}},
                          {{1, 1, 2, 1, QStringLiteral("9:30")}, {3, 1, 2, 2, QStringLiteral("9:30")}});
    const QString html = QString::fromUtf8(scorebordhtml(s, {}, {}));
    QVERIFY(html.startsWith(QStringLiteral("<!DOCTYPE html>")));
    QVERIFY(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    QVERIFY(html.contains(QStringLiteral("<meta http-equiv=\"refresh\" content=\"30\">")));
    for (const char* nooit : {"<script", "src=", "href=", "url(", "@import", "@font-face", "http:", "https:"})
        QVERIFY2(!html.contains(QString::fromLatin1(nooit), Qt::CaseInsensitive), nooit);
    QCOMPARE(html.count(QStringLiteral("<div class=\"poule\">")), 2); // pool B has no teams
    QVERIFY(html.indexOf(QStringLiteral("Poule A</h2>")) < html.indexOf(QStringLiteral("Poule C</h2>")));
    QVERIFY(!html.contains(QStringLiteral("Poule B</h2>")));
    // The type of the standings is large on a board this small.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("font-size:min\\((\\d+\\.\\d+)vh,[0-9.]+vw\\);grid")).match(html);
    QVERIFY(m.hasMatch());
    QCOMPARE(m.captured(1), QStringLiteral("3.70"));
    QVERIFY(!html.contains(QStringLiteral("px")));
}

// Sizes for any screen: the least type kept, pools in turns where they do not fit at it.
void tst_scorebord::indeling_data() {
    QTest::addColumn<int>("poules");
    QTest::addColumn<int>("teams");
    QTest::addColumn<int>("velden");
    QTest::addColumn<int>("beelden");
    QTest::newRow("klein") << 1 << 4 << 1 << 1;
    QTest::newRow("twee poules") << 2 << 6 << 2 << 1;
    QTest::newRow("vier van acht") << 4 << 8 << 4 << 1;
    QTest::newRow("zeven van twaalf") << 7 << 12 << 7 << 3;
    QTest::newRow("zeven van drie") << 7 << 3 << 1 << 1;
}

void tst_scorebord::indeling() {
    QFETCH(int, poules);
    QFETCH(int, teams);
    QFETCH(int, velden);
    QFETCH(int, beelden);
    const bordindeling d = deelbordin(std::size_t(poules), std::size_t(teams), std::size_t(velden));
    QCOMPARE(d.beelden, beelden);
    QVERIFY(d.vh >= minstandvh);
    QVERIFY(d.perbeeld * d.beelden >= poules);
    QVERIFY(d.kolommen >= 1 && d.kolommen <= 4);
}

// Several views are shown in turns by CSS alone, and the page is read again after a whole turn.
void tst_scorebord::beurten() {
    std::vector<QStringList> teams;
    std::vector<proef::proefwedstrijd> w;
    for (int p = 1; p <= 7; ++p) {
        QStringList t;
        for (int i = 1; i <= 12; ++i)
            t.append(QStringLiteral("T%1").arg(i));
        teams.push_back(t);
        for (int v = 1; v <= 7; ++v)
            w.push_back({p, 1, 2, v, QStringLiteral("9:30"), 1});
    }
    const QString html = QString::fromUtf8(scorebordhtml(proef::maakschema(teams, w), {}, {}));
    QVERIFY(!html.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
    QVERIFY(html.contains(QStringLiteral("@keyframes beurt")));
    QCOMPARE(html.count(QStringLiteral("<section class=\"poules\"")), 3);
    QCOMPARE(html.count(QStringLiteral("<div class=\"poule\">")), 7);
    QVERIFY(html.contains(QStringLiteral("animation:beurt 45s step-end 30s infinite")));
    QVERIFY(html.contains(QStringLiteral("<meta http-equiv=\"refresh\" content=\"45\">")));
    QVERIFY(html.contains(QStringLiteral("Volgende wedstrijden")));
}

void tst_scorebord::schrijvenheelofniet() {
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("scorebord.html"));
    const speelschema s = proef::reeks(4, 2);
    QVERIFY(schrijfscorebord(pad, s, {}, {}));
    const QByteArray vorige = proef::leesbytes(pad);
    QCOMPARE(vorige, scorebordhtml(s, {}, {}));
    uitslagen u;
    u[s.sleutels[0]] = {5, 3};
    {
        proef::faalna guard(100);
        const schrijfuitkomst fout = schrijfscorebord(pad, s, u, {});
        QVERIFY(!fout);
        QVERIFY2(fout.fout().startsWith(QStringLiteral("Het scorebord ") + pad), qPrintable(fout.fout()));
    }
    QCOMPARE(proef::leesbytes(pad), vorige);
}

// A page named by an opened file is written only over a page of this program: never a new file,
// a file of another kind, a link, or into a folder that is gone; each says what it is.
void tst_scorebord::vreemdepagina() {
    QTemporaryDir map;
    const speelschema s = proef::reeks(4, 2);
    const QString eigen = map.filePath(QStringLiteral("bord.html"));
    QVERIFY(schrijfscorebord(eigen, s, {}, {}));
    QCOMPARE(vreemdscorebord(eigen), QString());
    // The page of a schedule not yet made counts too.
    const QString leeg = map.filePath(QStringLiteral("leeg.html"));
    QVERIFY(schrijfscorebord(leeg, speelschema{}, {}, {}));
    QCOMPARE(vreemdscorebord(leeg), QString());

    const QString ander = map.filePath(QStringLiteral("notities.html"));
    proef::schrijfbytes(ander, "<!DOCTYPE html>\n<html><body>mijn eigen pagina</body></html>\n");
    const QString koppeling = map.filePath(QStringLiteral("koppeling.html"));
    QVERIFY(QFile::link(eigen, koppeling));
    const struct {
        QString pad;
        const char* reden;
    } gevallen[] = {
        {map.filePath(QStringLiteral("nieuw.html")), "het bestaat niet (meer)"},
        {map.filePath(QStringLiteral("weg/bord.html")), "de map"},
        {ander, "geen scorebord van dit programma"},
        {koppeling, "symbolische koppeling"},
        {map.path(), "kan niet gelezen worden"},
    };
    for (const auto& g : gevallen) {
        const QString f = vreemdscorebord(g.pad);
        QVERIFY2(f.startsWith(QStringLiteral("Het scorebord ") + g.pad) &&
                     f.contains(QString::fromUtf8(g.reden)),
                 qPrintable(g.pad + QStringLiteral(": ") + f));
    }
    QVERIFY(!QFile::exists(map.filePath(QStringLiteral("nieuw.html"))));
}

QTEST_MAIN(tst_scorebord)
#include "tst_scorebord.moc"
