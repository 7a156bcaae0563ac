// Makes the seed corpora of the file harnesses at build time from the program's own writers and
// the installed files, so no binary file is kept in the sources: maakzaad <map>.
#include "basis/heelbestand.h"
#include "bestanden/koppeltabel.h"
#include "bestanden/optierecord.h"
#include "bestanden/resultatenbestand.h"
#include "bestanden/toernooibestand.h"
#include "bestanden/toernooibinding.h"
#include "bestanden/toernooijournaal.h"
#include "bestanden/wedstrijdbestand.h"
#include "schema/eindrondeschema.h"
#include "schema/generatie.h"
#include "schema/uitslaginvoer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QString datamap(const char* naam) {
    return QStringLiteral(WP_DATAMAP "/") + QLatin1String(naam);
}

QStringList teams(const QString& voorvoegsel, int n) {
    QStringList t;
    for (int i = 1; i <= n; ++i)
        t.append(voorvoegsel + QString::number(i));
    return t;
}

bool gelukt = true;
void eis(bool goed, const char* wat) {
    if (!goed) {
        std::fprintf(stderr, "maakzaad: %s\n", wat);
        gelukt = false;
    }
}

QByteArray lees(const QString& pad) {
    const wp::leesuitkomst<QByteArray> b = wp::leesheel(pad);
    eis(b.gelukt(), qPrintable(pad));
    return b ? *b : QByteArray();
}

// What a bound file asks of the program: the tournament `staat`, without its schedule and results
// where it asks for the rest only.
wp::toernooibinding::bron bronvan(const wp::toernooi& staat) {
    return [&staat](bool metschema) {
        wp::toernooi k = staat;
        if (!metschema) {
            k.schema.reset();
            k.uitslag.clear();
        }
        return k;
    };
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "gebruik: maakzaad MAP\n");
        return 2;
    }
    const QDir uit(QString::fromLocal8Bit(argv[1]));
    for (const char* sub : {"wedstrijdbestand", "optiebestand", "lettervorm", "koppeltabel", "resultaten",
                            "toernooibestand", "toernooistroom", "uitslagen", "journaal", "verloop"})
        eis(QDir().mkpath(uit.filePath(QLatin1String(sub))), sub);
    const auto pad = [&uit](const char* sub, const char* naam) {
        return uit.filePath(QLatin1String(sub) + QLatin1Char('/') + QLatin1String(naam));
    };

    // Competitions: one pool, every pool (the seventh's count in record 2), names the code page
    // cannot hold, control characters, and a name of more than 25 characters.
    wp::competitie een;
    een.aantalvelden = 2;
    een.poules[0].teams = teams(QStringLiteral("T"), 4);
    eis(wp::bewaarwedstrijd(pad("wedstrijdbestand", "een.wed"), een).gelukt(), "een.wed");
    wp::competitie alle;
    alle.aantalpoules = wp::maxpoules;
    alle.aantalvelden = wp::maxvelden;
    for (int p = 0; p < wp::maxpoules; ++p)
        alle.poules[std::size_t(p)].teams = teams(wp::poulenaam(p + 1), 2 + p);
    alle.poules[0].teams[0] = QStringLiteral("Café {1}\t\x1b[0m ŁÓDŹ een hele lange naam");
    eis(wp::bewaarwedstrijd(pad("wedstrijdbestand", "alle.wed"), alle).gelukt(), "alle.wed");

    std::vector<wp::optierecord> opties(2);
    opties[0].naam = QStringLiteral("standaard");
    opties[1].naam = QStringLiteral("laatste");
    opties[1].beginuur = 9;
    opties[1].beginmin = 30;
    opties[1].duurwedstrijd = -1;
    opties[1].meerdaneen = 1;
    eis(wp::schrijfoptiebestand(pad("optiebestand", "twee.dat"), opties).gelukt(), "twee.dat");
    eis(QFile::copy(datamap("optie.dat"), pad("optiebestand", "optie.dat")), "optie.dat");

    eis(QFile::copy(datamap("recht.fnt"), pad("lettervorm", "recht.fnt")), "recht.fnt");

    // A pairing table seed is two bytes (the pool's teams - 2, the matches asked / 40) and the table.
    const auto tabel = [&](const char* naam, int teams, int aantal, const char* bron) {
        QByteArray b;
        b.append(char(teams - 2));
        b.append(char(aantal / 40));
        b += lees(datamap(bron));
        eis(wp::schrijfheel(pad("koppeltabel", naam), b).gelukt(), naam);
    };
    tabel("poule4.bin", 4, 0, "poule4.dat");
    tabel("poule6D.bin", 6, 40, "poule99.dat");
    tabel("poule99D.bin", 99, 9600, "poule99D.dat");

    QTemporaryDir tijdelijk;
    const wp::werkmap map(QStringLiteral(WP_DATAMAP), tijdelijk.path());
    alle.optie.duurwedstrijd = QStringLiteral("10");
    alle.optie.duurpauze = QStringLiteral("5");
    alle.optie.beginuur = QStringLiteral("9");
    const wp::generatieuitkomst g = wp::genereer(alle, map);
    eis(g.gelukt, "results.dat");
    eis(QFile::copy(map.resultaten(), pad("resultaten", "results.dat")), "results.dat");
    eis(wp::schrijfheel(pad("resultaten", "kort.dat"), lees(map.resultaten()).left(3 * 63 + 10)).gelukt(),
        "kort.dat");

    // Tournament files: none generated yet (hidden pools keep their teams), and every pool in
    // use with results on some matches, names JSON must escape included.
    wp::toernooi leeg;
    leeg.wedstrijd = een;
    leeg.wedstrijd.poules[5].teams = teams(QStringLiteral("verborgen"), 3);
    eis(wp::schrijftoernooi(pad("toernooibestand", "leeg.toernooi"), leeg).gelukt(), "leeg.toernooi");
    wp::toernooi gespeeld;
    gespeeld.wedstrijd = alle;
    gespeeld.wedstrijd.poules[2].dubbel = true;
    gespeeld.wedstrijd.poules[1].teams[0] = QStringLiteral("=HYPERLINK(\"x\") \"q\" \\ \U0001F3D0");
    gespeeld.punten = {3, 1, 0};
    const wp::generatieuitkomst gt = wp::stelschemaop(gespeeld.wedstrijd, map);
    eis(gt.gelukt, "gespeeld.toernooi");
    gespeeld.schema = wp::maakspeelschema(gespeeld.wedstrijd, gt.schema, gt.sleutels);
    for (std::size_t i = 0; i < gt.sleutels.size(); i += 3)
        gespeeld.uitslag[gt.sleutels[i]] = {int(i % 30), int(i % 7)};
    eis(wp::schrijftoernooi(pad("toernooibestand", "gespeeld.toernooi"), gespeeld).gelukt(),
        "gespeeld.toernooi");
    // The same with two teams withdrawn.
    wp::toernooi teruggetrokken = gespeeld;
    teruggetrokken.schema->teruggetrokken = {{2, 1, {1, 0}}, {3, 2, {21, 0}}};
    eis(wp::schrijftoernooi(pad("toernooibestand", "teruggetrokken.toernooi"), teruggetrokken).gelukt(),
        "teruggetrokken.toernooi");
    // The same with a live evening: its settings and a step of every kind.
    wp::toernooi avond = gespeeld;
    avond.avond = {wp::veldtoewijzing::vrij, 5};
    avond.verloop = {{19 * 60, wp::verloopsoort::begin},
                     {19 * 60 + 1, wp::verloopsoort::velduit, 0, 2},
                     {19 * 60 + 2, wp::verloopsoort::roep, 3, 1},
                     {19 * 60 + 2, wp::verloopsoort::pauze, 0, 0, 10},
                     {19 * 60 + 9, wp::verloopsoort::uitstel, 4, 0, 15},
                     {19 * 60 + 9, wp::verloopsoort::veldin, 0, 2},
                     {24 * 60 + 5, wp::verloopsoort::uitslag, 1}};
    eis(wp::schrijftoernooi(pad("toernooibestand", "avond.toernooi"), avond).gelukt(), "avond.toernooi");
    // The same served on the venue's network: the links' verifiers and where it was served.
    wp::toernooi zaal = gespeeld;
    QStringList verificaties;
    for (int i = 0; i <= wp::maxvelden; ++i)
        verificaties.append(QString(32, QLatin1Char('0' + char(i))) + u':' + QString(64, QLatin1Char('f')));
    zaal.zaal = {verificaties, QStringLiteral("192.168.1.10"), 8080, true};
    eis(wp::schrijftoernooi(pad("toernooibestand", "zaal.toernooi"), zaal).gelukt(), "zaal.toernooi");
    // The streaming reader's seeds: the same files, and the played one in forms only the full
    // parser takes (escapes, a fraction, other whitespace, an unknown key) or refuses.
    const QByteArray gespeeldbytes = wp::toernooibytes(gespeeld);
    const std::pair<const char*, QByteArray> stroomzaad[] = {
        {"leeg.toernooi", wp::toernooibytes(leeg)},
        {"gespeeld.toernooi", gespeeldbytes},
        {"escape.toernooi", QByteArray(gespeeldbytes).replace("\"ronde\": \"1\"", "\"ronde\": \"\\u0031\"")},
        {"breuk.toernooi", QByteArray(gespeeldbytes).replace("\"keer\": 1}", "\"keer\": 1.0}")},
        {"witruimte.toernooi", QByteArray(gespeeldbytes).replace(", ", " ,\r\n\t")},
        {"onbekend.toernooi", QByteArray(gespeeldbytes).replace("\"keer\": 2}", "\"keer\": 2, \"x\": [{}]}")},
        {"dubbel.toernooi", QByteArray(gespeeldbytes).replace("\"keer\": 2}", "\"keer\": 2, \"keer\": 2}")},
    };
    for (const auto& [naam, bytes] : stroomzaad)
        eis(wp::schrijfheel(pad("toernooistroom", naam), bytes).gelukt(), naam);

    // Journals as the bound file writes them: results stored, changed and cleared, points and a
    // team list changed; each seed is the file's bytes, a NUL and the journal.
    {
        const QString bestand = pad("journaal", "gebonden.toernooi");
        wp::toernooi staat = gespeeld;
        wp::toernooibinding binding(bronvan(staat));
        eis(binding.bind(bestand).gelukt(), "gebonden.toernooi");
        const QByteArray bytes = lees(bestand);
        const auto zet = [&](std::size_t rij, std::optional<wp::uitslag> u) {
            const wp::wedstrijdsleutel k = staat.schema->sleutels[rij];
            if (u)
                staat.uitslag[k] = *u;
            else
                staat.uitslag.erase(k);
            const std::vector<wp::wedstrijdsleutel> g{k};
            eis(binding.wijzig(staat.schema, staat.uitslag, &g).gelukt(), "journaal");
        };
        zet(1, wp::uitslag{21, 15});
        zet(0, std::nullopt);
        zet(1, wp::uitslag{0, 999});
        const wp::wedstrijdsleutel netwerksleutel = staat.schema->sleutels[2];
        staat.uitslag[netwerksleutel] = {5, 6};
        staat.netwerk.push_back({QStringLiteral("2026-12-24T20:14:03"), QStringLiteral("veld 1"),
                                 QStringLiteral("127.0.0.1"), netwerksleutel, wp::uitslag{5, 6},
                                 QStringLiteral("a1")});
        staat.punten = {2, 1, 0};
        staat.wedstrijd.poules[6].teams = teams(QStringLiteral("laat"), 2);
        eis(binding.wijzig(staat.schema, staat.uitslag, nullptr, &staat.netwerk).gelukt(), "journaal");
        // Two steps of the live evening, a line each, and its settings changed.
        staat.verloop = {{19 * 60, wp::verloopsoort::begin}, {19 * 60 + 4, wp::verloopsoort::roep, 2, 1}};
        staat.avond.rust = 3;
        eis(binding.wijzig(staat.schema, staat.uitslag, nullptr, &staat.netwerk, &staat.verloop).gelukt(),
            "journaal");
        const QByteArray journaal = lees(wp::journaalpad(bestand));
        binding.laatlos();
        eis(wp::schrijfheel(pad("journaal", "journaal.zaad"), bytes + '\0' + journaal).gelukt(),
            "journaal.zaad");
        // The same with a score digit changed (its check fails there), and as the program before
        // the checks wrote it (version 1, lines without checks).
        QByteArray beschadigd = journaal;
        beschadigd.replace("[21, 15]", "[21, 16]");
        eis(wp::schrijfheel(pad("journaal", "beschadigd.zaad"), bytes + '\0' + beschadigd).gelukt(),
            "beschadigd.zaad");
        QByteArray oud;
        for (QByteArray regel : journaal.split('\n')) {
            if (const qsizetype c = regel.lastIndexOf(", \"crc\": \""); c > 0)
                regel = regel.left(c) + '}';
            if (!regel.isEmpty())
                oud += regel + '\n';
        }
        oud.replace("\"journaal\": 2", "\"journaal\": 1");
        eis(wp::schrijfheel(pad("journaal", "versie1.zaad"), bytes + '\0' + oud).gelukt(), "versie1.zaad");
        QFile::remove(wp::journaalpad(bestand));
        QFile::remove(bestand);
    }

    // A journal of a final round: a level result with its decider, and one sent over the network
    // with a decider too (both keyed by their place in the bracket).
    [&] {
        const QString bestand = pad("journaal", "eindronde.toernooi");
        wp::toernooi staat = gespeeld;
        // Every pool match played, so the bracket's first round knows its teams.
        for (const wp::wedstrijdsleutel& k : staat.schema->sleutels)
            if (!staat.uitslag.contains(k))
                staat.uitslag[k] = {21, (k.speler1 + k.speler2) % 20};
        const wp::leesuitkomst<wp::speelschema> z = wp::zeteindronde(
            *staat.schema, {2, std::nullopt, wp::eindplaatsen::derde}, {}, 2, staat.uitslag, staat.punten);
        if (!z) {
            eis(false, qPrintable(z.fout()));
            return;
        }
        staat.schema = *z;
        wp::toernooibinding binding(bronvan(staat));
        eis(binding.bind(bestand).gelukt(), "eindronde.toernooi");
        const QByteArray bytes = lees(bestand);
        std::vector<wp::wedstrijdsleutel> eerste;
        for (const wp::eindwedstrijd& w :
             wp::berekeneindronde(*staat.schema, staat.uitslag, staat.punten).wedstrijden)
            if (w.echt && w.team[0] && w.team[1])
                eerste.push_back(w.sleutel());
        if (eerste.size() < 2) {
            eis(false, "eindronde.toernooi: no two first-round matches with their teams");
            return;
        }
        const wp::uitslag beslist{2, 2, 3, 1};
        eis(wp::voerin(*staat.schema, staat.uitslag, staat.punten, {{eerste[0], beslist}}).gelukt(),
            "eindronde");
        std::vector<wp::wedstrijdsleutel> g{eerste[0]};
        eis(binding.wijzig(staat.schema, staat.uitslag, &g).gelukt(), "journaal");
        const wp::uitslag verstuurd{4, 4, 0, 1};
        eis(wp::voerin(*staat.schema, staat.uitslag, staat.punten, {{eerste[1], verstuurd}}).gelukt(),
            "eindronde");
        staat.netwerk.push_back({QStringLiteral("2026-12-24T21:40:00"), QStringLiteral("Organisator"),
                                 QStringLiteral("127.0.0.1"), eerste[1], verstuurd, QStringLiteral("e1")});
        g = {eerste[1]};
        eis(binding.wijzig(staat.schema, staat.uitslag, &g, &staat.netwerk).gelukt(), "journaal");
        const QByteArray journaal = lees(wp::journaalpad(bestand));
        binding.laatlos();
        eis(wp::schrijfheel(pad("journaal", "eindronde.zaad"), bytes + '\0' + journaal).gelukt(),
            "eindronde.zaad");
        QFile::remove(wp::journaalpad(bestand));
        QFile::remove(bestand);
    }();

    // Results files for the harness's schedule of 22 matches: results, a correction, a cleared
    // match, blanks and CR LF.
    eis(wp::schrijfheel(pad("uitslagen", "uitslagen.txt"), "1\t21\t15\n2\t3\t3\n\n 22 \t 0 \t 999 \n1\t\t\n")
            .gelukt(),
        "uitslagen.txt");
    eis(wp::schrijfheel(pad("uitslagen", "crlf.txt"), "5\t1\t0\r\n6\t0\t1\r\n").gelukt(), "crlf.txt");
    // Steps files for the same schedule: every kind, in order and out of it, CR LF and blanks.
    eis(wp::schrijfheel(pad("verloop", "verloop.txt"),
                        "9:30\tbegin\n9:38\tuitslag\t2\t3\t1\n9:39\troep\t5\t1\n9:40\tveld-uit\t2\n"
                        "9:41\tveld-in\t2\n9:42\tpauze\t10\n9:43\tuitstel\t7\t20\n")
            .gelukt(),
        "verloop.txt");
    eis(wp::schrijfheel(pad("verloop", "door.txt"), "10:05\tuitslag\t1\t0\t2\r\n\r\n9:30\tbegin\r\n 9:50 "
                                                    "\tuitstel\t 3 \t5\r\n24:10\tuitslag\t22\t1\t1\n")
            .gelukt(),
        "door.txt");
    return gelukt ? 0 : 1;
}
