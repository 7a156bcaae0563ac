/*
 * Loads one Qt translation file and installs it application-wide, giving back a translator only
 * when both steps succeed.
 */
#include "vertaling.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace wp {

QTranslator* laadqtvertaling(const QString& map) {
    const QString waar = map.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : map;
    auto* vertaler = new QTranslator(QCoreApplication::instance());
    if (!vertaler->load(QStringLiteral("qtbase_nl"), waar) ||
        !QCoreApplication::installTranslator(vertaler)) {
        // Deleting it also removes it from its parent, the application.
        delete vertaler;
        return nullptr;
    }
    return vertaler;
}

} // namespace wp
