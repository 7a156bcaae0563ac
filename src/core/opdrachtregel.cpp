#include "opdrachtregel.h"

#include "generatie.h"
#include "loting.h"
#include "optierecord.h"
#include "resultatenbestand.h"
#include "rtfexport.h"
#include "vastrecord.h"
#include "wedstrijdbestand.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <functional>
#include <vector>

namespace wp {

namespace {

// One option: its name without "--", the name of its value (none for a switch), its help line
// and what it does to the command; the setter returns an error text.
struct optiespec {
    const char* naam;
    const char* waarde;
    const char* uitleg;
    std::function<QString(opdracht&, const QString&)> zet;
};

QString nodig(const QString& optie, const QString& wat) {
    return QStringLiteral("De optie --%1 verwacht %2.").arg(optie, wat);
}

std::vector<optiespec> algemeneopties() {
    return {
        {"help", nullptr, "deze uitleg",
         [](opdracht& o, const QString&) {
             o.help = true;
             return QString();
         }},
        {"version", nullptr, "de versie van het programma",
         [](opdracht& o, const QString&) {
             o.versie = true;
             return QString();
         }},
    };
}

std::vector<optiespec> bestandsopties() {
    return {
        {"werkmap", "MAP", "map met de installatiebestanden en results.dat",
         [](opdracht& o, const QString& w) {
             o.werkmap = w;
             return QString();
         }},
        {"opslaan", "BESTAND", "bewaar de wedstrijd (na het loten) als wedstrijdbestand",
         [](opdracht& o, const QString& w) {
             o.opslaan = w;
             return QString();
         }},
        {"rtf", "BESTAND", "exporteer het schema als RTF-document",
         [](opdracht& o, const QString& w) {
             o.rtf = w;
             return QString();
         }},
    };
}

std::vector<optiespec> schemaopties() {
    return {
        {"loten", nullptr, "verdeel de teams eerst door loting over de poules",
         [](opdracht& o, const QString&) {
             o.loten = true;
             return QString();
         }},
        {"pauze", "UU:MM", "tijdstip van de pauze",
         [](opdracht& o, const QString& w) {
             static const QRegularExpression tijd(QStringLiteral("^([0-9]{1,2}):([0-9]{1,2})$"));
             const QRegularExpressionMatch m = tijd.match(w);
             if (!m.hasMatch() || m.captured(2).toInt() > 59)
                 return nodig(QStringLiteral("pauze"), QStringLiteral("een tijd als UU:MM, niet \"%1\"").arg(w));
             o.uurpauze = m.captured(1);
             o.minpauze = m.captured(2);
             return QString();
         }},
        {"pauzeduur", "MIN", "duur van de pauze in minuten",
         [](opdracht& o, const QString& w) {
             static const QRegularExpression minuten(QStringLiteral("^[0-9]{1,4}$"));
             if (!minuten.match(w).hasMatch())
                 return nodig(QStringLiteral("pauzeduur"),
                              QStringLiteral("een aantal minuten (0 tot 9999), niet \"%1\"").arg(w));
             o.pauze = w;
             return QString();
         }},
        {"een-per-ronde", nullptr, "hoogstens een wedstrijd per poule in een ronde",
         [](opdracht& o, const QString&) {
             if (o.meerdaneen)
                 return QStringLiteral("De opties --een-per-ronde en --meer-per-ronde sluiten elkaar uit.");
             o.meerdaneen = false;
             return QString();
         }},
        {"meer-per-ronde", nullptr, "meer wedstrijden van een poule in een ronde toegestaan",
         [](opdracht& o, const QString&) {
             if (o.meerdaneen)
                 return QStringLiteral("De opties --een-per-ronde en --meer-per-ronde sluiten elkaar uit.");
             o.meerdaneen = true;
             return QString();
         }},
        {"dubbel", "LETTERS", "poules die \"Dubbel\" spelen, bijvoorbeeld AC (de rest \"Enkel\")",
         [](opdracht& o, const QString& w) {
             for (const QChar c : w) {
                 const int p = c.toUpper().unicode() - u'A';
                 if (p < 0 || p >= maxpoules)
                     return nodig(QStringLiteral("dubbel"),
                                  QStringLiteral("pouleletters A tot en met G, niet \"%1\"").arg(w));
                 o.dubbel[std::size_t(p)] = true;
             }
             return QString();
         }},
    };
}

std::vector<optiespec> afdrukopties() {
    return {
        {"bladen-pdf", "BESTAND", "druk de poulebladen van de gebruikte poules af als PDF, een pagina per poule",
         [](opdracht& o, const QString& w) {
             o.bladenpdf = w;
             return QString();
         }},
        {"lijst-pdf", "BESTAND", "druk de volledige wedstrijdlijst af als PDF",
         [](opdracht& o, const QString& w) {
             o.lijstpdf = w;
             return QString();
         }},
    };
}

std::vector<optiespec> alleopties() {
    std::vector<optiespec> alle;
    for (auto groep : {algemeneopties, bestandsopties, schemaopties, afdrukopties})
        for (optiespec& s : groep())
            alle.push_back(std::move(s));
    return alle;
}

} // namespace

opdrachtontleding ontleedopdracht(const QStringList& argumenten) {
    opdrachtontleding uit;
    opdracht o;
    const std::vector<optiespec> opties = alleopties();
    QSet<QString> gezien;
    QStringList bestanden;
    bool optiesvoorbij = false;
    for (qsizetype i = 0; i < argumenten.size(); ++i) {
        const QString& a = argumenten.at(i);
        if (optiesvoorbij || !a.startsWith(QLatin1Char('-')) || a == QLatin1String("-")) {
            bestanden.append(a);
            continue;
        }
        if (a == QLatin1String("--")) {
            optiesvoorbij = true;
            continue;
        }
        QString naam = a == QLatin1String("-h") ? QStringLiteral("help") : a.mid(2);
        std::optional<QString> waarde;
        if (const qsizetype is = naam.indexOf(QLatin1Char('=')); is >= 0 && a.startsWith(QLatin1String("--"))) {
            waarde = naam.mid(is + 1);
            naam.truncate(is);
        }
        const auto gevonden = std::find_if(opties.begin(), opties.end(),
                                       [&](const optiespec& s) { return naam == QLatin1String(s.naam); });
        if (!a.startsWith(QLatin1String("--")) && a != QLatin1String("-h")) {
            uit.fout = QStringLiteral("Onbekende optie: %1").arg(a);
            return uit;
        }
        if (gevonden == opties.end()) {
            uit.fout = QStringLiteral("Onbekende optie: --%1").arg(naam);
            return uit;
        }
        if (gezien.contains(naam)) {
            uit.fout = QStringLiteral("De optie --%1 is meer dan eens opgegeven.").arg(naam);
            return uit;
        }
        gezien.insert(naam);
        if (gevonden->waarde == nullptr) {
            if (waarde) {
                uit.fout = QStringLiteral("De optie --%1 heeft geen waarde.").arg(naam);
                return uit;
            }
        } else if (!waarde) {
            if (i + 1 >= argumenten.size()) {
                uit.fout = nodig(naam, QStringLiteral("een waarde (%1)").arg(QLatin1String(gevonden->waarde)));
                return uit;
            }
            waarde = argumenten.at(++i);
        }
        if (gevonden->waarde != nullptr && waarde->isEmpty()) {
            uit.fout = nodig(naam, QStringLiteral("een waarde (%1)").arg(QLatin1String(gevonden->waarde)));
            return uit;
        }
        if (QString fout = gevonden->zet(o, waarde.value_or(QString())); !fout.isEmpty()) {
            uit.fout = fout;
            return uit;
        }
    }
    if (!o.help && !o.versie) {
        if (bestanden.isEmpty()) {
            uit.fout = QStringLiteral("Geef een wedstrijdbestand op (BESTAND.wed).");
            return uit;
        }
        if (bestanden.size() > 1) {
            uit.fout = QStringLiteral("Geef een enkel wedstrijdbestand op, niet %1: %2")
                           .arg(bestanden.size())
                           .arg(bestanden.join(QStringLiteral(", ")));
            return uit;
        }
        o.bestand = bestanden.first();
    }
    uit.gelezen = std::move(o);
    return uit;
}

QString gebruikstekst() {
    QString t = QStringLiteral(
        "Gebruik: wedstrijdplanner-cli [opties] BESTAND.wed\n"
        "\n"
        "Opent een wedstrijdbestand, maakt het wedstrijdschema (en schrijft results.dat in de\n"
        "werkmap) en toont het schema: een wedstrijd per regel, de zeven kolommen Nr., Ronde, Tijd,\n"
        "Poule, Veld, Speler 1 en Speler 2 gescheiden door een TAB.\n"
        "\n"
        "Opties:\n");
    for (const optiespec& s : alleopties()) {
        QString links = QStringLiteral("  --") + QLatin1String(s.naam);
        if (s.waarde != nullptr)
            links += QLatin1Char(' ') + QLatin1String(s.waarde);
        t += links.leftJustified(26) + QLatin1Char(' ') + QLatin1String(s.uitleg) + QLatin1Char('\n');
    }
    t += QStringLiteral(
        "\n"
        "Zonder --een-per-ronde of --meer-per-ronde geldt de instelling van optie.dat; zonder --pauze\n"
        "en --pauzeduur is er geen pauze.\n"
        "\n"
        "Afsluitcode: 0 gelukt, 1 schema geweigerd (de meldingen staan op stderr), 2 ongeldige\n"
        "argumenten of een bestand dat niet gelezen of geschreven kan worden.\n");
    return t;
}

QString versietekst() { return QStringLiteral("wedstrijdplanner-cli " WP_VERSIE); }

QString schemaregel(const schemarij& rij) {
    QStringList teksten;
    for (const QString& t : rij)
        teksten.append(kaal(t));
    return teksten.join(QLatin1Char('\t'));
}

int voeruit(const opdracht& o, const werkmap& map, QTextStream& uit, QTextStream& fout, uitvoering* resultaat) {
    const auto meld = [&fout](const QString& tekst) { fout << tekst << '\n'; };
    if (!QFileInfo(map.datamap()).isDir()) {
        meld(QStringLiteral("De werkmap %1 bestaat niet.").arg(map.datamap()));
        return uitgang::ongeldig;
    }

    // Asked for explicitly, so a file that the program's open command would ignore is an error.
    if (!QFileInfo(o.bestand).isFile()) {
        meld(QStringLiteral("Het wedstrijdbestand %1 bestaat niet.").arg(o.bestand));
        return uitgang::ongeldig;
    }
    if (extensie(o.bestand).toLower() != QLatin1String("wed")) {
        meld(QStringLiteral("Het bestand %1 is geen wedstrijdbestand (*.wed).").arg(o.bestand));
        return uitgang::ongeldig;
    }
    const wedstrijdlezing lezing = openwedstrijd(o.bestand);
    if (!lezing.wedstrijd) {
        meld(lezing.fout.isEmpty() ? QStringLiteral("Het wedstrijdbestand %1 kan niet geopend worden.").arg(o.bestand)
                                   : lezing.fout);
        return uitgang::ongeldig;
    }
    const geopendewedstrijd& w = *lezing.wedstrijd;

    // As in the program: the four stored texts go into their boxes as they stand, the break
    // boxes start empty, and the check box comes from the options file.
    competitie c;
    c.aantalpoules = w.aantalpoules;
    c.aantalvelden = w.aantalvelden;
    c.optie.duurwedstrijd = w.duurwedstrijd;
    c.optie.duurpauze = w.duurpauze;
    c.optie.beginuur = w.beginuur;
    c.optie.beginmin = w.beginmin;
    c.optie.uurpauze = o.uurpauze;
    c.optie.minpauze = o.minpauze;
    c.optie.pauze = o.pauze;
    if (o.meerdaneen) {
        c.optie.meerdaneen = *o.meerdaneen;
    } else {
        const optieslezing opt = leesoptiebestand(map.pad(QStringLiteral("optie.dat")));
        if (!opt.fout.isEmpty()) {
            meld(opt.fout);
            return uitgang::ongeldig;
        }
        c.optie.meerdaneen = opt.waarden.meerdaneen;
    }
    for (int p = 0; p < maxpoules; ++p) {
        c.poules[std::size_t(p)].teams = w.teams[std::size_t(p)];
        c.poules[std::size_t(p)].dubbel = o.dubbel[std::size_t(p)];
    }

    if (o.loten) {
        // The first draw of a freshly started program.
        lotgenerator generator;
        std::vector<QStringList> lijsten;
        for (int p = 0; p < c.aantalpoules; ++p)
            lijsten.push_back(c.poules[std::size_t(p)].teams);
        loot(lijsten, generator);
        for (int p = 0; p < c.aantalpoules; ++p)
            c.poules[std::size_t(p)].teams = lijsten[std::size_t(p)];
    }

    // Saved before generating, so the drawn competition is kept even when generation refuses.
    if (!o.opslaan.isEmpty()) {
        if (const QString f = bewaarwedstrijd(o.opslaan, c); !f.isEmpty()) {
            meld(f);
            return uitgang::ongeldig;
        }
    }

    // Made and stored in two steps, so a results.dat that cannot be written counts as a file
    // problem rather than as a refused schedule.
    generatieuitkomst g = stelschemaop(c, map);
    if (!g.gelukt) {
        for (const QString& m : g.meldingen)
            meld(m);
        return uitgang::geweigerd;
    }
    if (const QString f = schrijfresultaten(map.resultaten(), g.schema); !f.isEmpty()) {
        meld(f);
        return uitgang::ongeldig;
    }
    for (const schemarij& rij : g.schema)
        uit << schemaregel(rij) << '\n';
    uit.flush();

    if (!o.rtf.isEmpty()) {
        if (const QString f = exporteerrtf(o.rtf, map); !f.isEmpty()) {
            meld(f);
            return uitgang::ongeldig;
        }
    }
    if (resultaat) {
        resultaat->wedstrijd = std::move(c);
        resultaat->schema = std::move(g.schema);
    }
    return uitgang::gelukt;
}

} // namespace wp
