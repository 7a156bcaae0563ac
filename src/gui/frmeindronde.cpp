/*
 * Lets the user set up the final round and hands the settings over for approval. zet() fills the
 * controls and waarden() reads them back; the two must agree on the order of the items in the
 * boxes. OK, by button or by Enter, passes the settings to the function given at construction, and
 * its answer decides whether the window hides or stays with a message. werkbij() keeps the two
 * boxes and the explanation in step with the number of teams.
 */
#include "frmeindronde.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace wp {

frmeindronde::frmeindronde(toepasfunctie t, QWidget* ouder)
    : QWidget(ouder, Qt::Window), toepassen(std::move(t)) {
    vastvenster(this, QStringLiteral("frmeindronde"), QStringLiteral("Eindronde"), {2000, 2000, 6600, 4200});
    grijzeachtergrond(this);
    bouw({
        {maak(lblaantal, this),
         QStringLiteral("lblaantal"),
         QStringLiteral("&Door per poule"),
         {240, 255, 2400, 285}},
        {maak(spnaantal, this), QStringLiteral("spnaantal"), {}, {2760, 210, 900, 330}},
        {maak(lblschema, this),
         QStringLiteral("lblschema"),
         QStringLiteral("&Schema"),
         {240, 735, 2400, 285}},
        {maak(cmbschema, this), QStringLiteral("cmbschema"), {}, {2760, 690, 3600, 330}},
        {maak(lblplaatsen, this),
         QStringLiteral("lblplaatsen"),
         QStringLiteral("&Plaatsen"),
         {240, 1215, 2400, 285}},
        {maak(cmbplaatsen, this), QStringLiteral("cmbplaatsen"), {}, {2760, 1170, 3600, 330}},
        {maak(lbluitleg, this), QStringLiteral("lbluitleg"), {}, {240, 1700, 6120, 855}},
        {maak(lblmelding, this), QStringLiteral("lblmelding"), {}, {240, 2600, 6120, 570}},
        {maak(comok, this), QStringLiteral("comok"), QStringLiteral("&OK"), {2880, 3300, 1620, 375}},
        {maak(comannuleren, this),
         QStringLiteral("comannuleren"),
         QStringLiteral("&Annuleren"),
         {4740, 3300, 1620, 375}},
    });
    // The & in a label's caption works through its buddy: Alt with that letter puts the focus in
    // the control beside it.
    lblaantal->setBuddy(spnaantal);
    lblschema->setBuddy(cmbschema);
    lblplaatsen->setBuddy(cmbplaatsen);
    spnaantal->setRange(0, maxgeplaatst);
    // The special text stands in for the lowest value, so 0 is shown as "geen".
    spnaantal->setSpecialValueText(QStringLiteral("geen"));
    // The order counts: zet() and waarden() take index 0 as no choice, 1 as kruis and 2 as rang.
    cmbschema->addItem(QStringLiteral("standaard: kruis of rang"));
    cmbschema->addItem(QStringLiteral("kruis: A1 - B2, B1 - A2"));
    cmbschema->addItem(QStringLiteral("rang: op plaats en resultaat"));
    // The index is converted straight to and from eindplaatsen, so these items must stay in the
    // order of that type's values.
    cmbplaatsen->addItem(QStringLiteral("geen: alleen de winnaar"));
    cmbplaatsen->addItem(QStringLiteral("derde: ook om plaats 3/4"));
    cmbplaatsen->addItem(QStringLiteral("alle: elke plaats gespeeld"));
    lbluitleg->setWordWrap(true);
    lblmelding->setWordWrap(true);
    lblmelding->setStyleSheet(QStringLiteral("color: #800000"));
    connect(spnaantal, &QSpinBox::valueChanged, this, &frmeindronde::werkbij);
    connect(comok, &QPushButton::clicked, this, &frmeindronde::ok);
    connect(comannuleren, &QPushButton::clicked, this, &QWidget::hide);
    // Last, because it needs the filled boxes: an index set on an empty box would not hold.
    zet({});
}

void frmeindronde::zet(const eindrondeinstelling& e) {
    spnaantal->setValue(e.aantal);
    cmbschema->setCurrentIndex(!e.schema ? 0 : *e.schema == eindschema::kruis ? 1 : 2);
    cmbplaatsen->setCurrentIndex(int(e.plaatsen));
    lblmelding->clear();
    // Called explicitly, because the spin box signals only a change: setting 0 where 0 already
    // stands would leave the boxes and the explanation as they were.
    werkbij();
}

eindrondeinstelling frmeindronde::waarden() const {
    eindrondeinstelling e;
    e.aantal = spnaantal->value();
    if (cmbschema->currentIndex() == 1)
        e.schema = eindschema::kruis;
    else if (cmbschema->currentIndex() == 2)
        e.schema = eindschema::rang;
    // A box without a selection has index -1, which the clamp turns into 0. Both boxes are read
    // even when they are disabled, so with 0 teams the other choices still travel along.
    e.plaatsen = eindplaatsen(std::clamp(cmbplaatsen->currentIndex(), 0, 2));
    return e;
}

void frmeindronde::werkbij() {
    const bool aan = spnaantal->value() > 0;
    cmbschema->setEnabled(aan);
    cmbplaatsen->setEnabled(aan);
    lbluitleg->setText(
        aan ? QStringLiteral(
                  "Na de poules spelen de besten van elke poule een knock-out. De wedstrijden komen na "
                  "de poulewedstrijden in het schema; bestaande poulewedstrijden en uitslagen blijven.")
            : QStringLiteral("Zonder eindronde eindigt het toernooi met de stand van de poules."));
}

void frmeindronde::ok() {
    lblmelding->clear();
    // Without a function to ask, the settings count as accepted.
    const std::optional<QString> fout = toepassen ? toepassen(waarden()) : std::nullopt;
    // This tests whether there is an answer, not whether it has text: an empty text also keeps the
    // window open, only with a blank message line.
    if (!fout) {
        hide();
        return;
    }
    lblmelding->setText(*fout);
}

void frmeindronde::keyPressEvent(QKeyEvent* e) {
    // The boxes leave Enter and Escape to the window; a button with the focus still takes Space.
    const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
    if (m == Qt::NoModifier && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        ok();
        return;
    }
    if (m == Qt::NoModifier && e->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace wp
