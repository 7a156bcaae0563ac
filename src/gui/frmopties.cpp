#include "frmopties.h"

#include "optierecord.h"
#include "twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace wp {

namespace {
QLabel* maaklabel(QWidget* ouder, const QString& naam, const QString& tekst, int links, int top, int breedte,
                  int hoogte) {
    auto* l = new QLabel(tekst, ouder);
    l->setObjectName(naam);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    plaats(l, links, top, breedte, hoogte);
    return l;
}

QLineEdit* maakvak(QWidget* ouder, const QString& naam, const QString& tekst, int links, int top, int breedte,
                   int hoogte) {
    auto* t = new QLineEdit(tekst, ouder);
    t->setObjectName(naam);
    plaats(t, links, top, breedte, hoogte);
    return t;
}
} // namespace

frmopties::frmopties(const werkmap& m, QWidget* ouder) : QDialog(ouder), map(m) {
    setObjectName(QStringLiteral("frmopties"));
    setWindowTitle(QStringLiteral("Opties"));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);
    setAutoFillBackground(true);
    setModal(false);
    // Fixed border: the outer size is the dialog's whole size.
    setFixedSize(twipsnaarpixels(7365), twipsnaarpixels(4020));
    move(twipsnaarpixels(345), twipsnaarpixels(2985));

    // Created in the tab order, so the default focus chain is already right.
    Label1 = maaklabel(this, QStringLiteral("Label1"), QStringLiteral("Duur wedstrijd (minuten)"), 240, 240, 2175, 255);
    Label2 = maaklabel(this, QStringLiteral("Label2"), QStringLiteral("Tussen wedstrijden(minuten)"), 240, 600, 2895,
                       255);
    Label3[0] = maaklabel(this, QStringLiteral("Label30"), QStringLiteral("Aanvang eerste wedstrijd"), 240, 960, 2295,
                          255);
    Label5[0] = maaklabel(this, QStringLiteral("Label50"), QStringLiteral(":"), 3960, 960, 135, 375);
    Label3[1] = maaklabel(this, QStringLiteral("Label31"), QStringLiteral("Tijdstip pauze"), 240, 1320, 2295, 255);
    Label5[1] = maaklabel(this, QStringLiteral("Label51"), QStringLiteral(":"), 3960, 1320, 135, 375);
    Label3[2] = maaklabel(this, QStringLiteral("Label32"), QStringLiteral("Duur pauze (minuten)"), 240, 1680, 2295,
                          255);
    Label4 = maaklabel(this, QStringLiteral("Label4"),
                       QStringLiteral("Meerdere wedstrijden uit een poule per ronde toestaan"), 240, 2520, 3135, 495);
    Label4->setWordWrap(true);

    txtduurwedstrijd = maakvak(this, QStringLiteral("txtduurwedstrijd"), QStringLiteral("12"), 3360, 240, 1215, 285);
    txtduurpauze = maakvak(this, QStringLiteral("txtduurpauze"), QStringLiteral("3"), 3360, 600, 1215, 285);
    txtbeginuur = maakvak(this, QStringLiteral("txtbeginuur"), QStringLiteral("9"), 3360, 960, 495, 285);
    txtbeginmin = maakvak(this, QStringLiteral("txtbeginmin"), QStringLiteral("30"), 4080, 960, 495, 285);
    chkmeerdaneen = new QCheckBox(this);
    chkmeerdaneen->setObjectName(QStringLiteral("chkmeerdaneen"));
    chkmeerdaneen->setChecked(true);
    plaats(chkmeerdaneen, 3480, 2520, 255, 255);
    comok = new QPushButton(QStringLiteral("OK"), this);
    comok->setObjectName(QStringLiteral("comok"));
    comok->setAutoDefault(false);
    plaats(comok, 240, 3240, 1695, 375);
    txtpauze = maakvak(this, QStringLiteral("txtpauze"), QString(), 3360, 1680, 1215, 285);
    txtuurpauze = maakvak(this, QStringLiteral("txtuurpauze"), QString(), 3360, 1320, 495, 285);
    txtminpauze = maakvak(this, QStringLiteral("txtminpauze"), QString(), 4080, 1320, 495, 285);

    QWidget* volgorde[] = {txtduurwedstrijd, txtduurpauze, txtbeginuur, txtbeginmin, chkmeerdaneen,
                           comok,            txtpauze,     txtuurpauze, txtminpauze};
    for (size_t i = 0; i + 1 < std::size(volgorde); ++i)
        setTabOrder(volgorde[i], volgorde[i + 1]);

    connect(comok, &QPushButton::clicked, this, &QWidget::hide);
}

void frmopties::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (buitenmaatgezet)
        return;
    buitenmaatgezet = true;
    // The size in twips is the outer size: once the frame is known, take it off the inside.
    const QSize rand = frameGeometry().size() - size();
    if (rand.width() > 0 || rand.height() > 0)
        setFixedSize(size() - rand);
}

QString frmopties::leesopties() {
    const leesuitkomst<optiewaarden> l = leesoptiebestand(map.pad(QStringLiteral("optie.dat")));
    if (!l)
        return l.fout();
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

void frmopties::zetwedstrijdopties(const QString& duurwedstrijd, const QString& duurpauze, const QString& beginuur,
                                   const QString& beginmin) {
    txtduurwedstrijd->setText(duurwedstrijd);
    txtduurpauze->setText(duurpauze);
    txtbeginuur->setText(beginuur);
    txtbeginmin->setText(beginmin);
}

} // namespace wp
