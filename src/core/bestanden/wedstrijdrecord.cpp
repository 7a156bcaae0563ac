/*
 * Converts a match record between eight texts and one 63-byte string, with the table of widths
 * deciding where each field begins. Reading and writing must list the fields in the same order.
 */
#include "bestanden/wedstrijdrecord.h"

#include "bestanden/vastrecord.h"

namespace wp {

QByteArray wedstrijdrecord::naarbytes() const {
    return recordbytes({nr, ronde, uur, minuut, veld, poule, speler1, speler2}, breedtes);
}

wedstrijdrecord wedstrijdrecord::vanbytes(const QByteArray& bytes) {
    const QStringList v = recordvelden(bytes, breedtes);
    // Takes the pieces by position, so eight are needed; the widths before speler1 add up to 13,
    // its offset.
    return {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]};
}

wedstrijdrecord wedstrijdrecord::maak(const QString& nr, const QString& ronde, const QString& uur,
                                      const QString& minuut, const QString& veld, const QString& poule,
                                      const QString& speler1, const QString& speler2) {
    return {pasbreedte(nr, breedtes[0]),      pasbreedte(ronde, breedtes[1]),  pasbreedte(uur, breedtes[2]),
            pasbreedte(minuut, breedtes[3]),  pasbreedte(veld, breedtes[4]),   pasbreedte(poule, breedtes[5]),
            pasbreedte(speler1, breedtes[6]), pasbreedte(speler2, breedtes[7])};
}

} // namespace wp
