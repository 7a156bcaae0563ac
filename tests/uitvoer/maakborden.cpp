// Writes scoreboard pages for a range of competitions into a folder, for the browser test of
// their fit: 1 to 7 pools of up to 12 teams on 1 to 7 fields, half the matches played, long names.
// Usage: maakborden FOLDER. Prints the names of the pages written.
#include "basis/werkmap.h"
#include "model/competitie.h"
#include "schema/generatie.h"
#include "uitvoer/scorebord.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

using namespace wp;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "maakborden FOLDER\n");
        return 2;
    }
    const QDir map(QString::fromLocal8Bit(argv[1]));
    struct geval {
        int poules, teams, velden;
    };
    const geval gevallen[] = {{1, 2, 1},  {1, 12, 1}, {2, 6, 2},  {3, 8, 3},  {4, 5, 4},
                              {4, 12, 7}, {5, 10, 5}, {6, 12, 6}, {7, 12, 7}, {7, 3, 1}};
    for (const geval& g : gevallen) {
        competitie c;
        c.aantalpoules = g.poules;
        c.aantalvelden = g.velden;
        for (int p = 0; p < g.poules; ++p)
            for (int t = 0; t < g.teams; ++t)
                c.poules[std::size_t(p)].teams.append(
                    t % 3 == 0
                        ? QStringLiteral("Volleybalvereniging %1%2 Heren").arg(poulenaam(p + 1)).arg(t + 1)
                        : QStringLiteral("Team %1%2").arg(poulenaam(p + 1)).arg(t + 1));
        const generatieuitkomst u = stelschemaop(c, werkmap(QStringLiteral(WP_DATAMAP)));
        if (!u.gelukt) {
            std::fprintf(stderr, "geen schema voor %d/%d/%d\n", g.poules, g.teams, g.velden);
            return 1;
        }
        const speelschema s = maakspeelschema(c, u.schema, u.sleutels);
        uitslagen uit;
        for (std::size_t i = 0; i < s.sleutels.size() / 2; ++i)
            uit[s.sleutels[i]] = {int(i % 25), int((i * 7) % 25)};
        const QString naam = QStringLiteral("bord-%1-%2-%3.html").arg(g.poules).arg(g.teams).arg(g.velden);
        // Every other page with the tournament's name in its heading, one long enough to be cut.
        const QString toernooi =
            g.poules % 2 == 0 ? QString()
                              : QStringLiteral("Kerstvolleybaltoernooi van de Volleybalvereniging Oranje-Wit "
                                               "Heren en Dames, 24 december 2026")
                                    .left(g.poules == 7 ? 100 : 30);
        if (!schrijfscorebord(map.filePath(naam), s, uit, {}, QStringLiteral("om 20:14"), toernooi)) {
            std::fprintf(stderr, "niet geschreven: %s\n", qPrintable(naam));
            return 1;
        }
        std::printf("%s\n", qPrintable(naam));
    }
    return 0;
}
