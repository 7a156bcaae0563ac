#include "zaalserver/httpverzoek.h"

#include <optional>

namespace wp {

QByteArray httpverzoek::kop(const QByteArray& naam) const {
    for (const auto& [n, w] : koppen)
        if (n == naam)
            return w;
    return {};
}

namespace {

verzoeklezing fout(int status) {
    verzoeklezing l;
    l.toestand = verzoeklezing::stand::fout;
    l.status = status;
    return l;
}

bool istoken(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 32 || u >= 127)
        return false;
    return QByteArray("()<>@,;:\\\"/[]?={}").indexOf(c) < 0;
}

bool alledigits(const QByteArray& b) {
    if (b.isEmpty() || b.size() > 9)
        return false;
    for (const char c : b)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// The status a request is refused with; none: it may go on.
using weigering = std::optional<int>;

// The request line (with its CR): method, target and version.
weigering leesaanvraag(QByteArray eerste, httpverzoek& v) {
    if (!eerste.endsWith('\r'))
        return 400;
    eerste.chop(1);
    const QList<QByteArray> delen = eerste.split(' ');
    if (delen.size() != 3 || delen[0].isEmpty() || delen[1].isEmpty())
        return 400;
    for (const char c : delen[0])
        if (!istoken(c))
            return 400;
    const QByteArray& versie = delen[2];
    if (versie != "HTTP/1.1" && versie != "HTTP/1.0")
        return versie.startsWith("HTTP/") ? 505 : 400;

    v.methode = delen[0];
    const QByteArray& doel = delen[1];
    if (!doel.startsWith('/'))
        return 400;
    for (const char c : doel)
        if (static_cast<unsigned char>(c) <= 32 || static_cast<unsigned char>(c) >= 127)
            return 400;
    const qsizetype vraag = doel.indexOf('?');
    v.pad = vraag < 0 ? doel : doel.left(vraag);
    v.query = vraag < 0 ? QByteArray() : doel.mid(vraag + 1);
    v.sluiten = versie == "HTTP/1.0";
    return std::nullopt;
}

// The header lines, each with its CR, after the request line.
weigering leeskoppen(const QList<QByteArray>& regels, httpverzoek& v) {
    for (qsizetype i = 1; i < regels.size(); ++i) {
        QByteArray r = regels[i];
        if (!r.endsWith('\r'))
            return 400;
        r.chop(1);
        const qsizetype dubbel = r.indexOf(':');
        if (dubbel <= 0)
            return 400;
        QByteArray naam = r.left(dubbel);
        for (const char c : naam)
            if (!istoken(c))
                return 400;
        v.koppen.append({naam.toLower(), r.mid(dubbel + 1).trimmed()});
    }
    return std::nullopt;
}

// Whether the client asked to close after the answer, or to keep the connection.
void volgverbinding(httpverzoek& v) {
    const QByteArray verbinding = v.kop("connection").toLower();
    if (verbinding.contains("close"))
        v.sluiten = true;
    else if (verbinding.contains("keep-alive"))
        v.sluiten = false;
}

// The body's length as the headers give it (none: 0) in `lengte`.
weigering lijflengte(const httpverzoek& v, qsizetype& lengte) {
    int lengtekoppen = 0;
    for (const auto& [n, w] : v.koppen)
        if (n == "transfer-encoding") {
            // No chunked bodies: a phone's form always says its length. An empty one is no coding
            // at all, and a server behind a proxy that read it otherwise would take the body for
            // another request: refused as malformed.
            return w.isEmpty() ? 400 : 501;
        } else if (n == "content-length") {
            ++lengtekoppen;
            if (!alledigits(w))
                return 400;
            lengte = w.toLongLong();
        }
    if (lengtekoppen > 1)
        return 400;
    if (lengte > lijfgrens)
        return 413;
    return std::nullopt;
}

} // namespace

verzoeklezing leesverzoek(const QByteArray& buffer) {
    // Blank lines before a request are allowed (a client's stray line end after a body).
    qsizetype begin = 0;
    while (begin + 1 < buffer.size() && buffer[begin] == '\r' && buffer[begin + 1] == '\n')
        begin += 2;
    const qsizetype eind = buffer.indexOf("\r\n\r\n", begin);
    if (eind < 0)
        return buffer.size() - begin > kopgrens ? fout(431) : verzoeklezing{};
    if (eind - begin > kopgrens)
        return fout(431);

    // Every line with its CR; the split leaves an empty piece after the last line end.
    QList<QByteArray> regels = buffer.mid(begin, eind + 2 - begin).split('\n');
    regels.removeLast();
    if (regels.size() - 1 > maxkoppen)
        return fout(431);
    verzoeklezing l;
    httpverzoek& v = l.verzoek;
    if (const weigering w = leesaanvraag(regels.first(), v))
        return fout(*w);
    if (const weigering w = leeskoppen(regels, v))
        return fout(*w);
    volgverbinding(v);
    qsizetype lengte = 0;
    if (const weigering w = lijflengte(v, lengte))
        return fout(*w);
    const qsizetype lijfbegin = eind + 4;
    if (buffer.size() - lijfbegin < lengte)
        return l; // onvolledig
    v.lijf = buffer.mid(lijfbegin, lengte);
    l.gebruikt = lijfbegin + lengte;
    l.toestand = verzoeklezing::stand::klaar;
    return l;
}

} // namespace wp
