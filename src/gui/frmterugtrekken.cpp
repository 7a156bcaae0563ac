/*
 * Lets a user withdraw a team: it fills the pool and team boxes, predicts the consequences while
 * the choice changes, and hands a confirmed choice to a callback. Every change of pool, team or
 * score ends in werkbij(), which reads the boxes through gekozen() and has toetsterugtrekking()
 * work out the effect on the evening. ok() repeats both steps, asks for confirmation and only then
 * calls toepassen. The shared state is held as a const reference, so it must outlive the window,
 * and vernieuw() has to be called to pick up a changed schedule.
 */
#include "frmterugtrekken.h"

#include "melding.h"
#include "schema/terugtrekking.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace wp {

namespace {

// "wedstrijd 4", "wedstrijden 4, 9 en 12".
QString nummertekst(const speelschema& s, const std::vector<uitslagwijziging>& w) {
    // A match number here is the row's position in the schedule plus one: rows 3, 8 and 11 give
    // "wedstrijden 4, 9 en 12". A key the index does not find is left out silently.
    const wedstrijdindex index(s);
    QStringList nummers;
    for (const uitslagwijziging& x : w)
        if (const auto rij = index.zoek(x.sleutel))
            nummers.append(QString::number(*rij + 1));
    // value(0) gives an empty string on an empty list, so this branch needs no separate check for
    // zero numbers.
    if (nummers.size() <= 1)
        return QStringLiteral("wedstrijd ") + nummers.value(0);
    return QStringLiteral("wedstrijden ") + nummers.mid(0, nummers.size() - 1).join(QStringLiteral(", ")) +
           QStringLiteral(" en ") + nummers.back();
}

QString aantaltekst(std::size_t n) {
    return n == 1 ? QStringLiteral("1 wedstrijd") : QStringLiteral("%1 wedstrijden").arg(n);
}

} // namespace

frmterugtrekken::frmterugtrekken(const staat& s, toepasfunctie t, QWidget* ouder)
    : QWidget(ouder, Qt::Window), gedeeld(s), toepassen(std::move(t)) {
    vastvenster(this, QStringLiteral("frmterugtrekken"), QStringLiteral("Team terugtrekken"),
                {2000, 2000, 6600, 4500});
    grijzeachtergrond(this);
    bouw({
        {maak(lblpoule, this), QStringLiteral("lblpoule"), QStringLiteral("&Poule"), {240, 255, 2400, 285}},
        {maak(cmbpoule, this), QStringLiteral("cmbpoule"), {}, {2760, 210, 900, 330}},
        {maak(lblteam, this), QStringLiteral("lblteam"), QStringLiteral("&Team"), {240, 735, 2400, 285}},
        {maak(cmbteam, this), QStringLiteral("cmbteam"), {}, {2760, 690, 3600, 330}},
        {maak(lblscore, this),
         QStringLiteral("lblscore"),
         QStringLiteral("&Reglementaire uitslag"),
         {240, 1215, 2400, 285}},
        {maak(txtscore, this), QStringLiteral("txtscore"), QStringLiteral("1-0"), {2760, 1170, 900, 330}},
        {maak(lbluitleg, this), QStringLiteral("lbluitleg"), {}, {240, 1700, 6120, 1140}},
        {maak(lblmelding, this), QStringLiteral("lblmelding"), {}, {240, 2880, 6120, 570}},
        {maak(comok, this), QStringLiteral("comok"), QStringLiteral("&OK"), {2880, 3600, 1620, 375}},
        {maak(comannuleren, this),
         QStringLiteral("comannuleren"),
         QStringLiteral("&Annuleren"),
         {4740, 3600, 1620, 375}},
    });
    lblpoule->setBuddy(cmbpoule);
    lblteam->setBuddy(cmbteam);
    lblscore->setBuddy(txtscore);
    txtscore->setMaxLength(9);
    txtscore->setToolTip(QStringLiteral("De score van de winnaar voorop, bijvoorbeeld 1-0."));
    lbluitleg->setWordWrap(true);
    lbluitleg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblmelding->setWordWrap(true);
    lblmelding->setStyleSheet(QStringLiteral("color: #800000"));
    // The teams must be refilled before werkbij() reads them. vulteams() blocks the team box's
    // signals, so that box does not trigger the update itself.
    connect(cmbpoule, &QComboBox::currentIndexChanged, this, [this] {
        vulteams();
        werkbij();
    });
    connect(cmbteam, &QComboBox::currentIndexChanged, this, &frmterugtrekken::werkbij);
    connect(txtscore, &QLineEdit::textChanged, this, &frmterugtrekken::werkbij);
    connect(comok, &QPushButton::clicked, this, &frmterugtrekken::ok);
    connect(comannuleren, &QPushButton::clicked, this, &QWidget::hide);
    dialoogtoetsen(
        this, QStringLiteral("OK"), [this] { hide(); }, [this] { ok(); });
    // The boxes are still empty here; this first fill also sets the explanation and the state of
    // the OK button.
    vernieuw();
}

void frmterugtrekken::vernieuw() {
    const QString was = cmbpoule->currentText();
    {
        // Without the blocker, clear() and the first addItem() would each run the handler above on
        // a half-filled box.
        const QSignalBlocker stil(cmbpoule);
        cmbpoule->clear();
        if (gedeeld.avond.schema())
            for (std::size_t p = 0; p < gedeeld.avond.schema()->teams.size(); ++p)
                cmbpoule->addItem(poulenaam(int(p) + 1), int(p) + 1);
        // The choice is kept by the pool's text. If it is gone the first pool is taken; on an
        // empty box index 0 does not exist and the current index stays -1.
        const int i = cmbpoule->findText(was);
        cmbpoule->setCurrentIndex(i < 0 ? 0 : i);
    }
    vulteams();
    lblmelding->clear();
    werkbij();
}

void frmterugtrekken::vulteams() {
    // Remembered by number, not by text, because the text gains a suffix once the team is
    // withdrawn. An empty box gives 0, which matches no team since numbering starts at 1, so the
    // first team is chosen.
    const int was = cmbteam->currentData().toInt();
    const QSignalBlocker stil(cmbteam);
    cmbteam->clear();
    const int poule = cmbpoule->currentData().toInt();
    // With no pool chosen the data reads as 0, and the index poule - 1 below would wrap around.
    if (!gedeeld.avond.schema() || poule < 1)
        return;
    const speelschema& s = *gedeeld.avond.schema();
    const QStringList& teams = s.teams[std::size_t(poule - 1)];
    for (qsizetype i = 0; i < teams.size(); ++i) {
        const int team = int(i) + 1;
        QString naam = teams[i].trimmed();
        if (isteruggetrokken(s, poule, team))
            naam += QStringLiteral(" (") + teruggetrokkentekst() + QLatin1Char(')');
        cmbteam->addItem(naam, team);
    }
    const int i = cmbteam->findData(was);
    cmbteam->setCurrentIndex(i < 0 ? 0 : i);
}

leesuitkomst<frmterugtrekken::keuze> frmterugtrekken::gekozen() const {
    using uit = leesuitkomst<keuze>;
    if (!gedeeld.avond.schema() || cmbteam->currentIndex() < 0)
        return uit::mislukt(QStringLiteral("Nog geen wedstrijdschema: vul de poules in en kies Genereren."));
    const leesuitkomst<std::optional<uitslag>> l = leesuitslag(txtscore->text());
    // Two cases are refused: text that cannot be read, and text that reads well but holds no
    // result.
    if (!l || !*l)
        return uit::mislukt(
            QStringLiteral("\"%1\" is geen reglementaire uitslag: typ de score van de winnaar "
                           "voorop, bijvoorbeeld 1-0.")
                .arg(txtscore->text()));
    if (const QString f = reglementairfout(**l); !f.isEmpty())
        return uit::mislukt(f);
    return keuze{cmbpoule->currentData().toInt(), cmbteam->currentData().toInt(), **l};
}

void frmterugtrekken::werkbij() {
    const leesuitkomst<keuze> k = gekozen();
    // Starts as a failure carrying gekozen()'s reason, so the single !g branch below serves both
    // an incomplete choice and a refused withdrawal.
    leesuitkomst<terugtrekgevolg> g = leesuitkomst<terugtrekgevolg>::mislukt(k ? QString() : k.fout());
    if (k)
        g = toetsterugtrekking(*gedeeld.avond.schema(), gedeeld.avond.uitslag(), gedeeld.avond.punten(),
                               k->poule, k->team, k->score);
    comok->setEnabled(bool(g));
    if (!g) {
        lbluitleg->clear();
        lblmelding->setText(g.fout());
        return;
    }
    lblmelding->clear();
    // Dereferencing is allowed here because gekozen() succeeds only when there is a schedule.
    const speelschema& s = *gedeeld.avond.schema();
    const QString naam = teruggetrokkennaam(s, k->poule, k->team);
    QString tekst =
        g->reglementair.empty()
            ? QStringLiteral("%1 heeft geen wedstrijden meer zonder uitslag; er wordt niets reglementair.")
                  .arg(naam)
            : QStringLiteral("%1 zonder uitslag %2 reglementair gewonnen door de tegenstander (%3): %4.")
                  .arg(aantaltekst(g->reglementair.size()),
                       g->reglementair.size() == 1 ? QStringLiteral("wordt") : QStringLiteral("worden"),
                       uitslagtekst(k->score), nummertekst(s, g->reglementair));
    tekst += QStringLiteral(" Gespeelde wedstrijden blijven staan; het team houdt zijn plaats in de stand, "
                            "gemerkt \"%1\".")
                 .arg(teruggetrokkentekst());
    lbluitleg->setText(tekst);
}

void frmterugtrekken::ok() {
    // This method is also handed to dialoogtoetsen(), so it does not rely on the OK button being
    // enabled and checks the choice again.
    const leesuitkomst<keuze> k = gekozen();
    if (!k) {
        lblmelding->setText(k.fout());
        return;
    }
    // Worked out anew, because results may have changed since werkbij() last ran: nothing in this
    // class listens for changes of the evening.
    const leesuitkomst<terugtrekgevolg> g =
        toetsterugtrekking(*gedeeld.avond.schema(), gedeeld.avond.uitslag(), gedeeld.avond.punten(), k->poule,
                           k->team, k->score);
    if (!g) {
        lblmelding->setText(g.fout());
        return;
    }
    const QString naam = teruggetrokkennaam(*gedeeld.avond.schema(), k->poule, k->team);
    // The second form passes all its texts in one arg() call, which replaces them in a single
    // pass; a "%2" inside a team name therefore stays as it is.
    const QString vraagtekst =
        g->reglementair.empty()
            ? QStringLiteral("%1 terugtrekken? Er wordt geen wedstrijd reglementair.").arg(naam)
            : QStringLiteral("%1 terugtrekken? %2 zonder uitslag %3 reglementair (%4 voor de tegenstander).")
                  .arg(naam, aantaltekst(g->reglementair.size()),
                       g->reglementair.size() == 1 ? QStringLiteral("wordt") : QStringLiteral("worden"),
                       uitslagtekst(k->score));
    if (!vraag(this, vraagtekst))
        return;
    // Asked separately, and only when the withdrawal would drop results already entered. "Nee" to
    // either question leaves the window open with nothing changed.
    if (!g->vervallen.empty() && !vraag(this, vervalvraag(g->vervallen)))
        return;
    // Calling an empty std::function would throw, so without a callback the outcome counts as
    // done. An empty optional means success; a text is the refusal.
    const std::optional<QString> fout = toepassen ? toepassen(k->poule, k->team, k->score) : std::nullopt;
    if (fout) {
        lblmelding->setText(*fout);
        return;
    }
    hide();
}

} // namespace wp
