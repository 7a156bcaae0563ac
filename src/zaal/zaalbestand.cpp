#include "zaal/zaalbestand.h"

#include "basis/klok.h"
#include "basis/uitkomst.h"
#include "bestanden/toernooijournaal.h"
#include "tekenen/toernooiregel.h"
#include "zaal/zaalcodebestand.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace wp {

zaalbestand::zaalbestand() {
    avond_.zetbuitenbron([this] {
        return toernooiavond::buitendelen{buiten_.wedstrijd, buiten_.scorebord, buiten_.teruggetrokken,
                                          buiten_.zaal};
    });
}

namespace {

// Whether the journal can be written beside `pad`: its folder takes a new file and the journal's
// name is free for one (not a folder or a link planted there). Empty when it can; else why not.
QString journaalmogelijk(const QString& pad) {
    const QString jpad = journaalpad(pad);
    const QFileInfo j(jpad);
    const auto fout = [&jpad](const QString& reden) {
        return bestandsfout(QStringLiteral("journaal"), jpad, QStringLiteral("geschreven"), reden);
    };
    if (j.isSymLink())
        return fout(
            QStringLiteral("het is een symbolische koppeling; het programma schrijft daar niet doorheen."));
    if (j.exists() && !j.isFile())
        return fout(QStringLiteral("er staat iets anders dan een bestand onder die naam."));
    QTemporaryFile proef(j.absolutePath() + QStringLiteral("/.wedstrijdplanner-proef-XXXXXX"));
    if (!proef.open())
        return fout(QStringLiteral("de map %1 neemt geen nieuw bestand aan (%2).")
                        .arg(QDir::toNativeSeparators(j.absolutePath()), proef.errorString()));
    return {};
}

} // namespace

uitkomst zaalbestand::open(const QString& pad) {
    // Serving a file whose results cannot be kept would tell every phone "Niet opgeslagen": refused
    // before anything is bound.
    if (QFileInfo::exists(pad))
        if (const QString f = journaalmogelijk(pad); !f.isEmpty())
            return uitkomst::mislukt(f);
    leesuitkomst<toernooi> l = avond_.binding().open(pad);
    if (!l)
        return uitkomst::mislukt(l.fout());
    toernooi t = std::move(l).waarde();
    buiten_.wedstrijd = t.wedstrijd;
    buiten_.scorebord = t.scorebord;
    buiten_.teruggetrokken = t.teruggetrokken;
    buiten_.zaal = t.zaal;
    avond_.neemover(std::move(t));
    return {};
}

schrijfuitkomst zaalbestand::sluit() {
    return avond_.binding().sluit();
}

schrijfuitkomst zaalbestand::bewaar(const netwerkinvoer& n) {
    if (!avond_.schema())
        return {};
    // The history entry goes into the journal with the result, so a crash keeps it too.
    const leesuitkomst<avondinvoer> g = avond_.netwerkuitslag(n);
    laatste_ = g ? g->opslag : schrijfuitkomst::mislukt(g.fout());
    return laatste_;
}

schrijfuitkomst zaalbestand::neemcodes(zaalcodes& codes, const QString& gebruikersmap, const QString& adres,
                                       int poort) {
    schrijfuitkomst bewaard;
    buiten_.zaal =
        neemzaalcodes(codes, buiten_.zaal, gebruikersmap, avond_.binding().pad(), adres, poort, bewaard);
    const schrijfuitkomst u = avond_.buitengewijzigd();
    return !u ? u : bewaard;
}

void zaalbestand::gestopt() {
    if (!buiten_.zaal.bezig)
        return;
    buiten_.zaal.bezig = false;
    // The closing whole write takes it; a failure here is the one the closing reports.
    static_cast<void>(avond_.buitengewijzigd());
}

QString zaalbestand::toernooiregel() const {
    return wp::toernooiregel(buiten_.wedstrijd.optie.toernooi, vandaag());
}

kalenderkeuze zaalbestand::agenda() const {
    return agendakeuze(buiten_.wedstrijd.optie);
}

} // namespace wp
