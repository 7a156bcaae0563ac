#pragma once
// The secrets in the venue's links: one for each field and one for the organiser, 128 random bits
// each from the system's generator, written as 32 hexadecimal digits. Kept in memory only, for
// the run of the program; "Nieuwe codes" replaces them all and the old links stop working at once.
#include "model/competitie.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace wp {

// 128 random bits from the system's generator as 32 hexadecimal digits: the links' secrets and
// the ids the pages give each form they send.
QString willekeurigegeheim();

class zaalcodes {
public:
    static constexpr int organisator = 0; // the link that allows every field

    zaalcodes(); // fresh secrets
    void vernieuw();

    // The secret of field `veld` (1..maxvelden) or of the organiser (0).
    const QString& code(int link) const;
    // Which link `code` is: 0 the organiser, 1..maxvelden a field; nothing for any other text.
    // Every secret is compared in full, in time that does not depend on where a text differs.
    std::optional<int> link(QStringView code) const;

private:
    std::array<QString, maxvelden + 1> codes;
};

} // namespace wp
