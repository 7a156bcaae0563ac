// The venue's HTTP base shared fairly under load, with a handler of its own (no site): the
// kernel's queue before accepting, the cap per address, no reading on while answers are not
// taken, the graceful close after a refusal, and the reader's refusal of an empty
// Transfer-Encoding.
#include "zaalserver/httpverzoek.h"
#include "zaalserver/zaalserver.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace wp;

namespace {

// A plain socket to 127.0.0.1:`poort`, non-blocking, its connect begun; -1 when it cannot be made.
int begintcp(quint16 poort) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(poort);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a);
    return fd;
}

} // namespace

class tst_zaalgrenzen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void wachtrij();
    void peradres();
    void nietgelezen();
    void weigeringgelezen();
    void legeoverdracht_data();
    void legeoverdracht();

private:
    // A socket from `van` (bound before it connects) to the server, connected or not.
    std::unique_ptr<QTcpSocket> verbind(const QHostAddress& van);

    int behandeld = 0;
    QByteArray lijf = "ok\n";
    std::unique_ptr<zaalserver> server;
};

void tst_zaalgrenzen::init() {
    behandeld = 0;
    lijf = "ok\n";
    server = std::make_unique<zaalserver>([this](const httpverzoek&, const QHostAddress&) {
        ++behandeld;
        return httpantwoord{200, "text/plain", lijf, {}};
    });
    QCOMPARE(server->start(QHostAddress::LocalHost, 0), QString());
}

void tst_zaalgrenzen::cleanup() {
    server.reset();
}

std::unique_ptr<QTcpSocket> tst_zaalgrenzen::verbind(const QHostAddress& van) {
    auto s = std::make_unique<QTcpSocket>();
    if (!s->bind(van))
        return s;
    s->connectToHost(QHostAddress::LocalHost, server->poort());
    (void)s->waitForConnected(2000);
    return s;
}

void tst_zaalgrenzen::wachtrij() {
    // Three hundred phones at once while the loop is busy (it does not run here): the kernel
    // completes every connection itself, none waits for a dropped handshake to be tried again.
    constexpr int aantal = 300;
    std::vector<int> fds;
    for (int i = 0; i < aantal; ++i) {
        const int fd = begintcp(server->poort());
        QVERIFY(fd >= 0);
        fds.push_back(fd);
    }
    int verbonden = 0;
    QElapsedTimer t;
    t.start();
    std::vector<bool> klaar(fds.size(), false);
    while (verbonden < aantal && t.elapsed() < 800) {
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (klaar[i])
                continue;
            pollfd p{fds[i], POLLOUT, 0};
            int fout = 0;
            socklen_t n = sizeof fout;
            if (::poll(&p, 1, 0) == 1 && ::getsockopt(fds[i], SOL_SOCKET, SO_ERROR, &fout, &n) == 0 &&
                fout == 0) {
                klaar[i] = true;
                ++verbonden;
            }
        }
        ::usleep(5000);
    }
    for (const int fd : fds)
        ::close(fd);
    QCOMPARE(verbonden, aantal);
}

void tst_zaalgrenzen::peradres() {
    // One device opening connection after connection holds only its share; another device and
    // the machine itself are still served.
    server->peradres = 4;
    const QHostAddress een(QStringLiteral("127.0.0.2")), ander(QStringLiteral("127.0.0.3"));
    std::vector<std::unique_ptr<QTcpSocket>> van;
    for (int i = 0; i < 7; ++i) {
        van.push_back(verbind(een));
        QCOMPARE(van.back()->state(), QAbstractSocket::ConnectedState);
    }
    QVERIFY(QTest::qWaitFor(
        [&] {
            int open = 0;
            for (const auto& s : van)
                open += s->state() == QAbstractSocket::ConnectedState && s->waitForReadyRead(0) == false;
            return server->verbindingenvan(een) == 4 && open == 4;
        },
        2000));
    for (const QHostAddress& a : {ander, QHostAddress(QHostAddress::LocalHost)}) {
        auto s = verbind(a);
        s->write("GET / HTTP/1.1\r\nConnection: close\r\n\r\n");
        QVERIFY(QTest::qWaitFor([&] { return s->peek(12) == "HTTP/1.1 200"; }, 2000));
    }
    // Gone again, the device may connect anew.
    van.clear();
    QVERIFY(QTest::qWaitFor([&] { return server->verbindingenvan(een) == 0; }, 2000));
    auto s = verbind(een);
    s->write("GET / HTTP/1.1\r\nConnection: close\r\n\r\n");
    QVERIFY(QTest::qWaitFor([&] { return s->peek(12) == "HTTP/1.1 200"; }, 2000));
}

void tst_zaalgrenzen::nietgelezen() {
    // A client that sends many requests at once and reads nothing: the server stops answering
    // once a little is unsent, and goes on when the client reads.
    lijf = QByteArray(100 * 1024, 'x');
    constexpr int aantal = 200;
    QTcpSocket s;
    s.setReadBufferSize(4096); // what the client takes in, nothing more
    s.connectToHost(QHostAddress::LocalHost, server->poort());
    QVERIFY(s.waitForConnected(2000));
    QByteArray verzoeken;
    for (int i = 0; i < aantal; ++i)
        verzoeken += "GET / HTTP/1.1\r\n\r\n";
    s.write(verzoeken);
    QVERIFY(QTest::qWaitFor([&] { return behandeld > 0; }, 2000));
    // Time for a server that went on to do so; one that stops holds still.
    int voor = -1;
    QVERIFY(QTest::qWaitFor(
        [&] {
            const bool stil = behandeld == voor;
            voor = behandeld;
            return stil;
        },
        2000));
    QVERIFY2(server->uitstaand() <= zaalserver::uitgaandgrens + lijf.size() + 1024,
             qPrintable(QString::number(server->uitstaand())));
    QVERIFY(behandeld < aantal);
    // The client reads: every answer comes, in order, on the same connection.
    s.setReadBufferSize(0);
    qint64 ontvangen = 0;
    connect(&s, &QTcpSocket::readyRead, &s, [&] { ontvangen += s.readAll().size(); });
    ontvangen += s.readAll().size();
    QVERIFY(QTest::qWaitFor([&] { return behandeld == aantal && ontvangen >= aantal * lijf.size(); }, 10000));
    QCOMPARE(s.state(), QAbstractSocket::ConnectedState);
}

void tst_zaalgrenzen::weigeringgelezen() {
    // A phone sends a body far over the bound and reads the answer only once it has sent it all,
    // as a browser does: it gets the 413, not a reset.
    std::atomic<bool> klaar = false;
    bool allesverstuurd = false;
    QByteArray terug;
    const quint16 poort = server->poort();
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    std::thread telefoon([&] {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(poort);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0) {
            const QByteArray lichaam(16 * 1024 * 1024, 'a');
            const QByteArray verzoek =
                "POST /uitslag HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                "Content-Length: " +
                QByteArray::number(lichaam.size()) + "\r\n\r\n" + lichaam;
            qsizetype weg = 0;
            while (weg < verzoek.size()) {
                const ssize_t n =
                    ::send(fd, verzoek.constData() + weg, std::size_t(verzoek.size() - weg), MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                weg += n;
            }
            allesverstuurd = weg == verzoek.size();
            char b[4096];
            ssize_t n = 0;
            while ((n = ::recv(fd, b, sizeof b, 0)) > 0)
                terug.append(b, n);
        }
        ::close(fd);
        klaar = true;
    });
    // The server's loop runs as the program's does, without the pauses of a test's wait.
    QEventLoop lus;
    QTimer kijk;
    connect(&kijk, &QTimer::timeout, &lus, [&] {
        if (klaar)
            lus.quit();
    });
    kijk.start(5);
    QTimer::singleShot(10000, &lus, &QEventLoop::quit);
    QElapsedTimer t;
    t.start();
    lus.exec();
    const bool opgehouden = klaar;
    if (!opgehouden)
        ::shutdown(fd, SHUT_RDWR); // the phone gives up
    telefoon.join();
    QVERIFY(opgehouden);
    qInfo("16 MB refused and read away in %lld ms", (long long)t.elapsed());
    QVERIFY(allesverstuurd);
    QVERIFY2(terug.startsWith("HTTP/1.1 413"), terug.left(40).constData());
    QVERIFY(terug.contains("Connection: close"));
    QCOMPARE(behandeld, 0);
}

void tst_zaalgrenzen::legeoverdracht_data() {
    QTest::addColumn<QByteArray>("kop");
    QTest::addColumn<int>("status");
    QTest::newRow("leeg") << QByteArray("Transfer-Encoding:\r\n") << 400;
    QTest::newRow("blanks") << QByteArray("Transfer-Encoding:   \r\n") << 400;
    QTest::newRow("na lengte") << QByteArray("Content-Length: 3\r\nTransfer-Encoding:\r\n") << 400;
    QTest::newRow("chunked") << QByteArray("Transfer-Encoding: chunked\r\n") << 501;
}

void tst_zaalgrenzen::legeoverdracht() {
    // A header that a proxy in front may read otherwise is never passed by: the body could be
    // taken for another request.
    QFETCH(QByteArray, kop);
    QFETCH(int, status);
    QByteArray v = "POST /uitslag HTTP/1.1\r\nHost: x\r\n" + kop;
    if (!kop.contains("Content-Length"))
        v += "Content-Length: 3\r\n";
    const verzoeklezing l = leesverzoek(v + "\r\nabc");
    QCOMPARE(int(l.toestand), int(verzoeklezing::stand::fout));
    QCOMPARE(l.status, status);
}

QTEST_GUILESS_MAIN(tst_zaalgrenzen)
#include "tst_zaalgrenzen.moc"
