#include "bestanden/resultatenbestand.h"

#include "basis/heelbestand.h"
#include "basis/naad.h"
#include "bestanden/vastrecord.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>

#include <chrono>
#include <thread>

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace wp {

namespace {
const QString soort = QStringLiteral("schemabestand");

constexpr int slotwachttijd = 5000; // ms: a write takes milliseconds, so this is another copy at work
// A whole run of outputs (PDFs of the largest schedule included) takes seconds, and a dozen runs
// started at once go one after the other.
constexpr int runwachttijd = 60000;
struct wachtsoort;
using wachtnaad = naad<std::function<int()>, wachtsoort>;

// The lock file this process holds for a whole run (resultatenslot), if any: its own reads and
// writes of that results file go on under it.
QString& gehoudenslot() {
    static QString pad;
    return pad;
}

// Takes the lock of the results file at `pad`: empty on success, or the message. Where no lock
// file can be made at all (a folder nobody may write in) the caller goes on without it; writing
// there then fails with its own reason. The lock file is made exclusively, so a link planted in
// its place is never followed.
QString vergrendel(QLockFile& slot, const QString& pad, const QString& handeling,
                   int wachttijd = slotwachttijd) {
    if (!gehoudenslot().isEmpty() && gehoudenslot() == slot.fileName())
        return {};
    // A link (or another user's file in a shared folder) is not a copy of the program: said so.
    if (const QString bezwaar = bijbestandbezwaar(slot.fileName(), QStringLiteral("het slotbestand"));
        !bezwaar.isEmpty())
        return bestandsfout(soort, pad, handeling, bezwaar);
    // Polled in short steps: QLockFile's own waiting doubles its pauses, so with several copies
    // waiting one of them can sleep past the end without ever trying at a free moment.
    QElapsedTimer klok;
    klok.start();
    for (;;) {
        if (slot.tryLock(0) || slot.error() != QLockFile::LockFailedError)
            return {};
        if (klok.elapsed() >= wachttijd)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return bestandsfout(soort, pad, handeling,
                        QStringLiteral("een ander exemplaar van het programma gebruikt het; probeer het zo "
                                       "dadelijk opnieuw."));
}

QString slotpad(const QString& pad) {
    return pad + QStringLiteral(".lock");
}
} // namespace

wedstrijdrecord recordvanrij(const schemarij& rij) {
    const QString& tijd = rij[2];
    const qsizetype dubbelepunt = tijd.indexOf(QLatin1Char(':'));
    const QString uur = dubbelepunt < 0 ? tijd : tijd.left(dubbelepunt);
    const QString minuut = dubbelepunt < 0 ? QString() : tijd.mid(dubbelepunt + 1);
    return wedstrijdrecord::maak(rij[0], rij[1], uur, minuut, rij[4], rij[3], rij[5], rij[6]);
}

namespace {

// Where a grid column's text lands in the record: the time column fills uur and minuut, and the
// field comes before the pool. Derived from the record's widths.
struct recordplek {
    int begin;
    int lengte;
};

// The start of record field `veld`: the widths before it added up.
constexpr int veldbegin(std::size_t veld) {
    int begin = 0;
    for (std::size_t i = 0; i < veld; ++i)
        begin += wedstrijdrecord::breedtes[i];
    return begin;
}

// The `aantal` record fields from `eerste` on.
constexpr recordplek velden(std::size_t eerste, std::size_t aantal = 1) {
    return {veldbegin(eerste), veldbegin(eerste + aantal) - veldbegin(eerste)};
}

// Record fields: nr, ronde, uur, minuut, veld, poule, speler1, speler2.
constexpr recordplek plekken[7] = {velden(0), velden(1), velden(2, 2), velden(5),
                                   velden(4), velden(6), velden(7)};
static_assert(veldbegin(wedstrijdrecord::breedtes.size()) == wedstrijdrecord::lengte);
static_assert(plekken[2].lengte == 4 && plekken[3].begin == 11 && plekken[6].begin == 38);

// The bytes of column `kolom` of a row, as recordvanrij(rij).naarbytes() holds them.
void schrijfkolom(char* doel, int kolom, const QString& tekst) {
    if (kolom != 2) {
        schrijfpasveld(doel, tekst, plekken[kolom].lengte);
        return;
    }
    // The time: hours before the colon into uur, minutes after it into minuut.
    const auto& b = wedstrijdrecord::breedtes;
    const QStringView tijd = tekst;
    const qsizetype dubbelepunt = tijd.indexOf(QLatin1Char(':'));
    schrijfpasveld(doel, dubbelepunt < 0 ? tijd : tijd.first(dubbelepunt), b[2]);
    schrijfpasveld(doel + b[2], dubbelepunt < 0 ? QStringView() : tijd.sliced(dubbelepunt + 1), b[3]);
}

// The record of a row written to its place, each text encoded once: the rows of a schedule share
// their cell texts (names, rounds, times, pools, fields, numbers), so the bytes of a text already
// seen in the same column are copied. A direct-mapped table per column by the text's storage: a
// collision only costs a second encoding.
class recordschrijver {
public:
    void schrijf(char* doel, const schemarij& rij) {
        for (int k = 0; k < 7; ++k) {
            const QString& tekst = rij[std::size_t(k)];
            char* plek = doel + plekken[k].begin;
            const QChar* data = tekst.constData();
            bekend& b = tabel[std::size_t(k)][(reinterpret_cast<std::uintptr_t>(data) >> 4) % plaatsen];
            if (b.data == data && b.lengte == tekst.size()) {
                std::memcpy(plek, b.bytes.data(), std::size_t(plekken[k].lengte));
                continue;
            }
            schrijfkolom(plek, k, tekst);
            b.data = data;
            b.lengte = tekst.size();
            std::memcpy(b.bytes.data(), plek, std::size_t(plekken[k].lengte));
        }
    }

private:
    struct bekend {
        const QChar* data = nullptr;
        qsizetype lengte = -1;
        std::array<char, 25> bytes;
    };
    static constexpr std::size_t plaatsen = 2048;

    std::vector<std::vector<bekend>> tabel =
        std::vector<std::vector<bekend>>(7, std::vector<bekend>(plaatsen));
};

} // namespace

QByteArray resultatenbytes(std::span<const schemarij> schema) {
    // One buffer for the whole file, every record written straight into it.
    QByteArray bytes(qsizetype(schema.size()) * wedstrijdrecord::lengte, Qt::Uninitialized);
    char* doel = bytes.data();
    recordschrijver schrijver;
    for (const schemarij& rij : schema) {
        schrijver.schrijf(doel, rij);
        doel += wedstrijdrecord::lengte;
    }
    return bytes;
}

schrijfuitkomst schrijfresultaten(const QString& pad, std::span<const schemarij> schema) {
    QLockFile slot(slotpad(pad));
    if (const QString f = vergrendel(slot, pad, QStringLiteral("geschreven")); !f.isEmpty())
        return schrijfuitkomst::mislukt(f);
    return schrijfheel(pad, resultatenbytes(schema), soort, doelnaam::vast);
}

leesuitkomst<std::vector<wedstrijdrecord>> leesresultaten(const QString& pad) {
    using uitkomst = leesuitkomst<std::vector<wedstrijdrecord>>;
    const leesuitkomst<QByteArray> gelezen = leesresultatenbytes(pad);
    if (!gelezen)
        return uitkomst::mislukt(gelezen.fout());
    const QByteArray& bytes = *gelezen;
    std::vector<wedstrijdrecord> uit;
    const qsizetype n = bytes.size() / wedstrijdrecord::lengte;
    uit.reserve(std::size_t(n));
    for (qsizetype k = 0; k < n; ++k)
        uit.push_back(
            wedstrijdrecord::vanbytes(bytes.mid(k * wedstrijdrecord::lengte, wedstrijdrecord::lengte)));
    return uit;
}

leesuitkomst<std::unique_ptr<resultatenslot>> resultatenslot::neem(const QString& pad) {
    using uitkomst = leesuitkomst<std::unique_ptr<resultatenslot>>;
    std::unique_ptr<resultatenslot> s(new resultatenslot(slotpad(pad)));
    const int wachttijd = wachtnaad::huidig() ? wachtnaad::huidig()() : runwachttijd;
    if (const QString f = vergrendel(s->slot, pad, QStringLiteral("geschreven"), wachttijd); !f.isEmpty())
        return uitkomst::mislukt(f);
    if (s->slot.isLocked())
        gehoudenslot() = s->slot.fileName();
    return uitkomst(std::move(s));
}

resultatenslot::resultatenslot(const QString& slotpad) : slot(slotpad) {}

std::function<int()> resultatenslot::zetwachttijd(std::function<int()> ms) {
    return wachtnaad::zet(std::move(ms));
}

resultatenslot::~resultatenslot() {
    if (slot.isLocked() && gehoudenslot() == slot.fileName())
        gehoudenslot().clear();
}

leesuitkomst<QByteArray> leesresultatenbytes(const QString& pad) {
    if (!QFileInfo::exists(pad))
        return leesuitkomst<QByteArray>::mislukt(
            bestandsfout(soort, pad, QStringLiteral("gelezen"),
                         QStringLiteral("het bestand bestaat niet; genereer eerst een schema.")));
    QLockFile slot(slotpad(pad));
    if (const QString f = vergrendel(slot, pad, QStringLiteral("gelezen")); !f.isEmpty())
        return leesuitkomst<QByteArray>::mislukt(f);
    leesuitkomst<QByteArray> gelezen = leesheel(pad, soort, resultatengrens);
    slot.unlock();
    if (gelezen)
        gelezen.waarde().truncate(gelezen->size() - gelezen->size() % wedstrijdrecord::lengte);
    return gelezen;
}

} // namespace wp
