#include "resultatenbestand.h"

#include "heelbestand.h"
#include "vastrecord.h"

#include <QFileInfo>

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace wp {

namespace {
const QString soort = QStringLiteral("schemabestand");
} // namespace

wedstrijdrecord recordvanrij(const schemarij& rij) {
    const QString& tijd = rij[2];
    const qsizetype dubbelepunt = tijd.indexOf(QLatin1Char(':'));
    const QString uur = dubbelepunt < 0 ? tijd : tijd.left(dubbelepunt);
    const QString minuut = dubbelepunt < 0 ? QString() : tijd.mid(dubbelepunt + 1);
    return wedstrijdrecord::maak(rij[0], rij[1], uur, minuut, rij[4], rij[3], rij[5], rij[6]);
}

namespace {

// The record of `rij` written to `doel` (63 bytes), the bytes of recordvanrij(rij).naarbytes().
// A name is encoded once: the rows of a schedule share their name texts, so the bytes of a text
// already seen in the same column are copied.
class recordschrijver {
public:
    void schrijf(char* doel, const schemarij& rij) {
        const auto& b = wedstrijdrecord::breedtes;
        const QStringView tijd = rij[2];
        const qsizetype dubbelepunt = tijd.indexOf(QLatin1Char(':'));
        const QStringView uur = dubbelepunt < 0 ? tijd : tijd.first(dubbelepunt);
        const QStringView minuut = dubbelepunt < 0 ? QStringView() : tijd.sliced(dubbelepunt + 1);
        const QStringView velden[6] = {rij[0], rij[1], uur, minuut, rij[4], rij[3]};
        for (std::size_t i = 0; i < 6; ++i) {
            schrijfpasveld(doel, velden[i], b[i]);
            doel += b[i];
        }
        naam(doel, rij[5], 0);
        naam(doel + b[6], rij[6], 1);
    }

private:
    // The bytes of a name text by its storage: a direct-mapped table, a name seen again costs a
    // copy of 25 bytes, a collision only a second encoding.
    struct bekend {
        const QChar* data = nullptr;
        qsizetype lengte = -1;
        std::array<char, wedstrijdrecord::breedtes[6]> bytes;
    };
    static constexpr std::size_t plaatsen = 4096;

    void naam(char* doel, const QString& tekst, int kolom) {
        constexpr int breedte = wedstrijdrecord::breedtes[6];
        static_assert(wedstrijdrecord::breedtes[7] == breedte);
        const QChar* data = tekst.constData();
        bekend& b = namen[std::size_t(kolom)][(reinterpret_cast<std::uintptr_t>(data) >> 4) % plaatsen];
        if (b.data == data && b.lengte == tekst.size()) {
            std::memcpy(doel, b.bytes.data(), breedte);
            return;
        }
        schrijfpasveld(doel, tekst, breedte);
        b.data = data;
        b.lengte = tekst.size();
        std::memcpy(b.bytes.data(), doel, breedte);
    }

    std::vector<bekend> namen[2] = {std::vector<bekend>(plaatsen), std::vector<bekend>(plaatsen)};
};

} // namespace

schrijfuitkomst schrijfresultaten(const QString& pad, const schematabel& schema) {
    // One buffer for the whole file, every record written straight into it.
    QByteArray bytes(qsizetype(schema.size()) * wedstrijdrecord::lengte, Qt::Uninitialized);
    char* doel = bytes.data();
    recordschrijver schrijver;
    for (const schemarij& rij : schema) {
        schrijver.schrijf(doel, rij);
        doel += wedstrijdrecord::lengte;
    }
    return schrijfheel(pad, bytes, soort);
}

leesuitkomst<std::vector<wedstrijdrecord>> leesresultaten(const QString& pad) {
    using uitkomst = leesuitkomst<std::vector<wedstrijdrecord>>;
    const leesuitkomst<QByteArray> gelezen = leesresultatenbytes(pad);
    if (!gelezen)
        return uitkomst::mislukt(gelezen.fout());
    const QByteArray& bytes = *gelezen;
    std::vector<wedstrijdrecord> uit;
    const qsizetype n = bytes.size() / wedstrijdrecord::lengte;
    uit.reserve(std::size_t(n));
    for (qsizetype k = 0; k < n; ++k)
        uit.push_back(
            wedstrijdrecord::vanbytes(bytes.mid(k * wedstrijdrecord::lengte, wedstrijdrecord::lengte)));
    return uit;
}

leesuitkomst<QByteArray> leesresultatenbytes(const QString& pad) {
    if (!QFileInfo::exists(pad))
        return leesuitkomst<QByteArray>::mislukt(
            bestandsfout(soort, pad, QStringLiteral("gelezen"),
                         QStringLiteral("het bestand bestaat niet; genereer eerst een schema.")));
    leesuitkomst<QByteArray> gelezen = leesheel(pad, soort);
    if (gelezen)
        gelezen.waarde().truncate(gelezen->size() - gelezen->size() % wedstrijdrecord::lengte);
    return gelezen;
}

} // namespace wp
