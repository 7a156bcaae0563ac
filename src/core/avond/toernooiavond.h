#pragma once
// The evening: one object owns the tournament as it is played (the schedule, its results, the
// points, the final round with its bracket, withdrawals, settled ties and the network history)
// and the tournament file bound to it. Every change goes through one call per kind of change;
// each works out the bracket, the final-round names in the schedule and what the standings need
// once, stores the change in the bound file, and then tells every view in one notification what
// changed. Windows, pages and the command line read from here and redraw on that notification;
// none of them recomputes the bracket or changes the schedule itself.
#include "basis/uitkomst.h"
#include "bestanden/toernooibestand.h"
#include "bestanden/toernooibinding.h"
#include "model/eindronde.h"
#include "model/stand.h"
#include "model/uitslag.h"
#include "model/wedstrijdoverzicht.h"
#include "schema/loting.h"
#include "schema/terugtrekking.h"
#include "schema/uitslaginvoer.h"
#include "schema/verloop.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace wp {

// What one change touched, for the views that follow it.
struct avondwijziging {
    enum deel : unsigned {
        schema = 1u << 0,        // a new schedule: generation, an opened file, final-round settings
        rijen = 1u << 1,         // the schedule's texts changed (final-round names, a renamed team)
        uitslagen = 1u << 2,     // results stored or cleared: those of `sleutels`
        punten = 1u << 3,        // the points for a win, a draw and a loss
        beslissing = 1u << 4,    // a full tie settled
        terugtrekking = 1u << 5, // a team withdrawn or back in
        netwerk = 1u << 6,       // the network history grew
        instelling = 1u << 7,    // the final round's settings for the next generation
        naam = 1u << 8,          // a team renamed
        live = 1u << 9,          // the live evening: a call, a field out or back, a break, its settings
    };
    unsigned wat = 0;
    std::vector<wedstrijdsleutel> sleutels; // the matches whose result changed
    int poule = 0;                          // the one pool whose standings changed; 0: any or all
    bool heeft(unsigned d) const { return (wat & d) != 0; }
};

// What a change of results did besides itself: the final-round results it dropped (in match
// order) and the forfeits of withdrawn teams it made due; and how the bound file took it.
struct avondinvoer {
    std::vector<verlorenuitslag> vervallen;
    std::vector<uitslagwijziging> reglementair;
    schrijfuitkomst opslag;
};

// A team's name corrected after generation: the team at position `positie` (1-based) of pool
// `poule` is named `nieuw` in the team list and in every match it plays, the matches and their
// results staying as they are. False, and nothing changed, when the schedule has no such team or
// its name there is not `oud` (trailing blanks ignored).
bool hernoemteam(speelschema& s, int poule, int positie, const QString& oud, const QString& nieuw);

class toernooiavond : public QObject {
    Q_OBJECT
public:
    // The parts of the tournament file that live outside the evening: the competition as the
    // windows' boxes hold it (or as the served file has it), the scoreboard page chosen, and the
    // withdrawals kept without a schedule.
    struct buitendelen {
        competitie wedstrijd;
        QString scorebord;
        std::vector<terugtrekking> teruggetrokken;
        zaalinstelling zaal{}; // the venue's network served from the file
    };
    using buitenbron = std::function<buitendelen()>;
    // Whether the bound file still takes the changes (the program lets go of it when its windows
    // no longer name one); by default: whenever one is bound.
    using bindingvolger = std::function<bool()>;

    explicit toernooiavond(QObject* ouder = nullptr);
    ~toernooiavond() override;
    // An evening of schedule `s` with results `u` and points `telling`, bound to no file: for a
    // one-off output (a printout, a page) made from values.
    static std::unique_ptr<toernooiavond> van(speelschema s, uitslagen u, const puntentelling& telling = {});

    void zetbuitenbron(buitenbron b) { buiten = std::move(b); }
    void zetbindingvolger(bindingvolger v) { volger = std::move(v); }

    // Reading.
    const std::optional<speelschema>& schema() const { return schema_; }
    const uitslagen& uitslag() const { return uitslag_; }
    const puntentelling& punten() const { return punten_; }
    const netwerkgeschiedenis& netwerk() const { return netwerk_; }
    // The final round's settings for the next generation (the schedule's own are in
    // schema()->eindronde).
    const eindrondeinstelling& volgendeeindronde() const { return volgende_; }
    // The bracket of the schedule as it stands (aantal 0 without a final round).
    const eindronde& ronde() const { return ronde_; }
    // The standings of pool `poule` (1..7), worked out once per change that affects them.
    const std::vector<standregel>& stand(int poule) const;
    // Every pool's that has teams, pools in order.
    std::vector<poulestand> standen() const;
    // The final ranking so far.
    const std::vector<eindstandregel>& eindstand() const;
    // Every match in schedule order with its names, field, result and known final-round teams;
    // kept up to date by every change, so a reader never builds it again.
    const std::vector<overzichtwedstrijd>& overzicht() const { return overzicht_; }
    // Positions into overzicht() of the matches on field `veld`, in schedule order.
    const std::vector<std::size_t>& veldwedstrijden(int veld) const;
    // Positions into overzicht() of the matches of team `team` (1-based) of pool `poule`, pool
    // matches and the final-round matches it is known to play, in schedule order.
    std::vector<std::size_t> teamwedstrijden(int poule, int team) const;
    // Everything, as the tournament file keeps it; without `metschema` the schedule and the
    // results are left out.
    toernooi alstoernooi(bool metschema = true) const;
    // The tournament file bound to the evening.
    toernooibinding& binding() { return binding_; }
    const toernooibinding& binding() const { return binding_; }

    // What entering `w` would do, or the refusal; nothing changes.
    [[nodiscard]] leesuitkomst<invoergevolg> toets(const std::vector<uitslagwijziging>& w) const;
    // Results stored or cleared, through the one entry path; with `volg`, a withdrawn team's
    // final-round match they make known is forfeited too. Refused: nothing changed.
    [[nodiscard]] leesuitkomst<avondinvoer> voerin(const std::vector<uitslagwijziging>& w, bool volg = true);
    // A result from the network, stored as a typed one and kept in the history.
    [[nodiscard]] leesuitkomst<avondinvoer> netwerkuitslag(const netwerkinvoer& n);
    // The points for a win, a draw and a loss.
    [[nodiscard]] schrijfuitkomst zetpunten(const puntentelling& p);
    // A new schedule (nullopt: none) with the results carried over to it. Not journalled: a new
    // schedule is written whole by the caller (binding().herschrijf() or on a worker thread).
    void zetschema(std::optional<speelschema> s, uitslagen behouden);
    // An opened tournament file: its schedule, results, points, history and settings.
    void neemover(toernooi t);
    // The final round's settings: for the next generation and, on a schedule that exists, put
    // into it at once (pool matches and their results untouched). Results that no longer hold
    // are put to `akkoord` first; false keeps everything. Nothing when taken; else the refusal,
    // or an empty text when `akkoord` said no.
    using verliesakkoord = std::function<bool(const std::vector<verlorenuitslag>&)>;
    [[nodiscard]] std::optional<QString> zeteindronde(const eindrondeinstelling& e, const opties& o,
                                                      int velden, const verliesakkoord& akkoord);
    // Team `positie` of pool `poule` renamed from `oud` to `nieuw`: the schedule and its results
    // stay, the name follows everywhere. False, and nothing changed, when the schedule has no
    // such team under that name.
    bool hernoem(int poule, int positie, const QString& oud, const QString& nieuw);
    // Settles every full tie of pool `poule` (0: all) by lot; the decisions made.
    std::vector<gelijkbeslissing> lootgelijk(lotgenerator& generator, int poule = 0);
    // Team `team` of pool `poule` one place up or down among the teams fully tied with it.
    bool verschuifgelijk(int poule, int team, bool omhoog);
    // Withdraws team `team` of pool `poule`: its open matches forfeited with `score`.
    [[nodiscard]] leesuitkomst<terugtrekgevolg> trekterug(int poule, int team, const wp::uitslag& score);
    // Takes a withdrawal back: the mark goes, the forfeits still standing as entered are cleared.
    invoergevolg neemterugtrekkingterug(int poule, int team,
                                        const std::vector<uitslagwijziging>& reglementair);
    // A change of the parts that live outside the evening (the competition, the scoreboard
    // page): journalled when the bound file takes changes.
    schrijfuitkomst buitengewijzigd();

    // The live evening. Until it begins nothing is called and everything is as planned.
    const avondinstelling& avondinstellingen() const { return live_; }
    const verloopstappen& stappen() const { return stappen_; }
    bool begonnen() const { return !stappen_.empty() && live() && live()->begonnen(); }
    // The rules' state, nullptr without a schedule; made when first asked for after a change.
    const verloop* live() const;
    // The rules' input: the matches as the rules see them and the settings.
    const verloopinvoer& liveinvoer() const {
        static_cast<void>(live());
        return liveinvoer_;
    }
    // What rule 6 expects of every match (by index, as live()), worked out once per change.
    const std::vector<verwachting>& verwachtingen() const;
    // The minute of the evening's clock: minutes since midnight of the day it began, past 24:00
    // after midnight. Tests and the command line set the clock.
    using minuutklok = std::function<int()>;
    void zetklok(minuutklok k) { klok = std::move(k); }
    int minuut() const;
    // The field assignment and the rest: kept with the tournament, the rules follow at once.
    [[nodiscard]] schrijfuitkomst zetavondinstelling(const avondinstelling& a);
    // One of the organiser's steps now (begin, roep, veld-uit, veld-in, pauze, uitstel; a result
    // goes through voerin()): refused with the reason, and nothing changed, when the state does
    // not allow it.
    [[nodiscard]] uitkomst stap(verloopstap s);
    // The clock moved on: the calls due up to now are made (a break ends, a rest runs out).
    void tik();

Q_SIGNALS:
    // After every change, once the bound file has taken it.
    void gewijzigd(const wp::avondwijziging& w);
    // The bound file took a change (or failed to): for the windows' status line.
    void opgeslagen(const wp::schrijfuitkomst& u);

private:
    void zetschemaintern(std::optional<speelschema> s, uitslagen behouden);
    // The bracket worked out again and the schedule's final-round names brought in line.
    void werkrondebij();
    void werkrondebij(eindronde nieuw);
    // The overview and its field index made anew from the schedule.
    void bouwoverzicht();
    // The results of `sleutels` copied into the overview.
    void werkscoresbij(const std::vector<wedstrijdsleutel>& sleutels);
    void vergeetstanden(int poule);
    // The change journalled (results named in `sleutels`, or everything compared when null).
    schrijfuitkomst schrijf(const std::vector<wedstrijdsleutel>* sleutels);
    void meld(avondwijziging w);
    bool volgt() const;

    std::optional<speelschema> schema_;
    uitslagen uitslag_;
    puntentelling punten_;
    netwerkgeschiedenis netwerk_;
    eindrondeinstelling volgende_;
    eindronde ronde_;
    std::vector<overzichtwedstrijd> overzicht_;
    std::vector<std::vector<std::size_t>> velden_; // velden_[veld]: positions into overzicht_
    std::optional<wedstrijdindex> index_;          // the schedule's rows by key
    // Each team's pool matches (positions into overzicht_), by pool and 1-based position.
    std::vector<std::vector<std::vector<std::size_t>>> teams_;
    // The live evening: settings, every step so far, the rules' input and state.
    avondinstelling live_;
    verloopstappen stappen_;
    mutable verloopinvoer liveinvoer_;
    mutable std::unique_ptr<verloop> verloop_;
    mutable bool livevuil = true; // the rules are to be made anew before they are read
    mutable std::optional<std::vector<verwachting>> verwachtingen_;
    minuutklok klok;
    // The rules made anew from the schedule, the results and the steps so far.
    void bouwlive() const;
    verloop* liveschrijf() { return const_cast<verloop*>(live()); }
    // The steps of a result of `sleutels` that the rules have not seen played yet.
    void liveuitslagen(const std::vector<wedstrijdsleutel>& sleutels);
    mutable std::vector<std::optional<std::vector<standregel>>> standen_;
    mutable std::optional<std::vector<eindstandregel>> eindstand_;
    buitenbron buiten;
    bindingvolger volger;
    toernooibinding binding_;
};

} // namespace wp
