// The bound tournament file: changes go to the journal beside it and reach the file whole on
// closing; a copy killed mid-evening loses nothing; a journal that does not belong, a second copy
// and a file changed elsewhere are refused with a message and change nothing.
#include "basis/werkmap.h"
#include "bestanden/koppeltabel.h"
#include "bestanden/toernooibinding.h"
#include "bestanden/toernooijournaal.h"
#include "bestandshulp.h"
#include "bindingproef.h"
#include "faalapparaat.h"
#include "schema/generatie.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <map>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace wp;

namespace {

using proef::leesbytes;
using proef::schrijfbytes;

// What the program holds: the binding asks it for its state.
struct programma : proef::bindingprogramma {
    // A result typed, as the entry window stores it.
    schrijfuitkomst zet(std::size_t rij, std::optional<uitslag> u) {
        const wedstrijdsleutel k = t.schema->sleutels[rij];
        if (u)
            t.uitslag[k] = *u;
        else
            t.uitslag.erase(k);
        const std::vector<wedstrijdsleutel> g{k};
        return binding.wijzig(t.schema, t.uitslag, &g);
    }
    schrijfuitkomst overig() { return binding.wijzig(t.schema, t.uitslag, nullptr, &t.netwerk); }
};

} // namespace

class tst_toernooijournaal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void uitslagenindejournaal();
    void anderewijzigingen();
    void afgebroken();
    void afgebrokennetwerk();
    void achtergrond();
    void afgebrokenachtergrond_data();
    void afgebrokenachtergrond();
    void geheelmislukt();
    void nietvanditbestand_data();
    void nietvanditbestand();
    void herschrijvingonderbroken();
    void tweedeexemplaar();
    void achtergelatenslot();
    void eldersgewijzigd();
    void schrijffout();
    void eenmaalschrijven();
    void netwerkgeschiedenis();
    void alleengeschiedenis();
    void koppelingalsjournaal();
    void terugtrekkingindejournaal();
    void beschadigdelaatsteregel();
    void beschadigdjournaalapart_data();
    void beschadigdjournaalapart();
    void oudjournaal();
    void vreemdbijbestand_data();
    void vreemdbijbestand();
    void koppelingalsslot();
    void anderenaam_data();
    void anderenaam();
    void oudjournaalnaastkoppeling();

private:
    QTemporaryDir map;
    toernooi begin;
    QString bestand;
    QString pad(const QString& naam) const { return QDir(map.path()).filePath(naam); }
    // A bound file of `begin` with results on rows 0..n-1.
    void bindmet(programma& p, std::size_t n);
    void kindbindmet(programma& p, std::size_t n, int factor);
};

void tst_toernooijournaal::initTestCase() {
    QVERIFY(map.isValid());
    proef::schrijftabel(map.path(), koppeltabelnaam(4, false),
                        {{1, 2}, {3, 4}, {1, 3}, {2, 4}, {1, 4}, {2, 3}});
    proef::schrijftabel(map.path(), koppeltabelnaam(3, true),
                        {{1, 2}, {2, 3}, {1, 3}, {2, 1}, {3, 2}, {3, 1}});
    begin.wedstrijd.aantalpoules = 2;
    begin.wedstrijd.aantalvelden = 2;
    begin.wedstrijd.optie = {QStringLiteral("10"),
                             QStringLiteral("2"),
                             QStringLiteral("9"),
                             QStringLiteral("00"),
                             QString(),
                             QString(),
                             QString(),
                             true,
                             QString()};
    begin.wedstrijd.poules[0].teams = {QStringLiteral("Rood"), QStringLiteral("Wit"), QStringLiteral("Blauw"),
                                       QStringLiteral("Groen")};
    begin.wedstrijd.poules[1] = {{QStringLiteral("Oranje"), QStringLiteral("Zwart"), QStringLiteral("Geel")},
                                 true};
    const generatieuitkomst g = stelschemaop(begin.wedstrijd, werkmap(map.path()));
    QVERIFY(g.gelukt);
    begin.schema = maakspeelschema(begin.wedstrijd, g.schema, g.sleutels);
    QVERIFY(begin.schema->rijen.size() >= 8);
}

void tst_toernooijournaal::init() {
    bestand = pad(QStringLiteral("%1.toernooi").arg(QString::fromLatin1(QTest::currentTestFunction())));
}

// In a forked child: bound, with results i-(factor * i) for the first n matches; the child ends
// with 3 or 4 when that fails, as no test macro may report from there.
void tst_toernooijournaal::kindbindmet(programma& p, std::size_t n, int factor) {
    p.t = begin;
    if (!p.binding.bind(bestand))
        ::_exit(3);
    for (std::size_t i = 0; i < n; ++i)
        if (!p.zet(i, uitslag{int(i), factor * int(i)}))
            ::_exit(4);
}

void tst_toernooijournaal::bindmet(programma& p, std::size_t n) {
    p.t = begin;
    QVERIFY(p.binding.bind(bestand));
    for (std::size_t i = 0; i < n; ++i)
        QVERIFY(p.zet(i, uitslag{int(i), 20 - int(i)}));
}

// Stored, changed and cleared results are lines in the journal; the file itself is written only
// on closing, and then holds exactly what a whole write of the state gives.
void tst_toernooijournaal::uitslagenindejournaal() {
    programma p;
    bindmet(p, 5);
    const QByteArray alleen = leesbytes(bestand);
    QVERIFY(p.zet(1, uitslag{7, 7}));
    QVERIFY(p.zet(2, std::nullopt));
    QVERIFY(p.zet(3, uitslag{3, 17})); // unchanged: no line
    QCOMPARE(leesbytes(bestand), alleen);
    const QByteArray j = leesbytes(journaalpad(bestand));
    QCOMPARE(j.count('\n'), 1 + 5 + 2);
    QCOMPARE(p.binding.records(), 7);
    QVERIFY(j.size() < 1000);

    const leesuitkomst<toernooi> tussen = leestoernooimetjournaal(bestand);
    QVERIFY2(tussen, qPrintable(tussen.fout()));
    QCOMPARE(*tussen, p.t);
    QCOMPARE(tussen->uitslag.size(), std::size_t(4));

    QVERIFY(p.binding.sluit());
    QVERIFY(!QFile::exists(journaalpad(bestand)));
    QVERIFY(!QFile::exists(bestand + QStringLiteral(".lock")));
    QCOMPARE(leesbytes(bestand), toernooibytes(p.t));
}

// Points, option boxes and team lists are journal lines too; a new schedule writes the whole file.
void tst_toernooijournaal::anderewijzigingen() {
    programma p;
    bindmet(p, 2);
    p.t.punten = {3, 1, 0};
    p.t.wedstrijd.poules[5].teams = {QStringLiteral("reserve")};
    QVERIFY(p.overig());
    const QByteArray j = leesbytes(journaalpad(bestand));
    QVERIFY2(j.contains("\"zet\":\"punten\""), j.constData());
    QVERIFY2(j.contains("reserve"), j.constData());
    QCOMPARE(*leestoernooimetjournaal(bestand), p.t);

    p.t.schema->rijen[0][2] = QStringLiteral("10:00");
    QVERIFY(p.overig());
    QVERIFY(!QFile::exists(journaalpad(bestand)));
    QCOMPARE(leesbytes(bestand), toernooibytes(p.t));
}

// Killed after N results, without closing anything: opening again finds every one, writes the
// file whole and removes the journal.
void tst_toernooijournaal::afgebroken() {
    constexpr std::size_t n = 7;
    const pid_t kind = ::fork();
    QVERIFY(kind >= 0);
    if (kind == 0) {
        programma p;
        kindbindmet(p, n, 2);
        ::raise(SIGKILL);
        ::_exit(5);
    }
    int status = 0;
    QCOMPARE(::waitpid(kind, &status, 0), kind);
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    QVERIFY(QFile::exists(journaalpad(bestand)));
    QVERIFY(QFile::exists(bestand + QStringLiteral(".lock")));

    programma p;
    const leesuitkomst<toernooi> t = p.binding.open(bestand); // the dead copy's lock taken over
    QVERIFY2(t, qPrintable(t.fout()));
    QCOMPARE(t->uitslag.size(), n);
    for (std::size_t i = 0; i < n; ++i)
        QCOMPARE(t->uitslag.at(begin.schema->sleutels[i]), (uitslag{int(i), 2 * int(i)}));
    QVERIFY(!QFile::exists(journaalpad(bestand)));
    QCOMPARE(*leestoernooimetjournaal(bestand), *t);
    QCOMPARE(leesbytes(bestand), toernooibytes(*t));
}

// Killed again and again while results come in over the network, each killed copy's successor
// opening the file (folding the journal in) and storing on: every result it acknowledged (stored
// and synced, as the phone is then told) is there with its history entry, whatever the moment
// of the kill, the opening's whole write included.
void tst_toernooijournaal::afgebrokennetwerk() {
    QVERIFY(schrijftoernooi(bestand, begin));
    const std::size_t wedstrijden = begin.schema->sleutels.size();
    int volgende = 0; // the id of the next send
    std::vector<int> bevestigd;
    for (int ronde = 0; ronde < 12; ++ronde) {
        int buis[2];
        QVERIFY(::pipe(buis) == 0);
        const pid_t kind = ::fork();
        QVERIFY(kind >= 0);
        if (kind == 0) {
            ::close(buis[0]);
            programma p;
            const leesuitkomst<toernooi> t = p.binding.open(bestand);
            if (!t)
                ::_exit(3);
            p.t = *t;
            for (int id = volgende;; ++id) {
                const wedstrijdsleutel k = begin.schema->sleutels[std::size_t(id) % wedstrijden];
                const uitslag u{id % 50, (id / 7) % 50};
                p.t.uitslag[k] = u;
                p.t.netwerk.push_back({QStringLiteral("2026-12-24T20:00:00"), QStringLiteral("Veld 1"),
                                       QStringLiteral("192.0.2.1"), k, u, QString::number(id)});
                const std::vector<wedstrijdsleutel> g{k};
                if (!p.binding.wijzig(p.t.schema, p.t.uitslag, &g, &p.t.netwerk))
                    ::_exit(4);
                // Told only once stored, as the phone's answer is.
                if (::write(buis[1], &id, sizeof id) != sizeof id)
                    ::_exit(5);
            }
        }
        ::close(buis[1]);
        // Killed after a few acknowledgements and a moment more, which falls anywhere in a store.
        const int wachten = 1 + ronde % 4;
        int id = 0;
        for (int n = 0; n < wachten && ::read(buis[0], &id, sizeof id) == sizeof id; ++n)
            bevestigd.push_back(id);
        QTest::qSleep(ronde % 3);
        ::kill(kind, SIGKILL);
        int status = 0;
        QCOMPARE(::waitpid(kind, &status, 0), kind);
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, qPrintable(QString::number(status)));
        while (::read(buis[0], &id, sizeof id) == sizeof id)
            bevestigd.push_back(id);
        ::close(buis[0]);

        const leesuitkomst<toernooi> t = leestoernooimetjournaal(bestand);
        QVERIFY2(t, qPrintable(t.fout()));
        QSet<QString> ids;
        for (const netwerkinvoer& n : t->netwerk)
            ids.insert(n.id);
        for (const int b : bevestigd)
            QVERIFY2(ids.contains(QString::number(b)),
                     qPrintable(QStringLiteral("ronde %1, id %2").arg(ronde).arg(b)));
        // Each match holds what its last stored send said.
        std::map<wedstrijdsleutel, uitslag> laatste;
        for (const netwerkinvoer& n : t->netwerk)
            laatste[n.sleutel] = *n.score;
        for (const auto& [k, u] : laatste)
            QCOMPARE(t->uitslag.at(k), u);
        volgende = t->netwerk.empty() ? 0 : t->netwerk.back().id.toInt() + 1;
    }
    QVERIFY(bevestigd.size() >= 12);
}

// A new schedule written on a worker thread: the file is whole once it is done; a change made
// meanwhile waits for it and goes into a journal of the new file; the outcome is told once.
void tst_toernooijournaal::achtergrond() {
    programma p;
    bindmet(p, 3);
    p.t.schema->rijen[0][2] = QStringLiteral("10:00");
    int klaar = 0;
    p.binding.herschrijfopachtergrond([&klaar] { ++klaar; });
    const std::optional<schrijfuitkomst> u = p.binding.wacht();
    QVERIFY(u && *u);
    QCOMPARE(klaar, 1);
    QVERIFY(!p.binding.wacht());
    QCOMPARE(leesbytes(bestand), toernooibytes(p.t));
    QVERIFY(!QFile::exists(journaalpad(bestand)));

    p.t.schema->rijen[0][2] = QStringLiteral("10:30");
    p.binding.herschrijfopachtergrond();
    QVERIFY(p.zet(4, uitslag{6, 1})); // waits for the write, then a line for the new file
    QVERIFY(!p.binding.uitkomst());
    QVERIFY(journaalhoortbij(leesbytes(journaalpad(bestand)), leesbytes(bestand)));
    QCOMPARE(*leestoernooimetjournaal(bestand), p.t);

    // Changed elsewhere: not written, and said.
    QTest::qWait(5);
    QVERIFY(schrijftoernooi(bestand, begin));
    p.binding.herschrijfopachtergrond();
    const std::optional<schrijfuitkomst> anders = p.binding.uitkomst();
    QVERIFY(anders && !*anders);
    QVERIFY2(anders->fout().contains(QStringLiteral("buiten dit programma")), qPrintable(anders->fout()));
    QCOMPARE(leesbytes(bestand), toernooibytes(begin));
}

void tst_toernooijournaal::afgebrokenachtergrond_data() {
    QTest::addColumn<int>("stap");
    QTest::addColumn<bool>("nieuwschema");
    QTest::newRow("journaal bijgewerkt") << int(schrijfstap::journaalbijgewerkt) << false;
    QTest::newRow("mark geschreven") << int(schrijfstap::markgeschreven) << false;
    QTest::newRow("bestand vervangen") << int(schrijfstap::bestandvervangen) << true;
}

// Killed during that write, at each of its steps: opening again finds every result and the
// points changed with the schedule, and either the old schedule or the whole new one.
void tst_toernooijournaal::afgebrokenachtergrond() {
    QFETCH(int, stap);
    QFETCH(bool, nieuwschema);
    constexpr std::size_t n = 5;
    toernooi nieuw = begin;
    nieuw.punten = {4, 2, 1};
    nieuw.schema->rijen[1][2] = QStringLiteral("11:00");
    const pid_t kind = ::fork();
    QVERIFY(kind >= 0);
    if (kind == 0) {
        programma p;
        kindbindmet(p, n, 3);
        const naadwissel<schrijfstapafvoer> stop(&zetschrijfstapafvoer, [stap](schrijfstap s) {
            if (int(s) == stap)
                ::raise(SIGKILL);
        });
        const uitslagen u = p.t.uitslag;
        p.t = nieuw;
        p.t.uitslag = u;
        p.binding.herschrijfopachtergrond();
        p.binding.wacht();
        ::_exit(5);
    }
    int status = 0;
    QCOMPARE(::waitpid(kind, &status, 0), kind);
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, qPrintable(QString::number(status)));

    programma p;
    const leesuitkomst<toernooi> t = p.binding.open(bestand);
    QVERIFY2(t, qPrintable(t.fout()));
    QCOMPARE(t->uitslag.size(), n);
    for (std::size_t i = 0; i < n; ++i)
        QCOMPARE(t->uitslag.at(begin.schema->sleutels[i]), (uitslag{int(i), 3 * int(i)}));
    QCOMPARE(t->punten, nieuw.punten);
    QCOMPARE(*t->schema, nieuwschema ? *nieuw.schema : *begin.schema);
    QVERIFY(!QFile::exists(journaalpad(bestand)));
    QVERIFY(!QFile::exists(journaalklaarpad(bestand)));
    QCOMPARE(leesbytes(bestand), toernooibytes(*t));
}

// A whole write that fails leaves the journal extending the file as it was: the next change is
// not journaled against that file's schedule but writes the new one whole.
void tst_toernooijournaal::geheelmislukt() {
    programma p;
    p.t = begin;
    QVERIFY(p.binding.bind(bestand));
    const QByteArray vorige = leesbytes(bestand);
    p.t.schema->rijen[0][2] = QStringLiteral("10:00");
    {
        proef::faalna guard(0);
        p.binding.herschrijfopachtergrond();
        const std::optional<schrijfuitkomst> u = p.binding.wacht();
        QVERIFY(u && !*u);
    }
    QCOMPARE(leesbytes(bestand), vorige);
    QVERIFY(p.zet(0, uitslag{2, 1}));
    QCOMPARE(leesbytes(bestand), toernooibytes(p.t));
    QVERIFY(!QFile::exists(journaalpad(bestand)));
}

void tst_toernooijournaal::nietvanditbestand_data() {
    QTest::addColumn<int>("geval");
    QTest::addColumn<QString>("reden");
    QTest::newRow("bestand elders gewijzigd") << 0 << QStringLiteral("hoort niet bij");
    QTest::newRow("onbekende wedstrijd") << 2 << QStringLiteral("regel 5 noemt een wedstrijd");
    QTest::newRow("geen journaal") << 3 << QStringLiteral("geen journaal van dit programma");
    QTest::newRow("grootte buiten bereik") << 5 << QStringLiteral("geen journaal van dit programma");
    QTest::newRow("beslissing op een poulewedstrijd") << 6 << QStringLiteral("regel 5: de uitslag");
}

// A journal that cannot be applied to this file: refused, naming the journal, and both files
// stay as they are. The lines are whole, with their checks: they say what cannot be.
void tst_toernooijournaal::nietvanditbestand() {
    QFETCH(int, geval);
    QFETCH(QString, reden);
    {
        programma p;
        bindmet(p, 3);
    } // let go without closing: the journal stays
    const QString jpad = journaalpad(bestand);
    QByteArray j = leesbytes(jpad);
    QByteArray b = leesbytes(bestand);
    switch (geval) {
    case 0:
        b.replace("\"Rood\"", "\"Rood2\"");
        schrijfbytes(bestand, b);
        break;
    case 2:
        j += uitslagrecord({7, 1, 2, 1}, uitslag{1, 0});
        break;
    case 3:
        j = "{\"iets\": 1}\n" + j.mid(j.indexOf('\n') + 1);
        break;
    case 5: // a size no file has, beyond every whole number the program keeps
        j = "{\"journaal\": 1, \"grootte\": 1e300, \"sha256\": \"0\"}\n" + j.mid(j.indexOf('\n') + 1);
        break;
    case 6: // well formed, but a decider only settles a final-round match level on score
        j += uitslagrecord(begin.schema->sleutels[0], uitslag{3, 3, 3, 1});
        break;
    }
    schrijfbytes(jpad, j);
    programma p;
    const leesuitkomst<toernooi> t = p.binding.open(bestand);
    QVERIFY(!t);
    QVERIFY2(t.fout().contains(jpad) && t.fout().contains(reden), qPrintable(t.fout()));
    QVERIFY(!p.binding.gebonden());
    QCOMPARE(leesbytes(bestand), b);
    QCOMPARE(leesbytes(jpad), j);
    QVERIFY(!leestoernooimetjournaal(bestand));
}

// Stopped between replacing the file and removing the journal: the mark says the journal is in
// the file, so it is not applied twice and goes. A torn last line was never reported as stored.
void tst_toernooijournaal::herschrijvingonderbroken() {
    toernooi staat;
    {
        programma p;
        bindmet(p, 4);
        QVERIFY(p.zet(0, std::nullopt));
        staat = p.t;
    }
    const QByteArray nieuw = toernooibytes(staat);
    schrijfbytes(journaalklaarpad(bestand), journaalkop(nieuw));
    schrijfbytes(bestand, nieuw);
    QFile j(journaalpad(bestand));
    QVERIFY(j.open(QIODevice::Append));
    j.write("{\"uitslag\": [1, 1, 2, 1], \"sco");
    j.close();
    programma p;
    const leesuitkomst<toernooi> t = p.binding.open(bestand);
    QVERIFY2(t, qPrintable(t.fout()));
    QCOMPARE(*t, staat);
    QVERIFY(!QFile::exists(journaalpad(bestand)));
    QVERIFY(!QFile::exists(journaalklaarpad(bestand)));

    // Without the mark the torn line alone is left out.
    p.binding.laatlos();
    QVERIFY(j.open(QIODevice::WriteOnly));
    j.write(journaalkop(nieuw) + uitslagrecord({1, 1, 2, 1}, uitslag{5, 5}) + "{\"uitslag\": [1, 3, 4");
    j.close();
    const leesuitkomst<toernooi> t2 = leestoernooimetjournaal(bestand);
    QVERIFY2(t2, qPrintable(t2.fout()));
    QCOMPARE(t2->uitslag.size(), staat.uitslag.size() + 1);
}

// A second copy is told who holds the file and does not open or save it; the first goes on.
void tst_toernooijournaal::tweedeexemplaar() {
    programma eerste;
    bindmet(eerste, 1);
    programma tweede;
    const leesuitkomst<toernooi> t = tweede.binding.open(bestand);
    QVERIFY(!t);
    QVERIFY2(t.fout().contains(bestand) && t.fout().contains(QStringLiteral("proces %1").arg(::getpid())),
             qPrintable(t.fout()));
    tweede.t = begin;
    const schrijfuitkomst s = tweede.binding.bind(bestand);
    QVERIFY(!s);
    QVERIFY(!tweede.binding.gebonden());
    QVERIFY(eerste.zet(1, uitslag{1, 1}));
    QCOMPARE(leestoernooimetjournaal(bestand)->uitslag.size(), std::size_t(2));
}

// A lock left by a copy that is gone is taken over.
void tst_toernooijournaal::achtergelatenslot() {
    QVERIFY(schrijftoernooi(bestand, begin));
    const pid_t kind = ::fork();
    QVERIFY(kind >= 0);
    if (kind == 0) {
        QLockFile slot(bestand + QStringLiteral(".lock"));
        ::_exit(slot.tryLock(0) ? 0 : 1); // never unlocked
    }
    int status = 0;
    QCOMPARE(::waitpid(kind, &status, 0), kind);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QVERIFY(QFile::exists(bestand + QStringLiteral(".lock")));
    programma p;
    const leesuitkomst<toernooi> t = p.binding.open(bestand);
    QVERIFY2(t, qPrintable(t.fout()));
    QVERIFY(p.binding.gebonden());
}

// The file was written by someone else since: no journal line and no whole write over it.
void tst_toernooijournaal::eldersgewijzigd() {
    programma p;
    bindmet(p, 2);
    toernooi ander = begin;
    ander.punten = {5, 5, 5};
    QTest::qWait(5); // a different modification time even on coarse clocks
    QVERIFY(schrijftoernooi(bestand, ander));
    const QByteArray j = leesbytes(journaalpad(bestand));
    const schrijfuitkomst u = p.zet(3, uitslag{1, 2});
    QVERIFY(!u);
    QVERIFY2(u.fout().contains(bestand) && u.fout().contains(QStringLiteral("buiten dit programma")),
             qPrintable(u.fout()));
    QVERIFY(!p.binding.herschrijf());
    QVERIFY(!p.binding.sluit());
    QCOMPARE(leesbytes(bestand), toernooibytes(ander));
    QCOMPARE(leesbytes(journaalpad(bestand)), j);
}

// A journal line that cannot be written is cut back, reported, and written with the next change.
void tst_toernooijournaal::schrijffout() {
    programma p;
    bindmet(p, 2);
    const QByteArray j = leesbytes(journaalpad(bestand));
    {
        proef::faalna guard(12);
        const schrijfuitkomst u = p.zet(2, uitslag{9, 9});
        QVERIFY(!u);
        QVERIFY2(u.fout().contains(journaalpad(bestand)), qPrintable(u.fout()));
    }
    QCOMPARE(leesbytes(journaalpad(bestand)), j);
    QVERIFY(p.zet(3, uitslag{8, 8}));
    QCOMPARE(*leestoernooimetjournaal(bestand), p.t);
}

// A link planted where the journal will be is refused and named; its target, existing or not, is
// left alone, and the file keeps what it had.
void tst_toernooijournaal::koppelingalsjournaal() {
    const QString doel = pad(QStringLiteral("profiel"));
    const QString weg = pad(QStringLiteral("weg"));
    for (const bool bestaat : {true, false}) {
        programma p;
        p.t = begin;
        QVERIFY(p.binding.bind(bestand));
        const QByteArray vorige = leesbytes(bestand);
        if (bestaat)
            schrijfbytes(doel, "echo welkom\n");
        QVERIFY(QFile::link(bestaat ? doel : weg, journaalpad(bestand)));
        const schrijfuitkomst u = p.zet(0, uitslag{1, 2});
        QCOMPARE(u.fout(),
                 QStringLiteral("Het journaal %1 kan niet geschreven worden: het is een symbolische "
                                "koppeling; het programma schrijft daar niet doorheen.")
                     .arg(journaalpad(bestand)));
        if (bestaat)
            QCOMPARE(leesbytes(doel), QByteArray("echo welkom\n"));
        else
            QVERIFY(!QFileInfo::exists(weg));
        QCOMPARE(leesbytes(bestand), vorige);
        QVERIFY(QFile::remove(journaalpad(bestand)));
    }
}

// Written once (the command line): not while a copy of the program holds the file; otherwise
// whole, and a journal left beside it from the replaced bytes goes.
void tst_toernooijournaal::eenmaalschrijven() {
    {
        programma p;
        bindmet(p, 2);
        const schrijfuitkomst u = schrijftoernooionderslot(bestand, begin);
        QVERIFY(!u);
        QVERIFY2(u.fout().contains(QStringLiteral("proces")), qPrintable(u.fout()));
        QCOMPARE(*leestoernooimetjournaal(bestand), p.t);
    } // let go without closing: the journal stays
    QVERIFY(QFile::exists(journaalpad(bestand)));
    QVERIFY(schrijftoernooionderslot(bestand, begin));
    QVERIFY(!QFile::exists(journaalpad(bestand)));
    QVERIFY(!QFile::exists(bestand + QStringLiteral(".lock")));
    QCOMPARE(*leestoernooimetjournaal(bestand), begin);
}

// A result sent over the network: its entry in the history is a journal line of its own and is
// back after a crash, in order, and in the file once it is written whole.
void tst_toernooijournaal::netwerkgeschiedenis() {
    programma p;
    bindmet(p, 1);
    for (int i = 0; i < 2; ++i) {
        const wedstrijdsleutel k = begin.schema->sleutels[std::size_t(i + 1)];
        p.t.netwerk.push_back({QStringLiteral("2026-12-24T20:1%1:00").arg(i),
                               QStringLiteral("veld %1").arg(i), QStringLiteral("192.0.2.%1").arg(i), k,
                               i == 0 ? std::optional(uitslag{3, 4}) : std::nullopt,
                               QStringLiteral("id\"%1").arg(i)});
        p.t.uitslag[k] = uitslag{3, 4};
        QVERIFY(p.overig());
    }
    QVERIFY(leesbytes(journaalpad(bestand)).contains("\"netwerk\""));
    const leesuitkomst<toernooi> terug = leestoernooimetjournaal(bestand);
    QVERIFY2(terug, qPrintable(terug.fout()));
    QCOMPARE(terug->netwerk, p.t.netwerk);
    QCOMPARE(*terug, p.t);
    QVERIFY(p.binding.sluit());
    QCOMPARE(leestoernooimetjournaal(bestand)->netwerk, p.t.netwerk);
}

// A journal of history lines alone (a send that changed no result: a retry, a clear of an empty
// match) is applied like any other.
void tst_toernooijournaal::alleengeschiedenis() {
    programma p;
    bindmet(p, 0);
    const wedstrijdsleutel k = begin.schema->sleutels[0];
    p.t.netwerk.push_back({QStringLiteral("2026-12-24T20:10:00"), QStringLiteral("Organisator"),
                           QStringLiteral("192.0.2.7"), k, std::nullopt, QStringLiteral("leeg")});
    QVERIFY(p.overig());
    const QByteArray j = leesbytes(journaalpad(bestand));
    QCOMPARE(j.count('\n'), 2);
    QVERIFY(j.contains("\"netwerk\""));
    const leesuitkomst<toernooi> terug = leestoernooimetjournaal(bestand);
    QVERIFY2(terug, qPrintable(terug.fout()));
    QCOMPARE(terug->netwerk, p.t.netwerk);
    p.binding.laatlos();
    programma q;
    const leesuitkomst<toernooi> open = q.binding.open(bestand);
    QVERIFY2(open, qPrintable(open.fout()));
    QVERIFY(!QFile::exists(journaalpad(bestand)));
    QCOMPARE(leestoernooimetjournaal(bestand)->netwerk, p.t.netwerk);
}

// A withdrawal is a journal line of its own key (the forfeits are results); taken back, the key
// goes from the file too.
void tst_toernooijournaal::terugtrekkingindejournaal() {
    programma p;
    bindmet(p, 1);
    const QByteArray alleen = leesbytes(bestand);
    QVERIFY(!alleen.contains("teruggetrokken"));
    const std::vector<terugtrekking> terug{{1, 2, {3, 0}}};
    p.t.schema->teruggetrokken = terug;
    p.t.teruggetrokken = terug; // as the program gives its state without schedule
    QVERIFY(p.overig());
    QCOMPARE(leesbytes(bestand), alleen);
    QVERIFY2(leesbytes(journaalpad(bestand)).contains("\"zet\":\"teruggetrokken\""),
             leesbytes(journaalpad(bestand)).constData());
    leesuitkomst<toernooi> tussen = leestoernooimetjournaal(bestand);
    QVERIFY2(tussen, qPrintable(tussen.fout()));
    QCOMPARE(tussen->schema->teruggetrokken, terug);
    QCOMPARE(*tussen, p.t);

    p.t.schema->teruggetrokken.clear();
    p.t.teruggetrokken.clear();
    QVERIFY(p.overig());
    tussen = leestoernooimetjournaal(bestand);
    QVERIFY2(tussen, qPrintable(tussen.fout()));
    QVERIFY(tussen->schema->teruggetrokken.empty());
    QCOMPARE(*tussen, p.t);
    QVERIFY(p.binding.sluit());
    QCOMPARE(leesbytes(bestand), toernooibytes(p.t));
    QVERIFY(!leesbytes(bestand).contains("teruggetrokken"));
}

// Any byte of the last line changed (its end of line too): the lines before it are applied and
// the changed line is not, whatever it now says.
void tst_toernooijournaal::beschadigdelaatsteregel() {
    {
        programma p;
        bindmet(p, 3);
    } // let go without closing: the journal stays
    const QString jpad = journaalpad(bestand);
    const QByteArray heel = leesbytes(jpad);
    const qsizetype start = heel.lastIndexOf('\n', heel.size() - 2) + 1;
    for (qsizetype i = start; i < heel.size(); ++i) {
        for (const char masker : {'\x01', '\x10'}) {
            QByteArray j = heel;
            j[i] = char(j[i] ^ masker);
            schrijfbytes(jpad, j);
            const leesuitkomst<toernooi> t = leestoernooimetjournaal(bestand);
            QVERIFY2(t, qPrintable(QStringLiteral("byte %1: ").arg(i) + t.fout()));
            QCOMPARE(t->uitslag.size(), std::size_t(2));
            for (std::size_t r = 0; r < 2; ++r)
                QCOMPARE(t->uitslag.at(begin.schema->sleutels[r]), (uitslag{int(r), 20 - int(r)}));
        }
    }
}

void tst_toernooijournaal::beschadigdjournaalapart_data() {
    QTest::addColumn<int>("regel");      // the damaged line (1 = the first)
    QTest::addColumn<QByteArray>("van"); // what is changed in it
    QTest::addColumn<QByteArray>("naar");
    QTest::newRow("score") << 3 << QByteArray("[1, 19]") << QByteArray("[1, 18]");
    QTest::newRow("geen json meer") << 3 << QByteArray("\"score\"") << QByteArray("\"sc\"re\"");
    QTest::newRow("zonder controle") << 4 << QByteArray(", \"crc\"") << QByteArray(", \"xyz\"");
    QTest::newRow("eerste regel") << 1 << QByteArray("\"grootte\"") << QByteArray("\"groottf\"");
}

// A damaged line in the middle: opening applies the lines before it, keeps it and the rest in a
// new file beside the journal (an earlier one stays), says how many and where, and writes the file
// whole; the journal is gone and the next change starts a new one.
void tst_toernooijournaal::beschadigdjournaalapart() {
    QFETCH(int, regel);
    QFETCH(QByteArray, van);
    QFETCH(QByteArray, naar);
    {
        programma p;
        bindmet(p, 4);
    }
    const QString jpad = journaalpad(bestand);
    QByteArray j = leesbytes(jpad);
    qsizetype begin = 0;
    for (int r = 1; r < regel; ++r)
        begin = j.indexOf('\n', begin) + 1;
    const qsizetype plek = j.indexOf(van, begin);
    QVERIFY(plek >= begin && plek < j.indexOf('\n', begin));
    j.replace(plek, van.size(), naar);
    schrijfbytes(jpad, j);
    for (int n = 1; n <= 3; ++n)
        QFile::remove(journaalapartpad(bestand, n));
    const QString eerder = journaalapartpad(bestand);
    schrijfbytes(eerder, "eerder\n");

    programma p;
    const leesuitkomst<toernooi> t = p.binding.open(bestand);
    QVERIFY2(t, qPrintable(t.fout()));
    const std::size_t toegepast = regel == 1 ? 0 : std::size_t(regel - 2);
    QCOMPARE(t->uitslag.size(), toegepast);
    const QString apart = journaalapartpad(bestand, 2);
    QCOMPARE(leesbytes(apart), j.mid(begin));
    QCOMPARE(leesbytes(eerder), QByteArray("eerder\n"));
    const int niet = 6 - regel;
    QCOMPARE(
        p.binding.openmelding(),
        QStringLiteral("Het journaal %1 is vanaf regel %2 beschadigd: %3 niet toegepast en bewaard in %4. "
                       "Wat daarin stond, staat niet in het toernooi; voer het zo nodig opnieuw in.")
            .arg(jpad)
            .arg(regel)
            .arg(niet == 1 ? QStringLiteral("1 regel is") : QStringLiteral("%1 regels zijn").arg(niet))
            .arg(apart));
    QVERIFY(!QFile::exists(jpad));
    QCOMPARE(leesbytes(bestand), toernooibytes(*t));
    p.t = *t;
    QVERIFY(p.zet(5, uitslag{2, 2}));
    QCOMPARE(leestoernooimetjournaal(bestand)->uitslag.size(), toegepast + 1);
}

// A journal written before the lines had checks (version 1) is applied after an upgrade; a line of
// it that cannot be read keeps itself and the rest aside like any other.
void tst_toernooijournaal::oudjournaal() {
    QVERIFY(schrijftoernooi(bestand, begin));
    const QByteArray b = leesbytes(bestand);
    const auto regel = [&](std::size_t rij, int a, int c) {
        const wedstrijdsleutel& k = begin.schema->sleutels[rij];
        return QStringLiteral("{\"uitslag\": [%1, %2, %3, %4], \"score\": [%5, %6]}\n")
            .arg(k.poule)
            .arg(k.speler1)
            .arg(k.speler2)
            .arg(k.keer)
            .arg(a)
            .arg(c)
            .toLatin1();
    };
    const QByteArray kop = "{\"journaal\": 1, \"grootte\": " + QByteArray::number(b.size()) +
                           ", \"sha256\": \"" + journaalhash(b) + "\"}\n";
    const QString jpad = journaalpad(bestand);
    schrijfbytes(jpad, kop + regel(0, 21, 15) + regel(1, 3, 4));
    programma p;
    leesuitkomst<toernooi> t = p.binding.open(bestand);
    QVERIFY2(t, qPrintable(t.fout()));
    QCOMPARE(t->uitslag.size(), std::size_t(2));
    QCOMPARE(t->uitslag.at(begin.schema->sleutels[1]), (uitslag{3, 4}));
    QVERIFY(p.binding.openmelding().isEmpty());
    QVERIFY(!QFile::exists(jpad));
    p.binding.laatlos();

    QVERIFY(schrijftoernooi(bestand, begin));
    schrijfbytes(jpad, kop + regel(0, 21, 15) + "{\"uitslag\": [1, 1\n" + regel(1, 3, 4));
    t = p.binding.open(bestand);
    QVERIFY2(t, qPrintable(t.fout()));
    QCOMPARE(t->uitslag.size(), std::size_t(1));
    QVERIFY2(p.binding.openmelding().contains(QStringLiteral("vanaf regel 3 beschadigd: 2 regels zijn")),
             qPrintable(p.binding.openmelding()));
    QCOMPARE(leesbytes(journaalapartpad(bestand)), "{\"uitslag\": [1, 1\n" + regel(1, 3, 4));
}

void tst_toernooijournaal::vreemdbijbestand_data() {
    QTest::addColumn<QString>("wat");  // which file is planted beside the tournament file
    QTest::addColumn<bool>("gedeeld"); // in a folder others may write
    QTest::newRow("journaal") << QStringLiteral("journaal") << true;
    QTest::newRow("mark") << QStringLiteral("mark") << true;
    QTest::newRow("slot") << QStringLiteral("slot") << true;
    QTest::newRow("journaal in een eigen map") << QStringLiteral("journaal") << false;
}

// In a folder others may write, a journal, mark or lock beside the file that belongs to another
// user (not root) is refused with a message naming it, and nothing is removed on its word: the
// real journal and the planted file stay, the file is as it was. In a folder only its owner may
// write, whoever put it there could. Run as root the planted file really is another user's; run as
// a user, the program judges as another user would (the seam) the files this user made.
void tst_toernooijournaal::vreemdbijbestand() {
    QFETCH(QString, wat);
    QFETCH(bool, gedeeld);
    const QString sub = pad(QStringLiteral("%1%2").arg(wat).arg(gedeeld));
    QVERIFY(QDir().mkpath(sub));
    QVERIFY(::chmod(QFile::encodeName(sub).constData(), gedeeld ? 01777 : 0700) == 0);
    bestand = QDir(sub).filePath(QStringLiteral("club.toernooi"));
    {
        programma p;
        bindmet(p, wat == QStringLiteral("mark") ? 2 : 0);
    }
    const QByteArray b = leesbytes(bestand);
    const QString jpad = journaalpad(bestand);
    QString geplant;
    if (wat == QStringLiteral("journaal")) {
        geplant = jpad;
        schrijfbytes(geplant, journaalkop(b) + uitslagrecord(begin.schema->sleutels[0], uitslag{99, 0}));
    } else if (wat == QStringLiteral("mark")) {
        geplant = journaalklaarpad(bestand);
        schrijfbytes(geplant, journaalkop(b));
    } else {
        geplant = bestand + QStringLiteral(".lock");
        schrijfbytes(geplant, "1\nwedstrijdplanner\nelders\n");
    }
    const QByteArray j = leesbytes(jpad);
    const bool root = ::geteuid() == 0;
    if (root)
        QVERIFY(::chown(QFile::encodeName(geplant).constData(), 65534, 65534) == 0);
    const naadwissel<gebruikervraag> ander(
        &zetgebruiker, root ? gebruikervraag() : [] { return unsigned(::getuid()) + 1; });
    programma p;
    const leesuitkomst<toernooi> t = p.binding.open(bestand);
    if (!gedeeld) {
        QVERIFY2(t, qPrintable(t.fout()));
        QCOMPARE(t->uitslag.size(), std::size_t(1));
        return;
    }
    QVERIFY(!t);
    QVERIFY2(t.fout().contains(geplant) && t.fout().contains(QStringLiteral("andere gebruiker")),
             qPrintable(t.fout()));
    QVERIFY(!p.binding.gebonden());
    QVERIFY(QFile::exists(geplant));
    QCOMPARE(leesbytes(jpad), j);
    QCOMPARE(leesbytes(bestand), b);
    const leesuitkomst<toernooi> gelezen = leestoernooimetjournaal(bestand);
    QCOMPARE(bool(gelezen), wat == QStringLiteral("slot"));
}

// A link planted where the lock goes is named as what it is, not taken for another copy of the
// program; its target is left alone.
void tst_toernooijournaal::koppelingalsslot() {
    QVERIFY(schrijftoernooi(bestand, begin));
    const QString slot = bestand + QStringLiteral(".lock");
    const QString doel = pad(QStringLiteral("slotdoel"));
    for (const bool bestaat : {false, true}) {
        if (bestaat)
            schrijfbytes(doel, "van iemand\n");
        QVERIFY(QFile::link(doel, slot));
        programma p;
        const leesuitkomst<toernooi> t = p.binding.open(bestand);
        QVERIFY(!t);
        QVERIFY2(t.fout().contains(slot) && t.fout().contains(QStringLiteral("symbolische koppeling")) &&
                     !t.fout().contains(QStringLiteral("ander exemplaar")),
                 qPrintable(t.fout()));
        QCOMPARE(QFileInfo::exists(doel), bestaat);
        if (bestaat)
            QCOMPARE(leesbytes(doel), QByteArray("van iemand\n"));
        QVERIFY(QFile::remove(slot));
    }
}

void tst_toernooijournaal::anderenaam_data() {
    QTest::addColumn<int>("soort");
    QTest::newRow("koppeling naar het bestand") << 0;
    QTest::newRow("koppeling naar de map") << 1;
    QTest::newRow("harde koppeling") << 2;
}

// The same file under another name is the same file: a second copy is refused while the first
// has it, both by opening and by saving there; and it takes the journal left beside the file, so
// what the first stored is there for the next opening under either name.
void tst_toernooijournaal::anderenaam() {
    QFETCH(int, soort);
    const QString echt = pad(QStringLiteral("echt%1").arg(soort));
    QVERIFY(QDir().mkpath(echt));
    bestand = QDir(echt).filePath(QStringLiteral("club.toernooi"));
    programma eerste;
    bindmet(eerste, 2);
    QString ander;
    switch (soort) {
    case 0:
        ander = pad(QStringLiteral("naam%1.toernooi").arg(soort));
        QVERIFY(QFile::link(bestand, ander));
        break;
    case 1:
        QVERIFY(QFile::link(echt, pad(QStringLiteral("map%1").arg(soort))));
        ander = pad(QStringLiteral("map%1/club.toernooi").arg(soort));
        break;
    case 2:
        ander = pad(QStringLiteral("hard%1.toernooi").arg(soort));
        QVERIFY(::link(QFile::encodeName(bestand).constData(), QFile::encodeName(ander).constData()) == 0);
        break;
    }
    programma tweede;
    const leesuitkomst<toernooi> t = tweede.binding.open(ander);
    QVERIFY(!t);
    QVERIFY2(t.fout().contains(ander) && t.fout().contains(QStringLiteral("geopend in")),
             qPrintable(t.fout()));
    tweede.t = begin;
    QVERIFY(!tweede.binding.bind(ander));
    QVERIFY(!tweede.binding.gebonden());
    QVERIFY(eerste.zet(2, uitslag{5, 5}));
    if (soort != 2) {
        // Let go without closing: the journal stays beside the file and is found through the link.
        eerste.binding.laatlos();
        const leesuitkomst<toernooi> weer = tweede.binding.open(ander);
        QVERIFY2(weer, qPrintable(weer.fout()));
        QCOMPARE(weer->uitslag.size(), std::size_t(3));
    }
}

// A journal the program before left beside the link it opened the file by still reaches the file.
void tst_toernooijournaal::oudjournaalnaastkoppeling() {
    QVERIFY(schrijftoernooi(bestand, begin));
    const QString koppeling = pad(QStringLiteral("koppeling.toernooi"));
    QVERIFY(QFile::link(bestand, koppeling));
    schrijfbytes(journaalpad(koppeling),
                 journaalkop(leesbytes(bestand)) + uitslagrecord(begin.schema->sleutels[1], uitslag{4, 2}));
    QCOMPARE(leestoernooimetjournaal(koppeling)->uitslag.size(), std::size_t(1));
    programma p;
    const leesuitkomst<toernooi> t = p.binding.open(koppeling);
    QVERIFY2(t, qPrintable(t.fout()));
    QCOMPARE(t->uitslag.at(begin.schema->sleutels[1]), (uitslag{4, 2}));
    QVERIFY(!QFile::exists(journaalpad(koppeling)));
    QVERIFY(!QFile::exists(journaalpad(bestand)));
    QCOMPARE(*leestoernooimetjournaal(bestand), *t);
}

QTEST_GUILESS_MAIN(tst_toernooijournaal)
#include "tst_toernooijournaal.moc"
