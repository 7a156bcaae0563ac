#pragma once
// The tournament file as the command line serves it: opened and bound as the program binds it
// (lock, journal, whole writes), every result from the network stored and journalled at once,
// through the same evening the program keeps.
#include "avond/toernooiavond.h"
#include "bestanden/toernooibestand.h"
#include "zaal/zaalsite.h"

namespace wp {

class zaalbestand : public zaalbron {
public:
    zaalbestand();
    // Opens and binds `pad`; the message says why not.
    uitkomst open(const QString& pad);
    // What opening had to tell besides (a damaged journal's lines kept aside); empty when nothing.
    const QString& openmelding() const { return avond_.binding().openmelding(); }
    // Writes the whole file and lets go.
    schrijfuitkomst sluit();
    // The links' secrets kept for this file (in the user's data folder `gebruikersmap`) taken into
    // `codes`, or `codes`' own kept for next time, and the file told it is served at
    // `adres`:`poort`; the message says what could not be kept.
    schrijfuitkomst neemcodes(zaalcodes& codes, const QString& gebruikersmap, const QString& adres,
                              int poort);
    // Served no longer: a reopening offers nothing.
    void gestopt();
    // The outcome of the last store, for the command line to report.
    const schrijfuitkomst& laatste() const { return laatste_; }

    // The clock moved on: the live evening makes the calls due (a break ended, a rest run out).
    void tik() { avond_.tik(); }

    const toernooiavond& avond() const override { return avond_; }
    schrijfuitkomst bewaar(const netwerkinvoer& n) override;
    QString toernooiregel() const override;
    kalenderkeuze agenda() const override;

private:
    // The parts of the file the evening does not hold: the competition, the scoreboard page and
    // the withdrawals kept without a schedule.
    toernooi buiten_;
    toernooiavond avond_;
    schrijfuitkomst laatste_;
};

} // namespace wp
