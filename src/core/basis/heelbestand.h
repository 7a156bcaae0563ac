#pragma once
// The one way a file is read (whole, with a message naming it) and the one way it is written:
// whole or not at all. Written bytes go to a temporary file beside the target, which takes the
// target's place only when every byte was written and flushed; on any failure the previous file
// stays as it was and no temporary file is left behind.
#include "basis/uitkomst.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QFileDevice;
class QIODevice;

namespace wp {

// Largest file leesheel reads when its caller names no bound of its own.
constexpr qint64 standaardleesgrens = qint64(64) << 20;

// Every byte of the file at `pad`. `soort` names the file in the message; a missing file says so.
// A file larger than `grens` bytes is refused before anything is read, so a damaged or hostile
// file cannot take the machine's memory.
leesuitkomst<QByteArray> leesheel(const QString& pad, const QString& soort = QStringLiteral("bestand"),
                                  qint64 grens = standaardleesgrens);

// Whose name a writer is given.
enum class doelnaam {
    // Named by the user (save-as, an option's file): a symbolic link there is written through
    // when the user may trust it: it belongs to the user or to root, and in a folder others may
    // write (a shared temporary folder) it belongs to the user or to the folder's owner, as the
    // kernel demands of links in sticky folders. Any other link is refused with a message naming
    // it, so nobody can plant one to have the program overwrite the user's files.
    gekozen,
    // A name the program itself chooses in its working folder (results.dat): a symbolic link
    // there is refused, so nobody can plant one to have the program overwrite its target.
    vast,
};

// Writes `bytes` to `pad`. `soort` names the file in the message ("wedstrijdbestand").
schrijfuitkomst schrijfheel(const QString& pad, const QByteArray& bytes,
                            const QString& soort = QStringLiteral("bestand"),
                            doelnaam naam = doelnaam::gekozen);

// Streams into the file: `schrijf` writes into the device it is given and returns false when it
// could not finish. A short write into the device counts as a failure even when `schrijf`
// ignores it (QPdfWriter does), so no caller has to check every write itself.
using stroomschrijver = std::function<bool(QIODevice& apparaat)>;
schrijfuitkomst schrijfheel(const QString& pad, const stroomschrijver& schrijf,
                            const QString& soort = QStringLiteral("bestand"),
                            doelnaam naam = doelnaam::gekozen);

// Appends `bytes` to the file `f` (open for appending), flushed and synced to disk before it
// returns; `pad` and `soort` name it in the message. A write that fails part way is cut back, so
// the file ends where it ended before. Goes through the same test seam as the writers above.
schrijfuitkomst voegtoeensync(QFileDevice& f, const QByteArray& bytes, const QString& pad,
                              const QString& soort);

// Why a file the program keeps beside another (its lock, journal or mark), found at `pad`, is not
// taken as its own: it is a symbolic link, or it belongs to another user than this one or root in
// a folder others may write (anyone could have put it there). `wat` names it ("het journaal").
// Empty when it may be taken or is not there. Nothing is removed on the word of such a file.
QString bijbestandbezwaar(const QString& pad, const QString& wat);

// Syncs the folder holding `pad`: a name made or removed there survives a crash only then.
void syncmap(const QString& pad);

// Test seam: every writer's bytes pass through the device this returns around the real one (tests
// install a device that fails after N bytes). An empty function restores direct writing. Returns
// the previous function.
// Test seam: the user on whose behalf links are judged (the effective user id otherwise). An empty
// function restores it. Returns the previous function.
using gebruikervraag = std::function<unsigned()>;
gebruikervraag zetgebruiker(gebruikervraag vraag);

using apparaatomhulling = std::function<std::unique_ptr<QIODevice>(QIODevice& doel)>;
apparaatomhulling zetapparaatomhulling(apparaatomhulling omhulling);

} // namespace wp
