// The working directory resolver: explicit folder, current folder with the installation files,
// installed data folder, and a per-user folder for results.dat when the data folder is read-only.
#include "basis/bouwgegevens.h"
#include "basis/werkmap.h"
#include "bestandshulp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace wp;

namespace {
// Sets an environment variable while it lives; then the old value, or its absence, is back.
class omgevingswissel {
public:
    omgevingswissel(const char* naam, const QByteArray& waarde)
        : naam(naam), was(qEnvironmentVariableIsSet(naam)), oud(qgetenv(naam)) {
        qputenv(naam, waarde);
    }
    ~omgevingswissel() {
        if (was)
            qputenv(naam, oud);
        else
            qunsetenv(naam);
    }
    omgevingswissel(const omgevingswissel&) = delete;
    omgevingswissel& operator=(const omgevingswissel&) = delete;

private:
    const char* naam;
    bool was;
    QByteArray oud;
};
} // namespace

class tst_werkmap : public QObject {
    Q_OBJECT
    QTemporaryDir basis;
    QString huidig, leeg, programma, data, gebruiker;

    static void raak(const QString& pad) { proef::schrijfbytes(pad, {}); }

private Q_SLOTS:
    void initTestCase() {
        QDir b(basis.path());
        huidig = b.filePath(QStringLiteral("huidig"));
        leeg = b.filePath(QStringLiteral("leeg"));
        programma = b.filePath(QStringLiteral("prefix/bin"));
        data = b.filePath(QStringLiteral("prefix/") + QLatin1String(datamaprelatief));
        gebruiker = b.filePath(QStringLiteral("gebruiker/wedstrijdplanner"));
        for (const QString& m : {huidig, leeg, programma, data})
            QVERIFY(QDir().mkpath(m));
        raak(QDir(huidig).filePath(QStringLiteral("optie.dat")));
        raak(QDir(huidig).filePath(QStringLiteral("recht.fnt")));
        raak(QDir(leeg).filePath(QStringLiteral("optie.dat"))); // recht.fnt missing: not a working folder
        // The user's own folder, whatever the umask made of it.
        QFile::setPermissions(huidig, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                          QFile::ExeOther);
    }

    void expliciet_wint() {
        const werkmap w = werkmap::bepaal(leeg, huidig, programma, gebruiker);
        QCOMPARE(w.datamap(), QDir(leeg).absolutePath());
        QCOMPARE(w.resultaten(), QDir(leeg).filePath(QStringLiteral("results.dat")));
    }

    void huidige_met_bestanden() {
        const werkmap w = werkmap::bepaal(QString(), huidig, programma, gebruiker);
        QCOMPARE(w.datamap(), QDir(huidig).absolutePath());
        QCOMPARE(w.pad(QStringLiteral("recht.fnt")), QDir(huidig).filePath(QStringLiteral("recht.fnt")));
        QCOMPARE(w.schrijfmap(), w.datamap());
    }

    // A folder others may write in could hold planted files and links: the installed folder is
    // used instead, as when the files are missing. Named explicitly, it is used.
    void gedeelde_map_niet_data() {
        QTest::addColumn<int>("rechten");
        QTest::newRow("iedereen, sticky") << 01777;
        QTest::newRow("iedereen") << 0777;
        QTest::newRow("groep") << 0775;
    }
    void gedeelde_map_niet() {
#ifndef Q_OS_UNIX
        QSKIP("folder rights are access lists here");
#else
        QFETCH(int, rechten);
        QTemporaryDir basis2;
        const QString gedeeld = basis2.filePath(QStringLiteral("gedeeld"));
        QVERIFY(QDir().mkpath(gedeeld));
        raak(QDir(gedeeld).filePath(QStringLiteral("optie.dat")));
        raak(QDir(gedeeld).filePath(QStringLiteral("recht.fnt")));
        QVERIFY(::chmod(QFile::encodeName(gedeeld).constData(), mode_t(rechten)) == 0);
        const werkmap w = werkmap::bepaal(QString(), gedeeld, programma, gebruiker);
        QCOMPARE(w.datamap(), QDir::cleanPath(data));
        QCOMPARE(werkmap::bepaal(gedeeld, gedeeld, programma, gebruiker).datamap(),
                 QDir(gedeeld).absolutePath());
#endif
    }

    void anders_de_geinstalleerde_map() {
        const werkmap w = werkmap::bepaal(QString(), leeg, programma, gebruiker);
        QCOMPARE(w.datamap(), QDir::cleanPath(data));
        QCOMPARE(w.schrijfmap(), QDir::cleanPath(data));
    }

    void geen_datamap_schrijft_in_gebruikersmap() {
        const QString ander = QDir(basis.path()).filePath(QStringLiteral("elders/bin"));
        const werkmap w = werkmap::bepaal(QString(), leeg, ander, gebruiker);
        QCOMPARE(w.resultaten(), QDir(gebruiker).filePath(QStringLiteral("results.dat")));
        QVERIFY(QFileInfo(gebruiker).isDir()); // made on the way, so results.dat can be written
    }

    void alleen_lezen_schrijft_in_gebruikersmap() {
        QFile::setPermissions(data, QFile::ReadOwner | QFile::ExeOwner);
        if (QFileInfo(data).isWritable())
            QSKIP("running with rights that ignore file permissions");
        const werkmap w = werkmap::bepaal(QString(), leeg, programma, gebruiker);
        QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(w.datamap(), QDir::cleanPath(data));
        QCOMPARE(w.resultaten(), QDir(gebruiker).filePath(QStringLiteral("results.dat")));
        QVERIFY(QFileInfo(gebruiker).isDir()); // made on the way, so results.dat can be written
    }

    void systeemmap_schrijft_in_gebruikersmap() {
        // As installed in /usr/share: never written, whoever runs the program.
        const werkmap w = [&] {
            const omgevingswissel xdg(
                "XDG_DATA_DIRS",
                QFile::encodeName(QDir(basis.path()).filePath(QStringLiteral("prefix/share"))));
            return werkmap::bepaal(QString(), leeg, programma, gebruiker);
        }();
        QCOMPARE(w.datamap(), QDir::cleanPath(data));
        QCOMPARE(w.resultaten(), QDir(gebruiker).filePath(QStringLiteral("results.dat")));
    }
};

QTEST_APPLESS_MAIN(tst_werkmap)
#include "tst_werkmap.moc"
