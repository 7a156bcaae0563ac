/*
 * Shows messages and questions, each through its own seam. A function installed there takes the
 * call and its answer is returned; without one, a modal box blocks until the user answers. The
 * three function types differ in return type, so each seam is set apart from the others.
 */
#include "melding.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace wp {
namespace {
using meldingnaad = naad<meldingsafvoer>;
using vraagnaad = naad<vraagafvoer>;
using keuzenaad = naad<keuzeafvoer>;
} // namespace

void toonmelding(QWidget* ouder, const QString& tekst) {
    if (const auto& afvoer = meldingnaad::huidig()) {
        afvoer(ouder, tekst);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("wedstrijdplanner"), tekst, QMessageBox::Ok, ouder);
    box.exec();
}

meldingsafvoer zetmeldingsafvoer(meldingsafvoer afvoer) {
    return meldingnaad::zet(std::move(afvoer));
}

// The sink captures `this`, so the collector must stay in place while installed. `teksten` is
// declared before `wissel`, so the list exists before the sink does and outlasts it.
meldingenverzamelaar::meldingenverzamelaar()
    : wissel(zetmeldingsafvoer, [this](QWidget*, const QString& t) { teksten.append(t); }) {}

bool vraag(QWidget* ouder, const QString& tekst) {
    if (const auto& afvoer = vraagnaad::huidig())
        return afvoer(ouder, tekst);
    QMessageBox box(QMessageBox::Question, QStringLiteral("wedstrijdplanner"), tekst,
                    QMessageBox::Yes | QMessageBox::No, ouder);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nee"));
    // "Nee" is the safe answer: Enter or Escape changes nothing.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    // Closing the box counts as the escape button, so it gives false.
    return box.exec() == QMessageBox::Yes;
}

vraagafvoer zetvraagafvoer(vraagafvoer afvoer) {
    return vraagnaad::zet(std::move(afvoer));
}

keuze vraagmetannuleren(QWidget* ouder, const QString& tekst) {
    if (const auto& afvoer = keuzenaad::huidig())
        return afvoer(ouder, tekst);
    QMessageBox box(QMessageBox::Question, QStringLiteral("wedstrijdplanner"), tekst,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, ouder);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nee"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Annuleren"));
    // Unlike in vraag(), Enter means "Ja" here; Escape still backs out.
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    const int a = box.exec();
    // Whatever is neither Yes nor No becomes `annuleren`.
    return a == QMessageBox::Yes ? keuze::ja : a == QMessageBox::No ? keuze::nee : keuze::annuleren;
}

keuzeafvoer zetkeuzeafvoer(keuzeafvoer afvoer) {
    return keuzenaad::zet(std::move(afvoer));
}

} // namespace wp
