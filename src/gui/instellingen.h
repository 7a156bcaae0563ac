#pragma once
// What the desk remembers from one run to the next: the files worked with last and where the
// print dialog printed. Kept in the user's settings (QSettings, an INI file in the user's
// configuration folder); nothing of a tournament itself is kept there.
#include <QString>
#include <QStringList>

#include <optional>

namespace wp {

// The files opened or saved last, newest first, at most `maxrecent`.
constexpr int maxrecent = 8;
QStringList recentebestanden();
// `pad` goes to the front of the list (once).
void onthoudrecent(const QString& pad);
// `pad` leaves the list (a file that is gone).
void vergeetrecent(const QString& pad);

// Where the print dialog printed last: to a PDF file in `map`, or on the printer `printer`.
struct printbestemming {
    bool pdf = false;
    QString map;
    QString printer;
};
std::optional<printbestemming> laatsteprintbestemming();
void onthoudprintbestemming(const printbestemming& b);

} // namespace wp
