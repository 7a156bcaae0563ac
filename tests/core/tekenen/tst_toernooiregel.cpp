// The tournament's line at the foot of every page of a venue printout.
#include "model/stand.h"
#include "opnamevlak.h"
#include "schemaproef.h"
#include "tekenen/standblad.h"
#include "tekenen/toernooiregel.h"

#include <QTest>

#include <algorithm>

using namespace wp;

class tst_toernooiregel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void regel_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("naam") << QStringLiteral("Clubtoernooi")
                              << QStringLiteral("Clubtoernooi, 24 december 2026");
        QTest::newRow("leeg: alleen de datum") << QString() << QStringLiteral("24 december 2026");
        QTest::newRow("blanco's") << QStringLiteral("   ") << QStringLiteral("24 december 2026");
        QTest::newRow("stuurtekens") << QStringLiteral("Club\ntoernooi ")
                                     << QStringLiteral("Club toernooi, 24 december 2026");
    }
    void regel() {
        QFETCH(QString, naam);
        QFETCH(QString, verwacht);
        QCOMPARE(toernooiregel(naam, QDate(2026, 12, 24)), verwacht);
    }

    // Standings over two pages (portrait): the line once at the foot of each, right-aligned within the
    // margin, below the last table line, and the drawing's own font back after it.
    void oppagina() {
        std::vector<QStringList> teams;
        QStringList veel;
        for (int i = 0; i < 12; ++i)
            veel << QStringLiteral("Team %1").arg(i + 1);
        for (int p = 0; p < 5; ++p)
            teams.push_back(veel);
        const speelschema s = proef::maakschema(teams, {});
        const std::vector<poulestand> standen = allestanden(s, {}, {});
        opnamevlak zonder;
        QVERIFY(tekenstand(zonder, standen, {}, standindeling{}));
        const std::size_t paginas = zonder.van(opname::soort::nieuwepagina).size() + 1;
        QVERIFY(paginas >= 2);

        const QString r = QStringLiteral("Clubtoernooi, 24 december 2026");
        opnamevlak vlak;
        QVERIFY(metvoet([&](tekenvlak& v) { return tekenstand(v, standen, {}, standindeling{}); }, r)(vlak));
        std::size_t voeten = 0;
        double laagste = 0;
        for (const opname& o : vlak.van(opname::soort::tekst)) {
            if (o.tekst == r) {
                ++voeten;
                QVERIFY(o.y1 > standonder && o.y1 < 29.7);
                // 8 points: the recording surface's advance in proportion.
                QCOMPARE(o.getal, 8);
                QVERIFY(o.x1 > 10);
                QCOMPARE(o.x1 + vlak.tekenbreedte * 0.8 * double(r.size()), 19.5);
            } else {
                laagste = std::max(laagste, o.y1);
            }
        }
        QCOMPARE(voeten, paginas);
        QVERIFY(laagste <= standonder);
        // After each foot the font the drawing had chosen is set again.
        for (std::size_t i = 0; i + 1 < vlak.opnamen.size(); ++i)
            if (vlak.opnamen[i].wat == opname::soort::tekst && vlak.opnamen[i].tekst == r &&
                i + 1 < vlak.opnamen.size())
                QCOMPARE(vlak.opnamen[i + 1].wat, opname::soort::lettertype);
    }

    void leegblijftleeg() { QVERIFY(!metvoet({}, QStringLiteral("x"))); }
};

QTEST_GUILESS_MAIN(tst_toernooiregel)
#include "tst_toernooiregel.moc"
