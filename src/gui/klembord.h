#pragma once
// Clipboard seam: plain text only, replacing the clipboard's text.
#include <QString>

namespace wp {
void zetklembord(const QString& tekst);
QString leesklembord();
} // namespace wp
