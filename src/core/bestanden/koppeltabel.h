#pragma once
// Pairing tables poule<n>.dat and poule<n>D.dat: 6-byte records naming the two teams of a match
// by their position in the pool's list, in the order the pool plays them.
#include "basis/uitkomst.h"
#include "basis/werkmap.h"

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

// The largest pairing table read: every pair of the 99 teams its two-digit fields can name,
// playing twice (the size of poule99D.dat).
constexpr qint64 koppeltabelgrens = qint64(99) * 98 * koppelrecord::lengte;

// File name of the table for a pool of `teams` teams: "poule6.dat", or "poule6D.dat" for a
// double round robin.
QString koppeltabelnaam(int teams, bool dubbel);

// Number of matches of a single round robin of `teams` teams: the records of poule<n>.dat in
// `map`, or 1 when that file does not exist. A table that is empty, not a whole number of
// records or larger than koppeltabelgrens gives a message instead.
leesuitkomst<int> aantalwedstrijden(const werkmap& map, int teams);

// The first `aantal` matches of the table at `pad` for a pool of `teams` teams (exactly `aantal`
// of them). The file must be a whole number of records, hold at least `aantal` of them, and every
// team number read must be 1..teams with two different teams per match; a file larger than
// koppeltabelgrens is refused.
leesuitkomst<std::vector<koppel>> leeskoppeltabel(const QString& pad, int aantal, int teams);

// Writes a whole table (records with their round numbers), all or nothing.
schrijfuitkomst schrijfkoppeltabel(const QString& pad, const std::vector<koppelrecord>& records);

} // namespace wp
