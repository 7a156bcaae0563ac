// The venue server in process on 127.0.0.1: every path, every refusal, the retry id, two senders
// at once, new codes, the history, the live scoreboard and the bounds on slow and large requests.
#include "basis/tekst.h"
#include "basis/werkmap.h"
#include "bestanden/toernooibestand.h"
#include "bestanden/toernooijournaal.h"
#include "eindrondeproef.h"
#include "model/competitie.h"
#include "schema/eindrondeschema.h"
#include "schema/generatie.h"
#include "schema/terugtrekking.h"
#include "zaal/zaalbestand.h"
#include "zaal/zaalcodebestand.h"
#include "zaal/zaalsite.h"
#include "zaalserver/zaalserver.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace wp;

namespace {

// A small tournament: pool A of four teams on two fields, six matches.
class proefbron : public zaalbron {
public:
    // Stays the six-match schedule even when a test puts another one on a, as organisatorbladen
    // does; schrijfproef reads the teams and rows of its tournament file from here.
    speelschema s;
    toernooiavond a;
    // Counts the calls of bewaar, the failing ones included. Zero therefore means that the site
    // refused a request before it tried to store, and one after two equal sends means that the
    // second was answered without storing again. Results set with zet go through voerin and do not
    // count.
    int bewaard = 0;
    QString regel;      // the tournament's name and date
    bool faalt = false; // the file does not take what is stored (a write-protected stick)

    // Match i+1 is played in round i/2+1 on field i%2+1, at 9:10, 9:25 or 9:40. Field 1 so gets
    // matches 1, 3 and 5, all with team 1, and field 2 gets 2, 4 and 6. For i = 3 the pair is {2,
    // 4}: match 4, round 2, 9:25, field 2, Wit against Geel & Zwart. Many tests rely on these
    // numbers.
    proefbron() {
        // Two names carry characters that HTML must escape, so that a page which forgets to do so
        // is noticed by the tests that look for the bare tag.
        const QStringList teams{QStringLiteral("Rood"), QStringLiteral("Wit"), QStringLiteral("<b>Blauw</b>"),
                                QStringLiteral("Geel & Zwart")};
        const int paren[6][2] = {{1, 2}, {3, 4}, {1, 3}, {2, 4}, {1, 4}, {2, 3}};
        for (int i = 0; i < 6; ++i) {
            const int a = paren[i][0], b = paren[i][1];
            // The columns are number, round, time, pool, field and the two teams. The column
            // numbers given to cel in eindronde count the same way from 0: 2 is the time, 4 the
            // field, 5 and 6 the teams.
            s.rijen.push_back({QString::number(i + 1), QString::number(i / 2 + 1),
                               QStringLiteral("9:%1").arg(10 + 15 * (i / 2)), QStringLiteral("A"),
                               QString::number(i % 2 + 1), teams[a - 1], teams[b - 1]});
            // A key is pool, first team, second team and which meeting of the two it is, with pool
            // and teams counted from 1. Match 1 is {1, 1, 2, 1}, which a page's form carries as
            // 1-1-2-1. The keys stand in the same order as the rows.
            s.sleutels.push_back({1, a, b, 1});
        }
        s.teams = {teams};
        a.zetschema(s, {});
    }
    const toernooiavond& avond() const override { return a; }
    const uitslagen& u() const { return a.uitslag(); }
    const netwerkgeschiedenis& g() const { return a.netwerk(); }
    // A result entered elsewhere (the window).
    void zet(const wedstrijdsleutel& k, const uitslag& score) { QVERIFY(a.voerin({{k, score}})); }
    QString toernooiregel() const override { return regel; }
    schrijfuitkomst bewaar(const netwerkinvoer& n) override {
        // The result is entered in the evening before faalt is looked at. With faalt on, the
        // evening may thus already hold a score that the site is told was not stored.
        const leesuitkomst<avondinvoer> g = a.netwerkuitslag(n);
        ++bewaard;
        if (faalt)
            return schrijfuitkomst::mislukt(QStringLiteral("Het journaal kon niet worden geschreven."));
        // A refusal by the evening comes back as a failed write with its reason; otherwise the
        // outcome is that of the evening's own storing.
        return g ? g->opslag : schrijfuitkomst::mislukt(g.fout());
    }
};

// One HTTP answer taken apart. A status of 0 means that no complete answer arrived, which vraag
// returns in place of an answer.
struct antwoord {
    int status = 0;
    QByteArray koppen;
    QByteArray lijf;
    // The value of the first header with this name, in either case of letters. The lines are split
    // at the newline, and trimming takes away the carriage return left at the end. A missing
    // header and an empty one both give an empty value.
    QByteArray kop(const QByteArray& naam) const {
        for (const QByteArray& r : koppen.split('\n'))
            if (r.toLower().startsWith(naam.toLower() + ':'))
                return r.mid(naam.size() + 1).trimmed();
        return {};
    }
};

// Splits what came back into the answers in it.
std::vector<antwoord> ontleed(QByteArray b) {
    // An answer whose headers or body are not complete yet is left out, not reported as an error.
    // The caller can therefore run this again on the same growing buffer until enough answers are
    // in it.
    std::vector<antwoord> uit;
    while (true) {
        const qsizetype eind = b.indexOf("\r\n\r\n");
        if (eind < 0)
            break;
        antwoord a;
        a.koppen = b.left(eind);
        // The status line starts with "HTTP/1.1 ", nine characters, so the three digits of the
        // status begin at position 9.
        a.status = a.koppen.mid(9, 3).toInt();
        // Without a Content-Length the text is empty and converts to 0: the answer then counts as
        // having no body, and what follows is read as the next answer.
        const qsizetype lengte = a.kop("Content-Length").toLongLong();
        // The 4 is the length of the blank line that ends the headers. With headers of 120 bytes
        // and a body of 30, the answer is complete from 154 bytes on.
        if (b.size() < eind + 4 + lengte)
            break;
        a.lijf = b.mid(eind + 4, lengte);
        // Cutting off the answer just read puts the next one on the connection at the start of the
        // buffer, so that the fixed positions above hold for it too.
        b.remove(0, eind + 4 + lengte);
        uit.push_back(a);
    }
    return uit;
}

} // namespace

// Most tests send real requests over a socket with vraag or stuur and then look at bron, which
// holds what was stored. Where a restart or a bound file matters, a second zaalsite or a
// zaalbestand is used directly, or the command line program is started as a process of its own.
class tst_zaalserver : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void paden_data();
    void paden();
    void invoeraantafel();
    void weigeringen_data();
    void weigeringen();
    void lijfgrens();
    void herhaaldeverzending();
    void tweezenders();
    void nieuwecodes();
    void organisator();
    void levendscorebord();
    void grenzen();
    void trageklanten();
    void opdrachtregel();
    void eindronde();
    void teruggetrokken();
    void toernooiregel();
    void nietopgeslagen();
    void opdrachtregelfaalt();
    void codesnaherstart();
    void herhalinganders();
    void veldlinksvanorganisator();
    void organisatorbladen();
    void teamagenda();

private:
    // Sends `ruw` on a fresh connection and collects `aantal` answers (or what came before close).
    std::vector<antwoord> stuur(const QByteArray& ruw, int aantal = 1, quint16 poort = 0);
    antwoord vraag(const QByteArray& methode, const QString& pad, const QByteArray& lijf = {},
                   const QByteArray& soort = "application/x-www-form-urlencoded");
    QByteArray formulier(int link, int nr, const QString& s1, const QString& s2, const QString& id,
                         const QString& was = {});
    // Link 0 is the organiser, 1 and up are the fields. The code is asked of the site at each
    // call, so after vernieuw it is the new one; a test that needs the old code must keep it
    // beforehand.
    QString code(int link) { return site->codes().code(link); }
    // Starts the command line serving `pad` on a port the system picks; the port its links name
    // (0 when it printed none), what it printed in `uit`.
    quint16 serveer(QProcess& cli, const QString& pad, QByteArray& uit, quint16 poort = 0);
    // The small tournament written as a tournament file at `pad`.
    bool schrijfproef(const QString& pad) {
        toernooi t;
        t.wedstrijd.poules[0].teams = bron->s.teams[0];
        t.wedstrijd.aantalvelden = 2;
        t.schema = bron->s;
        return schrijftoernooi(pad, t).gelukt();
    }

    // Each of these three uses the one above it: the site holds a reference to the source, and the
    // server's handler calls the site. They are made in this order and taken down in the reverse.
    std::unique_ptr<proefbron> bron;
    std::unique_ptr<zaalsite> site;
    std::unique_ptr<zaalserver> server;
};

// Qt Test runs this before each test function and before each row of a data table, so no result,
// code or history entry passes from one row to the next.
void tst_zaalserver::init() {
    bron = std::make_unique<proefbron>();
    site = std::make_unique<zaalsite>(*bron);
    // A fixed clock, so that the time in the history can be compared to the second: invoeraantafel
    // expects 2026-12-24T20:14:03.
    site->klok = [] { return QDateTime(QDate(2026, 12, 24), QTime(20, 14, 3)); };
    server = std::make_unique<zaalserver>(
        [this](const httpverzoek& v, const QHostAddress& a) { return site->behandel(v, a); });
    // In milliseconds. Short, so that trageklanten does not wait long for its clients to be
    // dropped, yet long enough for it to tell a request served at once from one that waited for
    // the others.
    server->verzoektijd = 400;
    // Port 0 lets the system choose a free port, so that test runs side by side do not collide.
    // The port must then be asked with poort, as stuur does.
    QCOMPARE(server->start(QHostAddress::LocalHost, 0), QString());
    QVERIFY(server->poort() != 0);
}

void tst_zaalserver::cleanup() {
    // The server goes first, because its handler uses the site; the site goes before the source it
    // refers to.
    server.reset();
    site.reset();
    bron.reset();
}

std::vector<antwoord> tst_zaalserver::stuur(const QByteArray& ruw, int aantal, quint16 poort) {
    // What the socket's signals write to outlives the socket, which signals as it goes.
    QByteArray terug;
    // Lets the wait end as soon as the server closes, without sitting out the whole time when
    // fewer answers come than were asked for.
    bool dicht = false;
    QTcpSocket s;
    // A port of 0 stands for the server in this process; the tests of the command line pass the
    // port that serveer found.
    s.connectToHost(QHostAddress::LocalHost, poort ? poort : server->poort());
    connect(&s, &QTcpSocket::readyRead, &s, [&] { terug += s.readAll(); });
    connect(&s, &QTcpSocket::disconnected, &s, [&] { dicht = true; });
    // The waiting is done by qWaitFor, which keeps the event loop turning, since the slots
    // connected above run from it. When no connection is made the result is an empty list, so a
    // caller that takes front must be sure of an answer.
    if (!QTest::qWaitFor([&] { return s.state() == QAbstractSocket::ConnectedState; }, 2000))
        return {};
    s.write(ruw);
    (void)QTest::qWaitFor([&] { return dicht || int(ontleed(terug).size()) >= aantal; }, 3000);
    // After the time limit this still gives the complete answers received so far, which may be
    // fewer than asked.
    return ontleed(terug);
}

antwoord tst_zaalserver::vraag(const QByteArray& methode, const QString& pad, const QByteArray& lijf,
                               const QByteArray& soort) {
    QByteArray r = methode + ' ' + pad.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    // A POST gets its type and length even with an empty body, so that it is a complete request; a
    // GET without a body goes out without them.
    if (!lijf.isEmpty() || methode == "POST")
        r += "Content-Type: " + soort + "\r\nContent-Length: " + QByteArray::number(lijf.size()) + "\r\n";
    r += "\r\n" + lijf;
    const std::vector<antwoord> a = stuur(r);
    // No answer becomes status 0, so that the caller's comparison of the status fails with a clear
    // message where taking front of an empty list would be undefined.
    return a.empty() ? antwoord{} : a.front();
}

QByteArray tst_zaalserver::formulier(int link, int nr, const QString& s1, const QString& s2,
                                     const QString& id, const QString& was) {
    // The texts are percent-encoded because spaces and signs such as & would otherwise break up
    // the form. A score typed as " 21" travels as %2021 and reaches the site with its space. For
    // the organiser, link 0, the form says veld=0.
    const auto e = [](const QString& t) { return QUrl::toPercentEncoding(t); };
    return "code=" + e(code(link)) + "&veld=" + QByteArray::number(link) + "&nr=" + QByteArray::number(nr) +
           "&score1=" + e(s1) + "&score2=" + e(s2) + "&id=" + e(id) + "&was=" + e(was);
}

void tst_zaalserver::paden_data() {
    // In the paths @0, @1 and @2 stand for the codes of the organiser and the two fields. The real
    // codes are made per test, after this table, and are filled in by paden.
    QTest::addColumn<QByteArray>("methode");
    QTest::addColumn<QString>("pad");
    QTest::addColumn<int>("status");
    // -1: the field's own code, -2: another field's, -3: the organiser's.
    QTest::newRow("scorebord") << QByteArray("GET") << QStringLiteral("/") << 200;
    QTest::newRow("stijl") << QByteArray("GET") << QStringLiteral("/zaal.css") << 200;
    QTest::newRow("veldscript") << QByteArray("GET") << QStringLiteral("/veld.js") << 200;
    QTest::newRow("bordscript") << QByteArray("GET") << QStringLiteral("/bord.js") << 200;
    QTest::newRow("bordstijl") << QByteArray("GET") << QStringLiteral("/bord.css") << 200;
    QTest::newRow("veld eigen code") << QByteArray("GET") << QStringLiteral("/veld/1?code=@1") << 200;
    QTest::newRow("veld organisator") << QByteArray("GET") << QStringLiteral("/veld/2?code=@0") << 200;
    QTest::newRow("veld andere code") << QByteArray("GET") << QStringLiteral("/veld/1?code=@2") << 403;
    QTest::newRow("veld zonder code") << QByteArray("GET") << QStringLiteral("/veld/1") << 403;
    QTest::newRow("veld foute code") << QByteArray("GET")
                                     << QStringLiteral("/veld/1?code=00000000000000000000000000000000")
                                     << 403;
    // The field's right code with one character more. It must be refused, so a code has to match
    // over its whole length and not just at its start.
    QTest::newRow("veld code met staart") << QByteArray("GET") << QStringLiteral("/veld/1?code=@1a") << 403;
    QTest::newRow("organisator code met staart")
        << QByteArray("GET") << QStringLiteral("/organisator?code=@0%20") << 403;
    // The code belongs to field 1, but the answer is 404 and not 403: that the field does not
    // exist outweighs the code.
    QTest::newRow("veld acht") << QByteArray("GET") << QStringLiteral("/veld/8?code=@1") << 404;
    QTest::newRow("organisator") << QByteArray("GET") << QStringLiteral("/organisator?code=@0") << 200;
    QTest::newRow("organisator veldcode")
        << QByteArray("GET") << QStringLiteral("/organisator?code=@1") << 403;
    QTest::newRow("bestand") << QByteArray("GET") << QStringLiteral("/etc/passwd") << 404;
    QTest::newRow("omhoog") << QByteArray("GET") << QStringLiteral("/../zaal.css") << 404;
    // The percent signs spell zaal.css, a path that does exist, yet 404 is expected: paths are
    // compared as they were sent, without decoding.
    QTest::newRow("procent") << QByteArray("GET") << QStringLiteral("/%7a%61al.css") << 404;
    QTest::newRow("delete") << QByteArray("DELETE") << QStringLiteral("/") << 405;
    QTest::newRow("head") << QByteArray("HEAD") << QStringLiteral("/") << 405;
    QTest::newRow("put veld") << QByteArray("PUT") << QStringLiteral("/veld/1?code=@1") << 405;
    QTest::newRow("get uitslag") << QByteArray("GET") << QStringLiteral("/uitslag") << 405;
    QTest::newRow("post scorebord") << QByteArray("POST") << QStringLiteral("/") << 405;
    QTest::newRow("agenda") << QByteArray("GET") << QStringLiteral("/team/A01-Rood.ics") << 200;
    // The pool has four teams, so number 05 has no calendar, whatever name follows it.
    QTest::newRow("agenda onbekend") << QByteArray("GET") << QStringLiteral("/team/A05-Rood.ics") << 404;
    QTest::newRow("agenda zonder .ics") << QByteArray("GET") << QStringLiteral("/team/A01-Rood") << 404;
    QTest::newRow("agenda omhoog") << QByteArray("GET") << QStringLiteral("/team/../A01-Rood.ics") << 404;
    QTest::newRow("post agenda") << QByteArray("POST") << QStringLiteral("/team/A01-Rood.ics") << 405;
}

void tst_zaalserver::paden() {
    QFETCH(QByteArray, methode);
    QFETCH(QString, pad);
    QFETCH(int, status);
    // The codes consist of hexadecimal digits, so a code filled in for one mark cannot contain
    // another mark that a later turn would replace.
    for (int l = 0; l <= 2; ++l)
        pad.replace(QStringLiteral("@%1").arg(l), code(l));
    const antwoord a = vraag(methode, pad);
    QCOMPARE(a.status, status);
    // The headers from here on are expected on refusals as well as on pages that are served, which
    // is why they stand outside the checks per status.
    QVERIFY(!a.kop("Content-Security-Policy").isEmpty());
    QCOMPARE(a.kop("X-Content-Type-Options"), QByteArray("nosniff"));
    QCOMPARE(a.kop("Referrer-Policy"), QByteArray("no-referrer"));
    if (status == 403)
        QCOMPARE(a.lijf, (geentoegangtekst() + u'\n').toUtf8());
    // HTTP requires a 405 to name the methods that are allowed, in the Allow header.
    if (status == 405)
        QVERIFY(!a.kop("Allow").isEmpty());
    // Asking for a page stores nothing, and neither does a refused method, whatever code came with
    // it.
    QCOMPARE(bron->bewaard, 0);
}

void tst_zaalserver::invoeraantafel() {
    // Field 1 plays matches 1, 3 and 5: the page offers 1, then 3.
    antwoord a = vraag("GET", QStringLiteral("/veld/1?code=") + code(1));
    QCOMPARE(a.status, 200);
    QVERIFY(a.lijf.contains("Wedstrijd 1 \xc2\xb7 9:10"));
    QVERIFY(a.lijf.contains("name=\"nr\" value=\"1\""));
    // The form carries the match's key beside its number, so that a result sent after the schedule
    // changed can be told apart from one for the match now under that number; the row "ander
    // schema" below covers that case.
    QVERIFY(a.lijf.contains("name=\"wedstrijd\" value=\"1-1-2-1\""));
    QVERIFY(a.lijf.contains("<h2>Daarna</h2>\n<p>Wedstrijd 3"));
    QVERIFY(a.lijf.contains("&lt;b&gt;Blauw&lt;/b&gt;"));
    QVERIFY(!a.lijf.contains("<b>Blauw"));
    QVERIFY(a.kop("Content-Security-Policy").contains("script-src 'self'"));
    // The page shows the match that is next at this moment and carries a code, so a browser must
    // not keep a copy and show it again later.
    QCOMPARE(a.kop("Cache-Control"), QByteArray("no-store"));

    // The spaces around the two scores are meant: a phone's keyboard can add them, and 21-15 must
    // come out all the same.
    a = vraag("POST", QStringLiteral("/uitslag"),
              formulier(1, 1, QStringLiteral(" 21"), QStringLiteral("15 "), QStringLiteral("id-0001-aaaa")));
    QCOMPARE(a.status, 200);
    QVERIFY2(a.lijf.contains("Opgeslagen: wedstrijd 1, Rood \xe2\x80\x93 Wit 21-15."), a.lijf.constData());
    QVERIFY(a.lijf.contains("name=\"nr\" value=\"3\"")); // on to the next match
    QCOMPARE(bron->bewaard, 1);
    QCOMPARE(bron->u().at({1, 1, 2, 1}), (uitslag{21, 15}));
    // The last entry of the history says through which link, from which address, when and under
    // which id the result came. The link is recorded by its name and not by its code, as the
    // history is kept in the tournament file.
    const netwerkinvoer& n = bron->g().back();
    QCOMPARE(n.link, QStringLiteral("Veld 1"));
    QCOMPARE(n.adres, QStringLiteral("127.0.0.1"));
    QCOMPARE(n.tijd, QStringLiteral("2026-12-24T20:14:03"));
    QCOMPARE(n.id, QStringLiteral("id-0001-aaaa"));
    QVERIFY(!n.link.contains(code(1)));

    // Every match of the field entered: the page says so.
    for (const int nr : {3, 5})
        QCOMPARE(vraag("POST", QStringLiteral("/uitslag"),
                       formulier(1, nr, QStringLiteral("1"), QStringLiteral("0"),
                                 QStringLiteral("id-000%1-bbbb").arg(nr)))
                     .status,
                 200);
    // Matches 1, 3 and 5 are the whole plan of field 1, so after these three results the page has
    // no form left to offer.
    QVERIFY(vraag("GET", QStringLiteral("/veld/1?code=") + code(1))
                .lijf.contains("Alle wedstrijden op dit veld"));
}

void tst_zaalserver::weigeringen_data() {
    QTest::addColumn<QByteArray>("lijf");
    QTest::addColumn<QByteArray>("soort");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("tekst");
    // "@n" is field n's secret (0: the organiser's).
    const QByteArray goed = "veld=1&nr=1&score1=21&score2=15&id=abcdefgh12";
    const QByteArray form = "application/x-www-form-urlencoded";
    QTest::newRow("geen code") << goed << form << 403 << (geentoegangtekst() + u'\n').toUtf8();
    QTest::newRow("foute code") << "code=deadbeefdeadbeefdeadbeefdeadbeef&" + goed << form << 403
                                << (geentoegangtekst() + u'\n').toUtf8();
    // This code is valid, only for another field than the one match 1 is on. The answer may
    // therefore name the field it belongs to, where an unknown code gets just the general text.
    QTest::newRow("ander veld") << "code=@2&" + goed << form << 403 << QByteArray("hoort bij veld 2");
    QTest::newRow("code met staart") << "code=@1x&" + goed << form << 403
                                     << (geentoegangtekst() + u'\n').toUtf8();
    // The result in the way, 2-0, is put there by weigeringen before the request is sent. The
    // answer shows it with the team's name escaped.
    QTest::newRow("gespeeld")
        << QByteArray("code=@1&nr=3&score1=2&score2=1&id=abcdefgh12") << form << 409
        << QByteArray("heeft al een uitslag: wedstrijd 3, Rood \xe2\x80\x93 &lt;b&gt;Blauw&lt;/b&gt; 2-0.");
    // This row and the three after it keep the bounds of a score: whole numbers from 0 to 999, so
    // aa, 1000, -1 and 1.5 all get the same answer.
    QTest::newRow("letters") << QByteArray("code=@1&nr=1&score1=aa&score2=15&id=abcdefgh12") << form << 400
                             << QByteArray("hele getallen van 0 tot en met 999");
    QTest::newRow("te hoog") << QByteArray("code=@1&nr=1&score1=1000&score2=15&id=abcdefgh12") << form << 400
                             << QByteArray("hele getallen");
    QTest::newRow("negatief") << QByteArray("code=@1&nr=1&score1=-1&score2=15&id=abcdefgh12") << form << 400
                              << QByteArray("hele getallen");
    QTest::newRow("half") << QByteArray("code=@1&nr=1&score1=1.5&score2=15&id=abcdefgh12") << form << 400
                          << QByteArray("hele getallen");
    // Two empty scores mean clearing a result, which the organiser's link may do, as organisator
    // shows. From a field's link they are merely scores that are not numbers.
    QTest::newRow("leeg op veld") << QByteArray("code=@1&nr=1&score1=&score2=&id=abcdefgh12") << form << 400
                                  << QByteArray("hele getallen");
    QTest::newRow("geen id") << QByteArray("code=@1&nr=1&score1=21&score2=15") << form << 400
                             << QByteArray("niet compleet");
    // An id has to be of a plain form, so one with angle brackets is treated like a missing one.
    QTest::newRow("vreemd id") << QByteArray("code=@1&nr=1&score1=21&score2=15&id=<script>aaaa") << form
                               << 400 << QByteArray("niet compleet");
    QTest::newRow("geen wedstrijd") << QByteArray("code=@1&nr=99&score1=21&score2=15&id=abcdefgh12") << form
                                    << 400 << QByteArray("Wedstrijd &quot;99&quot; bestaat niet");
    // Number 1 exists, but its key is 1-1-2-1 and the form says 1-3-4-1: the sender was looking at
    // another schedule. That is a conflict, 409, and not a faulty form.
    QTest::newRow("ander schema") << QByteArray(
                                         "code=@1&nr=1&wedstrijd=1-3-4-1&score1=21&score2=15&id=abcdefgh12")
                                  << form << 409 << QByteArray("Het schema is intussen veranderd");
    QTest::newRow("beslissing in een poule")
        << QByteArray("code=@1&nr=1&score1=21&score2=21&beslissing1=3&beslissing2=1&id=abcdefgh12") << form
        << 400 << QByteArray("Wedstrijd 1: een beslissing (21-21 (3-1)) hoort alleen bij");
    // A decider needs both its numbers; with beslissing2 missing the level score 2-2 is not stored
    // without it either.
    QTest::newRow("halve beslissing")
        << QByteArray("code=@1&nr=1&score1=2&score2=2&beslissing1=3&id=abcdefgh12") << form << 400
        << QByteArray("De beslissing moet twee hele getallen");
    QTest::newRow("geen formulier") << "code=@1&" + goed << QByteArray("application/json") << 415
                                    << QByteArray("formulier");
    // The expected text is empty, and an empty text is contained in whatever comes back, so this
    // row checks the status alone.
    QTest::newRow("te groot") << "code=@1&" + goed + "&x=" + QByteArray(5000, 'x') << form << 413
                              << QByteArray();
}

void tst_zaalserver::weigeringen() {
    QFETCH(QByteArray, lijf);
    QFETCH(QByteArray, soort);
    QFETCH(int, status);
    QFETCH(QByteArray, tekst);
    bron->zet({1, 1, 3, 1}, {2, 0}); // match 3 played
    for (int l = 0; l <= 2; ++l)
        lijf.replace("@" + QByteArray::number(l), code(l).toLatin1());
    // A copy made after match 3 got its result, so that the comparison at the end covers both that
    // result and the absence of a new one.
    const uitslagen voor = bron->u();
    const antwoord a = vraag("POST", QStringLiteral("/uitslag"), lijf, soort);
    QCOMPARE(a.status, status);
    QVERIFY2(a.lijf.contains(tekst), a.lijf.constData());
    QCOMPARE(bron->bewaard, 0);
    QVERIFY(bron->u() == voor);
}

// The body's bound to the byte: a send of exactly that many bytes is stored, one byte more is
// refused and stores nothing.
void tst_zaalserver::lijfgrens() {
    const QByteArray f =
        formulier(1, 1, QStringLiteral("21"), QStringLiteral("15"), QStringLiteral("grens-12345678"));
    // The 3 is the length of "&x=", so the padding brings the body to the bound exactly. The wp::
    // is needed because the test function of the same name hides the constant inside this class.
    const QByteArray precies = f + "&x=" + QByteArray(wp::lijfgrens - f.size() - 3, 'x');
    QCOMPARE(precies.size(), wp::lijfgrens);
    // The refused send goes first and has the same id as the good one. That the second is then
    // stored shows that the refusal did not use up the id.
    const antwoord teveel = vraag("POST", QStringLiteral("/uitslag"), precies + 'x');
    QCOMPARE(teveel.status, 413);
    QCOMPARE(bron->bewaard, 0);
    const antwoord goed = vraag("POST", QStringLiteral("/uitslag"), precies);
    QCOMPARE(goed.status, 200);
    QCOMPARE(bron->bewaard, 1);
}

void tst_zaalserver::herhaaldeverzending() {
    const QByteArray f =
        formulier(2, 2, QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("herhaal-12345678"));
    const antwoord eerste = vraag("POST", QStringLiteral("/uitslag"), f);
    // The same form and the same id, as when a phone got no answer and sends again. It must get
    // the same good news without a second entry in the history.
    const antwoord tweede = vraag("POST", QStringLiteral("/uitslag"), f);
    QCOMPARE(eerste.status, 200);
    QCOMPARE(tweede.status, 200);
    QCOMPARE(bron->bewaard, 1);
    QVERIFY(tweede.lijf.contains("Opgeslagen: wedstrijd 2"));
    // After a restart the history in the file still knows the id.
    zaalsite nieuw(*bron);
    // The request is handed to the new site directly, since the server in this test still belongs
    // to the old one. The code comes from the new site's own set, and the result is recognised by
    // the id that the source's history holds.
    httpverzoek v;
    v.methode = "POST";
    v.pad = "/uitslag";
    v.koppen = {{"content-type", "application/x-www-form-urlencoded"}};
    v.lijf = "code=" + nieuw.codes().code(2).toLatin1() + "&nr=2&score1=3&score2=1&id=herhaal-12345678";
    const httpantwoord a = nieuw.behandel(v, QHostAddress::LocalHost);
    QCOMPARE(a.status, 200);
    QVERIFY(a.lijf.contains("al opgeslagen"));
    QCOMPARE(bron->bewaard, 1);
}

void tst_zaalserver::tweezenders() {
    // Both phones show match 2 open and send before either has an answer.
    QByteArray terug[2];
    QTcpSocket a, b;
    QTcpSocket* s[2] = {&a, &b};
    for (int i = 0; i < 2; ++i) {
        connect(s[i], &QTcpSocket::readyRead, s[i], [&, i] { terug[i] += s[i]->readAll(); });
        s[i]->connectToHost(QHostAddress::LocalHost, server->poort());
    }
    // Both connections must stand before either sends, otherwise the first result could be handled
    // before the second phone is there at all.
    QVERIFY(QTest::qWaitFor([&] {
        return a.state() == QAbstractSocket::ConnectedState && b.state() == QAbstractSocket::ConnectedState;
    }));
    // The scores differ, 10-5 and 11-5, and so do the ids, so neither can pass for a repeat of the
    // other.
    for (int i = 0; i < 2; ++i) {
        const QByteArray f = formulier(2, 2, QString::number(10 + i), QStringLiteral("5"),
                                       QStringLiteral("zender-%1-abcdef").arg(i));
        s[i]->write(
            "POST /uitslag HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
            QByteArray::number(f.size()) + "\r\n\r\n" + f);
    }
    // The requests do not ask to close the connection, so the wait is for one complete answer on
    // each and not for the end of it.
    QVERIFY(QTest::qWaitFor([&] { return ontleed(terug[0]).size() == 1 && ontleed(terug[1]).size() == 1; }));
    const antwoord x = ontleed(terug[0]).front(), y = ontleed(terug[1]).front();
    QCOMPARE(bron->bewaard, 1);
    const uitslag opgeslagen = bron->u().at({1, 3, 4, 1});
    // Which of the two is handled first is not fixed. The answers are put in order by their
    // status, and the refused phone must be shown the score that was stored, whichever it was.
    const antwoord& eerste = x.status == 200 ? x : y;
    const antwoord& tweede = x.status == 200 ? y : x;
    QCOMPARE(eerste.status, 200);
    QCOMPARE(tweede.status, 409);
    QVERIFY(tweede.lijf.contains(uitslagtekst(opgeslagen).toUtf8()));
}

void tst_zaalserver::nieuwecodes() {
    const QString oud = QStringLiteral("/veld/1?code=") + code(1);
    QCOMPARE(vraag("GET", oud).status, 200);
    // Both old codes are read before vernieuw, because code gives the new ones afterwards.
    const QString oudeorganisator = code(0);
    site->codes().vernieuw();
    QCOMPARE(vraag("GET", oud).status, 403);
    QCOMPARE(vraag("GET", QStringLiteral("/organisator?code=") + oudeorganisator).status, 403);
    QCOMPARE(vraag("GET", QStringLiteral("/veld/1?code=") + code(1)).status, 200);
    QCOMPARE(code(1).size(), 32);
    QVERIFY(code(1) != code(2) && code(1) != code(0));
}

void tst_zaalserver::organisator() {
    bron->zet({1, 1, 2, 1}, {21, 15});
    // Changing a stored result: only with what the page showed.
    antwoord a = vraag("POST", QStringLiteral("/uitslag"),
                       formulier(0, 1, QStringLiteral("15"), QStringLiteral("21"),
                                 QStringLiteral("org-000000001"), QStringLiteral("21-15")));
    QCOMPARE(a.status, 200);
    QCOMPARE(bron->u().at({1, 1, 2, 1}), (uitslag{15, 21}));
    QCOMPARE(bron->g().back().link, QStringLiteral("Organisator"));
    a = vraag("POST", QStringLiteral("/uitslag"),
              formulier(0, 1, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("org-000000002"),
                        QStringLiteral("21-15")));
    // The form still says that the page showed 21-15, while 15-21 is stored by now. Without this
    // check the organiser would overwrite a change that the page had not shown.
    QCOMPARE(a.status, 409);
    QVERIFY(a.lijf.contains("intussen gewijzigd: nu 15-21"));
    // Two empty scores clear it; the history says so.
    a = vraag("POST", QStringLiteral("/uitslag"),
              formulier(0, 1, {}, {}, QStringLiteral("org-000000003"), QStringLiteral("15-21")));
    QCOMPARE(a.status, 200);
    QVERIFY(!bron->u().count({1, 1, 2, 1}));
    QVERIFY(!bron->g().back().score);
    // The change and the clearing count; the refused one in between never reached the source.
    QCOMPARE(bron->bewaard, 2);
    // The organiser's page lists the history, newest first.
    a = vraag("GET", QStringLiteral("/organisator?code=") + code(0));
    QVERIFY(a.lijf.contains("Via het netwerk"));
    // The clearing came last, so its row must stand above that of 15-21. The closing tags tie the
    // score to the end of a history row, since the same score could be elsewhere on the page.
    QVERIFY(a.lijf.indexOf("gewist") < a.lijf.indexOf("15-21</td></tr>"));
}

void tst_zaalserver::levendscorebord() {
    antwoord a = vraag("GET", QStringLiteral("/"));
    QCOMPARE(a.status, 200);
    // The page is renewed by its script and not by reloading as a whole, so the refresh tag must
    // be absent.
    QVERIFY(!a.lijf.contains("http-equiv=\"refresh\""));
    QVERIFY(a.lijf.contains("<script src=\"/bord.js\" defer></script>"));
    QVERIFY(!a.lijf.contains("<b>Blauw"));
    // The policy names the page's own style by its hash, and nothing from elsewhere.
    const QByteArray beleid = a.kop("Content-Security-Policy");
    // The 7 is the length of the opening tag. A browser hashes exactly the bytes between the tags,
    // so one space more or less here would give another hash.
    const qsizetype b = a.lijf.indexOf("<style>") + 7;
    const QByteArray stijl = a.lijf.mid(b, a.lijf.indexOf("</style>") - b);
    QVERIFY(beleid.contains("'sha256-" +
                            QCryptographicHash::hash(stijl, QCryptographicHash::Sha256).toBase64() + "'"));
    QVERIFY(beleid.contains("script-src 'self'"));
    QVERIFY(!beleid.contains("unsafe-inline"));
    const QByteArray etag = a.kop("ETag");
    QVERIFY(!etag.isEmpty());
    // Asks for the scoreboard as a browser does that still has the version e: 304 when that is the
    // current one, otherwise 200 with the page.
    const auto metetag = [&](const QByteArray& e) {
        return stuur("GET / HTTP/1.1\r\nIf-None-Match: " + e + "\r\nConnection: close\r\n\r\n").front();
    };
    QCOMPARE(metetag(etag).status, 304);
    // A result stored: the board is new.
    QCOMPARE(
        vraag("POST", QStringLiteral("/uitslag"),
              formulier(1, 1, QStringLiteral("21"), QStringLiteral("3"), QStringLiteral("bord-00000001")))
            .status,
        200);
    // The old version is offered again after a result came in. It must be answered with a new page
    // under a new ETag, or the board in the hall would stay as it was.
    const antwoord na = metetag(etag);
    QCOMPARE(na.status, 200);
    QVERIFY(na.kop("ETag") != etag);
    QVERIFY(na.lijf != a.lijf);
    // The window's changes count too.
    site->bijgewerkt();
    // Nothing was stored since the last request, so it is bijgewerkt alone that makes the version
    // offered here out of date.
    QCOMPARE(metetag(na.kop("ETag")).status, 200);
}

void tst_zaalserver::grenzen() {
    // Headers beyond the bound: refused and closed, before they are all read.
    std::vector<antwoord> a = stuur("GET / HTTP/1.1\r\nX: " + QByteArray(9000, 'a') + "\r\n\r\n");
    QCOMPARE(a.size(), std::size_t(1));
    QCOMPARE(a.front().status, 431);
    // The body announced here is not sent at all: the refusal must come from the length in the
    // headers, without waiting for the bytes.
    a = stuur("GET / HTTP/1.1\r\nContent-Length: 999999\r\n\r\n");
    QCOMPARE(a.front().status, 413);
    a = stuur("GET / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n");
    QCOMPARE(a.front().status, 501);
    a = stuur("GET / HTTP/2.0\r\n\r\n");
    QCOMPARE(a.front().status, 505);
    // The space after 01 ends the escape in the C++ text, so that one control character is sent in
    // the path.
    a = stuur("GET /\x01 HTTP/1.1\r\n\r\n");
    QCOMPARE(a.front().status, 400);
    a = stuur("rubbish\r\n\r\n");
    QCOMPARE(a.front().status, 400);
    // Two requests on one connection, both answered in order.
    a = stuur("GET /zaal.css HTTP/1.1\r\n\r\nGET /nergens HTTP/1.1\r\n\r\n", 2);
    // Both requests went out in one write. The two answers must come back apart and in the order
    // asked: the style sheet first, then the 404.
    QCOMPARE(a.size(), std::size_t(2));
    QCOMPARE(a[0].status, 200);
    QCOMPARE(a[1].status, 404);
}

void tst_zaalserver::trageklanten() {
    // A silent client, one halfway through its headers and one with half a body: all dropped after
    // the request time, while another is served meanwhile.
    bool dicht[3] = {false, false, false};
    // Declared before the sockets, as is dicht, because the slots connected below write to them
    // and the sockets can still signal while they are destroyed.
    QByteArray terug;
    QTcpSocket stil, half, lijf;
    QTcpSocket* s[3] = {&stil, &half, &lijf};
    for (int i = 0; i < 3; ++i) {
        connect(s[i], &QTcpSocket::disconnected, s[i], [&dicht, i] { dicht[i] = true; });
        s[i]->connectToHost(QHostAddress::LocalHost, server->poort());
    }
    connect(&lijf, &QTcpSocket::readyRead, &lijf, [&] { terug += lijf.readAll(); });
    QVERIFY(QTest::qWaitFor([&] {
        return std::all_of(std::begin(s), std::end(s),
                           [](QTcpSocket* x) { return x->state() == QAbstractSocket::ConnectedState; });
    }));
    half.write("GET / HTTP/1.1\r\nHost: x");
    // Five of the hundred bytes announced, so the server knows that a request is coming and can
    // answer it when the time is up; that is why this socket alone is read.
    lijf.write("POST /uitslag HTTP/1.1\r\nContent-Length: 100\r\n\r\ncode=");
    QElapsedTimer t;
    t.start();
    QCOMPARE(vraag("GET", QStringLiteral("/")).status, 200);
    // Well under the 400 ms of verzoektijd, so this answer cannot have waited until the slow
    // clients were dropped.
    QVERIFY(t.elapsed() < 300);
    QVERIFY(QTest::qWaitFor([&] { return dicht[0] && dicht[1] && dicht[2]; }, 3000));
    // The clients must get their time and not be dropped early. The margin of 100 ms is there
    // because their time may have begun before this timer did.
    QVERIFY(t.elapsed() >= 300);
    QVERIFY(terug.startsWith("HTTP/1.1 408"));
    QCOMPARE(bron->bewaard, 0);
}

// The command line serves a tournament file until SIGTERM, and everything sent is in the file.
void tst_zaalserver::opdrachtregel() {
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("avond.toernooi"));
    QVERIFY(schrijfproef(pad));
    QProcess cli;
    QByteArray uit;
    const quint16 poort = serveer(cli, pad, uit);
    QVERIFY2(poort != 0, uit.constData());
    // The printed address must name the very port that is served. The captured part is the path
    // with its code, from which the text after the equals sign is taken below.
    const QRegularExpression veld1(
        QStringLiteral("Veld 1: http://127\\.0\\.0\\.1:%1(/veld/1\\?code=[0-9a-f]{32})\n").arg(poort));
    const QRegularExpressionMatch m = veld1.match(QString::fromUtf8(uit));
    QVERIFY2(m.hasMatch(), uit.constData());
    QVERIFY(uit.contains("Scorebord: http://127.0.0.1:" + QByteArray::number(poort) + "/\n"));
    QVERIFY(uit.contains("Organisator: "));
    const QByteArray code = m.captured(1).section(QLatin1Char('='), 1).toLatin1();
    // The form does without veld, as the code already says which field sends it.
    const QByteArray f = "code=" + code + "&nr=1&score1=21&score2=15&id=cli-00000001";
    const std::vector<antwoord> a = stuur(
        "POST /uitslag HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
            QByteArray::number(f.size()) + "\r\nConnection: close\r\n\r\n" + f,
        1, poort);
    QCOMPARE(a.size(), std::size_t(1));
    QCOMPARE(a.front().status, 200);
    cli.terminate(); // SIGTERM
    QVERIFY(cli.waitForFinished(5000));
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QCOMPARE(cli.exitCode(), 0);
    const leesuitkomst<toernooi> terug = leestoernooimetjournaal(pad);
    QVERIFY2(terug.gelukt(), qPrintable(terug.fout()));
    QCOMPARE(terug->uitslag.at({1, 1, 2, 1}), (uitslag{21, 15}));
    QCOMPARE(terug->netwerk.size(), std::size_t(1));
    QCOMPARE(terug->netwerk[0].link, QStringLiteral("Veld 1"));
    QCOMPARE(terug->netwerk[0].adres, QStringLiteral("127.0.0.1"));
    QCOMPARE(terug->netwerk[0].id, QStringLiteral("cli-00000001"));
    // After a proper stop the journal is gone, so the result read above came from the tournament
    // file itself.
    QVERIFY(!QFile::exists(pad + QStringLiteral(".journaal")));
}

// Final-round results sent over the network into a bound tournament file: through the entry path
// (the schedule's names follow, a corrected winner drops what no longer holds), the decider kept,
// and every entry in the journal after a crash and in the file written whole.
void tst_zaalserver::eindronde() {
    QTemporaryDir map;
    QVERIFY(map.isValid());
    const QString pad = map.filePath(QStringLiteral("eindronde.toernooi"));
    toernooi t;
    speelschema s = proef::poules({3, 3});
    proef::speelpoules(s, t.uitslag);
    // Two pools of three, all played, with a final round after them. The matches used below are
    // the two semi-finals, the final and the one for third place.
    const leesuitkomst<speelschema> z =
        zeteindronde(s, {2, std::nullopt, eindplaatsen::derde}, {}, 2, t.uitslag, t.punten);
    QVERIFY2(z, qPrintable(z.fout()));
    t.schema = *z;
    t.wedstrijd.aantalpoules = 2;
    t.wedstrijd.aantalvelden = 2;
    for (std::size_t p = 0; p < 2; ++p)
        t.wedstrijd.poules[p].teams = t.schema->teams[p];
    QVERIFY(schrijftoernooi(pad, t).gelukt());

    zaalbestand b;
    QVERIFY(b.open(pad).gelukt());
    // The wp:: is needed here: inside this class the plain name means the test function eindronde.
    const wp::eindronde e = berekeneindronde(*b.avond().schema(), b.avond().uitslag(), b.avond().punten());
    std::map<QString, wedstrijdsleutel> wedstrijd;
    std::map<QString, int> nummer;
    for (const eindwedstrijd& w : e.wedstrijden)
        if (w.echt) {
            // The round's text and the index within the round, which gives HF0, HF1, F0 and 3/40;
            // the last is round 3/4, index 0. Matches that are not echt are passed over and have
            // no name here.
            const QString naam = rondetekst(w.beste, w.grootte) + QString::number(w.index);
            wedstrijd[naam] = w.sleutel();
            nummer[naam] = w.nr;
        }
    // Stores directly in the file, past the pages. The minute of the time is the last character of
    // the id, so id-3 was sent at 21:03 and the entries of the history differ in time.
    const auto stuur = [&](const QString& m, const std::optional<uitslag>& score, const QString& id) {
        return b.bewaar({QStringLiteral("2026-12-24T21:0%1:00").arg(id.right(1)),
                         QStringLiteral("Organisator"), QStringLiteral("127.0.0.1"), wedstrijd.at(m), score,
                         id});
    };
    // Reads the schedule anew at each call, so that it shows the teams as they are after the last
    // result. Row n-1 belongs to match n.
    const auto cel = [&](const QString& m, int kolom) {
        return kaal(b.avond().schema()->rijen[std::size_t(nummer.at(m) - 1)][std::size_t(kolom)]);
    };
    // A field's page of a final-round match: headed by its round, the decider's boxes with its
    // teams; while its teams are not known, no form but where they come from.
    zaalsite site(b);
    // A page shows the next open match of its field and not a chosen one, so this shows match m
    // only while m is the first without a result there. The organiser's code opens both fields.
    const auto veldpagina = [&](const QString& m) {
        httpverzoek v;
        v.methode = "GET";
        v.pad = "/veld/" + cel(m, 4).toLatin1();
        v.query = "code=" + site.codes().code(0).toLatin1();
        return site.behandel(v, QHostAddress::LocalHost).lijf;
    };
    QByteArray p = veldpagina(QStringLiteral("HF0"));
    QVERIFY2(
        p.contains(QStringLiteral("Wedstrijd %1 \u00b7 ").arg(nummer.at(QStringLiteral("HF0"))).toUtf8() +
                   cel(QStringLiteral("HF0"), 2).toUtf8() + " \xc2\xb7 HF \xc2\xb7 Veld"),
        p.constData());
    QVERIFY(p.contains("name=\"beslissing1\""));
    // A1 - B2 level, B2 through on the decider; B1 beats A2.
    QVERIFY(stuur(QStringLiteral("HF0"), uitslag{2, 2, 1, 3}, QStringLiteral("id-1")).gelukt());
    // The match after the semi-final on its field waits for the other semi-final.
    const QString daarna = cel(QStringLiteral("F0"), 4) == cel(QStringLiteral("HF0"), 4)
                               ? QStringLiteral("F0")
                               : QStringLiteral("3/40");
    // Makes sure that the match chosen is on the field of the semi-final just played, because the
    // page asked for below is that field's.
    QCOMPARE(cel(daarna, 4), cel(QStringLiteral("HF0"), 4));
    p = veldpagina(daarna);
    QVERIFY2(p.contains("nog niet bekend"), p.constData());
    QVERIFY(!p.contains("name=\"score1\""));
    QVERIFY(stuur(QStringLiteral("HF1"), uitslag{3, 0}, QStringLiteral("id-2")).gelukt());
    QCOMPARE(cel(QStringLiteral("F0"), 5), QStringLiteral("B2"));
    QCOMPARE(cel(QStringLiteral("F0"), 6), QStringLiteral("B1"));
    QCOMPARE(cel(QStringLiteral("3/40"), 5), QStringLiteral("A1"));
    QVERIFY(stuur(QStringLiteral("F0"), uitslag{1, 0}, QStringLiteral("id-3")).gelukt());
    // Equal without a decider is refused and changes nothing.
    QVERIFY(!stuur(QStringLiteral("3/40"), uitslag{1, 1}, QStringLiteral("id-4")).gelukt());
    // Three were stored; the refused draw leaves no entry in the history.
    QCOMPARE(b.avond().netwerk().size(), std::size_t(3));
    // The decider the other way: A1 goes through, the final no longer holds its teams.
    QVERIFY(stuur(QStringLiteral("HF0"), uitslag{2, 2, 3, 1}, QStringLiteral("id-5")).gelukt());
    // The final's 1-0 was between B2 and B1. With A1 through in place of B2 that score belongs to
    // a match that no longer exists.
    QVERIFY(!b.avond().uitslag().contains(wedstrijd.at(QStringLiteral("F0"))));
    QCOMPARE(cel(QStringLiteral("F0"), 5), QStringLiteral("A1"));
    // The correction is the fourth entry. Dropping the final's result neither adds an entry nor
    // removes the one made when it was sent.
    QCOMPARE(b.avond().netwerk().size(), std::size_t(4));

    // As after a crash: the file with its journal.
    const leesuitkomst<toernooi> journaal = leestoernooimetjournaal(pad);
    // The file is still open in b and has not been closed, so what is read here must come from the
    // file as it was plus the journal beside it.
    QVERIFY2(journaal, qPrintable(journaal.fout()));
    QCOMPARE(journaal->uitslag, b.avond().uitslag());
    QCOMPARE(journaal->netwerk, b.avond().netwerk());
    QCOMPARE(journaal->schema->rijen, b.avond().schema()->rijen);

    // Written whole.
    const uitslagen eind = b.avond().uitslag();
    // Copies, because b is closed before the file is compared with them.
    const netwerkgeschiedenis geschiedenis = b.avond().netwerk();
    QVERIFY(b.sluit().gelukt());
    const leesuitkomst<toernooi> heel = leestoernooimetjournaal(pad);
    QVERIFY2(heel, qPrintable(heel.fout()));
    QCOMPARE(heel->uitslag, eind);
    QCOMPARE(heel->netwerk, geschiedenis);
    // The history keeps what was sent at the time: its first entry still has the decider 1-3,
    // although the result itself was corrected to 3-1.
    QCOMPARE(heel->netwerk.front().score, (std::optional<uitslag>{uitslag{2, 2, 1, 3}}));
}

// A result from the network that makes a withdrawn team's final-round match known forfeits it, in
// the journal with the result.
void tst_zaalserver::teruggetrokken() {
    QTemporaryDir map;
    QVERIFY(map.isValid());
    const QString pad = map.filePath(QStringLiteral("terug.toernooi"));
    toernooi t;
    t.schema = proef::halvefinales(t.uitslag);
    t.wedstrijd.aantalpoules = 2;
    for (std::size_t p = 0; p < 2; ++p)
        t.wedstrijd.poules[p].teams = t.schema->teams[p];
    // A1 withdraws: its semi-final against B2 is forfeited at once.
    const leesuitkomst<terugtrekgevolg> g = trekterug(*t.schema, t.uitslag, t.punten, 1, 1, {1, 0});
    QVERIFY2(g, qPrintable(g.fout()));
    // One forfeit and not two: the match for third place has no known opponent yet, so it cannot
    // be forfeited until the other semi-final is played.
    QCOMPARE(g->reglementair.size(), std::size_t(1));
    QVERIFY(schrijftoernooi(pad, t).gelukt());

    zaalbestand b;
    QVERIFY(b.open(pad).gelukt());
    const wp::eindronde e = berekeneindronde(*b.avond().schema(), b.avond().uitslag(), b.avond().punten());
    // These point into the matches of e, which must stay unchanged for as long as they are used.
    const eindwedstrijd *andere = nullptr, *derde = nullptr;
    for (const eindwedstrijd& w : e.wedstrijden) {
        // A size of 4 marks the semi-finals; the one that was not forfeited is the one still to
        // play. Further on, a beste of 3 marks the match for third place.
        if (w.echt && w.grootte == 4 && w.sleutel() != g->reglementair[0].sleutel)
            andere = &w;
        if (w.echt && w.beste == 3)
            derde = &w;
    }
    QVERIFY(andere && derde);
    QVERIFY(!b.avond().uitslag().contains(derde->sleutel()));
    QVERIFY(b.bewaar({QStringLiteral("2026-12-24T21:00:00"), QStringLiteral("Organisator"),
                      QStringLiteral("127.0.0.1"), andere->sleutel(), uitslag{3, 0}, QStringLiteral("id-1")})
                .gelukt());
    // A1 meets the loser for third place: it loses that one too, and a crash keeps it.
    const wp::eindronde na = berekeneindronde(*b.avond().schema(), b.avond().uitslag(), b.avond().punten());
    // The final round is worked out again, since e still shows the state before the result was
    // sent; the match is then looked up by its key.
    const eindwedstrijd* w = eindwedstrijdvan(na, derde->sleutel());
    QVERIFY(w && w->score && w->winnaar >= 0);
    // The winner is side 0 or 1, so 1 minus the winner is the loser: with side 0 winning, team[1]
    // must be pool 1, team 1.
    QVERIFY(w->team[std::size_t(1 - w->winnaar)] == (eindteam{1, 1}));
    const leesuitkomst<toernooi> journaal = leestoernooimetjournaal(pad);
    QVERIFY2(journaal, qPrintable(journaal.fout()));
    QCOMPARE(journaal->uitslag, b.avond().uitslag());
    // The withdrawal is kept with its forfeit score of 1-0, so that a file read back after a crash
    // can still forfeit matches that become known later.
    QCOMPARE(journaal->schema->teruggetrokken, (std::vector<terugtrekking>{{1, 1, {1, 0}}}));
    QVERIFY(b.sluit().gelukt());
}

// The tournament's name and date under the pages' headings and in the scoreboard's, escaped;
// without one, no such line.
void tst_zaalserver::toernooiregel() {
    const QString veld = QStringLiteral("/veld/1?code=") + code(1);
    const QString organisator = QStringLiteral("/organisator?code=") + code(0);
    for (const QString& pad : {veld, organisator, QStringLiteral("/")})
        QVERIFY2(!vraag("GET", pad).lijf.contains("class=\"toernooi\""), qPrintable(pad));
    bron->regel = QStringLiteral("<i>Zomer</i>, 24 december 2026");
    // The line was changed in the source directly, after the first loop had already asked for the
    // scoreboard. The site has to be told, so that the board is made anew.
    site->bijgewerkt();
    for (const QString& pad : {veld, organisator, QStringLiteral("/")}) {
        const antwoord a = vraag("GET", pad);
        QCOMPARE(a.status, 200);
        QVERIFY2(a.lijf.contains("&lt;i&gt;Zomer&lt;/i&gt;, 24 december 2026</"), qPrintable(pad));
        QVERIFY(!a.lijf.contains("<i>Zomer"));
    }
}

quint16 tst_zaalserver::serveer(QProcess& cli, const QString& pad, QByteArray& uit, quint16 poort) {
    // The user's data folder (the codes kept between runs) beside the file, never the user's own.
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    // The folder lies inside the test's own temporary folder. Two runs on the same file share it,
    // which is how codesnaherstart finds the codes again.
    omgeving.insert(QStringLiteral("XDG_DATA_HOME"),
                    QFileInfo(pad).absolutePath() + QStringLiteral("/gebruiker"));
    cli.setProcessEnvironment(omgeving);
    cli.start(QStringLiteral(WP_CLI),
              {QStringLiteral("--serveer"), QStringLiteral("--adres"), QStringLiteral("127.0.0.1"),
               QStringLiteral("--poort"), QString::number(poort), pad});
    static const QRegularExpression bord(QStringLiteral("Scorebord: http://127\\.0\\.0\\.1:([0-9]+)/\n"));
    // Waits for the word that the program prints about stopping, or for its end. What the callers
    // look up in uit, such as the links, must therefore be printed before that word.
    const bool gestart = QTest::qWaitFor(
        [&] {
            // Added and not replaced, as the output may arrive in several pieces with a link cut
            // in two.
            uit += cli.readAllStandardOutput();
            return uit.contains("Stoppen") || cli.state() == QProcess::NotRunning;
        },
        10000);
    const QRegularExpressionMatch m = bord.match(QString::fromUtf8(uit));
    return gestart && m.hasMatch() ? quint16(m.captured(1).toUInt()) : 0;
}

void tst_zaalserver::opdrachtregelfaalt() {
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("avond.toernooi"));
    QVERIFY(schrijfproef(pad));
    const QString reserve = map.filePath(QStringLiteral("reserve.toernooi"));
    QVERIFY(QFile::copy(pad, reserve));

    // No journal can be made beside the file (a folder stands under its name): not served at all.
    QVERIFY(QDir(map.path()).mkdir(QStringLiteral("avond.toernooi.journaal")));
    {
        QProcess cli;
        QByteArray uit;
        // Port 0 here means that no scoreboard address was printed, so nothing was offered to the
        // hall.
        QCOMPARE(serveer(cli, pad, uit), quint16(0));
        // The process may have ended during serveer already, and waitForFinished gives false for
        // one that is not running.
        QVERIFY(cli.state() == QProcess::NotRunning || cli.waitForFinished(5000));
        QCOMPARE(cli.exitCode(), 2);
        const QByteArray fout = cli.readAllStandardError();
        QVERIFY2(fout.contains("journaal") && fout.contains("avond.toernooi.journaal"), fout.constData());
        QVERIFY(!uit.contains("Scorebord:"));
    }
    QVERIFY(QDir(map.path()).rmdir(QStringLiteral("avond.toernooi.journaal")));

    // A backup copied over the file while it is served: the phone is told the result is not
    // stored, the stop claims nothing it did not do, and the exit status says a write failed.
    QProcess cli;
    QByteArray uit;
    const quint16 poort = serveer(cli, pad, uit);
    QVERIFY2(poort != 0, uit.constData());
    static const QRegularExpression veld1(QStringLiteral("/veld/1\\?code=([0-9a-f]{32})"));
    const QByteArray code = veld1.match(QString::fromUtf8(uit)).captured(1).toLatin1();
    // QFile::copy does not write over a file that exists, so the served file has to go first. What
    // then stands under its name is another file than the one the program opened.
    QVERIFY(QFile::remove(pad));
    QVERIFY(QFile::copy(reserve, pad));
    const QByteArray f = "code=" + code + "&nr=1&score1=21&score2=7&id=cli-00000002";
    const std::vector<antwoord> a = stuur(
        "POST /uitslag HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
            QByteArray::number(f.size()) + "\r\nConnection: close\r\n\r\n" + f,
        1, poort);
    QCOMPARE(a.size(), std::size_t(1));
    // A 503 and not a 200, so that the phone does not take the result for stored.
    QCOMPARE(a.front().status, 503);
    QVERIFY(a.front().lijf.contains("Niet opgeslagen: wedstrijd 1"));
    cli.terminate();
    QVERIFY(cli.waitForFinished(5000));
    // The message about the stop is printed after serveer returned, so the rest of the output is
    // added before it is searched.
    uit += cli.readAllStandardOutput();
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QCOMPARE(cli.exitCode(), 2);
    QVERIFY2(!uit.contains("alles is opgeslagen"), uit.constData());
    QVERIFY2(uit.contains("NIET opgeslagen"), (uit + "|" + cli.readAllStandardError()).constData());
    // The backup is as it was.
    QFile b(pad), r(reserve);
    // Compared byte for byte: the program must not have written its own state over the copy that
    // was put back.
    QVERIFY(b.open(QIODevice::ReadOnly) && r.open(QIODevice::ReadOnly));
    QCOMPARE(b.readAll(), r.readAll());
}

void tst_zaalserver::codesnaherstart() {
    // Served, stopped and served again: every printed link still works, on the same address and
    // port; the tournament file keeps only verifiers, the codes are in a file only the user reads.
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("avond.toernooi"));
    QVERIFY(schrijfproef(pad));
    static const QRegularExpression link(QStringLiteral("^(Organisator|Veld [12]): (http://\\S+)$"),
                                         QRegularExpression::MultilineOption);
    // From the name of a link to its whole address. A std::map, so that the links of two runs can
    // be compared in one go.
    const auto links = [](const QByteArray& uit) {
        std::map<QString, QString> l;
        for (auto it = link.globalMatch(QString::fromUtf8(uit)); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            l[m.captured(1)] = m.captured(2);
        }
        return l;
    };
    const auto status = [this](quint16 poort, const QString& url) {
        const QString pad = url.mid(url.indexOf(QLatin1Char('/'), 7));
        const std::vector<antwoord> a =
            stuur("GET " + pad.toLatin1() + " HTTP/1.1\r\nConnection: close\r\n\r\n", 1, poort);
        return a.empty() ? 0 : a.front().status;
    };
    const auto stop = [](QProcess& cli) {
        cli.terminate();
        return cli.waitForFinished(5000) && cli.exitCode() == 0;
    };
    // Kept outside the block, because both later runs must serve the same links on the same port.
    std::map<QString, QString> eerst;
    quint16 poort = 0;
    {
        QProcess cli;
        QByteArray uit;
        poort = serveer(cli, pad, uit);
        QVERIFY2(poort != 0, uit.constData());
        eerst = links(uit);
        QCOMPARE(eerst.size(), std::size_t(3));
        // While served the file says so, where, and under which verifiers.
        QVERIFY(QTest::qWaitFor([&] { return leestoernooimetjournaal(pad)->zaal.bezig; }, 3000));
        QVERIFY(stop(cli));
    }
    const leesuitkomst<toernooi> t = leestoernooimetjournaal(pad);
    QVERIFY2(t, qPrintable(t.fout()));
    // One for each field there can be and one for the organiser, also when the tournament uses two
    // fields.
    QCOMPARE(t->zaal.verificaties.size(), maxvelden + 1);
    QCOMPARE(t->zaal.adres, QStringLiteral("127.0.0.1"));
    QCOMPARE(t->zaal.poort, int(poort));
    // A stop in good order clears the mark that was seen while the file was being served.
    QVERIFY(!t->zaal.bezig);
    QFile bestand(pad);
    QVERIFY(bestand.open(QIODevice::ReadOnly));
    const QByteArray bytes = bestand.readAll();
    // The code is what follows the equals sign of a link. None of the three may stand as such in
    // the tournament file, which can be passed on to others.
    for (const auto& [naam, url] : eerst)
        QVERIFY2(!bytes.contains(url.section(QLatin1Char('='), 1).toLatin1()), qPrintable(naam));
    const QString codes = zaalcodepad(map.filePath(QStringLiteral("gebruiker/wedstrijdplanner")), pad);
    QVERIFY2(QFile::exists(codes),
             qPrintable(codes + QLatin1Char(' ') +
                        QDir(map.path()).entryList(QDir::AllEntries | QDir::Hidden).join(u',')));
    const QFileDevice::Permissions recht = QFile::permissions(codes);
    QVERIFY(recht.testFlag(QFileDevice::ReadOwner));
    // The mask leaves the rights of the group and of others. Their sum must be 0, so neither may
    // read, write or run the file.
    QCOMPARE(int(recht & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                          QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther)),
             0);

    {
        QProcess cli;
        QByteArray uit;
        // This time the port is asked for by number, since links already printed and hung up in
        // the hall carry it.
        QCOMPARE(serveer(cli, pad, uit, poort), poort);
        QCOMPARE(links(uit), eerst);
        for (const auto& [naam, url] : eerst)
            QCOMPARE(status(poort, url), 200);
        QVERIFY(stop(cli));
    }
    // The codes file gone (the file opened on another computer): the links still work, by their
    // verifiers, though they cannot be shown; a wrong code is told what to do.
    QVERIFY(QFile::remove(codes));
    QProcess cli;
    QByteArray uit;
    QCOMPARE(serveer(cli, pad, uit, poort), poort);
    QVERIFY(links(uit).empty());
    QVERIFY(uit.contains("niet bekend"));
    for (const auto& [naam, url] : eerst)
        QCOMPARE(status(poort, url), 200);
    // The code has the right length and form but belongs to no link, so the refusal comes from the
    // verifiers.
    const std::vector<antwoord> fout = stuur(
        "GET /veld/1?code=0123456789abcdef0123456789abcdef HTTP/1.1\r\nConnection: close\r\n\r\n", 1, poort);
    QCOMPARE(fout.front().status, 403);
    QVERIFY(fout.front().lijf.contains("scan de code op het veldblad of vraag de wedstrijdtafel"));
    QVERIFY(stop(cli));
}

void tst_zaalserver::nietopgeslagen() {
    // The file does not take the result: the phone is told so, with an error status, and told the
    // same when it sends again; nothing says "Opgeslagen".
    bron->faalt = true;
    const QByteArray f =
        formulier(1, 1, QStringLiteral("21"), QStringLiteral("7"), QStringLiteral("faal-00000001"));
    // The second turn sends the same form with the same id. The site must remember that it failed;
    // otherwise the repeat would be taken for a result already stored.
    for (int keer = 0; keer < 2; ++keer) {
        const antwoord a = vraag("POST", QStringLiteral("/uitslag"), f);
        QCOMPARE(a.status, 503);
        QVERIFY2(a.lijf.contains("Niet opgeslagen: wedstrijd 1, Rood \xe2\x80\x93 Wit 21-7."),
                 a.lijf.constData());
        QVERIFY(a.lijf.contains("geef de uitslag door aan de wedstrijdtafel"));
        QVERIFY(!a.lijf.contains("Opgeslagen:"));
        QVERIFY(a.lijf.contains("class=\"melding fout\""));
    }
    // The source was asked once: the second answer came from what the site remembered under the
    // id.
    QCOMPARE(bron->bewaard, 1);
    QCOMPARE(site->nietopgeslagen().size(), 1);
    QVERIFY(site->nietopgeslagen().contains(QStringLiteral("faal-00000001")));
    // The organiser's page says so too.
    bron->faalt = false;
    const antwoord o =
        vraag("POST", QStringLiteral("/uitslag"),
              formulier(0, 2, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("faal-00000002")));
    QCOMPARE(o.status, 200);
    // A later success neither adds to the list nor clears it; the result of match 1 still has to
    // be dealt with at the desk.
    QCOMPARE(site->nietopgeslagen().size(), 1);
}

void tst_zaalserver::herhalinganders() {
    // A page restored from the browser's history and typed over carries its old id: the new score
    // is not stored under it, and the phone is told what is stored.
    QCOMPARE(vraag("POST", QStringLiteral("/uitslag"),
                   formulier(1, 1, QStringLiteral("21"), QStringLiteral("7"), QStringLiteral("oud-00000001")))
                 .status,
             200);
    const antwoord a =
        vraag("POST", QStringLiteral("/uitslag"),
              formulier(1, 1, QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("oud-00000001")));
    // Same id, other score. Answering 200 as for a plain repeat would make the phone believe that
    // 5-7 was stored while 21-7 is.
    QCOMPARE(a.status, 409);
    QVERIFY2(a.lijf.contains("Opgeslagen is: wedstrijd 1, Rood \xe2\x80\x93 Wit 21-7."), a.lijf.constData());
    QCOMPARE(bron->u().at({1, 1, 2, 1}), (uitslag{21, 7}));
    QCOMPARE(bron->bewaard, 1);
    // Also after a restart, from the history in the file; the same score is still a plain retry.
    zaalsite nieuw(*bron);
    httpverzoek v;
    v.methode = "POST";
    v.pad = "/uitslag";
    v.koppen = {{"content-type", "application/x-www-form-urlencoded"}};
    // The changed score first, then in the next form the original one, both under the old id: a
    // conflict and a plain repeat, told apart by the score in the history.
    v.lijf = "code=" + nieuw.codes().code(1).toLatin1() + "&nr=1&score1=5&score2=7&id=oud-00000001";
    QCOMPARE(nieuw.behandel(v, QHostAddress::LocalHost).status, 409);
    v.lijf = "code=" + nieuw.codes().code(1).toLatin1() + "&nr=1&score1=21&score2=7&id=oud-00000001";
    const httpantwoord zelfde = nieuw.behandel(v, QHostAddress::LocalHost);
    QCOMPARE(zelfde.status, 200);
    QVERIFY(zelfde.lijf.contains("al opgeslagen"));
    QCOMPARE(bron->bewaard, 1);
}

void tst_zaalserver::veldlinksvanorganisator() {
    // The organiser's page links every field's page under the field's own code: a page opened from
    // there and handed on does not carry the organiser's.
    const antwoord a = vraag("GET", QStringLiteral("/organisator?code=") + code(0));
    QCOMPARE(a.status, 200);
    for (const int v : {1, 2}) {
        QVERIFY(a.lijf.contains(QStringLiteral("href=\"/veld/%1?code=%2\"").arg(v).arg(code(v)).toUtf8()));
        QVERIFY(!a.lijf.contains(QStringLiteral("/veld/%1?code=%2").arg(v).arg(code(0)).toUtf8()));
    }
}

void tst_zaalserver::organisatorbladen() {
    // A pool of 28 teams playing twice on one field: 756 matches. The organiser's page lists a
    // hundred at a time, by field or pool, and finds one by its number.
    QTemporaryDir map;
    competitie c;
    c.aantalpoules = 1;
    c.aantalvelden = 1;
    for (int k = 1; k <= 28; ++k)
        c.poules[0].teams.append(QStringLiteral("Team %1").arg(k));
    // Each pair meets twice: 28 teams make 28 x 27 / 2 = 378 pairs, so 756 matches.
    c.poules[0].dubbel = true;
    const generatieuitkomst g = stelschemaop(c, werkmap(QStringLiteral(WP_DATAMAP), map.path()));
    QVERIFY(g.gelukt);
    bron->a.zetschema(maakspeelschema(c, g.schema, g.sleutels), {});
    // The schedule was replaced directly in the source's evening, so the site is told before a
    // page is asked for.
    site->bijgewerkt();
    const int aantal = int(g.schema.size());
    QCOMPARE(aantal, 756);
    // The first hundred have results: the list opens on the page with the first open match.
    for (int nr = 1; nr <= 100; ++nr)
        bron->zet(bron->a.overzicht()[std::size_t(nr - 1)].sleutel, {1, 0});
    // Counts the rows on a page by the hidden field that each row's form carries to remember which
    // part of the list it was on.
    const auto rijen = [](const antwoord& a) { return int(a.lijf.count("name=\"lijst\"")); };
    antwoord a = vraag("GET", QStringLiteral("/organisator?code=") + code(0));
    QCOMPARE(a.status, 200);
    QVERIFY2(a.lijf.size() < 150 * 1024, qPrintable(QString::number(a.lijf.size())));
    QCOMPARE(rijen(a), 100);
    // 756 matches at a hundred each make eight pages. Match 101 is the first without a result and
    // stands at the top of page 2.
    QVERIFY(a.lijf.contains("Blad 2 van 8"));
    QVERIFY(a.lijf.contains("<tr><td>101</td>"));
    QVERIFY(a.lijf.contains("Vorige") && a.lijf.contains("Volgende"));
    a = vraag("GET", QStringLiteral("/organisator?code=%1&poule=A&blad=8").arg(code(0)));
    // Seven full pages go before, so the last one has 56 rows and no link onward.
    QCOMPARE(rijen(a), aantal - 700);
    QVERIFY(a.lijf.contains("<tr><td>756</td>"));
    QVERIFY(!a.lijf.contains("Volgende"));
    // A plus in a query stands for a space, so this is " 512" as someone might type it in the
    // search box.
    a = vraag("GET", QStringLiteral("/organisator?code=%1&nr=+512").arg(code(0)));
    QCOMPARE(rijen(a), 1);
    QVERIFY(a.lijf.contains("<tr><td>512</td>"));
    a = vraag("GET", QStringLiteral("/organisator?code=%1&nr=9999").arg(code(0)));
    QCOMPARE(rijen(a), 0);
    QVERIFY(a.lijf.contains("Wedstrijd &quot;9999&quot; bestaat niet"));
    // A result changed from a page of the list: the answer shows the same page.
    const overzichtwedstrijd m = bron->a.overzicht()[511];
    QByteArray f =
        formulier(0, 512, QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("blad-00000001"));
    // The part of the list is itself written as nr=512. It is percent-encoded so that its equals
    // sign is not taken for one of the form's own.
    f += "&wedstrijd=" +
         QUrl::toPercentEncoding(QStringLiteral("%1-%2-%3-%4")
                                     .arg(m.sleutel.poule)
                                     .arg(m.sleutel.speler1)
                                     .arg(m.sleutel.speler2)
                                     .arg(m.sleutel.keer)) +
         "&lijst=" + QUrl::toPercentEncoding(QStringLiteral("nr=512"));
    a = vraag("POST", QStringLiteral("/uitslag"), f);
    QCOMPARE(a.status, 200);
    QCOMPARE(rijen(a), 1);
    QVERIFY(a.lijf.contains("value=\"3\""));
}

// A team's calendar on the venue's network: the same file --ical writes, as text/calendar.
void tst_zaalserver::teamagenda() {
    const antwoord a = vraag("GET", QStringLiteral("/team/A03-b-Blauw-b.ics"));
    QCOMPARE(a.status, 200);
    QCOMPARE(a.kop("Content-Type"), QByteArray("text/calendar; charset=utf-8"));
    QVERIFY(a.lijf.startsWith("BEGIN:VCALENDAR\r\n"));
    // Team 3 plays matches 2, 3 and 6, and each must be an event of its own.
    QCOMPARE(a.lijf.count("BEGIN:VEVENT"), 3);
    // A calendar is plain text and not HTML, so the team's name stands here as it was entered,
    // without the escapes that the pages use.
    QVERIFY2(a.lijf.contains("SUMMARY:<b>Blauw</b> tegen Geel & Zwart (poule A)"), a.lijf.constData());
    QVERIFY(a.lijf.contains("LOCATION:Veld 2"));
}

// Runs the tests with a core application only: there is an event loop for the sockets and
// processes, and no display is needed.
QTEST_GUILESS_MAIN(tst_zaalserver)
#include "tst_zaalserver.moc"
