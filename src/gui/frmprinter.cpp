#include "frmprinter.h"

#include "printer.h"
#include "schildervlak.h"
#include "tekenpouleblad.h"
#include "twips.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace wp {

namespace {

const QColor lichtgrijs(0xC0, 0xC0, 0xC0);
constexpr double buitenbreedte = 7365;
constexpr double buitenhoogte = 4980;
constexpr double checkboven = 960;
constexpr double checkhoogte = 255;
constexpr double voorbeeldboven = 1320;
constexpr double voorbeeldhoogte = 2415;

} // namespace

poulevoorbeeld::poulevoorbeeld(QWidget* ouder) : QWidget(ouder) {}

void poulevoorbeeld::toonblad(const QStringList& lettervorm, const QStringList& teams, const QString& poulenaam) {
    glyphs = lettervorm;
    bladteams = teams;
    letter = poulenaam;
    blad = true;
    update();
}

void poulevoorbeeld::wis() {
    blad = false;
    bladteams.clear();
    update();
}

void poulevoorbeeld::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!blad)
        return;
    // One pixel less each way, so the frame's right and bottom lines fall inside the picture.
    schildervlak vlak(painter, QRectF(0, 0, std::max(1, width() - 1), std::max(1, height() - 1)));
    teken(vlak);
}

void poulevoorbeeld::teken(tekenvlak& vlak) const {
    vlak.lijndikte(1);
    vlak.schaal(bladbreedte, bladhoogte);
    tekenpouleblad(vlak, glyphs, bladteams, letter);
}

frmprinter::frmprinter(const staat& s, std::function<competitie()> nu, QWidget* ouder)
    : QDialog(ouder), gedeeld(s), competitienu(std::move(nu)) {
    setObjectName(QStringLiteral("frmprinter"));
    setWindowTitle(QStringLiteral("Print"));
    setModal(false);
    setFixedSize(twipsnaarpixels(buitenbreedte), twipsnaarpixels(buitenhoogte));
    QPalette kleuren = palette();
    kleuren.setColor(QPalette::Window, lichtgrijs);
    setPalette(kleuren);
    setAutoFillBackground(true);

    Label1 = new QLabel(QStringLiteral("Selecteer de poules die uitgeprint moeten worden."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    plaats(Label1, 240, 120, 6135, 255);
    Label2 = new QLabel(QStringLiteral("Schema's worden uitgevuld op A4-formaat"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    plaats(Label2, 240, 360, 6255, 255);

    for (int i = 0; i < maxpoules; ++i) {
        Check1[i] = new QCheckBox(QStringLiteral("Poule %1").arg(poulenaam(i + 1)), this);
        Check1[i]->setObjectName(QStringLiteral("Check1%1").arg(i));
        Check1[i]->setChecked(true);
        Picture1[i] = new poulevoorbeeld(this);
        Picture1[i]->setObjectName(QStringLiteral("Picture1%1").arg(i));
    }

    Command1 = new QPushButton(QStringLiteral("&Annuleren"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    plaats(Command1, 240, 4440, 1935, 375);
    Command2 = new QPushButton(QStringLiteral("&Print"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    plaats(Command2, 5160, 4440, 1935, 375);
    // Enter must not print by accident.
    Command1->setAutoDefault(false);
    Command2->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &frmprinter::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmprinter::Command2_Click);
}

int frmprinter::aantalpoules() const { return std::clamp(gedeeld.aantalpoules, 1, maxpoules); }

QString frmprinter::letter(int i) const {
    const QString& naam = gedeeld.poulenaam[static_cast<std::size_t>(i)];
    return naam.isEmpty() ? poulenaam(i + 1) : naam;
}

void frmprinter::schikprintvenster(int n) {
    n = std::clamp(n, 1, maxpoules);
    const double B = widthtwips(this) - 100.0;
    const double tussen = 0.2 * B / (n + 1);
    const double w = (B - (n + 1) * tussen) / n;
    for (int i = 1; i <= n; ++i) {
        const double links = i * tussen + (i - 1) * w;
        plaats(Check1[i - 1], links, checkboven, w, checkhoogte);
        plaats(Picture1[i - 1], links, voorbeeldboven, w, voorbeeldhoogte);
        Check1[i - 1]->setVisible(true);
        Picture1[i - 1]->setVisible(true);
    }
    for (int i = n + 1; i <= maxpoules; ++i) {
        Check1[i - 1]->setVisible(false);
        Picture1[i - 1]->setVisible(false);
    }
}

void frmprinter::activeer() {
    const int n = aantalpoules();
    schikprintvenster(n);
    for (poulevoorbeeld* p : Picture1)
        p->wis();
    const competitie c = competitienu ? competitienu() : competitie{};
    for (int p = 1; p <= n; ++p)
        Picture1[p - 1]->toonblad(gedeeld.lettervorm, c.poules[p - 1].teams, letter(p - 1));
}

bool frmprinter::event(QEvent* gebeurtenis) {
    if (gebeurtenis->type() == QEvent::WindowActivate)
        activeer();
    return QDialog::event(gebeurtenis);
}

void frmprinter::showEvent(QShowEvent* gebeurtenis) {
    activeer();
    QDialog::showEvent(gebeurtenis);
}

void frmprinter::Command1_Click() { hide(); }

void frmprinter::Command2_Click() {
    std::vector<pouleblad> bladen;
    const int n = aantalpoules();
    const competitie c = competitienu ? competitienu() : competitie{};
    for (int p = 1; p <= n; ++p)
        if (Check1[p - 1]->isChecked())
            bladen.push_back({letter(p - 1), c.poules[p - 1].teams});
    if (!bladen.empty())
        drukpoulebladen(this, gedeeld.lettervorm, bladen);
    hide();
}

} // namespace wp
