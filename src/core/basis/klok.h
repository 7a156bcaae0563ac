#pragma once
// Today's date as the printouts and the scoreboard show it, through a seam so that a test (or a
// reprint) fixes the day.
#include "basis/naad.h"

#include <QDate>

#include <functional>

namespace wp {

using datumbron = std::function<QDate()>;

// The installed source's date, else the system's.
QDate vandaag();

// Installs `bron` (empty: the system's date) and returns the previous one.
datumbron zetdatumbron(datumbron bron);

} // namespace wp
