#pragma once
// The secrets of a served tournament's links, kept between runs where only the user can read
// them: a file of mode 0600 in a folder of mode 0700 in the user's data folder, named after the
// tournament file it belongs to (its resolved path). The tournament file holds only their
// verifiers, so it can be mailed round; this file lets the sheets be printed again after a
// restart.
#include "basis/uitkomst.h"
#include "bestanden/toernooizaal.h"
#include "zaal/zaalcodes.h"

#include <QString>
#include <QStringList>

namespace wp {

// The file for tournament file `toernooipad` in the user's data folder `gebruikersmap`.
QString zaalcodepad(const QString& gebruikersmap, const QString& toernooipad);
// The secrets kept for `toernooipad`; empty when there are none (or the file is not this
// tournament's, or is not the user's own).
QStringList leeszaalcodes(const QString& gebruikersmap, const QString& toernooipad);
// Keeps `codes` for `toernooipad`; the message names the file.
schrijfuitkomst bewaarzaalcodes(const QString& gebruikersmap, const QString& toernooipad,
                                const QStringList& codes);

// Served again from tournament file `toernooipad` at `adres`:`poort`: the links of `z` (the file's)
// taken into `codes` with the secrets kept for it, or, never served before, `codes`' own kept.
// What the file is to hold now; `bewaard` says whether the secrets could be kept.
zaalinstelling neemzaalcodes(zaalcodes& codes, zaalinstelling z, const QString& gebruikersmap,
                             const QString& toernooipad, const QString& adres, int poort,
                             schrijfuitkomst& bewaard);
// New codes made: what the file is to hold now, the secrets kept as above.
zaalinstelling nieuwezaalcodes(const zaalcodes& codes, zaalinstelling z, const QString& gebruikersmap,
                               const QString& toernooipad, schrijfuitkomst& bewaard);

} // namespace wp
