#include "zaal/zaalcodes.h"

#include <QRandomGenerator>

namespace wp {

QString willekeurigegeheim() {
    quint32 bits[4];
    QRandomGenerator::system()->fillRange(bits);
    QString uit;
    for (const quint32 b : bits)
        uit += QStringLiteral("%1").arg(b, 8, 16, QLatin1Char('0'));
    return uit;
}

zaalcodes::zaalcodes() {
    vernieuw();
}

void zaalcodes::vernieuw() {
    for (QString& c : codes)
        c = willekeurigegeheim();
}

const QString& zaalcodes::code(int link) const {
    return codes.at(std::size_t(link));
}

std::optional<int> zaalcodes::link(QStringView code) const {
    std::optional<int> gevonden;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const QString& c = codes[i];
        // Same length first (every secret has 32 digits), then every character, no early exit.
        unsigned verschil = code.size() == c.size() ? 0u : 1u;
        for (qsizetype j = 0; j < c.size(); ++j)
            verschil |= unsigned(c.at(j).unicode()) ^ unsigned(j < code.size() ? code.at(j).unicode() : 0);
        if (verschil == 0)
            gevonden = int(i);
    }
    return gevonden;
}

} // namespace wp
