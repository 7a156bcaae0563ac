// What one request costs the venue's site on the largest tournament (67,914 matches, every
// second one played), in the process, without the network: a field's page, and a result sent
// for that field's first open match (its check, the store in the evening and the answer).
//
//   liveuitslag: the same tournament with its evening begun; one result sent from the field its
//                match is called on until every page and estimate follows. Counters, in ms:
//                uitslag (the store, the next call, every estimate of the evening and the answer,
//                the field's page showing the next match called, which reads them), scorebord
//                (made anew) and veldpagina (another field's page).
#include "bankmain.h"
#include "grootstecompetitie.h"
#include "zaal/zaalsite.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>

#include <cstdlib>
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

void liveuitslag(benchmark::State& state) {
    // An evening of its own, begun at 19:00 with half the matches played before it; its clock a
    // minute on for every result.
    static int minuut = 19 * 60;
    static std::unique_ptr<bankbron> b = [] {
        auto uit = std::make_unique<bankbron>();
        toernooi t = bank::gespeeld(bank::grootste(), 2);
        uit->avond_.zetklok([] { return minuut; });
        uit->avond_.zetschema(std::move(t.schema), std::move(t.uitslag));
        if (!uit->avond_.stap({0, verloopsoort::begin}))
            std::abort();
        return uit;
    }();
    zaalsite site(*b);
    httpverzoek bord;
    bord.methode = "GET";
    bord.pad = "/";
    std::int64_t opslag = 0, scorebord = 0, veld = 0;
    int volgende = 1;
    std::size_t k = 0;
    for (auto _ : state) {
        ++minuut;
        // The next field, in turn, with a match called on it.
        int v = 0, nr = 0;
        for (int d = 0; d < maxvelden && !nr; ++d) {
            v = (volgende + d - 1) % maxvelden + 1;
            const int i = b->avond().live()->opveld(v);
            nr = i < 0 ? 0 : b->avond().liveinvoer().wedstrijden[std::size_t(i)].nr;
        }
        if (!nr) {
            state.SkipWithError("nothing called");
            break;
        }
        volgende = v % maxvelden + 1;
        httpverzoek s;
        s.methode = "POST";
        s.pad = "/uitslag";
        s.koppen = {{"content-type", "application/x-www-form-urlencoded"}};
        s.lijf = "code=" + site.codes().code(v).toLatin1() + "&veld=" + QByteArray::number(v) +
                 "&nr=" + QByteArray::number(nr) +
                 "&score1=21&score2=" + QByteArray::number(qulonglong(k % 20)) + "&id=live" +
                 QByteArray::number(qulonglong(k)).rightJustified(8, '0');
        ++k;
        QElapsedTimer t;
        t.start();
        const httpantwoord a = site.behandel(s, QHostAddress::LocalHost);
        opslag += t.nsecsElapsed();
        if (a.status != 200) {
            state.SkipWithError(a.lijf.right(300).constData());
            break;
        }
        benchmark::DoNotOptimize(b->avond().verwachtingen().data()); // made for the answer already
        t.restart();
        const httpantwoord bordantwoord = site.behandel(bord, QHostAddress::LocalHost);
        scorebord += t.nsecsElapsed();
        t.restart();
        const httpantwoord ander = site.behandel(veldvraag(site, volgende), QHostAddress::LocalHost);
        veld += t.nsecsElapsed();
        if (bordantwoord.status != 200 || ander.status != 200 ||
            !bordantwoord.lijf.contains("Nu op de velden")) {
            state.SkipWithError("a page refused");
            break;
        }
        benchmark::DoNotOptimize(bordantwoord.lijf.data());
        benchmark::DoNotOptimize(ander.lijf.data());
    }
    const double n = double(std::max<std::int64_t>(state.iterations(), 1)) * 1e6;
    state.counters["uitslag_ms"] = double(opslag) / n;
    state.counters["scorebord_ms"] = double(scorebord) / n;
    state.counters["veldpagina_ms"] = double(veld) / n;
}

} // namespace

BENCHMARK(veldpagina)->Unit(benchmark::kMicrosecond);
BENCHMARK(uitslagsturen)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(liveuitslag)->Unit(benchmark::kMillisecond)->Iterations(200);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return wp::bank::draai(argc, argv);
}
