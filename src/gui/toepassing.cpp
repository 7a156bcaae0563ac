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
#include "frmvelden.h"
#include "instellingen.h"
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
#include "uitvoer/xlsxexport.h"
#include "vensterregels/toernooidag.h"

#include "zaal/zaalcodebestand.h"
#include "zaal/zaalsite.h"
#include "zaalserver/zaalserver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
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
    const toernooiavond& avond() const override { return app.gedeeld().avond; }
    schrijfuitkomst bewaar(const netwerkinvoer& n) override { return app.netwerkuitslag(n); }
    QString toernooiregel() const override {
        return wp::toernooiregel(app.optievenster().txttoernooi->text(), vandaag());
    }
    kalenderkeuze agenda() const override {
        return agendakeuze(app.hoofdvenster().huidigecompetitie().optie);
    }

private:
    toepassing& app;
};

toepassing::toepassing(werkmap map, QObject* ouder)
    : QObject(ouder), map_(std::move(map)), optievenster_(std::make_unique<frmopties>(map_)),
      hoofdvenster_(std::make_unique<menstart>(gedeeld_, map_, *optievenster_, generator_)),
      einde([](int status) { QCoreApplication::exit(status); }) {
    verbindavond();
    verbindhoofdvenster();
    verbindopties();
    hoofdvenster_->zetverlieswacht([this] { return magweg(); });
    hoofdvenster_->zetsluitwacht(
        [this] { return !server || magnetwerkstoppen(hoofdvenster_.get(), *server); });
    verbindbewaker();
    // The file bound before is let go at once, so another copy may open it.
    connect(hoofdvenster_.get(), &menstart::nieuwbegonnen, this, [this] {
        volgbinding();
        meldstatus(nietopgeslagenstatus());
    });
}

// The evening tells what changed; every window, the file's status, the scoreboard page and the
// venue's pages follow from here, whoever made the change.
void toepassing::verbindavond() {
    toernooiavond& avond = gedeeld_.avond;
    avond.zetbuitenbron([this] {
        return toernooiavond::buitendelen{
            hoofdvenster_->huidigecompetitie(), gedeeld_.scorebordpad, {}, zaal_};
    });
    avond.zetbindingvolger([this] { return volgbinding(); });
    connect(&avond, &toernooiavond::gewijzigd, this, &toepassing::avondgewijzigd);
    // The live evening's clock, whichever window is open: a break ends and a rest runs out
    // without a result, also after a file with a running evening was opened.
    auto* tikker = new QTimer(this);
    tikker->setInterval(15000);
    connect(tikker, &QTimer::timeout, this, [this] { gedeeld_.avond.tik(); });
    tikker->start();
    connect(&avond, &toernooiavond::opgeslagen, this, [this](const schrijfuitkomst& u) {
        meldstatus(opslagstatus(gedeeld_.toernooipad, u, QTime::currentTime()));
        naschrijven(u);
    });
}

void toepassing::avondgewijzigd(const avondwijziging& w) {
    const toernooiavond& avond = gedeeld_.avond;
    if (w.wat == avondwijziging::instelling)
        return;
    if (w.heeft(avondwijziging::schema) || w.heeft(avondwijziging::rijen)) {
        if (avond.schema())
            gedeeld_.schema = avond.schema()->rijen;
        else
            gedeeld_.schema.reset();
        if (resultatenvenster_ && gedeeld_.schema)
            resultatenvenster_->vul(*gedeeld_.schema);
    }
    // A renamed team: results.dat shows the name as the grid does.
    if (w.heeft(avondwijziging::naam) && avond.schema())
        if (const schrijfuitkomst s = schrijfresultaten(map_.resultaten(), poulerijen(*avond.schema())); !s)
            toonmelding(hoofdvenster_.get(), s.fout());
    if (w.heeft(avondwijziging::schema))
        schemagewijzigd();
    else
        volgvensters();
    werkscorebordbij();
}

// What the main window's commands and changes ask for.
void toepassing::verbindhoofdvenster() {
    connect(hoofdvenster_.get(), &menstart::fataal, this, &toepassing::fataal);
    connect(hoofdvenster_.get(), &menstart::afgesloten, this, [this] { beeindig(0); });
    connect(hoofdvenster_.get(), &menstart::opslaangevraagd, this, &toepassing::toonopslaan);
    connect(hoofdvenster_.get(), &menstart::toernooiopslaangevraagd, this, [this] {
        // Ctrl+S: the bound file written whole now; without one, the save dialog for a tournament.
        if (volgbinding()) {
            herschrijfgebonden();
            return;
        }
        toonopslaan();
        const int type = opslaanvenster_->comfilter->findText(toernooifilter());
        if (type >= 0) {
            opslaanvenster_->comfilter->setCurrentIndex(type);
            Q_EMIT opslaanvenster_->comfilter->activated(type);
        }
    });
    connect(hoofdvenster_.get(), &menstart::uitprintengevraagd, this, &toepassing::toonprinter);
    connect(hoofdvenster_.get(), &menstart::schemagevraagd, this, &toepassing::genereer);
    connect(hoofdvenster_.get(), &menstart::invoerengevraagd, this, &toepassing::toonuitslagen);
    connect(hoofdvenster_.get(), &menstart::standgevraagd, this, &toepassing::toonstand);
    connect(hoofdvenster_.get(), &menstart::toernooigevraagd, this, &toepassing::opentoernooi);
    connect(hoofdvenster_.get(), &menstart::veldlijstengevraagd, this, &toepassing::drukveldlijsten);
    connect(hoofdvenster_.get(), &menstart::teamschemasgevraagd, this, &toepassing::drukteamschemas);
    connect(hoofdvenster_.get(), &menstart::standafdrukkengevraagd, this, &toepassing::drukstand);
    connect(hoofdvenster_.get(), &menstart::scorebordgevraagd, this, &toepassing::kiesscorebord);
    connect(hoofdvenster_.get(), &menstart::netwerkgevraagd, this, &toepassing::toonnetwerk);
    connect(hoofdvenster_.get(), &menstart::teamhernoemd, this, &toepassing::hernoem);
    connect(hoofdvenster_.get(), &menstart::eindrondegevraagd, this, &toepassing::tooneindrondeinstelling);
    connect(hoofdvenster_.get(), &menstart::schemaeindrondegevraagd, this, &toepassing::toonschemaeindronde);
    connect(hoofdvenster_.get(), &menstart::eindstandgevraagd, this, &toepassing::tooneindstand);
    connect(hoofdvenster_.get(), &menstart::terugtrekkengevraagd, this, &toepassing::toonterugtrekken);
    connect(hoofdvenster_.get(), &menstart::avondbeginnengevraagd, this, &toepassing::beginavond);
    connect(hoofdvenster_.get(), &menstart::veldengevraagd, this, &toepassing::toonvelden);
    // A bound file takes every change of the competition as it takes the results; several changes
    // in one event (a draw, an opened file) are written once.
    connect(hoofdvenster_.get(), &menstart::competitiegewijzigd, this, &toepassing::plancompetitie);
}

// A change of an option is a change of the competition.
void toepassing::verbindopties() {
    for (QLineEdit* vak : {optievenster_->txtduurwedstrijd, optievenster_->txtduurpauze,
                           optievenster_->txtbeginuur, optievenster_->txtbeginmin, optievenster_->txtuurpauze,
                           optievenster_->txtminpauze, optievenster_->txtpauze, optievenster_->txttoernooi})
        connect(vak, &QLineEdit::textChanged, this, &toepassing::plancompetitie);
    connect(optievenster_->chkmeerdaneen, &QCheckBox::toggled, this, &toepassing::plancompetitie);
    // The name heads the scoreboard and the venue's pages.
    connect(optievenster_->txttoernooi, &QLineEdit::editingFinished, this, [this] {
        werkscorebordbij();
        if (site)
            site->bijgewerkt();
    });
}

void toepassing::verbindbewaker() {
    // The bound file removed or moved away: said at once, before the next change fails.
    connect(&bewaker, &QFileSystemWatcher::fileChanged, this, [this] {
        if (volgbinding() && gedeeld_.avond.binding().weg()) {
            meldstatus(opslagstatus(gedeeld_.toernooipad,
                                    schrijfuitkomst::mislukt(gedeeld_.avond.binding().wegtekst()),
                                    QTime::currentTime()));
            bindingfout = true;
        }
        bewaakbestand();
    });
}

void toepassing::plancompetitie() {
    if (std::exchange(competitiegepland, true))
        return;
    QTimer::singleShot(0, this, [this] {
        competitiegepland = false;
        if (!volgbinding())
            return;
        toernooi nu = gedeeld_.avond.alstoernooi(false);
        if (nu == bewaardecompetitie)
            return;
        bewaardecompetitie = std::move(nu);
        // Told through the evening's opgeslagen().
        static_cast<void>(gedeeld_.avond.buitengewijzigd());
    });
}

void toepassing::onthoudcompetitie() {
    bewaardecompetitie = gedeeld_.avond.alstoernooi(false);
}

bool toepassing::magweg() {
    // A bound file has everything, unless its last write failed and fails again; without a
    // schedule and results nothing would be lost.
    QString tekst = QStringLiteral("Opslaan als toernooi?");
    if (volgbinding()) {
        if (!bindingfout)
            return true;
        const schrijfuitkomst u = gedeeld_.avond.binding().herschrijf();
        if (u) {
            bindingfout = false;
            return true;
        }
        tekst = u.fout() + QStringLiteral("\n\n") + tekst;
    } else if (!gedeeld_.avond.schema() && gedeeld_.avond.uitslag().empty()) {
        return true;
    }
    switch (vraagmetannuleren(hoofdvenster_.get(), tekst)) {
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
    const auto pad = kiesopslaanbestand(hoofdvenster_.get(), titel,
                                        toernooifilter() + QStringLiteral("|*.") + toernooiextensie());
    if (!pad)
        return false;
    const schrijfuitkomst u = bewaartoernooi(*pad);
    if (!u) {
        toonmelding(hoofdvenster_.get(), u.fout());
        return false;
    }
    return true;
}

void toepassing::naschrijven(const schrijfuitkomst& u) {
    bindingfout = !u;
    if (u || !gedeeld_.avond.binding().weg() || std::exchange(wegaangeboden, true))
        return;
    // Asked once: every later change fails the same way and the status line keeps saying so.
    // Asked after the change has gone everywhere else (standings, scoreboard), so the question
    // holds up nothing.
    QTimer::singleShot(0, this, [this, tekst = u.fout()] {
        if (!volgbinding() || !gedeeld_.avond.binding().weg())
            return;
        QWidget* ouder = QApplication::activeWindow() ? QApplication::activeWindow() : hoofdvenster_.get();
        if (vraag(ouder,
                  tekst + QStringLiteral("\nDe wijzigingen blijven in het programma.\n\nToernooi elders "
                                         "opslaan?")))
            bewaarelders(QStringLiteral("Toernooi elders opslaan"));
    });
}

void toepassing::bewaakbestand() {
    if (const QStringList oud = bewaker.files(); !oud.isEmpty())
        bewaker.removePaths(oud);
    if (volgbinding() && !gedeeld_.avond.binding().weg())
        bewaker.addPath(gedeeld_.toernooipad);
}

toepassing::~toepassing() {
    // The normal end (beeindig) has closed the file already and said so; here, with no window
    // left to tell, a failed whole write leaves the journal that keeps every change.
    if (volgbinding())
        static_cast<void>(gedeeld_.avond.binding().sluit());
    delete resultatenvenster_.data();
}

bool toepassing::eventFilter(QObject* object, QEvent* e) {
    // Compared as an object and read as a widget: the window's own destructor sends it events too,
    // when it is no longer a result (and a Hide no later than while it is still a widget).
    if (e->type() == QEvent::Hide && object == resultatenfilter)
        resultaatvak = static_cast<QWidget*>(object)->geometry();
    return QObject::eventFilter(object, e);
}

result* toepassing::resultatenvenster() const {
    return resultatenvenster_.data();
}

void toepassing::genereer() {
    const competitie c = hoofdvenster_->huidigecompetitie();
    generatieuitkomst uitkomst = stelschemaop(c, map_);
    // Results entered follow their matches; when some have none left, the user decides first,
    // and "Nee" leaves everything (boxes, grid, results.dat, results) as it was.
    std::optional<speelschema> nieuw;
    uitslagen behouden;
    if (uitkomst.gelukt) {
        nieuw = maakspeelschema(c, uitkomst.schema, uitkomst.sleutels);
        if (gedeeld_.avond.schema() && !gedeeld_.avond.uitslag().empty()) {
            overdracht o = draaguitslagenover(*gedeeld_.avond.schema(), gedeeld_.avond.uitslag(), *nieuw,
                                              gedeeld_.avond.punten());
            if (!o.verloren.empty() && !vraag(hoofdvenster_.get(), verliesvraag(o.verloren)))
                return;
            behouden = std::move(o.behouden);
        }
        // A withdrawn team stays withdrawn where the new schedule has it at the same place.
        if (gedeeld_.avond.schema())
            nieuw->teruggetrokken = draagterugtrekkingenover(*gedeeld_.avond.schema(), *nieuw);
        // results.dat keeps to the pool matches: its records have no room for the final round.
        if (const schrijfuitkomst s = schrijfresultaten(map_.resultaten(), poulerijen(*nieuw)); !s) {
            uitkomst.meldingen.append(s.fout());
            uitkomst.gelukt = false;
            uitkomst.schema.clear();
        }
    }
    if (uitkomst.gestart) {
        optievenster_->zetopties(uitkomst.genormaliseerd);
        maakresultaten().leeg();
    }
    for (const QString& melding : uitkomst.meldingen)
        toonmelding(hoofdvenster_.get(), melding);
    if (!uitkomst.gelukt)
        return;
    // The final round's cells show what the results carried over already tell; every window
    // follows the evening's notification.
    result& r = maakresultaten();
    gedeeld_.avond.zetschema(std::move(nieuw), std::move(behouden));
    toon(r);
    herschrijfgebonden(gedeeld_.avond.schema()->rijen.size() >= achtergrondvanaf);
    werkscorebordbij();
    // Past midnight is allowed (a night tournament), but said once.
    if (const auto e = eindevan(*gedeeld_.schema,
                                hoofdvenster_->huidigecompetitie().optie.duurwedstrijd.trimmed().toInt()))
        if (const QString w = middernachtwaarschuwing(*e); !w.isEmpty())
            toonmelding(hoofdvenster_.get(), w);
}

void toepassing::hernoem(int poule, int positie, const QString& oud, const QString& nieuw) {
    // The evening keeps the name everywhere and tells every window.
    gedeeld_.avond.hernoem(poule, positie, oud, nieuw);
}

void toepassing::schemagewijzigd() {
    // The schedule's end, once per schedule (not per result: a schedule can be long).
    eindestatus.clear();
    if (gedeeld_.avond.schema())
        if (const auto e = eindevan(gedeeld_.avond.schema()->rijen,
                                    hoofdvenster_->huidigecompetitie().optie.duurwedstrijd.trimmed().toInt()))
            eindestatus = eindetekst(*e);
    toonstatus();
    volgvensters();
}

void toepassing::volgvensters() {
    if (site)
        site->bijgewerkt();
    if (netwerkvenster_)
        netwerkvenster_->vernieuw();
    hoofdvenster_->werkuitslagenmenubij();
    vernieuweindvensters();
}

schrijfuitkomst toepassing::bewaartoernooi(const QString& pad) {
    volgbinding();
    const schrijfuitkomst u = gedeeld_.avond.binding().bind(pad);
    if (u) {
        gedeeld_.toernooipad = pad;
        bindingfout = wegaangeboden = false;
        onthoudcompetitie();
        meldstatus(opslagstatus(pad, u, QTime::currentTime()));
        onthoudrecent(pad);
    }
    return u;
}

bool toepassing::volgbinding() {
    if (gedeeld_.toernooipad.isEmpty() && gedeeld_.avond.binding().gebonden())
        gedeeld_.avond.binding().laatlos(); // its journal keeps the last changes for the next opening
    return gedeeld_.avond.binding().gebonden() && !gedeeld_.toernooipad.isEmpty();
}

void toepassing::herschrijfgebonden(bool opachtergrond) {
    if (!volgbinding())
        return;
    if (opachtergrond) {
        // The windows say it is stored once it is: the binding holds every later change until then.
        gedeeld_.avond.binding().herschrijfopachtergrond([this] {
            QMetaObject::invokeMethod(
                this, [this] { meldbestand(gedeeld_.avond.binding().uitkomst()); }, Qt::QueuedConnection);
        });
        onthoudcompetitie();
        return;
    }
    const schrijfuitkomst u = gedeeld_.avond.binding().herschrijf();
    meldstatus(opslagstatus(gedeeld_.toernooipad, u, QTime::currentTime()));
    onthoudcompetitie();
    naschrijven(u);
}

void toepassing::wachtopbestand() {
    meldbestand(gedeeld_.avond.binding().wacht());
}

void toepassing::meldbestand(const std::optional<schrijfuitkomst>& u) {
    if (!u)
        return;
    meldstatus(opslagstatus(gedeeld_.toernooipad, *u, QTime::currentTime()));
    naschrijven(*u);
}

void toepassing::meldstatus(const QString& tekst) {
    bestandsstatus = tekst;
    toonstatus();
    bewaakbestand();
}

void toepassing::vernieuweindvensters() {
    if (terugtrekvenster_ && terugtrekvenster_->isVisible())
        terugtrekvenster_->vernieuw();
}

std::optional<QString> toepassing::zeteindronde(const eindrondeinstelling& e) {
    // The evening puts the settings into the schedule; final-round results that no longer hold
    // are asked about first.
    const bool schema = gedeeld_.avond.schema() && !gedeeld_.avond.schema()->rijen.empty();
    std::optional<QString> fout = gedeeld_.avond.zeteindronde(
        e, optievenster_->waarden(), std::max(hoofdvenster_->huidigecompetitie().aantalvelden, 1),
        [this](const std::vector<verlorenuitslag>& weg) {
            return vraag(eindrondevenster_.get(), verliesvraag(weg.size()));
        });
    if (!fout && schema)
        maakresultaten();
    return fout;
}

void toepassing::tooneindrondeinstelling() {
    if (!eindrondevenster_)
        eindrondevenster_ =
            std::make_unique<frmeindronde>([this](const eindrondeinstelling& e) { return zeteindronde(e); });
    eindrondevenster_->zet(gedeeld_.avond.schema() ? gedeeld_.avond.schema()->eindronde
                                                   : gedeeld_.avond.volgendeeindronde());
    toon(*eindrondevenster_);
}

void toepassing::toonschemaeindronde() {
    if (!schemaeindrondevenster_) {
        schemaeindrondevenster_ = std::make_unique<frmschemaeindronde>(gedeeld_);
        schemaeindrondevenster_->move(hoofdvenster_->geometry().topLeft() + QPoint(120, 60));
        connect(schemaeindrondevenster_.get(), &frmschemaeindronde::afdrukkengevraagd, this,
                &toepassing::drukeindronde);
        // Settled where the standings are, which then show the order drawn.
        connect(schemaeindrondevenster_.get(), &frmschemaeindronde::gelijklotengevraagd, this, [this] {
            toonstand();
            standvenster_->comlotgelijk->click();
        });
    }
    schemaeindrondevenster_->vernieuw();
    toon(*schemaeindrondevenster_);
}

void toepassing::tooneindstand() {
    if (!eindstandvenster_) {
        eindstandvenster_ = std::make_unique<frmeindstand>(gedeeld_);
        connect(eindstandvenster_.get(), &frmeindstand::afdrukkengevraagd, this, &toepassing::drukeindstand);
        eindstandvenster_->move(hoofdvenster_->geometry().topLeft() + QPoint(160, 100));
    }
    eindstandvenster_->vernieuw();
    toon(*eindstandvenster_);
}

void toepassing::beginavond() {
    if (const uitkomst u = gedeeld_.avond.stap({0, verloopsoort::begin}); !u) {
        toonmelding(hoofdvenster_.get(), u.fout());
        return;
    }
    toonvelden();
}

void toepassing::toonvelden() {
    if (!veldenvenster_) {
        veldenvenster_ = std::make_unique<frmvelden>(gedeeld_);
        veldenvenster_->move(hoofdvenster_->geometry().topLeft() + QPoint(140, 80));
    }
    gedeeld_.avond.tik(); // the clock as it stands now
    veldenvenster_->vernieuw();
    toon(*veldenvenster_);
}

void toepassing::toonterugtrekken() {
    if (!terugtrekvenster_)
        terugtrekvenster_ = std::make_unique<frmterugtrekken>(
            gedeeld_, [this](int poule, int team, const uitslag& score) -> std::optional<QString> {
                // One step of the entry window, so Ctrl+Z there takes it back; the window shows it.
                frmuitslagen& w = maakinvoer();
                if (std::optional<QString> fout = w.trekterug(poule, team, score))
                    return fout;
                toon(w);
                return std::nullopt;
            });
    terugtrekvenster_->vernieuw();
    toon(*terugtrekvenster_);
}

void toepassing::drukeindstand() {
    if (schemavooruitvoer())
        drukstukaf(eindstandvenster_ ? static_cast<QWidget*>(eindstandvenster_.get()) : hoofdvenster_.get(),
                   mettoernooi(eindstandstuk(gedeeld_.avond)));
}

void toepassing::drukeindronde() {
    if (schemavooruitvoer())
        drukstukaf(schemaeindrondevenster_ ? static_cast<QWidget*>(schemaeindrondevenster_.get())
                                           : hoofdvenster_.get(),
                   mettoernooi(eindrondestuk(gedeeld_.avond)));
}

drukstuk toepassing::mettoernooi(drukstuk stuk) const {
    stuk.teken = metvoet(std::move(stuk.teken), toernooiregel(optievenster_->txttoernooi->text(), vandaag()));
    return stuk;
}

const speelschema* toepassing::schemavooruitvoer() {
    if (gedeeld_.avond.schema() && !gedeeld_.avond.schema()->rijen.empty())
        return &*gedeeld_.avond.schema();
    toonmelding(hoofdvenster_.get(),
                QStringLiteral("Er is nog geen schema. Maak eerst een schema met \"Schema genereren\"."));
    return nullptr;
}

void toepassing::drukveldlijsten() {
    if (schemavooruitvoer())
        drukstukaf(hoofdvenster_.get(), mettoernooi(veldlijstenstuk(gedeeld_.avond)));
}

void toepassing::drukteamschemas() {
    if (schemavooruitvoer())
        drukstukaf(hoofdvenster_.get(), mettoernooi(teamschemasstuk(gedeeld_.avond)));
}

void toepassing::drukstand() {
    if (schemavooruitvoer())
        drukstukaf(hoofdvenster_.get(), mettoernooi(standstuk(gedeeld_.avond, QTime::currentTime())));
}

void toepassing::kiesscorebord() {
    const auto pad = kiesopslaanbestand(hoofdvenster_.get(), QStringLiteral("Scorebord"),
                                        QStringLiteral("Webpagina (*.html)|*.html"));
    if (!pad)
        return;
    // A path the tournament file could not keep is not taken: the file would no longer be written.
    if (const QString f = scorebordfout(*pad); !f.isEmpty()) {
        toonmelding(hoofdvenster_.get(),
                    bestandsfout(QStringLiteral("scorebord"), *pad, QStringLiteral("gekozen"), f));
        return;
    }
    // Written at once, so the screen in the room has its page before the next result (before the
    // first schedule a page without matches). As with the tournament file, a page that cannot be
    // written is said at once and not taken; the page chosen before (if any) stays.
    const QTime nu = QTime::currentTime();
    const schrijfuitkomst u = schrijfscorebord(*pad, nu);
    if (!u) {
        toonmelding(hoofdvenster_.get(), u.fout());
        return;
    }
    gedeeld_.scorebordpad = *pad;
    gedeeld_.scorebordgekozen = true;
    meldscorebord(scorebordstatus(*pad, u, nu));
    // Told through the evening's opgeslagen().
    static_cast<void>(gedeeld_.avond.buitengewijzigd());
}

// Whole or not at all.
schrijfuitkomst toepassing::schrijfscorebord(const QString& pad, const QTime& tijd) {
    static const speelschema leeg;
    // Once the evening runs, the page on disk shows what is on the fields too (no team links:
    // a page read from disk has no server behind it).
    const std::optional<bordlive> live = bordlivevan(gedeeld_.avond, false);
    return wp::schrijfscorebord(
        pad, gedeeld_.avond.schema() ? *gedeeld_.avond.schema() : leeg, gedeeld_.avond.uitslag(),
        gedeeld_.avond.punten(), QStringLiteral("om ") + tijd.toString(QStringLiteral("HH:mm")),
        toernooiregel(optievenster_->txttoernooi->text(), vandaag()), live ? &*live : nullptr);
}

// After every change of schedule, results or points. A failure is told in the windows' status
// line, never in a message box, as it may come with every result typed. A page named by an opened
// file is written only where this program wrote one before.
void toepassing::werkscorebordbij() {
    if (gedeeld_.scorebordpad.isEmpty() || !gedeeld_.avond.schema())
        return;
    if (!gedeeld_.scorebordgekozen)
        if (const QString f = vreemdscorebord(gedeeld_.scorebordpad); !f.isEmpty()) {
            meldscorebord(f + QStringLiteral(" Kies \"Scorebord...\" om een plek te kiezen."));
            return;
        }
    const QTime nu = QTime::currentTime();
    meldscorebord(scorebordstatus(gedeeld_.scorebordpad, schrijfscorebord(gedeeld_.scorebordpad, nu), nu));
}

void toepassing::meldscorebord(const QString& tekst) {
    scorebordmelding = tekst;
    toonstatus();
}

void toepassing::toonstatus() {
    if (invoervenster_)
        geefstatus(*invoervenster_);
    if (standvenster_)
        geefstatus(*standvenster_);
}

void toepassing::opentoernooi(const QString& pad) {
    volgbinding();
    leesuitkomst<toernooi> l = gedeeld_.avond.binding().open(pad);
    if (!l) {
        if (!gedeeld_.avond.binding().gebonden())
            gedeeld_.toernooipad.clear();
        toonmelding(hoofdvenster_.get(), l.fout());
        return;
    }
    toernooi t = std::move(l).waarde();
    const QStringList ingekort = kortteamnamenin(t);
    // results.dat first: when it cannot be written, nothing else has changed yet.
    if (t.schema) {
        if (const schrijfuitkomst s = schrijfresultaten(map_.resultaten(), poulerijen(*t.schema)); !s) {
            gedeeld_.avond.binding().laatlos();
            gedeeld_.toernooipad.clear();
            toonmelding(hoofdvenster_.get(), s.fout());
            return;
        }
    }
    hoofdvenster_->toonwedstrijd(t.wedstrijd);
    for (const QString& m : ingekort)
        toonmelding(hoofdvenster_.get(), m);
    if (!gedeeld_.avond.binding().openmelding().isEmpty())
        toonmelding(hoofdvenster_.get(), gedeeld_.avond.binding().openmelding());
    gedeeld_.toernooipad = pad;
    bindingfout = wegaangeboden = false;
    // The file's scoreboard page, if it names one (else the one of this run stays).
    if (!t.scorebord.isEmpty() && t.scorebord != gedeeld_.scorebordpad) {
        gedeeld_.scorebordpad = t.scorebord;
        gedeeld_.scorebordgekozen = false;
    }
    gedeeld_.bestandgeopend = true;
    if (t.schema)
        maakresultaten().show();
    else if (resultatenvenster_)
        resultatenvenster_->leeg();
    zaal_ = t.zaal;
    // Every window follows the evening's notification.
    gedeeld_.avond.neemover(std::move(t));
    meldstatus(geopendstatus(pad, QTime::currentTime()));
    onthoudrecent(pad);
    onthoudcompetitie();
    // Served when the program stopped (a crash, a quit): offered again, on the same address and
    // port, with the same links.
    if (zaal_.bezig && !zaal_.verificaties.isEmpty()) {
        if (vraag(hoofdvenster_.get(),
                  QStringLiteral("Dit toernooi werd op het netwerk van de zaal gediend (%1, "
                                 "poort %2). Het netwerk weer starten, met dezelfde links?")
                      .arg(zaal_.adres)
                      .arg(zaal_.poort))) {
            toonnetwerk();
            netwerkvenster_->start(zaal_.adres, zaal_.poort);
        } else {
            // Declined: not asked again at the next opening.
            zaal_.bezig = false;
            static_cast<void>(gedeeld_.avond.buitengewijzigd()); // its outcome goes to the status line
        }
    }
}

void toepassing::zaalgestart(bool aan) {
    if (gedeeld_.toernooipad.isEmpty() || !site || !server)
        return;
    if (aan) {
        schrijfuitkomst bewaard;
        zaal_ = neemzaalcodes(site->codes(), zaal_,
                              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                              gedeeld_.toernooipad, server->adres().toString(), server->poort(), bewaard);
        if (!bewaard)
            toonmelding(hoofdvenster_.get(), bewaard.fout());
    } else {
        zaal_.bezig = false;
    }
    static_cast<void>(gedeeld_.avond.buitengewijzigd()); // its outcome goes to the status line
}

void toepassing::zaalcodesvernieuwd() {
    if (gedeeld_.toernooipad.isEmpty() || !site)
        return;
    schrijfuitkomst bewaard;
    zaal_ = nieuwezaalcodes(site->codes(), zaal_,
                            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                            gedeeld_.toernooipad, bewaard);
    if (!bewaard)
        toonmelding(hoofdvenster_.get(), bewaard.fout());
    static_cast<void>(gedeeld_.avond.buitengewijzigd()); // its outcome goes to the status line
}

// Until the file has a state of its own, a new window keeps its own first line.
template <typename W> void toepassing::geefstatus(W& w) {
    if (!bestandsstatus.isEmpty())
        w.status().zetopslag(bestandsstatus);
    w.status().zetscorebord(scorebordmelding);
    w.status().zeteinde(eindestatus);
}

template <typename W, typename F>
W& toepassing::statusvenster(std::unique_ptr<W>& w, int afstand, F verbind) {
    if (!w) {
        w = std::make_unique<W>(gedeeld_);
        w->move(hoofdvenster_->geometry().topLeft() + QPoint(afstand, afstand));
        verbind(*w);
        geefstatus(*w);
    }
    return *w;
}

frmuitslagen& toepassing::maakinvoer() {
    // The window follows the evening by itself.
    return statusvenster(invoervenster_, 40, [](frmuitslagen&) {});
}

frmstand& toepassing::maakstand() {
    return statusvenster(standvenster_, 80, [this](frmstand& w) { w.zetgenerator(generator_); });
}

void toepassing::toonuitslagen() {
    toon(maakinvoer());
}

void toepassing::toonstand() {
    toon(maakstand());
}

result& toepassing::maakresultaten() {
    if (!resultatenvenster_) {
        resultatenvenster_ = new result(gedeeld_);
        // Made anew after the user closed it: back at the size and place it had then.
        if (resultaatvak.isValid())
            resultatenvenster_->setGeometry(resultaatvak);
        resultatenvenster_->installEventFilter(this);
        resultatenfilter = resultatenvenster_.data();
        connect(resultatenvenster_, &result::printgevraagd, this, &toepassing::druklijst);
        connect(resultatenvenster_, &result::opslaangevraagd, this, &toepassing::toonopslaan);
        connect(resultatenvenster_, &result::selecterengevraagd, this, &toepassing::toonquery);
    }
    return *resultatenvenster_;
}

void toepassing::toonopslaan() {
    if (!opslaanvenster_) {
        opslaanvenster_ = std::make_unique<frmopslaan>([this] { return hoofdvenster_->huidigecompetitie(); },
                                                       [this] { return map_; });
        opslaanvenster_->zettoernooibewaarder([this](const QString& pad) { return bewaartoernooi(pad); });
        const auto geenschema = [](const QString& pad) {
            return schrijfuitkomst::mislukt(QStringLiteral("Er is nog geen schema om in %1 te zetten.")
                                                .arg(QDir::toNativeSeparators(pad)));
        };
        opslaanvenster_->zetcsvbewaarder([this, geenschema](const QString& pad, csvvorm vorm) {
            if (!gedeeld_.avond.schema())
                return geenschema(pad);
            return schrijfschemacsv(pad, *gedeeld_.avond.schema(), gedeeld_.avond.uitslag(), vorm);
        });
        opslaanvenster_->zetexcelbewaarder([this, geenschema](const QString& pad) {
            if (!gedeeld_.avond.schema())
                return geenschema(pad);
            return schrijfexcel(pad, *gedeeld_.avond.schema(), gedeeld_.avond.uitslag(),
                                gedeeld_.avond.punten());
        });
    }
    toon(*opslaanvenster_);
}

void toepassing::toonquery() {
    if (!queryvenster_)
        queryvenster_ = std::make_unique<frmquery>([this] { return hoofdvenster_->huidigecompetitie(); },
                                                   [this](selectiekolom kolom, const QString& waarde) {
                                                       if (resultatenvenster_)
                                                           resultatenvenster_->toonselectie(kolom, waarde);
                                                   });
    toon(*queryvenster_);
}

void toepassing::toonprinter() {
    if (!printvenster_)
        printvenster_ =
            std::make_unique<frmprinter>(gedeeld_, [this] { return hoofdvenster_->huidigecompetitie(); });
    toon(*printvenster_);
}

void toepassing::druklijst() {
    if (resultatenvenster_)
        wp::druklijst(resultatenvenster_, resultatenvenster_->printrijen(),
                      toernooiregel(optievenster_->txttoernooi->text(), vandaag()));
}

void toepassing::zeteinde(eindefunctie e) {
    einde = std::move(e);
}

int toepassing::start() {
    if (const uitkomst u = hoofdvenster_->startvolgorde(); !u) {
        meldfout(u.fout());
        return 1;
    }
    hoofdvenster_->show();
    return 0;
}

void toepassing::meldfout(const QString& tekst) {
    std::fprintf(stderr, "wedstrijdplanner: %s\n", tekst.toLocal8Bit().constData());
    std::fflush(stderr);
    toonmelding(hoofdvenster_.get(), tekst);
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
        if (const schrijfuitkomst u = gedeeld_.avond.binding().sluit(); !u) {
            std::fprintf(stderr, "wedstrijdplanner: %s\n", u.fout().toLocal8Bit().constData());
            std::fflush(stderr);
        }
    // Every window goes at once, whatever it holds; nothing is asked.
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    einde(status);
}

schrijfuitkomst toepassing::netwerkuitslag(const netwerkinvoer& n) {
    // The entry window's path: the same store, the same journal line, every window following.
    if (!gedeeld_.avond.schema())
        return {};
    const leesuitkomst<avondinvoer> g = gedeeld_.avond.netwerkuitslag(n);
    if (!g)
        return schrijfuitkomst::mislukt(g.fout());
    return g->opslag;
}

void toepassing::toonnetwerk() {
    if (!netwerkvenster_) {
        netwerkbron = std::make_unique<toepassingsbron>(*this);
        site = std::make_unique<zaalsite>(*netwerkbron);
        server = std::make_unique<zaalserver>(
            [this](const httpverzoek& v, const QHostAddress& a) { return site->behandel(v, a); });
        netwerkvenster_ = std::make_unique<frmnetwerk>(gedeeld_, *site, *server);
        netwerkvenster_->zettoernooiregel(
            [this] { return toernooiregel(optievenster_->txttoernooi->text(), vandaag()); });
        site->bijnietopgeslagen = [this] { netwerkvenster_->vernieuw(); };
        connect(netwerkvenster_.get(), &frmnetwerk::gestart, this, &toepassing::zaalgestart);
        connect(netwerkvenster_.get(), &frmnetwerk::codesvernieuwd, this, &toepassing::zaalcodesvernieuwd);
        netwerkvenster_->move(hoofdvenster_->geometry().topLeft() + QPoint(120, 60));
    }
    netwerkvenster_->vernieuw();
    toon(*netwerkvenster_);
}

} // namespace wp
