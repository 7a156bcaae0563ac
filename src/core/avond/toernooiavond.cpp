/*
 * Holds one evening in memory: the schedule, the results, the scoring and the steps of the live
 * evening, with standings, bracket and match overview derived from them. A change goes into the
 * schedule or the results first, then the derived data it touches is dropped or rebuilt, and after
 * that the evening is saved and listeners are told. Standings, expectations and the live rules are
 * caches, filled when someone asks for them. The order matters: the overview reads team names that
 * the bracket has written into the schedule's rows, and the live rules read the overview.
 */
#include "avond/toernooiavond.h"

#include "basis/tekst.h"
#include "bestanden/eindronderij.h"
#include "bestanden/wedstrijdrecord.h"
#include "schema/eindrondeschema.h"

#include "schema/rondeklok.h"

#include <QTime>

#include <algorithm>

namespace wp {

namespace {

// The getters below return references, so an out-of-range request needs an empty list that
// outlives the call.
const std::vector<std::size_t> geenwedstrijden;
const std::vector<standregel> geenstand;

} // namespace

// Pool and position count from 1: pool 2, position 3 is teams[1][2]. The name found there must
// equal `oud`, both put through kaal(); otherwise false comes back with nothing changed, which
// protects the schedule when the caller's list has since moved on.
bool hernoemteam(speelschema& s, int poule, int positie, const QString& oud, const QString& nieuw) {
    if (poule < 1 || std::size_t(poule) > s.teams.size())
        return false;
    QStringList& teams = s.teams[std::size_t(poule - 1)];
    if (positie < 1 || positie > teams.size() || kaal(teams.at(positie - 1)) != kaal(oud))
        return false;
    teams[positie - 1] = nieuw;
    // The grid and results.dat show the name as generation writes it: cut and padded to the field.
    const QString cel = pasbreedte(nieuw, wedstrijdrecord::breedtes[6]);
    // Keys and rows run in parallel, so row i belongs to key i. The bound on both keeps the loop
    // inside the shorter of the two. Column 5 holds the name for speler1, column 6 the one for
    // speler2.
    for (std::size_t i = 0; i < s.sleutels.size() && i < s.rijen.size(); ++i) {
        const wedstrijdsleutel& k = s.sleutels[i];
        if (k.poule != poule)
            continue;
        if (k.speler1 == positie)
            s.rijen[i][5] = cel;
        if (k.speler2 == positie)
            s.rijen[i][6] = cel;
    }
    return true;
}

// The binding gets a function and not a copy, so what it asks for is the evening as it stands at
// that moment.
toernooiavond::toernooiavond(QObject* ouder)
    : QObject(ouder), binding_([this](bool metschema) { return alstoernooi(metschema); }) {}

toernooiavond::~toernooiavond() = default;

// The scoring is set before the schedule, because zetschema() already works out the final round
// with it.
std::unique_ptr<toernooiavond> toernooiavond::van(speelschema s, uitslagen u, const puntentelling& telling) {
    auto a = std::make_unique<toernooiavond>();
    a->punten_ = telling;
    a->zetschema(std::move(s), std::move(u));
    return a;
}

// Gathers what is needed to store the evening. What lives outside this class comes from `buiten`;
// without that hook defaults take its place. The final round's setting is overwritten with
// volgende_, so a choice made before there is a schedule is stored too.
toernooi toernooiavond::alstoernooi(bool metschema) const {
    buitendelen b = buiten ? buiten() : buitendelen{};
    b.wedstrijd.eindronde = volgende_;
    toernooi t = samengesteld(
        {b.wedstrijd, punten_, schema_, uitslag_, netwerk_, b.teruggetrokken, b.scorebord, b.zaal},
        metschema);
    t.avond = live_;
    t.verloop = stappen_;
    return t;
}

// When the `volger` hook is set, its answer decides, whatever the state of the binding.
bool toernooiavond::volgt() const {
    return volger ? volger() : binding_.gebonden();
}

// Hands the whole state to the binding, with the keys of the changed results, or null when the
// change isn't a list of results. When nothing is followed, a default outcome comes back and
// opgeslagen() stays silent.
schrijfuitkomst toernooiavond::schrijf(const std::vector<wedstrijdsleutel>* sleutels) {
    if (!volgt())
        return {};
    schrijfuitkomst u = binding_.wijzig(schema_, uitslag_, sleutels, &netwerk_, &stappen_);
    Q_EMIT opgeslagen(u);
    return u;
}

schrijfuitkomst toernooiavond::buitengewijzigd() {
    // The times and the fields may have changed: the rules follow.
    livevuil = true;
    verwachtingen_.reset();
    return schrijf(nullptr);
}

// The caches are dropped before the signal goes out, since a listener may ask for live() or
// verwachtingen() straight away. A change with just `uitslagen` set leaves the live rules
// standing, because liveuitslagen() has dealt with those; the flags tested here postpone a rebuild
// to the next live().
void toernooiavond::meld(avondwijziging w) {
    // The live evening follows: a result is a step; a change of who plays (names, the bracket, a
    // new schedule) makes the rules anew from the steps so far.
    verwachtingen_.reset();
    if (w.wat & (avondwijziging::schema | avondwijziging::rijen | avondwijziging::naam |
                 avondwijziging::beslissing | avondwijziging::terugtrekking))
        livevuil = true;
    Q_EMIT gewijzigd(w);
}

// Minutes since the start of the day on which the evening began. With a last step at 1430 (23:50)
// and a clock at 00:10, m is 10, less than 1430 - 720 = 710, so it becomes 1450. A clock set back
// a few minutes, 1425 after 1430, stays 1425: the twelve hours' margin keeps it from counting as
// the next day. Callers that need time not to run back take the maximum with nu().
int toernooiavond::minuut() const {
    if (klok)
        return klok();
    int m = QTime::currentTime().msecsSinceStartOfDay() / 60000;
    // Past midnight the evening's clock goes on past 24:00.
    const int laatste = stappen_.empty() ? m : stappen_.back().minuut;
    while (m < laatste - 12 * 60)
        m += 24 * 60;
    return m;
}

// Null when there is no schedule. The rebuild replaces the object, so a pointer kept across a
// change that sets livevuil may dangle; ask again after a change.
const verloop* toernooiavond::live() const {
    if (livevuil) {
        livevuil = false;
        bouwlive();
    }
    return verloop_.get();
}

// Builds the live rules from the schedule, the results and the bracket, then replays the steps in
// the order they were made. It reads overzicht_, so that must already match the schedule.
void toernooiavond::bouwlive() const {
    verwachtingen_.reset();
    verloop_.reset();
    if (!schema_)
        return;
    const competitie c = buiten ? buiten().wedstrijd : competitie{};
    // Times that can't be read don't stop the live evening: the default times are used instead.
    const leesuitkomst<tijdinstelling> tijden = leestijden(c.optie);
    const tijdinstelling t = tijden ? *tijden : tijdinstelling{};
    int velden = c.aantalvelden;
    // A schedule may use more fields than the current setting says. With 4 set and a match on
    // field 6, the count becomes 6; the clamp below then keeps it between 1 and maxvelden.
    for (const overzichtwedstrijd& m : overzicht_)
        velden = std::max(velden, m.veld);
    liveinvoer_ = verloopinvoervan(*schema_, uitslag_, ronde_, stappen_,
                                   verloopinstellingvan(t, std::clamp(velden, 1, maxvelden), live_));
    verloop_ = std::make_unique<verloop>(liveinvoer_);
    // Steps that held when they were made; one that no longer does (its match gone with a new
    // final round) is passed over.
    for (const verloopstap& s : stappen_)
        static_cast<void>(verloop_->verwerk(s));
    if (verloop_->begonnen())
        verloop_->naar(std::max(minuut(), verloop_->nu()));
}

// Turns results that have just been stored into steps of the live evening. Call it after uitslag_
// has changed, since a key without a result there is skipped, as with lapsed results, and before
// schrijf(), which saves stappen_.
void toernooiavond::liveuitslagen(const std::vector<wedstrijdsleutel>& sleutels) {
    // Before the begin a result is one played before the evening: the rules are made anew.
    if (!begonnen() || !index_) {
        livevuil = true;
        return;
    }
    verloop* l = liveschrijf();
    // Taken once, so that the results of one change share the same minute, and not before the
    // minute the rules have already reached.
    const int nu = std::max(minuut(), l->nu());
    bool gedaan = false;
    for (const wedstrijdsleutel& k : sleutels) {
        const auto rij = index_->zoek(k);
        if (!rij || !uitslag_.contains(k))
            continue;
        // Live match numbers count from 1 while the index gives rows from 0: row 0 is match 1.
        const int nr = int(*rij) + 1;
        const int i = l->index(nr);
        if (i < 0 || l->toestand(std::size_t(i)).fase == wedstrijdfase::gespeeld)
            continue; // a correction changes nothing in the queue
        verloopstap s;
        s.minuut = nu;
        s.soort = verloopsoort::uitslag;
        s.nr = nr;
        // A step that the rules refuse is not kept, so stappen_ gains what was accepted at the
        // time and can be replayed later.
        if (l->verwerk(s)) {
            stappen_.push_back(s);
            gedaan = true;
        }
    }
    if (gedaan)
        l->naar(nu);
}

const std::vector<verwachting>& toernooiavond::verwachtingen() const {
    // live() may rebuild and clear this cache while the right-hand side is worked out; the
    // assignment comes after that, so the new list stays.
    if (!verwachtingen_)
        verwachtingen_ = live() ? live()->verwachtingen() : std::vector<verwachting>{};
    return *verwachtingen_;
}

schrijfuitkomst toernooiavond::zetavondinstelling(const avondinstelling& a) {
    if (a == live_)
        return {};
    live_ = a;
    livevuil = true;
    const schrijfuitkomst u = schrijf(nullptr);
    Q_EMIT gewijzigd({avondwijziging::live, {}, 0});
    return u;
}

// The minute the caller filled in is replaced by the evening's own clock. The rules judge the step
// before it is recorded, so a refused one is neither saved nor reported. Results are turned away
// here because voerin() must also update the standings and the bracket.
uitkomst toernooiavond::stap(verloopstap s) {
    verloop* l = liveschrijf();
    if (!l)
        return uitkomst::mislukt(QStringLiteral("Er is nog geen schema."));
    if (s.soort == verloopsoort::begin && l->begonnen())
        return {}; // a second begin changes nothing
    if (s.soort == verloopsoort::uitslag)
        return uitkomst::mislukt(QStringLiteral("Een uitslag gaat via de invoer."));
    s.minuut = l->begonnen() ? std::max(minuut(), l->nu()) : minuut();
    if (const uitkomst u = l->verwerk(s); !u)
        return u;
    l->naar(s.minuut);
    stappen_.push_back(s);
    verwachtingen_.reset();
    // Told through opgeslagen(); the step is in the evening either way.
    static_cast<void>(schrijf(nullptr));
    Q_EMIT gewijzigd({avondwijziging::live, {}, 0});
    return {};
}

// Moves the live clock on without saving: passing time is no step, and bouwlive() brings a rebuilt
// evening up to the clock again. Within the same minute nothing is reported.
void toernooiavond::tik() {
    if (!begonnen())
        return;
    verloop* l = liveschrijf();
    const int voor = l->nu();
    l->naar(std::max(minuut(), voor));
    // A minute on: the calls due are made and what is expected moves with the clock.
    if (l->nu() != voor) {
        verwachtingen_.reset();
        Q_EMIT gewijzigd({avondwijziging::live, {}, 0});
    }
}

// A number outside the pools, in practice 0, means every pool. With four pools cached, 3 clears
// standen_[2] and leaves the others. The final ranking goes in both cases, as it is worked out
// from the same results.
void toernooiavond::vergeetstanden(int poule) {
    eindstand_.reset();
    if (poule >= 1 && std::size_t(poule) <= standen_.size())
        standen_[std::size_t(poule - 1)].reset();
    else
        for (auto& s : standen_)
            s.reset();
}

// Worked out on first request and kept until vergeetstanden() or a new schedule. The reference
// points into that cache, so don't hold it across a change.
const std::vector<standregel>& toernooiavond::stand(int poule) const {
    if (!schema_ || poule < 1 || std::size_t(poule) > schema_->teams.size())
        return geenstand;
    if (standen_.size() != schema_->teams.size())
        standen_.assign(schema_->teams.size(), std::nullopt);
    auto& s = standen_[std::size_t(poule - 1)];
    if (!s)
        s = berekenstand(*schema_, poule, uitslag_, punten_);
    return *s;
}

// Empty pools are left out but the numbers stay: with pools 1 and 3 filled, the list carries 1 and
// 3.
std::vector<poulestand> toernooiavond::standen() const {
    std::vector<poulestand> uit;
    if (!schema_)
        return uit;
    for (std::size_t p = 0; p < schema_->teams.size(); ++p)
        if (!schema_->teams[p].isEmpty())
            uit.push_back({int(p) + 1, stand(int(p) + 1)});
    return uit;
}

const std::vector<eindstandregel>& toernooiavond::eindstand() const {
    if (!eindstand_)
        eindstand_ = schema_ && ronde_.aantal > 0 ? wp::eindstand(ronde_, *schema_, uitslag_, punten_)
                                                  : std::vector<eindstandregel>{};
    return *eindstand_;
}

// The field number is itself the index, 0 included, which is why velden_ has maxvelden + 1 lists.
const std::vector<std::size_t>& toernooiavond::veldwedstrijden(int veld) const {
    if (veld < 0 || std::size_t(veld) >= velden_.size())
        return geenwedstrijden;
    return velden_[std::size_t(veld)];
}

std::vector<std::size_t> toernooiavond::teamwedstrijden(int poule, int team) const {
    std::vector<std::size_t> uit;
    if (poule >= 1 && std::size_t(poule) <= teams_.size() && team >= 1 &&
        std::size_t(team) <= teams_[std::size_t(poule - 1)].size())
        uit = teams_[std::size_t(poule - 1)][std::size_t(team - 1)];
    // The final round's matches are few and come last: those the team is known to play.
    const std::size_t eerste = schema_ ? std::min(poulewedstrijden(*schema_), overzicht_.size()) : 0;
    // Scanned on request and not kept in teams_, because who plays here changes with the results.
    // Places not yet known are passed over, and the break adds a match once.
    for (std::size_t i = eerste; i < overzicht_.size(); ++i)
        for (const std::optional<eindteam>& t : overzicht_[i].eindteams)
            if (t && t->poule == poule && t->team == team) {
                uit.push_back(i);
                break;
            }
    return uit;
}

// Rebuilds the overview, the key index and the lists per field and per team from scratch. Needed
// when rows or names change; the lists hold positions in overzicht_, so they must be renewed
// together with it. Set ronde_ first, as it fills in the final round's teams.
void toernooiavond::bouwoverzicht() {
    overzicht_ = schema_ ? wedstrijdoverzicht(*schema_, uitslag_) : std::vector<overzichtwedstrijd>{};
    index_.reset();
    if (schema_)
        index_.emplace(*schema_);
    if (ronde_.aantal > 0)
        vuleindronde(overzicht_, ronde_);
    velden_.assign(maxvelden + 1, {});
    teams_.assign(schema_ ? schema_->teams.size() : 0, {});
    for (std::size_t p = 0; p < teams_.size(); ++p)
        teams_[p].resize(std::size_t(schema_->teams[p].size()));
    for (std::size_t i = 0; i < overzicht_.size(); ++i) {
        const overzichtwedstrijd& m = overzicht_[i];
        if (m.veld >= 0 && m.veld <= maxvelden)
            velden_[std::size_t(m.veld)].push_back(i);
        // The lists per team are indexed by pool and position, so final-round keys are kept out;
        // teamwedstrijden() finds those matches itself.
        if (iseindsleutel(m.sleutel) || m.poule < 1 || std::size_t(m.poule) > teams_.size())
            continue;
        auto& lijst = teams_[std::size_t(m.poule - 1)];
        for (const int t : {m.sleutel.speler1, m.sleutel.speler2})
            if (t >= 1 && std::size_t(t) <= lijst.size())
                lijst[std::size_t(t - 1)].push_back(i);
    }
}

// The light counterpart of bouwoverzicht(): just the scores of the given matches, with rows and
// lists left alone. A key whose result was removed gets an empty score, so lapsed matches belong
// in the list as well.
void toernooiavond::werkscoresbij(const std::vector<wedstrijdsleutel>& sleutels) {
    if (!schema_)
        return;
    for (const wedstrijdsleutel& k : sleutels) {
        const auto rij = index_ ? index_->zoek(k) : std::nullopt;
        if (!rij || *rij >= overzicht_.size())
            continue;
        const auto u = uitslag_.find(k);
        overzicht_[*rij].score = u == uitslag_.end() ? std::nullopt : std::optional<wp::uitslag>(u->second);
    }
}

void toernooiavond::werkrondebij() {
    werkrondebij(schema_ ? berekeneindronde(*schema_, uitslag_, punten_) : eindronde{});
}

// The bracket's names go into the schedule's rows first and from there into the overview, so the
// two agree. Callers compare the rows before and after this call to learn whether names changed.
void toernooiavond::werkrondebij(eindronde nieuw) {
    ronde_ = std::move(nieuw);
    eindstand_.reset();
    if (!schema_)
        return;
    if (ronde_.aantal > 0) {
        werkeindrondebij(*schema_, ronde_);
        // Names and known teams of the final round's matches; the pool matches are as they were.
        for (std::size_t i = poulewedstrijden(*schema_); i < overzicht_.size() && i < schema_->rijen.size();
             ++i) {
            overzicht_[i].team1 = kaal(schema_->rijen[i][5]);
            overzicht_[i].team2 = kaal(schema_->rijen[i][6]);
        }
        vuleindronde(overzicht_, ronde_);
    }
}

leesuitkomst<invoergevolg> toernooiavond::toets(const std::vector<uitslagwijziging>& w) const {
    if (!schema_)
        return leesuitkomst<invoergevolg>::mislukt(QStringLiteral("Er is nog geen schema."));
    return toetsinvoer(*schema_, uitslag_, punten_, w);
}

// On a refusal it returns before any cache, the live steps or the file is touched. With `volg`,
// withdrawn teams are followed as well: regulation results may be added and others may lapse, and
// their keys join those of `w` so that scores, live steps and views cover them too.
leesuitkomst<avondinvoer> toernooiavond::voerin(const std::vector<uitslagwijziging>& w, bool volg) {
    if (!schema_)
        return leesuitkomst<avondinvoer>::mislukt(QStringLiteral("Er is nog geen schema."));
    // The final round's rows as they stood, to tell whether its names changed (they are few).
    const bool eind = schema_->eindronde.aantal > 0;
    const auto eindrijen = [this] {
        return schematabel(schema_->rijen.begin() +
                               std::ptrdiff_t(std::min(poulewedstrijden(*schema_), schema_->rijen.size())),
                           schema_->rijen.end());
    };
    const schematabel voor = eind ? eindrijen() : schematabel{};
    // The live rules as they stood before the change, so that its results come as their steps.
    if (!stappen_.empty())
        static_cast<void>(live());
    leesuitkomst<invoergevolg> g = wp::voerin(*schema_, uitslag_, punten_, w);
    if (!g)
        return leesuitkomst<avondinvoer>::mislukt(g.fout());
    avondinvoer uit;
    uit.vervallen = std::move(g.waarde().vervallen);
    eindronde na = std::move(g.waarde().ronde);
    if (volg && !schema_->teruggetrokken.empty()) {
        terugtrekgevolg t = volgterugtrekkingen(*schema_, uitslag_, punten_);
        uit.reglementair = std::move(t.reglementair);
        uit.vervallen.insert(uit.vervallen.end(), t.vervallen.begin(), t.vervallen.end());
        // The bracket that came with the entry predates the regulation results, so it is worked
        // out anew once there are any.
        if (!uit.reglementair.empty())
            na = berekeneindronde(*schema_, uitslag_, punten_);
    }
    avondwijziging m;
    m.wat = avondwijziging::uitslagen;
    int poule = -1;
    auto neem = [&](const wedstrijdsleutel& k) {
        m.sleutels.push_back(k);
        // Finds the one pool that the change stays within, or 0 for several. Keys from pools 2, 2
        // and 3 give 2, 2 and then 0, and a later 2 leaves it at 0. Without keys it remains -1,
        // which becomes 0 below.
        poule = poule == -1 || poule == k.poule ? k.poule : 0;
    };
    for (const uitslagwijziging& x : w)
        neem(x.sleutel);
    for (const verlorenuitslag& v : uit.vervallen)
        neem(v.sleutel);
    for (const uitslagwijziging& x : uit.reglementair)
        neem(x.sleutel);
    // A pool's results change its standings only; with a final round every change can reach the
    // bracket, so every view follows all of it.
    m.poule = eind ? 0 : std::max(poule, 0);
    vergeetstanden(m.poule);
    werkscoresbij(m.sleutels);
    if (eind) {
        werkrondebij(na.aantal > 0 ? std::move(na) : berekeneindronde(*schema_, uitslag_, punten_));
        // Compared after werkrondebij() has written the names. A changed name means other teams in
        // the bracket, and the `rijen` flag makes meld() have the live rules rebuilt.
        if (eindrijen() != voor)
            m.wat |= avondwijziging::rijen;
    }
    // The results as steps of the live evening, journalled with them.
    liveuitslagen(m.sleutels);
    uit.opslag = schrijf(&m.sleutels);
    meld(std::move(m));
    return uit;
}

leesuitkomst<avondinvoer> toernooiavond::netwerkuitslag(const netwerkinvoer& n) {
    if (!schema_)
        return leesuitkomst<avondinvoer>::mislukt(QStringLiteral("Er is nog geen schema."));
    // The history entry goes into the journal with the result, so a crash keeps it too: kept
    // before the store, taken out again when the store is refused.
    netwerk_.push_back(n);
    leesuitkomst<avondinvoer> u = voerin({{n.sleutel, n.score}});
    // Refusal is about the result itself. A save that fails is reported in `opslag` of a
    // successful outcome, and then the history entry stays.
    if (!u)
        netwerk_.pop_back();
    return u;
}

schrijfuitkomst toernooiavond::zetpunten(const puntentelling& p) {
    if (p == punten_)
        return {};
    punten_ = p;
    // The scoring counts in every pool, so all standings are dropped, not one.
    vergeetstanden(0);
    avondwijziging m{avondwijziging::punten, {}, 0};
    if (schema_ && schema_->eindronde.aantal > 0) {
        const schematabel voor = schema_->rijen;
        werkrondebij();
        if (voor != schema_->rijen)
            m.wat |= avondwijziging::rijen;
    }
    const schrijfuitkomst u = schrijf(nullptr);
    meld(std::move(m));
    return u;
}

void toernooiavond::zetschema(std::optional<speelschema> s, uitslagen behouden) {
    // A new schedule's numbers are not the old one's: the evening's steps go with it.
    stappen_.clear();
    zetschemaintern(std::move(s), std::move(behouden));
}

// Replaces schedule and results but keeps stappen_, for callers whose match numbers still hold.
// The bracket is worked out and its names put into the rows before bouwoverzicht() copies them.
// Saving is left to the caller.
void toernooiavond::zetschemaintern(std::optional<speelschema> s, uitslagen behouden) {
    schema_ = std::move(s);
    uitslag_ = std::move(behouden);
    standen_.clear();
    ronde_ = {};
    eindstand_.reset();
    if (schema_ && schema_->eindronde.aantal > 0)
        ronde_ = berekeneindronde(*schema_, uitslag_, punten_);
    if (schema_ && ronde_.aantal > 0)
        werkeindrondebij(*schema_, ronde_);
    bouwoverzicht();
    meld({avondwijziging::schema | avondwijziging::rijen | avondwijziging::uitslagen, {}, 0});
}

void toernooiavond::neemover(toernooi t) {
    punten_ = t.punten;
    // A schedule's own final round goes before the one in the settings. Read here, before the
    // schedule is moved away below.
    volgende_ = t.schema ? t.schema->eindronde : t.wedstrijd.eindronde;
    netwerk_ = std::move(t.netwerk);
    live_ = t.avond;
    stappen_ = std::move(t.verloop);
    // The internal variant, because zetschema() would wipe the steps just taken over.
    zetschemaintern(std::move(t.schema), std::move(t.uitslag));
}

// Returns nothing on success and a message when the setting can't be used. A string without text
// means that results would be lost and `akkoord` was absent or declined.
std::optional<QString> toernooiavond::zeteindronde(const eindrondeinstelling& e, const opties& o, int velden,
                                                   const verliesakkoord& akkoord) {
    if (!schema_ || schema_->rijen.empty()) {
        // No schedule yet: checked against the pools as the windows have them, in force at the
        // next generation.
        const competitie c = buiten ? buiten().wedstrijd : competitie{};
        std::vector<QStringList> teams;
        for (int p = 0; p < c.aantalpoules; ++p)
            teams.push_back(c.poules[std::size_t(p)].teams);
        if (const leesuitkomst<eindschema> t = toetseindronde(e, teams); !t)
            return t.fout();
        volgende_ = e;
        // Kept in a bound file at once (a journal line), as every other change is.
        static_cast<void>(schrijf(nullptr)); // told through opgeslagen()
        meld({avondwijziging::instelling, {}, 0});
        return std::nullopt;
    }
    if (schema_->eindronde == e) {
        volgende_ = e;
        return std::nullopt;
    }
    leesuitkomst<speelschema> nieuw =
        wp::zeteindronde(*schema_, e, o, std::max(velden, 1), uitslag_, punten_);
    if (!nieuw)
        return nieuw.fout();
    // Worked out beside the current evening: schema_ and uitslag_ stay as they are until the loss
    // has been accepted, so declining leaves nothing to undo.
    overdracht d = draaguitslagenover(*schema_, uitslag_, *nieuw, punten_);
    if (!d.verloren.empty() && (!akkoord || !akkoord(d.verloren)))
        return QString();
    volgende_ = e;
    // The pool matches keep their numbers, and with them the evening's steps.
    zetschemaintern(std::move(nieuw).waarde(), std::move(d.behouden));
    static_cast<void>(schrijf(nullptr)); // told through opgeslagen()
    return std::nullopt;
}

bool toernooiavond::hernoem(int poule, int positie, const QString& oud, const QString& nieuw) {
    // Only the text changed, not who plays. A team not (or no longer) in the schedule waits for
    // the next generation.
    if (!schema_ || !hernoemteam(*schema_, poule, positie, oud, nieuw))
        return false;
    vergeetstanden(poule);
    // The bracket keeps its teams, so it isn't recalculated; its names are written into the final
    // rows again, before the overview is rebuilt from them.
    if (ronde_.aantal > 0)
        werkeindrondebij(*schema_, ronde_);
    bouwoverzicht();
    static_cast<void>(schrijf(nullptr)); // told through opgeslagen()
    meld({avondwijziging::naam | avondwijziging::rijen, {}, poule});
    return true;
}

std::vector<gelijkbeslissing> toernooiavond::lootgelijk(lotgenerator& generator, int poule) {
    if (!schema_)
        return {};
    std::vector<gelijkbeslissing> b = lootgelijkestanden(*schema_, uitslag_, punten_, generator, poule);
    // No ties to draw for means no change, so nothing is saved or reported.
    if (b.empty())
        return b;
    // One decision touches one pool; with more, 0 drops the standings of all pools, and the report
    // below uses the same rule.
    vergeetstanden(b.size() == 1 ? b.front().poule : 0);
    const schematabel voor = schema_->rijen;
    werkrondebij();
    bouwoverzicht();
    static_cast<void>(schrijf(nullptr)); // told through opgeslagen()
    avondwijziging m{avondwijziging::beslissing, {}, b.size() == 1 ? b.front().poule : 0};
    if (voor != schema_->rijen)
        m.wat |= avondwijziging::rijen;
    meld(std::move(m));
    return b;
}

// False when there is no schedule or the move is refused, with nothing saved. Otherwise the new
// order can put other teams in the bracket, so that is worked out again and its rows compared.
bool toernooiavond::verschuifgelijk(int poule, int team, bool omhoog) {
    if (!schema_ || !wp::verschuifgelijk(*schema_, uitslag_, punten_, poule, team, omhoog))
        return false;
    vergeetstanden(poule);
    const schematabel voor = schema_->rijen;
    werkrondebij();
    bouwoverzicht();
    static_cast<void>(schrijf(nullptr)); // told through opgeslagen()
    avondwijziging m{avondwijziging::beslissing, {}, poule};
    if (voor != schema_->rijen)
        m.wat |= avondwijziging::rijen;
    meld(std::move(m));
    return true;
}

leesuitkomst<terugtrekgevolg> toernooiavond::trekterug(int poule, int team, const wp::uitslag& score) {
    if (!schema_)
        return leesuitkomst<terugtrekgevolg>::mislukt(
            QStringLiteral("Nog geen wedstrijdschema: vul de poules in en kies Genereren."));
    // A rebuild reads uitslag_. If one is pending it must happen before the regulation results go
    // in, or they would count as given from the start and not become steps in liveuitslagen().
    if (!stappen_.empty())
        static_cast<void>(live());
    leesuitkomst<terugtrekgevolg> g = wp::trekterug(*schema_, uitslag_, punten_, poule, team, score);
    if (!g)
        return g;
    vergeetstanden(0);
    werkrondebij();
    bouwoverzicht();
    avondwijziging m{
        avondwijziging::terugtrekking | avondwijziging::uitslagen | avondwijziging::rijen, {}, 0};
    // Both added and lapsed results are named, so listeners can refresh matches that gained a
    // score as well as those that lost one.
    for (const uitslagwijziging& x : g->reglementair)
        m.sleutels.push_back(x.sleutel);
    for (const verlorenuitslag& v : g->vervallen)
        m.sleutels.push_back(v.sleutel);
    liveuitslagen(m.sleutels);
    static_cast<void>(schrijf(nullptr)); // told through opgeslagen()
    meld(std::move(m));
    return g;
}

invoergevolg toernooiavond::neemterugtrekkingterug(int poule, int team,
                                                   const std::vector<uitslagwijziging>& reglementair) {
    if (!schema_)
        return {};
    invoergevolg g = trekterugtrekkingin(*schema_, uitslag_, punten_, poule, team, reglementair);
    vergeetstanden(0);
    werkrondebij();
    bouwoverzicht();
    // Unlike trekterug() this makes no steps; the `terugtrekking` flag has the live rules rebuilt
    // at the next live().
    avondwijziging m{
        avondwijziging::terugtrekking | avondwijziging::uitslagen | avondwijziging::rijen, {}, 0};
    for (const uitslagwijziging& x : reglementair)
        m.sleutels.push_back(x.sleutel);
    for (const verlorenuitslag& v : g.vervallen)
        m.sleutels.push_back(v.sleutel);
    static_cast<void>(schrijf(nullptr)); // told through opgeslagen()
    meld(std::move(m));
    return g;
}

} // namespace wp
