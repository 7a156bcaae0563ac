#pragma once
// One HTTP/1.1 request as a phone or a screen sends it, read from the bytes received so far. The
// reader is bounded: a request line and headers of more than `kopgrens` bytes, or a body of more
// than `lijfgrens`, are refused before they are all read, so no client can make the server hold
// more than a few kilobytes for it.
#include <QByteArray>
#include <QList>
#include <QPair>

namespace wp {

constexpr qsizetype kopgrens = 8 * 1024;  // request line and headers
constexpr qsizetype lijfgrens = 4 * 1024; // body
constexpr int maxkoppen = 64;

struct httpverzoek {
    QByteArray methode;                          // "GET", "POST", ... as sent
    QByteArray pad;                              // "/veld/3", without the query
    QByteArray query;                            // after "?", still encoded
    QList<QPair<QByteArray, QByteArray>> koppen; // names in lower case, values trimmed
    QByteArray lijf;
    bool sluiten = false; // the client asked to close after the answer (or spoke HTTP/1.0)

    // The first header `naam` (lower case), or empty.
    QByteArray kop(const QByteArray& naam) const;
};

struct verzoeklezing {
    enum class stand { onvolledig, klaar, fout } toestand = stand::onvolledig;
    httpverzoek verzoek;    // when klaar
    qsizetype gebruikt = 0; // bytes of the buffer this request took (when klaar)
    int status = 0;         // when fout: 400, 405, 411, 413, 431, 501 or 505
};

// Reads the first request of `buffer`. Needs more bytes (onvolledig), has one (klaar), or the
// bytes can never become an acceptable request (fout, with the status to answer).
verzoeklezing leesverzoek(const QByteArray& buffer);

} // namespace wp
