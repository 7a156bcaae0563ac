#include "toepassing.h"

#include "besturingen.h"
#include "frmopslaan.h"
#include "frmopties.h"
#include "frmprinter.h"
#include "frmquery.h"
#include "generatie.h"
#include "melding.h"
#include "menstart.h"
#include "printer.h"
#include "result.h"

#include <QApplication>

#include <cstdio>

namespace wp {

toepassing::toepassing(werkmap map, QObject* ouder)
    : QObject(ouder), werkmapje(std::move(map)), optiedialoog(std::make_unique<frmopties>(werkmapje)),
      venster(std::make_unique<menstart>(toestand, werkmapje, *optiedialoog, lot)),
      einde([](int status) { QCoreApplication::exit(status); }) {
    connect(venster.get(), &menstart::fataal, this, &toepassing::fataal);
    connect(venster.get(), &menstart::afgesloten, this, [this] { beeindig(0); });
    connect(venster.get(), &menstart::opslaangevraagd, this, &toepassing::toonopslaan);
    connect(venster.get(), &menstart::uitprintengevraagd, this, &toepassing::toonprinter);
    connect(venster.get(), &menstart::schemagevraagd, this, &toepassing::genereer);
}

toepassing::~toepassing() { delete resultaten.data(); }

result* toepassing::resultatenvenster() const { return resultaten.data(); }

void toepassing::genereer() {
    generatieuitkomst uitkomst = wp::genereer(venster->huidigecompetitie(), werkmapje);
    if (uitkomst.gestart) {
        optiedialoog->zetopties(uitkomst.genormaliseerd);
        maakresultaten().leeg();
    }
    for (const QString& melding : uitkomst.meldingen)
        toonmelding(venster.get(), melding);
    if (!uitkomst.gelukt)
        return;
    toestand.schema = std::move(uitkomst.schema);
    result& r = maakresultaten();
    r.vul(*toestand.schema);
    r.show();
    r.raise();
    r.activateWindow();
}

result& toepassing::maakresultaten() {
    if (!resultaten) {
        resultaten = new result(toestand);
        connect(resultaten, &result::printgevraagd, this, &toepassing::druklijst);
        connect(resultaten, &result::opslaangevraagd, this, &toepassing::toonopslaan);
        connect(resultaten, &result::selecterengevraagd, this, &toepassing::toonquery);
    }
    return *resultaten;
}

void toepassing::toonopslaan() {
    if (!opslaan)
        opslaan = std::make_unique<frmopslaan>([this] { return venster->huidigecompetitie(); },
                                               [this] { return werkmapje; });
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
        wp::druklijst(resultaten, resultaten->printrijen());
}

void toepassing::zeteinde(eindefunctie e) { einde = std::move(e); }

int toepassing::start() {
    if (const QString fout = venster->startvolgorde(); !fout.isEmpty()) {
        meldfout(fout);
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
    // Every window goes at once, whatever it holds; nothing is asked.
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    einde(status);
}

} // namespace wp
