#include "vensterregels/selectie.h"

#include "bestanden/vastrecord.h"

namespace wp {

namespace {
constexpr int poulekolom = 4; // 1-based, as the query's columns count
} // namespace

bool voldoet(const schemarij& rij, int kolom, const QString& waarde, bool eindrij) {
    if (kolom == 0)
        return true;
    if (kolom < 1 || kolom > int(rij.size()))
        return false;
    const QStringView gezocht = kaal(QStringView(waarde));
    // The second column makes "Veld" also match a first team with that name, "Poule" a field
    // number, and "Speler" a player listed second.
    for (int k = kolom + (eindrij && kolom == poulekolom ? 1 : 0); k <= kolom + 1 && k <= int(rij.size());
         ++k)
        if (kaal(QStringView(rij[std::size_t(k - 1)])) == gezocht)
            return true;
    return false;
}

std::vector<std::size_t> selectie(const schematabel& schema, int kolom, const QString& waarde,
                                  std::size_t eindrondevanaf) {
    std::vector<std::size_t> uit;
    if (kolom == 0)
        uit.reserve(schema.size());
    for (std::size_t i = 0; i < schema.size(); ++i)
        if (voldoet(schema[i], kolom, waarde, i >= eindrondevanaf))
            uit.push_back(i);
    return uit;
}

} // namespace wp
