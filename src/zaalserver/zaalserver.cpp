#include "zaalserver/zaalserver.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <sys/resource.h>

namespace wp {

QByteArray statustekst(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 303:
        return "See Other";
    case 304:
        return "Not Modified";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 409:
        return "Conflict";
    case 411:
        return "Length Required";
    case 413:
        return "Content Too Large";
    case 415:
        return "Unsupported Media Type";
    case 431:
        return "Request Header Fields Too Large";
    case 501:
        return "Not Implemented";
    case 503:
        return "Service Unavailable";
    case 505:
        return "HTTP Version Not Supported";
    default:
        return "Error";
    }
}

namespace {} // namespace

// What a connection keeps between reads; a child of its socket, so it goes with it.
struct zaalverbinding : QObject {
    QByteArray buffer;
    QTimer klok;
    bool dicht = false;
};

namespace {

// A thousand idle phones and screens need a thousand descriptors; the usual soft limit is 1024.
void ruimeropenbestanden() {
    rlimit r{};
    if (getrlimit(RLIMIT_NOFILE, &r) != 0)
        return;
    const rlim_t gewenst = std::min<rlim_t>(r.rlim_max, 8192);
    if (r.rlim_cur < gewenst) {
        r.rlim_cur = gewenst;
        setrlimit(RLIMIT_NOFILE, &r);
    }
}

} // namespace

zaalserver::zaalserver(behandelaar b, QObject* ouder) : QObject(ouder), site(std::move(b)) {}

zaalserver::~zaalserver() {
    stop();
}

QString zaalserver::start(const QHostAddress& adres, quint16 poort) {
    stop();
    ruimeropenbestanden();
    luisteraar = new QTcpServer(this);
    luisteraar->setMaxPendingConnections(256);
    connect(luisteraar, &QTcpServer::newConnection, this, &zaalserver::nieuweverbinding);
    if (!luisteraar->listen(adres, poort)) {
        const QString fout = luisteraar->errorString();
        delete luisteraar;
        luisteraar = nullptr;
        return QStringLiteral("Kan niet luisteren op %1 poort %2: %3")
            .arg(adres.toString())
            .arg(poort)
            .arg(fout);
    }
    return {};
}

void zaalserver::stop() {
    if (!luisteraar)
        return;
    luisteraar->close();
    // Open connections go with it: a stopped server answers no one.
    for (QTcpSocket* s : luisteraar->findChildren<QTcpSocket*>())
        s->abort();
    delete luisteraar;
    luisteraar = nullptr;
    verbindingen_ = 0;
}

bool zaalserver::luistert() const {
    return luisteraar && luisteraar->isListening();
}

quint16 zaalserver::poort() const {
    return luistert() ? luisteraar->serverPort() : 0;
}

QHostAddress zaalserver::adres() const {
    return luistert() ? luisteraar->serverAddress() : QHostAddress();
}

void zaalserver::nieuweverbinding() {
    while (luisteraar && luisteraar->hasPendingConnections()) {
        QTcpSocket* s = luisteraar->nextPendingConnection();
        if (verbindingen_ >= maxverbindingen) {
            s->abort();
            s->deleteLater();
            continue;
        }
        ++verbindingen_;
        s->setReadBufferSize(kopgrens + lijfgrens + 1024);
        auto* v = new zaalverbinding;
        v->setParent(s);
        v->klok.setSingleShot(true);
        v->klok.setInterval(verzoektijd);
        connect(&v->klok, &QTimer::timeout, s, [this, s, v] {
            // A request begun but not finished in time is told so; a silent client just goes.
            if (!v->buffer.isEmpty() && !v->dicht)
                antwoord(s, v, {408, "text/plain; charset=utf-8", "Te langzaam.\n", {}}, true);
            else
                s->abort();
        });
        connect(s, &QTcpSocket::readyRead, this, [this, s, v] { lees(s, v); });
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            --verbindingen_;
            s->deleteLater();
        });
        v->klok.start();
        if (s->bytesAvailable() > 0)
            lees(s, v);
    }
}

void zaalserver::lees(QTcpSocket* s, zaalverbinding* v) {
    if (v->dicht)
        return;
    // Never more than one request and a bit: the reader refuses anything larger before it has all.
    v->buffer += s->read(std::max<qint64>(0, kopgrens + lijfgrens + 1024 - v->buffer.size()));
    while (!v->dicht) {
        const verzoeklezing l = leesverzoek(v->buffer);
        if (l.toestand == verzoeklezing::stand::onvolledig) {
            if (v->buffer.size() >= kopgrens + lijfgrens + 1024)
                antwoord(s, v, {413, "text/plain; charset=utf-8", "Te groot.\n", {}}, true);
            return;
        }
        if (l.toestand == verzoeklezing::stand::fout) {
            antwoord(s, v, {l.status, "text/plain; charset=utf-8", statustekst(l.status) + '\n', {}}, true);
            return;
        }
        v->buffer.remove(0, l.gebruikt);
        const httpantwoord a = site(l.verzoek, s->peerAddress());
        antwoord(s, v, a, l.verzoek.sluiten);
        if (!v->dicht) {
            // The next request gets its own time from now.
            v->klok.start();
            if (s->bytesAvailable() > 0)
                v->buffer += s->read(std::max<qint64>(0, kopgrens + lijfgrens + 1024 - v->buffer.size()));
        }
    }
}

void zaalserver::antwoord(QTcpSocket* s, zaalverbinding* v, const httpantwoord& a, bool sluiten) {
    QByteArray uit;
    uit.reserve(a.lijf.size() + 512);
    uit += "HTTP/1.1 " + QByteArray::number(a.status) + ' ' + statustekst(a.status) + "\r\n";
    if (a.status != 304) {
        uit += "Content-Type: " + a.soort + "\r\n";
        uit += "Content-Length: " + QByteArray::number(a.lijf.size()) + "\r\n";
    }
    // The same on every answer: nothing sniffed, framed, or told where a link with a secret came
    // from; nothing loaded from elsewhere unless the site says more.
    uit += "X-Content-Type-Options: nosniff\r\n"
           "Referrer-Policy: no-referrer\r\n"
           "X-Frame-Options: DENY\r\n";
    bool beleid = false;
    for (const auto& [n, w] : a.koppen) {
        uit += n + ": " + w + "\r\n";
        beleid = beleid || n.compare("Content-Security-Policy", Qt::CaseInsensitive) == 0;
    }
    if (!beleid)
        uit += "Content-Security-Policy: default-src 'none'; frame-ancestors 'none'\r\n";
    uit += sluiten ? "Connection: close\r\n\r\n" : "Connection: keep-alive\r\n\r\n";
    if (a.status != 304)
        uit += a.lijf;
    s->write(uit);
    // A client that sends and never reads is not worth the memory of its answers.
    if (s->bytesToWrite() > 1024 * 1024)
        sluiten = true;
    if (sluiten) {
        // Closed once the answer is out, or dropped when the client does not take it in time.
        v->dicht = true;
        v->klok.start();
        s->disconnectFromHost();
    }
}

} // namespace wp
