/*
 * Supplies the cells of the ranking table and derives its content from the shared evening.
 * bepaaleindstand() gathers the lines and the sentence about them, the window passes the lines on
 * to the model, and the column functions share one order: place, team, pool.
 */
#include "eindstandmodel.h"

#include "vensterregels/staat.h"

namespace wp {

eindstandmodel::eindstandmodel(QObject* ouder) : regelmodel(ouder) {}

QString eindstandmodel::celtekst(const eindstandregel& r, int kolom) const {
    switch (kolom) {
    case 0:
        return QString::number(r.plaats);
    case 1:
        return eindstandnaam(r);
    default:
        return poulenaam(r.team.poule);
    }
}

std::optional<Qt::Alignment> eindstandmodel::uitlijning(int kolom) const {
    if (kolom != 1)
        return Qt::AlignCenter;
    return std::nullopt;
}

QString eindstandmodel::koptekst(int kolom) const {
    static const QString koppen[kolommen] = {QStringLiteral("Plaats"), QStringLiteral("Team"),
                                             QStringLiteral("Poule")};
    return koppen[kolom];
}

eindstandstaat bepaaleindstand(const staat& gedeeld) {
    eindstandstaat uit;
    // Without a schedule the sentence stays empty too; the window then shows one of its own. With
    // a schedule but no final round there is a sentence and no lines.
    if (!gedeeld.avond.schema())
        return uit;
    const speelschema& s = *gedeeld.avond.schema();
    const eindronde& e = gedeeld.avond.ronde();
    if (e.aantal == 0) {
        uit.toelichting =
            QStringLiteral("Er is geen eindronde. Kies Uitslagen, Eindronde... om er een te maken.");
        return uit;
    }
    uit.eindronde = true;
    uit.regels = gedeeld.avond.eindstand();
    uit.toelichting = eindstandtoelichting(e, s, uit.regels);
    return uit;
}

} // namespace wp
