#pragma once
// A tournament file bound to the running program: it takes every later change. The binding holds
// a lock beside the file (`<file>.lock`), so a second copy of the program is told who has it and
// does not open it, and a lock on the file's bytes, so a copy that reaches them under another name
// (a hard link) is refused too; the files beside it are named after the file with its links
// resolved (see bijnaampad), and one that is a link or another user's in a shared folder is
// refused. It appends each change as one line to the journal beside the file and writes
// the whole file only on close, on "Opslaan", after `herschrijfnarecords` lines or at the first
// change `herschrijfnams` after the last whole write, at a new schedule, and at opening when a
// journal is found. A new schedule of a large tournament may be written on a worker thread while
// the program shows it; every later call waits for that write first. Before every write it checks
// that the file is still the one it wrote last (device, inode, size and time), and stops with a
// message instead of overwriting a change made elsewhere.
#include "basis/uitkomst.h"
#include "bestanden/toernooibestand.h"
#include "model/uitslag.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

class QFile;
class QLockFile;

namespace wp {

// Where a file stands on disk; two equal stamps mean nobody wrote it in between.
struct bestandsstempel {
    quint64 apparaat = 0;
    quint64 inode = 0;
    qint64 grootte = -1;
    qint64 tijd = 0; // modification time, nanoseconds
    bool operator==(const bestandsstempel&) const = default;
};
std::optional<bestandsstempel> stempelvan(const QString& pad);

// Writes `t` whole to `pad` once, as the command line does, under the file's lock: refused with
// a message naming the holder while a copy of the program has the file open. A journal left
// beside the file belonged to the bytes now replaced and goes; the lines of it that were not
// applied (see journaalrest) are kept aside first, and `melding` (when given) says where.
schrijfuitkomst schrijftoernooionderslot(const QString& pad, const toernooi& t, QString* melding = nullptr);

// The steps of a whole write of a bound file, each told to the test seam below as it is passed
// (the crash test stops the program there).
enum class schrijfstap {
    journaalbijgewerkt, // the parts besides schedule and results are in the journal
    markgeschreven,     // the mark for the new bytes is beside the old file
    bestandvervangen,   // the new file is in place; journal and mark not yet removed
};
using schrijfstapafvoer = std::function<void(schrijfstap)>;
// Installs the seam; returns the previous one.
schrijfstapafvoer zetschrijfstapafvoer(schrijfstapafvoer afvoer);

class toernooibinding {
public:
    // Everything the program holds now, as the file keeps it. Without `metschema` the schedule
    // and the results are left out: what is compared at every change to find the other changes.
    using bron = std::function<toernooi(bool metschema)>;

    static constexpr int herschrijfnarecords = 1000;
    static constexpr qint64 herschrijfnams = 5 * 60 * 1000;

    explicit toernooibinding(bron b);
    ~toernooibinding(); // lets go: the lock is released, a journal stays for the next opening
    toernooibinding(const toernooibinding&) = delete;
    toernooibinding& operator=(const toernooibinding&) = delete;

    bool gebonden() const { return !pad_.isEmpty(); }
    const QString& pad() const { return pad_; }
    // Lines in the journal since the last whole write.
    int records() const {
        wachtintern();
        return records_;
    }
    // The bound file is no longer there (removed or moved away): no change is stored until the
    // program binds another.
    bool weg() const;
    // What a write says then.
    QString wegtekst() const { return gewijzigdelders(); }

    // Opens `pad`: takes its lock, reads it, applies a journal found beside it and then writes it
    // whole. On success the previous file is closed (written whole) and `pad` is bound; on failure
    // nothing changes.
    leesuitkomst<toernooi> open(const QString& pad);
    // What the last successful open() has to tell besides the tournament (the lines of a damaged
    // journal that were not applied, and where they are kept); empty when nothing.
    const QString& openmelding() const { return openmelding_; }
    // "Opslaan": writes everything to `pad` and binds it; the previous file is closed.
    schrijfuitkomst bind(const QString& pad);
    // A change: results named in `gewijzigd` (every result and the schedule compared when it is
    // nullptr), and every other part of the file compared with what was stored last. Appended to
    // the journal; the whole file is written when a rewrite is due or the schedule changed.
    // Entries added to the network history `netwerk` (oldest first, only ever added to) since the
    // last call are journaled too, and so are the steps added to the evening's `verloop`, one
    // line each.
    schrijfuitkomst wijzig(const std::optional<speelschema>& schema, const uitslagen& u,
                           const std::vector<wedstrijdsleutel>* gewijzigd,
                           const netwerkgeschiedenis* netwerk = nullptr,
                           const verloopstappen* verloop = nullptr);
    // Writes the whole file now (a new schedule).
    schrijfuitkomst herschrijf();
    // The same on a worker thread, returning at once: for a schedule whose text and disk sync
    // take longer than the window needs to show it. The parts besides schedule and results go
    // into the journal first, so a crash during the write leaves the file as it was with a
    // journal that holds everything but the new schedule. Every later call of the binding waits
    // for the write; `klaar` is called (on the worker) when it is done, and wacht() then gives
    // its outcome.
    void herschrijfopachtergrond(std::function<void()> klaar = {});
    // Waits for a write begun by herschrijfopachtergrond(). Its outcome, once; nothing when none
    // was begun or a later call already waited for it (that call reports its own outcome).
    std::optional<schrijfuitkomst> wacht();
    // The same without waiting: nothing while the write still runs.
    std::optional<schrijfuitkomst> uitkomst();
    // Writes the whole file, removes the journal and lets go.
    schrijfuitkomst sluit();
    // Lets go without writing: the file no longer takes the program's changes.
    void laatlos();

private:
    void wachtintern() const;
    schrijfuitkomst schrijfgeheel(toernooi& t);
    schrijfuitkomst voegtoe(const QByteArray& regels);
    QString gewijzigdelders() const;
    void onthoud(toernooi& t);
    // The state without schedule and results, the parts kept in the journal by key.
    toernooi kleinestaat() const;
    // The journal lines that bring the parts besides schedule and results from what was stored
    // last to `klein` (a state without those), rendered in `nieuwklein`; nothing, with the reason
    // in `fout`, for a state the reader would refuse.
    QByteArray kleinregels(const toernooi& klein, QByteArray& nieuwklein, QString& fout) const;

    bron geefstaat;
    QString pad_;
    QString sleutel_; // what the lock and the journal are named after (see bijnaampad)
    std::unique_ptr<QLockFile> slot;
    std::unique_ptr<QFile> grendel_; // the file itself, locked: its other names are refused too
    std::unique_ptr<QFile> journaal; // open for appending once the first line is written
    QByteArray kop;                  // the journal's first line for the file as written last
    bestandsstempel stempel;
    QByteArray kleinbytes;             // the file without schedule and results, as stored last
    uitslagen opgeslagen;              // the results as stored last
    std::size_t netwerkopgeslagen = 0; // entries of the network history stored
    std::size_t verloopopgeslagen = 0; // steps of the evening stored
    std::size_t schemavingerafdruk = 0;
    bool allesvergelijken = false; // an append or a whole write failed: compare everything next
    int records_ = 0;
    QElapsedTimer sindsgeheel;
    QString openmelding_;
    // The write running on a worker thread, and the outcome of the last one until it is taken.
    mutable std::future<schrijfuitkomst> achtergrond;
    mutable std::optional<schrijfuitkomst> achtergronduitkomst;
};

} // namespace wp
