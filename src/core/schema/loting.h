#pragma once
// Draw of lots: redistributes the teams of the pools in use at random over those pools, each
// pool keeping its size.
#include "model/stand.h"
#include "model/uitslag.h"

#include <QHash>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace wp {

// The program's one pseudo-random generator: uniform numbers in [0, 1), never seeded from a
// changing source. One instance lives for the whole run, so its sequence continues from draw to
// draw and starts the same at every program start.
class lotgenerator {
public:
    double volgende();

private:
    std::uint64_t toestand = 0x9E3779B97F4A7C15ull; // fixed start state
};

// Draws lots over `poules` (the lists of pools 1..aantalpoules, in pool order).
void loot(std::vector<QStringList>& poules, lotgenerator& generator);

// A team's club: its name without a trailing team number ("Café 't Hoekje 3" -> "Café 't
// Hoekje"). The number must stand apart from the name by a blank; a name that is only a number
// is its own club.
QString clubvan(const QString& naam);

// Whether two clubs are one: blanks and letter case do not count.
QString clubsleutel(const QString& naam);

// What the draw takes into account beyond the pool sizes.
struct lotingkeuze {
    bool clubsuitelkaar = false; // spread each club's teams over the pools
    QStringList reekshoofden;    // names (trailing blanks removed) drawn one to a pool
    // A team's club by its name (trailing blanks removed) where a list names it; any other team's
    // club is what clubvan() reads from its name.
    QHash<QString, QString> clubs{};
};

// What the draw could not do; empty when everything was spread as asked.
struct lotingverslag {
    QStringList nietverspreid; // clubs with two teams in a pool while a pool of that size has none
    int reekshoofden = 0;      // seeds drawn
    int meerreekshoofden = 0;  // seeds that had to share a pool with another seed
    // Pools drawn over, and how many of them had room (a pool without teams keeps none).
    int poules = 0;
    int poulesmetplaats = 0;
    QStringList meldingen() const;
};

// The draw with the choices of `keuze`. With neither clubs nor seeds it is the plain draw above,
// number for number. Seeds go first, each to a pool that has none yet; with clubs kept apart the
// teams of the largest clubs are placed first, each where its club has the fewest teams, and a
// swap between two pools mends what the order of placing left uneven. Within each pool the seeds
// stand first and the rest in drawn order.
lotingverslag loot(std::vector<QStringList>& poules, lotgenerator& generator, const lotingkeuze& keuze);

// Whether the teams stand in fewer of `poules` than they could fill: a pool in use is empty while
// another holds two or more teams (all typed into pool A, say, with four pools in use). The draw
// keeps each pool's size, so it would leave them there.
bool inminderpoules(const std::vector<QStringList>& poules);

// The sizes that spread `teams` teams evenly over `aantal` pools, the larger pools first:
// 26 over 4 gives 7, 7, 6, 6.
std::vector<int> gelijkegroottes(int teams, int aantal);

// Moves teams from pool to pool, in their order, until the pools have gelijkegroottes(): the draw
// that follows then spreads them at random. Seeds stay first in their pools.
void verdeelgelijk(std::vector<QStringList>& poules, const QStringList& reekshoofden);

// The draw of an imported list: the teams already in `poules` stay where they stand, in their
// order; the teams of `los` join them, so that the pools' sizes differ as little as the teams
// already there allow (the first pools taking one more), clubs apart and seeds one to a pool as
// `keuze` asks. Within each pool the seeds stand first, then the teams that were there, then the
// others in drawn order.
lotingverslag verdeel(std::vector<QStringList>& poules, const QStringList& los, lotgenerator& generator,
                      const lotingkeuze& keuze);

// Puts the seeds of `teams` first, each group keeping its order.
void reekshoofdenvoorop(QStringList& teams, const QStringList& reekshoofden);

// Moves the team at row `vanrij` of pool `van` to row `naarrij` of pool `naar` (0-based indices
// into `poules`; the row counted after the team left, beyond the end meaning last). Seeds stay
// first: a seed goes no lower than the last seed, another team no higher than the first team
// after the seeds. Returns the row where the team stands now, or -1 when there is no such team.
int verplaatsteam(std::vector<QStringList>& poules, int van, int vanrij, int naar, int naarrij,
                  const QStringList& reekshoofden);

// How many results of `s` would find no match once the pools in use are `poules`: a result stays
// with its match only while both its teams keep their places in a pool of the same size.
std::size_t verlorenuitslagen(const speelschema& s, const uitslagen& u,
                              const std::vector<QStringList>& poules);

// Settles by lot every full tie of pool `poule` (1..7; 0 for every pool of `s`) that is not
// settled yet: the tied teams in drawn order, kept in `s`. Returns the decisions made.
std::vector<gelijkbeslissing> lootgelijkestanden(speelschema& s, const uitslagen& u,
                                                 const puntentelling& telling, lotgenerator& generator,
                                                 int poule = 0);

// Puts team `team` (1-based position) of pool `poule` one place up (`omhoog`) or down among the
// teams it is fully tied with, and keeps that order in `s`. False when there is no tied team on
// that side.
bool verschuifgelijk(speelschema& s, const uitslagen& u, const puntentelling& telling, int poule, int team,
                     bool omhoog);

// "Poule A: Rood, Wit, Geel (door loting)."
QString beslissingtekst(const speelschema& s, const gelijkbeslissing& b);

// Undo of the draws and the moves of teams: the pools before each, for as long as the pools stand
// as it left them. Any other edit since (a team added or removed, a pool added or removed, a file
// opened, a new competition) leaves other pools, and then there is nothing to undo. Compared by
// value, so no window has to report its edits. Steps are undone last first.
class lotingherstel {
public:
    static constexpr std::size_t maxstappen = 200;
    // A draw or a move turned `voor` into `na` (both the pools in use, in pool order).
    void onthoud(std::vector<QStringList> voor, std::vector<QStringList> na);
    // Whether `nu` (the pools in use now) is still what the last step left.
    bool kanherstellen(const std::vector<QStringList>& nu) const;
    // The pools to put back when kanherstellen(nu); nothing otherwise, and then every step is
    // forgotten. A step is undone once.
    std::optional<std::vector<QStringList>> herstel(const std::vector<QStringList>& nu);

private:
    struct stap {
        std::vector<QStringList> voor, na;
    };
    std::vector<stap> stappen;
};

} // namespace wp
