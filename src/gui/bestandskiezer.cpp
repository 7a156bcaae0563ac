#include "bestandskiezer.h"

#include <QFileDialog>

namespace wp {
namespace {
bestandskeuze& huidigekiezer() {
    static bestandskeuze kiezer;
    return kiezer;
}

// "Description (*.ext)|*.ext" -> the Qt filter "Description (*.ext)"; Qt reads the pattern from
// the parentheses.
QString qtfilter(const QString& filter) {
    const auto delen = filter.split(QLatin1Char('|'));
    QStringList uit;
    for (qsizetype i = 0; i + 1 < delen.size(); i += 2)
        uit.append(delen.at(i).contains(QLatin1Char('(')) ? delen.at(i)
                                                          : delen.at(i) + QStringLiteral(" (") + delen.at(i + 1) + QLatin1Char(')'));
    return uit.join(QStringLiteral(";;"));
}
} // namespace

std::optional<QString> kiesbestand(QWidget* ouder, const QString& titel, const QString& filter) {
    if (const auto& kiezer = huidigekiezer())
        return kiezer(ouder, titel, filter);
    const QString pad = QFileDialog::getOpenFileName(ouder, titel, QString(), qtfilter(filter));
    if (pad.isEmpty())
        return std::nullopt;
    return pad;
}

bestandskeuze zetbestandskiezer(bestandskeuze kiezer) {
    bestandskeuze vorige = std::move(huidigekiezer());
    huidigekiezer() = std::move(kiezer);
    return vorige;
}

} // namespace wp
