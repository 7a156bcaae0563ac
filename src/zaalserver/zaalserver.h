#pragma once
// The venue's HTTP server on the program's event loop: it listens only once started, reads each
// request with the bounded reader, hands it to the site and writes the answer. Every connection
// has a deadline: a request must arrive whole within `verzoektijd` of its first byte (or of the
// connection, or of the previous answer), else the client is dropped; a slow client costs one
// timer and a few kilobytes, never a thread, so a thousand idle ones hold up no one.
//
// It shares itself fairly: the kernel queues `wachtrij` connections before they are accepted (a
// venue's phones and screens arriving at once), one address holds at most `peradres` of them
// (so one device cannot lock the others out), and a connection whose answers are not taken is
// not read further until they are (a client that sends and never reads costs one answer's
// bytes). A connection is closed gracefully: the answer is sent, then the sending side is shut
// and what the client still sends is read and dropped for a moment, so a client still sending a
// body that was refused reads its answer instead of a reset.
#include "zaalserver/httpverzoek.h"

#include <QByteArray>
#include <QHash>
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
    static constexpr int wachtrij = 1024;              // listen backlog
    static constexpr qint64 uitgaandgrens = 16 * 1024; // unsent bytes before a connection is not read
    int verzoektijd = 5000;                            // ms for a whole request; tests make it short
    int peradres = 64; // connections of one address (not the machine itself); tests make it small
    int natijd = 2000; // ms a closed connection is still read and dropped

    explicit zaalserver(behandelaar b, QObject* ouder = nullptr);
    ~zaalserver() override;

    // Starts listening on `adres`:`poort` (0: any free port). The message says why not.
    QString start(const QHostAddress& adres, quint16 poort);
    void stop();
    bool luistert() const;
    quint16 poort() const;
    QHostAddress adres() const;
    int verbindingen() const { return verbindingen_; }
    // Connections open from `adres`.
    int verbindingenvan(const QHostAddress& adres) const;
    // Bytes of answers written but not yet taken by their clients, over every connection.
    qint64 uitstaand() const;

private:
    void nieuweverbinding();
    void lees(QTcpSocket* s, zaalverbinding* v);
    void antwoord(QTcpSocket* s, zaalverbinding* v, const httpantwoord& a, bool sluiten);
    void sluit(QTcpSocket* s, zaalverbinding* v);

    behandelaar site;
    QTcpServer* luisteraar = nullptr;
    int verbindingen_ = 0;
    QHash<QHostAddress, int> peradres_;
};

} // namespace wp
