#include "zaal/zaalbestand.h"

#include "basis/klok.h"
#include "tekenen/toernooiregel.h"

namespace wp {

zaalbestand::zaalbestand() {
    avond_.zetbuitenbron([this] {
        return toernooiavond::buitendelen{buiten_.wedstrijd, buiten_.scorebord, buiten_.teruggetrokken};
    });
}

uitkomst zaalbestand::open(const QString& pad) {
    leesuitkomst<toernooi> l = avond_.binding().open(pad);
    if (!l)
        return uitkomst::mislukt(l.fout());
    toernooi t = std::move(l).waarde();
    buiten_.wedstrijd = t.wedstrijd;
    buiten_.scorebord = t.scorebord;
    buiten_.teruggetrokken = t.teruggetrokken;
    avond_.neemover(std::move(t));
    return {};
}

schrijfuitkomst zaalbestand::sluit() {
    return avond_.binding().sluit();
}

schrijfuitkomst zaalbestand::bewaar(const netwerkinvoer& n) {
    if (!avond_.schema())
        return {};
    // The history entry goes into the journal with the result, so a crash keeps it too.
    const leesuitkomst<avondinvoer> g = avond_.netwerkuitslag(n);
    laatste_ = g ? g->opslag : schrijfuitkomst::mislukt(g.fout());
    return laatste_;
}

QString zaalbestand::toernooiregel() const {
    return wp::toernooiregel(buiten_.wedstrijd.optie.toernooi, vandaag());
}

} // namespace wp
