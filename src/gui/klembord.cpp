#include "klembord.h"

#include <QClipboard>
#include <QGuiApplication>

namespace wp {
void zetklembord(const QString& tekst) { QGuiApplication::clipboard()->setText(tekst); }
QString leesklembord() { return QGuiApplication::clipboard()->text(); }
} // namespace wp
