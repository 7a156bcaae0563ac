#include "toepassing.h"

#include "tekenen/toernooiregel.h"

#include "basis/klok.h"
#include "bestanden/resultatenbestand.h"
#include "bestanden/toernooicontrole.h"
#include "bestandskiezer.h"
#include "besturingen.h"
#include "frmeindronde.h"
#include "frmeindstand.h"
#include "frmnetwerk.h"
#include "frmopslaan.h"
#include "frmopties.h"
#include "frmprinter.h"
#include "frmquery.h"
#include "frmschemaeindronde.h"
#include "frmstand.h"
#include "frmterugtrekken.h"
#include "frmuitslagen.h"
#include "melding.h"
#include "menstart.h"
#include "printer.h"
#include "result.h"
#include "schema/eindrondeschema.h"
#include "schema/generatie.h"
#include "schema/terugtrekking.h"
#include "schema/uitslaginvoer.h"
#include "uitslagmodel.h"
#include "uitvoer/csvexport.h"
#include "uitvoer/scorebord.h"
#include "vensterregels/toernooidag.h"

#include "zaal/zaalserver.h"
#include "zaal/zaalsite.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTime>
#include <QTimer>

#include <cstdio>
#include <utility>

namespace wp {

namespace {
// From this many matches a new schedule's file (some 170 bytes a match, then synced to disk)
// takes longer to write than the window takes to show the schedule: it is written on a worker
// thread after the click. A smaller one is written at once.
constexpr std::size_t achtergrondvanaf = 5000;
} // namespace

// What the venue's pages read and store: the program's own state, and its one path for a result.
class toepassingsbron : public zaalbron {
public:
    explicit toepassingsbron(toepassing& t) : app(t) {}
    const speelschema* schema() const override {
        return app.gedeeld().laatsteschema ? &*app.gedeeld().laatsteschema : nullptr;
    }
    const uitslagen& uitslag() const override { return app.gedeeld().uitslag; }
    puntentelling punten() const override { return app.gedeeld().punten; }
    const netwerkgeschiedenis& geschiedenis() const override { return app.gedeeld().netwerk; }
    schrijfuitkomst bewaar(const netwerkinvoer& n) override { return app.netwerkuitslag(n); }
    QString toernooiregel() const override {
        return wp::toernooiregel(app.optievenster().txttoernooi->text(), vandaag());
    }

private:
    toepassing& app;
};

toepassing::toepassing(werkmap map, QObject* ouder)
    : QObject(ouder), werkmapje(std::move(map)), optiedialoog(std::make_unique<frmopties>(werkmapje)),
      venster(std::make_unique<menstart>(toestand, werkmapje, *optiedialoog, lot)),
      einde([](int status) { QCoreApplication::exit(status); }),
      gebonden([this](bool metschema) { return huidigtoernooi(metschema); }) {
    connect(venster.get(), &menstart::fataal, this, &toepassing::fataal);
    connect(venster.get(), &menstart::afgesloten, this, [this] { beeindig(0); });
    connect(venster.get(), &menstart::opslaangevraagd, this, &toepassing::toonopslaan);
    connect(venster.get(), &menstart::toernooiopslaangevraagd, this, [this] {
        // Ctrl+S: the bound file written whole now; without one, the save dialog for a tournament.
        if (volgbinding()) {
            herschrijfgebonden();
            return;
        }
        toonopslaan();
        const int type = opslaan->comfilter->findText(toernooifilter());
        if (type >= 0) {
            opslaan->comfilter->setCurrentIndex(type);
            Q_EMIT opslaan->comfilter->activated(type);
        }
    });
    connect(venster.get(), &menstart::uitprintengevraagd, this, &toepassing::toonprinter);
    connect(venster.get(), &menstart::schemagevraagd, this, &toepassing::genereer);
    connect(venster.get(), &menstart::invoerengevraagd, this, &toepassing::toonuitslagen);
    connect(venster.get(), &menstart::standgevraagd, this, &toepassing::toonstand);
    connect(venster.get(), &menstart::toernooigevraagd, this, &toepassing::opentoernooi);
    connect(venster.get(), &menstart::veldlijstengevraagd, this, &toepassing::drukveldlijsten);
    connect(venster.get(), &menstart::teamschemasgevraagd, this, &toepassing::drukteamschemas);
    connect(venster.get(), &menstart::standafdrukkengevraagd, this, &toepassing::drukstand);
    connect(venster.get(), &menstart::scorebordgevraagd, this, &toepassing::kiesscorebord);
    connect(venster.get(), &menstart::netwerkgevraagd, this, &toepassing::toonnetwerk);
    connect(venster.get(), &menstart::teamhernoemd, this, &toepassing::hernoem);
    connect(venster.get(), &menstart::eindrondegevraagd, this, &toepassing::tooneindrondeinstelling);
    connect(venster.get(), &menstart::schemaeindrondegevraagd, this, &toepassing::toonschemaeindronde);
    connect(venster.get(), &menstart::eindstandgevraagd, this, &toepassing::tooneindstand);
    connect(venster.get(), &menstart::terugtrekkengevraagd, this, &toepassing::toonterugtrekken);
    // A bound file takes every change of the competition as it takes the results; several changes
    // in one event (a draw, an opened file) are written once.
    connect(venster.get(), &menstart::competitiegewijzigd, this, &toepassing::plancompetitie);
    for (QLineEdit* vak : {optiedialoog->txtduurwedstrijd, optiedialoog->txtduurpauze,
                           optiedialoog->txtbeginuur, optiedialoog->txtbeginmin, optiedialoog->txtuurpauze,
                           optiedialoog->txtminpauze, optiedialoog->txtpauze, optiedialoog->txttoernooi})
        connect(vak, &QLineEdit::textChanged, this, &toepassing::plancompetitie);
    connect(optiedialoog->chkmeerdaneen, &QCheckBox::toggled, this, &toepassing::plancompetitie);
    // The name heads the scoreboard and the venue's pages.
    connect(optiedialoog->txttoernooi, &QLineEdit::editingFinished, this, [this] {
        werkscorebordbij();
        if (site)
            site->bijgewerkt();
    });
    venster->zetverlieswacht([this] { return magweg(); });
    // The bound file removed or moved away: said at once, before the next change fails.
    connect(&bewaker, &QFileSystemWatcher::fileChanged, this, [this] {
        if (volgbinding() && gebonden.weg()) {
            meldstatus(opslagstatus(toestand.toernooipad, schrijfuitkomst::mislukt(gebonden.wegtekst()),
                                    QTime::currentTime()));
            bindingfout = true;
        }
        bewaakbestand();
    });
    // The file bound before is let go at once, so another copy may open it.
    connect(venster.get(), &menstart::nieuwbegonnen, this, [this] {
        volgbinding();
        meldstatus(nietopgeslagenstatus());
    });
}

void toepassing::plancompetitie() {
    if (std::exchange(competitiegepland, true))
        return;
    QTimer::singleShot(0, this, [this] {
        competitiegepland = false;
        if (!volgbinding())
            return;
        toernooi nu = huidigtoernooi(false);
        if (nu == bewaardecompetitie)
            return;
        bewaardecompetitie = std::move(nu);
        schrijfgebonden();
    });
}

void toepassing::onthoudcompetitie() {
    bewaardecompetitie = huidigtoernooi(false);
}

bool toepassing::magweg() {
    // A bound file has everything, unless its last write failed and fails again; without a
    // schedule and results nothing would be lost.
    QString tekst = QStringLiteral("Opslaan als toernooi?");
    if (volgbinding()) {
        if (!bindingfout)
            return true;
        const schrijfuitkomst u = gebonden.herschrijf();
        if (u) {
            bindingfout = false;
            return true;
        }
        tekst = u.fout() + QStringLiteral("\n\n") + tekst;
    } else if (!toestand.laatsteschema && toestand.uitslag.empty()) {
        return true;
    }
    switch (vraagmetannuleren(venster.get(), tekst)) {
    case keuze::nee:
        return true;
    case keuze::annuleren:
        return false;
    case keuze::ja:
        break;
    }
    return bewaarelders(QStringLiteral("Opslaan als toernooi"));
}

bool toepassing::bewaarelders(const QString& titel) {
    const auto pad = kiesopslaanbestand(venster.get(), titel,
                                        toernooifilter() + QStringLiteral("|*.") + toernooiextensie());
    if (!pad)
        return false;
    const schrijfuitkomst u = bewaartoernooi(*pad);
    if (!u) {
        toonmelding(venster.get(), u.fout());
        return false;
    }
    return true;
}

void toepassing::naschrijven(const schrijfuitkomst& u) {
    bindingfout = !u;
    if (u || !gebonden.weg() || std::exchange(wegaangeboden, true))
        return;
    // Asked once: every later change fails the same way and the status line keeps saying so.
    // Asked after the change has gone everywhere else (standings, scoreboard), so the question
    // holds up nothing.
    QTimer::singleShot(0, this, [this, tekst = u.fout()] {
        if (!volgbinding() || !gebonden.weg())
            return;
        QWidget* ouder = QApplication::activeWindow() ? QApplication::activeWindow() : venster.get();
        if (vraag(ouder,
                  tekst + QStringLiteral("\nDe wijzigingen blijven in het programma.\n\nToernooi elders "
                                         "opslaan?")))
            bewaarelders(QStringLiteral("Toernooi elders opslaan"));
    });
}

void toepassing::bewaakbestand() {
    if (const QStringList oud = bewaker.files(); !oud.isEmpty())
        bewaker.removePaths(oud);
    if (volgbinding() && !gebonden.weg())
        bewaker.addPath(toestand.toernooipad);
}

toepassing::~toepassing() {
    if (volgbinding())
        gebonden.sluit();
    delete resultaten.data();
}

bool toepassing::eventFilter(QObject* object, QEvent* e) {
    // Compared as an object and read as a widget: the window's own destructor sends it events too,
    // when it is no longer a result (and a Hide no later than while it is still a widget).
    if (e->type() == QEvent::Hide && object == resultatenfilter)
        resultaatvak = static_cast<QWidget*>(object)->geometry();
    return QObject::eventFilter(object, e);
}

result* toepassing::resultatenvenster() const {
    return resultaten.data();
}

void toepassing::genereer() {
    const competitie c = venster->huidigecompetitie();
    generatieuitkomst uitkomst = stelschemaop(c, werkmapje);
    // Results entered follow their matches; when some have none left, the user decides first,
    // and "Nee" leaves everything (boxes, grid, results.dat, results) as it was.
    std::optional<speelschema> nieuw;
    uitslagen behouden;
    if (uitkomst.gelukt) {
        nieuw = maakspeelschema(c, uitkomst.schema, uitkomst.sleutels);
        if (toestand.laatsteschema && !toestand.uitslag.empty()) {
            overdracht o =
                draaguitslagenover(*toestand.laatsteschema, toestand.uitslag, *nieuw, toestand.punten);
            if (!o.verloren.empty() && !vraag(venster.get(), verliesvraag(o.verloren)))
                return;
            behouden = std::move(o.behouden);
        }
        // A withdrawn team stays withdrawn where the new schedule has it at the same place.
        if (toestand.laatsteschema)
            nieuw->teruggetrokken = draagterugtrekkingenover(*toestand.laatsteschema, *nieuw);
        // results.dat keeps to the pool matches: its records have no room for the final round.
        if (const schrijfuitkomst s = schrijfresultaten(werkmapje.resultaten(), poulerijen(*nieuw)); !s) {
            uitkomst.meldingen.append(s.fout());
            uitkomst.gelukt = false;
            uitkomst.schema.clear();
        }
    }
    if (uitkomst.gestart) {
        optiedialoog->zetopties(uitkomst.genormaliseerd);
        maakresultaten().leeg();
    }
    for (const QString& melding : uitkomst.meldingen)
        toonmelding(venster.get(), melding);
    if (!uitkomst.gelukt)
        return;
    toestand.schema = std::move(uitkomst.schema);
    toestand.laatsteschema = std::move(nieuw);
    toestand.uitslag = std::move(behouden);
    // The final round's cells show what the results carried over already tell.
    if (toestand.laatsteschema->eindronde.aantal > 0) {
        werkeindrondebij(*toestand.laatsteschema,
                         berekeneindronde(*toestand.laatsteschema, toestand.uitslag, toestand.punten));
        toestand.schema = toestand.laatsteschema->rijen;
    }
    result& r = maakresultaten();
    r.vul(*toestand.schema);
    toon(r);
    schemagewijzigd();
    herschrijfgebonden(toestand.laatsteschema->rijen.size() >= achtergrondvanaf);
    werkscorebordbij();
    // Past midnight is allowed (a night tournament), but said once.
    if (const auto e =
            eindevan(*toestand.schema, venster->huidigecompetitie().optie.duurwedstrijd.trimmed().toInt()))
        if (const QString w = middernachtwaarschuwing(*e); !w.isEmpty())
            toonmelding(venster.get(), w);
}

void toepassing::hernoem(int poule, int positie, const QString& oud, const QString& nieuw) {
    // Only the text changed, not who plays: the schedule and its results stay, the name follows
    // everywhere. A team not (or no longer) in the schedule waits for the next generation.
    if (!toestand.laatsteschema || !hernoemteam(*toestand.laatsteschema, poule, positie, oud, nieuw))
        return;
    toestand.schema = toestand.laatsteschema->rijen;
    if (const schrijfuitkomst s = schrijfresultaten(werkmapje.resultaten(), *toestand.schema); !s)
        toonmelding(venster.get(), s.fout());
    if (resultaten)
        resultaten->vul(*toestand.schema);
    venster->werkuitslagenmenubij();
    if (invoer)
        invoer->vernieuw(false);
    if (stand)
        stand->vernieuw();
    schrijfgebonden();
    werkscorebordbij();
}

void toepassing::schemagewijzigd() {
    // The schedule's end, once per schedule (not per result: a schedule can be long).
    eindestatus.clear();
    if (toestand.laatsteschema)
        if (const auto e = eindevan(toestand.laatsteschema->rijen,
                                    venster->huidigecompetitie().optie.duurwedstrijd.trimmed().toInt()))
            eindestatus = eindetekst(*e);
    toonstatus();
    if (site)
        site->bijgewerkt();
    if (netwerk)
        netwerk->vernieuw();
    venster->werkuitslagenmenubij();
    if (invoer)
        invoer->vernieuw();
    if (stand)
        stand->vernieuw();
    if (schemaeindronde)
        schemaeindronde->vernieuw();
    if (eindstand)
        eindstand->vernieuw();
    if (terugtrekdialoog && terugtrekdialoog->isVisible())
        terugtrekdialoog->vernieuw();
}

toernooi toepassing::huidigtoernooi(bool metschema) const {
    toernooi t{venster->huidigecompetitie(), toestand.punten, std::nullopt, {}, {}};
    t.scorebord = toestand.scorebordpad;
    if (toestand.laatsteschema)
        t.teruggetrokken = toestand.laatsteschema->teruggetrokken;
    if (metschema) {
        t.schema = toestand.laatsteschema;
        t.uitslag = toestand.uitslag;
        t.netwerk = toestand.netwerk;
    }
    return t;
}

schrijfuitkomst toepassing::bewaartoernooi(const QString& pad) {
    volgbinding();
    const schrijfuitkomst u = gebonden.bind(pad);
    if (u) {
        toestand.toernooipad = pad;
        bindingfout = wegaangeboden = false;
        onthoudcompetitie();
        gewijzigdesleutels.clear();
        meldstatus(opslagstatus(pad, u, QTime::currentTime()));
    }
    return u;
}

bool toepassing::volgbinding() {
    if (toestand.toernooipad.isEmpty() && gebonden.gebonden())
        gebonden.laatlos(); // its journal keeps the last changes for the next opening
    return gebonden.gebonden() && !toestand.toernooipad.isEmpty();
}

// One line in the journal beside the file; the whole file only now and then.
void toepassing::schrijfgebonden() {
    if (!volgbinding()) {
        gewijzigdesleutels.clear();
        return;
    }
    const schrijfuitkomst u =
        gebonden.wijzig(toestand.laatsteschema, toestand.uitslag,
                        gewijzigdesleutels.empty() ? nullptr : &gewijzigdesleutels, &toestand.netwerk);
    gewijzigdesleutels.clear();
    meldstatus(opslagstatus(toestand.toernooipad, u, QTime::currentTime()));
    naschrijven(u);
}

void toepassing::herschrijfgebonden(bool opachtergrond) {
    gewijzigdesleutels.clear();
    if (!volgbinding())
        return;
    if (opachtergrond) {
        // The windows say it is stored once it is: the binding holds every later change until then.
        gebonden.herschrijfopachtergrond([this] {
            QMetaObject::invokeMethod(
                this, [this] { meldbestand(gebonden.uitkomst()); }, Qt::QueuedConnection);
        });
        onthoudcompetitie();
        return;
    }
    const schrijfuitkomst u = gebonden.herschrijf();
    meldstatus(opslagstatus(toestand.toernooipad, u, QTime::currentTime()));
    onthoudcompetitie();
    naschrijven(u);
}

void toepassing::wachtopbestand() {
    meldbestand(gebonden.wacht());
}

void toepassing::meldbestand(const std::optional<schrijfuitkomst>& u) {
    if (!u)
        return;
    meldstatus(opslagstatus(toestand.toernooipad, *u, QTime::currentTime()));
    naschrijven(*u);
}

void toepassing::meldstatus(const QString& tekst) {
    bestandsstatus = tekst;
    toonstatus();
    bewaakbestand();
}

void toepassing::uitslaggewijzigd(int poule) {
    const bool eind = toestand.laatsteschema && toestand.laatsteschema->eindronde.aantal > 0;
    if (eind)
        rijengewijzigd();
    schrijfgebonden();
    werkscorebordbij();
    if (site)
        site->bijgewerkt();
    if (stand)
        stand->vernieuw(eind ? 0 : poule);
    if (schemaeindronde)
        schemaeindronde->vernieuw();
    if (eindstand)
        eindstand->vernieuw();
    if (terugtrekdialoog && terugtrekdialoog->isVisible())
        terugtrekdialoog->vernieuw();
}

void toepassing::rijengewijzigd() {
    if (!toestand.laatsteschema || toestand.schema == toestand.laatsteschema->rijen)
        return;
    toestand.schema = toestand.laatsteschema->rijen;
    if (resultaten)
        resultaten->vul(*toestand.schema);
}

std::optional<QString> toepassing::zeteindronde(const eindrondeinstelling& e) {
    if (!toestand.laatsteschema || toestand.laatsteschema->rijen.empty()) {
        // No schedule yet: checked against the pools as they stand, in force at the next generation.
        const competitie c = venster->huidigecompetitie();
        std::vector<QStringList> teams;
        for (int p = 0; p < c.aantalpoules; ++p)
            teams.push_back(c.poules[std::size_t(p)].teams);
        if (const leesuitkomst<eindschema> t = toetseindronde(e, teams); !t)
            return t.fout();
        toestand.eindronde = e;
        // Kept in a bound file at once (a journal line), as every other change is.
        schrijfgebonden();
        return std::nullopt;
    }
    const speelschema& oud = *toestand.laatsteschema;
    if (oud.eindronde == e) {
        toestand.eindronde = e;
        return std::nullopt;
    }
    leesuitkomst<speelschema> nieuw = wp::zeteindronde(oud, e, optiedialoog->waarden(),
                                                       std::max(venster->huidigecompetitie().aantalvelden, 1),
                                                       toestand.uitslag, toestand.punten);
    if (!nieuw)
        return nieuw.fout();
    overdracht o = draaguitslagenover(oud, toestand.uitslag, *nieuw, toestand.punten);
    if (!o.verloren.empty() && !vraag(eindrondedialoog.get(), verliesvraag(o.verloren.size())))
        return QString();
    toestand.eindronde = e;
    toestand.laatsteschema = std::move(nieuw).waarde();
    toestand.uitslag = std::move(o.behouden);
    werkeindrondebij(*toestand.laatsteschema,
                     berekeneindronde(*toestand.laatsteschema, toestand.uitslag, toestand.punten));
    toestand.schema = toestand.laatsteschema->rijen;
    result& r = maakresultaten();
    r.vul(*toestand.schema);
    schemagewijzigd();
    schrijfgebonden();
    werkscorebordbij();
    return std::nullopt;
}

void toepassing::tooneindrondeinstelling() {
    if (!eindrondedialoog)
        eindrondedialoog =
            std::make_unique<frmeindronde>([this](const eindrondeinstelling& e) { return zeteindronde(e); });
    eindrondedialoog->zet(toestand.laatsteschema ? toestand.laatsteschema->eindronde : toestand.eindronde);
    toon(*eindrondedialoog);
}

void toepassing::toonschemaeindronde() {
    if (!schemaeindronde) {
        schemaeindronde = std::make_unique<frmschemaeindronde>(toestand);
        schemaeindronde->move(venster->geometry().topLeft() + QPoint(120, 60));
        connect(schemaeindronde.get(), &frmschemaeindronde::afdrukkengevraagd, this,
                &toepassing::drukeindronde);
    }
    schemaeindronde->vernieuw();
    toon(*schemaeindronde);
}

void toepassing::tooneindstand() {
    if (!eindstand) {
        eindstand = std::make_unique<frmeindstand>(toestand);
        eindstand->move(venster->geometry().topLeft() + QPoint(160, 100));
    }
    eindstand->vernieuw();
    toon(*eindstand);
}

void toepassing::toonterugtrekken() {
    if (!terugtrekdialoog)
        terugtrekdialoog = std::make_unique<frmterugtrekken>(
            toestand, [this](int poule, int team, const uitslag& score) -> std::optional<QString> {
                // One step of the entry window, so Ctrl+Z there takes it back; the window shows it.
                frmuitslagen& w = maakinvoer();
                if (std::optional<QString> fout = w.trekterug(poule, team, score))
                    return fout;
                toon(w);
                return std::nullopt;
            });
    terugtrekdialoog->vernieuw();
    toon(*terugtrekdialoog);
}

void toepassing::drukeindronde() {
    if (const speelschema* s = schemavooruitvoer())
        drukstukaf(schemaeindronde ? static_cast<QWidget*>(schemaeindronde.get()) : venster.get(),
                   mettoernooi(eindrondestuk(*s, toestand.uitslag, toestand.punten)));
}

void toepassing::puntengewijzigd() {
    schrijfgebonden();
    werkscorebordbij();
    if (site)
        site->bijgewerkt();
}

drukstuk toepassing::mettoernooi(drukstuk stuk) const {
    stuk.teken = metvoet(std::move(stuk.teken), toernooiregel(optiedialoog->txttoernooi->text(), vandaag()));
    return stuk;
}

const speelschema* toepassing::schemavooruitvoer() {
    if (toestand.laatsteschema && !toestand.laatsteschema->rijen.empty())
        return &*toestand.laatsteschema;
    toonmelding(venster.get(),
                QStringLiteral("Er is nog geen schema. Maak eerst een schema met \"Schema genereren\"."));
    return nullptr;
}

void toepassing::drukveldlijsten() {
    if (const speelschema* s = schemavooruitvoer())
        drukstukaf(venster.get(), mettoernooi(veldlijstenstuk(*s, toestand.uitslag)));
}

void toepassing::drukteamschemas() {
    if (const speelschema* s = schemavooruitvoer())
        drukstukaf(venster.get(), mettoernooi(teamschemasstuk(*s, toestand.uitslag, toestand.punten)));
}

void toepassing::drukstand() {
    if (const speelschema* s = schemavooruitvoer())
        drukstukaf(venster.get(),
                   mettoernooi(standstuk(*s, toestand.uitslag, toestand.punten, QTime::currentTime())));
}

void toepassing::kiesscorebord() {
    const auto pad = kiesopslaanbestand(venster.get(), QStringLiteral("Scorebord"),
                                        QStringLiteral("Webpagina (*.html)|*.html"));
    if (!pad)
        return;
    // A path the tournament file could not keep is not taken: the file would no longer be written.
    if (const QString f = scorebordfout(*pad); !f.isEmpty()) {
        toonmelding(venster.get(),
                    bestandsfout(QStringLiteral("scorebord"), *pad, QStringLiteral("gekozen"), f));
        return;
    }
    // Written at once, so the screen in the room has its page before the next result (before the
    // first schedule a page without matches). As with the tournament file, a page that cannot be
    // written is said at once and not taken; the page chosen before (if any) stays.
    const QTime nu = QTime::currentTime();
    const schrijfuitkomst u = schrijfscorebord(*pad, nu);
    if (!u) {
        toonmelding(venster.get(), u.fout());
        return;
    }
    toestand.scorebordpad = *pad;
    toestand.scorebordgekozen = true;
    meldscorebord(scorebordstatus(*pad, u, nu));
    schrijfgebonden();
}

// Whole or not at all.
schrijfuitkomst toepassing::schrijfscorebord(const QString& pad, const QTime& tijd) {
    static const speelschema leeg;
    return wp::schrijfscorebord(pad, toestand.laatsteschema ? *toestand.laatsteschema : leeg,
                                toestand.uitslag, toestand.punten,
                                QStringLiteral("om ") + tijd.toString(QStringLiteral("HH:mm")),
                                toernooiregel(optiedialoog->txttoernooi->text(), vandaag()));
}

// After every change of schedule, results or points. A failure is told in the windows' status
// line, never in a message box, as it may come with every result typed. A page named by an opened
// file is written only where this program wrote one before.
void toepassing::werkscorebordbij() {
    if (toestand.scorebordpad.isEmpty() || !toestand.laatsteschema)
        return;
    if (!toestand.scorebordgekozen)
        if (const QString f = vreemdscorebord(toestand.scorebordpad); !f.isEmpty()) {
            meldscorebord(f + QStringLiteral(" Kies \"Scorebord...\" om een plek te kiezen."));
            return;
        }
    const QTime nu = QTime::currentTime();
    meldscorebord(scorebordstatus(toestand.scorebordpad, schrijfscorebord(toestand.scorebordpad, nu), nu));
}

void toepassing::meldscorebord(const QString& tekst) {
    scorebordmelding = tekst;
    toonstatus();
}

void toepassing::toonstatus() {
    if (invoer)
        geefstatus(*invoer);
    if (stand)
        geefstatus(*stand);
}

void toepassing::opentoernooi(const QString& pad) {
    volgbinding();
    leesuitkomst<toernooi> l = gebonden.open(pad);
    if (!l) {
        if (!gebonden.gebonden())
            toestand.toernooipad.clear();
        toonmelding(venster.get(), l.fout());
        return;
    }
    toernooi t = std::move(l).waarde();
    const QStringList ingekort = kortteamnamenin(t);
    // results.dat first: when it cannot be written, nothing else has changed yet.
    if (t.schema) {
        if (const schrijfuitkomst s = schrijfresultaten(werkmapje.resultaten(), poulerijen(*t.schema)); !s) {
            gebonden.laatlos();
            toestand.toernooipad.clear();
            toonmelding(venster.get(), s.fout());
            return;
        }
    }
    venster->toonwedstrijd(t.wedstrijd);
    for (const QString& m : ingekort)
        toonmelding(venster.get(), m);
    toestand.punten = t.punten;
    toestand.eindronde = t.schema ? t.schema->eindronde : t.wedstrijd.eindronde;
    toestand.uitslag = std::move(t.uitslag);
    toestand.netwerk = std::move(t.netwerk);
    toestand.laatsteschema = std::move(t.schema);
    if (toestand.laatsteschema)
        toestand.schema = toestand.laatsteschema->rijen;
    else
        toestand.schema.reset();
    toestand.toernooipad = pad;
    bindingfout = wegaangeboden = false;
    // The file's scoreboard page, if it names one (else the one of this run stays).
    if (!t.scorebord.isEmpty() && t.scorebord != toestand.scorebordpad) {
        toestand.scorebordpad = t.scorebord;
        toestand.scorebordgekozen = false;
    }
    gewijzigdesleutels.clear();
    toestand.bestandgeopend = true;
    if (toestand.schema) {
        result& r = maakresultaten();
        r.vul(*toestand.schema);
        r.show();
    } else if (resultaten) {
        resultaten->leeg();
    }
    schemagewijzigd();
    meldstatus(geopendstatus(pad, QTime::currentTime()));
    onthoudcompetitie();
    werkscorebordbij();
}

// Until the file has a state of its own, a new window keeps its own first line.
template <typename W> void toepassing::geefstatus(W& w) {
    if (!bestandsstatus.isEmpty())
        w.zetopslagstatus(bestandsstatus);
    w.zetscorebordstatus(scorebordmelding);
    w.zeteindestatus(eindestatus);
}

template <typename W, typename F>
W& toepassing::statusvenster(std::unique_ptr<W>& w, int afstand, F verbind) {
    if (!w) {
        w = std::make_unique<W>(toestand);
        w->move(venster->geometry().topLeft() + QPoint(afstand, afstand));
        verbind(*w);
        geefstatus(*w);
    }
    return *w;
}

frmuitslagen& toepassing::maakinvoer() {
    return statusvenster(invoer, 40, [this](frmuitslagen& w) {
        connect(&w, &frmuitslagen::sleutelgewijzigd, this,
                [this](const wedstrijdsleutel& k) { gewijzigdesleutels.push_back(k); });
        connect(&w, &frmuitslagen::gewijzigd, this, &toepassing::uitslaggewijzigd);
    });
}

frmstand& toepassing::maakstand() {
    return statusvenster(stand, 80, [this](frmstand& w) {
        connect(&w, &frmstand::puntengewijzigd, this, &toepassing::puntengewijzigd);
        // A settled tie changes the standings as a result does: the file and the scoreboard follow.
        connect(&w, &frmstand::gelijkbeslist, this, &toepassing::puntengewijzigd);
        w.zetgenerator(lot);
    });
}

void toepassing::toonuitslagen() {
    toon(maakinvoer());
}

void toepassing::toonstand() {
    toon(maakstand());
}

result& toepassing::maakresultaten() {
    if (!resultaten) {
        resultaten = new result(toestand);
        // Made anew after the user closed it: back at the size and place it had then.
        if (resultaatvak.isValid())
            resultaten->setGeometry(resultaatvak);
        resultaten->installEventFilter(this);
        resultatenfilter = resultaten.data();
        connect(resultaten, &result::printgevraagd, this, &toepassing::druklijst);
        connect(resultaten, &result::opslaangevraagd, this, &toepassing::toonopslaan);
        connect(resultaten, &result::selecterengevraagd, this, &toepassing::toonquery);
    }
    return *resultaten;
}

void toepassing::toonopslaan() {
    if (!opslaan) {
        opslaan = std::make_unique<frmopslaan>([this] { return venster->huidigecompetitie(); },
                                               [this] { return werkmapje; });
        opslaan->zettoernooibewaarder([this](const QString& pad) { return bewaartoernooi(pad); });
        opslaan->zetcsvbewaarder([this](const QString& pad, csvvorm vorm) {
            if (!toestand.laatsteschema)
                return schrijfuitkomst::mislukt(QStringLiteral("Er is nog geen schema om in %1 te zetten.")
                                                    .arg(QDir::toNativeSeparators(pad)));
            return schrijfschemacsv(pad, *toestand.laatsteschema, toestand.uitslag, vorm);
        });
    }
    toon(*opslaan);
}

void toepassing::toonquery() {
    if (!query)
        query = std::make_unique<frmquery>([this] { return venster->huidigecompetitie(); },
                                           [this](selectiekolom kolom, const QString& waarde) {
                                               if (resultaten)
                                                   resultaten->toonselectie(kolom, waarde);
                                           });
    toon(*query);
}

void toepassing::toonprinter() {
    if (!printkeuze)
        printkeuze = std::make_unique<frmprinter>(toestand, [this] { return venster->huidigecompetitie(); });
    toon(*printkeuze);
}

void toepassing::druklijst() {
    if (resultaten)
        wp::druklijst(resultaten, resultaten->printrijen(),
                      toernooiregel(optiedialoog->txttoernooi->text(), vandaag()));
}

void toepassing::zeteinde(eindefunctie e) {
    einde = std::move(e);
}

int toepassing::start() {
    if (const uitkomst u = venster->startvolgorde(); !u) {
        meldfout(u.fout());
        return 1;
    }
    venster->show();
    return 0;
}

void toepassing::meldfout(const QString& tekst) {
    std::fprintf(stderr, "wedstrijdplanner: %s\n", tekst.toLocal8Bit().constData());
    std::fflush(stderr);
    toonmelding(venster.get(), tekst);
}

void toepassing::fataal(const QString& tekst) {
    meldfout(tekst);
    beeindig(1);
}

void toepassing::beeindig(int status) {
    if (beeindigd)
        return;
    beeindigd = true;
    // The bound file is written whole; when that fails its journal keeps every change.
    if (volgbinding())
        if (const schrijfuitkomst u = gebonden.sluit(); !u) {
            std::fprintf(stderr, "wedstrijdplanner: %s\n", u.fout().toLocal8Bit().constData());
            std::fflush(stderr);
        }
    // Every window goes at once, whatever it holds; nothing is asked.
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    einde(status);
}

schrijfuitkomst toepassing::netwerkuitslag(const netwerkinvoer& n) {
    // The entry window's path: the same store, the same journal line, the same rewrite of the
    // scoreboard page and the standings.
    if (!toestand.laatsteschema)
        return {};
    const leesuitkomst<invoergevolg> g =
        voerin(*toestand.laatsteschema, toestand.uitslag, toestand.punten, {{n.sleutel, n.score}});
    if (!g)
        return schrijfuitkomst::mislukt(g.fout());
    toestand.netwerk.push_back(n);
    gewijzigdesleutels.push_back(n.sleutel);
    for (const verlorenuitslag& v : g->vervallen)
        gewijzigdesleutels.push_back(v.sleutel);
    // A withdrawn team's final-round match this result made known is forfeited, as when typed.
    if (!toestand.laatsteschema->teruggetrokken.empty())
        for (const uitslagwijziging& w :
             volgterugtrekkingen(*toestand.laatsteschema, toestand.uitslag, toestand.punten).reglementair)
            gewijzigdesleutels.push_back(w.sleutel);
    if (invoer)
        invoer->model()->uitslagengewijzigd(gewijzigdesleutels);
    uitslaggewijzigd(n.sleutel.poule);
    if (netwerk)
        netwerk->vernieuw();
    return {};
}

void toepassing::toonnetwerk() {
    if (!netwerk) {
        netwerkbron = std::make_unique<toepassingsbron>(*this);
        site = std::make_unique<zaalsite>(*netwerkbron);
        server = std::make_unique<zaalserver>(
            [this](const httpverzoek& v, const QHostAddress& a) { return site->behandel(v, a); });
        netwerk = std::make_unique<frmnetwerk>(toestand, *site, *server);
        netwerk->move(venster->geometry().topLeft() + QPoint(120, 60));
    }
    netwerk->vernieuw();
    toon(*netwerk);
}

} // namespace wp
