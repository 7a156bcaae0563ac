#pragma once
// results.dat: the last generated schedule, one 63-byte wedstrijdrecord per match, record k
// holding match k. Written by generation, read by the rich-text export.
#include "basis/uitkomst.h"
#include "bestanden/wedstrijdrecord.h"
#include "model/competitie.h"

#include <QByteArray>
#include <QLockFile>
#include <QString>

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace wp {

// The lock of the results file at `pad`, held by one run for all the files it writes (results.dat,
// the rich-text export, the CSV files, the scoreboard, the PDFs, the competition and tournament
// files), so that two runs in one working folder write one whole set after the other and the
// files found afterwards all come from one run. While it lives, this process's own reads and
// writes of that results file go on under it; another copy waits up to a minute, then gets the
// message. Where no lock file can be made (a folder nobody may write in) the run goes on without.
class resultatenslot {
public:
    static leesuitkomst<std::unique_ptr<resultatenslot>> neem(const QString& pad);
    // Test seam: how long neem() waits for another copy, in milliseconds (a minute otherwise).
    static std::function<int()> zetwachttijd(std::function<int()> ms);
    ~resultatenslot();
    resultatenslot(const resultatenslot&) = delete;
    resultatenslot& operator=(const resultatenslot&) = delete;

private:
    explicit resultatenslot(const QString& slotpad);
    QLockFile slot;
};

// The record of one schedule row: column 3 ("uur:minuut") is split back into its two fields.
wedstrijdrecord recordvanrij(const schemarij& rij);

// The bytes of the file for `schema`: one record per row, in row order, each as
// recordvanrij(rij).naarbytes() holds it.
QByteArray resultatenbytes(std::span<const schemarij> schema);

// The largest results.dat a generation writes: seven pools of 99 teams, each pair playing twice.
constexpr qint64 resultatengrens = qint64(maxpoules) * 99 * 98 * wedstrijdrecord::lengte;

// Writing and reading hold the lock file `pad`.lock (QLockFile) beside the file, so two copies of
// the program in one working folder never interleave; one that cannot get the lock within a few
// seconds gives a message and leaves the file alone. `pad` is a name the program chooses: a
// symbolic link there is refused.
//
// Replaces the file at `pad` whole by one record per row of `schema`, in row order. When the
// file cannot be written the previous file stays as it was.
schrijfuitkomst schrijfresultaten(const QString& pad, std::span<const schemarij> schema);

// Every whole record of the file at `pad`, in file order (an empty file is an empty schedule).
// Bytes after the last whole record are no match and are left out. A file larger than
// resultatengrens is refused.
leesuitkomst<std::vector<wedstrijdrecord>> leesresultaten(const QString& pad);

// The same records as bytes, without a string per field: a whole number of 63-byte records, with
// the same messages.
leesuitkomst<QByteArray> leesresultatenbytes(const QString& pad);

} // namespace wp
