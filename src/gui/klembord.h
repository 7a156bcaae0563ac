#pragma once
// Clipboard seam: plain text only, replacing the clipboard's text (tests read it back from the
// application's clipboard).
#include <QString>

namespace wp {
void zetklembord(const QString& tekst);
} // namespace wp
