#include "zaal/zaalbestand.h"

namespace wp {

zaalbestand::zaalbestand()
    : binding([this](bool metschema) {
          toernooi k{t.wedstrijd, t.punten, std::nullopt, {}, {}};
          if (metschema) {
              k.schema = t.schema;
              k.uitslag = t.uitslag;
              k.netwerk = t.netwerk;
          }
          return k;
      }) {}

QString zaalbestand::open(const QString& pad) {
    leesuitkomst<toernooi> l = binding.open(pad);
    if (!l)
        return l.fout();
    t = std::move(l).waarde();
    return {};
}

schrijfuitkomst zaalbestand::sluit() {
    return binding.sluit();
}

const speelschema* zaalbestand::schema() const {
    return t.schema ? &*t.schema : nullptr;
}

const uitslagen& zaalbestand::uitslag() const {
    return t.uitslag;
}

puntentelling zaalbestand::punten() const {
    return t.punten;
}

const netwerkgeschiedenis& zaalbestand::geschiedenis() const {
    return t.netwerk;
}

schrijfuitkomst zaalbestand::bewaar(const netwerkinvoer& n) {
    zetuitslag(t.uitslag, n.sleutel, n.score);
    t.netwerk.push_back(n);
    const std::vector<wedstrijdsleutel> gewijzigd{n.sleutel};
    laatsteuitkomst = binding.wijzig(t.schema, t.uitslag, &gewijzigd);
    return laatsteuitkomst;
}

} // namespace wp
