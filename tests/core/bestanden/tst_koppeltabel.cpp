#include "basis/werkmap.h"
#include "bestanden/koppeltabel.h"
#include "bestandshulp.h"
#include "schema/generatie.h"
#include "schrijfproef.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <map>
#include <set>

using namespace wp;

// Checks the pairing tables the build ships (made by tools/maakkoppeltabellen).
class tst_koppeltabel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void recordlayout();
    void tabellen_data();
    void tabellen();
    void schrijven();
    void procenttekens();
};

void tst_koppeltabel::recordlayout() {
    QCOMPARE(koppelrecord::maak(3, 1, 12).naarbytes(), QByteArray("3 1 12"));
    const koppelrecord r = koppelrecord::vanbytes("1012 7");
    QCOMPARE(r.nr, QStringLiteral("10"));
    QCOMPARE(r.speler1, QStringLiteral("12"));
    QCOMPARE(r.speler2, QStringLiteral(" 7"));
    QCOMPARE(koppeltabelnaam(6, false), QStringLiteral("poule6.dat"));
    QCOMPARE(koppeltabelnaam(6, true), QStringLiteral("poule6D.dat"));
}

void tst_koppeltabel::tabellen_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("dubbel");
    for (int n = 2; n <= 99; ++n)
        for (const bool d : {false, true})
            QTest::addRow("%d%s", n, d ? "D" : "") << n << d;
}

void tst_koppeltabel::tabellen() {
    QFETCH(int, n);
    QFETCH(bool, dubbel);
    const werkmap map(QStringLiteral(WP_DATAMAP));
    const int paren = n * (n - 1) / 2;
    QCOMPARE(*aantalwedstrijden(map, n), paren);
    const int aantal = dubbel ? 2 * paren : paren;
    // The reader checks the length and that every number is a team of the pool.
    const leesuitkomst<std::vector<koppel>> gelezen =
        leeskoppeltabel(map.pad(koppeltabelnaam(n, dubbel)), aantal, n);
    QVERIFY2(gelezen, qPrintable(gelezen.fout()));
    const std::vector<koppel>& k = *gelezen;
    QCOMPARE(QFileInfo(map.pad(koppeltabelnaam(n, dubbel))).size(), qint64(aantal) * 6);

    // Every pair once (twice for Dubbel, once each way round).
    std::map<std::pair<int, int>, int> geteld;
    for (const koppel& m : k)
        ++geteld[{std::min(m.speler1, m.speler2), std::max(m.speler1, m.speler2)}];
    QCOMPARE(int(geteld.size()), paren);
    for (const auto& [paar, keer] : geteld)
        QCOMPARE(keer, dubbel ? 2 : 1);
    // The second leg is the first with home and away swapped.
    if (dubbel) {
        std::set<std::pair<int, int>> heen, terug;
        for (int i = 0; i < paren; ++i) {
            heen.insert({k[std::size_t(i)].speler2, k[std::size_t(i)].speler1});
            terug.insert({k[std::size_t(i + paren)].speler1, k[std::size_t(i + paren)].speler2});
        }
        QCOMPARE(terug, heen);
    }

    // Rounds (runs of equal `nr`) are full and have distinct teams.
    const QByteArray b = proef::leesbytes(map.pad(koppeltabelnaam(n, dubbel)));
    const int perronde = n / 2;
    std::set<int> inronde;
    QByteArray vorige;
    int inrondetal = 0;
    for (int i = 0; i < aantal; ++i) {
        const QByteArray nr = b.mid(i * 6, 2);
        if (nr != vorige) {
            if (i > 0)
                QCOMPARE(inrondetal, perronde);
            inronde.clear();
            inrondetal = 0;
            vorige = nr;
        }
        ++inrondetal;
        QVERIFY(inronde.insert(k[std::size_t(i)].speler1).second);
        QVERIFY(inronde.insert(k[std::size_t(i)].speler2).second);
    }
    QCOMPARE(inrondetal, perronde);

    // The gap the placer relies on: any G consecutive records share no team.
    const int gat = std::max(1, n % 2 == 0 ? n / 2 - 1 : (n - 1) / 2);
    std::vector<int> laatst(std::size_t(n + 1), -1000);
    for (int i = 0; i < aantal; ++i)
        for (const int t : {k[std::size_t(i)].speler1, k[std::size_t(i)].speler2}) {
            QVERIFY2(i - laatst[std::size_t(t)] >= gat, qPrintable(QStringLiteral("record %1").arg(i + 1)));
            laatst[std::size_t(t)] = i;
        }

    // Home and away: an even single round robin has the minimum of n - 2 breaks.
    if (n % 2 == 0 && !dubbel) {
        std::vector<int> thuis(std::size_t(n + 1), -1);
        int breaks = 0;
        for (const koppel& m : k) {
            breaks += thuis[std::size_t(m.speler1)] == 1;
            breaks += thuis[std::size_t(m.speler2)] == 0;
            thuis[std::size_t(m.speler1)] = 1;
            thuis[std::size_t(m.speler2)] = 0;
        }
        QCOMPARE(breaks, n - 2);
    }
}

// A written table reads back as written; a failed write keeps the previous table.
void tst_koppeltabel::schrijven() {
    QTemporaryDir d;
    const QString pad = d.filePath(koppeltabelnaam(3, false));
    const std::vector<koppelrecord> records = {koppelrecord::maak(1, 1, 2), koppelrecord::maak(2, 3, 1),
                                               koppelrecord::maak(3, 2, 3)};
    QVERIFY(schrijfkoppeltabel(pad, records));
    const leesuitkomst<std::vector<koppel>> gelezen = leeskoppeltabel(pad, 3, 3);
    QVERIFY2(gelezen, qPrintable(gelezen.fout()));
    QCOMPARE(*gelezen, (std::vector<koppel>{{1, 2}, {3, 1}, {2, 3}}));
    QCOMPARE(*aantalwedstrijden(werkmap(d.path()), 3), 3);
    proef::bewijsheel(pad, [&] { return schrijfkoppeltabel(pad, records); });
}

// A "%1" in the path or in a field is text: each message argument lands where it belongs.
void tst_koppeltabel::procenttekens() {
    QTemporaryDir d;
    QVERIFY(QDir(d.path()).mkdir(QStringLiteral("%1 %2")));
    const QString pad = d.filePath(QStringLiteral("%1 %2/poule4.dat"));
    proef::schrijfbytes(pad, " 1%1 2");
    QCOMPARE(leeskoppeltabel(pad, 1, 4).fout(),
             QStringLiteral("Het koppeltabelbestand ") + pad +
                 QStringLiteral(
                     " kan niet gelezen worden: koppel 1 noemt team \"%1\", de poule heeft teams 1 tot en "
                     "met 4."));
}

QTEST_APPLESS_MAIN(tst_koppeltabel)
#include "tst_koppeltabel.moc"
