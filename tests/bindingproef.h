#pragma once
// What the program holds, for the tests of the tournament file's binding: the binding asks it for
// its state, without schedule and results when it compares the rest.
#include "bestanden/toernooibestand.h"
#include "bestanden/toernooibinding.h"

namespace wp::proef {

struct bindingprogramma {
    toernooi t;
    toernooibinding binding{[this](bool metschema) {
        toernooi k = t;
        if (!metschema) {
            k.schema.reset();
            k.uitslag.clear();
        }
        return k;
    }};
};

} // namespace wp::proef
