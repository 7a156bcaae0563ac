#pragma once
// Files compiled into the program as Qt resources (the pages' style, script and HTML pieces),
// read once and kept: served or copied into a page, never looked for on the disk.
#include <QByteArray>
#include <QString>
#include <QStringView>

namespace wp {

// The bytes of the resource `naam` (":/zaal/veld.js"). A name that is not compiled in is a fault
// of the build, never of the user's input: it stops the program at once, so a test finds it.
QByteArray ingebouwd(const QString& naam);

// One piece of the compiled-in file of pieces `bestand` (an HTML file of a page's parts): the text
// after its line "<!--@naam-->" up to the next "<!--/-->", so it ends with a line end when that
// mark stands on a line of its own. A piece that is not there stops the program, as above.
QString ingebouwdstuk(const QString& bestand, const QString& naam);

} // namespace wp
