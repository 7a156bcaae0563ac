#pragma once
// The competition as a plain value: what the windows hold in their controls, gathered so the
// core can read it. The windows stay the owners; they build this value when an operation runs.
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace wp {

constexpr int maxpoules = 7;
constexpr int maxvelden = 7;

// Letter of pool i (1..7): "A".."G".
QString poulenaam(int i);

struct poule {
    QStringList teams; // list order matters: pairing tables refer to positions
    bool dubbel = false;
};

// The texts of the option boxes, exactly as they stand.
struct opties {
    QString duurwedstrijd = QStringLiteral("12");
    QString duurpauze = QStringLiteral("3");
    QString beginuur = QStringLiteral("9");
    QString beginmin = QStringLiteral("30");
    QString uurpauze;
    QString minpauze;
    QString pauze;
    bool meerdaneen = true;
    // The tournament's name on every printout and the scoreboard; empty: only the date.
    QString toernooi;
    bool operator==(const opties&) const = default;
};

// The knock-out after the pools: how many of each pool go through, how the bracket is filled and
// which places are played out.
enum class eindschema { kruis, rang };
enum class eindplaatsen { geen, derde, alle };
constexpr int maxgeplaatst = 4; // qualifiers per pool

struct eindrondeinstelling {
    int aantal = 0;                   // qualifiers per pool; 0 = no final round
    std::optional<eindschema> schema; // none: kruis where it is allowed, else rang
    eindplaatsen plaatsen = eindplaatsen::derde;
    bool operator==(const eindrondeinstelling&) const = default;
};

struct competitie {
    std::array<poule, maxpoules> poules{}; // all seven slots; hidden pools keep their teams
    int aantalpoules = 1;
    int aantalvelden = 1;
    opties optie;
    // The draw: spread each club's teams over the pools; and the seeds (names without trailing
    // blanks, in any pool), which stand first in their pool and are drawn one to a pool.
    bool clubsuitelkaar = false;
    QStringList reekshoofden;
    eindrondeinstelling eindronde{}; // for the next generation
};

// One schedule row: number, round, start time, pool letter, field, first team, second team,
// each as the text of its record field (trailing blanks kept).
using schemarij = std::array<QString, 7>;
using schematabel = std::vector<schemarij>;

// Header texts of the schedule's seven columns, in grid order.
const schemarij& schemakoppen();

} // namespace wp
