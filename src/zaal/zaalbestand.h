#pragma once
// The tournament file as the command line serves it: opened and bound as the program binds it
// (lock, journal, whole writes), every result from the network stored and journalled at once.
#include "bestanden/toernooibestand.h"
#include "bestanden/toernooibinding.h"
#include "zaal/zaalsite.h"

namespace wp {

class zaalbestand : public zaalbron {
public:
    zaalbestand();
    // Opens and binds `pad`; the message says why not.
    uitkomst open(const QString& pad);
    // What opening had to tell besides (a damaged journal's lines kept aside); empty when nothing.
    const QString& openmelding() const { return binding.openmelding(); }
    // Writes the whole file and lets go.
    schrijfuitkomst sluit();
    // The outcome of the last store, for the command line to report.
    const schrijfuitkomst& laatste() const { return laatste_; }
    const toernooi& inhoud() const { return inhoud_; }

    const speelschema* schema() const override;
    const uitslagen& uitslag() const override;
    puntentelling punten() const override;
    const netwerkgeschiedenis& geschiedenis() const override;
    schrijfuitkomst bewaar(const netwerkinvoer& n) override;
    QString toernooiregel() const override;

private:
    toernooi inhoud_;
    toernooibinding binding;
    schrijfuitkomst laatste_;
};

} // namespace wp
