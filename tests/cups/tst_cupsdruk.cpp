// The real print path against the tests' own CUPS scheduler (start.sh, run by CTest around this
// test): sheets, the match list and the venue printouts through the program's printer code onto a queue whose
// backend keeps every job's PDF, a stopped or vanished queue, the dialog coming back with the queue last
// chosen, and the other printing tests run on a machine that has a working default printer.
#include "basis/naad.h"
#include "bestanden/lettervorm.h"
#include "melding.h"
#include "model/wedstrijdoverzicht.h"
#include "printer.h"
#include "printing/drukproef.h"
#include "schemaproef.h"
#include "tekenen/lijstopmaak.h"
#include "tekenen/teamschemas.h"
#include "tekenen/veldlijsten.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <optional>

#include <unistd.h>

using namespace wp;
using proef::bladen;
using proef::lijst;

namespace {

// The paths of the private scheduler all hang under this one folder. The user id in its name keeps
// two users on one machine out of each other's queue.
QString cupsmap() {
    return QDir::temp().filePath(QStringLiteral(WP_CUPSBASIS "-%1").arg(getuid()));
}

QString uitmap() {
    return QDir(cupsmap()).filePath(QStringLiteral("uit"));
}

// The same socket goes to lpstat and lpadmin as -h and to Qt through CUPS_SERVER, so the checks
// count jobs on the scheduler the program prints to.
QString sok() {
    return QDir(cupsmap()).filePath(QStringLiteral("cups.sock"));
}

// Looks along PATH first and then in the sbin folders, which an ordinary user's PATH often lacks.
// An empty result means not installed; initTestCase turns that into a skip.
QString programma(const QString& naam) {
    QString pad = QStandardPaths::findExecutable(naam);
    if (pad.isEmpty())
        pad = QStandardPaths::findExecutable(
            naam, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin")});
    return pad;
}

// A code of -1 means there is no usable exit code: the command did not start, ran too long or
// crashed.
struct uitvoer {
    int code = -1;
    QString tekst;
};

// Blocks until the command ends, for two minutes before it is killed. Error output is merged into
// the text, so a failing check can show what the command complained about.
uitvoer draai(const QString& naam, const QStringList& argumenten) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programma(naam), argumenten);
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return {-1, QStringLiteral("%1 did not finish").arg(naam)};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAll())};
}

// The jobs the backend kept, in the order the scheduler numbered them: "00003-Poule_A.pdf".
QStringList banen() {
    // Sorting by name gives job order because the numbers are padded with zeros: 00009 comes
    // before 00010.
    return QDir(uitmap()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

QString baan(const QString& naam) {
    return QDir(uitmap()).filePath(naam);
}

// What the job's file name says its title was.
QString titel(const QString& naam) {
    // Cuts after the first hyphen and drops the four characters of .pdf: 00003-Poule_A.pdf gives
    // Poule_A. Later hyphens stay in the title.
    return naam.mid(naam.indexOf(QLatin1Char('-')) + 1).chopped(4);
}

// Jobs the scheduler has not finished.
int openopdrachten() {
    // lpstat writes one line per job, so no output means 0. A failed call gives -1 instead, which
    // keeps a wait for 0 from ending because the scheduler did not answer.
    const uitvoer u = draai(QStringLiteral("lpstat"), {QStringLiteral("-h"), sok(), QStringLiteral("-o")});
    return u.code == 0 ? static_cast<int>(u.tekst.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size()) : -1;
}

// Every job the scheduler ever had, kept or refused on the way, by lpstat.
int opdrachten() {
    // -W all adds the completed jobs, so a job that came and went between two counts still shows.
    const uitvoer u = draai(QStringLiteral("lpstat"), {QStringLiteral("-h"), sok(), QStringLiteral("-W"),
                                                       QStringLiteral("all"), QStringLiteral("-o")});
    return u.code == 0 ? static_cast<int>(u.tekst.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size()) : -1;
}

QString pdfinfo(const QString& pad, const char* veld) {
    const uitvoer u = draai(QStringLiteral("pdfinfo"), {pad});
    // The multiline option lets ^ match at the start of each line of the output; the line with
    // "Pages: 3" gives "3" for Pages.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^%1:\\s*(.*)$").arg(QLatin1String(veld)),
                           QRegularExpression::MultilineOption)
            .match(u.tekst);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

int paginas(const QString& pad) {
    bool goed = false;
    const int n = pdfinfo(pad, "Pages").toInt(&goed);
    return goed ? n : -1;
}

// Dark pixels of one page rendered at 30 dpi: a printed sheet or list page has hundreds.
int inkt(const QString& pad, int pagina) {
    // Does not go through draai(), which would mix error text into the image bytes and decode them
    // as text. Without an output name pdftoppm writes the image to standard output.
    QProcess p;
    p.start(programma(QStringLiteral("pdftoppm")),
            {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-gray"), QStringLiteral("-f"),
             QString::number(pagina), QStringLiteral("-l"), QString::number(pagina), pad});
    if (!p.waitForFinished(120000))
        return -1;
    const QImage beeld = QImage::fromData(p.readAllStandardOutput(), "PGM");
    if (beeld.isNull())
        return -1;
    // An A4 page at 30 dpi is about 248 by 351 pixels, some 87,000; the tests ask for more than
    // 300 of them below grey value 160, which a blank page does not reach. The -1 of a failed
    // rendering fails that check too.
    int donker = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            donker += qGray(beeld.pixel(x, y)) < 160 ? 1 : 0;
    return donker;
}

// The chooser the user would be: picks `wachtrij` as the printer.
struct wachtrijkiezer {
    QString wachtrij;
    // Optional extra settings, looked up when the chooser runs, so a test can still assign them
    // after constructing the object.
    std::function<void(QPrinter&)> daarna;
    // The lambda holds this, so the object must stay where it was built. Declared last, this
    // member is destroyed first, before the ones its lambda reads.
    naadwissel<printerkiezer> kiezer{zetprinterkiezer, [this](QWidget*, QPrinter& printer) {
                                         printer.setOutputFormat(QPrinter::NativeFormat);
                                         printer.setPrinterName(wachtrij);
                                         if (daarna)
                                             daarna(printer);
                                         return true;
                                     }};
    explicit wachtrijkiezer(QString naam) : wachtrij(std::move(naam)) {}
};

} // namespace

class tst_cupsdruk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void bladenopdewachtrij();
    void lijstopdewachtrij();
    void zaaldrukwerkopdewachtrij();
    void wachtrijdienietdrukt_data();
    void wachtrijdienietdrukt();
    void dialoogonthoudtwachtrij();
    void proevendrukkennietsaf_data();
    void proevendrukkennietsaf();
    void afficheopa3();

private:
    QStringList lettervorm;
};

void tst_cupsdruk::initTestCase() {
    if (programma(QStringLiteral("cupsd")).isEmpty())
        QSKIP("cupsd is not installed (Debian: cups-daemon): the print path through CUPS is not tested");
    for (const char* nodig : {"lpstat", "lpadmin", "pdfinfo", "pdftoppm"})
        if (programma(QString::fromLatin1(nodig)).isEmpty())
            QSKIP(qPrintable(
                QStringLiteral("%1 is not installed (Debian: cups-client, poppler-utils): the print "
                               "path through CUPS is not tested")
                    .arg(QLatin1String(nodig))));
    // From here on a shortfall is a failure, not a skip: the programs are installed, so the
    // scheduler and its queues have to be there.
    QVERIFY2(QFile::exists(sok()),
             qPrintable(QStringLiteral("no private CUPS at %1: tests/cups/start.sh starts it").arg(sok())));
    const QStringList namen = QPrinterInfo::availablePrinterNames();
    for (const char* wachtrij : {"proefpdf", "tweede", "uit"})
        QVERIFY2(namen.contains(QString::fromLatin1(wachtrij)), qPrintable(namen.join(QLatin1Char(' '))));
    // proevendrukkennietsaf leans on this: without a default printer, its finding that no job was
    // sent would prove little.
    QCOMPARE(QPrinterInfo::defaultPrinterName(), QStringLiteral("proefpdf"));

    const leesuitkomst<QStringList> lezing = leeslettervorm(QStringLiteral(WP_DATAMAP "/recht.fnt"));
    QVERIFY2(lezing, qPrintable(lezing.fout()));
    lettervorm = *lezing;
}

// Each test sees only its own jobs; the last test's stay for whoever looks.
void tst_cupsdruk::init() {
    // Waits first: a job still under way could write its PDF after the folder is emptied and turn
    // up in the next test.
    QTRY_COMPARE_WITH_TIMEOUT(openopdrachten(), 0, 60000);
    for (const QString& naam : banen())
        QVERIFY(QFile::remove(baan(naam)));
}

void tst_cupsdruk::bladenopdewachtrij() {
    wachtrijkiezer kiezer(QStringLiteral("proefpdf"));
    meldingenverzamelaar meldingen;
    std::vector<pouleblad> drie = bladen(3);
    drie[0].teams = {QStringLiteral("Ajax"), QStringLiteral("PSV"), QStringLiteral("Vitesse"),
                     QStringLiteral("Twente")};
    drukpoulebladen(nullptr, lettervorm, drie);
    QCOMPARE(meldingen.teksten, QStringList());

    // Printing can return before the backend has written its files, so the folder is read only
    // once no job is open.
    QTRY_COMPARE_WITH_TIMEOUT(openopdrachten(), 0, 60000);
    const QStringList namen = banen();
    QStringList titels;
    for (const QString& naam : namen)
        titels << titel(naam);
    QCOMPARE(titels,
             QStringList({QStringLiteral("Poule_A"), QStringLiteral("Poule_B"), QStringLiteral("Poule_C")}));
    for (const QString& naam : namen) {
        QVERIFY2(pdfinfo(baan(naam), "Page size").endsWith(QStringLiteral("(A4)")),
                 qPrintable(pdfinfo(baan(naam), "Page size")));
        QCOMPARE(paginas(baan(naam)), 1);
        QVERIFY2(inkt(baan(naam), 1) > 300, qPrintable(naam));
    }
}

void tst_cupsdruk::lijstopdewachtrij() {
    wachtrijkiezer kiezer(QStringLiteral("proefpdf"));
    meldingenverzamelaar meldingen;
    druklijst(nullptr, lijst(100));
    QCOMPARE(meldingen.teksten, QStringList());

    QTRY_COMPARE_WITH_TIMEOUT(openopdrachten(), 0, 60000);
    QCOMPARE(banen().size(), 1);
    const QString naam = banen().constFirst();
    QCOMPARE(titel(naam), QStringLiteral("Wedstrijdschema"));
    // The page count is asked for 101, one more than lijst() was given. The check after it makes
    // sure the list really runs over several pages, so that the loop below looks past the first.
    const int verwacht = lijstpaginas(101);
    QVERIFY(verwacht > 1);
    QCOMPARE(paginas(baan(naam)), verwacht);
    for (int pagina = 1; pagina <= verwacht; ++pagina)
        QVERIFY2(inkt(baan(naam), pagina) > 300, qPrintable(QString::number(pagina)));
}

// Each venue printout is one job named after it, with all its pages.
void tst_cupsdruk::zaaldrukwerkopdewachtrij() {
    wachtrijkiezer kiezer(QStringLiteral("proefpdf"));
    meldingenverzamelaar meldingen;
    const speelschema s = proef::reeks(60, 2);
    const uitslagen u{{s.sleutels[0], {21, 15}}};
    drukstukaf(nullptr, veldlijstenstuk(s, u));
    // Each printout is finished before the next is sent. The names read later are in job order, so
    // namen[0] to namen[2] follow the order of these calls.
    QTRY_COMPARE_WITH_TIMEOUT(openopdrachten(), 0, 60000);
    drukstukaf(nullptr, teamschemasstuk(s, u));
    QTRY_COMPARE_WITH_TIMEOUT(openopdrachten(), 0, 60000);
    drukstukaf(nullptr, standstuk(s, u, {}));
    QCOMPARE(meldingen.teksten, QStringList());

    QTRY_COMPARE_WITH_TIMEOUT(openopdrachten(), 0, 60000);
    const QStringList namen = banen();
    QCOMPARE(namen.size(), 3);
    QCOMPARE(titel(namen[0]), QStringLiteral("Wedstrijden_per_veld"));
    QVERIFY2(titel(namen[1]).startsWith(QStringLiteral("Teamschema")), qPrintable(namen[1]));
    QCOMPARE(titel(namen[2]), QStringLiteral("Stand"));
    // The expected page counts come from the layout's own functions, fed with the same schedule
    // and results, so a change of layout moves both sides.
    const std::vector<overzichtwedstrijd> w = wedstrijdoverzicht(s, u);
    QVERIFY(veldlijstenpaginas(w) > 2);
    QCOMPARE(paginas(baan(namen[0])), veldlijstenpaginas(w));
    QCOMPARE(paginas(baan(namen[1])), teamschemapaginas(teamoverzichten(s, w)));
    QCOMPARE(paginas(baan(namen[2])), 1);
    for (const QString& naam : namen)
        QVERIFY2(inkt(baan(naam), 1) > 300, qPrintable(naam));
}

// The bracket as a poster: offered on A3 where the queue has that paper and then printed on it;
// where it has not, nothing is asked and it goes on the paper set.
void tst_cupsdruk::afficheopa3() {
    wachtrijkiezer kiezer(QStringLiteral("proefpdf"));
    meldingenverzamelaar meldingen;
    vragenbeantwoorder ja(true);
    std::vector<eindrondevak> vakken;
    for (int g = 8; g >= 2; g /= 2)
        for (int i = 0; i < g / 2; ++i) {
            eindrondevak v;
            v.grootte = g;
            v.index = i;
            v.nr = int(vakken.size()) + 1;
            v.naam = {QStringLiteral("Thuis"), QStringLiteral("Uit")};
            vakken.push_back(v);
        }
    drukstukaf(nullptr, eindrondestuk(vakken));
    QTRY_COMPARE_WITH_TIMEOUT(openopdrachten(), 0, 60000);
    QCOMPARE(meldingen.teksten, QStringList());
    const QStringList namen = banen();
    QCOMPARE(namen.size(), 1);
    const bool a3 = heefta3(QPrinterInfo::printerInfo(QStringLiteral("proefpdf")).supportedPageSizes());
    QCOMPARE(ja.teksten.size(), a3 ? 1 : 0);
    const QString maat = pdfinfo(baan(namen[0]), "Page size");
    QVERIFY2(maat.endsWith(a3 ? QStringLiteral("(A3)") : QStringLiteral("(A4)")), qPrintable(maat));
}

void tst_cupsdruk::wachtrijdienietdrukt_data() {
    QTest::addColumn<QString>("wachtrij");
    QTest::addColumn<bool>("verdwijnt");
    QTest::newRow("stopped, refusing jobs") << QStringLiteral("uit") << false;
    QTest::newRow("removed after it was chosen") << QStringLiteral("weg") << true;
}

// Qt's print engine never reports a refused job; the program must, and send nothing.
void tst_cupsdruk::wachtrijdienietdrukt() {
    QFETCH(QString, wachtrij);
    QFETCH(bool, verdwijnt);
    // The dialog only offers queues that exist: "weg" is added before and removed after choosing.
    auto lpadmin = [](const QStringList& argumenten) {
        const uitvoer u =
            draai(QStringLiteral("lpadmin"), QStringList{QStringLiteral("-h"), sok()} + argumenten);
        QVERIFY2(u.code == 0, qPrintable(u.tekst));
    };
    std::optional<naadwissel<printerkiezer>> kiezer;
    kiezer.emplace(zetprinterkiezer, [&](QWidget*, QPrinter& printer) {
        // -E makes the new queue enabled and accepting jobs, so its removal is what stops it from
        // printing.
        if (verdwijnt)
            lpadmin({QStringLiteral("-p"), wachtrij, QStringLiteral("-E"), QStringLiteral("-v"),
                     QStringLiteral("proefpdf:") + uitmap()});
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(wachtrij);
        // Removed only after the name was set, which leaves the printer holding a queue that no
        // longer exists.
        if (verdwijnt)
            lpadmin({QStringLiteral("-x"), wachtrij});
        // If Qt did not take the name, this counts as a cancelled dialog, and the comparison of
        // messages below then fails.
        return printer.printerName() == wachtrij;
    });
    const int voor = opdrachten();
    meldingenverzamelaar meldingen;
    drukpoulebladen(nullptr, lettervorm, bladen(2));
    druklijst(nullptr, lijst(2));
    const QString melding = QStringLiteral("Er kan niet afgedrukt worden op %1.").arg(wachtrij);
    kiezer.reset();
    // One message per command, not per sheet: the two sheets give one and the list gives the
    // other.
    QCOMPARE(meldingen.teksten, QStringList({melding, melding}));
    QCOMPARE(opdrachten(), voor);
    QCOMPARE(banen(), QStringList());
}

// The next command's dialog opens on the queue, copies and orientation accepted last.
void tst_cupsdruk::dialoogonthoudtwachtrij() {
    wachtrijkiezer kiezer(QStringLiteral("tweede"));
    kiezer.daarna = [](QPrinter& printer) {
        printer.setCopyCount(2);
        printer.setPageOrientation(QPageLayout::Landscape);
    };
    meldingenverzamelaar meldingen;
    drukpoulebladen(nullptr, lettervorm, bladen(1));

    // The starting values differ from the expected ones, so the checks pass only if the second
    // chooser ran and saw the remembered settings.
    QString gezien;
    int kopieen = 0;
    QPageLayout::Orientation stand = QPageLayout::Portrait;
    const naadwissel<printerkiezer> vrager(zetprinterkiezer, [&](QWidget*, QPrinter& printer) {
        gezien = printer.printerName();
        kopieen = printer.copyCount();
        stand = printer.pageLayout().orientation();
        return false;
    });
    druklijst(nullptr, lijst(3));
    QCOMPARE(gezien, QStringLiteral("tweede"));
    QCOMPARE(kopieen, 2);
    QCOMPARE(stand, QPageLayout::Landscape);
    QCOMPARE(meldingen.teksten, QStringList());
    QTRY_COMPARE_WITH_TIMEOUT(openopdrachten(), 0, 60000);
    QCOMPARE(banen().size(), 1); // the sheet; the cancelled list sends nothing
}

void tst_cupsdruk::proevendrukkennietsaf_data() {
    QTest::addColumn<QString>("proef");
    QTest::newRow("tst_printer") << QStringLiteral(WP_TST_PRINTER);
    QTest::newRow("tst_frmprinter") << QStringLiteral(WP_TST_FRMPRINTER);
}

// The printing tests, started with this environment (a working default queue, nothing else set),
// pass and send the queue nothing.
void tst_cupsdruk::proevendrukkennietsaf() {
    QFETCH(QString, proef);
    const int voor = opdrachten();
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    // Offscreen needs no display, and CUPS_SERVER points the started test at the scheduler whose
    // jobs are counted here.
    omgeving.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    omgeving.insert(QStringLiteral("CUPS_SERVER"), sok());
    p.setProcessEnvironment(omgeving);
    p.start(proef, {});
    QVERIFY(p.waitForFinished(300000));
    QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, p.readAll().constData());
    // The count catches a job that was refused or left no file; the folder check alone would miss
    // it.
    QCOMPARE(opdrachten(), voor);
    QCOMPARE(banen(), QStringList());
}

int main(int argc, char** argv) {
    // Before anything asks CUPS, which reads the server once: the tests' own scheduler.
    qputenv("CUPS_SERVER", QFile::encodeName(sok()));
    QApplication app(argc, argv);
    tst_cupsdruk proef;
    // QTEST_MAIN would do this itself; with a hand-written main, Qt Test has to be told the source
    // path here.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&proef, argc, argv);
}

#include "tst_cupsdruk.moc"
