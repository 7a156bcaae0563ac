#include "frmopties.h"

#include "bestanden/optierecord.h"
#include "besturingen.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace wp {

using namespace Qt::StringLiterals;

frmopties::frmopties(const werkmap& m, QWidget* ouder) : QDialog(ouder), map(m) {
    // Fixed border: the outer size is the dialog's whole size.
    vastvenster(this, u"frmopties"_s, u"Opties"_s, {345, 2985, 7365, 4020});
    grijzeachtergrond(this);
    setModal(false);

    // The labels first, then the boxes in the tab order, so the default focus chain is already
    // right up to the last three boxes.
    bouw({
        {maak(Label1, this), u"Label1"_s, u"Duur wedstrijd (minuten)"_s, {240, 240, 2175, 255}},
        {maak(Label2, this), u"Label2"_s, u"Tussen wedstrijden(minuten)"_s, {240, 600, 2895, 255}},
        {maak(Label3[0], this), u"Label30"_s, u"Aanvang eerste wedstrijd"_s, {240, 960, 2295, 255}},
        {maak(Label5[0], this), u"Label50"_s, u":"_s, {3960, 960, 135, 375}},
        {maak(Label3[1], this), u"Label31"_s, u"Tijdstip pauze"_s, {240, 1320, 2295, 255}},
        {maak(Label5[1], this), u"Label51"_s, u":"_s, {3960, 1320, 135, 375}},
        {maak(Label3[2], this), u"Label32"_s, u"Duur pauze (minuten)"_s, {240, 1680, 2295, 255}},
        {maak(Label4, this),
         u"Label4"_s,
         u"Meerdere wedstrijden uit een poule per ronde toestaan"_s,
         {240, 2520, 3135, 495}},
        {maak(txtduurwedstrijd, this), u"txtduurwedstrijd"_s, u"12"_s, {3360, 240, 1215, 285}},
        {maak(txtduurpauze, this), u"txtduurpauze"_s, u"3"_s, {3360, 600, 1215, 285}},
        {maak(txtbeginuur, this), u"txtbeginuur"_s, u"9"_s, {3360, 960, 495, 285}},
        {maak(txtbeginmin, this), u"txtbeginmin"_s, u"30"_s, {4080, 960, 495, 285}},
        {maak(chkmeerdaneen, this), u"chkmeerdaneen"_s, {}, {3480, 2520, 255, 255}},
        {maak(comok, this), u"comok"_s, u"OK"_s, {240, 3240, 1695, 375}},
        {maak(txtpauze, this), u"txtpauze"_s, {}, {3360, 1680, 1215, 285}},
        {maak(txtuurpauze, this), u"txtuurpauze"_s, {}, {3360, 1320, 495, 285}},
        {maak(txtminpauze, this), u"txtminpauze"_s, {}, {4080, 1320, 495, 285}},
    });
    for (QLabel* l : {Label1, Label2, Label3[0], Label5[0], Label3[1], Label5[1], Label3[2], Label4})
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label4->setWordWrap(true);
    chkmeerdaneen->setChecked(true);

    QWidget* volgorde[] = {txtduurwedstrijd, txtduurpauze, txtbeginuur, txtbeginmin, chkmeerdaneen, comok,
                           txtpauze,         txtuurpauze,  txtminpauze};
    for (size_t i = 0; i + 1 < std::size(volgorde); ++i)
        setTabOrder(volgorde[i], volgorde[i + 1]);

    connect(comok, &QPushButton::clicked, this, &QWidget::hide);
}

void frmopties::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (buitenmaatgezet)
        return;
    buitenmaatgezet = true;
    setFixedSize(binnenmaat(*this));
}

uitkomst frmopties::leesopties() {
    const leesuitkomst<optiewaarden> l = leesoptiebestand(map.pad(QStringLiteral("optie.dat")));
    if (!l)
        return uitkomst::mislukt(l.fout());
    txtbeginuur->setText(l->beginuur);
    txtbeginmin->setText(l->beginmin);
    txtduurwedstrijd->setText(l->duurwedstrijd);
    txtduurpauze->setText(l->duurpauze);
    chkmeerdaneen->setChecked(l->meerdaneen);
    return {};
}

opties frmopties::waarden() const {
    opties o;
    o.duurwedstrijd = txtduurwedstrijd->text();
    o.duurpauze = txtduurpauze->text();
    o.beginuur = txtbeginuur->text();
    o.beginmin = txtbeginmin->text();
    o.uurpauze = txtuurpauze->text();
    o.minpauze = txtminpauze->text();
    o.pauze = txtpauze->text();
    o.meerdaneen = chkmeerdaneen->isChecked();
    return o;
}

void frmopties::zetopties(const opties& o) {
    txtduurwedstrijd->setText(o.duurwedstrijd);
    txtduurpauze->setText(o.duurpauze);
    txtbeginuur->setText(o.beginuur);
    txtbeginmin->setText(o.beginmin);
    txtuurpauze->setText(o.uurpauze);
    txtminpauze->setText(o.minpauze);
    txtpauze->setText(o.pauze);
    chkmeerdaneen->setChecked(o.meerdaneen);
}

void frmopties::zetwedstrijdopties(const QString& duurwedstrijd, const QString& duurpauze,
                                   const QString& beginuur, const QString& beginmin) {
    txtduurwedstrijd->setText(duurwedstrijd);
    txtduurpauze->setText(duurpauze);
    txtbeginuur->setText(beginuur);
    txtbeginmin->setText(beginmin);
}

} // namespace wp
