#pragma once
// The venue's HTTP server on the program's event loop: it listens only once started, reads each
// request with the bounded reader, hands it to the site and writes the answer. Every connection
// has a deadline: a request must arrive whole within `verzoektijd` of its first byte (or of the
// connection, or of the previous answer), else the client is dropped; a slow client costs one
// timer and a few kilobytes, never a thread, so a thousand idle ones hold up no one.
#include "zaalserver/httpverzoek.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <functional>

class QTcpServer;
class QTcpSocket;

namespace wp {

struct zaalverbinding;

struct httpantwoord {
    int status = 200;
    QByteArray soort = "text/html; charset=utf-8"; // Content-Type
    QByteArray lijf;
    QList<QPair<QByteArray, QByteArray>> koppen; // extra headers
};

// The reason phrase of a status ("Not Found").
QByteArray statustekst(int status);

class zaalserver : public QObject {
    Q_OBJECT
public:
    using behandelaar = std::function<httpantwoord(const httpverzoek&, const QHostAddress& afzender)>;

    static constexpr int maxverbindingen = 4000;
    int verzoektijd = 5000; // ms for a whole request; tests make it short

    explicit zaalserver(behandelaar b, QObject* ouder = nullptr);
    ~zaalserver() override;

    // Starts listening on `adres`:`poort` (0: any free port). The message says why not.
    QString start(const QHostAddress& adres, quint16 poort);
    void stop();
    bool luistert() const;
    quint16 poort() const;
    QHostAddress adres() const;
    int verbindingen() const { return verbindingen_; }

private:
    void nieuweverbinding();
    void lees(QTcpSocket* s, zaalverbinding* v);
    void antwoord(QTcpSocket* s, zaalverbinding* v, const httpantwoord& a, bool sluiten);

    behandelaar site;
    QTcpServer* luisteraar = nullptr;
    int verbindingen_ = 0;
};

} // namespace wp
