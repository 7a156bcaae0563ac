/*
 * Makes the PDF files of a command-line run behind the drukmodule interface. The caller first gets
 * its application from maakapp, since fonts need a QGuiApplication, and then has drukaf write the
 * requested files one by one, or veldbladen the field sheets.
 */
#include "opdrachtregel/drukmodule.h"

#include "basis/klok.h"
#include "basis/werkmap.h"
#include "bestanden/lettervorm.h"
#include "drukwerk.h"
#include "opdrachtregel/opdrachtregel.h"
#include "tekenen/tekenpouleblad.h"
#include "tekenen/toernooiregel.h"
#include "veldbladen.h"

#include <QGuiApplication>
#include <QObject>
#include <QTextStream>

namespace wp {

namespace {

// Lives in an unnamed namespace because callers reach it only through the plugin interface.
// Q_OBJECT in a .cpp file needs the .moc include at the end.
class drukplugin : public QObject, public drukmodule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WP_DRUKMODULE_IID)
    Q_INTERFACES(wp::drukmodule)

public:
    QCoreApplication* maakapp(int& argc, char** argv) override;
    int drukaf(const opdracht& o, const uitvoering& r, const werkmap& map, QTextStream& fout) override;
    QString veldbladen(const QString& pad, const std::vector<std::pair<int, QString>>& links,
                       const QString& toernooi) override {
        return veldbladenpdf(pad, links, toernooi).fout();
    }
};

QCoreApplication* drukplugin::maakapp(int& argc, char** argv) {
    // Must happen before the constructor below, which reads the variable to choose its platform. A
    // value set by the user is kept; an empty one counts as unset.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
}

int drukplugin::drukaf(const opdracht& o, const uitvoering& r, const werkmap& map, QTextStream& fout) {
    // Every printout carries the tournament's name (from a tournament file) and today's date.
    const QString voet = toernooiregel(r.wedstrijd.optie.toernooi, vandaag());
    const auto metvoet = [&voet](drukstuk stuk) {
        // The wp:: is needed: inside its own initializer the plain name means this lambda.
        stuk.teken = wp::metvoet(std::move(stuk.teken), voet);
        return stuk;
    };
    if (!o.bladenpdf.isEmpty()) {
        // Read only when pool sheets are asked for, so the other printouts work without recht.fnt.
        const leesuitkomst<QStringList> font = leeslettervorm(map.pad(QStringLiteral("recht.fnt")));
        if (!gemeld(font, fout))
            return uitgang::ongeldig;
        std::vector<pouleblad> bladen;
        for (int p = 1; p <= r.wedstrijd.aantalpoules; ++p) {
            const QStringList& teams = r.wedstrijd.poules[std::size_t(p - 1)].teams;
            bladen.push_back(
                {poulenaam(p), teams, maakinvulling(r.schema(), p, teams, r.uitslag(), r.punten())});
        }
        if (!gemeld(bladenpdf(o.bladenpdf, *font, bladen, a4layout(), voet), fout))
            return uitgang::ongeldig;
    }
    if (!o.lijstpdf.isEmpty()) {
        // The column headings go in as the first row.
        std::vector<lijstrij> rijen{schemakoppen()};
        rijen.insert(rijen.end(), r.schema().rijen.begin(), r.schema().rijen.end());
        if (!gemeld(lijstpdf(o.lijstpdf, rijen, a4layout(), voet), fout))
            return uitgang::ongeldig;
    }
    // The venue printouts, with the run's results.
    if (!o.veldenpdf.isEmpty() && !gemeld(stukpdf(o.veldenpdf, metvoet(veldlijstenstuk(r.avond))), fout))
        return uitgang::ongeldig;
    // An empty path skips the printout before its content is even made. After a failure, files
    // already written stay.
    if (!o.teamspdf.isEmpty() && !gemeld(stukpdf(o.teamspdf, metvoet(teamschemasstuk(r.avond))), fout))
        return uitgang::ongeldig;
    if (!o.eindrondepdf.isEmpty() && !gemeld(stukpdf(o.eindrondepdf, metvoet(eindrondestuk(r.avond))), fout))
        return uitgang::ongeldig;
    if (!o.standpdf.isEmpty() && !gemeld(stukpdf(o.standpdf, metvoet(standstuk(r.avond))), fout))
        return uitgang::ongeldig;
    if (!o.eindstandpdf.isEmpty() && !gemeld(stukpdf(o.eindstandpdf, metvoet(eindstandstuk(r.avond))), fout))
        return uitgang::ongeldig;
    return uitgang::gelukt;
}

} // namespace

} // namespace wp

#include "drukmodule.moc"
