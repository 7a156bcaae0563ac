/*
 * Holds one tournament in memory and hands each network result on to the file binding. open comes
 * first and fills the content; the read methods then answer from it, and bewaar changes schedule,
 * results and history in memory before the binding writes them. The binding composes the file from
 * that same content through the callback it gets in the constructor.
 */
#include "zaal/zaalbestand.h"

#include "basis/klok.h"
#include "tekenen/toernooiregel.h"
#include "zaal/zaalinvoer.h"

namespace wp {

zaalbestand::zaalbestand()
    : binding([this](bool metschema) {
          const toernooi& t = inhoud_;
          return samengesteld(
              {t.wedstrijd, t.punten, t.schema, t.uitslag, t.netwerk, t.teruggetrokken, t.scorebord},
              metschema);
      }) {}

uitkomst zaalbestand::open(const QString& pad) {
    leesuitkomst<toernooi> l = binding.open(pad);
    if (!l)
        return uitkomst::mislukt(l.fout());
    // Replaced only after a successful read, so a failed open leaves the content as it was.
    inhoud_ = std::move(l).waarde();
    return {};
}

schrijfuitkomst zaalbestand::sluit() {
    return binding.sluit();
}

const speelschema* zaalbestand::schema() const {
    return inhoud_.schema ? &*inhoud_.schema : nullptr;
}

const uitslagen& zaalbestand::uitslag() const {
    return inhoud_.uitslag;
}

puntentelling zaalbestand::punten() const {
    return inhoud_.punten;
}

const netwerkgeschiedenis& zaalbestand::geschiedenis() const {
    return inhoud_.netwerk;
}

schrijfuitkomst zaalbestand::bewaar(const netwerkinvoer& n) {
    if (!inhoud_.schema)
        return {};
    const leesuitkomst<std::vector<wedstrijdsleutel>> gewijzigd =
        voernetwerkin(*inhoud_.schema, inhoud_.uitslag, inhoud_.punten, inhoud_.netwerk, n);
    // A refusal is kept as the last outcome too, and the binding is not called.
    if (!gewijzigd)
        return laatste_ = schrijfuitkomst::mislukt(gewijzigd.fout());
    // The history entry goes into the journal with the result, so a crash keeps it too.
    laatste_ = binding.wijzig(inhoud_.schema, inhoud_.uitslag, &*gewijzigd, &inhoud_.netwerk);
    return laatste_;
}

QString zaalbestand::toernooiregel() const {
    return wp::toernooiregel(inhoud_.wedstrijd.optie.toernooi, vandaag());
}

} // namespace wp
