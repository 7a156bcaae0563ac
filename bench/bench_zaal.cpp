// Load and faults against the command line's venue server on 127.0.0.1: phones entering results
// through their field links and scoreboards polling as the page's script does, for a number of
// seconds, while a thousand idle connections sit open, clients are killed mid-request and others
// send half a body and go silent. Reports the time from send to stored and from send to shown on a
// board (median and 99th percentile) and checks that the tournament file afterwards holds exactly
// the results that were stored, each once.
//
//   bench_zaal [SECONDS=60] [PHONES=60] [BOARDS=30] [IDLE=1000]
#include "basis/werkmap.h"
#include "bestanden/toernooibestand.h"
#include "bestanden/toernooijournaal.h"
#include "schema/generatie.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <sys/resource.h>

namespace {

using namespace wp;

QElapsedTimer klok;
quint16 poort = 0;

double nu() {
    return double(klok.nsecsElapsed()) / 1e6; // ms
}

struct uitkomst {
    int status = 0; // 0: no answer
    QByteArray koppen, lijf;
};

// One request on its own connection; `klaar` gets the answer (status 0 on a failure).
void vraag(const QByteArray& verzoek, std::function<void(const uitkomst&)> klaar) {
    auto* s = new QTcpSocket;
    auto* terug = new QByteArray;
    auto gedaan = std::make_shared<bool>(false);
    const auto einde = [s, terug, gedaan, klaar]() {
        if (*gedaan)
            return;
        *gedaan = true;
        uitkomst u;
        const qsizetype k = terug->indexOf("\r\n\r\n");
        if (terug->startsWith("HTTP/1.1 ") && k > 0) {
            u.status = terug->mid(9, 3).toInt();
            u.koppen = terug->left(k);
            u.lijf = terug->mid(k + 4);
        }
        delete terug;
        s->deleteLater();
        klaar(u);
    };
    QObject::connect(s, &QTcpSocket::connected, s, [s, verzoek] { s->write(verzoek); });
    QObject::connect(s, &QTcpSocket::readyRead, s, [s, terug] { *terug += s->readAll(); });
    QObject::connect(s, &QTcpSocket::disconnected, s, einde);
    QObject::connect(s, &QTcpSocket::errorOccurred, s, [s, einde](QAbstractSocket::SocketError e) {
        if (e != QAbstractSocket::RemoteHostClosedError)
            einde();
        else if (s->state() == QAbstractSocket::UnconnectedState)
            einde();
    });
    s->connectToHost(QHostAddress::LocalHost, poort);
}

QByteArray get(const QString& pad, const QByteArray& extra = {}) {
    return "GET " + pad.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extra + "Connection: close\r\n\r\n";
}

QByteArray post(const QByteArray& lijf) {
    return "POST /uitslag HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
           "Content-Length: " +
           QByteArray::number(lijf.size()) + "\r\nConnection: close\r\n\r\n" + lijf;
}

QByteArray kop(const uitkomst& u, const QByteArray& naam) {
    for (const QByteArray& r : u.koppen.split('\n'))
        if (r.toLower().startsWith(naam.toLower() + ':'))
            return r.mid(naam.size() + 1).trimmed();
    return {};
}

struct meting {
    std::vector<double> opgeslagen;                     // ms, send to stored
    std::vector<double> getoond;                        // ms, send to shown on a board
    std::vector<std::pair<double, double>> bordbeurten; // start and end of a board answer with news
    std::vector<std::pair<double, double>> opslagen;    // send and stored time of each result
    std::map<int, uitslag> bewaard;                     // what the server said it stored
    int verzoeken = 0, fouten = 0, bezet = 0, herhaald = 0, herhaalfout = 0;
    QStringList foutteksten;
};

meting m;
bool stoppen = false;

void fout(const QString& t) {
    ++m.fouten;
    if (m.foutteksten.size() < 10)
        m.foutteksten.append(t);
}

// A phone at field `veld`: its page, the next match's number, a score, the answer; now and then the
// same send again, as a phone whose answer was lost would.
void telefoon(int veld, const QString& code) {
    if (stoppen)
        return;
    ++m.verzoeken;
    vraag(get(QStringLiteral("/veld/%1?code=%2").arg(veld).arg(code)), [veld, code](const uitkomst& u) {
        if (u.status != 200) {
            fout(QStringLiteral("veldpagina %1").arg(u.status));
            QTimer::singleShot(200, [=] { telefoon(veld, code); });
            return;
        }
        static const QRegularExpression nrpatroon(QStringLiteral("name=\"nr\" value=\"([0-9]+)\""));
        const QRegularExpressionMatch g = nrpatroon.match(QString::fromUtf8(u.lijf));
        if (!g.hasMatch()) { // the field is done
            QTimer::singleShot(500, [=] { telefoon(veld, code); });
            return;
        }
        const int nr = g.captured(1).toInt();
        const uitslag score{int(QRandomGenerator::global()->bounded(30)),
                            int(QRandomGenerator::global()->bounded(30))};
        const QString id =
            QStringLiteral("%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
        const QByteArray lijf = "code=" + code.toLatin1() + "&nr=" + QByteArray::number(nr) +
                                "&score1=" + QByteArray::number(score.score1) +
                                "&score2=" + QByteArray::number(score.score2) + "&id=" + id.toLatin1();
        const double verzonden = nu();
        ++m.verzoeken;
        vraag(post(lijf), [=](const uitkomst& a) {
            const double terug = nu();
            if (a.status == 200 && a.lijf.contains("Opgeslagen: wedstrijd")) {
                if (m.bewaard.count(nr))
                    fout(QStringLiteral("wedstrijd %1 twee keer opgeslagen").arg(nr));
                m.bewaard[nr] = score;
                m.opgeslagen.push_back(terug - verzonden);
                m.opslagen.emplace_back(verzonden, terug);
                // One in ten sent again with the same id: told the same, nothing stored twice.
                if (QRandomGenerator::global()->bounded(10) == 0) {
                    ++m.verzoeken;
                    ++m.herhaald;
                    vraag(post(lijf), [=](const uitkomst& b) {
                        if (b.status != 200 || !b.lijf.contains("Opgeslagen: wedstrijd"))
                            ++m.herhaalfout;
                    });
                }
            } else if (a.status == 409 || (a.status == 200 && a.lijf.contains("Stond al opgeslagen"))) {
                ++m.bezet; // another phone of the field was first: told what is stored
            } else {
                fout(QStringLiteral("versturen %1").arg(a.status));
            }
            QTimer::singleShot(100, [=] { telefoon(veld, code); });
        });
    });
}

// A scoreboard: asks every second whether the board changed, as its script does.
void bord(const std::shared_ptr<QByteArray>& versie) {
    if (stoppen)
        return;
    ++m.verzoeken;
    const double begin = nu();
    vraag(get(QStringLiteral("/"), versie->isEmpty() ? QByteArray() : "If-None-Match: " + *versie + "\r\n"),
          [=](const uitkomst& u) {
              if (u.status == 200) {
                  *versie = kop(u, "ETag");
                  m.bordbeurten.emplace_back(begin, nu());
              } else if (u.status != 304) {
                  fout(QStringLiteral("scorebord %1").arg(u.status));
              }
              QTimer::singleShot(1000, [=] { bord(versie); });
          });
}

// A thousand connections that say nothing; the server drops each after a few seconds, and it is
// opened again.
void stil() {
    if (stoppen)
        return;
    auto* s = new QTcpSocket;
    QObject::connect(s, &QTcpSocket::disconnected, s, [s] {
        s->deleteLater();
        QTimer::singleShot(10, stil);
    });
    QObject::connect(s, &QTcpSocket::errorOccurred, s, [s](QAbstractSocket::SocketError) {
        if (s->state() == QAbstractSocket::UnconnectedState) {
            s->deleteLater();
            QTimer::singleShot(100, stil);
        }
    });
    s->connectToHost(QHostAddress::LocalHost, poort);
}

// A client killed halfway through its request, and one that sends half a body and goes silent.
void stoorzenders() {
    if (stoppen)
        return;
    auto* half = new QTcpSocket;
    QObject::connect(half, &QTcpSocket::connected, half, [half] {
        half->write("POST /uitslag HTTP/1.1\r\nContent-Length: 200\r\nContent-Type: "
                    "application/x-www-form-urlencoded\r\n\r\ncode=");
        QTimer::singleShot(5, half, [half] {
            half->abort();
            half->deleteLater();
        });
    });
    half->connectToHost(QHostAddress::LocalHost, poort);
    auto* traag = new QTcpSocket;
    QObject::connect(traag, &QTcpSocket::connected, traag,
                     [traag] { traag->write("POST /uitslag HTTP/1.1\r\nContent-Length: 300\r\n\r\nid="); });
    QObject::connect(traag, &QTcpSocket::disconnected, traag, &QObject::deleteLater);
    traag->connectToHost(QHostAddress::LocalHost, poort);
    QTimer::singleShot(100, stoorzenders);
}

double percentiel(std::vector<double> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(p * double(v.size())))];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    const int seconden = a.size() > 1 ? a[1].toInt() : 60;
    const int telefoons = a.size() > 2 ? a[2].toInt() : 60;
    const int borden = a.size() > 3 ? a[3].toInt() : 30;
    const int stille = a.size() > 4 ? a[4].toInt() : 1000;
    rlimit r{};
    getrlimit(RLIMIT_NOFILE, &r);
    r.rlim_cur = std::min<rlim_t>(r.rlim_max, 8192);
    setrlimit(RLIMIT_NOFILE, &r);

    // Seven pools of 30 teams, "Dubbel", on seven fields: 6,090 matches, more than an hour of
    // phones can enter.
    QTemporaryDir map;
    competitie c;
    c.aantalpoules = maxpoules;
    c.aantalvelden = maxvelden;
    for (int p = 1; p <= maxpoules; ++p)
        for (int k = 1; k <= 30; ++k)
            c.poules[std::size_t(p - 1)].teams.append(poulenaam(p) + QStringLiteral(" team ") +
                                                      QString::number(k));
    for (auto& p : c.poules)
        p.dubbel = true;
    const generatieuitkomst g = stelschemaop(c, werkmap(QStringLiteral(WP_DATAMAP), map.path()));
    if (!g.gelukt) {
        std::fprintf(stderr, "generation failed\n");
        return 1;
    }
    toernooi t;
    t.wedstrijd = c;
    t.schema = maakspeelschema(c, g.schema, g.sleutels);
    const QString pad = map.filePath(QStringLiteral("last.toernooi"));
    if (!schrijftoernooi(pad, t)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(pad));
        return 1;
    }
    // A port the system picks, named by the links the server prints.
    QProcess cli;
    cli.start(QStringLiteral(WP_CLI),
              {QStringLiteral("--serveer"), QStringLiteral("--adres"), QStringLiteral("127.0.0.1"),
               QStringLiteral("--poort"), QStringLiteral("0"), pad});
    QByteArray uit;
    std::map<int, QString> codes;
    while (cli.waitForReadyRead(5000)) {
        uit += cli.readAllStandardOutput();
        if (uit.contains("Stoppen"))
            break;
    }
    static const QRegularExpression bordlink(QStringLiteral("Scorebord: http://127\\.0\\.0\\.1:([0-9]+)/"));
    poort = quint16(bordlink.match(QString::fromUtf8(uit)).captured(1).toUInt());
    static const QRegularExpression veldlink(QStringLiteral("Veld ([0-9]): \\S+code=([0-9a-f]{32})"));
    for (auto it = veldlink.globalMatch(QString::fromUtf8(uit)); it.hasNext();) {
        const QRegularExpressionMatch x = it.next();
        codes[x.captured(1).toInt()] = x.captured(2);
    }
    if (codes.size() != std::size_t(maxvelden)) {
        std::fprintf(stderr, "no links from the server: %s\n", uit.constData());
        return 1;
    }

    klok.start();
    for (int i = 0; i < stille; ++i)
        stil();
    for (int i = 0; i < telefoons; ++i)
        QTimer::singleShot(i * 10, [i, &codes] { telefoon(i % maxvelden + 1, codes[i % maxvelden + 1]); });
    for (int i = 0; i < borden; ++i)
        QTimer::singleShot(i * 33, [] { bord(std::make_shared<QByteArray>()); });
    stoorzenders();
    QTimer::singleShot(seconden * 1000, [] { stoppen = true; });
    // A little longer, for the answers under way.
    QTimer::singleShot(seconden * 1000 + 1500, &app, &QCoreApplication::quit);
    app.exec();

    // Shown: the first board answer with news that began after the result was stored.
    std::sort(m.bordbeurten.begin(), m.bordbeurten.end());
    for (const auto& [verzonden, opgeslagen] : m.opslagen) {
        const auto b =
            std::lower_bound(m.bordbeurten.begin(), m.bordbeurten.end(), std::pair{opgeslagen, 0.0});
        if (b != m.bordbeurten.end())
            m.getoond.push_back(b->second - verzonden);
    }

    cli.terminate();
    cli.waitForFinished(10000);
    const leesuitkomst<toernooi> terug = leestoernooimetjournaal(pad);
    bool gelijk = terug.gelukt();
    std::size_t geschiedenis = 0;
    if (gelijk) {
        geschiedenis = terug->netwerk.size();
        gelijk = terug->uitslag.size() == m.bewaard.size() && geschiedenis == m.bewaard.size();
        for (const auto& [nr, score] : m.bewaard) {
            const auto k = terug->uitslag.find(t.schema->sleutels[std::size_t(nr - 1)]);
            gelijk = gelijk && k != terug->uitslag.end() && k->second == score;
        }
    }
    std::printf("bench_zaal: %d s, %d phones, %d boards, %d idle connections, clients killed mid-request and "
                "half bodies every 100 ms\n",
                seconden, telefoons, borden, stille);
    std::printf(
        "requests %d, results stored %zu, told another phone was first %d, retries %d (wrong answers %d), "
        "errors %d\n",
        m.verzoeken, m.bewaard.size(), m.bezet, m.herhaald, m.herhaalfout, m.fouten);
    std::printf("send to stored: median %.1f ms, p99 %.1f ms\n", percentiel(m.opgeslagen, 0.5),
                percentiel(m.opgeslagen, 0.99));
    std::printf("send to shown on a board: median %.1f ms, p99 %.1f ms\n", percentiel(m.getoond, 0.5),
                percentiel(m.getoond, 0.99));
    std::printf(
        "server exit %d; tournament file afterwards equal to the results stored: %s (%zu history entries)\n",
        cli.exitCode(), gelijk ? "yes" : "NO", geschiedenis);
    for (const QString& f : m.foutteksten)
        std::printf("  error: %s\n", qPrintable(f));
    return gelijk && m.fouten == 0 && m.herhaalfout == 0 && cli.exitCode() == 0 ? 0 : 1;
}
