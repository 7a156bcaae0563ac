#pragma once
// The clock of the schedule: the option boxes read as numbers, and the start time of each round
// (the step between rounds, the break once). Generation and the final round after it share it.
#include "basis/uitkomst.h"
#include "model/competitie.h"

#include <QString>

#include <cstdint>

namespace wp {

// The time settings of the option boxes as numbers, in minutes and clock hours.
struct tijdinstelling {
    std::int64_t stap = 0; // match duration plus time between matches
    std::int64_t beginuur = 0, beginmin = 0;
    std::int64_t uurpauze = 0, minpauze = 0;
    std::int64_t pauze = 0; // 0: no break
};

// The boxes read for a schedule: both durations must be given, every box must read as a whole
// number, an empty time box counts as 0. The message names the box.
leesuitkomst<tijdinstelling> leestijden(const opties& o);

// The start of each round: round 1 at the start time, each next one a step later; the break is
// taken once, before the first round that starts at or after it. Hours are not wrapped at 24.
class rondeklok {
public:
    explicit rondeklok(const tijdinstelling& t);
    // On to the next round; the first call starts round 1.
    void volgende();
    int ronde() const { return ronde_; }
    // The round's number and start time as the schedule's cells hold them ("1 ", " 9:30").
    const QString& rondecel() const { return rondecel_; }
    const QString& tijdcel() const { return tijdcel_; }

private:
    tijdinstelling t;
    std::int64_t uur = 0, minuut = 0;
    bool pauzegehad = false;
    int ronde_ = 0;
    QString rondecel_, tijdcel_;
    void vooruit(std::int64_t minuten);
};

} // namespace wp
