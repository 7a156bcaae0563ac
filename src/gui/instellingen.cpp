/*
 * Reads and writes the recent files and the last print destination in one INI file per user. Each
 * call opens its own QSettings, whose destructor writes what changed, so nothing is held in memory
 * between calls. Paths go through vorm() before they are compared or stored.
 */
#include "instellingen.h"

#include <QDir>
#include <QSettings>

namespace wp {

namespace {
QSettings instellingen() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("wedstrijdplanner"),
                     QStringLiteral("wedstrijdplanner"));
}

// One spelling per file, so a file opened by two paths stands in the list once.
QString vorm(const QString& pad) {
    // A relative path is resolved against the current folder: in /home/x, "a/../b.wed" becomes
    // /home/x/b.wed. Symbolic links are not followed.
    return QDir::cleanPath(QDir(pad).absolutePath());
}

void zetrecent(const QStringList& lijst) {
    QSettings s = instellingen();
    s.setValue(QStringLiteral("recent/bestanden"), lijst);
}
} // namespace

QStringList recentebestanden() {
    QStringList lijst = instellingen().value(QStringLiteral("recent/bestanden")).toStringList();
    lijst.removeAll(QString());
    lijst.removeDuplicates();
    return lijst.mid(0, maxrecent);
}

void onthoudrecent(const QString& pad) {
    QStringList lijst = recentebestanden();
    // Taken out first, so a known file moves to the front; with eight others stored, a new one
    // pushes out the oldest.
    lijst.removeAll(vorm(pad));
    lijst.prepend(vorm(pad));
    zetrecent(lijst.mid(0, maxrecent));
}

void vergeetrecent(const QString& pad) {
    QStringList lijst = recentebestanden();
    if (lijst.removeAll(vorm(pad)) > 0)
        zetrecent(lijst);
}

std::optional<printbestemming> laatsteprintbestemming() {
    QSettings s = instellingen();
    // The pdf key stands for the whole record, because the three keys are written together.
    if (!s.contains(QStringLiteral("afdrukken/pdf")))
        return std::nullopt;
    return printbestemming{s.value(QStringLiteral("afdrukken/pdf")).toBool(),
                           s.value(QStringLiteral("afdrukken/map")).toString(),
                           s.value(QStringLiteral("afdrukken/printer")).toString()};
}

void onthoudprintbestemming(const printbestemming& b) {
    QSettings s = instellingen();
    s.setValue(QStringLiteral("afdrukken/pdf"), b.pdf);
    s.setValue(QStringLiteral("afdrukken/map"), b.map);
    s.setValue(QStringLiteral("afdrukken/printer"), b.printer);
}

} // namespace wp
