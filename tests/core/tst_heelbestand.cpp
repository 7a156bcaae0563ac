// The whole-file writer: success, and every kind of failure leaving the previous file untouched.
#include "bestandshulp.h"
#include "faalapparaat.h"
#include "heelbestand.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace wp;

// Runs schrijfheel on real files, with a fresh temporary directory for each test so that no file
// carries over. Where a directory listing is compared, inhoud includes hidden files, so a working
// file left beside the target fails the test even when the target's bytes are right.
class tst_heelbestand : public QObject {
    Q_OBJECT

    static QStringList inhoud(const QString& map) { return QDir(map).entryList(QDir::Files | QDir::Hidden); }

private Q_SLOTS:
    // The second call finds a.bin already there and has to replace it: the bytes must be exactly
    // "nieuw", with nothing of "oud" kept.
    void schrijftalles() {
        QTemporaryDir dir;
        const QString pad = dir.filePath(QStringLiteral("a.bin"));
        QVERIFY(schrijfheel(pad, QByteArray("oud")).gelukt());
        QVERIFY(schrijfheel(pad, QByteArray("nieuw")).gelukt());
        QCOMPARE(proef::leesbytes(pad), QByteArray("nieuw"));
        QCOMPARE(inhoud(dir.path()), QStringList{QStringLiteral("a.bin")});
    }

    // Both routes offer the same seven bytes, "nieuwer" at once or "nieuw" and then "er", so a
    // limit of 3 falls inside the first write on either route.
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
        // The old file is put there without schrijfheel, so the starting state does not depend on
        // the code being tested.
        proef::schrijfbytes(pad, "oud");
        schrijfuitkomst u;
        {
            // faal lives only until the closing brace, so it is gone before the file and directory
            // are read back; u is declared outside the block to outlive it.
            proef::faalna faal(limiet);
            // A streaming writer that ignores the result of its writes, as QPdfWriter does.
            u = stroom ? schrijfheel(
                             pad,
                             [](QIODevice& d) {
                                 d.write("nieuw");
                                 d.write("er");
                                 // Returning true claims success, so the failure expected below
                                 // has to come from schrijfheel noticing the device's failed
                                 // writes.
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

    // Nothing fails on the device here: the callback's false alone must make schrijfheel drop the
    // four bytes already written and keep "oud".
    void schrijverdieopgeeft() {
        QTemporaryDir dir;
        const QString pad = dir.filePath(QStringLiteral("a.bin"));
        proef::schrijfbytes(pad, "oud");
        const schrijfuitkomst u = schrijfheel(pad, [](QIODevice& d) {
            d.write("half");
            return false;
        });
        // The whole message is compared: without a device error it ends in a full stop, where
        // mapbestaatniet expects a colon and a reason. With no third argument the noun is
        // "bestand".
        QCOMPARE(u.fout(),
                 QStringLiteral("Het bestand ") + pad + QStringLiteral(" kan niet geschreven worden."));
        QCOMPARE(proef::leesbytes(pad), QByteArray("oud"));
        QCOMPARE(inhoud(dir.path()), QStringList{QStringLiteral("a.bin")});
    }

    void mapbestaatniet() {
        QTemporaryDir dir;
        const QString pad = dir.filePath(QStringLiteral("geen/a.bin"));
        const schrijfuitkomst u = schrijfheel(pad, QByteArray("x"));
        QVERIFY(u.fout().startsWith(QStringLiteral("Het bestand ") + pad +
                                    QStringLiteral(" kan niet geschreven worden: ")));
        QVERIFY(!QFileInfo::exists(pad));
    }
};

QTEST_GUILESS_MAIN(tst_heelbestand)
#include "tst_heelbestand.moc"
