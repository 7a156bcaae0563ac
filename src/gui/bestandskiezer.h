#pragma once
// The file dialog seams, one to open a file and one to save one. The program shows QFileDialog;
// tests install a chooser that answers with a path (or with nothing, for a cancelled dialog).
#include <QString>

#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

namespace wp {

// `filter` in the form "Description (*.ext)|*.ext". Returns the chosen path, or nothing when
// the user cancelled.
using bestandskeuze =
    std::function<std::optional<QString>(QWidget* ouder, const QString& titel, const QString& filter)>;

// "Description (*.ext)|*.ext|..." -> the Qt dialog's filter list "Description (*.ext);;...".
QString qtfilter(const QString& filter);

std::optional<QString> kiesbestand(QWidget* ouder, const QString& titel, const QString& filter);

// Both dialogs: large enough, the name column taking what is left and the others as wide as
// their texts.
void ruimedialoog(QFileDialog& dialoog);

// Replaces the chooser; an empty function restores the dialog. Returns the previous one.
bestandskeuze zetbestandskiezer(bestandskeuze kiezer);

// The save-file dialog: asks before an existing file is replaced, and gives a name typed without
// an extension the filter's first one. A seam of its own, so a test tells the two dialogs apart.
std::optional<QString> kiesopslaanbestand(QWidget* ouder, const QString& titel, const QString& filter);
bestandskeuze zetopslaankiezer(bestandskeuze kiezer);

} // namespace wp
