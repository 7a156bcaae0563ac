/*
 * Builds the options dialog from one table of widgets and copies settings between its boxes,
 * optie.dat and the callers. The widgets are the sole store, so waarden() reports whatever the
 * boxes show at that moment and the texts are neither parsed nor checked here. Values come in
 * through leesopties(), zetopties() or zetwedstrijdopties(), which overwrite different sets of
 * boxes. The constructor has to run maakbesturingen() before richtin(), because the second uses
 * the pointers the first fills.
 */
#include "frmopties.h"

#include "bestanden/optierecord.h"
#include "besturingen.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace wp {

// Keeps `m` by reference, so it must outlive the dialog; the path to optie.dat is made from it
// when leesopties() runs.
frmopties::frmopties(const werkmap& m, QWidget* ouder) : QDialog(ouder), map(m) {
    // Fixed border: the outer size is the dialog's whole size.
    vastvenster(this, QStringLiteral("frmopties"), QStringLiteral("Opties"), {345, 2985, 7365, 4020});
    grijzeachtergrond(this);
    setModal(false);
    maakbesturingen();
    richtin();
}

// A row holds the widget, its object name, its starting text and its place in twips (1440 to the
// inch) as left, top, width, height. Until something is loaded the texts here are the settings: 12
// minutes a match, 3 between matches, start at 9:30, no break. Mind the names: txtduurpauze stands
// beside "Tussen wedstrijden", while the length of the break is in txtpauze.
void frmopties::maakbesturingen() {
    // The labels first, then the boxes; richtin() sets the focus order.
    bouw({
        {maak(Label1, this),
         QStringLiteral("Label1"),
         QStringLiteral("Duur wedstrijd (minuten)"),
         {240, 240, 2175, 255}},
        {maak(Label2, this),
         QStringLiteral("Label2"),
         QStringLiteral("Tussen wedstrijden(minuten)"),
         {240, 600, 2895, 255}},
        {maak(Label3[0], this),
         QStringLiteral("Label30"),
         QStringLiteral("Aanvang eerste wedstrijd"),
         {240, 960, 2295, 255}},
        {maak(Label5[0], this), QStringLiteral("Label50"), QStringLiteral(":"), {3960, 960, 135, 375}},
        {maak(Label3[1], this),
         QStringLiteral("Label31"),
         QStringLiteral("Tijdstip pauze"),
         {240, 1320, 2295, 255}},
        {maak(Label5[1], this), QStringLiteral("Label51"), QStringLiteral(":"), {3960, 1320, 135, 375}},
        {maak(Label3[2], this),
         QStringLiteral("Label32"),
         QStringLiteral("Duur pauze (minuten)"),
         {240, 1680, 2295, 255}},
        {maak(Label4, this),
         QStringLiteral("Label4"),
         QStringLiteral("Meerdere wedstrijden uit een poule per ronde toestaan"),
         {240, 2520, 3135, 495}},
        {maak(txtduurwedstrijd, this),
         QStringLiteral("txtduurwedstrijd"),
         QStringLiteral("12"),
         {3360, 240, 1215, 285}},
        {maak(txtduurpauze, this),
         QStringLiteral("txtduurpauze"),
         QStringLiteral("3"),
         {3360, 600, 1215, 285}},
        {maak(txtbeginuur, this), QStringLiteral("txtbeginuur"), QStringLiteral("9"), {3360, 960, 495, 285}},
        {maak(txtbeginmin, this), QStringLiteral("txtbeginmin"), QStringLiteral("30"), {4080, 960, 495, 285}},
        {maak(chkmeerdaneen, this), QStringLiteral("chkmeerdaneen"), {}, {3480, 2520, 255, 255}},
        {maak(comok, this), QStringLiteral("comok"), QStringLiteral("OK"), {240, 3240, 1695, 375}},
        {maak(txtpauze, this), QStringLiteral("txtpauze"), {}, {3360, 1680, 1215, 285}},
        {maak(txtuurpauze, this), QStringLiteral("txtuurpauze"), {}, {3360, 1320, 495, 285}},
        {maak(txtminpauze, this), QStringLiteral("txtminpauze"), {}, {4080, 1320, 495, 285}},
        {maak(lbltoernooi, this),
         QStringLiteral("lbltoernooi"),
         QStringLiteral("&Toernooi"),
         {240, 2040, 1095, 255}},
        {maak(txttoernooi, this), QStringLiteral("txttoernooi"), {}, {1440, 2040, 3135, 285}},
    });
}

void frmopties::richtin() {
    // The "&" in the caption works through the buddy: Alt+T moves the focus to the box. Without it
    // the label has nothing to pass the focus to.
    lbltoernooi->setBuddy(txttoernooi);
    for (QLabel* l :
         {Label1, Label2, Label3[0], Label5[0], Label3[1], Label5[1], Label3[2], Label4, lbltoernooi})
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The caption is too long for one line of 3135 twips; its row is 495 high to hold a second
    // one.
    Label4->setWordWrap(true);
    chkmeerdaneen->setChecked(true);

    // Top to bottom, left to right within a line, as the eye reads the dialog.
    QWidget* volgorde[] = {txtduurwedstrijd, txtduurpauze, txtbeginuur, txtbeginmin,   txtuurpauze,
                           txtminpauze,      txtpauze,     txttoernooi, chkmeerdaneen, comok};
    // setTabOrder() links two widgets at a time, so the ten entries take nine calls; the bound i +
    // 1 keeps the last step inside the array.
    for (size_t i = 0; i + 1 < std::size(volgorde); ++i)
        setTabOrder(volgorde[i], volgorde[i + 1]);

    // hide() sends no finished() or accepted(), so a caller reads waarden() when it needs the
    // settings instead of waiting for a result.
    connect(comok, &QPushButton::clicked, this, &QWidget::hide);
}

void frmopties::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The dialog is hidden and shown again many times; the size is worked out at the first show
    // alone.
    if (buitenmaatgezet)
        return;
    buitenmaatgezet = true;
    // Waits for a show because Qt knows the thickness of a window's border only once the window
    // system has made the window.
    setFixedSize(binnenmaat(*this));
}

uitkomst frmopties::leesopties() {
    const leesuitkomst<optiewaarden> l = leesoptiebestand(map.pad(QStringLiteral("optie.dat")));
    // Leaves before the first setText(), so a failed read cannot fill half of the boxes.
    if (!l)
        return uitkomst::mislukt(l.fout());
    txtbeginuur->setText(l->beginuur);
    txtbeginmin->setText(l->beginmin);
    txtduurwedstrijd->setText(l->duurwedstrijd);
    txtduurpauze->setText(l->duurpauze);
    chkmeerdaneen->setChecked(l->meerdaneen);
    return {};
}

// An emptied box comes out as an empty string, not as zero.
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
    o.toernooi = txttoernooi->text();
    return o;
}

// The mirror of waarden(): a new option needs a line in both, or it is lost when settings are
// taken out and put back.
void frmopties::zetopties(const opties& o) {
    txtduurwedstrijd->setText(o.duurwedstrijd);
    txtduurpauze->setText(o.duurpauze);
    txtbeginuur->setText(o.beginuur);
    txtbeginmin->setText(o.beginmin);
    txtuurpauze->setText(o.uurpauze);
    txtminpauze->setText(o.minpauze);
    txtpauze->setText(o.pauze);
    chkmeerdaneen->setChecked(o.meerdaneen);
    txttoernooi->setText(o.toernooi);
}

// Four strings in a row: swapped arguments compile without a word, so keep the order match,
// interval, hour, minute. The break, the check box and the tournament name stay as they are.
void frmopties::zetwedstrijdopties(const QString& duurwedstrijd, const QString& duurpauze,
                                   const QString& beginuur, const QString& beginmin) {
    txtduurwedstrijd->setText(duurwedstrijd);
    txtduurpauze->setText(duurpauze);
    txtbeginuur->setText(beginuur);
    txtbeginmin->setText(beginmin);
}

} // namespace wp
