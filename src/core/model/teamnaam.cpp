#include "model/teamnaam.h"

#include "basis/tekst.h"

#include <QSet>

#include <algorithm>

namespace wp {

QString knipteamnaam(const QString& naam) {
    if (naam.size() <= teamnaambreedte)
        return naam;
    // As the record cuts: never a character outside the Basic Multilingual Plane in two.
    return naam.left(naam.at(teamnaambreedte - 1).isHighSurrogate() ? teamnaambreedte - 1 : teamnaambreedte);
}

QString ingekortmelding(const QString& voluit) {
    // All three values go in with one call, so a "%1" inside a team name stays plain text.
    return QStringLiteral("Teamnaam ingekort tot %1 tekens: \"%2\" wordt \"%3\".")
        .arg(QString::number(teamnaambreedte), zonderstuurtekens(voluit),
             zonderstuurtekens(knipteamnaam(voluit)));
}

QStringList kortteamnamenin(const std::vector<QStringList*>& lijsten) {
    QStringList meldingen;
    QSet<QString> gemeld;
    for (QStringList* lijst : lijsten)
        for (QString& naam : *lijst) {
            if (naam.size() <= teamnaambreedte)
                continue;
            if (!gemeld.contains(naam)) {
                // Stores the full name before it is overwritten below; two long names with the
                // same first 25 characters still give two messages.
                gemeld.insert(naam);
                meldingen.append(ingekortmelding(naam));
            }
            naam = knipteamnaam(naam);
        }
    return meldingen;
}

QStringList kortteamnamenin(competitie& c) {
    std::vector<QStringList*> lijsten;
    for (poule& p : c.poules)
        lijsten.push_back(&p.teams);
    QStringList meldingen = kortteamnamenin(lijsten);
    // A seed is named as its team is: cut the same way, without a second message.
    // Two long names may now be one: the seed is named once, as the file keeps it.
    for (QString& r : c.reekshoofden)
        r = kaal(knipteamnaam(r));
    c.reekshoofden.removeDuplicates();
    return meldingen;
}

QString dubbeleteamnaam(const competitie& c) {
    const int aantal = std::clamp(c.aantalpoules, 1, maxpoules);
    for (int p = 0; p < aantal; ++p) {
        QSet<QString> gezien;
        for (const QString& t : c.poules[std::size_t(p)].teams) {
            // Names that differ only after the cut count as equal here.
            const QString naam = kaal(knipteamnaam(t));
            if (gezien.contains(naam))
                return QStringLiteral("Poule %1 heeft twee teams met de naam \"%2\"; geef een van beide een "
                                      "andere naam. (Een team mag wel in twee poules staan.)")
                    .arg(poulenaam(p + 1), naam);
            gezien.insert(naam);
        }
    }
    return {};
}

} // namespace wp
