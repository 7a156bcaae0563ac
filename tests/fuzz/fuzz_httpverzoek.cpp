// The venue server's request reader over any bytes, then the site's answer to what it read: the
// reader never takes more than it was given nor a body beyond its bound, and no request reaches
// a file or crashes a page.
#include "zaal/zaalsite.h"
#include "zaalserver/httpverzoek.h"

#include <cstddef>
#include <cstdint>

namespace {

class leegbron : public wp::zaalbron {
public:
    const wp::toernooiavond& avond() const override { return a; }
    wp::schrijfuitkomst bewaar(const wp::netwerkinvoer&) override { __builtin_trap(); }

private:
    wp::toernooiavond a;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t lengte) {
    using namespace wp;
    static leegbron bron;
    static zaalsite site(bron);
    const QByteArray buffer(reinterpret_cast<const char*>(data), qsizetype(lengte));
    const verzoeklezing l = leesverzoek(buffer);
    if (l.toestand == verzoeklezing::stand::klaar) {
        if (l.gebruikt > buffer.size() || l.verzoek.lijf.size() > lijfgrens || !l.verzoek.pad.startsWith('/'))
            __builtin_trap();
        const httpantwoord a = site.behandel(l.verzoek, QHostAddress::LocalHost);
        if (a.status < 200 || a.status > 599)
            __builtin_trap();
    } else if (l.toestand == verzoeklezing::stand::fout && (l.status < 400 || l.status > 599)) {
        __builtin_trap();
    }
    return 0;
}
