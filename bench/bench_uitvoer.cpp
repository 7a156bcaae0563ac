// The venue outputs on the largest competition (67,914 matches, every other one with a result):
// the CSV export of the schedule beside writing results.dat, the standings CSV and the scoreboard
// page, the per-field lists and team slips to PDF beside the match list, reported per page;
// those two and the pool sheets also on other surfaces, to tell apart what the PDF writers and the
// layouts cost.
#include "bankmain.h"
#include "basis/tekst.h"
#include "basis/werkmap.h"
#include "bestanden/lettervorm.h"
#include "bestanden/resultatenbestand.h"
#include "cairovlak.h"
#include "drukwerk.h"
#include "grootstecompetitie.h"
#include "kaalpdf.h"
#include "schema/generatie.h"
#include "schildervlak.h"
#include "tekenen/standblad.h"
#include "tekenen/teamschemas.h"
#include "tekenen/tekenpouleblad.h"
#include "tekenen/veldlijsten.h"
#include "tekstvormer.h"
#include "uitvoer/csvexport.h"
#include "uitvoer/scorebord.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// Both members stay empty when generation fails, so a reader of this type gets no matches rather
// than half a schedule.
struct groot {
    wp::speelschema schema;
    wp::uitslagen uitslag;
};

// The schedule is generated on the first call and shared by reference afterwards. The benchmarks
// call this before their timed loop, so whichever runs first pays for generation outside its
// measurement.
const groot& grootste() {
    static const groot g = [] {
        // The work directory is removed when the lambda returns, so everything needed later has to
        // be in uit by then.
        QTemporaryDir map;
        const wp::werkmap m(QStringLiteral(WP_DATAMAP), map.path());
        const wp::competitie c = wp::bank::grootste();
        const wp::generatieuitkomst r = wp::stelschemaop(c, m);
        groot uit;
        if (!r.gelukt)
            return uit;
        uit.schema = wp::maakspeelschema(c, r.schema, r.sleutels);
        // Stepping by two gives 33,957 of the 67,914 matches a result. The scores follow from the
        // index, so each run measures the same data, and they mix outcomes: i = 2 gives 2-14, i =
        // 10 gives 10-10 and i = 14 gives 14-8 (98 % 30).
        for (std::size_t i = 0; i < r.sleutels.size(); i += 2)
            uit.uitslag[r.sleutels[i]] = {int(i % 30), int(i * 7 % 30)};
        return uit;
    }();
    return g;
}

QString bestand(const QTemporaryDir& map, const char* naam) {
    return QDir(map.path()).filePath(QString::fromLatin1(naam));
}

void schemacsv(benchmark::State& state) {
    const groot& g = grootste();
    QTemporaryDir map;
    const QString pad = bestand(map, "schema.csv");
    for (auto _ : state)
        if (!wp::schrijfschemacsv(pad, g.schema, g.uitslag))
            state.SkipWithError("write failed");
    state.counters["wedstrijden"] = double(g.schema.rijen.size());
    state.counters["MB"] = double(QFileInfo(pad).size()) / 1e6;
}

// Takes only the rows of the schedule; the results in g play no part here.
void resultatendat(benchmark::State& state) {
    const groot& g = grootste();
    QTemporaryDir map;
    const QString pad = bestand(map, "results.dat");
    for (auto _ : state)
        if (!wp::schrijfresultaten(pad, g.schema.rijen))
            state.SkipWithError("write failed");
    state.counters["MB"] = double(QFileInfo(pad).size()) / 1e6;
}

void standcsv(benchmark::State& state) {
    const groot& g = grootste();
    QTemporaryDir map;
    const QString pad = bestand(map, "stand.csv");
    for (auto _ : state)
        if (!wp::schrijfstandcsv(pad, g.schema, g.uitslag, {}))
            state.SkipWithError("write failed");
}

void scorebord(benchmark::State& state) {
    const groot& g = grootste();
    QTemporaryDir map;
    const QString pad = bestand(map, "scorebord.html");
    for (auto _ : state)
        if (!wp::schrijfscorebord(pad, g.schema, g.uitslag, {}))
            state.SkipWithError("write failed");
}

// A PDF writer over the largest schedule; the counter "bladen_per_s" (pages a second) is the figure
// to compare.
template <typename Schrijf> void pdf(benchmark::State& state, int paginas, Schrijf schrijf) {
    // The directory lives for the whole benchmark and each iteration gets the same path, so the
    // size read after the loop, outside the timing, is that of one document.
    QTemporaryDir map;
    const QString pad = bestand(map, "afdruk.pdf");
    for (auto _ : state)
        if (!schrijf(pad))
            state.SkipWithError("write failed");
    state.counters["bladen"] = paginas;
    state.counters["MB"] = double(QFileInfo(pad).size()) / 1e6;
    // This flag multiplies the value by the number of iterations and divides by the measured time:
    // 700 pages in one iteration of 2 s give 350. The time is CPU time, the library's default, so
    // waiting for the disk hardly counts.
    state.counters["bladen_per_s"] =
        benchmark::Counter(paginas, benchmark::Counter::kIsIterationInvariantRate);
}

void lijstpdf(benchmark::State& state) {
    const groot& g = grootste();
    // The heading row goes in first and counts as a row for lijstpaginas: 67,914 matches make
    // 67,915 rows. The list is built before pdf() starts timing.
    std::vector<wp::lijstrij> rijen{wp::schemakoppen()};
    for (const wp::schemarij& r : g.schema.rijen)
        rijen.push_back(r);
    pdf(state, wp::lijstpaginas(rijen.size()), [&](const QString& pad) { return wp::lijstpdf(pad, rijen); });
}

void veldenpdf(benchmark::State& state) {
    const groot& g = grootste();
    // This overview serves only to count the pages. The timed call gets the schedule and results
    // instead, so whatever it derives from them is in its time, whereas veldenop hands over a
    // ready-made overview.
    const int paginas = wp::veldlijstenpaginas(wp::wedstrijdoverzicht(g.schema, g.uitslag));
    pdf(state, paginas, [&](const QString& pad) { return wp::veldenpdf(pad, g.schema, g.uitslag); });
}

void teamspdf(benchmark::State& state) {
    const groot& g = grootste();
    const std::vector<wp::overzichtwedstrijd> w = wp::wedstrijdoverzicht(g.schema, g.uitslag);
    const int paginas = wp::teamschemapaginas(wp::teamoverzichten(g.schema, w));
    pdf(state, paginas, [&](const QString& pad) { return wp::teamspdf(pad, g.schema, g.uitslag); });
}

// The same pages on other surfaces, each written to a plain file (no temporary file, no sync), to
// tell the costs apart: through Qt's own PDF writer (the painter surface, as printing to a printer
// draws), through cairo (the program's PDF files), shaped but drawn nowhere (what the layouts and
// the shaping cost alone), and through the lean writer (kaalpdf.h), the yardstick.
bool qtpdf(const QString& pad, const std::function<bool(wp::tekenvlak&)>& teken) {
    // Declared before the writer and the painter, so that it is destroyed after them: both still
    // need the open device while they finish.
    QFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly))
        return false;
    QPdfWriter schrijver(&bestand);
    // Resolution and page layout have to be set before the painter begins, as begin() starts the
    // first page with them.
    schrijver.setResolution(300);
    schrijver.setPageLayout(wp::a4layout());
    QPainter painter;
    if (!painter.begin(&schrijver))
        return false;
    wp::schildervlak vlak(painter, wp::schildervlak::heelapparaat(painter), &schrijver);
    const bool heel = teken(vlak);
    vlak.af();
    // end() stands first so that the document is finished even when drawing failed; the result is
    // true only if both succeeded.
    return painter.end() && heel;
}

// A surface that shapes text and counts the glyphs, while lines and rectangles do nothing.
// Measuring text still works, because the layouts ask for widths to decide where things go.
class vormvlak : public wp::tekenvlak {
public:
    vormvlak() : vormen(&maat, Qt::LeftToRight) {
        // The same resolution and page as in qtpdf, so that widths are measured on an equal
        // footing.
        maat.setResolution(300);
        maat.setPageLayout(wp::a4layout());
    }
    // sx is the number of device dots per layout unit: a device 2400 dots wide and a layout width
    // of 1200 give 2. The height is ignored, since only widths are ever handed back.
    void schaal(double breedte, double) override { sx = maat.width() / breedte; }
    void lijndikte(int) override {}
    void lijn(double, double, double, double) override {}
    void rechthoek(double, double, double, double) override {}
    void lettertype(const QString& naam, int punten) override { vormen.lettertype(naam, punten); }
    // The position is irrelevant, but the text must really be shaped, as that is the cost being
    // measured. Text that is only measured through tekstbreedte adds nothing to the count.
    void tekst(double, double, const QString& t) override {
        for (const wp::tekstvormer::loop& l : vormen.gevormd(wp::kaal(t)).lopen)
            glyphs += l.glyphs.size();
    }
    // Shaped widths are in device dots and are divided back to layout units: with sx = 2, 300 dots
    // become 150. Until schaal has been called sx is 1 and the dots come back unchanged.
    double tekstbreedte(const QString& t) override { return vormen.breedte(t) / sx; }
    // The shaper is told of the page break as well; returning true makes the layout carry on
    // through all its pages.
    bool nieuwepagina() override {
        vormen.nieuwepagina();
        return true;
    }
    // Running total over all pages of this surface; it is never reset, so a fresh count needs a
    // new object.
    qsizetype glyphs = 0;

private:
    // The order of these members matters: maat is constructed on niets and vormen on maat, and
    // members are initialised in the order they are declared.
    QBuffer niets;
    QPdfWriter maat{&niets};
    wp::tekstvormer vormen;
    double sx = 1;
};

bool cairopdf(const QString& pad, const std::function<bool(wp::tekenvlak&)>& teken) {
    QFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly))
        return false;
    wp::cairovlak vlak(bestand, wp::a4layout(), QStringLiteral("proef"));
    const bool heel = teken(vlak);
    // As in qtpdf, the surface is closed first, whether or not the drawing succeeded.
    return vlak.sluit() && heel;
}

// In ander, kaal is whatever remains after the tests for the other three, so a new value without a
// test of its own would end up at the lean writer.
enum class vlaksoort { qt, cairo, vormen, kaal };

// Sends one drawing function to the chosen surface within pdf(), so that all surfaces report the
// same counters. A new surface is made for each iteration, and making it is part of the time.
void ander(benchmark::State& state, vlaksoort soort, int paginas,
           const std::function<bool(wp::tekenvlak&)>& teken) {
    // Kept outside the lambda because the surface is gone after each iteration; the value of the
    // last one remains.
    qsizetype glyphs = 0;
    pdf(state, paginas, [&](const QString& pad) {
        if (soort == vlaksoort::qt)
            return qtpdf(pad, teken);
        if (soort == vlaksoort::cairo)
            return cairopdf(pad, teken);
        // Nothing is written to pad here, so the "MB" counter of these runs is 0: QFileInfo
        // reports size 0 for a file that does not exist.
        if (soort == vlaksoort::vormen) {
            vormvlak vlak;
            const bool goed = teken(vlak);
            glyphs = vlak.glyphs;
            return goed;
        }
        wp::bank::kaalpdf vlak;
        // Unlike the Qt and cairo surfaces, this one writes its file only after the whole drawing
        // has succeeded.
        return teken(vlak) && vlak.schrijf(pad);
    });
    if (glyphs > 0)
        state.counters["glyphs"] = double(glyphs);
}

void veldenop(benchmark::State& state, vlaksoort soort) {
    const groot& g = grootste();
    // Made before the timing starts, so only laying out and drawing the lists is measured; teamsop
    // prepares its overviews the same way.
    const std::vector<wp::overzichtwedstrijd> w = wp::wedstrijdoverzicht(g.schema, g.uitslag);
    ander(state, soort, wp::veldlijstenpaginas(w),
          [&](wp::tekenvlak& vlak) { return wp::tekenveldlijsten(vlak, w); });
}

void teamsop(benchmark::State& state, vlaksoort soort) {
    const groot& g = grootste();
    const std::vector<wp::overzichtwedstrijd> w = wp::wedstrijdoverzicht(g.schema, g.uitslag);
    const std::vector<wp::teamoverzicht> t = wp::teamoverzichten(g.schema, w);
    ander(state, soort, wp::teamschemapaginas(t),
          [&](wp::tekenvlak& vlak) { return wp::tekenteamschemas(vlak, t); });
}

// The seven pool sheets, every cell filled where the pool has results, stroke-lettered.
std::vector<wp::pouleblad> poulebladen() {
    const groot& g = grootste();
    // Made again for its team lists, which groot does not keep. It comes from the same call as in
    // grootste(), so pools and teams match the schedule.
    const wp::competitie c = wp::bank::grootste();
    std::vector<wp::pouleblad> bladen;
    for (int p = 1; p <= c.aantalpoules; ++p) {
        // Pools are numbered from 1 and stored from 0: pool 7 is at index 6.
        const QStringList& teams = c.poules[std::size_t(p - 1)].teams;
        bladen.push_back({wp::poulenaam(p), teams, wp::maakinvulling(g.schema, p, teams, g.uitslag, {})});
    }
    return bladen;
}

QStringList lettervorm() {
    const wp::leesuitkomst<QStringList> f = wp::leeslettervorm(QStringLiteral(WP_DATAMAP "/recht.fnt"));
    // A font that cannot be read becomes an empty list, and the benchmark goes on with that.
    return f.gelukt() ? f.waarde() : QStringList{};
}

void bladenpdf(benchmark::State& state) {
    const std::vector<wp::pouleblad> bladen = poulebladen();
    const QStringList font = lettervorm();
    // One page per sheet, so seven here.
    pdf(state, int(bladen.size()),
        [&](const QString& pad) { return wp::bladenpdf(pad, font, bladen).gelukt(); });
}

void bladenop(benchmark::State& state, vlaksoort soort) {
    const std::vector<wp::pouleblad> bladen = poulebladen();
    const QStringList font = lettervorm();
    ander(state, soort, int(bladen.size()), [&](wp::tekenvlak& vlak) {
        for (std::size_t i = 0; i < bladen.size(); ++i) {
            // The surface starts on its first page, so only later sheets ask for a new one: seven
            // sheets, six calls. If a page cannot be started, the drawing stops and the run counts
            // as failed.
            if (i > 0 && !vlak.nieuwepagina())
                return false;
            wp::tekenprintblad(vlak, font, bladen[i]);
        }
        return true;
    });
}

// Qt's writer: how the program wrote the pool sheets before.
void qtbladenpdf(benchmark::State& state) {
    bladenop(state, vlaksoort::qt);
}
void kaalbladenpdf(benchmark::State& state) {
    bladenop(state, vlaksoort::kaal);
}

void qtveldenpdf(benchmark::State& state) {
    veldenop(state, vlaksoort::qt);
}
void qtteamspdf(benchmark::State& state) {
    teamsop(state, vlaksoort::qt);
}
void cairoveldenpdf(benchmark::State& state) {
    veldenop(state, vlaksoort::cairo);
}
void cairoteamspdf(benchmark::State& state) {
    teamsop(state, vlaksoort::cairo);
}
void vormvelden(benchmark::State& state) {
    veldenop(state, vlaksoort::vormen);
}
void vormteams(benchmark::State& state) {
    teamsop(state, vlaksoort::vormen);
}
void kaalveldenpdf(benchmark::State& state) {
    veldenop(state, vlaksoort::kaal);
}
void kaalteamspdf(benchmark::State& state) {
    teamsop(state, vlaksoort::kaal);
}

} // namespace

BENCHMARK(schemacsv)->Unit(benchmark::kMillisecond);
BENCHMARK(resultatendat)->Unit(benchmark::kMillisecond);
BENCHMARK(standcsv)->Unit(benchmark::kMillisecond);
BENCHMARK(scorebord)->Unit(benchmark::kMillisecond);
// From here on each benchmark makes one pass, so its figure is a single sample. Without a fixed
// count the library would call the function again with growing counts, rebuilding rows, overviews
// or sheets each time.
BENCHMARK(lijstpdf)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(veldenpdf)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(teamspdf)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(bladenpdf)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(qtbladenpdf)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(kaalbladenpdf)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(qtveldenpdf)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(qtteamspdf)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(cairoveldenpdf)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(cairoteamspdf)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(vormvelden)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(vormteams)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(kaalveldenpdf)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(kaalteamspdf)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    // It has to exist before the first benchmark and outlive the last. It also takes Qt's own
    // options, such as -platform, out of argc and argv before draai reads them.
    QGuiApplication app(argc, argv); // fonts for the PDF writers
    return wp::bank::draai(argc, argv);
}
