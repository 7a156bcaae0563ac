#include "resultatenbestand.h"

#include "heelbestand.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>

#include <chrono>
#include <thread>

namespace wp {

namespace {
const QString soort = QStringLiteral("schemabestand");

constexpr int slotwachttijd = 5000; // ms: a write takes milliseconds, so this is another copy at work

// Takes the lock of the results file at `pad`: empty on success, or the message. Where no lock
// file can be made at all (a folder nobody may write in) the caller goes on without it; writing
// there then fails with its own reason. The lock file is made exclusively, so a link planted in
// its place is never followed.
QString vergrendel(QLockFile& slot, const QString& pad, const QString& handeling) {
    // Polled in short steps: QLockFile's own waiting doubles its pauses, so with several copies
    // waiting one of them can sleep past the end without ever trying at a free moment.
    QElapsedTimer klok;
    klok.start();
    for (;;) {
        if (slot.tryLock(0) || slot.error() != QLockFile::LockFailedError)
            return {};
        if (klok.elapsed() >= slotwachttijd)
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

schrijfuitkomst schrijfresultaten(const QString& pad, const schematabel& schema) {
    QByteArray bytes;
    bytes.reserve(qsizetype(schema.size()) * wedstrijdrecord::lengte);
    for (const schemarij& rij : schema)
        bytes.append(recordvanrij(rij).naarbytes());
    QLockFile slot(slotpad(pad));
    if (const QString f = vergrendel(slot, pad, QStringLiteral("geschreven")); !f.isEmpty())
        return schrijfuitkomst::mislukt(f);
    return schrijfheel(pad, bytes, soort, doelnaam::vast);
}

leesuitkomst<std::vector<wedstrijdrecord>> leesresultaten(const QString& pad) {
    using uitkomst = leesuitkomst<std::vector<wedstrijdrecord>>;
    if (!QFileInfo::exists(pad))
        return uitkomst::mislukt(
            bestandsfout(soort, pad, QStringLiteral("gelezen"),
                         QStringLiteral("het bestand bestaat niet; genereer eerst een schema.")));
    QLockFile slot(slotpad(pad));
    if (const QString f = vergrendel(slot, pad, QStringLiteral("gelezen")); !f.isEmpty())
        return uitkomst::mislukt(f);
    const leesuitkomst<QByteArray> gelezen = leesheel(pad, soort, resultatengrens);
    slot.unlock();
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

} // namespace wp
