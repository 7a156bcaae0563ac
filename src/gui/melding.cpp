/*
 * Shows the program's messages and questions. Each of the three kinds first looks for an installed
 * function in its own seam and hands the call over; only without one does it open a modal box. All
 * boxes take their title from meldingtitel(), which reads a stack of subjects that
 * meldingonderwerp objects push and pop.
 */
#include "melding.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QWidget>

#include <vector>

namespace wp {
namespace {
using meldingnaad = naad<meldingsafvoer>;
using vraagnaad = naad<vraagafvoer>;
using keuzenaad = naad<keuzeafvoer>;

// The stack is built at first use and has no lock, so it belongs to one thread.
std::vector<QString>& onderwerpen() {
    static std::vector<QString> lijst;
    return lijst;
}
} // namespace

meldingonderwerp::meldingonderwerp(const QString& onderwerp) {
    onderwerpen().push_back(onderwerp);
}

// Pops whichever subject is on top, so these objects must end in the reverse order of their
// creation, as locals in nested scopes do.
meldingonderwerp::~meldingonderwerp() {
    onderwerpen().pop_back();
}

QString onderwerpvan(const QString& bijschrift) {
    QString t = bijschrift;
    t.remove(QLatin1Char('&'));
    while (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    // Trimmed after the dots are gone: "Loten ..." first becomes "Loten " and then "Loten".
    return t.trimmed();
}

// A null `ouder` is allowed: without a subject it gives the program's name, as a window with an
// empty title does.
QString meldingtitel(QWidget* ouder) {
    if (!onderwerpen().empty())
        return onderwerpen().back();
    // The main window's title is the program's name with its version: the short name says as much.
    if (const QWidget* w = ouder ? ouder->window() : nullptr;
        w && !w->windowTitle().isEmpty() && w->objectName() != QStringLiteral("menstart"))
        return w->windowTitle();
    return QStringLiteral("wedstrijdplanner");
}

void toonmelding(QWidget* ouder, const QString& tekst) {
    if (const auto& afvoer = meldingnaad::huidig()) {
        afvoer(ouder, tekst);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, meldingtitel(ouder), tekst, QMessageBox::Ok, ouder);
    box.exec();
}

meldingsafvoer zetmeldingsafvoer(meldingsafvoer afvoer) {
    return meldingnaad::zet(std::move(afvoer));
}

// The title is worked out as each message arrives, because its subject may be gone by the time the
// lists are read. Both lists are declared before `wissel`, so they exist before the sink is
// installed and outlive it.
meldingenverzamelaar::meldingenverzamelaar()
    : wissel(zetmeldingsafvoer, [this](QWidget* o, const QString& t) {
          teksten.append(t);
          titels.append(meldingtitel(o));
      }) {}

bool vraag(QWidget* ouder, const QString& tekst) {
    if (const auto& afvoer = vraagnaad::huidig())
        return afvoer(ouder, tekst);
    QMessageBox box(QMessageBox::Question, meldingtitel(ouder), tekst, QMessageBox::Yes | QMessageBox::No,
                    ouder);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nee"));
    // "Nee" is the safe answer: Enter or Escape changes nothing.
    box.setDefaultButton(QMessageBox::No);
    // Closing the box by its frame counts as Escape too, so it also gives false.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

vraagafvoer zetvraagafvoer(vraagafvoer afvoer) {
    return vraagnaad::zet(std::move(afvoer));
}

keuze vraagmetannuleren(QWidget* ouder, const QString& tekst) {
    if (const auto& afvoer = keuzenaad::huidig())
        return afvoer(ouder, tekst);
    QMessageBox box(QMessageBox::Question, meldingtitel(ouder), tekst,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, ouder);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nee"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Annuleren"));
    // Enter means "Ja" here, unlike in vraag(), because Escape can leave through "Annuleren"
    // without choosing either answer.
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    const int a = box.exec();
    // Anything other than Yes or No counts as annuleren, so an unexpected result never passes for
    // a choice.
    return a == QMessageBox::Yes ? keuze::ja : a == QMessageBox::No ? keuze::nee : keuze::annuleren;
}

keuzeafvoer zetkeuzeafvoer(keuzeafvoer afvoer) {
    return keuzenaad::zet(std::move(afvoer));
}

} // namespace wp
