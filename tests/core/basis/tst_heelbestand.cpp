// The whole-file writer: success, and every kind of failure leaving the previous file untouched,
// named by its cause; links at a fixed name refused; the reader's size bound.
#include "basis/heelbestand.h"
#include "basis/naad.h"
#include "bestandshulp.h"
#include "faalapparaat.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace wp;

class tst_heelbestand : public QObject {
    Q_OBJECT

    static QStringList inhoud(const QString& map) { return QDir(map).entryList(QDir::Files | QDir::Hidden); }

private Q_SLOTS:
    void schrijftalles() {
        QTemporaryDir dir;
        const QString pad = dir.filePath(QStringLiteral("a.bin"));
        QVERIFY(schrijfheel(pad, QByteArray("oud")).gelukt());
        QVERIFY(schrijfheel(pad, QByteArray("nieuw")).gelukt());
        QCOMPARE(proef::leesbytes(pad), QByteArray("nieuw"));
        QCOMPARE(inhoud(dir.path()), QStringList{QStringLiteral("a.bin")});
    }

    void mislukkinglaatoudbestand_data() {
        QTest::addColumn<qint64>("limiet");
        QTest::addColumn<bool>("stroom");
        QTest::newRow("niets, bytes") << qint64(0) << false;
        QTest::newRow("half, bytes") << qint64(3) << false;
        QTest::newRow("niets, stroom") << qint64(0) << true;
        QTest::newRow("half, stroom") << qint64(3) << true;
    }
    void mislukkinglaatoudbestand() {
        QFETCH(qint64, limiet);
        QFETCH(bool, stroom);
        QTemporaryDir dir;
        const QString pad = dir.filePath(QStringLiteral("a.bin"));
        proef::schrijfbytes(pad, "oud");
        schrijfuitkomst u;
        {
            proef::faalna faal(limiet);
            // A streaming writer that ignores the result of its writes, as QPdfWriter does.
            u = stroom ? schrijfheel(
                             pad,
                             [](QIODevice& d) {
                                 d.write("nieuw");
                                 d.write("er");
                                 return true;
                             },
                             QStringLiteral("document"))
                       : schrijfheel(pad, QByteArray("nieuwer"), QStringLiteral("document"));
        }
        QVERIFY(!u.gelukt());
        QVERIFY2(u.fout().startsWith(QStringLiteral("Het document ") + pad +
                                     QStringLiteral(" kan niet geschreven worden")),
                 qPrintable(u.fout()));
        QCOMPARE(proef::leesbytes(pad), QByteArray("oud"));
        QCOMPARE(inhoud(dir.path()), QStringList{QStringLiteral("a.bin")});
    }

    void schrijverdieopgeeft() {
        QTemporaryDir dir;
        const QString pad = dir.filePath(QStringLiteral("a.bin"));
        proef::schrijfbytes(pad, "oud");
        const schrijfuitkomst u = schrijfheel(pad, [](QIODevice& d) {
            d.write("half");
            return false;
        });
        QCOMPARE(u.fout(),
                 QStringLiteral("Het bestand ") + pad + QStringLiteral(" kan niet geschreven worden."));
        QCOMPARE(proef::leesbytes(pad), QByteArray("oud"));
        QCOMPARE(inhoud(dir.path()), QStringList{QStringLiteral("a.bin")});
    }

    // A missing or unwritable folder is named as the reason, not the system's text.
    void mapbestaatniet() {
        QTemporaryDir dir;
        const QString map = dir.filePath(QStringLiteral("geen"));
        const QString pad = map + QStringLiteral("/a.bin");
        const schrijfuitkomst u = schrijfheel(pad, QByteArray("x"));
        QCOMPARE(u.fout(), QStringLiteral("Het bestand ") + pad +
                               QStringLiteral(" kan niet geschreven worden: de map ") + map +
                               QStringLiteral(" bestaat niet."));
        QVERIFY(!QFileInfo::exists(pad));
    }
    void mapnietschrijfbaar() {
        QTemporaryDir dir;
        const QString map = dir.filePath(QStringLiteral("dicht"));
        QVERIFY(QDir().mkpath(map));
        QFile::setPermissions(map, QFile::ReadOwner | QFile::ExeOwner);
        const auto herstel = qScopeGuard(
            [&] { QFile::setPermissions(map, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
        if (QFileInfo(map).isWritable())
            QSKIP("running with rights that ignore file permissions");
        const QString pad = map + QStringLiteral("/a.bin");
        QCOMPARE(schrijfheel(pad, QByteArray("x")).fout(),
                 QStringLiteral("Het bestand ") + pad +
                     QStringLiteral(" kan niet geschreven worden: in de map ") + map +
                     QStringLiteral(" mag niet geschreven worden."));
    }

    // At a name the program chooses, a link is refused and neither its target nor a missing
    // target is touched; at a name the user gives, the link is written through as always.
    void koppeling() {
        QTemporaryDir dir;
        const QString doel = dir.filePath(QStringLiteral("doel"));
        const QString weg = dir.filePath(QStringLiteral("weg"));
        const QString link = dir.filePath(QStringLiteral("results.dat"));
        proef::schrijfbytes(doel, "van een ander");
        if (!QFile::link(doel, link))
            QSKIP("no symbolic links here");
        const schrijfuitkomst u =
            schrijfheel(link, QByteArray("schema"), QStringLiteral("schemabestand"), doelnaam::vast);
        QCOMPARE(u.fout(),
                 QStringLiteral("Het schemabestand ") + link +
                     QStringLiteral(" kan niet geschreven worden: het is een symbolische koppeling; het "
                                    "programma schrijft daar niet doorheen."));
        QCOMPARE(proef::leesbytes(doel), QByteArray("van een ander"));
        QVERIFY(QFileInfo(link).isSymLink());

        QVERIFY(QFile::remove(link));
        QVERIFY(QFile::link(weg, link)); // dangling
        QVERIFY(!schrijfheel(link, QByteArray("schema"), QStringLiteral("schemabestand"), doelnaam::vast));
        QVERIFY(!QFileInfo::exists(weg));

        QVERIFY(schrijfheel(link, QByteArray("gekozen")));
        QCOMPARE(proef::leesbytes(weg), QByteArray("gekozen"));
    }

    // A link at a name the user gives is written through only when the user may trust it: it is
    // the user's own or root's, and in a folder others may write, the user's own or the folder's
    // owner's. As an ordinary user the test makes every link itself and plays another user through
    // the seam; as root it gives links and folders to other users as well.
    void vreemdekoppeling_data() {
        QTest::addColumn<bool>("gedeeld");      // the folder may be written by others (sticky, 1777)
        QTest::addColumn<QString>("koppelvan"); // who owns the link: ik, ander, root
        QTest::addColumn<QString>("mapvan");    // who owns the folder
        QTest::addColumn<bool>("gevolgd");
        const auto rij = [](const char* naam, bool gedeeld, const char* koppel, const char* map,
                            bool gevolgd) {
            QTest::newRow(naam) << gedeeld << QString::fromLatin1(koppel) << QString::fromLatin1(map)
                                << gevolgd;
        };
        rij("eigen koppeling", false, "ik", "ik", true);
        rij("eigen koppeling in gedeelde map", true, "ik", "ik", true);
        rij("koppeling van een ander", false, "ander", "ik", false);
        rij("koppeling van een ander in gedeelde map", true, "ander", "ik", false);
#ifdef Q_OS_UNIX
        if (::geteuid() == 0) {
            rij("koppeling van root", false, "root", "ik", true);
            rij("koppeling van root in gedeelde map van root", true, "root", "root", true);
            rij("koppeling van root in gedeelde map van een ander", true, "root", "ander", false);
            rij("koppeling van een ander in diens gedeelde map", true, "ander", "ander", false);
        }
#endif
    }
    void vreemdekoppeling() {
#ifndef Q_OS_UNIX
        QSKIP("file owners are a Unix matter");
#else
        QFETCH(bool, gedeeld);
        QFETCH(QString, koppelvan);
        QFETCH(QString, mapvan);
        QFETCH(bool, gevolgd);
        const bool root = ::geteuid() == 0;
        // As root, "ik" is a made-up user, so root's own links are another's; otherwise the test
        // can only own links itself, and "ander" means pretending to be someone else.
        const unsigned echt = unsigned(::geteuid());
        const unsigned ik = root ? 4242u : (koppelvan == QStringLiteral("ander") ? echt + 1 : echt);
        const auto uid = [&](const QString& wie) -> unsigned {
            return wie == QStringLiteral("root") ? 0u : wie == QStringLiteral("ander") ? 4343u : ik;
        };
        const naadwissel<gebruikervraag> wissel(zetgebruiker, [ik] { return ik; });
        QTemporaryDir dir;
        const QString map = dir.filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(map));
        QVERIFY(::chmod(QFile::encodeName(map).constData(), gedeeld ? 01777 : 0700) == 0);
        const QString doel = dir.filePath(QStringLiteral("profiel"));
        proef::schrijfbytes(doel, "echo welkom\n");
        const QString link = map + QStringLiteral("/zaal.csv");
        QVERIFY(QFile::link(doel, link));
        if (root) {
            QVERIFY(::lchown(QFile::encodeName(link).constData(), uid(koppelvan), gid_t(-1)) == 0);
            QVERIFY(::chown(QFile::encodeName(map).constData(), uid(mapvan), gid_t(-1)) == 0);
        }
        const schrijfuitkomst u =
            schrijfheel(link, QByteArray("Team;$(rm -rf ~)\n"), QStringLiteral("CSV-bestand"));
        if (gevolgd) {
            QVERIFY2(u.gelukt(), qPrintable(u.fout()));
            QCOMPARE(proef::leesbytes(doel), QByteArray("Team;$(rm -rf ~)\n"));
        } else {
            QCOMPARE(u.fout(),
                     QStringLiteral("Het CSV-bestand %1 kan niet geschreven worden: de symbolische koppeling "
                                    "%1 is van een andere gebruiker%2; het programma schrijft daar niet "
                                    "doorheen.")
                         .arg(link, gedeeld ? QStringLiteral(" in een map waarin anderen mogen schrijven")
                                            : QString()));
            QCOMPARE(proef::leesbytes(doel), QByteArray("echo welkom\n"));
            QVERIFY(QFileInfo(link).isSymLink());
            QCOMPARE(inhoud(map), QStringList{QStringLiteral("zaal.csv")});
        }
#endif
    }

    // A chain of the user's own links is written through; as root, where a link in the middle can
    // belong to another, that one is refused and named.
    void koppelingsketen() {
#ifdef Q_OS_UNIX
        QTemporaryDir dir;
        const QString doel = dir.filePath(QStringLiteral("doel"));
        const QString tussen = dir.filePath(QStringLiteral("tussen"));
        const QString eigen = dir.filePath(QStringLiteral("eigen.csv"));
        proef::schrijfbytes(doel, "oud");
        QVERIFY(QFile::link(doel, tussen));
        QVERIFY(QFile::link(tussen, eigen));
        QVERIFY(schrijfheel(eigen, QByteArray("nieuw")).gelukt());
        QCOMPARE(proef::leesbytes(doel), QByteArray("nieuw"));
        QVERIFY(QFileInfo(eigen).isSymLink());
        if (::geteuid() != 0)
            return;
        QVERIFY(::lchown(QFile::encodeName(tussen).constData(), 4343, gid_t(-1)) == 0);
        const schrijfuitkomst u = schrijfheel(eigen, QByteArray("x"));
        QVERIFY(!u.gelukt());
        QVERIFY2(u.fout().contains(QStringLiteral("de symbolische koppeling ") + tussen +
                                   QStringLiteral(" is van een andere gebruiker")),
                 qPrintable(u.fout()));
        QCOMPARE(proef::leesbytes(doel), QByteArray("nieuw"));
#endif
    }

    // A real full disk: a tiny tmpfs, where the test may mount one. Both a write too large for the
    // buffer and one that only fails when the last bytes are flushed are caught and named.
    // An ordinary user gets an empty one from the caller in WP_KLEINESCHIJF (CI mounts it).
    void schijfvol() {
        QTemporaryDir dir;
        QString map = qEnvironmentVariable("WP_KLEINESCHIJF");
        const bool gegeven = !map.isEmpty();
        if (!gegeven) {
            map = dir.filePath(QStringLiteral("klein"));
            QVERIFY(QDir().mkpath(map));
            QProcess mount;
            mount.start(QStringLiteral("mount"),
                        {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                         QStringLiteral("size=64k"), QStringLiteral("tmpfs"), map});
            if (!mount.waitForFinished() || mount.exitStatus() != QProcess::NormalExit ||
                mount.exitCode() != 0)
                QSKIP("cannot mount a small tmpfs here (needs root, or WP_KLEINESCHIJF naming an empty one)");
        }
        QVERIFY2(inhoud(map).isEmpty(), qPrintable(map));
        const auto ontkoppel = qScopeGuard([&] {
            if (gegeven) {
                for (const QString& f : inhoud(map))
                    QFile::remove(map + QLatin1Char('/') + f);
            } else {
                QProcess::execute(QStringLiteral("umount"), {map});
            }
        });
        const QString pad = map + QStringLiteral("/a.bin");
        proef::schrijfbytes(pad, "oud");
        const QString vol = QStringLiteral(" kan niet geschreven worden: de schijf is vol.");
        QCOMPARE(schrijfheel(pad, QByteArray(256 * 1024, 'x')).fout(),
                 QStringLiteral("Het bestand ") + pad + vol);
        QCOMPARE(proef::leesbytes(pad), QByteArray("oud"));
        QCOMPARE(inhoud(map), QStringList{QStringLiteral("a.bin")});

        {
            QFile vuller(map + QStringLiteral("/vuller"));
            QVERIFY(vuller.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray blok(512, 'v');
            while (vuller.write(blok) == blok.size()) {
            }
        }
        const QString klein = map + QStringLiteral("/b.bin");
        QCOMPARE(schrijfheel(klein, QByteArray(300, 'x')).fout(),
                 QStringLiteral("Het bestand ") + klein + vol);
        QVERIFY(!QFileInfo::exists(klein));
    }

    // A file-size limit (ulimit -f) would end the program by SIGXFSZ; it becomes a message.
    void groottelimiet() {
#ifdef Q_OS_UNIX
        QTemporaryDir dir;
        const QString pad = dir.filePath(QStringLiteral("a.bin"));
        proef::schrijfbytes(pad, "oud");
        rlimit oud{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &oud), 0);
        if (oud.rlim_cur != RLIM_INFINITY && oud.rlim_cur < 100000)
            QSKIP("a file-size limit is already in force");
        rlimit klein = oud;
        klein.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &klein), 0);
        const schrijfuitkomst u = schrijfheel(pad, QByteArray(100000, 'x'));
        setrlimit(RLIMIT_FSIZE, &oud);
        QCOMPARE(u.fout(), QStringLiteral("Het bestand ") + pad +
                               QStringLiteral(" kan niet geschreven worden: het bestand wordt groter dan het "
                                              "systeem toestaat."));
        QCOMPARE(proef::leesbytes(pad), QByteArray("oud"));
#else
        QSKIP("no file-size limits here");
#endif
    }

    // A file over the bound is refused by its size, before any byte is read (a sparse gigabyte);
    // one at the bound is read. A "%1" in the path stays where it stands.
    void leesgrens() {
        QTemporaryDir dir;
        const QString pad = dir.filePath(QStringLiteral("groot %1 %2.bin"));
        QFile f(pad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(qint64(1) << 30));
        f.close();
        QCOMPARE(
            leesheel(pad, QStringLiteral("optiebestand"), 1000).fout(),
            QStringLiteral("Het optiebestand ") + pad +
                QStringLiteral(" kan niet gelezen worden: het is 1073741824 bytes groot; een optiebestand is "
                               "hoogstens 1000 bytes."));
        QVERIFY(f.resize(1000));
        const leesuitkomst<QByteArray> precies = leesheel(pad, QStringLiteral("optiebestand"), 1000);
        QVERIFY2(precies, qPrintable(precies.fout()));
        QCOMPARE(precies->size(), 1000);
    }
};

QTEST_GUILESS_MAIN(tst_heelbestand)
#include "tst_heelbestand.moc"
