// What one request costs the venue's site on the largest tournament (67,914 matches, every
// second one played), in the process, without the network: a field's page, and a result sent
// for that field's first open match (its check, the store in the evening and the answer).
#include "bankmain.h"
#include "grootstecompetitie.h"
#include "zaal/zaalsite.h"

#include <QCoreApplication>
#include <QHostAddress>

#include <memory>

namespace {

using namespace wp;

class bankbron : public zaalbron {
public:
    toernooiavond avond_;
    const toernooiavond& avond() const override { return avond_; }
    schrijfuitkomst bewaar(const netwerkinvoer& n) override {
        const leesuitkomst<avondinvoer> g = avond_.netwerkuitslag(n);
        return g ? g->opslag : schrijfuitkomst::mislukt(g.fout());
    }
};

bankbron& bron() {
    static std::unique_ptr<bankbron> b = [] {
        auto uit = std::make_unique<bankbron>();
        toernooi t = bank::gespeeld(bank::grootste(), 2);
        uit->avond_.zetschema(std::move(t.schema), std::move(t.uitslag));
        return uit;
    }();
    return *b;
}

httpverzoek veldvraag(zaalsite& site, int veld) {
    httpverzoek v;
    v.methode = "GET";
    v.pad = "/veld/" + QByteArray::number(veld);
    v.query = "code=" + site.codes().code(veld).toLatin1();
    return v;
}

void veldpagina(benchmark::State& state) {
    bankbron& b = bron();
    zaalsite site(b);
    const httpverzoek v = veldvraag(site, 3);
    for (auto _ : state) {
        const httpantwoord a = site.behandel(v, QHostAddress::LocalHost);
        if (a.status != 200)
            state.SkipWithError("field page refused");
        benchmark::DoNotOptimize(a.lijf.data());
    }
}

void uitslagsturen(benchmark::State& state) {
    bankbron& b = bron();
    zaalsite site(b);
    // Field 3's phone sends its matches without a result one by one, as the evening goes.
    std::vector<int> open;
    for (const std::size_t i : b.avond().veldwedstrijden(3))
        if (!b.avond().overzicht()[i].score)
            open.push_back(b.avond().overzicht()[i].nr);
    const QByteArray code = site.codes().code(3).toLatin1();
    std::size_t k = 0;
    for (auto _ : state) {
        if (k >= open.size()) {
            state.SkipWithError("no open match left");
            break;
        }
        httpverzoek v;
        v.methode = "POST";
        v.pad = "/uitslag";
        v.koppen = {{"content-type", "application/x-www-form-urlencoded"}};
        v.lijf = "code=" + code + "&nr=" + QByteArray::number(open[k]) +
                 "&score1=21&score2=" + QByteArray::number(qulonglong(k % 20)) + "&id=bank" +
                 QByteArray::number(qulonglong(k)).rightJustified(8, '0');
        ++k;
        const httpantwoord a = site.behandel(v, QHostAddress::LocalHost);
        if (a.status != 200) {
            state.SkipWithError(a.lijf.right(300).constData());
            break;
        }
        benchmark::DoNotOptimize(a.lijf.data());
    }
}

} // namespace

BENCHMARK(veldpagina)->Unit(benchmark::kMicrosecond);
BENCHMARK(uitslagsturen)->Unit(benchmark::kMicrosecond)->Iterations(2000);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return wp::bank::draai(argc, argv);
}
