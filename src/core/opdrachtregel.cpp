/*
 * Turns command-line arguments into an opdracht and carries it out. One table of options, put
 * together from four groups, feeds the parser, the refusal messages and the help text; each entry
 * has a setter that stores its value. ontleedopdracht() parses, refuses repeats and conflicts and
 * runs the setters, without touching a file. voeruit() then opens the competition, fills in the
 * settings, draws if asked, saves, generates, writes results.dat, prints the rows and exports RTF.
 * It stops at the first failure with an exit code, and what earlier steps wrote stays.
 */
#include "opdrachtregel.h"

#include "generatie.h"
#include "loting.h"
#include "optierecord.h"
#include "resultatenbestand.h"
#include "rtfexport.h"
#include "vastrecord.h"
#include "wedstrijdbestand.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <vector>

namespace wp {

namespace {

// One option: its name without "--", the name of its value (none for a switch), its help line
// and what it does to the command; the setter returns an error text.
struct optiedef {
    const char* naam;
    const char* waarde;
    const char* uitleg;
    // An empty return means the value was accepted. A switch is called with an empty value, which
    // its setter ignores.
    std::function<QString(opdracht&, const QString&)> zet;
};

// Setters of the options that only store their text, or only switch something on.
std::function<QString(opdracht&, const QString&)> tekst(QString opdracht::*veld) {
    return [veld](opdracht& o, const QString& w) {
        o.*veld = w;
        return QString();
    };
}
std::function<QString(opdracht&, const QString&)> schakelaar(bool opdracht::*veld) {
    return [veld](opdracht& o, const QString&) {
        o.*veld = true;
        return QString();
    };
}

QString nodig(const QString& optie, const QString& wat) {
    return QStringLiteral("De optie --%1 verwacht %2.").arg(optie, wat);
}

std::vector<optiedef> algemeneopties() {
    return {
        {"help", nullptr, "deze uitleg", schakelaar(&opdracht::help)},
        {"version", nullptr, "de versie van het programma", schakelaar(&opdracht::versie)},
    };
}

std::vector<optiedef> bestandsopties() {
    return {
        {"werkmap", "MAP", "map met de installatiebestanden en results.dat", tekst(&opdracht::werkmappad)},
        {"opslaan", "BESTAND", "bewaar de wedstrijd (na het loten) als wedstrijdbestand",
         tekst(&opdracht::opslaan)},
        {"rtf", "BESTAND", "exporteer het schema als RTF-document", tekst(&opdracht::rtf)},
    };
}

std::vector<optiedef> schemaopties() {
    return {
        {"loten", nullptr, "verdeel de teams eerst door loting over de poules", schakelaar(&opdracht::loten)},
        {"pauze", "UU:MM", "tijdstip van de pauze",
         [](opdracht& o, const QString& w) {
             // Hour and minutes are stored apart and as typed, so 9:05 gives "9" and "05". 9:60
             // fits the pattern but is refused by the test on its second part.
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
             // One to four digits keep the value within 0..9999 without a conversion; a sign, a
             // blank or a fifth digit fails. The text is stored as typed.
             static const QRegularExpression minuten(QStringLiteral("^[0-9]{1,4}$"));
             if (!minuten.match(w).hasMatch())
                 return nodig(QStringLiteral("pauzeduur"),
                              QStringLiteral("een aantal minuten (0 tot 9999), niet \"%1\"").arg(w));
             o.pauze = w;
             return QString();
         }},
        {"een-per-ronde", nullptr, "hoogstens een wedstrijd per poule in een ronde",
         [](opdracht& o, const QString&) {
             // An explicit false differs from unset: meerdaneen stays empty when neither round
             // option is given, and voeruit() then takes the setting from optie.dat.
             o.meerdaneen = false;
             return QString();
         }},
        {"meer-per-ronde", nullptr, "meer wedstrijden van een poule in een ronde toegestaan",
         [](opdracht& o, const QString&) {
             o.meerdaneen = true;
             return QString();
         }},
        {"dubbel", "LETTERS", "poules die \"Dubbel\" spelen, bijvoorbeeld AC (de rest \"Enkel\")",
         [](opdracht& o, const QString& w) {
             for (const QChar c : w) {
                 // Letters become 0-based pool indexes: "AC" or "ac" sets entries 0 and 2. A
                 // character before A gives a negative p and is refused by the same test as one
                 // past the last pool.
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

std::vector<optiedef> afdrukopties() {
    return {
        {"bladen-pdf", "BESTAND", "druk de poulebladen van de gebruikte poules af als PDF, een pagina per poule",
         tekst(&opdracht::bladenpdf)},
        {"lijst-pdf", "BESTAND", "druk de volledige wedstrijdlijst af als PDF", tekst(&opdracht::lijstpdf)},
    };
}

std::vector<optiedef> alleopties() {
    std::vector<optiedef> alle;
    // Each group is a function whose fresh vector lives until the inner loop ends, so its entries
    // can be moved out. The order of the groups sets the order of the help text and the order in
    // which the setters run.
    for (auto groep : {algemeneopties, bestandsopties, schemaopties, afdrukopties})
        for (optiedef& s : groep())
            alle.push_back(std::move(s));
    return alle;
}

} // namespace

namespace {

// Names of an option on the command line: "-h" is --help too.
QStringList namenvan(const optiedef& s) {
    // The same list registers the option with the parser and counts repeats in ontleedopdracht(),
    // so a new alias added here is covered by both.
    const QString naam = QLatin1String(s.naam);
    return naam == QLatin1String("help") ? QStringList{QStringLiteral("h"), naam} : QStringList{naam};
}

// What the parser refused, in the program's words.
QString weigering(const QCommandLineParser& p, const QStringList& argumenten,
                  const std::vector<optiedef>& opties) {
    // What follows "--" is positional to the parser, so the searches up to einde leave it out;
    // otherwise a file name that looks like an option could be blamed.
    const auto einde = std::find(argumenten.begin(), argumenten.end(), QStringLiteral("--"));
    if (const QStringList onbekend = p.unknownOptionNames(); !onbekend.isEmpty()) {
        const QString& naam = onbekend.first();
        if (naam.size() > 1)
            return QStringLiteral("Onbekende optie: --%1").arg(naam);
        // A letter of a short option: name the whole argument it stood in ("-xy", "-rtf").
        const auto kort = [&naam](const QString& a) {
            return a.startsWith(QLatin1Char('-')) && !a.startsWith(QLatin1String("--")) && a.contains(naam);
        };
        const auto a = std::find_if(argumenten.begin(), einde, kort);
        return QStringLiteral("Onbekende optie: %1").arg(a != einde ? *a : QLatin1Char('-') + naam);
    }
    // Otherwise a value was refused: one given to a switch, or none after the last argument.
    for (const optiedef& s : opties) {
        const QString lang = QStringLiteral("--") + QLatin1String(s.naam);
        if (s.waarde == nullptr) {
            const auto metwaarde = [&](const QString& a) { return a.startsWith(lang + QLatin1Char('=')); };
            if (std::any_of(argumenten.begin(), einde, metwaarde))
                return QStringLiteral("De optie %1 heeft geen waarde.").arg(lang);
        } else if (!argumenten.isEmpty() && argumenten.last() == lang) {
            // An option with a value takes the next argument as that value, whatever it looks
            // like, so the value can be missing only when the option comes last.
            return nodig(QLatin1String(s.naam),
                         QStringLiteral("een waarde (%1)").arg(QLatin1String(s.waarde)));
        }
    }
    return p.errorText();
}

} // namespace

leesuitkomst<opdracht> ontleedopdracht(const QStringList& argumenten) {
    const auto fout = [](const QString& tekst) { return leesuitkomst<opdracht>::mislukt(tekst); };
    const std::vector<optiedef> opties = alleopties();
    QCommandLineParser parser;
    for (const optiedef& s : opties) {
        QCommandLineOption optie(namenvan(s), QLatin1String(s.uitleg));
        if (s.waarde != nullptr)
            optie.setValueName(QLatin1String(s.waarde));
        parser.addOption(optie);
    }
    // parse() skips the first element as the program name, so one is put in front. On an error it
    // returns false instead of ending the process, which leaves the message to weigering().
    if (!parser.parse(QStringList{QStringLiteral("wedstrijdplanner-cli")} + argumenten))
        return fout(weigering(parser, argumenten, opties));

    // Each option at most once (-h and --help are one option), the two round modes not together.
    const QStringList gegeven = parser.optionNames();
    for (const optiedef& s : opties) {
        const QStringList namen = namenvan(s);
        // optionNames() lists a name once for each time it was given, in the form used, so "-h
        // --help" yields h and help and counts 2.
        const auto keer = std::count_if(gegeven.begin(), gegeven.end(),
                                        [&](const QString& n) { return namen.contains(n); });
        if (keer > 1)
            return fout(
                QStringLiteral("De optie --%1 is meer dan eens opgegeven.").arg(QLatin1String(s.naam)));
    }
    if (parser.isSet(QStringLiteral("een-per-ronde")) && parser.isSet(QStringLiteral("meer-per-ronde")))
        return fout(QStringLiteral("De opties --een-per-ronde en --meer-per-ronde sluiten elkaar uit."));

    opdracht o;
    // The setters run in table order, not in the order typed, so of two bad values the one whose
    // option stands first in the table is reported.
    for (const optiedef& s : opties) {
        const QString naam = QLatin1String(s.naam);
        if (!parser.isSet(naam))
            continue;
        const QString waarde = s.waarde != nullptr ? parser.value(naam) : QString();
        // Refusing "--rtf=" with nothing behind it lets voeruit() read an empty text as an option
        // that was not given.
        if (s.waarde != nullptr && waarde.isEmpty())
            return fout(nodig(naam, QStringLiteral("een waarde (%1)").arg(QLatin1String(s.waarde))));
        if (const QString f = s.zet(o, waarde); !f.isEmpty())
            return fout(f);
    }
    // Help and version need no file, so bestand is not filled in for them. voeruit() looks at
    // neither switch; the caller has to deal with them first.
    if (!o.help && !o.versie) {
        const QStringList bestanden = parser.positionalArguments();
        if (bestanden.isEmpty())
            return fout(QStringLiteral("Geef een wedstrijdbestand op (BESTAND.wed)."));
        if (bestanden.size() > 1)
            return fout(QStringLiteral("Geef een enkel wedstrijdbestand op, niet %1: %2")
                            .arg(QString::number(bestanden.size()), bestanden.join(QStringLiteral(", "))));
        o.bestand = bestanden.first();
    }
    return o;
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
    for (const optiedef& s : alleopties()) {
        QString links = QStringLiteral("  --") + QLatin1String(s.naam);
        if (s.waarde != nullptr)
            links += QLatin1Char(' ') + QLatin1String(s.waarde);
        // leftJustified() pads but does not cut: "  --rtf BESTAND" is 15 characters and gets 11
        // blanks, while an entry over 26 would push its help text to the right.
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

// The cells are cleaned before the join, since the tab that separates the columns is itself a
// control character.
QString schemaregel(const schemarij& rij) {
    QStringList teksten;
    for (const QString& t : rij)
        teksten.append(zonderstuurtekens(kaal(t)));
    return teksten.join(QLatin1Char('\t'));
}

// Messages go to fout and the schedule to uit, so the two streams can be used apart. resultaat may
// be null and is filled only on success; look at the exit code before reading it.
int voeruit(const opdracht& o, const werkmap& map, QTextStream& uit, QTextStream& fout, uitvoering* resultaat) {
    const auto meld = [&fout](const QString& tekst) { fout << tekst << '\n'; };
    if (!QFileInfo(map.datamap()).isDir()) {
        meld(QStringLiteral("De werkmap %1 bestaat niet.").arg(map.datamap()));
        return uitgang::ongeldig;
    }

    // Asked for explicitly, so a file that the program's open command would pass over is an error.
    if (QFileInfo(o.bestand).isFile() && !iswedstrijdbestand(o.bestand)) {
        meld(bestandsfout(QStringLiteral("bestand"), o.bestand, QStringLiteral("gelezen"),
                          QStringLiteral("het is geen wedstrijdbestand (*.wed).")));
        return uitgang::ongeldig;
    }
    // A path that is not an existing file skips the test above, so it is left to openwedstrijd()
    // to report.
    const leesuitkomst<geopendewedstrijd> geopend = openwedstrijd(o.bestand);
    if (!geopend) {
        meld(geopend.fout());
        return uitgang::ongeldig;
    }

    // What the file does not hold comes from the command line, as the program takes it from its
    // boxes: the break boxes, the pools' modes, and the check box (from optie.dat unless given).
    competitie basis;
    basis.optie.uurpauze = o.uurpauze;
    basis.optie.minpauze = o.minpauze;
    basis.optie.pauze = o.pauze;
    // optie.dat is read here only when the command line leaves the choice open, so an unreadable
    // one does not matter to this step when a round option was given.
    if (o.meerdaneen) {
        basis.optie.meerdaneen = *o.meerdaneen;
    } else {
        const leesuitkomst<optiewaarden> opt = leesoptiebestand(map.pad(QStringLiteral("optie.dat")));
        if (!opt) {
            meld(opt.fout());
            return uitgang::ongeldig;
        }
        basis.optie.meerdaneen = opt->meerdaneen;
    }
    for (std::size_t p = 0; p < maxpoules; ++p)
        basis.poules[p].dubbel = o.dubbel[p];
    competitie c = metwedstrijd(*geopend, std::move(basis));

    if (o.loten) {
        // The first draw of a freshly started program.
        lotgenerator generator;
        // loot() works on bare team lists, so those of the pools in use are copied out and put
        // back under the same index; the other settings of a pool are not touched.
        std::vector<QStringList> lijsten;
        for (int p = 0; p < c.aantalpoules; ++p)
            lijsten.push_back(c.poules[std::size_t(p)].teams);
        loot(lijsten, generator);
        for (int p = 0; p < c.aantalpoules; ++p)
            c.poules[std::size_t(p)].teams = lijsten[std::size_t(p)];
    }

    // Saved before generating, so the drawn competition is kept even when generation refuses.
    if (!o.opslaan.isEmpty()) {
        if (const schrijfuitkomst s = bewaarwedstrijd(o.opslaan, c); !s) {
            meld(s.fout());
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
    if (const schrijfuitkomst s = schrijfresultaten(map.resultaten(), g.schema); !s) {
        meld(s.fout());
        return uitgang::ongeldig;
    }
    // Nothing is printed until results.dat is written. The flush puts the schedule out before the
    // RTF export, which can still end the run with ongeldig after the schedule was printed and
    // stored.
    for (const schemarij& rij : g.schema)
        uit << schemaregel(rij) << '\n';
    uit.flush();

    // The schedule this run made, not what results.dat holds by now: another copy of the program
    // in the same folder may have replaced it in the meantime.
    if (!o.rtf.isEmpty()) {
        if (const schrijfuitkomst s = exporteerrtf(o.rtf, g.schema, map); !s) {
            meld(s.fout());
            return uitgang::ongeldig;
        }
    }
    // The moves take c and g.schema away, so this has to stay after the export, which still reads
    // g.schema.
    if (resultaat) {
        resultaat->wedstrijd = std::move(c);
        resultaat->schema = std::move(g.schema);
    }
    return uitgang::gelukt;
}

} // namespace wp
