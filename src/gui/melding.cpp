#include "melding.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace wp {
namespace {
meldingsafvoer& huidigeafvoer() {
    static meldingsafvoer afvoer;
    return afvoer;
}
} // namespace

void toonmelding(QWidget* ouder, const QString& tekst) {
    if (const auto& afvoer = huidigeafvoer()) {
        afvoer(ouder, tekst);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("wedstrijdplanner"), tekst, QMessageBox::Ok, ouder);
    box.exec();
}

meldingsafvoer zetmeldingsafvoer(meldingsafvoer afvoer) {
    meldingsafvoer vorige = std::move(huidigeafvoer());
    huidigeafvoer() = std::move(afvoer);
    return vorige;
}

meldingenverzamelaar::meldingenverzamelaar()
    : vorige(zetmeldingsafvoer([this](QWidget*, const QString& t) { teksten.append(t); })) {}

meldingenverzamelaar::~meldingenverzamelaar() { zetmeldingsafvoer(std::move(vorige)); }

namespace {
vraagafvoer& huidigevraagafvoer() {
    static vraagafvoer afvoer;
    return afvoer;
}
} // namespace

bool vraag(QWidget* ouder, const QString& tekst) {
    if (const auto& afvoer = huidigevraagafvoer())
        return afvoer(ouder, tekst);
    QMessageBox box(QMessageBox::Question, QStringLiteral("wedstrijdplanner"), tekst,
                    QMessageBox::Yes | QMessageBox::No, ouder);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nee"));
    // "Nee" is the safe answer: Enter or Escape changes nothing.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

vraagafvoer zetvraagafvoer(vraagafvoer afvoer) {
    vraagafvoer vorige = std::move(huidigevraagafvoer());
    huidigevraagafvoer() = std::move(afvoer);
    return vorige;
}

vragenbeantwoorder::vragenbeantwoorder(bool antwoord)
    : vorige(zetvraagafvoer([this, antwoord](QWidget*, const QString& t) {
          teksten.append(t);
          return antwoord;
      })) {}

vragenbeantwoorder::~vragenbeantwoorder() { zetvraagafvoer(std::move(vorige)); }

} // namespace wp
