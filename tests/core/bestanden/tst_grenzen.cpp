// Every reader refuses a file larger than its format can hold for the program, by its size and
// before reading it: a sparse gigabyte costs no memory, and the message names the file and its
// size. Just over the bound is refused the same way.
#include "basis/heelbestand.h"
#include "bestanden/koppeltabel.h"
#include "bestanden/lettervorm.h"
#include "bestanden/optierecord.h"
#include "bestanden/resultatenbestand.h"
#include "bestanden/wedstrijdbestand.h"
#include "uitvoer/rtfexport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

using namespace wp;

namespace {

// The message of reading the file at `pad`; the folder holds whatever else the reader needs.
using lezer = std::function<QString(const QString& pad)>;

struct formaat {
    const char* naam;
    const char* bestand;
    qint64 grens;
    lezer lees;
};

std::vector<formaat> formaten() {
    return {
        {"wedstrijdbestand", "groot.wed", wedstrijdbestandgrens,
         [](const QString& p) { return openwedstrijd(p).fout(); }},
        {"optiebestand", "optie.dat", optiegrens,
         [](const QString& p) { return leesoptiebestand(p).fout(); }},
        {"lettertype", "recht.fnt", lettervormgrens,
         [](const QString& p) { return leeslettervorm(p).fout(); }},
        {"koppeltabelbestand", "poule4.dat", koppeltabelgrens,
         [](const QString& p) { return leeskoppeltabel(p, 6, 4).fout(); }},
        {"koppeltabelbestand (aantal)", "poule4.dat", koppeltabelgrens,
         [](const QString& p) { return aantalwedstrijden(werkmap(QFileInfo(p).path()), 4).fout(); }},
        {"schemabestand", "results.dat", resultatengrens,
         [](const QString& p) { return leesresultaten(p).fout(); }},
        {"sjabloon", "cvrtf.dtf", sjabloongrens,
         [](const QString& p) {
             const QString map = QFileInfo(p).path();
             return exporteerrtf(QDir(map).filePath(QStringLiteral("uit.rtf")), werkmap(map)).fout();
         }},
    };
}

long piekgeheugenkb() {
#ifdef Q_OS_UNIX
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
#else
    return 0;
#endif
}

} // namespace

class tst_grenzen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tegroot_data() {
        QTest::addColumn<int>("formaat");
        QTest::addColumn<qint64>("grootte");
        const std::vector<formaat> f = formaten();
        for (std::size_t i = 0; i < f.size(); ++i) {
            QTest::addRow("%s, een byte te veel", f[i].naam) << int(i) << f[i].grens + 1;
            QTest::addRow("%s, een gigabyte", f[i].naam) << int(i) << (qint64(1) << 30);
        }
    }
    void tegroot() {
        QFETCH(int, formaat);
        QFETCH(qint64, grootte);
        const struct formaat f = formaten()[std::size_t(formaat)];
        QTemporaryDir dir;
        const QString pad = dir.filePath(QLatin1String(f.bestand));
        // The other files a reader needs, valid, so only the size can be the reason.
        if (QLatin1String(f.bestand) == QLatin1String("results.dat"))
            QVERIFY(QFile::copy(QStringLiteral(WP_DATAMAP "/cvrtf.dtf"),
                                dir.filePath(QStringLiteral("cvrtf.dtf"))));
        QFile bestand(pad);
        QVERIFY(bestand.open(QIODevice::WriteOnly));
        QVERIFY(bestand.resize(grootte));
        bestand.close();

        const long voor = piekgeheugenkb();
        const QString fout = f.lees(pad);
        QVERIFY2(fout.startsWith(QStringLiteral("Het ")) &&
                     fout.contains(pad + QStringLiteral(" kan niet gelezen worden: het is ") +
                                   QString::number(grootte) + QStringLiteral(" bytes groot; een ")) &&
                     fout.endsWith(QStringLiteral(" is hoogstens ") + QString::number(f.grens) +
                                   QStringLiteral(" bytes.")),
                 qPrintable(fout));
        QVERIFY2(piekgeheugenkb() - voor < 16 * 1024, "the reader took the file into memory");
    }

    // The bounds sit well above the largest real file of each format.
    void boveneenechtbestand() {
        QVERIFY(wedstrijdbestandgrens > (2 + 7 * 99) * 63);
        QCOMPARE(koppeltabelgrens, QFileInfo(QStringLiteral(WP_DATAMAP "/poule99D.dat")).size());
        for (const char* naam : {"optie.dat", "recht.fnt", "cvrtf.dtf"}) {
            const qint64 echt = QFileInfo(QStringLiteral(WP_DATAMAP "/") + QLatin1String(naam)).size();
            QVERIFY2(echt > 0 && echt * 100 < qint64(1) << 20, naam);
        }
    }
};

QTEST_GUILESS_MAIN(tst_grenzen)
#include "tst_grenzen.moc"
