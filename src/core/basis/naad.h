#pragma once
// Test seams: a function the program calls instead of its own behaviour once a test (or the
// command line) has installed one. Empty means the program's own behaviour.
#include <utility>

namespace wp {

// The one installed function of type F; `Soort` tells apart two seams of the same type.
template <typename F, typename Soort = F> struct naad {
    static F& huidig() {
        static F f;
        return f;
    }
    // Installs `nieuw` and returns the previous one, to be put back later.
    static F zet(F nieuw) { return std::exchange(huidig(), std::move(nieuw)); }
};

// Installs a function through `zet` (a seam's setter) while it lives, then puts back the one
// that was there before.
template <typename F> class naadwissel {
public:
    naadwissel(F (*zet)(F), F f) : zetter(zet), vorige(zet(std::move(f))) {}
    ~naadwissel() { zetter(std::move(vorige)); }
    naadwissel(const naadwissel&) = delete;
    naadwissel& operator=(const naadwissel&) = delete;

private:
    F (*zetter)(F);
    F vorige;
};

} // namespace wp
