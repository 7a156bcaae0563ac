#include "opdrachtregel/uitslagopdracht.h"

#include "basis/heelbestand.h"
#include "bestanden/vastrecord.h"

namespace wp {

namespace {

const QString soort = QStringLiteral("uitslagenbestand");

} // namespace

leesuitkomst<uitslagen> voeruitslagenin(const QString& tekst, const QString& pad, const speelschema& schema,
                                        uitslagen huidige) {
    const auto fout = [&](qsizetype regel, const QString& reden) {
        return leesuitkomst<uitslagen>::mislukt(bestandsfout(
            soort, pad, QStringLiteral("gelezen"), QStringLiteral("regel %1: ").arg(regel) + reden));
    };
    const qsizetype aantal = qsizetype(std::min(schema.rijen.size(), schema.sleutels.size()));
    // Line by line over the text itself: a list of every line would cost far more than the file.
    qsizetype r = -1;
    for (QStringView regel : qTokenize(tekst, QLatin1Char('\n'))) {
        ++r;
        if (regel.endsWith(QLatin1Char('\r')))
            regel.chop(1);
        if (regel.trimmed().isEmpty())
            continue;
        const QList<QStringView> velden = regel.split(QLatin1Char('\t'));
        if (velden.size() != 3)
            return fout(r + 1, QStringLiteral("een regel heeft drie velden, gescheiden door een tab: het "
                                              "wedstrijdnummer en de twee scores; deze heeft er %1.")
                                   .arg(velden.size()));
        const std::optional<int> nr = leesgetal(velden.at(0), 1, int(std::min<qsizetype>(aantal, 1 << 30)));
        if (!nr)
            return fout(r + 1,
                        QStringLiteral("wedstrijd \"%1\" bestaat niet; het schema heeft de wedstrijden 1 tot "
                                       "en met %2.")
                            .arg(zonderstuurtekens(velden.at(0).trimmed().toString()))
                            .arg(aantal));
        const wedstrijdsleutel& k = schema.sleutels[std::size_t(*nr - 1)];
        const bool leeg1 = velden.at(1).trimmed().isEmpty(), leeg2 = velden.at(2).trimmed().isEmpty();
        if (leeg1 && leeg2) {
            zetuitslag(huidige, k, std::nullopt);
            continue;
        }
        if (leeg1 || leeg2)
            return fout(r + 1, QStringLiteral(
                                   "wedstrijd %1 heeft maar een score; geef er twee, of laat beide leeg om "
                                   "de uitslag te wissen.")
                                   .arg(*nr));
        std::optional<int> score[2];
        for (int i = 0; i < 2; ++i) {
            score[i] = leesgetal(velden.at(i + 1), 0, maxscore);
            if (!score[i])
                return fout(r + 1, QStringLiteral(
                                       "score \"%1\" van wedstrijd %2 is geen geheel getal van 0 tot en met "
                                       "%3.")
                                       .arg(zonderstuurtekens(velden.at(i + 1).trimmed().toString()))
                                       .arg(*nr)
                                       .arg(maxscore));
        }
        zetuitslag(huidige, k, uitslag{*score[0], *score[1]});
    }
    return huidige;
}

leesuitkomst<uitslagen> leesuitslagenbestand(const QString& pad, const speelschema& schema,
                                             uitslagen huidige) {
    const leesuitkomst<QByteArray> bytes = leesheel(pad, soort, uitslagenbestandgrens);
    if (!bytes)
        return leesuitkomst<uitslagen>::mislukt(bytes.fout());
    return voeruitslagenin(QString::fromUtf8(*bytes), pad, schema, std::move(huidige));
}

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

QString standtekst(const speelschema& schema, const uitslagen& u, const puntentelling& telling) {
    QString uit;
    const QChar tab = QLatin1Char('\t');
    for (std::size_t p = 0; p < schema.teams.size(); ++p) {
        const int poule = int(p) + 1;
        const QString letter = poulenaam(poule);
        for (const standregel& r : berekenstand(schema, poule, u, telling)) {
            // A name goes to a terminal: a control character in it is a blank.
            uit += letter + tab + QString::number(r.plaats) + tab + zonderstuurtekens(kaal(r.naam));
            for (const int g :
                 {r.gespeeld, r.gewonnen, r.gelijk, r.verloren, r.voor, r.tegen, r.saldo, r.punten})
                uit += tab + QString::number(g);
            uit += QLatin1Char('\n');
        }
    }
    return uit;
}

} // namespace wp
