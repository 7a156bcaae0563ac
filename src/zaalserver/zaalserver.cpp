#include "zaalserver/zaalserver.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <sys/resource.h>
#include <sys/socket.h>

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

// What a connection keeps between reads; a child of its socket, so it goes with it.
struct zaalverbinding : QObject {
    QByteArray buffer;
    QTimer klok;
    QHostAddress adres;     // as counted per address; null for the machine itself
    bool dicht = false;     // no request is read any more; closed once the answer is out
    bool halfdicht = false; // the sending side is shut; what comes in is dropped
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

// The address a device is counted under: an IPv4 client of a dual-stack socket as IPv4; null
// for the machine itself (the organiser's own browser, a load test), which no device on the
// venue's network can be.
QHostAddress teladres(const QHostAddress& a) {
    bool ipv4 = false;
    const quint32 v4 = a.toIPv4Address(&ipv4);
    const QHostAddress adres = ipv4 ? QHostAddress(v4) : a;
    if (adres == QHostAddress(QHostAddress::LocalHost) || adres == QHostAddress(QHostAddress::LocalHostIPv6))
        return {};
    return adres;
}

// The bytes a request may take in the buffer: one request and a bit; the reader refuses
// anything larger before it has all.
constexpr qsizetype buffergrens = kopgrens + lijfgrens + 1024;

} // namespace

zaalserver::zaalserver(behandelaar b, QObject* ouder) : QObject(ouder), site(std::move(b)) {}

zaalserver::~zaalserver() {
    stop();
}

QString zaalserver::start(const QHostAddress& adres, quint16 poort) {
    stop();
    ruimeropenbestanden();
    luisteraar = new QTcpServer(this);
    // A venue's phones and screens come at once (the break, a new schedule): the kernel holds
    // them until the loop takes them, rather than refusing them.
    luisteraar->setListenBacklogSize(wachtrij);
    luisteraar->setMaxPendingConnections(wachtrij);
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
    peradres_.clear();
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

int zaalserver::verbindingenvan(const QHostAddress& adres) const {
    return peradres_.value(teladres(adres));
}

qint64 zaalserver::uitstaand() const {
    qint64 n = 0;
    if (luisteraar)
        for (const QTcpSocket* s : luisteraar->findChildren<QTcpSocket*>())
            n += s->bytesToWrite();
    return n;
}

void zaalserver::nieuweverbinding() {
    while (luisteraar && luisteraar->hasPendingConnections()) {
        QTcpSocket* s = luisteraar->nextPendingConnection();
        const QHostAddress adres = teladres(s->peerAddress());
        if (verbindingen_ >= maxverbindingen || (!adres.isNull() && peradres_.value(adres) >= peradres)) {
            s->abort();
            s->deleteLater();
            continue;
        }
        ++verbindingen_;
        if (!adres.isNull())
            ++peradres_[adres];
        s->setReadBufferSize(buffergrens);
        auto* v = new zaalverbinding;
        v->setParent(s);
        v->adres = adres;
        v->klok.setSingleShot(true);
        v->klok.setInterval(verzoektijd);
        connect(&v->klok, &QTimer::timeout, s, [this, s, v] {
            // A request begun but not finished in time is told so; a silent client just goes, and
            // so does one that does not take its answer or close in time.
            if (!v->buffer.isEmpty() && !v->dicht)
                antwoord(s, v, {408, "text/plain; charset=utf-8", "Te langzaam.\n", {}}, true);
            else
                s->abort();
        });
        connect(s, &QTcpSocket::readyRead, this, [this, s, v] { lees(s, v); });
        // Answers taken: the half-close once all is out, or the requests that waited for it.
        connect(s, &QTcpSocket::bytesWritten, this, [this, s, v] {
            if (v->dicht)
                sluit(s, v);
            else if (s->bytesToWrite() <= uitgaandgrens)
                lees(s, v);
        });
        connect(s, &QTcpSocket::disconnected, this, [this, s, v] {
            --verbindingen_;
            if (!v->adres.isNull()) {
                const auto it = peradres_.find(v->adres);
                if (it != peradres_.end() && --*it <= 0)
                    peradres_.erase(it);
            }
            s->deleteLater();
        });
        v->klok.start();
        if (s->bytesAvailable() > 0)
            lees(s, v);
    }
}

void zaalserver::lees(QTcpSocket* s, zaalverbinding* v) {
    if (v->dicht) {
        // Closing: what still comes is dropped, so the close never meets unread bytes (which
        // would reset the connection before the client has read its answer).
        s->skip(s->bytesAvailable());
        return;
    }
    while (!v->dicht) {
        // Answers not taken yet: nothing more is read or answered until they are.
        if (s->bytesToWrite() > uitgaandgrens)
            return;
        v->buffer += s->read(std::max<qint64>(0, buffergrens - v->buffer.size()));
        const verzoeklezing l = leesverzoek(v->buffer);
        if (l.toestand == verzoeklezing::stand::onvolledig) {
            if (v->buffer.size() >= buffergrens)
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
        // The next request gets its own time from now.
        if (!v->dicht)
            v->klok.start();
    }
}

void zaalserver::sluit(QTcpSocket* s, zaalverbinding* v) {
    if (v->halfdicht || s->bytesToWrite() > 0)
        return;
    // The answer is with the kernel: the sending side is shut after it (the client reads it to
    // the end), and what the client still sends is read and dropped until it closes or
    // `natijd` has passed.
    v->halfdicht = true;
    ::shutdown(int(s->socketDescriptor()), SHUT_WR);
    s->skip(s->bytesAvailable());
    v->klok.start(natijd);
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
        v->klok.start(verzoektijd);
        sluit(s, v);
    }
}

} // namespace wp
