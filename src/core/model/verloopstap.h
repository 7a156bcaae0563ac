#pragma once
// The evening as it runs: one step of the organiser's (the begin, a result, a match called by
// hand, a field taken out or back, a break called on the spot, a postponement), each at a minute,
// and the two settings of the live evening. Kept as values here so the files below the rules can
// store them; the rules themselves are schema/verloop.h.
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace wp {

// How a free field finds its next match: `vast` only among the matches planned on it (the
// printed per-field lists stay right), `vrij` among all ("eerste vrije veld").
enum class veldtoewijzing { vast, vrij };

// The settings of the live evening, kept with the tournament.
struct avondinstelling {
    static constexpr int maxrust = 9999;
    veldtoewijzing toewijzing = veldtoewijzing::vast;
    int rust =
        0; // minutes a team rests between two of its matches ("Rust tussen twee wedstrijden van een team")
    bool operator==(const avondinstelling&) const = default;
};

// "vast" / "vrij"; nullopt for any other word.
QString toewijzingnaam(veldtoewijzing t);
std::optional<veldtoewijzing> leestoewijzing(QStringView t);

enum class verloopsoort { begin, uitslag, roep, velduit, veldin, pauze, uitstel };

// One step. Which of `nr`, `veld` and `minuten` count depends on the kind: uitslag NR, roep NR
// VELD, veld-uit VELD, veld-in VELD, pauze MINUTEN, uitstel NR MINUTEN.
struct verloopstap {
    static constexpr int maxminuten = 9999; // of a break or a postponement
    int minuut = 0;                         // minutes since midnight; hours may pass 24
    verloopsoort soort = verloopsoort::begin;
    int nr = 0;
    int veld = 0;
    int minuten = 0;
    bool operator==(const verloopstap&) const = default;
};
using verloopstappen = std::vector<verloopstap>;

// The kind's word: "begin", "uitslag", "roep", "veld-uit", "veld-in", "pauze", "uitstel".
QString verloopsoortnaam(verloopsoort s);
std::optional<verloopsoort> leesverloopsoort(QStringView t);

// A minute as the schedule shows a time: "9:05", "24:10" (never wrapped at 24).
QString minuuttekst(int minuut);
// "H:MM" (one or two digits for the hour, two for the minute, 0..59) as minutes since midnight;
// nullopt for anything else.
std::optional<int> leesminuut(QStringView t);

} // namespace wp
