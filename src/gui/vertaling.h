#pragma once
// Qt's own Dutch texts, so the standard dialogs (files, printing, messages) and the context
// menus of text boxes speak the language of the program's own windows.
#include <QString>

class QTranslator;

namespace wp {

// Installs qtbase_nl from `map` (Qt's translations folder when empty) into the application.
// Returns the installed translator (owned by the application), or nullptr when the file is
// missing or unreadable: then the standard dialogs stay English, which is no error.
QTranslator* laadqtvertaling(const QString& map = {});

} // namespace wp
