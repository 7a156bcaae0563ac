/*
 * Builds a window that starts and stops a server, lists its page links with QR codes, prints field
 * sheets and shows results received over the network. The constructor creates the widgets in three
 * groups and connects the buttons; from then on vernieuw redraws everything from the server, the
 * site and the shared state, none of which the window copies. Starting, stopping and renewing
 * codes each end in vernieuw. Links on screen and on paper both begin with basis, which is empty
 * while the server is not listening.
 */
#include "frmnetwerk.h"

#include "melding.h"
#include "model/wedstrijdoverzicht.h"
#include "printer.h"
#include "qrcode.h"
#include "veldbladen.h"
#include "zaal/zaalopdracht.h"
#include "zaal/zaalsite.h"
#include "zaalserver/zaalserver.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace wp {

// A server that is not listening ends the matter without a question. Otherwise the number of
// connections only picks the wording (0, 1 or more): the question is put even when nobody is
// connected.
bool magnetwerkstoppen(QWidget* ouder, const zaalserver& server) {
    if (!server.luistert())
        return true;
    const int n = server.verbindingen();
    const QString verbonden = n == 0 ? QStringLiteral("Het netwerk van de zaal staat aan")
                              : n == 1
                                  ? QStringLiteral("Er is nog 1 telefoon of scherm verbonden")
                                  : QStringLiteral("Er zijn nog %1 telefoons of schermen verbonden").arg(n);
    return vraag(ouder, verbonden + QStringLiteral(": na het afsluiten kan in de zaal niets meer worden "
                                                   "ingevoerd of getoond.\n\nToch afsluiten?"));
}

// The three builders must run before the connects, since the button pointers are null until
// maakbediening fills them. vernieuw comes last because it touches widgets from all three groups.
// The state, site and server are held by reference and must outlive the window.
frmnetwerk::frmnetwerk(const staat& s, zaalsite& z, zaalserver& srv, QWidget* ouder)
    : QWidget(ouder, Qt::Window), gedeeld(s), site(z), server(srv) {
    setObjectName(QStringLiteral("frmnetwerk"));
    setWindowTitle(QStringLiteral("Netwerk"));

    auto* hoofd = new QVBoxLayout(this);
    maakbediening(hoofd);
    maaklinks(hoofd);
    maakgeschiedenis(hoofd);
    connect(comstarten, &QPushButton::clicked, this, &frmnetwerk::startofstop);
    connect(comnieuwecodes, &QPushButton::clicked, this, &frmnetwerk::nieuwecodes);
    connect(comafdrukken, &QPushButton::clicked, this, &frmnetwerk::afdrukken);
    resize(900, 760);
    vernieuw();
}

void frmnetwerk::maakbediening(QVBoxLayout* hoofd) {
    auto* regel = new QHBoxLayout;
    auto* lbladres = new QLabel(QStringLiteral("&Adres"), this);
    cmbadres = new QComboBox(this);
    cmbadres->setObjectName(QStringLiteral("cmbadres"));
    for (const QHostAddress& a : lanadressen())
        cmbadres->addItem(a.toString());
    // Loopback is added only when the address list lacks it, so the box is never empty and holds
    // it once.
    if (cmbadres->findText(QStringLiteral("127.0.0.1")) < 0)
        cmbadres->addItem(QStringLiteral("127.0.0.1"));
    lbladres->setBuddy(cmbadres);
    auto* lblpoort = new QLabel(QStringLiteral("&Poort"), this);
    txtpoort = new QSpinBox(this);
    txtpoort->setObjectName(QStringLiteral("txtpoort"));
    // This range keeps the quint16 cast in startofstop lossless and rules out port 0.
    txtpoort->setRange(1, 65535);
    txtpoort->setValue(standaardpoort);
    lblpoort->setBuddy(txtpoort);
    comstarten = new QPushButton(QStringLiteral("&Starten"), this);
    comstarten->setObjectName(QStringLiteral("comstarten"));
    comnieuwecodes = new QPushButton(QStringLiteral("&Nieuwe codes"), this);
    comnieuwecodes->setObjectName(QStringLiteral("comnieuwecodes"));
    comafdrukken = new QPushButton(QStringLiteral("Veldbladen a&fdrukken..."), this);
    comafdrukken->setObjectName(QStringLiteral("comafdrukken"));
    for (QWidget* w : std::initializer_list<QWidget*>{lbladres, cmbadres, lblpoort, txtpoort, comstarten,
                                                      comnieuwecodes, comafdrukken})
        regel->addWidget(w);
    regel->addStretch();
    hoofd->addLayout(regel);
}

void frmnetwerk::maaklinks(QVBoxLayout* hoofd) {
    lblstatus = new QLabel(this);
    lblstatus->setObjectName(QStringLiteral("lblstatus"));
    lblstatus->setWordWrap(true);
    hoofd->addWidget(lblstatus);

    auto* rol = new QScrollArea(this);
    rol->setWidgetResizable(true);
    lstlinks = new QWidget(rol);
    lstlinks->setObjectName(QStringLiteral("lstlinks"));
    links = new QGridLayout(lstlinks);
    rol->setWidget(lstlinks);
    hoofd->addWidget(rol, 3);
}

// The six headings stand in the same order as the cells array in toongeschiedenis; change both
// together.
void frmnetwerk::maakgeschiedenis(QVBoxLayout* hoofd) {
    hoofd->addWidget(new QLabel(QStringLiteral("Via het netwerk ingevoerd (nieuwste eerst):"), this));
    grdgeschiedenis = new QTableWidget(0, 6, this);
    grdgeschiedenis->setObjectName(QStringLiteral("grdgeschiedenis"));
    grdgeschiedenis->setHorizontalHeaderLabels({QStringLiteral("Tijd"), QStringLiteral("Link"),
                                                QStringLiteral("Adres"), QStringLiteral("Nr."),
                                                QStringLiteral("Wedstrijd"), QStringLiteral("Uitslag")});
    grdgeschiedenis->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdgeschiedenis->verticalHeader()->hide();
    grdgeschiedenis->horizontalHeader()->setStretchLastSection(true);
    hoofd->addWidget(grdgeschiedenis, 2);
}

QString frmnetwerk::basis() const {
    if (!server.luistert())
        return {};
    const QHostAddress a = server.adres();
    const QString host = a.protocol() == QAbstractSocket::IPv6Protocol
                             ? QStringLiteral("[") + a.toString() + QStringLiteral("]")
                             : a.toString();
    return QStringLiteral("http://%1:%2").arg(host).arg(server.poort());
}

std::vector<int> frmnetwerk::velden() const {
    if (!gedeeld.avond.schema())
        return {};
    return veldenmetwedstrijden(gedeeld.avond.overzicht());
}

// One button does both jobs, chosen by the server's state at the moment of the click. An empty
// text from server.start means success; otherwise the text is shown and no signal goes out.
// vernieuw runs in every case, after the signal.
void frmnetwerk::startofstop() {
    if (server.luistert()) {
        server.stop();
        Q_EMIT gestart(false);
    } else {
        const QString fout = server.start(QHostAddress(cmbadres->currentText()), quint16(txtpoort->value()));
        if (!fout.isEmpty())
            toonmelding(this, fout);
        else
            Q_EMIT gestart(true);
    }
    vernieuw();
}

// The early return matters: startofstop toggles, so calling it on a listening server would stop
// it. An address missing from the box is added first, because startofstop reads address and port
// back from the widgets.
void frmnetwerk::start(const QString& adres, int poort) {
    if (server.luistert())
        return;
    if (cmbadres->findText(adres) < 0)
        cmbadres->addItem(adres);
    cmbadres->setCurrentIndex(cmbadres->findText(adres));
    txtpoort->setValue(poort);
    startofstop();
}

// The codes change first, so that listeners to the signal and the redrawn links both find the new
// ones.
void frmnetwerk::nieuwecodes() {
    site.codes().vernieuw();
    Q_EMIT codesvernieuwd();
    vernieuw();
}

void frmnetwerk::vernieuw() {
    const bool aan = server.luistert();
    comstarten->setText(aan ? QStringLiteral("S&toppen") : QStringLiteral("&Starten"));
    // Address and port are locked while listening; a change takes a stop and a new start.
    cmbadres->setEnabled(!aan);
    txtpoort->setEnabled(!aan);
    comafdrukken->setEnabled(aan && !velden().empty());
    lblstatus->setText(
        aan ? QStringLiteral(
                  "Bereikbaar op %1 voor elk toestel in dit netwerk. De links hieronder gelden tot "
                  "\"Nieuwe codes\".")
                  .arg(basis())
            : QStringLiteral("Gestopt: er wordt niet geluisterd."));
    // A send the file did not take was told to its phone as not stored; the organiser sees it here.
    if (const qsizetype n = site.nietopgeslagen().size(); n > 0)
        lblstatus->setText(
            lblstatus->text() +
            QStringLiteral("\nNiet opgeslagen: %1 %2 van het netwerk kon het bestand niet bewaren "
                           "(gemarkeerd in de lijst); de telefoon is gevraagd de uitslag aan de "
                           "wedstrijdtafel te geven.")
                .arg(n)
                .arg(n == 1 ? QStringLiteral("uitslag") : QStringLiteral("uitslagen")));

    toonlinks(aan);
    toongeschiedenis();
}

// Rebuilds the grid from nothing. takeAt gives null once the layout is empty, which ends the loop;
// a layout item does not own its widget, so both are deleted.
void frmnetwerk::toonlinks(bool aan) {
    while (QLayoutItem* i = links->takeAt(0)) {
        delete i->widget();
        delete i;
    }
    if (aan) {
        const QStringList regels = zaallinks(site, basis(), velden());
        int rij = 0;
        for (const QString& r : regels) {
            const qsizetype dubbel = r.indexOf(QStringLiteral(": "));
            const QString naam = r.left(dubbel), link = r.mid(dubbel + 2);
            auto* qr = new QLabel(lstlinks);
            qr->setObjectName(QStringLiteral("qr") + QString::number(rij));
            const QImage beeld = qrbeeld(link);
            // Whole pixels a module, at least 160 pixels across: sharp and easy to scan from the screen.
            const int schaal = std::max(1, 160 / std::max(1, beeld.width()) + 1);
            // An image 33 pixels wide gets 160 / 33 + 1 = 5, so 165 pixels across. The inner max
            // prevents a division by zero for an empty image.
            qr->setPixmap(QPixmap::fromImage(beeld.scaled(beeld.size() * schaal)));
            // The label shows rich text, so name and link are escaped to keep characters such as &
            // and < literal.
            auto* tekst = new QLabel(
                QStringLiteral("<b>%1</b><br>%2").arg(naam.toHtmlEscaped(), link.toHtmlEscaped()), lstlinks);
            tekst->setObjectName(QStringLiteral("link") + QString::number(rij));
            tekst->setTextInteractionFlags(Qt::TextSelectableByMouse);
            tekst->setWordWrap(true);
            links->addWidget(qr, rij, 0);
            links->addWidget(tekst, rij, 1);
            ++rij;
        }
        links->setColumnStretch(1, 1);
    }
}

void frmnetwerk::toongeschiedenis() {
    const netwerkgeschiedenis& g = gedeeld.avond.netwerk();
    grdgeschiedenis->setRowCount(int(g.size()));
    std::optional<wedstrijdindex> index;
    // Without a schedule there is no index, and each entry then shows "-" and no match.
    if (gedeeld.avond.schema())
        index.emplace(*gedeeld.avond.schema());
    for (int i = 0; i < int(g.size()); ++i) {
        // Walks the history backwards: with three entries, row 0 shows g[2] and row 2 shows g[0].
        const netwerkinvoer& n = g[g.size() - 1 - std::size_t(i)];
        const std::optional<std::size_t> r = index ? index->zoek(n.sleutel) : std::nullopt;
        QString wedstrijd;
        if (r) {
            const schemarij& rij = gedeeld.avond.schema()->rijen[*r];
            wedstrijd = rij[5].trimmed() + QStringLiteral(" \u2013 ") + rij[6].trimmed();
        }
        // mid(11) drops as many characters as a date like 2025-03-08 plus one separator. Row index
        // 0 is shown as number 1, and an entry without a score reads "gewist".
        const QString cellen[6] = {
            n.tijd.mid(11),
            n.link,
            n.adres,
            r ? QString::number(*r + 1) : QStringLiteral("-"),
            wedstrijd,
            (n.score ? uitslagtekst(*n.score) : QStringLiteral("gewist")) +
                (site.nietopgeslagen().contains(n.id) ? QStringLiteral(" (niet opgeslagen)") : QString())};
        // The table owns its items and deletes the one being replaced, so a refresh can simply set
        // new ones.
        for (int k = 0; k < 6; ++k)
            grdgeschiedenis->setItem(i, k, new QTableWidgetItem(cellen[k]));
    }
}

// Call this only while the server listens, as afdrukken does; otherwise basis is empty and the
// links have no host. The rectangle starts at 0,0 because the painter's origin already lies at the
// corner of the printable area. An unset toernooiregel_ gives an empty line, since calling an
// empty std::function throws.
void frmnetwerk::drukveldbladen(QPrinter& printer) const {
    QPainter p(&printer);
    const QRectF blad = printer.pageLayout().paintRectPixels(printer.resolution());
    std::vector<veldbladlink> links;
    for (const int v : velden())
        links.emplace_back(v, basis() + site.link(v));
    tekenveldbladen(p, printer, QRectF(0, 0, blad.width(), blad.height()), links,
                    toernooiregel_ ? toernooiregel_() : QString());
}

void frmnetwerk::afdrukken() {
    // Checked again here because the button's state dates from the last vernieuw, and the schedule
    // may have changed since.
    if (!server.luistert() || velden().empty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    if (!kiesafdruk(this, printer, QStringLiteral("veldbladen.pdf")))
        return;
    drukveldbladen(printer);
}

} // namespace wp
