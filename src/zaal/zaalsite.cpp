#include "zaal/zaalsite.h"

#include "basis/ingebouwd.h"
#include "basis/tekst.h"
#include "model/competitie.h"
#include "model/wedstrijdoverzicht.h"
#include "schema/rondeklok.h"
#include "schema/uitslaginvoer.h"
#include "uitvoer/scorebord.h"

#include <QCryptographicHash>
#include <QList>
#include <QUrlQuery>

namespace wp {

namespace {

const QByteArray platteltekst = "text/plain; charset=utf-8";

// A piece of the pages' HTML (src/zaal/bronnen/paginas.html).
QString stuk(const char* naam) {
    return ingebouwdstuk(QStringLiteral(":/zaal/paginas.html"), QString::fromLatin1(naam));
}

// Gives a source for the policy, quotes included. The browser hashes the exact bytes, so one blank
// more or less makes it ignore the style.
QByteArray hash(const QByteArray& tekst) {
    return "'sha256-" + QCryptographicHash::hash(tekst, QCryptographicHash::Sha256).toBase64() + "'";
}

// `stijl` is the whole source list for styles, so the caller includes 'self' when the page links a
// style sheet. Anything not named here falls under default-src and is blocked.
QByteArray beleid(const QByteArray& stijl) {
    return "default-src 'none'; script-src 'self'; style-src " + stijl +
           "; img-src 'self'; connect-src 'self'; form-action 'self'; base-uri 'none'; frame-ancestors "
           "'none'";
}

httpantwoord tekstantwoord(int status, const QString& tekst) {
    return {status, platteltekst, (tekst + QLatin1Char('\n')).toUtf8(), {}};
}

httpantwoord geentoegang() {
    // Said what to do, and nothing about the tournament or why the link is wrong.
    return tekstantwoord(403, geentoegangtekst());
}

// The served scoreboard: the page as the file has it, without its refresh (the script keeps it
// current), with a policy that lets only its own style and script run.
struct bordpagina {
    // Belongs with the policy beside it, which holds the hashes of this text's styles; the two are
    // replaced together.
    QByteArray html;
    QByteArray beleid;
};

bordpagina levendbord(QByteArray html, quint64 versie) {
    const qsizetype verversen = html.indexOf("<meta http-equiv=\"refresh\"");
    if (verversen >= 0) {
        const qsizetype eind = html.indexOf('>', verversen);
        html.remove(verversen, eind + 1 - verversen + (html.mid(eind + 1, 1) == "\n" ? 1 : 0));
    }
    const QByteArray kop = stuk("bordkop").arg(versie).toUtf8();
    const qsizetype hoofd = html.indexOf("</head>");
    html.insert(hoofd < 0 ? 0 : hoofd, kop);
    // Every style block and style attribute by its hash; nothing else.
    QByteArray stijlen;
    for (qsizetype i = html.indexOf("<style>"); i >= 0; i = html.indexOf("<style>", i + 1)) {
        const qsizetype eind = html.indexOf("</style>", i);
        if (eind < 0)
            break;
        stijlen += ' ' + hash(html.mid(i + 7, eind - i - 7));
    }
    // In the order they first appear, so the same page always has the same policy.
    QList<QByteArray> attributen;
    for (qsizetype i = html.indexOf(" style=\""); i >= 0; i = html.indexOf(" style=\"", i + 1)) {
        const qsizetype eind = html.indexOf('"', i + 8);
        if (eind < 0)
            break;
        const QByteArray a = html.mid(i + 8, eind - i - 8);
        if (!attributen.contains(a))
            attributen.append(a);
    }
    if (!attributen.isEmpty()) {
        stijlen += " 'unsafe-hashes'";
        for (const QByteArray& a : attributen)
            stijlen += ' ' + hash(a);
    }
    return {html, beleid("'self'" + stijlen)};
}

QString h(const QString& t) {
    return htmltekst(t);
}

QString linknaam(int link) {
    return link == zaalcodes::organisator ? QStringLiteral("Organisator")
                                          : QStringLiteral("Veld %1").arg(link);
}

QString adrestekst(const QHostAddress& a) {
    bool ipv4 = false;
    const quint32 v4 = a.toIPv4Address(&ipv4);
    return ipv4 ? QHostAddress(v4).toString() : a.toString();
}

// Both kinds of id made for the forms, 32 hexadecimal digits, fall well within these limits. The
// upper limit also bounds what is kept for each send in the history and in `verstuurd`.
bool geldigid(const QString& id) {
    if (id.size() < 8 || id.size() > 64)
        return false;
    for (const QChar c : id)
        if (!(c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
              (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('-') ||
              c == QLatin1Char('_')))
            return false;
    return true;
}

// A score as typed on a phone: one to three digits, blanks around them allowed.
std::optional<int> leesscore(const QString& tekst) {
    const QString t = tekst.trimmed();
    // At three characters the value cannot pass 999, so the sum below never overflows. An empty
    // text is no score, which leaves it to the caller to give two empty boxes a meaning.
    if (t.isEmpty() || t.size() > 3)
        return std::nullopt;
    int w = 0;
    for (const QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        // For "12" w goes from 0 to 1 and then to 1 * 10 + 2 = 12.
        w = w * 10 + (c.unicode() - u'0');
    }
    return w <= maxscore ? std::optional(w) : std::nullopt;
}

// "Wedstrijd 12 · 19:30 · Poule A · Veld 2"; a final-round match by its round ("KF", "3/4").
QString wedstrijdkop(const overzichtwedstrijd& m) {
    return QStringLiteral("Wedstrijd %1 \u00b7 %2 \u00b7 %3 \u00b7 Veld %4")
        .arg(m.nr)
        .arg(m.tijd, iseindsleutel(m.sleutel) ? m.eindronde : QStringLiteral("Poule ") + poulenaam(m.poule))
        .arg(m.veld);
}

// A final-round match whose teams are not known yet (the pools or the round before still play).
bool teamsonbekend(const overzichtwedstrijd& m) {
    return iseindsleutel(m.sleutel) && !(m.eindteams[0] && m.eindteams[1]);
}

// Gives plain text, not HTML; meldingblok escapes it when it reaches a page. The names are filled
// in by one arg call, so a "%1" inside a team's name is not taken for a place to fill.
QString wedstrijdtekst(const overzichtwedstrijd& m, const uitslag& u) {
    return QStringLiteral("wedstrijd %1, %2 \u2013 %3 %4").arg(m.nr).arg(m.team1, m.team2, uitslagtekst(u));
}

QString paginabegin(const QString& titel, const QString& toernooi) {
    QString begin = stuk("paginabegin").arg(h(titel));
    if (!toernooi.isEmpty())
        begin += stuk("toernooi").arg(h(toernooi));
    return begin;
}

QString meldingblok(const QString& melding, int status) {
    if (melding.isEmpty())
        return {};
    return stuk("melding").arg(status == 200 ? QStringLiteral("goed") : QStringLiteral("fout"), h(melding));
}

QString verborgen(const QString& naam, const QString& waarde) {
    return stuk("verborgen").arg(naam, h(waarde));
}

// no-store keeps a page with a link's secret and a form's id out of the browser's cache. The
// policy needs no hashes, since these pages take their style from /zaal.css alone.
httpantwoord pagina(int status, const QString& html) {
    return {status,
            "text/html; charset=utf-8",
            html.toUtf8(),
            {{"Content-Security-Policy", beleid("'self'")}, {"Cache-Control", "no-store"}}};
}

// Which match a form was made for, so a form from before a new schedule never lands on the match
// that now has its number.
QString sleuteltekst(const wedstrijdsleutel& k) {
    // Poule 2, players 1 and 4 and keer 1 give "2-1-4-1". The text is only compared with another
    // made here and is never read back into a key.
    return QStringLiteral("%1-%2-%3-%4").arg(k.poule).arg(k.speler1).arg(k.speler2).arg(k.keer);
}

// Match nr normally stands at position nr - 1, which is tried first; the search through the list
// covers any other order. The pointer refers into `w` and is valid only as long as that list is
// kept unchanged.
const overzichtwedstrijd* zoek(const std::vector<overzichtwedstrijd>& w, int nr) {
    if (nr >= 1 && std::size_t(nr) <= w.size() && w[std::size_t(nr - 1)].nr == nr)
        return &w[std::size_t(nr - 1)];
    for (const overzichtwedstrijd& m : w)
        if (m.nr == nr)
            return &m;
    return nullptr;
}

// What the sender is told, on the page the answer goes to; `vervolg`, HTML right under the message
// (the confirmation a question asks for).
struct paginamelding {
    QString tekst;
    int status;
    QString vervolg = {};
};

// A field of the form sent, decoded.
QString formveld(const QUrlQuery& q, const char* naam) {
    // A field that was not sent gives an empty text, so the checks treat missing and empty alike.
    return q.queryItemValue(QLatin1String(naam), QUrl::FullyDecoded);
}

// The fields of a form's body; a '+' there is a blank.
QUrlQuery leesformulier(QByteArray lijf) {
    // This must come before decoding: a real plus sign arrives as %2B and would otherwise be lost
    // as well.
    lijf.replace('+', ' ');
    return QUrlQuery(QString::fromUtf8(lijf));
}

// Where the answer goes: a field's page (for its own link, or the organiser's on a field's page),
// or the organiser's list.
int antwoordpagina(int link, const QUrlQuery& q) {
    if (link == zaalcodes::organisator) {
        // leesscore serves here as a reader of small numbers, and the range is checked after it.
        // The organiser's list sends no "veld", so those forms return to the list; a field's link
        // never gets here and stays on its own page.
        const std::optional<int> gevraagd = leesscore(formveld(q, "veld"));
        if (gevraagd && *gevraagd >= 1 && *gevraagd <= maxvelden)
            return *gevraagd;
    }
    return link;
}

// The match the form names by its number, or nullptr.
const overzichtwedstrijd* formwedstrijd(const std::vector<overzichtwedstrijd>& w, const QUrlQuery& q) {
    bool nrgoed = false;
    // Text that is no number ends like a number that does not exist: nullptr, for toetswedstrijd
    // to refuse.
    const int nr = formveld(q, "nr").toInt(&nrgoed);
    return nrgoed ? zoek(w, nr) : nullptr;
}

// Refused when the match does not exist, or is no longer the one the form was made for.
std::optional<paginamelding> toetswedstrijd(const overzichtwedstrijd* m, const QUrlQuery& q) {
    // The number is repeated as it was sent, cut to 20 characters so that a long one does not fill
    // the page.
    if (!m)
        return paginamelding{QStringLiteral("Wedstrijd \"%1\" bestaat niet.").arg(formveld(q, "nr").left(20)),
                             400};
    // The form's key is compared with the one now under that number. If match 7 was "1-2-3-1" when
    // the page was made and is "1-4-5-1" now, the send is refused with 409.
    if (const QString w = formveld(q, "wedstrijd"); !w.isEmpty() && w != sleuteltekst(m->sleutel))
        return paginamelding{
            QStringLiteral("Het schema is intussen veranderd; kijk de wedstrijd na en verstuur opnieuw."),
            409};
    return std::nullopt;
}

// Whether the evening has called `m` to field `veld` (under "vrij" another field than planned).
bool geroepenop(const toernooiavond& a, const overzichtwedstrijd& m, int veld) {
    if (!a.begonnen())
        return false;
    const int i = a.live()->index(m.nr);
    return i >= 0 && a.live()->opveld(veld) == i;
}

// A field's link sending for a match on another field.
httpantwoord anderveld(int link, const overzichtwedstrijd& m) {
    return {403,
            platteltekst,
            QStringLiteral("Deze link hoort bij veld %1; wedstrijd %2 wordt op veld %3 gespeeld.\n")
                .arg(link)
                .arg(m.nr)
                .arg(m.veld)
                .toUtf8(),
            {}};
}

// The result the form asks for: two scores (and for a final-round match level on score its decider,
// both or neither), or none where the organiser left both scores empty to clear it.
leesuitkomst<std::optional<uitslag>> leesinvoer(const QUrlQuery& q, int link) {
    using uit = leesuitkomst<std::optional<uitslag>>;
    const QString t1 = formveld(q, "score1").trimmed(), t2 = formveld(q, "score2").trimmed();
    // Success without a result inside means "clear it", which differs from a failure. A field's
    // link with two empty boxes goes on to leesscore, which refuses an empty text.
    if (t1.isEmpty() && t2.isEmpty() && link == zaalcodes::organisator)
        return uit(std::optional<uitslag>());
    const std::optional<int> s1 = leesscore(t1), s2 = leesscore(t2);
    if (!s1 || !s2)
        return uit::mislukt(
            QStringLiteral("De scores moeten hele getallen van 0 tot en met %1 zijn.").arg(maxscore));
    uitslag nieuw{*s1, *s2};
    const QString b1 = formveld(q, "beslissing1").trimmed(), b2 = formveld(q, "beslissing2").trimmed();
    // One box filled in is enough to ask for both, so a decider of "3" against nothing is refused.
    // Whether this match may have a decider at all is left to toetsinvoer.
    if (!b1.isEmpty() || !b2.isEmpty()) {
        const std::optional<int> d1 = leesscore(b1), d2 = leesscore(b2);
        if (!d1 || !d2)
            return uit::mislukt(
                QStringLiteral("De beslissing moet twee hele getallen van 0 tot en met %1 hebben.")
                    .arg(maxscore));
        nieuw.beslissing1 = *d1;
        nieuw.beslissing2 = *d2;
    }
    return uit(std::optional<uitslag>(nieuw));
}

// Checked against what is stored: a field's link is told what a closed match holds; the organiser
// only changes what the page showed, so two organisers never overwrite each other unseen.
std::optional<paginamelding> toetsopgeslagen(int link, const overzichtwedstrijd& m,
                                             const std::optional<uitslag>& nieuw, const QUrlQuery& q) {
    // The same result sent again is answered with 200, so two people at one field entering the
    // same score see no error. Another score gets 409, and the stored one stays.
    if (link != zaalcodes::organisator && m.score) {
        if (nieuw == m.score)
            return paginamelding{QStringLiteral("Stond al opgeslagen: %1.").arg(wedstrijdtekst(m, *m.score)),
                                 200};
        return paginamelding{
            QStringLiteral("Wedstrijd %1 heeft al een uitslag: %2. Alleen de organisator kan die wijzigen.")
                .arg(m.nr)
                .arg(wedstrijdtekst(m, *m.score)),
            409};
    }
    if (link == zaalcodes::organisator) {
        // Written in the same way as the hidden "was" of the form, so the two texts can be
        // compared directly. No result is an empty text on both sides.
        const QString nu = m.score ? uitslagtekst(*m.score) : QString();
        // Tested before "was": when another organiser has meanwhile stored the very same result
        // there is no conflict to report. Two empty values are equal too, which covers clearing a
        // match that has no result.
        if (nieuw == m.score)
            return paginamelding{
                nieuw ? QStringLiteral("Stond al opgeslagen: %1.").arg(wedstrijdtekst(m, *nieuw))
                      : QStringLiteral("Wedstrijd %1 heeft geen uitslag.").arg(m.nr),
                200};
        // The page showed another result than the one stored now, so someone changed it after the
        // page was made.
        if (formveld(q, "was").trimmed() != nu)
            return paginamelding{
                m.score ? QStringLiteral("Wedstrijd %1 is intussen gewijzigd: nu %2. Kijk het na en "
                                         "verstuur opnieuw.")
                              .arg(m.nr)
                              .arg(uitslagtekst(*m.score))
                        : QStringLiteral("De uitslag van wedstrijd %1 is intussen gewist.").arg(m.nr),
                409};
    }
    return std::nullopt;
}

// The same send once more, confirmed, under a new id: the button beside the question.
QString bevestigformulier(const QUrlQuery& q) {
    QUrlQuery bevestig(q);
    bevestig.removeAllQueryItems(QStringLiteral("id"));
    bevestig.addQueryItem(QStringLiteral("id"), willekeurigegeheim());
    bevestig.addQueryItem(QStringLiteral("bevestigd"), QStringLiteral("ja"));
    QString formulier = stuk("bevestigbegin");
    for (const auto& [naam, waarde] : bevestig.queryItems(QUrl::FullyDecoded))
        formulier += verborgen(naam, waarde);
    formulier += stuk("bevestigeind");
    return formulier;
}

// A form sent again under its old id but with another match or score (a page restored from the
// browser's history and typed over): nothing is stored, and the phone is told what is.
paginamelding anderverstuurd(const overzichtwedstrijd* m) {
    const QString nu = !m         ? QString()
                       : m->score ? QStringLiteral(" Opgeslagen is: %1.").arg(wedstrijdtekst(*m, *m->score))
                                  : QStringLiteral(" Wedstrijd %1 heeft nu geen uitslag.").arg(m->nr);
    return {QStringLiteral("Dit formulier is al eens verstuurd met een andere uitslag; deze is niet "
                           "opgeslagen.%1 Laad de pagina opnieuw om een uitslag in te voeren.")
                .arg(nu),
            409};
}

// Told again when the send is a retry: what was said the first time, and nothing stored again;
// a conflict when the retry carries another match or score than the send it repeats.
std::optional<paginamelding> toetsherhaling(const QString& id,
                                            const QHash<QString, zaalverzending>& verstuurd,
                                            const netwerkgeschiedenis& geschiedenis,
                                            const overzichtwedstrijd* m,
                                            const std::optional<std::optional<uitslag>>& nieuw) {
    const auto zelfde = [&](const wedstrijdsleutel& k, const std::optional<uitslag>& score) {
        return m && m->sleutel == k && nieuw && *nieuw == score;
    };
    if (const auto eerder = verstuurd.constFind(id); eerder != verstuurd.constEnd())
        return zelfde(eerder->sleutel, eerder->score) ? paginamelding{eerder->melding, eerder->status}
                                                      : anderverstuurd(m);
    for (const netwerkinvoer& n : geschiedenis)
        if (n.id == id)
            return zelfde(n.sleutel, n.score) ? paginamelding{QStringLiteral("Dit was al opgeslagen."), 200}
                                              : anderverstuurd(m);
    return std::nullopt;
}

// The form of a field's next match: its heading, the two teams' boxes (and a final-round match's
// decider), "Versturen". `code`: the link's secret.
QString invoerformulier(const overzichtwedstrijd& m, int veld, const QString& code, const QString& kop = {}) {
    QString html = stuk("formulierbegin").arg(h(kop.isEmpty() ? wedstrijdkop(m) : kop));
    html += verborgen(QStringLiteral("code"), code) +
            verborgen(QStringLiteral("veld"), QString::number(veld)) +
            verborgen(QStringLiteral("nr"), QString::number(m.nr)) +
            verborgen(QStringLiteral("wedstrijd"), sleuteltekst(m.sleutel)) +
            verborgen(QStringLiteral("was"), {}) + verborgen(QStringLiteral("id"), willekeurigegeheim()) +
            QLatin1Char('\n');
    html += stuk("teamsbegin");
    const QString teams[2] = {m.team1, m.team2};
    for (int i = 0; i < 2; ++i)
        html += stuk("teamscore").arg(i + 1).arg(h(teams[i]));
    if (iseindsleutel(m.sleutel))
        // A final-round match must have a winner: the decider when the score is level.
        html += stuk("beslissing").arg(h(m.team1), h(m.team2));
    html += stuk("formuliereind");
    return html;
}

// The organiser's list of the matches `rijen` of `w`, each with its own small form. `code`: the
// organiser's secret; `lijst`: the list shown, so the answer to a form shows it again.
QString wedstrijdtabel(const std::vector<overzichtwedstrijd>& w, const std::vector<std::size_t>& rijen,
                       const QString& code, const QString& lijst) {
    QString html = stuk("tabelbegin");
    for (const std::size_t i : rijen) {
        const overzichtwedstrijd& m = w[i];
        const QString nu = m.score ? uitslagtekst(*m.score) : QString();
        html += stuk("tabelrijbegin").arg(m.nr).arg(h(m.tijd)).arg(m.veld).arg(h(m.team1), h(m.team2));
        html += stuk("tabelformulier") + verborgen(QStringLiteral("code"), code) +
                verborgen(QStringLiteral("wedstrijd"), sleuteltekst(m.sleutel)) +
                verborgen(QStringLiteral("nr"), QString::number(m.nr)) +
                verborgen(QStringLiteral("was"), nu) + verborgen(QStringLiteral("lijst"), lijst) +
                verborgen(QStringLiteral("id"), willekeurigegeheim());
        html += stuk("tabelscores")
                    .arg(h(m.team1), m.score ? QString::number(m.score->score1) : QString(), h(m.team2),
                         m.score ? QString::number(m.score->score2) : QString());
        html += stuk("tabelrijeind");
    }
    html += stuk("tabeleind");
    return html;
}

// What came in over the network, the newest `geschiedenisregels` first; empty when nothing did.
constexpr std::size_t geschiedenisregels = 100;
QString geschiedenistabel(const netwerkgeschiedenis& g, const speelschema& s) {
    if (g.empty())
        return {};
    const wedstrijdindex index(s);
    QString html = stuk("geschiedenisbegin");
    const auto tot = g.size() > geschiedenisregels ? g.rbegin() + geschiedenisregels : g.rend();
    for (auto it = g.rbegin(); it != tot; ++it) {
        const std::optional<std::size_t> i = index.zoek(it->sleutel);
        html += stuk("geschiedenisrij")
                    .arg(h(it->tijd), h(it->link), h(it->adres),
                         i ? QString::number(*i + 1) : QStringLiteral("-"),
                         it->score ? uitslagtekst(*it->score) : QStringLiteral("gewist"));
    }
    html += stuk("geschiedeniseind");
    if (g.size() > geschiedenisregels)
        html += stuk("geschiedenismeer").arg(geschiedenisregels).arg(g.size());
    return html;
}

// Which matches the organiser's page lists: a field's, a pool's or the final round's, or the one
// searched by its number; `perblad` of them a page, so the page stays small whatever the
// tournament's size.
constexpr std::size_t perblad = 100;

struct organisatorlijst {
    QString titel;
    QString query; // "veld=2", "poule=A", "poule=eindronde" or "nr=12": the list, without page
    std::vector<std::size_t> rijen;
    int blad = 1;
};

// The page asked for, or the one with the list's first match without a result.
int kiesblad(const QUrlQuery& keuze, const std::vector<std::size_t>& rijen,
             const std::vector<overzichtwedstrijd>& w) {
    if (const std::optional<int> b = leesgetal(keuze.queryItemValue(QStringLiteral("blad")), 1, 1000000))
        return *b;
    for (std::size_t i = 0; i < rijen.size(); ++i)
        if (!w[rijen[i]].score)
            return int(i / perblad) + 1;
    return 1;
}

organisatorlijst kieslijst(const toernooiavond& a, const std::vector<int>& velden, const QUrlQuery& keuze) {
    const std::vector<overzichtwedstrijd>& w = a.overzicht();
    organisatorlijst l;
    const QString nr = keuze.queryItemValue(QStringLiteral("nr"), QUrl::FullyDecoded).trimmed();
    if (!nr.isEmpty()) {
        const std::optional<int> n = leesgetal(nr, 1);
        const overzichtwedstrijd* m = n ? zoek(w, *n) : nullptr;
        l.titel = m ? QStringLiteral("Wedstrijd %1").arg(m->nr)
                    : QStringLiteral("Wedstrijd \"%1\" bestaat niet").arg(nr.left(20));
        l.query = QStringLiteral("nr=") + (m ? QString::number(m->nr) : QString());
        if (m)
            l.rijen.push_back(std::size_t(m - w.data()));
        return l;
    }
    const QString poule = keuze.queryItemValue(QStringLiteral("poule"));
    int p = 0;
    for (int i = 1; i <= maxpoules; ++i)
        if (poule == poulenaam(i))
            p = i;
    const bool eind = poule == QLatin1String("eindronde");
    if (p || eind) {
        for (std::size_t i = 0; i < w.size(); ++i)
            if (eind ? iseindsleutel(w[i].sleutel) : !iseindsleutel(w[i].sleutel) && w[i].poule == p)
                l.rijen.push_back(i);
        l.titel = eind ? QStringLiteral("Eindronde") : QStringLiteral("Poule ") + poulenaam(p);
        l.query = QStringLiteral("poule=") + (eind ? QStringLiteral("eindronde") : poulenaam(p));
        l.blad = kiesblad(keuze, l.rijen, w);
        return l;
    }
    int veld = leesgetal(keuze.queryItemValue(QStringLiteral("veld")), 1, maxvelden).value_or(0);
    if (std::find(velden.begin(), velden.end(), veld) == velden.end())
        veld = velden.empty() ? 0 : velden.front();
    l.titel = QStringLiteral("Veld %1").arg(veld);
    l.query = QStringLiteral("veld=%1").arg(veld);
    l.rijen = a.veldwedstrijden(veld);
    l.blad = kiesblad(keuze, l.rijen, w);
    return l;
}

// The search by number and the lists to choose from: every field, every pool, the final round.
QString lijstkeuzes(const toernooiavond& a, const std::vector<int>& velden, const QString& code) {
    QString html = stuk("zoeken").arg(h(code));
    html += stuk("lijstenbegin");
    for (const int v : velden)
        html +=
            stuk("lijst").arg(h(code), h(QStringLiteral("veld=%1").arg(v)), QStringLiteral("Veld %1").arg(v));
    std::array<bool, maxpoules + 1> poules{};
    bool eind = false;
    for (const overzichtwedstrijd& m : a.overzicht()) {
        if (iseindsleutel(m.sleutel))
            eind = true;
        else if (m.poule >= 1 && m.poule <= maxpoules)
            poules[std::size_t(m.poule)] = true;
    }
    html += stuk("lijstentussen");
    for (int p = 1; p <= maxpoules; ++p)
        if (poules[std::size_t(p)])
            html += stuk("lijst").arg(h(code), QStringLiteral("poule=") + poulenaam(p),
                                      QStringLiteral("Poule ") + poulenaam(p));
    if (eind)
        html += stuk("lijst").arg(h(code), QStringLiteral("poule=eindronde"), QStringLiteral("Eindronde"));
    html += stuk("lijsteneind");
    return html;
}

// "Vorige", where the page is, "Volgende".
QString bladwijzer(const QString& code, const QString& query, int blad, int bladen) {
    const auto naar = [&](int b, const QString& tekst) {
        return stuk("lijst").arg(h(code), h(query + QStringLiteral("&blad=%1").arg(b)), tekst);
    };
    return stuk("bladenbegin") + (blad > 1 ? naar(blad - 1, QStringLiteral("Vorige")) : QString()) +
           stuk("bladnr").arg(blad).arg(bladen) +
           (blad < bladen ? naar(blad + 1, QStringLiteral("Volgende")) : QString()) + stuk("bladeneind");
}

// The live evening. A match as the rules name it (an index) in the overview.
const overzichtwedstrijd* livewedstrijd(const toernooiavond& a, int i) {
    if (i < 0 || std::size_t(i) >= a.liveinvoer().wedstrijden.size())
        return nullptr;
    return zoek(a.overzicht(), a.liveinvoer().wedstrijden[std::size_t(i)].nr);
}

// "Wedstrijd 12 · Poule A": the heading of a match as it is played, without the planned time and
// field, which the evening no longer keeps to.
QString livekop(const overzichtwedstrijd& m) {
    return QStringLiteral("Wedstrijd %1 \u00b7 %2")
        .arg(m.nr)
        .arg(iseindsleutel(m.sleutel) ? m.eindronde : QStringLiteral("Poule ") + poulenaam(m.poule));
}

} // namespace

std::vector<int> volgendeoproepen(const toernooiavond& a, int veld, std::size_t hoeveel) {
    const verloop* l = a.live();
    if (!l || !a.begonnen())
        return {};
    const std::vector<verwachting>& v = a.verwachtingen();
    std::vector<int> uit;
    for (std::size_t i = 0; i < v.size() && i < l->aantal(); ++i)
        if (v[i].bekend && l->toestand(i).fase == wedstrijdfase::wacht && (veld == 0 || v[i].veld == veld))
            uit.push_back(int(i));
    const auto eerder = [&v](int x, int y) {
        const verwachting &p = v[std::size_t(x)], &q = v[std::size_t(y)];
        return std::tie(p.roep, p.veld, x) < std::tie(q.roep, q.veld, y);
    };
    const std::size_t n = std::min(hoeveel, uit.size());
    std::partial_sort(uit.begin(), uit.begin() + std::ptrdiff_t(n), uit.end(), eerder);
    uit.resize(n);
    return uit;
}

std::optional<bordlive> bordlivevan(const toernooiavond& a, bool teamlinks) {
    const verloop* l = a.live();
    if (!l || !a.begonnen())
        return std::nullopt;
    bordlive b;
    const auto regel = [&a](int i, int veld, int minuut) {
        bordlive::regel r;
        r.veld = veld;
        r.tijd = minuuttekst(minuut);
        if (const overzichtwedstrijd* m = livewedstrijd(a, i)) {
            r.poule =
                iseindsleutel(m->sleutel) ? m->eindronde : QStringLiteral("Poule ") + poulenaam(m->poule);
            r.team1 = m->team1;
            r.team2 = m->team2;
        }
        return r;
    };
    const int velden = a.liveinvoer().instelling.velden;
    for (int veld = 1; veld <= velden; ++veld) {
        const int i = l->opveld(veld);
        if (i >= 0) {
            b.nu.push_back(regel(i, veld, l->toestand(std::size_t(i)).sinds));
        } else {
            bordlive::regel r;
            r.veld = veld;
            r.leeg = true;
            r.poule = l->velduit(veld) ? QStringLiteral("Buiten gebruik") : QStringLiteral("Vrij");
            b.nu.push_back(r);
        }
    }
    const std::vector<verwachting>& v = a.verwachtingen();
    for (const int i : volgendeoproepen(a, 0, std::size_t(std::max(velden, 1))))
        b.straks.push_back(regel(i, v[std::size_t(i)].veld, v[std::size_t(i)].roep));
    if (teamlinks)
        b.teamlink = [](int poule, int team) { return teamlink(poule, team); };
    return b;
}

namespace {

// The part of a field's page once the evening has begun: the match called on the field now (under
// "vrij" whatever is called there), with since when, and the next one expected there.
QString veldlive(const toernooiavond& a, int veld, const QString& code) {
    const verloop* l = a.live();
    QString html;
    const int i = l->opveld(veld);
    const overzichtwedstrijd* nu = livewedstrijd(a, i);
    if (nu)
        html += stuk("nuopveld").arg(minuuttekst(l->toestand(std::size_t(i)).sinds)) +
                invoerformulier(*nu, veld, code, livekop(*nu));
    const std::vector<int> volgende = volgendeoproepen(a, veld, 1);
    const overzichtwedstrijd* d = volgende.empty() ? nullptr : livewedstrijd(a, volgende.front());
    if (!nu) {
        // Nothing called here: every match of the field played, or (a break, a field out, teams
        // still playing elsewhere) none that may be called now.
        const bool open = std::any_of(a.veldwedstrijden(veld).begin(), a.veldwedstrijden(veld).end(),
                                      [&a](std::size_t r) { return !a.overzicht()[r].score; });
        html += l->velduit(veld) ? stuk("velduit")
                : !open && !d    ? stuk("allesgespeeld")
                              : stuk("nietsopveld").arg(h(QStringLiteral("/veld/%1?code=").arg(veld) + code));
    }
    if (d)
        html += stuk("daarnaverwacht")
                    .arg(h(livekop(*d)), h(d->team1), h(d->team2),
                         minuuttekst(a.verwachtingen()[std::size_t(volgende.front())].roep));
    return html;
}

} // namespace

zaalsite::zaalsite(zaalbron& b) : bron(b), volger(std::make_unique<QObject>()) {
    // The live evening moves on its own (the desk's steps, the clock): the scoreboard follows.
    QObject::connect(&bron.avond(), &toernooiavond::gewijzigd, volger.get(), [this](const avondwijziging& w) {
        if (w.heeft(avondwijziging::live))
            bijgewerkt();
    });
}

zaalsite::~zaalsite() = default;

// To be called after each change to what the board shows. The new version makes the tags held by
// the screens out of date and the empty cache forces a new page; with the version alone, the old
// page would go out under a new tag.
void zaalsite::bijgewerkt() {
    ++versie;
    bordcache.clear();
    bijgewerkttijd = QStringLiteral("om ") + klok().toString(QStringLiteral("HH:mm:ss"));
}

QString zaalsite::link(int veld) const {
    if (veld == zaalcodes::organisator)
        return QStringLiteral("/organisator?code=") + codes_.code(veld);
    // For field 3 this gives /veld/3?code= and the secret of field 3. The address and port come
    // from the caller.
    return QStringLiteral("/veld/%1?code=%2").arg(veld).arg(codes_.code(veld));
}

httpantwoord zaalsite::behandel(const httpverzoek& v, const QHostAddress& afzender) {
    const bool get = v.methode == "GET", post = v.methode == "POST";
    const auto alleen = [&](bool toegestaan, const QByteArray& welke) -> std::optional<httpantwoord> {
        if (toegestaan)
            return std::nullopt;
        httpantwoord a = tekstantwoord(405, QStringLiteral("Deze methode is hier niet toegestaan."));
        a.koppen.append({"Allow", welke});
        return a;
    };
    const QByteArray& p = v.pad;
    if (p == "/") {
        if (auto a = alleen(get, "GET"))
            return *a;
        return scorebord(v);
    }
    // The pages' own style and script, compiled in (src/zaal/bronnen); no path ever reaches the
    // disk. bord.css lays the scoreboard out for a phone: its tables one under the other.
    static const std::pair<const char*, const char*> bestanden[] = {
        {"/zaal.css", "text/css; charset=utf-8"},       {"/bord.css", "text/css; charset=utf-8"},
        {"/veld.js", "text/javascript; charset=utf-8"}, {"/bord.js", "text/javascript; charset=utf-8"},
        {"/volg.js", "text/javascript; charset=utf-8"},
    };
    for (const auto& [naam, soort] : bestanden)
        if (p == naam) {
            if (auto a = alleen(get, "GET"))
                return *a;
            return {200,
                    soort,
                    ingebouwd(QStringLiteral(":/zaal") + QLatin1String(naam)),
                    {{"Cache-Control", "no-cache"}}};
        }
    if (p == "/uitslag") {
        if (auto a = alleen(post, "POST"))
            return *a;
        return verstuur(v, afzender);
    }
    const QUrlQuery q(QString::fromLatin1(v.query));
    const std::optional<int> link = codes_.link(q.queryItemValue(QStringLiteral("code")));
    if (p == "/organisator") {
        if (auto a = alleen(get, "GET"))
            return *a;
        if (link != zaalcodes::organisator)
            return geentoegang();
        return organisatorpagina({}, 200, {}, q);
    }
    if (p.startsWith("/veld/") && p.size() == 7 && p[6] >= '1' && p[6] <= char('0' + maxvelden)) {
        if (auto a = alleen(get, "GET"))
            return *a;
        const int veld = p[6] - '0';
        if (!link || (*link != zaalcodes::organisator && *link != veld))
            return geentoegang();
        return veldpagina(veld, *link, {}, 200);
    }
    // A team's calendar: as public as the scoreboard, which shows the same matches.
    if (p.startsWith("/team/") && p.endsWith(".ics")) {
        if (auto a = alleen(get, "GET"))
            return *a;
        return teamagenda(QString::fromLatin1(p.mid(6)));
    }
    if (p.startsWith("/team/")) {
        if (auto a = alleen(get, "GET"))
            return *a;
        return teampagina(p.mid(6));
    }
    return tekstantwoord(404, QStringLiteral("Deze pagina bestaat niet."));
}

kalenderkeuze agendakeuze(const opties& o) {
    const leesuitkomst<tijdinstelling> t = leestijden(o);
    return {vandaag(), o.toernooi, t ? int(t->stap) : 0, nullptr};
}

httpantwoord zaalsite::teamagenda(const QString& bestand) {
    const toernooiavond& a = bron.avond();
    const auto team = a.schema() ? kalenderteam(*a.schema(), bestand) : std::nullopt;
    if (!team)
        return tekstantwoord(404, QStringLiteral("Dit team bestaat niet."));
    // Once the evening runs, each match at the time it is called or expected to be: the events
    // move with the evening, their SEQUENCE growing.
    kalenderkeuze keuze = bron.agenda();
    kalenderschatting schatting;
    if (const verloop* l = a.live(); l && a.begonnen()) {
        const std::vector<verwachting>& v = a.verwachtingen();
        for (std::size_t i = 0; i < l->aantal() && i < a.schema()->sleutels.size(); ++i) {
            const wedstrijdtoestand& t = l->toestand(i);
            const int nr = a.liveinvoer().wedstrijden[i].nr;
            if (nr < 1 || std::size_t(nr) > a.schema()->sleutels.size())
                continue;
            const wedstrijdsleutel& k = a.schema()->sleutels[std::size_t(nr - 1)];
            if (t.fase == wedstrijdfase::geroepen ||
                (t.fase == wedstrijdfase::gespeeld && t.sinds != geenminuut))
                schatting.begin[k] = t.sinds;
            else if (t.fase == wedstrijdfase::wacht && i < v.size() && v[i].bekend)
                schatting.begin[k] = v[i].roep;
        }
        schatting.moment = klok();
        keuze.schatting = &schatting;
    }
    return {200,
            "text/calendar; charset=utf-8",
            teamkalender(*a.schema(), a.uitslag(), a.punten(), team->first, team->second, keuze),
            {{"Cache-Control", "no-cache"}}};
}

httpantwoord zaalsite::scorebord(const httpverzoek& v) {
    const QByteArray etag = "\"v" + QByteArray::number(versie) + '"';
    if (v.kop("if-none-match") == etag)
        return {304, {}, {}, {{"ETag", etag}, {"Cache-Control", "no-cache"}}};
    if (bordcache.isEmpty()) {
        const toernooiavond& a = bron.avond();
        static const speelschema leeg;
        if (bijgewerkttijd.isEmpty())
            bijgewerkttijd = QStringLiteral("om ") + klok().toString(QStringLiteral("HH:mm:ss"));
        // Once begun, from what the evening keeps worked out: a result costs what it changed.
        const std::optional<bordlive> live = bordlivevan(a, true);
        const bordpagina b =
            levendbord(live ? scorebordhtml(*a.schema(), a.standen(), a.ronde(), a.eindstand(), *live,
                                            bijgewerkttijd, bron.toernooiregel())
                            : scorebordhtml(a.schema() ? *a.schema() : leeg, a.uitslag(), a.punten(),
                                            bijgewerkttijd, bron.toernooiregel()),
                       versie);
        bordcache = b.html;
        bordbeleid = b.beleid;
    }
    return {200,
            "text/html; charset=utf-8",
            bordcache,
            {{"ETag", etag}, {"Cache-Control", "no-cache"}, {"Content-Security-Policy", bordbeleid}}};
}

httpantwoord zaalsite::veldpagina(int veld, int link, const QString& melding, int status,
                                  const QString& vervolg) {
    QString html = paginabegin(QStringLiteral("Veld %1").arg(veld), bron.toernooiregel());
    html += meldingblok(melding, status) + vervolg;
    const toernooiavond& a = bron.avond();
    if (a.begonnen()) {
        html += veldlive(a, veld, codes_.code(link));
        if (link == zaalcodes::organisator)
            html += stuk("naarorganisator").arg(h(this->link(0)));
        html += stuk("paginaeind");
        return pagina(status, html);
    }
    // Only this field's matches, from the evening's overview kept up to date.
    std::vector<const overzichtwedstrijd*> open;
    for (const std::size_t i : a.veldwedstrijden(veld)) {
        const overzichtwedstrijd& m = a.overzicht()[i];
        if (!m.score)
            open.push_back(&m);
        if (open.size() == 2)
            break;
    }
    if (open.empty()) {
        html += stuk("allesgespeeld");
    } else {
        // No form while its teams are not known: where they come from instead.
        const overzichtwedstrijd& m = *open[0];
        html += teamsonbekend(m) ? stuk("nietbekend").arg(h(wedstrijdkop(m)), h(m.team1), h(m.team2))
                                 : invoerformulier(m, veld, codes_.code(link));
        if (open.size() > 1) {
            const overzichtwedstrijd& d = *open[1];
            html += stuk("daarna").arg(h(wedstrijdkop(d)), h(d.team1), h(d.team2));
        }
    }
    if (link == zaalcodes::organisator)
        html += stuk("naarorganisator").arg(h(this->link(0)));
    html += stuk("paginaeind");
    return pagina(status, html);
}

httpantwoord zaalsite::organisatorpagina(const QString& melding, int status, const QString& vervolg,
                                         const QUrlQuery& keuze) {
    QString html = paginabegin(QStringLiteral("Organisator"), bron.toernooiregel());
    html += meldingblok(melding, status) + vervolg;
    const toernooiavond& a = bron.avond();
    if (!a.schema()) {
        html += stuk("geenschema") + stuk("paginaeind");
        return pagina(status, html);
    }
    const std::vector<overzichtwedstrijd>& w = a.overzicht();
    // The fields' own pages, each under its own code: a page opened from here can be handed on
    // without the organiser's.
    std::vector<int> velden;
    for (int v = 1; v <= maxvelden; ++v)
        if (!a.veldwedstrijden(v).empty())
            velden.push_back(v);
    html += stuk("veldlinksbegin");
    for (const int v : velden)
        html += stuk("veldlink").arg(v).arg(codes_.code(v));
    html += stuk("veldlinkseind");
    const organisatorlijst l = kieslijst(a, velden, keuze);
    html += lijstkeuzes(a, velden, codes_.code(0));
    html += stuk("lijstkop").arg(h(l.titel));
    if (l.rijen.empty()) {
        html += stuk("lijstleeg");
    } else {
        const int bladen = int((l.rijen.size() + perblad - 1) / perblad);
        const int blad = std::clamp(l.blad, 1, bladen);
        const auto van = l.rijen.begin() + std::ptrdiff_t(std::size_t(blad - 1) * perblad);
        const auto tot =
            l.rijen.begin() + std::ptrdiff_t(std::min(l.rijen.size(), std::size_t(blad) * perblad));
        html += wedstrijdtabel(w, {van, tot}, codes_.code(0), l.query + QStringLiteral("&blad=%1").arg(blad));
        if (bladen > 1)
            html += bladwijzer(codes_.code(0), l.query, blad, bladen);
    }
    html += geschiedenistabel(a.netwerk(), *a.schema());
    html += stuk("paginaeind");
    return pagina(status, html);
}

httpantwoord zaalsite::teampagina(const QByteArray& welke) {
    const toernooiavond& a = bron.avond();
    const QList<QByteArray> delen = welke.split('/');
    int poule = 0, team = 0;
    if (delen.size() == 2 && a.schema()) {
        for (int p = 1; p <= maxpoules; ++p)
            if (delen[0] == poulenaam(p).toLatin1())
                poule = p;
        team = leesgetal(QString::fromLatin1(delen[1]), 1).value_or(0);
    }
    if (poule < 1 || std::size_t(poule) > a.schema()->teams.size() ||
        team > a.schema()->teams[std::size_t(poule - 1)].size() || team < 1)
        return tekstantwoord(404, QStringLiteral("Deze pagina bestaat niet."));
    const QString naam = kaal(a.schema()->teams[std::size_t(poule - 1)][team - 1]);
    QString html = paginabegin(naam, bron.toernooiregel());
    html.insert(html.indexOf(QLatin1String("</head>")), stuk("teamverversen"));
    html += stuk("teamvraag");
    const std::vector<overzichtwedstrijd>& w = a.overzicht();
    const std::vector<std::size_t> rijen = a.teamwedstrijden(poule, team);
    const auto tegen = [&](const overzichtwedstrijd& m) {
        const bool eerste = iseindsleutel(m.sleutel) ? m.eindteams[0] && m.eindteams[0]->poule == poule &&
                                                           m.eindteams[0]->team == team
                                                     : m.sleutel.speler1 == team;
        return h(eerste ? m.team2 : m.team1);
    };
    // The match it plays next: the one called, else the one expected first; before the begin the
    // first without a result, at its planned time and field.
    const overzichtwedstrijd* eerste = nullptr;
    for (const std::size_t r : rijen)
        if (!w[r].score) {
            eerste = &w[r];
            break;
        }
    if (!eerste) {
        html += stuk("teamklaar");
    } else if (!a.begonnen()) {
        html += stuk("teamgepland").arg(h(wedstrijdkop(*eerste)), tegen(*eerste));
    } else {
        const verloop* l = a.live();
        const std::vector<verwachting>& v = a.verwachtingen();
        const overzichtwedstrijd* straks = nullptr;
        int straksi = -1;
        QString nu;
        for (const std::size_t r : rijen) {
            const int i = w[r].score ? -1 : l->index(w[r].nr);
            if (i < 0)
                continue;
            const wedstrijdtoestand& t = l->toestand(std::size_t(i));
            if (t.fase == wedstrijdfase::geroepen) {
                nu = stuk("teamnu").arg(h(livekop(w[r])), tegen(w[r]), QString::number(t.veld),
                                        minuuttekst(t.sinds));
                break;
            }
            if (t.fase == wedstrijdfase::wacht && v[std::size_t(i)].bekend &&
                (straksi < 0 || v[std::size_t(i)].roep < v[std::size_t(straksi)].roep)) {
                straks = &w[r];
                straksi = i;
            }
        }
        if (!nu.isEmpty())
            html += nu;
        else if (straks)
            html +=
                stuk("teamstraks")
                    .arg(h(livekop(*straks)), tegen(*straks), QString::number(v[std::size_t(straksi)].veld),
                         minuuttekst(v[std::size_t(straksi)].roep));
        else
            html += stuk("teamzondertijd").arg(h(livekop(*eerste)), tegen(*eerste));
    }
    QString uitslagen;
    for (const std::size_t r : rijen)
        if (w[r].score)
            uitslagen += stuk("teamuitslag")
                             .arg(QString::number(w[r].nr), h(w[r].team1), h(w[r].team2),
                                  h(uitslagtekst(*w[r].score)));
    if (!uitslagen.isEmpty())
        html += stuk("teamuitslagenbegin") + uitslagen + stuk("teamuitslageneind");
    html += stuk("teamagenda").arg(h(QStringLiteral("/team/") + kalenderbestandsnaam(poule, team, naam)));
    html += stuk("paginaeind");
    return pagina(200, html);
}

zaalverzending zaalsite::slaop(int link, const QHostAddress& afzender, const overzichtwedstrijd& match,
                               const std::optional<uitslag>& nieuw, const QString& id) {
    // A copy: the store changes the overview `match` lies in.
    const overzichtwedstrijd m = match;
    netwerkinvoer n{klok().toString(Qt::ISODate), linknaam(link), adrestekst(afzender), m.sleutel, nieuw, id};
    const schrijfuitkomst opslag = bron.bewaar(n);
    bijgewerkt();
    const QString wat =
        nieuw ? wedstrijdtekst(m, *nieuw) : QStringLiteral("wissen van wedstrijd %1").arg(m.nr);
    // "Opgeslagen" only once the file has it: else the phone is told to bring the result to the
    // table (the program keeps it, and its window says why the file did not).
    zaalverzending z{m.sleutel, nieuw,
                     nieuw ? QStringLiteral("Opgeslagen: %1.").arg(wat)
                           : QStringLiteral("Uitslag van wedstrijd %1 gewist.").arg(m.nr),
                     200};
    if (!opslag) {
        z.melding = QStringLiteral("Niet opgeslagen: %1. Het programma kon het niet bewaren; geef de uitslag "
                                   "door aan de wedstrijdtafel.")
                        .arg(wat);
        z.status = 503;
        nietopgeslagen_.insert(id, z.melding);
        if (bijnietopgeslagen)
            bijnietopgeslagen();
    }
    if (verstuurd.size() > 100000)
        verstuurd.clear();
    verstuurd.insert(id, z);
    return z;
}

httpantwoord zaalsite::verstuur(const httpverzoek& v, const QHostAddress& afzender) {
    if (!v.kop("content-type").startsWith("application/x-www-form-urlencoded"))
        return tekstantwoord(415, QStringLiteral("Verstuur het formulier van de pagina."));
    const QUrlQuery q = leesformulier(v.lijf);
    const std::optional<int> link = codes_.link(formveld(q, "code"));
    if (!link)
        return geentoegang();
    const int pagina = antwoordpagina(*link, q);
    const auto terug = [&](const paginamelding& m) {
        return pagina == zaalcodes::organisator
                   ? organisatorpagina(m.tekst, m.status, m.vervolg, QUrlQuery(formveld(q, "lijst")))
                   : veldpagina(pagina, *link, m.tekst, m.status, m.vervolg);
    };

    const QString id = formveld(q, "id");
    if (!geldigid(id))
        return terug({QStringLiteral("Het formulier is niet compleet; laad de pagina opnieuw."), 400});
    const overzichtwedstrijd* m = formwedstrijd(bron.avond().overzicht(), q);
    const leesuitkomst<std::optional<uitslag>> nieuw = leesinvoer(q, *link);
    if (const std::optional<paginamelding> f = toetsherhaling(id, verstuurd, bron.avond().netwerk(), m,
                                                              nieuw ? std::optional(*nieuw) : std::nullopt))
        return terug(*f);
    if (const std::optional<paginamelding> f = toetswedstrijd(m, q))
        return terug(*f);
    if (*link != zaalcodes::organisator && m->veld != *link && !geroepenop(bron.avond(), *m, *link))
        return anderveld(*link, *m);
    if (!nieuw)
        return terug({nieuw.fout(), 400});
    if (const std::optional<paginamelding> f = toetsopgeslagen(*link, *m, *nieuw, q))
        return terug(*f);

    // The checks of every entry (a final-round match needs its teams and a winner), and the
    // question the window asks before results drop: asked here on the page, with its button beside
    // it, stored once confirmed.
    const leesuitkomst<invoergevolg> toets = bron.avond().toets({{m->sleutel, *nieuw}});
    if (!toets)
        return terug({toets.fout(), 400});
    if (!toets->vervallen.empty() && formveld(q, "bevestigd") != QStringLiteral("ja"))
        return terug({vervalvraag(toets->vervallen), 409, bevestigformulier(q)});
    const zaalverzending z = slaop(*link, afzender, *m, *nieuw, id);
    return terug({z.melding, z.status});
}

} // namespace wp
