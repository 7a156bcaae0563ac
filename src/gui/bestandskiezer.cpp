#include "bestandskiezer.h"

#include "basis/naad.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QTreeView>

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
    for (qsizetype i = 0; i + 1 < delen.size(); i += 2)
        uit.append(delen.at(i).contains(QLatin1Char('('))
                       ? delen.at(i)
                       : delen.at(i) + QStringLiteral(" (") + delen.at(i + 1) + QLatin1Char(')'));
    return uit.join(QStringLiteral(";;"));
}
void ruimedialoog(QFileDialog& dialoog) {
    // The name takes the room left; size, type and date as wide as their texts, so a date or a
    // type is never cut to "5 Jan 2…" or "plai…ment".
    if (auto* lijst = dialoog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* kop = lijst->header();
        kop->setStretchLastSection(false);
        kop->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int k = 1; k < kop->count(); ++k)
            kop->setSectionResizeMode(k, QHeaderView::ResizeToContents);
    }
    // The places on the left wide enough for their names.
    if (auto* plekken = dialoog.findChild<QListView*>(QStringLiteral("sidebar")))
        plekken->setMinimumWidth(plekken->fontMetrics().horizontalAdvance(QStringLiteral("Computer")) * 2);
    const QScreen* scherm = dialoog.parentWidget() ? dialoog.parentWidget()->screen() : dialoog.screen();
    const QSize ruim(960, 560);
    dialoog.resize(scherm ? ruim.boundedTo(scherm->availableGeometry().size() * 9 / 10) : ruim);
}

std::optional<QString> kiesbestand(QWidget* ouder, const QString& titel, const QString& filter) {
    if (const auto& kiezer = openennaad::huidig())
        return kiezer(ouder, titel, filter);
    QFileDialog dialoog(ouder, titel, QString(), qtfilter(filter));
    dialoog.setAcceptMode(QFileDialog::AcceptOpen);
    dialoog.setFileMode(QFileDialog::ExistingFile);
    ruimedialoog(dialoog);
    if (dialoog.exec() != QDialog::Accepted || dialoog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialoog.selectedFiles().first();
}

bestandskeuze zetbestandskiezer(bestandskeuze kiezer) {
    return openennaad::zet(std::move(kiezer));
}

std::optional<QString> kiesopslaanbestand(QWidget* ouder, const QString& titel, const QString& filter) {
    if (const auto& kiezer = opslaannaad::huidig())
        return kiezer(ouder, titel, filter);
    QFileDialog dialoog(ouder, titel, QString(), qtfilter(filter));
    dialoog.setAcceptMode(QFileDialog::AcceptSave);
    dialoog.setFileMode(QFileDialog::AnyFile);
    dialoog.setDefaultSuffix(eersteextensie(filter));
    ruimedialoog(dialoog);
    if (dialoog.exec() != QDialog::Accepted || dialoog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialoog.selectedFiles().first();
}

bestandskeuze zetopslaankiezer(bestandskeuze kiezer) {
    return opslaannaad::zet(std::move(kiezer));
}

} // namespace wp
