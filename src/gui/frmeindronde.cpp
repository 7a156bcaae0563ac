#include "frmeindronde.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace wp {

using namespace Qt::StringLiterals;

frmeindronde::frmeindronde(toepasfunctie t, QWidget* ouder)
    : QWidget(ouder, Qt::Window), toepassen(std::move(t)) {
    vastvenster(this, u"frmeindronde"_s, u"Eindronde"_s, {2000, 2000, 6600, 4200});
    grijzeachtergrond(this);
    bouw({
        {maak(lblaantal, this), u"lblaantal"_s, u"&Door per poule"_s, {240, 255, 2400, 285}},
        {maak(spnaantal, this), u"spnaantal"_s, {}, {2760, 210, 900, 330}},
        {maak(lblschema, this), u"lblschema"_s, u"&Schema"_s, {240, 735, 2400, 285}},
        {maak(cmbschema, this), u"cmbschema"_s, {}, {2760, 690, 3600, 330}},
        {maak(lblplaatsen, this), u"lblplaatsen"_s, u"&Plaatsen"_s, {240, 1215, 2400, 285}},
        {maak(cmbplaatsen, this), u"cmbplaatsen"_s, {}, {2760, 1170, 3600, 330}},
        {maak(lbluitleg, this), u"lbluitleg"_s, {}, {240, 1700, 6120, 855}},
        {maak(lblmelding, this), u"lblmelding"_s, {}, {240, 2600, 6120, 570}},
        {maak(comok, this), u"comok"_s, u"&OK"_s, {2880, 3300, 1620, 375}},
        {maak(comannuleren, this), u"comannuleren"_s, u"&Annuleren"_s, {4740, 3300, 1620, 375}},
    });
    lblaantal->setBuddy(spnaantal);
    lblschema->setBuddy(cmbschema);
    lblplaatsen->setBuddy(cmbplaatsen);
    spnaantal->setRange(0, maxgeplaatst);
    spnaantal->setSpecialValueText(u"geen"_s);
    cmbschema->addItem(u"standaard: kruis of rang"_s);
    cmbschema->addItem(u"kruis: A1 - B2, B1 - A2"_s);
    cmbschema->addItem(u"rang: op plaats en resultaat"_s);
    cmbplaatsen->addItem(u"geen: alleen de winnaar"_s);
    cmbplaatsen->addItem(u"derde: ook om plaats 3/4"_s);
    cmbplaatsen->addItem(u"alle: elke plaats gespeeld"_s);
    lbluitleg->setWordWrap(true);
    lblmelding->setWordWrap(true);
    lblmelding->setStyleSheet(u"color: #800000"_s);
    connect(spnaantal, &QSpinBox::valueChanged, this, &frmeindronde::werkbij);
    connect(comok, &QPushButton::clicked, this, &frmeindronde::ok);
    connect(comannuleren, &QPushButton::clicked, this, &QWidget::hide);
    zet({});
}

void frmeindronde::zet(const eindrondeinstelling& e) {
    spnaantal->setValue(e.aantal);
    cmbschema->setCurrentIndex(!e.schema ? 0 : *e.schema == eindschema::kruis ? 1 : 2);
    cmbplaatsen->setCurrentIndex(int(e.plaatsen));
    lblmelding->clear();
    werkbij();
}

eindrondeinstelling frmeindronde::waarden() const {
    eindrondeinstelling e;
    e.aantal = spnaantal->value();
    if (cmbschema->currentIndex() == 1)
        e.schema = eindschema::kruis;
    else if (cmbschema->currentIndex() == 2)
        e.schema = eindschema::rang;
    e.plaatsen = eindplaatsen(std::clamp(cmbplaatsen->currentIndex(), 0, 2));
    return e;
}

void frmeindronde::werkbij() {
    const bool aan = spnaantal->value() > 0;
    cmbschema->setEnabled(aan);
    cmbplaatsen->setEnabled(aan);
    lbluitleg->setText(
        aan ? u"Na de poules spelen de besten van elke poule een knock-out. De wedstrijden komen na "
              u"de poulewedstrijden in het schema; bestaande poulewedstrijden en uitslagen blijven."_s
            : u"Zonder eindronde eindigt het toernooi met de stand van de poules."_s);
}

void frmeindronde::ok() {
    lblmelding->clear();
    const std::optional<QString> fout = toepassen ? toepassen(waarden()) : std::nullopt;
    if (!fout) {
        hide();
        return;
    }
    lblmelding->setText(*fout);
}

} // namespace wp
