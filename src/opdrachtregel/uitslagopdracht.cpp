/*
 * Turns the text of a results file into changes on a toernooiavond, and turns an evening back into
 * standings text. The text is first read completely: pool lines become one batch of changes,
 * final-round lines are set aside. The batch goes in first, because the teams of the final round
 * follow from it; the lines set aside are then tried in repeated passes until each is entered or
 * none can be. The variants that take a schedule and results build a temporary evening and use the
 * same path, and those that take a path only add reading the bytes. The parser for the points
 * stands apart.
 */
#include "opdrachtregel/uitslagopdracht.h"

#include "basis/heelbestand.h"
#include "bestanden/vastrecord.h"

namespace wp {

namespace {

// Part of each message about this file. voerstappenin in verloopopdracht.cpp looks for the same
// word at the head of a message to put its own in place, so the two literals have to change
// together.
const QString soort = QStringLiteral("uitslagenbestand");

// One line of the file, read: the match and its result (nullopt: clear it).
struct uitslagregel {
    // Kept with the line because final-round lines are entered after reading is done, when a
    // refusal still has to name the line it came from.
    qsizetype regel = 0; // 1-based
    int nr = 0;
    // The change is entered under this key; the match number serves for messages and for the order
    // of the final-round lines.
    wedstrijdsleutel sleutel;
    std::optional<uitslag> score;
};

// The file's message for line `regel` (1-based).
QString regelfout(const QString& pad, qsizetype regel, const QString& reden) {
    return bestandsfout(soort, pad, QStringLiteral("gelezen"),
                        QStringLiteral("regel %1: ").arg(regel) + reden);
}

// The fields after match `nr`'s number: the scores, then the decider, each pair both given or both
// empty. Nullopt: both scores empty, which clears the result. The message is the reason.
leesuitkomst<std::optional<uitslag>> leesscores(const QList<QStringView>& velden, int nr) {
    using gelezen = leesuitkomst<std::optional<uitslag>>;
    // Indexes 0 and 1 are the scores, 2 and 3 the decider. leesregel lets through three or five
    // fields only, so the loop below ends at index 3 at most; another field count there needs
    // larger arrays here.
    std::optional<int> score[4];
    // Starts as all empty, so a line of three fields looks the same as one of five whose decider
    // fields are blank.
    bool leeg[4] = {true, true, true, true};
    for (int i = 0; i + 1 < int(velden.size()); ++i) {
        leeg[i] = velden.at(i + 1).trimmed().isEmpty();
        if (leeg[i])
            continue;
        score[i] = leesgetal(velden.at(i + 1), 0, maxscore);
        if (!score[i])
            return gelezen::mislukt(
                QStringLiteral("score \"%1\" van wedstrijd %2 is geen geheel getal van 0 tot en met "
                               "%3.")
                    .arg(zonderstuurtekens(velden.at(i + 1).trimmed().toString()))
                    .arg(nr)
                    .arg(maxscore));
    }
    if (leeg[0] != leeg[1])
        return gelezen::mislukt(
            QStringLiteral("wedstrijd %1 heeft maar een score; geef er twee, of laat beide "
                           "leeg om de uitslag te wissen.")
                .arg(nr));
    // Refuses half a decider, and also a decider behind two empty scores: with fields 7, blank,
    // blank, 3, 2 there is nothing for it to decide.
    if (leeg[2] != leeg[3] || (leeg[0] && !leeg[2]))
        return gelezen::mislukt(QStringLiteral("de beslissing van wedstrijd %1 heeft twee getallen nodig, na "
                                               "de twee scores.")
                                    .arg(nr));
    // Stays without a value when both scores are empty. That is a successful reading that means
    // "clear", so a caller tests the outer outcome before it looks at the optional inside.
    std::optional<uitslag> u;
    if (!leeg[0]) {
        u = uitslag{*score[0], *score[1]};
        if (!leeg[2]) {
            u->beslissing1 = *score[2];
            u->beslissing2 = *score[3];
        }
    }
    return u;
}

// Line `nummer` (1-based, not blank) read against the matches of `schema`. The message is the
// reason.
leesuitkomst<uitslagregel> leesregel(QStringView regel, qsizetype nummer, const speelschema& schema) {
    using gelezen = leesuitkomst<uitslagregel>;
    // The smaller of the two sizes, so that a number accepted below is a valid index into the keys
    // as well as the rows.
    const qsizetype aantal = qsizetype(std::min(schema.rijen.size(), schema.sleutels.size()));
    // Empty parts are kept by the split, which is what makes clearing possible: "5", TAB, TAB
    // gives three fields, the last two empty, while a bare "5" gives one and is refused.
    const QList<QStringView> velden = regel.split(QLatin1Char('\t'));
    if (velden.size() != 3 && velden.size() != 5)
        return gelezen::mislukt(
            QStringLiteral("een regel heeft drie velden, gescheiden door een tab: het "
                           "wedstrijdnummer en de twee scores, en in de eindronde bij een "
                           "gelijke stand nog twee voor de beslissing; deze heeft er %1.")
                .arg(velden.size()));
    // The cap at 1 << 30 keeps the conversion from qsizetype to int within range.
    const std::optional<int> nr = leesgetal(velden.at(0), 1, int(std::min<qsizetype>(aantal, 1 << 30)));
    if (!nr)
        return gelezen::mislukt(
            QStringLiteral("wedstrijd \"%1\" bestaat niet; het schema heeft de wedstrijden 1 tot "
                           "en met %2.")
                .arg(zonderstuurtekens(velden.at(0).trimmed().toString()))
                .arg(aantal));
    const leesuitkomst<std::optional<uitslag>> score = leesscores(velden, *nr);
    if (!score)
        return gelezen::mislukt(score.fout());
    // Match numbers start at 1 and the keys at index 0, so match 1 takes sleutels[0].
    return uitslagregel{nummer, *nr, schema.sleutels[std::size_t(*nr - 1)], *score};
}

// The file's lines: the pool matches' changes, in order, and the final round's lines, one per
// match. The message is the file's.
struct gelezenregels {
    // In the order of the file and with repeated matches still in it; nothing is filtered out
    // here, unlike for the final round.
    std::vector<uitslagwijziging> poule;
    std::vector<uitslagregel> eind;
};

// Only reads: schedule, results and points are used for checking and stay as they are. As entering
// starts after this has succeeded for the whole text, a malformed last line still leaves the
// evening untouched.
leesuitkomst<gelezenregels> leesregels(const QString& tekst, const QString& pad, const speelschema& schema,
                                       const uitslagen& huidige, const puntentelling& telling) {
    using gelezen = leesuitkomst<gelezenregels>;
    gelezenregels uit;
    // Line by line over the text itself: a list of every line would cost far more than the file.
    qsizetype r = -1;
    for (QStringView regel : qTokenize(tekst, QLatin1Char('\n'))) {
        ++r;
        // Lines are split at LF alone, so a file with CRLF ends leaves a CR that would otherwise
        // belong to the last field.
        if (regel.endsWith(QLatin1Char('\r')))
            regel.chop(1);
        if (regel.trimmed().isEmpty())
            continue;
        const leesuitkomst<uitslagregel> gelezenregel = leesregel(regel, r + 1, schema);
        if (!gelezenregel)
            return gelezen::mislukt(regelfout(pad, r + 1, gelezenregel.fout()));
        const uitslagregel& u = *gelezenregel;
        // Set aside instead of entered in file order, since the teams of such a match may depend
        // on results further down the file.
        if (iseindsleutel(u.sleutel)) {
            // A later line for the same match wins.
            std::erase_if(uit.eind, [&](const uitslagregel& x) { return x.sleutel == u.sleutel; });
            // The place in this list has no meaning: voereindrondein sorts it by match number.
            uit.eind.push_back(u);
        } else if (u.score && u.score->heeftbeslissing()) {
            // Refused as every entry refuses it, with the line named.
            const leesuitkomst<invoergevolg> t =
                toetsinvoer(schema, huidige, telling, {{u.sleutel, u.score}});
            // A decider on a pool match ends the reading in any case; the check above serves to
            // supply the reason.
            return gelezen::mislukt(regelfout(pad, r + 1, t ? QString() : t.fout()));
        } else {
            uit.poule.push_back({u.sleutel, u.score});
        }
    }
    return uit;
}

// The final round's lines once their teams follow from the rest, earlier matches first; a line
// whose teams never follow refuses the file.
uitkomst voereindrondein(std::vector<uitslagregel> eind, const QString& pad, toernooiavond& avond,
                         std::vector<verlorenuitslag>& vervallen) {
    // Lower match numbers first, so that one pass can often carry results from an early match
    // through to a later one.
    std::sort(eind.begin(), eind.end(),
              [](const uitslagregel& a, const uitslagregel& b) { return a.nr < b.nr; });
    // Each pass has to enter at least one line or the function returns, so the loop ends after at
    // most as many passes as there are lines.
    while (!eind.empty()) {
        bool verder = false;
        for (auto it = eind.begin(); it != eind.end();) {
            // The question is asked again for each line, against the evening as it is by then, so
            // a line entered a moment ago can open the next one. A line that clears a result skips
            // the question, as no teams need to be known for that.
            if (it->score && !nietinvoerbaar(avond.ronde(), *avond.schema(), it->sleutel).isEmpty()) {
                ++it;
                continue;
            }
            // One change per call, so that a refusal can be tied to one line of the file.
            leesuitkomst<avondinvoer> e = avond.voerin({{it->sleutel, it->score}}, false);
            if (!e)
                return uitkomst::mislukt(regelfout(pad, it->regel, e.fout()));
            // An entry can make other final-round results lapse; they are added to those the pool
            // batch already gave.
            for (verlorenuitslag& v : e.waarde().vervallen)
                vervallen.push_back(std::move(v));
            // erase gives the element after the removed one, so only the branch that keeps a line
            // advances the iterator itself.
            it = eind.erase(it);
            verder = true;
        }
        // Nothing moved in a whole pass, so another would end the same way. The list is still
        // sorted, so the line named is the one with the lowest match number left.
        if (!verder)
            return uitkomst::mislukt(
                regelfout(pad, eind.front().regel,
                          nietinvoerbaar(avond.ronde(), *avond.schema(), eind.front().sleutel)));
    }
    return {};
}

} // namespace

leesuitkomst<std::vector<verlorenuitslag>> voeruitslagenin(const QString& tekst, const QString& pad,
                                                           toernooiavond& avond) {
    using ingevoerd = leesuitkomst<std::vector<verlorenuitslag>>;
    // Match numbers in the file have a meaning only against a schedule, and the code below
    // dereferences it.
    if (!avond.schema())
        return ingevoerd::mislukt(QStringLiteral("Er is nog geen schema."));
    leesuitkomst<gelezenregels> regels =
        leesregels(tekst, pad, *avond.schema(), avond.uitslag(), avond.punten());
    if (!regels)
        return ingevoerd::mislukt(regels.fout());
    // All pool changes go in together. A refusal of the batch concerns no single line, so its
    // message is passed on without a line number.
    leesuitkomst<avondinvoer> g = avond.voerin(regels->poule, false);
    if (!g)
        return ingevoerd::mislukt(g.fout());
    // Moved out first, because the final-round step appends its own dropped results to the same
    // list.
    std::vector<verlorenuitslag> vervallen = std::move(g.waarde().vervallen);
    if (const uitkomst e = voereindrondein(std::move(regels.waarde().eind), pad, avond, vervallen); !e)
        return ingevoerd::mislukt(e.fout());
    return vervallen;
}

// Schedule and results come in by value and live in an evening of this call, so a refusal halfway
// leaves the caller's own objects as they were.
leesuitkomst<ingevoerdeuitslagen> voeruitslagenin(const QString& tekst, const QString& pad,
                                                  speelschema schema, uitslagen huidige,
                                                  const puntentelling& telling) {
    const std::unique_ptr<toernooiavond> avond =
        toernooiavond::van(std::move(schema), std::move(huidige), telling);
    leesuitkomst<std::vector<verlorenuitslag>> v = voeruitslagenin(tekst, pad, *avond);
    if (!v)
        return leesuitkomst<ingevoerdeuitslagen>::mislukt(v.fout());
    // Schedule and results are copied out, since the temporary evening is destroyed on return.
    return ingevoerdeuitslagen{*avond->schema(), avond->uitslag(), std::move(v).waarde()};
}

namespace {

// Only the results of an entry, or its message.
leesuitkomst<uitslagen> alleenuitslagen(leesuitkomst<ingevoerdeuitslagen> u) {
    if (!u)
        return leesuitkomst<uitslagen>::mislukt(u.fout());
    // The schedule with its filled-in names and the list of dropped results are let go here; a
    // caller who needs them takes the variant with a points argument.
    return std::move(u.waarde().uitslag);
}

} // namespace

leesuitkomst<uitslagen> voeruitslagenin(const QString& tekst, const QString& pad, const speelschema& schema,
                                        uitslagen huidige) {
    // The empty braces stand for default points. They can matter even though only results come
    // back, because the pool standings settle who plays in the final round.
    return alleenuitslagen(voeruitslagenin(tekst, pad, schema, std::move(huidige), {}));
}

leesuitkomst<std::vector<verlorenuitslag>> leesuitslagenbestand(const QString& pad, toernooiavond& avond) {
    const leesuitkomst<QByteArray> bytes = leesheel(pad, soort, uitslagenbestandgrens);
    if (!bytes)
        return leesuitkomst<std::vector<verlorenuitslag>>::mislukt(bytes.fout());
    // Bytes that are not valid UTF-8 do not fail in this conversion, as Qt puts a replacement
    // character in their place; judging the fields is left to leesregel.
    return voeruitslagenin(QString::fromUtf8(*bytes), pad, avond);
}

leesuitkomst<ingevoerdeuitslagen> leesuitslagenbestand(const QString& pad, speelschema schema,
                                                       uitslagen huidige, const puntentelling& telling) {
    const leesuitkomst<QByteArray> bytes = leesheel(pad, soort, uitslagenbestandgrens);
    if (!bytes)
        return leesuitkomst<ingevoerdeuitslagen>::mislukt(bytes.fout());
    return voeruitslagenin(QString::fromUtf8(*bytes), pad, std::move(schema), std::move(huidige), telling);
}

leesuitkomst<uitslagen> leesuitslagenbestand(const QString& pad, const speelschema& schema,
                                             uitslagen huidige) {
    return alleenuitslagen(leesuitslagenbestand(pad, schema, std::move(huidige), {}));
}

// Any failure falls through to the one message at the end: too few or too many parts, something
// that is no number, or a number out of range. "3,1,0" gives 3, 1 and 0; "3,1" has two parts and
// is refused. The order of the values is not checked, so a draw may be worth more than a win.
leesuitkomst<puntentelling> leespunten(const QString& tekst) {
    const QStringList delen = tekst.split(QLatin1Char(','));
    if (delen.size() == 3) {
        const std::optional<int> w = leesgetal(delen.at(0), puntentelling::minimum, puntentelling::maximum);
        const std::optional<int> g = leesgetal(delen.at(1), puntentelling::minimum, puntentelling::maximum);
        const std::optional<int> v = leesgetal(delen.at(2), puntentelling::minimum, puntentelling::maximum);
        if (w && g && v)
            return puntentelling{*w, *g, *v};
    }
    return leesuitkomst<puntentelling>::mislukt(
        QStringLiteral(
            "\"%1\" is geen puntentelling: geef de punten voor winst, gelijkspel en verlies als drie "
            "gehele getallen van %2 tot en met %3, gescheiden door komma's, bijvoorbeeld 2,1,0.")
            .arg(zonderstuurtekens(tekst))
            .arg(puntentelling::minimum)
            .arg(puntentelling::maximum));
}

QString standtekst(const toernooiavond& avond) {
    QString uit;
    const QChar tab = QLatin1Char('\t');
    // Without a schedule there are no pools, and the text is empty instead of an error.
    const std::size_t poules = avond.schema() ? avond.schema()->teams.size() : 0;
    for (std::size_t p = 0; p < poules; ++p) {
        const int poule = int(p) + 1;
        const QString letter = poulenaam(poule);
        for (const standregel& r : avond.stand(poule)) {
            // A name goes to a terminal: a control character in it is a blank.
            uit += letter + tab + QString::number(r.plaats) + tab + zonderstuurtekens(kaal(r.naam));
            // The order in this list is the column order of the output. With letter, place and
            // name in front it makes 3 + 8 = 11 columns, so a number added here moves the optional
            // one behind it.
            for (const int g :
                 {r.gespeeld, r.gewonnen, r.gelijk, r.verloren, r.voor, r.tegen, r.saldo, r.punten})
                uit += tab + QString::number(g);
            // A twelfth column only for a withdrawn team: the lines of the others stay as they were.
            if (r.teruggetrokken)
                uit += tab + teruggetrokkentekst();
            uit += QLatin1Char('\n');
        }
    }
    return uit;
}

QString standtekst(const speelschema& schema, const uitslagen& u, const puntentelling& telling) {
    // The temporary evening lives until the end of this full expression, long enough for the text
    // to be built and returned by value.
    return standtekst(*toernooiavond::van(schema, u, telling));
}

} // namespace wp
