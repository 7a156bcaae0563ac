#pragma once
// The secrets in the venue's links: one for each field and one for the organiser, 128 random bits
// each from the system's generator, written as 32 hexadecimal digits. They hold until "Nieuwe
// codes", also across a restart: the tournament file keeps a verifier of each (a salted hash,
// never the code), and the codes themselves are kept where only the user can read them
// (zaalcodebestand), so the printed sheets stay good. Where only the verifiers are known (the
// file opened on another computer) the links still work; the sheets cannot be printed again
// until new codes are made.
#include "model/competitie.h"

#include <QString>
#include <QStringList>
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

    // The secret of field `veld` (1..maxvelden) or of the organiser (0); empty when only its
    // verifier is known.
    const QString& code(int link) const;
    // Whether every secret is known (the sheets can be printed).
    bool bekend() const;
    // Which link `code` is: 0 the organiser, 1..maxvelden a field; nothing for any other text.
    // Every link is checked in full, in time that does not depend on where a text differs. A
    // secret known only by its verifier is known from then on (its hash proves it).
    std::optional<int> link(QStringView code) const;

    // A verifier of each link, "salt:hash", for the tournament file.
    QStringList verificaties() const;
    // Takes over the links of `verificaties` (as verificaties() gave them), with their secrets
    // `bewaard` where every one of those fits its verifier, else without secrets. False, and
    // nothing changed, for verifiers of another form.
    bool herstel(const QStringList& verificaties, const QStringList& bewaard);
    // The secrets, in verificaties() order, for the user's own file; empty when not all known.
    QStringList geheimen() const;

private:
    mutable std::array<QString, maxvelden + 1> codes;
    std::array<QByteArray, maxvelden + 1> zout, hash;
};

} // namespace wp
