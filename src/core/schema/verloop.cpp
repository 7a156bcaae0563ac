#include "schema/verloop.h"

#include "basis/tekst.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <utility>

using namespace Qt::StringLiterals;

namespace wp {

// What does not change during the evening: the matches' fields and teams as numbers, who depends
// on whom, and the lists in which a free field looks for its next match.
struct verloop::vast {
    verloopinstelling instelling;
    std::vector<int> nrs;
    std::vector<int> velden;
    std::vector<int> teams; // two per match at the start: a team's number by name, -1 while not known
    QHash<QString, int> teamnummers; // by name, trailing blanks removed
    QHash<int, int> index;           // match number -> index
    // The matches each match depends on, and those that depend on it (by index, flattened).
    std::vector<int> afhbegin, afh;
    std::vector<int> volgbegin, volg;
    // The call lists: under `vast` one per planned field, under `vrij` one of all (field 0), each
    // in number order and closed by an empty slot (-1), so a search always stops.
    std::vector<int> lijst;
    std::vector<int> plek; // each match's place in `lijst`, -1 when no field may take it
    std::array<std::pair<int, int>, maxvelden + 1> bereik{};
    bool vrij() const { return instelling.toewijzing == veldtoewijzing::vrij; }
    const std::pair<int, int>& lijstvan(int veld) const { return bereik[vrij() ? 0 : std::size_t(veld)]; }
};

// Everything that changes. The same state serves the evening itself and, copied, the run forward
// of the estimates (`schatting`), so both follow one set of rules.
struct verloop::kern {
    const vast* v = nullptr;
    std::vector<wedstrijdtoestand> w;
    std::vector<int> teams;          // two per match, as the names stand now (zetteams())
    QHash<QString, int> nieuwenamen; // names first met in zetteams(), numbered after v's
    std::vector<int> openafh;        // matches it depends on that are not played yet
    std::vector<int> afhklaar;       // the last end among them
    std::vector<int> bezig;          // per team: the called matches it is in
    std::vector<int> laatste;        // per team: when its last match ended
    // Per place of v->lijst: a place at or after it whose match still waits or that closes its
    // list (a union-find over the places, halving paths as it goes).
    std::vector<int> volgende;
    std::array<int, maxvelden + 1> opveld{};
    std::array<bool, maxvelden + 1> uit{};
    std::vector<std::pair<int, int>> pauzes; // [begin, einde)
    // The moments to come where something may become eligible (ends of breaks and
    // postponements, rests running out), earliest first.
    std::priority_queue<int, std::vector<int>, std::greater<>> wekkers;
    int nu = geenminuut;
    bool begonnen = false;
    bool afgerond = true; // the calls at `nu` are made
    // The run forward: every call ends a step later, and a final-round match without teams waits
    // only for the matches it depends on.
    bool schatting = false;
    std::priority_queue<std::pair<int, int>, std::vector<std::pair<int, int>>, std::greater<>> eindes;
    std::vector<verwachting>* verwacht = nullptr;

    int team(std::size_t i, int kant) const { return teams[2 * i + std::size_t(kant)]; }
    // A team's number by name (trailing blanks removed), a new one for a name not met before;
    // -1 for no name.
    int teamnummer(const QString& naam) {
        const QString k = kaal(naam);
        if (k.isEmpty())
            return -1;
        if (const auto it = v->teamnummers.constFind(k); it != v->teamnummers.cend())
            return *it;
        if (const auto it = nieuwenamen.constFind(k); it != nieuwenamen.cend())
            return *it;
        const int nr = int(bezig.size());
        nieuwenamen.insert(k, nr);
        bezig.push_back(0);
        laatste.push_back(geenminuut);
        return nr;
    }
    bool teamsbekend(std::size_t i) const { return team(i, 0) >= 0 && team(i, 1) >= 0 && openafh[i] == 0; }

    int zoek(int p) {
        while (volgende[std::size_t(p)] != p) {
            const int verder = volgende[std::size_t(volgende[std::size_t(p)])];
            volgende[std::size_t(p)] = verder;
            p = verder;
        }
        return p;
    }
    void haaluitlijst(std::size_t i) {
        if (const int p = v->plek[i]; p >= 0)
            volgende[std::size_t(p)] = p + 1;
    }
    // A match back to waiting takes its place again: its list is laid anew (a step by hand only).
    void zetinlijst(std::size_t i) {
        const int p = v->plek[i];
        if (p < 0)
            return;
        for (const auto& [begin, einde] : v->bereik)
            if (p >= begin && p < einde)
                for (int q = begin; q < einde; ++q)
                    volgende[std::size_t(q)] =
                        w[std::size_t(v->lijst[std::size_t(q)])].fase == wedstrijdfase::wacht ? q : q + 1;
    }

    bool inpauze(int t) const {
        return std::any_of(pauzes.begin(), pauzes.end(),
                           [t](const std::pair<int, int>& p) { return t >= p.first && t < p.second; });
    }
    bool rustig(int teamnr, int t) const {
        return bezig[std::size_t(teamnr)] == 0 && (laatste[std::size_t(teamnr)] == geenminuut ||
                                                   t - laatste[std::size_t(teamnr)] >= v->instelling.rust);
    }

    // Rule 4: whether waiting match `i` may be called at `t`.
    bool verkiesbaar(std::size_t i, int t) const {
        if (w[i].uitsteltot != geenminuut && w[i].uitsteltot > t)
            return false;
        if (team(i, 0) < 0 || team(i, 1) < 0) {
            // Rule 6: in the run forward the match without teams waits for its sources only.
            return schatting && openafh[i] == 0 &&
                   (afhklaar[i] == geenminuut || t - afhklaar[i] >= v->instelling.rust);
        }
        return openafh[i] == 0 && rustig(team(i, 0), t) && rustig(team(i, 1), t);
    }

    void bezet(std::size_t i, int d) {
        for (int kant = 0; kant < 2; ++kant)
            if (team(i, kant) >= 0)
                bezig[std::size_t(team(i, kant))] += d;
    }

    void roep(std::size_t i, int veld, int t) {
        w[i].fase = wedstrijdfase::geroepen;
        w[i].veld = veld;
        w[i].sinds = t;
        opveld[std::size_t(veld)] = int(i);
        bezet(i, 1);
        haaluitlijst(i);
        if (schatting) {
            const int einde = t + std::max(0, v->instelling.stap);
            (*verwacht)[i] = {true, veld, t, einde};
            eindes.emplace(einde, int(i));
        }
    }

    // A called match back to waiting, its field free.
    void terug(std::size_t i) {
        opveld[std::size_t(w[i].veld)] = -1;
        bezet(i, -1);
        w[i].fase = wedstrijdfase::wacht;
        w[i].veld = 0;
        w[i].sinds = geenminuut;
        zetinlijst(i);
    }

    // Rule 3: a called match ends at t, a waiting one is played at t without a field.
    void speel(std::size_t i, int t) {
        if (w[i].fase == wedstrijdfase::geroepen) {
            opveld[std::size_t(w[i].veld)] = -1;
            bezet(i, -1);
        } else {
            haaluitlijst(i);
            w[i].veld = 0;
            w[i].sinds = geenminuut;
        }
        w[i].fase = wedstrijdfase::gespeeld;
        w[i].einde = t;
        for (int kant = 0; kant < 2; ++kant)
            if (team(i, kant) >= 0)
                laatste[std::size_t(team(i, kant))] = t;
        for (int j = v->volgbegin[i]; j < v->volgbegin[i + 1]; ++j) {
            const std::size_t d = std::size_t(v->volg[std::size_t(j)]);
            --openafh[d];
            afhklaar[d] = std::max(afhklaar[d], t);
        }
        wek(t + v->instelling.rust, t);
    }

    void wek(int moment, int t) {
        if (moment > t) {
            if (schatting)
                eindes.emplace(moment, -1);
            else
                wekkers.push(moment);
        }
    }

    // Rule 4: the calls at t, each free field in use in field order.
    void roepop(int t) {
        if (!begonnen || inpauze(t))
            return;
        bool leeg = false; // under `vrij` one list: once it has nothing at t, no field finds anything
        for (int veld = 1; veld <= v->instelling.velden && !leeg; ++veld) {
            if (uit[std::size_t(veld)] || opveld[std::size_t(veld)] >= 0)
                continue;
            const auto& [begin, einde] = v->lijstvan(veld);
            bool gevonden = false;
            for (int p = zoek(begin); p < einde; p = zoek(p + 1)) {
                const std::size_t i = std::size_t(v->lijst[std::size_t(p)]);
                if (verkiesbaar(i, t)) {
                    roep(i, veld, t);
                    gevonden = true;
                    break;
                }
            }
            leeg = !gevonden && v->vrij();
        }
    }

    // The calls still due at `nu`, then every moment up to `minuut`.
    void naar(int minuut) {
        if (!afgerond)
            roepop(nu);
        afgerond = true;
        while (!wekkers.empty() && wekkers.top() <= minuut) {
            const int t = wekkers.top();
            while (!wekkers.empty() && wekkers.top() == t)
                wekkers.pop();
            if (t > nu) {
                nu = t;
                roepop(t);
            }
        }
        nu = std::max(nu, minuut);
    }
};

verloop::verloop(const verloopinvoer& invoer) {
    auto s = std::make_shared<vast>();
    s->instelling = invoer.instelling;
    s->instelling.velden = std::clamp(s->instelling.velden, 0, maxvelden);
    const std::vector<verloopwedstrijd>& ws = invoer.wedstrijden;
    const std::size_t n = ws.size();
    s->nrs.reserve(n);
    s->velden.reserve(n);
    s->teams.reserve(2 * n);
    QHash<QString, int>& teamnummers = s->teamnummers;
    const auto teamnummer = [&](const QString& naam) {
        const QString k = kaal(naam);
        if (k.isEmpty())
            return -1;
        const auto it = teamnummers.constFind(k);
        if (it != teamnummers.cend())
            return *it;
        return *teamnummers.insert(k, int(teamnummers.size()));
    };
    for (std::size_t i = 0; i < n; ++i) {
        s->nrs.push_back(ws[i].nr);
        s->velden.push_back(ws[i].veld);
        s->teams.push_back(teamnummer(ws[i].team1));
        s->teams.push_back(teamnummer(ws[i].team2));
        s->index.insert(ws[i].nr, int(i));
    }

    // Who depends on whom, both ways.
    s->afhbegin.assign(n + 1, 0);
    std::vector<int> telling(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
        s->afhbegin[i] = int(s->afh.size());
        for (const int nr : ws[i].afhankelijk)
            if (const auto it = s->index.constFind(nr); it != s->index.cend() && std::size_t(*it) != i) {
                s->afh.push_back(*it);
                ++telling[std::size_t(*it)];
            }
    }
    s->afhbegin[n] = int(s->afh.size());
    s->volgbegin.assign(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i)
        s->volgbegin[i + 1] = s->volgbegin[i] + telling[i];
    s->volg.assign(s->afh.size(), 0);
    std::vector<int> vul(s->volgbegin.begin(), s->volgbegin.end() - 1);
    for (std::size_t i = 0; i < n; ++i)
        for (int j = s->afhbegin[i]; j < s->afhbegin[i + 1]; ++j)
            s->volg[std::size_t(vul[std::size_t(s->afh[std::size_t(j)])]++)] = int(i);

    // The call lists.
    s->plek.assign(n, -1);
    const auto leglijst = [&](std::size_t lijstnr, const std::function<bool(std::size_t)>& hoort) {
        const int begin = int(s->lijst.size());
        for (std::size_t i = 0; i < n; ++i)
            if (hoort(i)) {
                s->plek[i] = int(s->lijst.size());
                s->lijst.push_back(int(i));
            }
        s->bereik[lijstnr] = {begin, int(s->lijst.size())};
        s->lijst.push_back(-1);
    };
    if (s->vrij())
        leglijst(0, [](std::size_t) { return true; });
    else
        for (int veld = 1; veld <= maxvelden; ++veld)
            leglijst(std::size_t(veld), [&](std::size_t i) { return s->velden[i] == veld; });

    k = std::make_unique<kern>();
    kern& c = *k;
    c.v = s.get();
    c.w.assign(n, {});
    c.openafh.assign(n, 0);
    c.afhklaar.assign(n, geenminuut);
    c.teams = s->teams;
    c.bezig.assign(std::size_t(s->teamnummers.size()), 0);
    c.laatste.assign(std::size_t(s->teamnummers.size()), geenminuut);
    c.opveld.fill(-1);
    c.volgende.resize(s->lijst.size());
    for (std::size_t p = 0; p < s->lijst.size(); ++p)
        c.volgende[p] = int(p);
    for (std::size_t i = 0; i < n; ++i)
        c.openafh[i] = s->afhbegin[i + 1] - s->afhbegin[i];
    // Results from before the evening: played, without field or minute.
    for (std::size_t i = 0; i < n; ++i)
        if (ws[i].vooraf) {
            c.haaluitlijst(i);
            c.w[i].fase = wedstrijdfase::gespeeld;
            for (int j = s->volgbegin[i]; j < s->volgbegin[i + 1]; ++j)
                --c.openafh[std::size_t(s->volg[std::size_t(j)])];
        }
    if (s->instelling.pauzeduur > 0) {
        c.pauzes.emplace_back(s->instelling.pauzebegin, s->instelling.pauzebegin + s->instelling.pauzeduur);
        c.wekkers.push(s->instelling.pauzebegin + s->instelling.pauzeduur);
    }
    v = std::move(s);
}

verloop::verloop(const verloop& ander) : v(ander.v), k(std::make_unique<kern>(*ander.k)) {}
verloop& verloop::operator=(const verloop& ander) {
    if (this != &ander) {
        v = ander.v;
        k = std::make_unique<kern>(*ander.k);
    }
    return *this;
}
verloop::~verloop() = default;

uitkomst verloop::verwerk(const verloopstap& s) {
    kern& c = *k;
    const auto nee = [](const QString& t) { return uitkomst::mislukt(t); };
    if (c.nu != geenminuut && s.minuut < c.nu)
        return nee(QStringLiteral("deze stap om %1 komt na een stap om %2.")
                       .arg(minuuttekst(s.minuut), minuuttekst(c.nu)));
    const int i = index(s.nr);
    const bool metnr =
        s.soort == verloopsoort::uitslag || s.soort == verloopsoort::roep || s.soort == verloopsoort::uitstel;
    const bool metveld =
        s.soort == verloopsoort::roep || s.soort == verloopsoort::velduit || s.soort == verloopsoort::veldin;
    if (metnr && i < 0)
        return nee(QStringLiteral("wedstrijd %1 bestaat niet.").arg(s.nr));
    if (metveld && (s.veld < 1 || s.veld > v->instelling.velden))
        return nee(QStringLiteral("veld %1 is niet in gebruik; er zijn %2 velden.")
                       .arg(s.veld)
                       .arg(v->instelling.velden));
    const bool metminuten = s.soort == verloopsoort::pauze || s.soort == verloopsoort::uitstel;
    if (metminuten && (s.minuten < 1 || s.minuten > verloopstap::maxminuten))
        return nee(QStringLiteral("%1 minuten kan niet; 1 tot en met %2.")
                       .arg(s.minuten)
                       .arg(verloopstap::maxminuten));
    const std::size_t w = std::size_t(std::max(i, 0));
    const wedstrijdfase fase = i >= 0 ? c.w[w].fase : wedstrijdfase::wacht;
    switch (s.soort) {
    case verloopsoort::begin:
    case verloopsoort::pauze:
    case verloopsoort::veldin:
    case verloopsoort::velduit:
        break;
    case verloopsoort::uitslag:
        if (fase == wedstrijdfase::wacht && !c.teamsbekend(w))
            return nee(QStringLiteral("de teams van wedstrijd %1 zijn nog niet bekend.").arg(s.nr));
        break;
    case verloopsoort::roep:
        if (!c.begonnen)
            return nee(
                QStringLiteral("de avond is nog niet begonnen; roep wedstrijd %1 na \"begin\".").arg(s.nr));
        if (c.uit[std::size_t(s.veld)])
            return nee(QStringLiteral("veld %1 is uit gebruik.").arg(s.veld));
        [[fallthrough]];
    case verloopsoort::uitstel:
        if (fase == wedstrijdfase::gespeeld)
            return nee(QStringLiteral("wedstrijd %1 is al gespeeld.").arg(s.nr));
        if (s.soort == verloopsoort::roep && !c.teamsbekend(w))
            return nee(QStringLiteral("de teams van wedstrijd %1 zijn nog niet bekend.").arg(s.nr));
        break;
    }
    if (s.soort == verloopsoort::velduit && c.uit[std::size_t(s.veld)])
        return nee(QStringLiteral("veld %1 is al uit gebruik.").arg(s.veld));
    if (s.soort == verloopsoort::veldin && !c.uit[std::size_t(s.veld)])
        return nee(QStringLiteral("veld %1 is al in gebruik.").arg(s.veld));

    // Rule 2: the moments before this one run out first; the calls at this minute wait for the
    // last step of the minute.
    if (c.nu == geenminuut || s.minuut > c.nu) {
        c.naar(s.minuut - 1);
        c.nu = s.minuut;
    }
    c.afgerond = false;
    const int t = s.minuut;
    switch (s.soort) {
    case verloopsoort::begin:
        c.begonnen = true;
        break;
    case verloopsoort::uitslag:
        if (fase != wedstrijdfase::gespeeld)
            c.speel(w, t);
        break;
    case verloopsoort::roep: {
        if (const int op = c.opveld[std::size_t(s.veld)]; op >= 0)
            c.terug(std::size_t(op));
        if (c.w[w].fase == wedstrijdfase::geroepen)
            c.terug(w);
        c.w[w].uitsteltot = geenminuut;
        c.roep(w, s.veld, t);
        break;
    }
    case verloopsoort::velduit:
        if (const int op = c.opveld[std::size_t(s.veld)]; op >= 0)
            c.terug(std::size_t(op));
        c.uit[std::size_t(s.veld)] = true;
        break;
    case verloopsoort::veldin:
        c.uit[std::size_t(s.veld)] = false;
        break;
    case verloopsoort::pauze:
        c.pauzes.emplace_back(t, t + s.minuten);
        c.wek(t + s.minuten, t);
        break;
    case verloopsoort::uitstel:
        if (c.w[w].fase == wedstrijdfase::geroepen)
            c.terug(w);
        c.w[w].uitsteltot = t + s.minuten;
        c.wek(t + s.minuten, t);
        break;
    }
    return {};
}

uitkomst verloop::zetteams(int nr, const QString& team1, const QString& team2) {
    kern& c = *k;
    const int i = index(nr);
    if (i < 0)
        return uitkomst::mislukt(QStringLiteral("wedstrijd %1 bestaat niet.").arg(nr));
    const std::size_t w = std::size_t(i);
    const bool geroepen = c.w[w].fase == wedstrijdfase::geroepen;
    if (geroepen)
        c.bezet(w, -1);
    c.teams[2 * w] = c.teamnummer(team1);
    c.teams[2 * w + 1] = c.teamnummer(team2);
    if (geroepen)
        c.bezet(w, 1);
    // What may be called now is called at the next reading.
    c.afgerond = false;
    return {};
}

void verloop::naar(int minuut) {
    if (k->nu == geenminuut || minuut >= k->nu)
        k->naar(minuut);
}

int verloop::nu() const {
    return k->nu;
}
bool verloop::begonnen() const {
    return k->begonnen;
}
std::size_t verloop::aantal() const {
    return v->nrs.size();
}
int verloop::index(int nr) const {
    return v->index.value(nr, -1);
}
const wedstrijdtoestand& verloop::toestand(std::size_t i) const {
    return k->w[i];
}
int verloop::opveld(int veld) const {
    return veld >= 1 && veld <= maxvelden ? k->opveld[std::size_t(veld)] : -1;
}
bool verloop::velduit(int veld) const {
    return veld >= 1 && veld <= maxvelden && k->uit[std::size_t(veld)];
}

std::vector<verwachting> verloop::verwachtingen() const {
    std::vector<verwachting> uit(aantal());
    if (!k->begonnen)
        return uit;
    kern c = *k;
    c.naar(c.nu);
    const int n = c.nu;
    c.schatting = true;
    c.verwacht = &uit;
    // Rule 6: a called match ends at the later of now and its call + step.
    for (int veld = 1; veld <= maxvelden; ++veld)
        if (const int i = c.opveld[std::size_t(veld)]; i >= 0) {
            const int einde = std::max(n, c.w[std::size_t(i)].sinds + std::max(0, v->instelling.stap));
            uit[std::size_t(i)] = {true, veld, c.w[std::size_t(i)].sinds, einde};
            c.eindes.emplace(einde, i);
        }
    // Now itself too: in the run forward a final-round match may be called without its names.
    c.eindes.emplace(n, -1);
    for (; !c.wekkers.empty(); c.wekkers.pop())
        c.eindes.emplace(c.wekkers.top(), -1);
    while (!c.eindes.empty()) {
        const int t = c.eindes.top().first;
        for (; !c.eindes.empty() && c.eindes.top().first == t; c.eindes.pop())
            if (const int i = c.eindes.top().second; i >= 0)
                c.speel(std::size_t(i), t);
        if (t >= n)
            c.roepop(t);
    }
    return uit;
}

namespace {

QString tijdcel(int minuut) {
    return minuut == geenminuut ? QString() : minuuttekst(minuut);
}

void voegregeltoe(QString& uit, int nr, QLatin1String status, int veld, int begin, int einde) {
    uit += QString::number(nr);
    uit += QLatin1Char('\t');
    uit += status;
    uit += QLatin1Char('\t');
    if (veld > 0)
        uit += QString::number(veld);
    uit += QLatin1Char('\t');
    uit += tijdcel(begin);
    uit += QLatin1Char('\t');
    uit += tijdcel(einde);
    uit += QLatin1Char('\n');
}

} // namespace

QString verloopregels(const verloopinvoer& in, const verloop& l) {
    QString uit;
    uit.reserve(qsizetype(in.wedstrijden.size()) * 28);
    const int stap = std::max(0, in.instelling.stap);
    if (!l.begonnen()) {
        for (const verloopwedstrijd& m : in.wedstrijden)
            voegregeltoe(uit, m.nr, "gepland"_L1, m.veld, m.begin, m.begin + stap);
        return uit;
    }
    const std::vector<verwachting> verwacht = l.verwachtingen();
    for (std::size_t i = 0; i < in.wedstrijden.size() && i < l.aantal(); ++i) {
        const int nr = in.wedstrijden[i].nr;
        const wedstrijdtoestand& t = l.toestand(i);
        const verwachting& e = verwacht[i];
        if (t.fase == wedstrijdfase::gespeeld)
            voegregeltoe(uit, nr, "gespeeld"_L1, t.veld, t.sinds, t.einde);
        else if (t.fase == wedstrijdfase::geroepen)
            voegregeltoe(uit, nr, "bezig"_L1, t.veld, t.sinds, e.einde);
        else if (e.bekend)
            voegregeltoe(uit, nr, "wacht"_L1, e.veld, e.roep, e.einde);
        else
            voegregeltoe(uit, nr, "open"_L1, 0, geenminuut, geenminuut);
    }
    return uit;
}

verloopinstelling verloopinstellingvan(const tijdinstelling& t, int velden, const avondinstelling& a) {
    const auto passend = [](std::int64_t x) { return int(std::clamp<std::int64_t>(x, -(1 << 28), 1 << 28)); };
    verloopinstelling i;
    i.toewijzing = a.toewijzing;
    i.rust = a.rust;
    i.stap = passend(t.stap);
    i.velden = velden;
    i.pauzebegin = passend(t.uurpauze * 60 + t.minpauze);
    i.pauzeduur = passend(t.pauze);
    return i;
}

namespace {

// The planned minute of a schedule cell (" 9:30", "9 :05"), 0 when it does not read.
int geplandeminuut(const QString& tijd) {
    return leesminuut(zonderblanks(tijd)).value_or(0);
}

// The matches (by number) whose results decide who comes into a slot fed by `b`.
void bronnen(const eindronde& e, const speelschema& s, const eindbron& b, std::vector<int>& uit) {
    const std::size_t poules = poulewedstrijden(s);
    switch (b.wat) {
    case eindbron::soort::leeg:
        return;
    case eindbron::soort::poule:
    case eindbron::soort::geplaatst:
        // A pool's place is known once the pool is played; a seed once every pool is.
        for (std::size_t i = 0; i < poules; ++i)
            if (b.wat == eindbron::soort::geplaatst || s.sleutels[i].poule == b.poule)
                uit.push_back(int(i + 1));
        return;
    case eindbron::soort::winnaar:
    case eindbron::soort::verliezer: {
        if (b.wedstrijd < 0 || std::size_t(b.wedstrijd) >= e.wedstrijden.size())
            return;
        const eindwedstrijd& w = e.wedstrijden[std::size_t(b.wedstrijd)];
        if (w.echt) {
            uit.push_back(w.nr);
            return;
        }
        // A bye passes its one team on: it comes from where the bye's teams come from.
        for (const eindbron& voor : w.bron)
            bronnen(e, s, voor, uit);
        return;
    }
    }
}

} // namespace

verloopinvoer verloopinvoervan(const speelschema& s, const uitslagen& u, const eindronde& e,
                               const verloopstappen& stappen, const verloopinstelling& instelling) {
    verloopinvoer in;
    in.instelling = instelling;
    const std::size_t n = std::min(s.rijen.size(), s.sleutels.size());
    const std::size_t poules = poulewedstrijden(s);
    std::vector<bool> doorstap(n + 1, false);
    for (const verloopstap& st : stappen)
        if (st.soort == verloopsoort::uitslag && st.nr >= 1 && std::size_t(st.nr) <= n)
            doorstap[std::size_t(st.nr)] = true;
    std::vector<const eindwedstrijd*> eind(n + 1, nullptr);
    for (const eindwedstrijd& w : e.wedstrijden)
        if (w.echt && w.nr >= 1 && std::size_t(w.nr) <= n)
            eind[std::size_t(w.nr)] = &w;
    in.wedstrijden.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const schemarij& rij = s.rijen[i];
        verloopwedstrijd m;
        m.nr = int(i + 1);
        m.veld = leesgetal(rij[4]).value_or(0);
        m.begin = geplandeminuut(rij[2]);
        if (i < poules) {
            m.team1 = kaal(rij[5]);
            m.team2 = kaal(rij[6]);
        } else if (const eindwedstrijd* w = eind[i + 1]) {
            if (w->team[0])
                m.team1 = eindteamnaam(s, *w->team[0]);
            if (w->team[1])
                m.team2 = eindteamnaam(s, *w->team[1]);
            for (const eindbron& b : w->bron)
                bronnen(e, s, b, m.afhankelijk);
            std::sort(m.afhankelijk.begin(), m.afhankelijk.end());
            m.afhankelijk.erase(std::unique(m.afhankelijk.begin(), m.afhankelijk.end()), m.afhankelijk.end());
        }
        m.vooraf = !doorstap[i + 1] && u.contains(s.sleutels[i]);
        in.wedstrijden.push_back(std::move(m));
    }
    return in;
}

} // namespace wp
