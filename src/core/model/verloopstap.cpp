/*
 * Turns the steps' kinds, the field assignment and minutes into text and back. The word readers
 * match exactly, case included, and answer nullopt for anything else.
 */
#include "model/verloopstap.h"

#include <array>
#include <utility>

namespace wp {

namespace {

// Used in both directions, so a new kind needs a row here and a larger array size; without the row
// it has no word and cannot be read back.
constexpr std::array<std::pair<verloopsoort, const char*>, 7> soortnamen{{
    {verloopsoort::begin, "begin"},
    {verloopsoort::uitslag, "uitslag"},
    {verloopsoort::roep, "roep"},
    {verloopsoort::velduit, "veld-uit"},
    {verloopsoort::veldin, "veld-in"},
    {verloopsoort::pauze, "pauze"},
    {verloopsoort::uitstel, "uitstel"},
}};

bool iscijfer(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

QString toewijzingnaam(veldtoewijzing t) {
    return t == veldtoewijzing::vrij ? QStringLiteral("vrij") : QStringLiteral("vast");
}

std::optional<veldtoewijzing> leestoewijzing(QStringView t) {
    if (t == QLatin1String("vast"))
        return veldtoewijzing::vast;
    if (t == QLatin1String("vrij"))
        return veldtoewijzing::vrij;
    return std::nullopt;
}

QString verloopsoortnaam(verloopsoort s) {
    for (const auto& [soort, naam] : soortnamen)
        if (soort == s)
            return QLatin1String(naam);
    return {};
}

std::optional<verloopsoort> leesverloopsoort(QStringView t) {
    for (const auto& [soort, naam] : soortnamen)
        if (t == QLatin1String(naam))
            return soort;
    return std::nullopt;
}

QString minuuttekst(int minuut) {
    // Width 2 with '0' pads the minute only: 545 gives 9 and 5, so "9:05".
    return QStringLiteral("%1:%2").arg(minuut / 60).arg(minuut % 60, 2, 10, QLatin1Char('0'));
}

std::optional<int> leesminuut(QStringView t) {
    const qsizetype dubbelepunt = t.indexOf(QLatin1Char(':'));
    // A missing colon gives -1 and is refused here too.
    if (dubbelepunt < 1 || dubbelepunt > 2 || t.size() != dubbelepunt + 3)
        return std::nullopt;
    // toInt() alone would accept a sign, as in "9:+5".
    for (qsizetype i = 0; i < t.size(); ++i)
        if (i != dubbelepunt && !iscijfer(t[i]))
            return std::nullopt;
    const int uur = t.left(dubbelepunt).toInt();
    const int minuut = t.mid(dubbelepunt + 1).toInt();
    if (minuut > 59)
        return std::nullopt;
    // The hour is bounded only by its two digits: "24:10" gives 1450, "99:59" the largest value,
    // 5999.
    return uur * 60 + minuut;
}

} // namespace wp
