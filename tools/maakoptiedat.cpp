// Writes optie.dat from its readable source: one record per non-empty line,
// "name;start hour;start minute;match duration;time between;several per round".
#include "bestanden/optierecord.h"

#include <QFile>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "gebruik: maakoptiedat BRON DOEL\n");
        return 2;
    }
    QFile bron(QString::fromLocal8Bit(argv[1]));
    if (!bron.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(bron.errorString()));
        return 1;
    }
    std::vector<wp::optierecord> uit;
    int regelnr = 0;
    while (!bron.atEnd()) {
        // Counted before blank and '#' lines are skipped, so the number in an error message
        // matches the line in the source.
        ++regelnr;
        const QString regel = QString::fromUtf8(bron.readLine()).trimmed();
        if (regel.isEmpty() || regel.startsWith(QLatin1Char('#')))
            continue;
        const QStringList d = regel.split(QLatin1Char(';'));
        // A semicolon inside the name is therefore impossible, and a trailing one fails too,
        // because it yields a seventh, empty field.
        bool ok = d.size() == 6;
        wp::optierecord r;
        if (ok) {
            r.naam = d[0];
            // The order must follow the columns, since velden[i] receives d[i + 1].
            qint16* velden[] = {&r.beginuur, &r.beginmin, &r.duurwedstrijd, &r.duurpauze, &r.meerdaneen};
            // The first value that is not an integer or does not fit in 16 bits clears ok and ends
            // the loop.
            for (int i = 0; i < 5 && ok; ++i)
                *velden[i] = static_cast<qint16>(d[i + 1].trimmed().toShort(&ok));
        }
        if (!ok) {
            std::fprintf(stderr, "%s:%d: zes velden gescheiden door ';' verwacht\n", argv[1], regelnr);
            return 1;
        }
        uit.push_back(r);
    }
    // Writing starts only after all lines have parsed, so a bad line leaves the target untouched.
    if (const wp::schrijfuitkomst s = wp::schrijfoptiebestand(QString::fromLocal8Bit(argv[2]), uit); !s) {
        std::fprintf(stderr, "%s\n", qPrintable(s.fout()));
        return 1;
    }
    return 0;
}
