/*
 * Asks the user for a file to open or to save. Both choosers first look in a seam of their own and
 * let an installed function answer; without one they show a real QFileDialog. The filter text
 * comes in as pieces split by '|', which qtfilter() rewrites for Qt and from which the save dialog
 * also takes its default extension. A cancelled dialog comes back as nothing, not as an empty
 * path.
 */
#include "bestandskiezer.h"

#include "basis/naad.h"

#include <QFileDialog>

namespace wp {
namespace {
using openennaad = naad<bestandskeuze, struct openen>;
using opslaannaad = naad<bestandskeuze, struct opslaan>;

// The extension of the filter's first pattern: "csv" for "CSV (*.csv)|*.csv"; none for "*.*".
QString eersteextensie(const QString& filter) {
    const QString patroon = filter.section(QLatin1Char('|'), 1, 1);
    if (!patroon.startsWith(QStringLiteral("*.")))
        return {};
    const QString ext = patroon.mid(2);
    // A pattern list such as "*.txt;*.log" leaves "txt;*.log" here, which cannot serve as one
    // suffix, so it counts as none.
    return ext.contains(QLatin1Char('*')) || ext.contains(QLatin1Char(';')) ? QString() : ext;
}

} // namespace

// "Description (*.ext)|*.ext" -> the Qt filter "Description (*.ext)"; Qt reads the pattern from
// the parentheses.
QString qtfilter(const QString& filter) {
    const auto delen = filter.split(QLatin1Char('|'));
    QStringList uit;
    // Takes a description and its pattern per step; a last piece without a partner is dropped.
    // "CSV|*.csv" becomes "CSV (*.csv)".
    for (qsizetype i = 0; i + 1 < delen.size(); i += 2)
        uit.append(delen.at(i).contains(QLatin1Char('('))
                       ? delen.at(i)
                       : delen.at(i) + QStringLiteral(" (") + delen.at(i + 1) + QLatin1Char(')'));
    return uit.join(QStringLiteral(";;"));
}
std::optional<QString> kiesbestand(QWidget* ouder, const QString& titel, const QString& filter) {
    if (const auto& kiezer = openennaad::huidig())
        return kiezer(ouder, titel, filter);
    const QString pad = QFileDialog::getOpenFileName(ouder, titel, QString(), qtfilter(filter));
    if (pad.isEmpty())
        return std::nullopt;
    return pad;
}

bestandskeuze zetbestandskiezer(bestandskeuze kiezer) {
    return openennaad::zet(std::move(kiezer));
}

std::optional<QString> kiesopslaanbestand(QWidget* ouder, const QString& titel, const QString& filter) {
    if (const auto& kiezer = opslaannaad::huidig())
        return kiezer(ouder, titel, filter);
    // A dialog object, because the static getSaveFileName() has no parameter for a default suffix.
    QFileDialog dialoog(ouder, titel, QString(), qtfilter(filter));
    dialoog.setAcceptMode(QFileDialog::AcceptSave);
    dialoog.setFileMode(QFileDialog::AnyFile);
    dialoog.setDefaultSuffix(eersteextensie(filter));
    if (dialoog.exec() != QDialog::Accepted || dialoog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialoog.selectedFiles().first();
}

bestandskeuze zetopslaankiezer(bestandskeuze kiezer) {
    return opslaannaad::zet(std::move(kiezer));
}

} // namespace wp
