#pragma once
// The scoreboard page for a screen across the room (1920 by 1080): one self-contained HTML file
// (inline style only; no scripts, external files or fonts) with the next match of every field
// and the standings of every pool, reloading itself every 30 seconds through a refresh meta tag.
// Every text from the user is escaped, so a name shows as typed and nothing in it runs.
#include "basis/uitkomst.h"
#include "model/eindronde.h"
#include "model/stand.h"
#include "model/uitslag.h"
#include "model/wedstrijdoverzicht.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace wp {

constexpr int scorebordverversing = 30; // seconds
constexpr int scorebordbeurt = 15;      // seconds a view of the pools is shown when they take turns
constexpr double minstandvh = 2.2;      // least type of the standings, percent of the screen height

// How the standings share the screen: tables side by side, pools a view and views (shown in
// turns when more than one), the type in vh and its bound by the width in vw.
struct bordindeling {
    int kolommen = 1;
    int perbeeld = 1;
    int beelden = 1;
    double vh = 3.7;
    double vw = 2.0;
};
// The layout with the fewest views in which the type is at least minstandvh, the largest type
// among those; where none reaches it, the largest type in one view.
bordindeling deelbordin(std::size_t poules, std::size_t teams, std::size_t velden);

// `tekst` safe as HTML text or attribute value: & < > " ' as character references, control
// characters as blanks.
QString htmltekst(const QString& tekst);

// For each field with matches (ascending) its next match: the first in time order without a
// result; null when every match of the field has one. Pointers into `w`.
struct veldvolgende {
    int veld = 0;
    const overzichtwedstrijd* wedstrijd = nullptr;
};
std::vector<veldvolgende> volgendewedstrijden(const std::vector<overzichtwedstrijd>& w);

// The path of team `team` (1-based) of pool `poule`'s own page on the venue's site: "/team/A/3".
QString teamlink(int poule, int team);

// The evening as it runs, for the band in place of the fixed next matches: every field in use
// with the match called there and since when, and the next calls with their expected times.
struct bordlive {
    struct regel {
        int veld = 0;
        QString tijd; // "20:14": since when (on a field) or the expected call (to come)
        QString poule, team1, team2;
        bool leeg = false; // a field with nothing called: `poule` holds what to say instead
    };
    std::vector<regel> nu;
    std::vector<regel> straks;
    // The path of a team's page for pool `poule`, team `team` (the standings' names link to it);
    // none: no links (a page read from disk has no server behind it).
    std::function<QString(int poule, int team)> teamlink;
};

// The page's bytes (UTF-8). `bijgewerkt`, when given, is shown as the time of the last update,
// `toernooi` (the tournament's name and date) in the heading; `live`, once the evening has begun,
// the band "Nu op de velden" and "Straks".
QByteArray scorebordhtml(const speelschema& s, const uitslagen& u, const puntentelling& telling,
                         const QString& bijgewerkt = {}, const QString& toernooi = {},
                         const bordlive* live = nullptr);
// The same page once the evening has begun, from what the evening keeps worked out already (every
// pool's standings, the bracket and the final ranking so far), so a result costs the page what it
// changed and not the whole tournament.
QByteArray scorebordhtml(const speelschema& s, const std::vector<poulestand>& standen, const eindronde& e,
                         const std::vector<eindstandregel>& eind, const bordlive& live,
                         const QString& bijgewerkt = {}, const QString& toernooi = {});

// Writes the page whole or not at all; the message names the file.
schrijfuitkomst schrijfscorebord(const QString& pad, const speelschema& s, const uitslagen& u,
                                 const puntentelling& telling, const QString& bijgewerkt = {},
                                 const QString& toernooi = {}, const bordlive* live = nullptr);

// Whether a page named by a file the user opened (not chosen in this run) may be written: only
// over a page this program wrote there, never a new file, a link or anything else. Empty when
// it may; else the reason, a message naming the file.
QString vreemdscorebord(const QString& pad);

} // namespace wp
