#include "zaal/zaalbestand.h"

#include "schema/uitslaginvoer.h"

namespace wp {

zaalbestand::zaalbestand()
    : binding([this](bool metschema) {
          toernooi k{t.wedstrijd, t.punten, std::nullopt, {}, {}};
          k.teruggetrokken = teruggetrokkenvan(t);
          k.scorebord = t.scorebord;
          if (metschema) {
              k.schema = t.schema;
              k.uitslag = t.uitslag;
              k.netwerk = t.netwerk;
          }
          return k;
      }) {}

uitkomst zaalbestand::open(const QString& pad) {
    leesuitkomst<toernooi> l = binding.open(pad);
    if (!l)
        return uitkomst::mislukt(l.fout());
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
    if (!t.schema)
        return {};
    const leesuitkomst<invoergevolg> g = voerin(*t.schema, t.uitslag, t.punten, {{n.sleutel, n.score}});
    if (!g)
        return laatsteuitkomst = schrijfuitkomst::mislukt(g.fout());
    t.netwerk.push_back(n);
    std::vector<wedstrijdsleutel> gewijzigd{n.sleutel};
    for (const verlorenuitslag& v : g->vervallen)
        gewijzigd.push_back(v.sleutel);
    laatsteuitkomst = binding.wijzig(t.schema, t.uitslag, &gewijzigd);
    return laatsteuitkomst;
}

} // namespace wp
