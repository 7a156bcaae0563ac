#include "frmnetwerk.h"

#include "melding.h"
#include "model/wedstrijdoverzicht.h"
#include "printer.h"
#include "qrcode.h"
#include "zaal/zaalopdracht.h"
#include "zaal/zaalserver.h"
#include "zaal/zaalsite.h"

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

using namespace Qt::StringLiterals;

frmnetwerk::frmnetwerk(const staat& s, zaalsite& z, zaalserver& srv, QWidget* ouder)
    : QWidget(ouder, Qt::Window), gedeeld(s), site(z), server(srv) {
    setObjectName(u"frmnetwerk"_s);
    setWindowTitle(u"Netwerk"_s);

    auto* hoofd = new QVBoxLayout(this);
    auto* regel = new QHBoxLayout;
    auto* lbladres = new QLabel(u"&Adres"_s, this);
    cmbadres = new QComboBox(this);
    cmbadres->setObjectName(u"cmbadres"_s);
    for (const QHostAddress& a : lanadressen())
        cmbadres->addItem(a.toString());
    if (cmbadres->findText(u"127.0.0.1"_s) < 0)
        cmbadres->addItem(u"127.0.0.1"_s);
    lbladres->setBuddy(cmbadres);
    auto* lblpoort = new QLabel(u"&Poort"_s, this);
    txtpoort = new QSpinBox(this);
    txtpoort->setObjectName(u"txtpoort"_s);
    txtpoort->setRange(1, 65535);
    txtpoort->setValue(standaardpoort);
    lblpoort->setBuddy(txtpoort);
    comstarten = new QPushButton(u"&Starten"_s, this);
    comstarten->setObjectName(u"comstarten"_s);
    comnieuwecodes = new QPushButton(u"&Nieuwe codes"_s, this);
    comnieuwecodes->setObjectName(u"comnieuwecodes"_s);
    comafdrukken = new QPushButton(u"Veldbladen a&fdrukken..."_s, this);
    comafdrukken->setObjectName(u"comafdrukken"_s);
    for (QWidget* w : std::initializer_list<QWidget*>{lbladres, cmbadres, lblpoort, txtpoort, comstarten,
                                                      comnieuwecodes, comafdrukken})
        regel->addWidget(w);
    regel->addStretch();
    hoofd->addLayout(regel);

    lblstatus = new QLabel(this);
    lblstatus->setObjectName(u"lblstatus"_s);
    lblstatus->setWordWrap(true);
    hoofd->addWidget(lblstatus);

    auto* rol = new QScrollArea(this);
    rol->setWidgetResizable(true);
    lstlinks = new QWidget(rol);
    lstlinks->setObjectName(u"lstlinks"_s);
    links = new QGridLayout(lstlinks);
    rol->setWidget(lstlinks);
    hoofd->addWidget(rol, 3);

    hoofd->addWidget(new QLabel(u"Via het netwerk ingevoerd (nieuwste eerst):"_s, this));
    grdgeschiedenis = new QTableWidget(0, 6, this);
    grdgeschiedenis->setObjectName(u"grdgeschiedenis"_s);
    grdgeschiedenis->setHorizontalHeaderLabels(
        {u"Tijd"_s, u"Link"_s, u"Adres"_s, u"Nr."_s, u"Wedstrijd"_s, u"Uitslag"_s});
    grdgeschiedenis->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdgeschiedenis->verticalHeader()->hide();
    grdgeschiedenis->horizontalHeader()->setStretchLastSection(true);
    hoofd->addWidget(grdgeschiedenis, 2);

    connect(comstarten, &QPushButton::clicked, this, &frmnetwerk::startofstop);
    connect(comnieuwecodes, &QPushButton::clicked, this, &frmnetwerk::nieuwecodes);
    connect(comafdrukken, &QPushButton::clicked, this, &frmnetwerk::afdrukken);
    resize(900, 760);
    vernieuw();
}

QString frmnetwerk::basis() const {
    if (!server.luistert())
        return {};
    const QHostAddress a = server.adres();
    const QString host =
        a.protocol() == QAbstractSocket::IPv6Protocol ? u"["_s + a.toString() + u"]"_s : a.toString();
    return u"http://%1:%2"_s.arg(host).arg(server.poort());
}

std::vector<int> frmnetwerk::velden() const {
    if (!gedeeld.laatsteschema)
        return {};
    return veldenmetwedstrijden(wedstrijdoverzicht(*gedeeld.laatsteschema, gedeeld.uitslag));
}

void frmnetwerk::startofstop() {
    if (server.luistert()) {
        server.stop();
    } else {
        const QString fout = server.start(QHostAddress(cmbadres->currentText()), quint16(txtpoort->value()));
        if (!fout.isEmpty())
            toonmelding(this, fout);
    }
    vernieuw();
}

void frmnetwerk::nieuwecodes() {
    site.codes().vernieuw();
    Q_EMIT codesvernieuwd();
    vernieuw();
}

void frmnetwerk::vernieuw() {
    const bool aan = server.luistert();
    comstarten->setText(aan ? u"S&toppen"_s : u"&Starten"_s);
    cmbadres->setEnabled(!aan);
    txtpoort->setEnabled(!aan);
    comafdrukken->setEnabled(aan && !velden().empty());
    lblstatus->setText(
        aan ? u"Bereikbaar op %1 voor elk toestel in dit netwerk. De links hieronder gelden tot "
              u"\"Nieuwe codes\"."_s.arg(basis())
            : u"Gestopt: er wordt niet geluisterd."_s);

    while (QLayoutItem* i = links->takeAt(0)) {
        delete i->widget();
        delete i;
    }
    if (aan) {
        const QStringList regels = zaallinks(site, basis(), velden());
        int rij = 0;
        for (const QString& r : regels) {
            const qsizetype dubbel = r.indexOf(u": "_s);
            const QString naam = r.left(dubbel), link = r.mid(dubbel + 2);
            auto* qr = new QLabel(lstlinks);
            qr->setObjectName(u"qr"_s + QString::number(rij));
            const QImage beeld = qrbeeld(link);
            // Whole pixels a module, at least 160 pixels across: sharp and easy to scan from the screen.
            const int schaal = std::max(1, 160 / std::max(1, beeld.width()) + 1);
            qr->setPixmap(QPixmap::fromImage(beeld.scaled(beeld.size() * schaal)));
            auto* tekst =
                new QLabel(u"<b>%1</b><br>%2"_s.arg(naam.toHtmlEscaped(), link.toHtmlEscaped()), lstlinks);
            tekst->setObjectName(u"link"_s + QString::number(rij));
            tekst->setTextInteractionFlags(Qt::TextSelectableByMouse);
            tekst->setWordWrap(true);
            links->addWidget(qr, rij, 0);
            links->addWidget(tekst, rij, 1);
            ++rij;
        }
        links->setColumnStretch(1, 1);
    }

    const netwerkgeschiedenis& g = gedeeld.netwerk;
    grdgeschiedenis->setRowCount(int(g.size()));
    std::optional<wedstrijdindex> index;
    if (gedeeld.laatsteschema)
        index.emplace(*gedeeld.laatsteschema);
    for (int i = 0; i < int(g.size()); ++i) {
        const netwerkinvoer& n = g[g.size() - 1 - std::size_t(i)];
        const std::optional<std::size_t> r = index ? index->zoek(n.sleutel) : std::nullopt;
        QString wedstrijd;
        if (r) {
            const schemarij& rij = gedeeld.laatsteschema->rijen[*r];
            wedstrijd = rij[5].trimmed() + u" \u2013 "_s + rij[6].trimmed();
        }
        const QString cellen[6] = {n.tijd.mid(11), n.link,
                                   n.adres,        r ? QString::number(*r + 1) : u"-"_s,
                                   wedstrijd,      n.score ? uitslagtekst(*n.score) : u"gewist"_s};
        for (int k = 0; k < 6; ++k)
            grdgeschiedenis->setItem(i, k, new QTableWidgetItem(cellen[k]));
    }
}

void frmnetwerk::drukveldbladen(QPrinter& printer) const {
    QPainter p(&printer);
    const QRectF blad = printer.pageLayout().paintRectPixels(printer.resolution());
    const double breed = blad.width(), hoog = blad.height();
    bool eerste = true;
    for (const int v : velden()) {
        if (!eerste)
            printer.newPage();
        eerste = false;
        QFont kop(u"Liberation Sans"_s);
        kop.setPixelSize(int(hoog * 0.09));
        kop.setBold(true);
        p.setFont(kop);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, 0, breed, hoog * 0.14), Qt::AlignCenter, u"Veld %1"_s.arg(v));
        const QString link = basis() + site.link(v);
        tekenqr(p, QRectF(breed * 0.1, hoog * 0.16, breed * 0.8, breed * 0.8), link);
        QFont uitleg(u"Liberation Sans"_s);
        uitleg.setPixelSize(int(hoog * 0.025));
        p.setFont(uitleg);
        const double onder = hoog * 0.16 + breed * 0.8 + hoog * 0.02;
        p.drawText(QRectF(0, onder, breed, hoog * 0.1), Qt::AlignHCenter | Qt::TextWordWrap,
                   u"Scan de code met de camera van je telefoon en voer na elke wedstrijd op dit veld de "
                   u"uitslag in."_s);
        QFont klein(u"Liberation Sans"_s);
        klein.setPixelSize(int(hoog * 0.014));
        p.setFont(klein);
        p.drawText(QRectF(0, onder + hoog * 0.1, breed, hoog * 0.05), Qt::AlignHCenter | Qt::TextWrapAnywhere,
                   link);
    }
}

void frmnetwerk::afdrukken() {
    if (!server.luistert() || velden().empty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(u"Veldbladen"_s);
    if (!kiesprinter(this, printer))
        return;
    drukveldbladen(printer);
}

} // namespace wp
