/*
 * Puts text on the clipboard; a QGuiApplication must already exist.
 */
#include "klembord.h"

#include <QClipboard>
#include <QGuiApplication>

namespace wp {
void zetklembord(const QString& tekst) {
    QGuiApplication::clipboard()->setText(tekst);
}
} // namespace wp
