#include "toepassing.h"

#include "frmopties.h"
#include "melding.h"
#include "menstart.h"

#include <QApplication>

#include <cstdio>

namespace wp {

toepassing::toepassing(werkmap map, QObject* ouder)
    : QObject(ouder), werkmapje(std::move(map)),
      opties(std::make_unique<frmopties>(werkmapje)),
      venster(std::make_unique<menstart>(toestand, werkmapje, *opties, lot)),
      einde([](int status) { QCoreApplication::exit(status); }) {
    connect(venster.get(), &menstart::fataal, this, &toepassing::fataal);
    connect(venster.get(), &menstart::afgesloten, this, [this] { beeindig(0); });
    // The windows of others are connected here as they arrive.
    connect(venster.get(), &menstart::opslaangevraagd, this, [] {});
    connect(venster.get(), &menstart::uitprintengevraagd, this, [] {});
    connect(venster.get(), &menstart::schemagevraagd, this, [] {});
}

toepassing::~toepassing() = default;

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
