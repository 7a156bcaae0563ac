#pragma once
// The 63-byte match record of results.dat; the competition file stores other values in the same
// eight fields.
#include <QByteArray>
#include <QString>

#include <array>

namespace wp {

struct wedstrijdrecord {
    static constexpr int lengte = 63;
    static constexpr std::array<int, 8> breedtes = {3, 2, 2, 2, 2, 2, 25, 25};

    // Field texts as they stand in the record: cut to and filled up to their width.
    QString nr, ronde, uur, minuut, veld, poule, speler1, speler2;

    QByteArray naarbytes() const;
    // `bytes` must be exactly 63 bytes long.
    static wedstrijdrecord vanbytes(const QByteArray& bytes);
    // Record with every field cut and filled to its width.
    static wedstrijdrecord maak(const QString& nr, const QString& ronde, const QString& uur,
                                const QString& minuut, const QString& veld, const QString& poule,
                                const QString& speler1, const QString& speler2);
};

} // namespace wp
