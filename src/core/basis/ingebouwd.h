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

} // namespace wp
