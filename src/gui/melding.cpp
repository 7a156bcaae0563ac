#include "melding.h"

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

} // namespace wp
