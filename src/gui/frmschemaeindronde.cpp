#include "frmschemaeindronde.h"

#include "schildervlak.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace wp {

eindrondedoek::eindrondedoek(QWidget* ouder) : QWidget(ouder) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void eindrondedoek::zet(std::vector<eindrondevak> vakken) {
    vakken_ = std::move(vakken);
    update();
}

int eindrondedoek::hoogtevoor(int breedte) const {
    if (vakken_.empty())
        return 0;
    return int(double(breedte) * eindrondedoekhoogte(vakken_) / eindrondedoekbreedte(vakken_) + 0.5);
}

void eindrondedoek::paintEvent(QPaintEvent*) {
    if (vakken_.empty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The drawing keeps its proportions; below it the canvas stays white.
    schildervlak vlak(painter, QRectF(0, 0, width(), hoogtevoor(width())));
    tekeneindrondedoek(vlak, vakken_);
}

frmschemaeindronde::frmschemaeindronde(const staat& s, QWidget* ouder)
    : QWidget(ouder, Qt::Window), gedeeld(s) {
    setObjectName(QStringLiteral("frmschemaeindronde"));
    setWindowTitle(QStringLiteral("Schema eindronde"));
    grijzeachtergrond(this);
    bouw({
        {maak(comafdrukken, this),
         QStringLiteral("comafdrukken"),
         QStringLiteral("&Afdrukken..."),
         {120, 83, 1800, 375}},
        {maak(comlotgelijk, this),
         QStringLiteral("comlotgelijk"),
         QStringLiteral("Gelijke stand &loten"),
         {2040, 83, 2280, 375}},
        {maak(lbltoelichting, this), QStringLiteral("lbltoelichting"), {}, {2100, 128, 0, 285}},
        {maak(scrschema, this), QStringLiteral("scrschema"), {}, {120, 600, 0, 0}},
    });
    picschema = new eindrondedoek;
    picschema->setObjectName(QStringLiteral("picschema"));
    scrschema->setWidget(picschema);
    scrschema->setWidgetResizable(false);

    connect(comafdrukken, &QPushButton::clicked, this, &frmschemaeindronde::afdrukkengevraagd);
    connect(comlotgelijk, &QPushButton::clicked, this, &frmschemaeindronde::gelijklotengevraagd);
    // Wide enough for a bracket as wide as its page at the smallest legible scale, without scrolling
    // sideways (a smaller screen makes it smaller when it is shown).
    resize(twipsmaat(16800, 10500));
    vernieuw();
    connect(&gedeeld.avond, &toernooiavond::gewijzigd, this, &frmschemaeindronde::vernieuw);
}

void frmschemaeindronde::vernieuw() {
    std::vector<eindrondevak> vakken;
    QString toelichting;
    if (!gedeeld.avond.schema()) {
        toelichting = QStringLiteral("Er is nog geen schema.");
    } else {
        const eindronde& e = gedeeld.avond.ronde();
        if (e.aantal == 0)
            toelichting =
                QStringLiteral("Er is geen eindronde. Kies Uitslagen, Eindronde... om er een te maken.");
        else
            vakken = eindrondevakken(e, *gedeeld.avond.schema());
        // A tie the list order decides fills the bracket until it is settled: said above it.
        QStringList gelijk;
        for (const int p : e.gelijkstand)
            gelijk.append(onbeslisttekst(p));
        if (!gelijk.isEmpty())
            toelichting = gelijk.join(QStringLiteral("; ")) + QLatin1Char('.');
    }
    comlotgelijk->setVisible(gedeeld.avond.schema() && !gedeeld.avond.ronde().gelijkstand.empty());
    lbltoelichting->setText(toelichting);
    comafdrukken->setEnabled(!vakken.empty());
    picschema->zet(std::move(vakken));
    schik();
}

void frmschemaeindronde::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    schik();
}

void frmschemaeindronde::schik() {
    const double breed = pixelsnaartwips(width()) - 240;
    const double hoog = pixelsnaartwips(height());
    // Beside the buttons shown.
    const double links = comlotgelijk->isVisibleTo(this) ? 4440 : 2100;
    plaats(lbltoelichting, links, 128, std::max(600.0, breed - links + 120), 285);
    plaats(scrschema, 120, 600, breed, std::max(600.0, hoog - 600 - 120));
    // The drawing as wide as the view, but never smaller than about a centimetre a unit, so the
    // names stay legible (the print's type sizes are kept); what is taller or wider scrolls.
    const int kleinst = picschema->vakken().empty() ? 0 : int(36 * eindrondedoekbreedte(picschema->vakken()));
    const int b = std::max({scrschema->viewport()->width(), 400, kleinst});
    const int h = picschema->hoogtevoor(b);
    const bool schuift = h > scrschema->viewport()->height();
    const int breedte =
        schuift && b > kleinst
            ? std::max({scrschema->width() - scrschema->verticalScrollBar()->sizeHint().width() -
                            2 * scrschema->frameWidth(),
                        400, kleinst})
            : b;
    picschema->resize(breedte, std::max(picschema->hoogtevoor(breedte), scrschema->viewport()->height()));
}

} // namespace wp
