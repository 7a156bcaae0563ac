#pragma once
// Pairing tables poule<n>.dat and poule<n>D.dat: 6-byte records naming the two teams of a match
// by their position in the pool's list, in the order the pool plays them.
#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

namespace wp {

struct koppelrecord {
    static constexpr int lengte = 6;
    static constexpr std::array<int, 3> breedtes = {2, 2, 2};

    // Field texts as they stand in the record. `nr` is the table's own round number; the
    // generator does not read it.
    QString nr, speler1, speler2;

    QByteArray naarbytes() const;
    // `bytes` must be exactly 6 bytes long.
    static koppelrecord vanbytes(const QByteArray& bytes);
    static koppelrecord maak(int nr, int speler1, int speler2);
};

// One match of a table: team positions, 1 for the first name of the pool.
struct koppel {
    int speler1 = 0;
    int speler2 = 0;
    bool operator==(const koppel&) const = default;
};

// File name of the table for a pool of `teams` teams: "poule6.dat", or "poule6D.dat" for a
// double round robin.
QString koppeltabelnaam(int teams, bool dubbel);

// Checks the length of a table file (`naam` is only used in the message): empty, or not a whole
// number of records, gives an error text; otherwise empty.
QString controleerlengte(const QString& naam, qint64 lengte);

// Reads the first `aantal` records of the table at `pad` for a pool of `teams` teams into
// `koppels`. The file must be a whole number of records, hold at least `aantal` of them, and
// every team number read must be 1..teams with two different teams per match. Returns an error
// text naming the file, or empty on success (`koppels` is then exactly `aantal` long).
QString leeskoppeltabel(const QString& pad, int aantal, int teams, std::vector<koppel>& koppels);

// Writes a whole table (records with their round numbers), all or nothing. Returns an error
// text naming the file, or empty.
QString schrijfkoppeltabel(const QString& pad, const std::vector<koppelrecord>& records);

} // namespace wp
