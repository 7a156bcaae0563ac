#pragma once
// wedstrijdplanner-cli --serveer: the venue's pages from the command line, until SIGINT or SIGTERM
// ends the run with the tournament file written whole.
#include <QHostAddress>
#include <QString>
#include <QTextStream>

#include <functional>
#include <utility>
#include <vector>

namespace wp {

constexpr quint16 standaardpoort = 8080;

// Writes the field sheets for the links served: each field with matches and its whole link, and
// the tournament's name and date; returns the message when it could not (empty: written).
using veldbladschrijver =
    std::function<QString(const std::vector<std::pair<int, QString>>& links, const QString& toernooi)>;

// Serves the tournament file `pad` on `adres`:`poort` (any address: every one of this machine),
// prints the links on `uit` and runs the event loop. With `veldbladen` the field sheets with the
// links of this serving (the first address printed) are written before the loop; a sheet that
// cannot be written ends the run. Returns an exit code of the command line.
int serveer(const QString& pad, const QHostAddress& adres, quint16 poort, QTextStream& uit, QTextStream& fout,
            const veldbladschrijver& veldbladen = {});

// The links to print or show for `basis` ("http://192.168.1.10:8080"): the scoreboard, the
// organiser and every field that has matches, one "name: link" line each.
class zaalsite;
QStringList zaallinks(const zaalsite& site, const QString& basis, const std::vector<int>& velden);

// The addresses of this machine that phones on the venue's network can reach (IPv4, not
// loopback), or the loopback address when there is none.
QList<QHostAddress> lanadressen();

} // namespace wp
