/*
 * Lets the user tick pools, previews their sheets and sends the ticked ones to the printer.
 * activeer() does the refreshing: at a show or an activation it lays out the columns, wipes the
 * previews and fills them from the competition as it is then. drukaf() fetches the competition
 * again instead of reusing the previews, but takes names and results through the same letter() and
 * invulling(). Arrays count pools from 0, while poulenaam() and invulling() count from 1.
 */
#include "frmprinter.h"

#include "basis/klok.h"
#include "besturingen.h"
#include "printer.h"
#include "schildervlak.h"
#include "tekenen/tekenpouleblad.h"
#include "tekenen/toernooiregel.h"
#include "vensterregels/indeling.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace wp {

namespace {

constexpr double buitenbreedte = 7365;
constexpr double buitenhoogte = 4980;
// A pool column's check box and preview; their lefts and widths follow the pools in use.
constexpr twipsvak checkvak{0, 960, 0, 255};
constexpr twipsvak voorbeeldvak{0, 1320, 0, 2415};

// "Poule A" where the column leaves room for it beside the box, else the letter alone.
void pasbijschrift(QCheckBox* vak, const QString& letter) {
    const QFontMetricsF maat(vak->font());
    // What the box needs besides its text: the indicator, the spacing and the style's margins.
    const double rand = vak->sizeHint().width() - maat.horizontalAdvance(vak->text());
    vak->setText(vinkbijschrift(letter, vak->width() - rand,
                                [&](const QString& t) { return maat.horizontalAdvance(t); }));
}

} // namespace

poulevoorbeeld::poulevoorbeeld(QWidget* ouder) : QWidget(ouder) {}

// Stores what the next paint needs and draws nothing itself. Calling it without `invulling` also
// drops the results of an earlier sheet.
void poulevoorbeeld::toonblad(const QStringList& lettervorm, const QStringList& teams,
                              const QString& poulenaam, std::optional<bladinvulling> invulling) {
    glyphs = lettervorm;
    invul = std::move(invulling);
    teams_ = teams;
    letter = poulenaam;
    heeftblad_ = true;
    update();
}

// The glyphs and the letter may stay behind, since paintEvent() stops at heeftblad_ before using
// them.
void poulevoorbeeld::wis() {
    heeftblad_ = false;
    teams_.clear();
    invul.reset();
    update();
}

void poulevoorbeeld::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Painted before the test, so a preview without a sheet shows as a blank page.
    painter.fillRect(rect(), Qt::white);
    if (!heeftblad_)
        return;
    // One pixel less each way, so the frame's right and bottom lines fall inside the picture.
    schildervlak vlak(painter, QRectF(0, 0, std::max(1, width() - 1), std::max(1, height() - 1)));
    teken(vlak);
}

// Takes any drawing surface, not just the widget's own. A null last argument gives the sheet
// without results.
void poulevoorbeeld::teken(tekenvlak& vlak) const {
    vlak.lijndikte(1);
    vlak.schaal(bladbreedte, bladhoogte);
    tekenpouleblad(vlak, glyphs, teams_, letter, invul ? &*invul : nullptr);
}

frmprinter::frmprinter(const staat& s, std::function<competitie()> nu, QWidget* ouder)
    : QDialog(ouder), gedeeld(s), competitienu(std::move(nu)) {
    setObjectName(QStringLiteral("frmprinter"));
    setWindowTitle(QStringLiteral("Print"));
    setModal(false);
    setFixedSize(twipsmaat(buitenbreedte, buitenhoogte));
    grijzeachtergrond(this);

    std::vector<besturing> tabel{
        {maak(Label1, this),
         QStringLiteral("Label1"),
         QStringLiteral("Selecteer de poules die uitgeprint moeten worden."),
         {240, 120, 6135, 255}},
        {maak(Label2, this),
         QStringLiteral("Label2"),
         QStringLiteral("Schema's worden uitgevuld op A4-formaat"),
         {240, 360, 6255, 255}},
    };
    // All columns are made once and later shown or hidden, so a pool that drops out and returns
    // keeps its tick.
    for (int i = 0; i < maxpoules; ++i) {
        const QString nr = QString::number(i);
        tabel.push_back({maak(Check1[i], this), QStringLiteral("Check1") + nr,
                         QStringLiteral("Poule ") + poulenaam(i + 1), checkvak});
        tabel.push_back({maak(Picture1[i], this), QStringLiteral("Picture1") + nr, {}, voorbeeldvak});
    }
    tabel.push_back({maak(Command1, this),
                     QStringLiteral("Command1"),
                     QStringLiteral("&Annuleren"),
                     {240, 4440, 1935, 375}});
    tabel.push_back({maak(Command2, this),
                     QStringLiteral("Command2"),
                     QStringLiteral("&Print"),
                     {5160, 4440, 1935, 375}});
    bouw(tabel);
    for (QCheckBox* vak : Check1)
        vak->setChecked(true);

    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
    connect(Command2, &QPushButton::clicked, this, &frmprinter::drukaf);
}

int frmprinter::aantalpoules() const {
    // Keeps array indexes in range whatever the shared state says: 0 becomes 1, and 9 becomes 7.
    return std::clamp(gedeeld.aantalpoules, 1, maxpoules);
}

// `i` counts from 0; a pool without a name of its own gets the standard one, so i = 0 asks for
// poulenaam(1).
QString frmprinter::letter(int i) const {
    const QString& naam = gedeeld.poulenaam[static_cast<std::size_t>(i)];
    return naam.isEmpty() ? poulenaam(i + 1) : naam;
}

std::optional<bladinvulling> frmprinter::invulling(int p, const QStringList& teams) const {
    // Without a schedule there is nothing to fill in, and the sheet is drawn with its teams alone.
    if (!gedeeld.avond.schema())
        return std::nullopt;
    return maakinvulling(*gedeeld.avond.schema(), p, teams, gedeeld.avond.uitslag(), gedeeld.avond.punten());
}

void frmprinter::schikprintvenster(int n) {
    // Clamped here too, because the method is public and `n` decides how many columns are read
    // below.
    n = std::clamp(n, 1, maxpoules);
    const std::vector<kolom> kolommen = pouleindeling(breedtetwips(this) - 100.0, n);
    for (int i = 0; i < maxpoules; ++i) {
        const bool zichtbaar = i < n;
        if (zichtbaar) {
            const kolom& k = kolommen[std::size_t(i)];
            plaats(Check1[i], k.links, checkvak.boven, k.breedte, checkvak.hoogte);
            plaats(Picture1[i], k.links, voorbeeldvak.boven, k.breedte, voorbeeldvak.hoogte);
            // Must follow plaats(): the caption is chosen by the width the box has just been
            // given.
            pasbijschrift(Check1[i], poulenaam(i + 1));
        }
        Check1[i]->setVisible(zichtbaar);
        Picture1[i]->setVisible(zichtbaar);
    }
}

void frmprinter::activeer() {
    const int n = aantalpoules();
    schikprintvenster(n);
    // Wipes the columns beyond `n` as well, so a pool no longer in use keeps no old teams.
    for (poulevoorbeeld* p : Picture1)
        p->wis();
    const competitie c = competitienu ? competitienu() : competitie{};
    for (int p = 1; p <= n; ++p)
        Picture1[p - 1]->toonblad(gedeeld.lettervorm, c.poules[p - 1].teams, letter(p - 1),
                                  invulling(p, c.poules[p - 1].teams));
}

// The dialog is modeless, so teams can change in the main window meanwhile; coming back to it
// refreshes the previews.
bool frmprinter::event(QEvent* gebeurtenis) {
    if (gebeurtenis->type() == QEvent::WindowActivate)
        activeer();
    return QDialog::event(gebeurtenis);
}

void frmprinter::showEvent(QShowEvent* gebeurtenis) {
    // Filled before the base class handles the show. If an activation follows, the same work is
    // done again from scratch with the same result.
    activeer();
    QDialog::showEvent(gebeurtenis);
}

void frmprinter::drukaf() {
    std::vector<pouleblad> bladen;
    const int n = aantalpoules();
    // Fetched once before the loop, so all sheets show the same moment.
    const competitie c = competitienu ? competitienu() : competitie{};
    // Stops at `n`: a hidden column may still be ticked and must not be printed.
    for (int p = 1; p <= n; ++p)
        if (Check1[p - 1]->isChecked())
            bladen.push_back({letter(p - 1), c.poules[p - 1].teams, invulling(p, c.poules[p - 1].teams)});
    // With nothing ticked no print job is started, yet the dialog still closes.
    if (!bladen.empty())
        drukpoulebladen(this, gedeeld.lettervorm, bladen, toernooiregel(c.optie.toernooi, vandaag()));
    hide();
}

} // namespace wp
