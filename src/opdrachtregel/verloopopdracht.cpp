/*
 * Replays an evening up to a chosen moment from stored steps and an optional steps file. The file
 * is parsed into steps, put in order of time and cut off at the moment; its results are then
 * rewritten as results-file text and entered through voeruitslagenin. With those results in, the
 * stored steps and then the file's run through one verloop, whose clock is finally moved to the
 * moment. The work is done on copies, so the caller's schedule and results change only when
 * everything has succeeded.
 */
#include "opdrachtregel/verloopopdracht.h"

#include "basis/heelbestand.h"
#include "basis/tekst.h"
#include "model/eindronde.h"
#include "opdrachtregel/uitslagopdracht.h"
#include "schema/rondeklok.h"
#include "schema/verloop.h"

#include <algorithm>

namespace wp {

namespace {

const QString soort = QStringLiteral("verloopbestand");

// Takes the line number in the steps file, which each step keeps through sorting and cutting.
QString regelfout(const QString& pad, qsizetype regel, const QString& reden) {
    return bestandsfout(soort, pad, QStringLiteral("gelezen"),
                        QStringLiteral("regel %1: ").arg(regel) + reden);
}

// What was typed in the file ends up in a message on the error stream, so control characters are
// taken out first.
QString getoond(QStringView t) {
    return zonderstuurtekens(t.trimmed().toString());
}

// The fields after the kind each step takes, as the message shows them.
QString vorm(verloopsoort s) {
    // Goes together with pastaantal: a kind that gets another field needs both changed, or the
    // message shows a form that is then refused.
    switch (s) {
    case verloopsoort::begin:
        return QStringLiteral("H:MM<TAB>begin");
    case verloopsoort::uitslag:
        return QStringLiteral(
            "H:MM<TAB>uitslag<TAB>NR<TAB>S1<TAB>S2, en in de eindronde bij een gelijke stand "
            "<TAB>B1<TAB>B2");
    case verloopsoort::roep:
        return QStringLiteral("H:MM<TAB>roep<TAB>NR<TAB>VELD");
    case verloopsoort::velduit:
        return QStringLiteral("H:MM<TAB>veld-uit<TAB>VELD");
    case verloopsoort::veldin:
        return QStringLiteral("H:MM<TAB>veld-in<TAB>VELD");
    case verloopsoort::pauze:
        return QStringLiteral("H:MM<TAB>pauze<TAB>MIN");
    case verloopsoort::uitstel:
        return QStringLiteral("H:MM<TAB>uitstel<TAB>NR<TAB>MIN");
    }
    return {};
}

// The count includes the time and the kind, so a call with match and field has four. A result has
// five, or seven with a decider; six would be half a decider. leesregel relies on this check when
// it indexes the fields without looking at their number again.
bool pastaantal(verloopsoort s, qsizetype velden) {
    switch (s) {
    case verloopsoort::begin:
        return velden == 2;
    case verloopsoort::uitslag:
        return velden == 5 || velden == 7;
    case verloopsoort::roep:
    case verloopsoort::uitstel:
        return velden == 4;
    case verloopsoort::velduit:
    case verloopsoort::veldin:
    case verloopsoort::pauze:
        return velden == 3;
    }
    return false;
}

// One line, not blank; the message is the reason.
leesuitkomst<verloopregel> leesregel(QStringView regel, qsizetype nummer, int wedstrijden, int aantalvelden) {
    using gelezen = leesuitkomst<verloopregel>;
    // A split gives at least one part, so index 0 exists even on a line without a TAB.
    const QList<QStringView> v = regel.split(QLatin1Char('\t'));
    verloopregel uit;
    uit.regel = nummer;
    const std::optional<int> minuut = leesminuut(v.at(0).trimmed());
    if (!minuut)
        return gelezen::mislukt(
            QStringLiteral("\"%1\" is geen tijd; een regel begint met de tijd als H:MM, bijvoorbeeld 19:30.")
                .arg(getoond(v.at(0))));
    uit.stap.minuut = *minuut;
    // value(1) gives an empty view where the line has no second field, so "19:30" on its own gets
    // the message about the kind instead of an index out of range.
    const std::optional<verloopsoort> s = leesverloopsoort(v.value(1).trimmed());
    if (!s)
        return gelezen::mislukt(QStringLiteral("\"%1\" is geen stap; na de tijd komt begin, uitslag, roep, "
                                               "veld-uit, veld-in, pauze of uitstel.")
                                    .arg(getoond(v.value(1))));
    uit.stap.soort = *s;
    // Has to come before the readers below, which use at(2) and beyond.
    if (!pastaantal(*s, v.size()))
        return gelezen::mislukt(
            QStringLiteral("een regel %1 is %2, gescheiden door tabs.").arg(verloopsoortnaam(*s), vorm(*s)));
    // This reader and the two after it work alike: on success they store the number in the step
    // and return an empty string, otherwise they return the reason and leave the step alone.
    const auto nr = [&](qsizetype i) -> QString {
        const std::optional<int> n = leesgetal(v.at(i), 1, std::max(wedstrijden, 1));
        // With no matches the upper bound above is still 1, to keep the range in order, so "1"
        // would pass; the second condition refuses it.
        if (!n || wedstrijden < 1)
            return QStringLiteral(
                       "wedstrijd \"%1\" bestaat niet; het schema heeft de wedstrijden 1 tot en met %2.")
                .arg(getoond(v.at(i)))
                .arg(wedstrijden);
        uit.stap.nr = *n;
        return {};
    };
    const auto veld = [&](qsizetype i) -> QString {
        const std::optional<int> n = leesgetal(v.at(i), 1, aantalvelden);
        if (!n)
            return QStringLiteral("veld \"%1\" bestaat niet; de velden zijn 1 tot en met %2.")
                .arg(getoond(v.at(i)))
                .arg(aantalvelden);
        uit.stap.veld = *n;
        return {};
    };
    const auto minuten = [&](qsizetype i) -> QString {
        // Starts at 1: a pause or delay of zero minutes is refused.
        const std::optional<int> n = leesgetal(v.at(i), 1, verloopstap::maxminuten);
        if (!n)
            return QStringLiteral("\"%1\" is geen aantal minuten van 1 tot en met %2.")
                .arg(getoond(v.at(i)))
                .arg(verloopstap::maxminuten);
        uit.stap.minuten = *n;
        return {};
    };
    QString fout;
    switch (*s) {
    case verloopsoort::begin:
        break;
    case verloopsoort::uitslag: {
        fout = nr(2);
        // -1 marks a number that was not given: a result of 3 and 2 without a decider becomes 3,
        // 2, -1, -1.
        int score[4] = {-1, -1, -1, -1};
        // Stops at the first fault, so the message is about the leftmost bad field. With at most
        // seven fields the index i - 3 ends at 3. Whether this match may have a decider is not
        // judged here but when the result is entered.
        for (qsizetype i = 3; fout.isEmpty() && i < v.size(); ++i) {
            const std::optional<int> g = leesgetal(v.at(i), 0, maxscore);
            if (!g)
                fout =
                    QStringLiteral("score \"%1\" van wedstrijd %2 is geen geheel getal van 0 tot en met %3.")
                        .arg(getoond(v.at(i)))
                        .arg(uit.stap.nr)
                        .arg(maxscore);
            else
                score[i - 3] = *g;
        }
        uit.score = {score[0], score[1], score[2], score[3]};
        break;
    }
    case verloopsoort::roep:
        fout = nr(2);
        // The second field is read only when the first was good; otherwise its outcome would
        // overwrite the earlier reason.
        if (fout.isEmpty())
            fout = veld(3);
        break;
    case verloopsoort::velduit:
    case verloopsoort::veldin:
        fout = veld(2);
        break;
    case verloopsoort::pauze:
        fout = minuten(2);
        break;
    case verloopsoort::uitstel:
        fout = nr(2);
        if (fout.isEmpty())
            fout = minuten(3);
        break;
    }
    if (!fout.isEmpty())
        return gelezen::mislukt(fout);
    return uit;
}

} // namespace

leesuitkomst<std::vector<verloopregel>> leesverloop(const QString& tekst, const QString& pad, int wedstrijden,
                                                    int velden) {
    std::vector<verloopregel> uit;
    qsizetype r = 0;
    for (QStringView regel : qTokenize(tekst, QLatin1Char('\n'))) {
        // Raised for blank lines too, so the number stored with a step is its real place in the
        // file.
        ++r;
        if (regel.endsWith(QLatin1Char('\r')))
            regel.chop(1);
        if (regel.trimmed().isEmpty())
            continue;
        leesuitkomst<verloopregel> g = leesregel(regel, r, wedstrijden, velden);
        if (!g)
            return leesuitkomst<std::vector<verloopregel>>::mislukt(regelfout(pad, r, g.fout()));
        uit.push_back(std::move(g).waarde());
    }
    // Lines may be written in any order of time. The sort has to be stable: of two steps at 19:40
    // the one higher in the file stays first, so a result written above a call in the same minute
    // is also played before it.
    std::stable_sort(uit.begin(), uit.end(), [](const verloopregel& a, const verloopregel& b) {
        return a.stap.minuut < b.stap.minuut;
    });
    return uit;
}

namespace {

// The results of the file's steps entered as a results file would be, each on its own line, so
// a refusal names the steps file's line.
uitkomst voerstappenin(const std::vector<verloopregel>& regels, const QString& pad, speelschema& schema,
                       uitslagen& u, const puntentelling& telling) {
    // Without results there is nothing to enter, and schedule and results stay as they came in.
    if (std::none_of(regels.begin(), regels.end(),
                     [](const verloopregel& r) { return r.stap.soort == verloopsoort::uitslag; }))
        return {};
    // The steps are sorted by time, so the last one need not have the highest line number; it has
    // to be searched for.
    qsizetype laatste = 0;
    for (const verloopregel& r : regels)
        laatste = std::max(laatste, r.regel);
    std::vector<QString> lijnen(static_cast<std::size_t>(laatste));
    for (const verloopregel& r : regels)
        if (r.stap.soort == verloopsoort::uitslag) {
            QString& l = lijnen[std::size_t(r.regel - 1)];
            l = QStringLiteral("%1\t%2\t%3").arg(r.stap.nr).arg(r.score.score1).arg(r.score.score2);
            // Without a decider the line keeps three fields; writing out the -1 values would get
            // it refused.
            if (r.score.heeftbeslissing())
                l += QStringLiteral("\t%1\t%2").arg(r.score.beslissing1).arg(r.score.beslissing2);
        }
    QString tekst;
    for (const QString& l : lijnen)
        tekst += l + QLatin1Char('\n');
    // Schedule and results are copied into the call, so a refusal leaves both references
    // unchanged.
    leesuitkomst<ingevoerdeuitslagen> g = voeruitslagenin(tekst, pad, schema, u, telling);
    if (!g) {
        // The results file's words, for this file.
        QString fout = g.fout();
        // Builds the head that a message about a results file starts with, less its last
        // character, and swaps it for the same head about a steps file. A message that does not
        // start that way, such as a refusal of the pool batch as a whole, passes unchanged.
        const QString als = bestandsfout(QStringLiteral("uitslagenbestand"), pad, QStringLiteral("gelezen"));
        const QString kop = als.left(als.size() - 1);
        if (fout.startsWith(kop))
            fout.replace(0, kop.size(), bestandsfout(soort, pad, QStringLiteral("gelezen")).chopped(1));
        return uitkomst::mislukt(fout);
    }
    schema = std::move(g.waarde().schema);
    u = std::move(g.waarde().uitslag);
    return {};
}

} // namespace

leesuitkomst<avonduitkomst> speelavond(const QString& pad, std::optional<int> nu,
                                       const verloopstappen& opgeslagen, const avondinstelling& instelling,
                                       const competitie& c, speelschema& schema, uitslagen& u,
                                       const puntentelling& telling) {
    using uit = leesuitkomst<avonduitkomst>;
    std::vector<verloopregel> regels;
    // An empty path means there is no steps file; the evening then consists of the stored steps
    // alone.
    if (!pad.isEmpty()) {
        const leesuitkomst<QByteArray> bytes = leesheel(pad, soort, verloopbestandgrens);
        if (!bytes)
            return uit::mislukt(bytes.fout());
        leesuitkomst<std::vector<verloopregel>> g =
            leesverloop(QString::fromUtf8(*bytes), pad, int(schema.rijen.size()), c.aantalvelden);
        if (!g)
            return uit::mislukt(g.fout());
        regels = std::move(g).waarde();
    }
    // The moment: the last step's unless given; what comes after it is not played.
    int moment = geenminuut;
    // The maximum over both sources. With a last stored step at 19:30 and a last file step at
    // 20:05 the moment is 20:05. With no steps and no given time it stays geenminuut.
    for (const verloopstap& s : opgeslagen)
        moment = std::max(moment, s.minuut);
    for (const verloopregel& r : regels)
        moment = std::max(moment, r.stap.minuut);
    // A given time replaces the maximum in both directions: 20:00 leaves out the step of 20:05,
    // while 20:30 lets the clock run on past it.
    if (nu)
        moment = *nu;
    // Done before the results are entered, so a result from after the moment does not count in the
    // standings or the final round either.
    std::erase_if(regels, [moment](const verloopregel& r) { return r.stap.minuut > moment; });

    // Working copies: each return with a message below leaves the caller's schedule and results
    // untouched.
    speelschema s = schema;
    uitslagen v = u;
    // Only the file's steps go through here. For stored steps no result is entered; what the
    // caller passed in is taken as it is.
    if (const uitkomst e = voerstappenin(regels, pad, s, v, telling); !e)
        return uit::mislukt(e.fout());
    const leesuitkomst<tijdinstelling> tijden = leestijden(c.optie);
    if (!tijden)
        return uit::mislukt(tijden.fout());

    avonduitkomst a;
    a.instelling = instelling;
    for (const verloopstap& st : opgeslagen)
        if (st.minuut <= moment)
            a.stappen.push_back(st);
    // The border between the two sources in the joined list, needed to trace a refused step back.
    // With 3 stored steps, index 4 is regels[1] and gets its line number in the file; index 1 is
    // reported as stored step 2.
    const std::size_t bewaard = a.stappen.size();
    // Appended behind the stored steps, not merged by time: a file step with an earlier minute
    // than the last stored one is still offered after it.
    for (const verloopregel& r : regels)
        a.stappen.push_back(r.stap);
    // Made from the copies after the results went in, so the final round computed here already
    // knows the teams that follow from them.
    const verloopinvoer in = verloopinvoervan(s, v, berekeneindronde(s, v, telling), a.stappen,
                                              verloopinstellingvan(*tijden, c.aantalvelden, instelling));
    verloop l(in);
    // Order matters, as each step is handled on top of the ones before it; the first refusal ends
    // the run.
    for (std::size_t i = 0; i < a.stappen.size(); ++i)
        if (const uitkomst e = l.verwerk(a.stappen[i]); !e)
            return uit::mislukt(i < bewaard
                                    ? QStringLiteral("Het verloop van het toernooibestand kan niet gevolgd "
                                                     "worden: stap %1 (%2 om %3): %4")
                                          .arg(i + 1)
                                          .arg(verloopsoortnaam(a.stappen[i].soort),
                                               minuuttekst(a.stappen[i].minuut), e.fout())
                                    : regelfout(pad, regels[i - bewaard].regel, e.fout()));
    // The steps bring the evening only as far as the last of them; this covers the time from there
    // to the moment. Skipped when there is no moment at all.
    if (moment != geenminuut)
        l.naar(moment);
    a.regels = verloopregels(in, l);
    // Nothing after this point can refuse, so schedule and results are handed over together or not
    // at all.
    schema = std::move(s);
    u = std::move(v);
    return a;
}

} // namespace wp
