#include "opdrachtregel/opdrachtregel.h"

#include "basis/bouwgegevens.h"
#include "basis/klok.h"
#include "bestanden/optierecord.h"
#include "bestanden/resultatenbestand.h"
#include "bestanden/toernooibestand.h"
#include "bestanden/toernooibinding.h"
#include "bestanden/toernooijournaal.h"
#include "bestanden/vastrecord.h"
#include "bestanden/wedstrijdbestand.h"
#include "invoer/rekenblad.h"
#include "invoer/teamlijst.h"
#include "opdrachtregel/uitslagopdracht.h"
#include "opdrachtregel/verloopopdracht.h"
#include "schema/eindrondeschema.h"
#include "schema/generatie.h"
#include "schema/loting.h"
#include "schema/rondeklok.h"
#include "schema/terugtrekking.h"
#include "tekenen/toernooiregel.h"
#include "uitvoer/csvexport.h"
#include "uitvoer/kalender.h"
#include "uitvoer/rtfexport.h"
#include "uitvoer/scorebord.h"
#include "uitvoer/xlsxexport.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <array>
#include <functional>
#include <tuple>
#include <vector>

namespace wp {

namespace {

// The one option that may be given more than once.
constexpr const char* terugtrekoptie = "terugtrekken";

// What an option does to the command, given its value and its own name (for the message);
// returns an error text.
using optiezetter = std::function<QString(opdracht&, const QString& waarde, const QString& optie)>;

// One option: its name without "--", the name of its value (none for a switch), its help line
// and what it does to the command.
struct optiedef {
    const char* naam;
    const char* waarde;
    const char* uitleg;
    optiezetter zet;
};

QString nodig(const QString& optie, const QString& wat) {
    return QStringLiteral("De optie --%1 verwacht %2.").arg(optie, wat);
}

// An option that takes a value, given none.
QString zonderwaarde(const optiedef& s) {
    return nodig(QLatin1String(s.naam), QStringLiteral("een waarde (%1)").arg(QLatin1String(s.waarde)));
}

bool istoernooibestand(const QString& pad) {
    return extensie(pad).compare(toernooiextensie(), Qt::CaseInsensitive) == 0;
}

// Setters of the options that only store their text, or only switch something on.
optiezetter tekst(QString opdracht::*veld) {
    return [veld](opdracht& o, const QString& w, const QString&) {
        o.*veld = w;
        return QString();
    };
}
optiezetter schakelaar(bool opdracht::*veld) {
    return [veld](opdracht& o, const QString&, const QString&) {
        o.*veld = true;
        return QString();
    };
}

// Setter of an option that takes one of a few words: `lees` gives nullopt for any other text,
// and the message lists the words (`woorden`, "kruis of rang").
template <typename T, typename Lezer>
optiezetter keuze(std::optional<T> opdracht::*veld, Lezer lees, const char* woorden) {
    return [veld, lees, woorden](opdracht& o, const QString& w, const QString& optie) {
        o.*veld = lees(w);
        return o.*veld
                   ? QString()
                   : nodig(
                         optie,
                         QStringLiteral("%1, niet \"%2\"").arg(QLatin1String(woorden), zonderstuurtekens(w)));
    };
}

// Pool letters A..G in any case ("AC"), each marking its pool in `poules`.
QString pouleletters(const QString& optie, const QString& w, std::array<bool, maxpoules>& poules) {
    for (const QChar c : w) {
        const int p = c.toUpper().unicode() - u'A';
        if (p < 0 || p >= maxpoules)
            return nodig(optie, QStringLiteral("pouleletters A tot en met G, niet \"%1\"").arg(w));
        poules[std::size_t(p)] = true;
    }
    return QString();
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
        {"teams", "BESTAND",
         "vul eerst de poules uit een teamlijst (CSV, TSV, .xlsx of .ods); met --loten worden de teams "
         "zonder poule door loting verdeeld",
         tekst(&opdracht::teams)},
        {"toernooi-opslaan", "BESTAND",
         "bewaar als laatste stap alles (wedstrijd, punten, schema, uitslagen) als toernooibestand",
         tekst(&opdracht::toernooiopslaan)},
    };
}

std::vector<optiedef> schemaopties() {
    return {
        {"loten", nullptr, "verdeel de teams eerst door loting over de poules", schakelaar(&opdracht::loten)},
        {"pauze", "UU:MM", "tijdstip van de pauze",
         [](opdracht& o, const QString& w, const QString& optie) {
             static const QRegularExpression tijd(QStringLiteral("^([0-9]{1,2}):([0-9]{1,2})$"));
             const QRegularExpressionMatch m = tijd.match(w);
             if (!m.hasMatch() || m.captured(2).toInt() > 59)
                 return nodig(optie, QStringLiteral("een tijd als UU:MM, niet \"%1\"").arg(w));
             o.uurpauze = m.captured(1);
             o.minpauze = m.captured(2);
             return QString();
         }},
        {"pauzeduur", "MIN", "duur van de pauze in minuten",
         [](opdracht& o, const QString& w, const QString& optie) {
             static const QRegularExpression minuten(QStringLiteral("^[0-9]{1,4}$"));
             if (!minuten.match(w).hasMatch())
                 return nodig(optie, QStringLiteral("een aantal minuten (0 tot 9999), niet \"%1\"").arg(w));
             o.pauze = w;
             return QString();
         }},
        {"een-per-ronde", nullptr, "hoogstens een wedstrijd per poule in een ronde",
         [](opdracht& o, const QString&, const QString&) {
             o.meerdaneen = false;
             return QString();
         }},
        {"meer-per-ronde", nullptr, "meer wedstrijden van een poule in een ronde toegestaan",
         [](opdracht& o, const QString&, const QString&) {
             o.meerdaneen = true;
             return QString();
         }},
        {"dubbel", "LETTERS", "poules die \"Dubbel\" spelen, bijvoorbeeld AC (de rest \"Enkel\")",
         [](opdracht& o, const QString& w, const QString& optie) {
             o.dubbelgegeven = true;
             return pouleletters(optie, w, o.dubbel);
         }},
    };
}

std::vector<optiedef> uitslagopties() {
    return {
        {"uitslagen", "BESTAND",
         "voer de uitslagen in, per regel NR<TAB>SCORE1<TAB>SCORE2 (lege scores wissen), in de eindronde bij "
         "gelijke stand <TAB>B1<TAB>B2",
         tekst(&opdracht::uitslagen)},
        {"punten", "W,G,V", "punten voor winst, gelijkspel en verlies, bijvoorbeeld 2,1,0",
         [](opdracht& o, const QString& w, const QString&) {
             const leesuitkomst<puntentelling> t = leespunten(w);
             if (!t)
                 return QStringLiteral("De optie --punten: ") + t.fout();
             o.punten = *t;
             return QString();
         }},
        {"stand", nullptr, "toon de stand per poule in plaats van het schema", schakelaar(&opdracht::stand)},
        {"loten-gelijk", "LETTERS",
         "loot in de genoemde poules, bijvoorbeeld AC, de volgorde van teams die op alles gelijk staan",
         [](opdracht& o, const QString& w, const QString& optie) {
             return pouleletters(optie, w, o.lotengelijk);
         }},
        {terugtrekoptie, "POULE:NAAM",
         "trek het team NAAM van poule POULE terug (vaker te geven): zijn open wedstrijden worden "
         "reglementair",
         [](opdracht& o, const QString& w, const QString& optie) {
             const qsizetype dubbelepunt = w.indexOf(QLatin1Char(':'));
             const int p = dubbelepunt == 1 ? w.at(0).toUpper().unicode() - u'A' : -1;
             if (p < 0 || p >= maxpoules || w.mid(2).trimmed().isEmpty())
                 return nodig(optie,
                              QStringLiteral("een pouleletter, een dubbele punt en de naam van het team, "
                                             "bijvoorbeeld A:Rood, niet \"%1\"")
                                  .arg(zonderstuurtekens(w)));
             o.terugtrekken.emplace_back(p + 1, w.mid(2).trimmed());
             return QString();
         }},
        {"reglementair", "W-V",
         "de uitslag van een reglementaire wedstrijd, de winnaar voorop (standaard 1-0)",
         [](opdracht& o, const QString& w, const QString& optie) {
             const leesuitkomst<std::optional<uitslag>> u = leesuitslag(w);
             const QString f = u && *u ? reglementairfout(**u) : QString();
             if (!u || !*u || !f.isEmpty())
                 return nodig(
                     optie, QStringLiteral("een uitslag met de winnaar voorop, bijvoorbeeld 1-0, niet \"%1\"")
                                .arg(zonderstuurtekens(w)));
             o.reglementair = **u;
             return QString();
         }},
    };
}

std::vector<optiedef> eindrondeopties() {
    return {
        {"eindronde", "N", "speel een eindronde met de eerste N (0 tot en met 4) van elke poule; 0: geen",
         [](opdracht& o, const QString& w, const QString& optie) {
             const std::optional<int> n = leesgetal(w, 0, maxgeplaatst);
             if (!n)
                 return nodig(optie, QStringLiteral("een aantal van 0 tot en met %1, niet \"%2\"")
                                         .arg(maxgeplaatst)
                                         .arg(zonderstuurtekens(w)));
             o.eindronde = *n;
             return QString();
         }},
        {"eindronde-schema", "kruis|rang", "hoe de eindronde gevuld wordt: kruislings of op rang",
         keuze(&opdracht::eindrondeschema, leeseindschema, "kruis of rang")},
        {"eindronde-plaatsen", "geen|derde|alle", "welke plaatsen gespeeld worden (standaard derde)",
         keuze(&opdracht::eindrondeplaatsen, leeseindplaatsen, "geen, derde of alle")},
        {"eindstand", nullptr, "toon de eindstand in plaats van het schema",
         schakelaar(&opdracht::eindstand)},
        {"eindronde-pdf", "BESTAND", "druk het schema van de eindronde af als PDF",
         tekst(&opdracht::eindrondepdf)},
        {"eindstand-csv", "BESTAND", "exporteer de eindstand als CSV-bestand (plaats, team, poule)",
         tekst(&opdracht::eindstandcsv)},
        {"eindstand-pdf", "BESTAND", "druk de eindstand af als PDF", tekst(&opdracht::eindstandpdf)},
    };
}

std::vector<optiedef> avondopties() {
    return {
        {"verloop", "BESTAND",
         "speel de avond: per regel een stap, H:MM<TAB>begin, uitslag<TAB>NR<TAB>S1<TAB>S2, "
         "roep<TAB>NR<TAB>VELD, "
         "veld-uit<TAB>VELD, veld-in<TAB>VELD, pauze<TAB>MIN of uitstel<TAB>NR<TAB>MIN",
         tekst(&opdracht::verloop)},
        {"nu", "H:MM", "het moment van de avond (standaard dat van de laatste stap)",
         [](opdracht& o, const QString& w, const QString& optie) {
             o.nu = leesminuut(w);
             return o.nu ? QString()
                         : nodig(optie,
                                 QStringLiteral("een tijd als H:MM, niet \"%1\"").arg(zonderstuurtekens(w)));
         }},
        {"toewijzing", "vast|vrij",
         "welk veld een wedstrijd krijgt: het geplande (vast, standaard) of het eerste vrije (vrij)",
         keuze(&opdracht::toewijzing, leestoewijzing, "vast of vrij")},
        {"rust", "MIN", "minuten rust tussen twee wedstrijden van een team (standaard 0)",
         [](opdracht& o, const QString& w, const QString& optie) {
             o.rust = leesgetal(w, 0, avondinstelling::maxrust);
             return o.rust
                        ? QString()
                        : nodig(optie, QStringLiteral("een aantal minuten van 0 tot en met %1, niet \"%2\"")
                                           .arg(avondinstelling::maxrust)
                                           .arg(zonderstuurtekens(w)));
         }},
        {"live", nullptr, "toon per wedstrijd de stand van de avond in plaats van het schema",
         schakelaar(&opdracht::live)},
    };
}

std::vector<optiedef> zaalopties() {
    return {
        {"csv", "BESTAND", "exporteer het schema met de uitslagen als CSV-bestand", tekst(&opdracht::csv)},
        {"stand-csv", "BESTAND", "exporteer de stand per poule als CSV-bestand", tekst(&opdracht::standcsv)},
        {"xlsx", "BESTAND", "exporteer schema, uitslagen, stand en eindronde als Excel-werkmap (.xlsx)",
         tekst(&opdracht::xlsx)},
        {"ical", "MAP", "schrijf per team een agendabestand (iCalendar, .ics) met zijn wedstrijden in MAP",
         tekst(&opdracht::ical)},
        {"csv-ruw", nullptr,
         "schrijf de namen in de CSV-bestanden precies zoals getypt, ook wat op een formule lijkt",
         schakelaar(&opdracht::csvruw)},
        {"scorebord", "BESTAND",
         "schrijf het scorebord: een HTML-pagina met de stand en de volgende wedstrijd per veld",
         tekst(&opdracht::scorebord)},
    };
}

std::vector<optiedef> netwerkopties() {
    return {
        {"serveer", nullptr,
         "serveer het toernooibestand op het netwerk van de zaal (scorebord, invoer per veld, organisator) "
         "tot "
         "Ctrl+C",
         schakelaar(&opdracht::serveer)},
        {"poort", "N", "poort van --serveer (standaard 8080; 0: een vrije poort, die de links noemen)",
         [](opdracht& o, const QString& w, const QString& optie) {
             static const QRegularExpression getal(QStringLiteral("^[0-9]{1,5}$"));
             if (!getal.match(w).hasMatch() || w.toInt() > 65535)
                 return nodig(optie,
                              QStringLiteral("een poortnummer van 0 tot en met 65535, niet \"%1\"").arg(w));
             o.poort = w.toInt();
             o.poortgegeven = true;
             return QString();
         }},
        {"adres", "A",
         "adres van --serveer, bijvoorbeeld 192.168.1.10 (standaard elk adres van deze computer)",
         tekst(&opdracht::adres)},
        {"veldbladen-pdf", "BESTAND",
         "schrijf bij --serveer de veldbladen als PDF: per veld de QR-code van zijn link, met de naam en "
         "datum van het toernooi",
         tekst(&opdracht::veldbladenpdf)},
    };
}

std::vector<optiedef> afdrukopties() {
    return {
        {"bladen-pdf", "BESTAND",
         "druk de poulebladen van de gebruikte poules af als PDF, een pagina per poule",
         tekst(&opdracht::bladenpdf)},
        {"lijst-pdf", "BESTAND", "druk de volledige wedstrijdlijst af als PDF", tekst(&opdracht::lijstpdf)},
        {"velden-pdf", "BESTAND", "druk de wedstrijden per veld af als PDF, met ruimte voor de uitslagen",
         tekst(&opdracht::veldenpdf)},
        {"teams-pdf", "BESTAND", "druk de teamschema's af als PDF, een blok per team",
         tekst(&opdracht::teamspdf)},
        {"stand-pdf", "BESTAND", "druk de stand van de gebruikte poules af als PDF",
         tekst(&opdracht::standpdf)},
    };
}

std::vector<optiedef> alleopties() {
    std::vector<optiedef> alle;
    for (auto groep : {algemeneopties, bestandsopties, schemaopties, uitslagopties, eindrondeopties,
                       avondopties, zaalopties, netwerkopties, afdrukopties})
        for (optiedef& s : groep())
            alle.push_back(std::move(s));
    return alle;
}

} // namespace

namespace {

// Names of an option on the command line: "-h" is --help too.
QStringList namenvan(const optiedef& s) {
    const QString naam = QLatin1String(s.naam);
    return naam == QLatin1String("help") ? QStringList{QStringLiteral("h"), naam} : QStringList{naam};
}

// What the parser refused, in the program's words.
QString weigering(const QCommandLineParser& p, const QStringList& argumenten,
                  const std::vector<optiedef>& opties) {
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
            return zonderwaarde(s);
        }
    }
    return p.errorText();
}

// Every option of the table known to `parser`, with its value's name where it takes one.
void voegoptiestoe(QCommandLineParser& parser, const std::vector<optiedef>& opties) {
    for (const optiedef& s : opties) {
        QCommandLineOption optie(namenvan(s), QLatin1String(s.uitleg));
        if (s.waarde != nullptr)
            optie.setValueName(QLatin1String(s.waarde));
        parser.addOption(optie);
    }
}

// Each option at most once (-h and --help are one option), the two round modes not together.
uitkomst toetsherhaling(const QCommandLineParser& parser, const std::vector<optiedef>& opties) {
    const QStringList gegeven = parser.optionNames();
    for (const optiedef& s : opties) {
        const QStringList namen = namenvan(s);
        const auto keer = std::count_if(gegeven.begin(), gegeven.end(),
                                        [&](const QString& n) { return namen.contains(n); });
        if (keer > 1 && qstrcmp(s.naam, terugtrekoptie) != 0)
            return uitkomst::mislukt(
                QStringLiteral("De optie --%1 is meer dan eens opgegeven.").arg(QLatin1String(s.naam)));
    }
    if (parser.isSet(QStringLiteral("een-per-ronde")) && parser.isSet(QStringLiteral("meer-per-ronde")))
        return uitkomst::mislukt(
            QStringLiteral("De opties --een-per-ronde en --meer-per-ronde sluiten elkaar uit."));
    return {};
}

// The value of every option given, in the table's order, set on `o`.
uitkomst zetopties(const QCommandLineParser& parser, const std::vector<optiedef>& opties, opdracht& o) {
    for (const optiedef& s : opties) {
        const QString naam = QLatin1String(s.naam);
        if (!parser.isSet(naam))
            continue;
        const QStringList waarden = s.waarde != nullptr ? parser.values(naam) : QStringList{QString()};
        for (const QString& waarde : waarden) {
            if (s.waarde != nullptr && waarde.isEmpty())
                return uitkomst::mislukt(zonderwaarde(s));
            if (const QString f = s.zet(o, waarde, naam); !f.isEmpty())
                return uitkomst::mislukt(f);
        }
    }
    return {};
}

// FILE, the one argument that is not an option.
uitkomst zetbestand(const QCommandLineParser& parser, opdracht& o) {
    const QStringList bestanden = parser.positionalArguments();
    if (bestanden.isEmpty())
        return uitkomst::mislukt(
            QStringLiteral("Geef een wedstrijdbestand op (BESTAND.wed of BESTAND.toernooi)."));
    if (bestanden.size() > 1)
        return uitkomst::mislukt(
            QStringLiteral("Geef een enkel wedstrijdbestand op, niet %1: %2")
                .arg(QString::number(bestanden.size()), bestanden.join(QStringLiteral(", "))));
    o.bestand = bestanden.first();
    return {};
}

// Serving is a run of its own: the tournament file as it is, nothing else made or written.
uitkomst toetsserveer(const QCommandLineParser& parser, const std::vector<optiedef>& opties,
                      const opdracht& o) {
    if ((o.poortgegeven || !o.adres.isEmpty()) && !o.serveer)
        return uitkomst::mislukt(QStringLiteral("De opties --poort en --adres horen bij --serveer."));
    // A sheet's link holds only while it is served with the codes of that serving.
    if (!o.veldbladenpdf.isEmpty() && !o.serveer)
        return uitkomst::mislukt(QStringLiteral("De optie --veldbladen-pdf hoort bij --serveer."));
    if (!o.serveer || o.help || o.versie)
        return {};
    for (const optiedef& s : opties) {
        const QString naam = QLatin1String(s.naam);
        if (parser.isSet(naam) && naam != QLatin1String("serveer") && naam != QLatin1String("poort") &&
            naam != QLatin1String("adres") && naam != QLatin1String("werkmap") &&
            naam != QLatin1String("veldbladen-pdf"))
            return uitkomst::mislukt(
                QStringLiteral("De optie --%1 gaat niet samen met --serveer.").arg(naam));
    }
    if (!istoernooibestand(o.bestand))
        return uitkomst::mislukt(
            QStringLiteral("--serveer verwacht een toernooibestand (BESTAND.toernooi), niet %1.")
                .arg(o.bestand));
    return {};
}

} // namespace

leesuitkomst<opdracht> ontleedopdracht(const QStringList& argumenten) {
    const auto fout = [](const QString& tekst) { return leesuitkomst<opdracht>::mislukt(tekst); };
    const std::vector<optiedef> opties = alleopties();
    QCommandLineParser parser;
    voegoptiestoe(parser, opties);
    if (!parser.parse(QStringList{QStringLiteral("wedstrijdplanner-cli")} + argumenten))
        return fout(weigering(parser, argumenten, opties));
    if (const uitkomst u = toetsherhaling(parser, opties); !u)
        return fout(u.fout());
    opdracht o;
    if (const uitkomst u = zetopties(parser, opties, o); !u)
        return fout(u.fout());
    if (!o.help && !o.versie)
        if (const uitkomst u = zetbestand(parser, o); !u)
            return fout(u.fout());
    if (const uitkomst u = toetsserveer(parser, opties, o); !u)
        return fout(u.fout());
    return o;
}

QString gebruikstekst() {
    QString t = QStringLiteral(
        "Gebruik: wedstrijdplanner-cli [opties] BESTAND\n"
        "\n"
        "Opent een wedstrijdbestand (BESTAND.wed) of toernooibestand (BESTAND.toernooi), maakt het\n"
        "wedstrijdschema (en schrijft results.dat in de werkmap) en toont het schema: een wedstrijd\n"
        "per regel, de zeven kolommen Nr., Ronde, Tijd, Poule, Veld, Speler 1 en Speler 2 gescheiden\n"
        "door een TAB. Van een toernooibestand gelden de wedstrijd, de punten, het schema en de\n"
        "uitslagen zoals bewaard; met --loten, --dubbel, --pauze, --pauzeduur, --een-per-ronde of\n"
        "--meer-per-ronde wordt het schema opnieuw gemaakt en gaan de uitslagen mee naar hun\n"
        "wedstrijd (uitslagen zonder wedstrijd vervallen en staan op stderr).\n"
        "\n"
        "Opties:\n");
    const std::vector<optiedef> opties = alleopties();
    const auto linkerkant = [](const optiedef& s) {
        QString links = QStringLiteral("  --") + QLatin1String(s.naam);
        if (s.waarde != nullptr)
            links += QLatin1Char(' ') + QLatin1String(s.waarde);
        return links;
    };
    qsizetype breedte = 0;
    for (const optiedef& s : opties)
        breedte = std::max(breedte, linkerkant(s).size());
    for (const optiedef& s : opties)
        t += linkerkant(s).leftJustified(breedte) + QStringLiteral("  ") + QLatin1String(s.uitleg) +
             QLatin1Char('\n');
    t += QStringLiteral(
        "\n"
        "Zonder --een-per-ronde of --meer-per-ronde geldt de instelling van optie.dat (bij een\n"
        "toernooibestand die van het bestand); zonder --pauze en --pauzeduur is er geen pauze (bij een\n"
        "toernooibestand de bewaarde). --dubbel maakt de genoemde poules \"Dubbel\" en de rest \"Enkel\".\n"
        "\n"
        "De nummers in het bestand van --uitslagen zijn de wedstrijdnummers van het schema dat deze\n"
        "aanroep gebruikt. --stand toont per team een regel, de poules op volgorde en de teams op hun\n"
        "plaats, gescheiden door een TAB: poule, plaats, naam, gespeeld, gewonnen, gelijk, verloren,\n"
        "voor, tegen, saldo en punten; bij een teruggetrokken team daarna \"teruggetrokken\".\n"
        "--eindstand toont zo per team plaats, naam en poule, zodra de plaats vaststaat; --eindstand-csv\n"
        "schrijft hetzelfde als CSV-bestand (Plaats;Team;Poule, een teruggetrokken team als\n"
        "\"Naam (teruggetrokken)\"), --eindstand-pdf drukt het af.\n"
        "\n"
        "--terugtrekken A:NAAM (vaker te geven) trekt een team terug na de uitslagen van --uitslagen:\n"
        "elke wedstrijd van dat team zonder uitslag wint de tegenstander met de score van\n"
        "--reglementair; gespeelde wedstrijden blijven staan. Een onbekende poule of naam houdt alles\n"
        "tegen (afsluitcode 2). Het toernooibestand van --toernooi-opslaan bewaart de terugtrekking.\n"
        "\n"
        "--verloop speelt de avond: na begin neemt elk vrij veld, op volgorde, de eerste wedstrijd\n"
        "(op nummer) die kan; --live toont per wedstrijd NR, STATUS (gespeeld, bezig, wacht, open of\n"
        "voor het begin gepland), VELD, BEGIN en EINDE, gescheiden door een TAB, met de verwachte\n"
        "tijden van wat nog wacht.\n"
        "\n"
        "--csv, --stand-csv, --scorebord en de PDF-bestanden bevatten de uitslagen, ook die van\n"
        "--uitslagen. De CSV-bestanden zijn UTF-8 met BOM, met ; tussen de velden. Het scorebord\n"
        "ververst zich elke 30 seconden en toont het tijdstip van deze aanroep.\n"
        "\n"
        "--serveer zet het toernooibestand op het netwerk van de zaal: het scorebord op /, dat zich\n"
        "binnen twee seconden na elke uitslag bijwerkt, een pagina per veld om de uitslag aan tafel in\n"
        "te voeren en een pagina voor de organisator, elk met een eigen geheime link. De links staan op\n"
        "stdout. Elke uitslag wordt meteen opgeslagen; Ctrl+C of SIGTERM stopt en schrijft het bestand.\n"
        "\n"
        "Afsluitcode: 0 gelukt, 1 schema geweigerd (de meldingen staan op stderr), 2 ongeldige\n"
        "argumenten, een ongeldig uitslagenbestand of een bestand dat niet gelezen of geschreven kan\n"
        "worden. Wat niet gelezen kan worden, houdt alles tegen: dan is er niets geschreven.\n");
    return t;
}

QString versietekst() {
    return QStringLiteral("wedstrijdplanner-cli ") + QLatin1String(versie);
}

QString schemaregel(const schemarij& rij) {
    QString regel;
    voegschemaregeltoe(regel, rij);
    regel.chop(1);
    return regel;
}

void voegschemaregeltoe(QString& doel, const schemarij& rij) {
    // Measured first, then copied into place: one resize per line instead of an append per field.
    std::array<QStringView, std::tuple_size_v<schemarij>> teksten;
    qsizetype lengte = qsizetype(rij.size()); // the TABs and the line end
    for (std::size_t i = 0; i < rij.size(); ++i) {
        teksten[i] = kaal(QStringView(rij[i]));
        lengte += teksten[i].size();
    }
    const qsizetype begin = doel.size();
    doel.resize(begin + lengte);
    QChar* p = doel.data() + begin;
    for (std::size_t i = 0; i < teksten.size(); ++i) {
        // A control character in a name would break the line or reach the terminal: a blank.
        for (const QChar c : teksten[i])
            *p++ = isstuurteken(c) ? QLatin1Char(' ') : c;
        *p++ = QLatin1Char(i + 1 < teksten.size() ? '\t' : '\n');
    }
}

void schrijfschema(QTextStream& uit, const schematabel& rijen) {
    constexpr qsizetype stuk = 1 << 16; // characters per write: the stream encodes whole chunks
    QString regels;
    regels.reserve(stuk + 256);
    for (const schemarij& rij : rijen) {
        voegschemaregeltoe(regels, rij);
        if (regels.size() >= stuk) {
            uit << regels;
            regels.resize(0);
        }
    }
    uit << regels;
}

bool druktpdf(const opdracht& o) {
    return !o.bladenpdf.isEmpty() || !o.lijstpdf.isEmpty() || !o.veldenpdf.isEmpty() ||
           !o.eindrondepdf.isEmpty() || !o.teamspdf.isEmpty() || !o.standpdf.isEmpty() ||
           !o.eindstandpdf.isEmpty() || !o.veldbladenpdf.isEmpty();
}

bool wijzigtcompetitie(const opdracht& o) {
    return o.loten || o.dubbelgegeven || !o.uurpauze.isEmpty() || !o.pauze.isEmpty() ||
           o.meerdaneen.has_value() || !o.teams.isEmpty();
}

namespace {

// What FILE gives the run, with the command line's options applied, before anything is made.
struct invoer {
    competitie wedstrijd;
    puntentelling punten;
    std::optional<speelschema> opgeslagen; // a tournament file's stored schedule
    uitslagen uitslag;                     // its results
    QStringList ingekort;                  // names cut to what the records hold, one line each
    netwerkgeschiedenis netwerk;           // and the results that came over the network
    QString scorebord;                     // the program's scoreboard page, kept as it was
    avondinstelling avond{};               // the live evening's settings and steps
    verloopstappen verloop{};
};

// A competition file: what it does not hold comes from the command line, as the program takes it
// from its boxes: the break boxes, the pools' modes, and the check box (from optie.dat unless given).
leesuitkomst<invoer> leeswedstrijd(const opdracht& o, const werkmap& map) {
    const leesuitkomst<geopendewedstrijd> geopend = openwedstrijd(o.bestand);
    if (!geopend)
        return leesuitkomst<invoer>::mislukt(geopend.fout());
    competitie basis;
    basis.optie.uurpauze = o.uurpauze;
    basis.optie.minpauze = o.minpauze;
    basis.optie.pauze = o.pauze;
    if (o.meerdaneen) {
        basis.optie.meerdaneen = *o.meerdaneen;
    } else {
        const leesuitkomst<optiewaarden> opt = leesoptiebestand(map.pad(QStringLiteral("optie.dat")));
        if (!opt)
            return leesuitkomst<invoer>::mislukt(opt.fout());
        basis.optie.meerdaneen = opt->meerdaneen;
    }
    for (std::size_t p = 0; p < maxpoules; ++p)
        basis.poules[p].dubbel = o.dubbel[p];
    invoer in;
    in.wedstrijd = metwedstrijd(*geopend, std::move(basis));
    return in;
}

// A tournament file holds everything; an option given on the command line replaces what it sets.
leesuitkomst<invoer> leestoernooibestand(const opdracht& o) {
    QString journaalmelding;
    leesuitkomst<toernooi> t = leestoernooimetjournaal(o.bestand, &journaalmelding);
    if (!t)
        return leesuitkomst<invoer>::mislukt(t.fout());
    toernooi& w = t.waarde();
    QStringList ingekort = kortteamnamenin(w);
    if (!journaalmelding.isEmpty())
        ingekort.append(journaalmelding);
    invoer in{std::move(w.wedstrijd), w.punten, std::move(w.schema),
              std::move(w.uitslag),   {},       std::move(w.netwerk),
              std::move(w.scorebord)};
    in.ingekort = ingekort;
    in.avond = w.avond;
    in.verloop = std::move(w.verloop);
    opties& optie = in.wedstrijd.optie;
    if (!o.uurpauze.isEmpty()) {
        optie.uurpauze = o.uurpauze;
        optie.minpauze = o.minpauze;
    }
    if (!o.pauze.isEmpty())
        optie.pauze = o.pauze;
    if (o.meerdaneen)
        optie.meerdaneen = *o.meerdaneen;
    if (o.dubbelgegeven)
        for (std::size_t p = 0; p < maxpoules; ++p)
            in.wedstrijd.poules[p].dubbel = o.dubbel[p];
    return in;
}

leesuitkomst<invoer> leesinvoer(const opdracht& o, const werkmap& map) {
    // Asked for explicitly, so a file that the program's open command would pass over is an error.
    if (QFileInfo(o.bestand).isFile() && !iswedstrijdbestand(o.bestand) && !istoernooibestand(o.bestand))
        return leesuitkomst<invoer>::mislukt(bestandsfout(
            QStringLiteral("bestand"), o.bestand, QStringLiteral("gelezen"),
            QStringLiteral("het is geen wedstrijdbestand (*.wed) of toernooibestand (*.toernooi).")));
    leesuitkomst<invoer> in = istoernooibestand(o.bestand) ? leestoernooibestand(o) : leeswedstrijd(o, map);
    if (in && o.punten)
        in.waarde().punten = *o.punten;
    return in;
}

// The first draw of a freshly started program over the pools in use, with the file's choices
// (clubs apart, seeds). Returns what it could not do.
QStringList lootteams(competitie& c, lotgenerator& generator) {
    std::vector<QStringList> lijsten;
    for (int p = 0; p < c.aantalpoules; ++p)
        lijsten.push_back(c.poules[std::size_t(p)].teams);
    const lotingverslag v = loot(lijsten, generator, {c.clubsuitelkaar, c.reekshoofden});
    for (int p = 0; p < c.aantalpoules; ++p)
        c.poules[std::size_t(p)].teams = lijsten[std::size_t(p)];
    return v.meldingen();
}

// --teams: the pools of the run filled from the list (all seven: the list is the team list), the
// rows without a pool drawn with --loten. Any problem the preview would show refuses the run, one
// line each naming the file and the row. Returns what the draw could not do.
leesuitkomst<QStringList> vulteams(const opdracht& o, competitie& c, lotgenerator& generator) {
    using uit = leesuitkomst<QStringList>;
    const leesuitkomst<rekenblad> blad = leesrekenbladbestand(o.teams);
    if (!blad)
        return uit::mislukt(blad.fout());
    importkeuze k;
    k.aantalpoules = c.aantalpoules;
    k.loten = o.loten;
    const importplan plan = maakimportplan(leesteamlijst(*blad), k, generator);
    if (!plan.problemen.empty()) {
        QStringList regels;
        for (const lijstprobleem& p : plan.problemen)
            regels.append(probleemregel(p, o.teams));
        return uit::mislukt(regels.join(u'\n'));
    }
    c.aantalpoules = int(plan.poules.size());
    for (std::size_t p = 0; p < maxpoules; ++p)
        c.poules[p].teams = p < plan.poules.size() ? plan.poules[p] : QStringList();
    c.reekshoofden = plan.reekshoofden;
    return plan.lotingmeldingen;
}

// The schedule of the run: a tournament file's stored one unless the competition changed,
// otherwise made now (nothing written yet), with the stored results carried over.
struct schemakeuze {
    bool gelukt = false;
    QStringList meldingen; // why generation refused
    // The evening of the run: every later step goes through it.
    std::unique_ptr<toernooiavond> toernooi;
    std::vector<verlorenuitslag> verloren;
    avonduitkomst avond; // the evening's steps, settings and --live's lines
    const speelschema& schema() const { return *toernooi->schema(); }
};

schemakeuze kiesschema(const opdracht& o, invoer& in, const werkmap& map) {
    schemakeuze k;
    if (in.opgeslagen && !wijzigtcompetitie(o)) {
        k.gelukt = true;
        k.toernooi = toernooiavond::van(std::move(*in.opgeslagen), std::move(in.uitslag), in.punten);
        return k;
    }
    generatieuitkomst g = stelschemaop(in.wedstrijd, map);
    if (!g.gelukt) {
        k.meldingen = std::move(g.meldingen);
        return k;
    }
    // The boxes as generation leaves them, as the program holds them afterwards.
    in.wedstrijd.optie = g.genormaliseerd;
    k.gelukt = true;
    speelschema schema = maakspeelschema(in.wedstrijd, std::move(g.schema), std::move(g.sleutels));
    uitslagen behouden;
    if (in.opgeslagen) {
        overdracht over = draaguitslagenover(*in.opgeslagen, in.uitslag, schema);
        behouden = std::move(over.behouden);
        k.verloren = std::move(over.verloren);
        schema.teruggetrokken = draagterugtrekkingenover(*in.opgeslagen, schema);
    }
    k.toernooi = toernooiavond::van(std::move(schema), std::move(behouden), in.punten);
    return k;
}

// The calendars' day (the printouts' date), the tournament's name and the schedule's step, as the
// venue's site has them (agendakeuze in zaal/zaalsite.h, which the command line does not link).
kalenderkeuze agendavan(const opties& o) {
    const leesuitkomst<tijdinstelling> t = leestijden(o);
    return {vandaag(), o.toernooi, t ? int(t->stap) : 0, nullptr};
}

// The files for the venue that core writes itself, in order, after the results are in: the
// schedule and the standings as CSV and the scoreboard page, which shows the time of this run.
// The first that cannot be written stops the run.
int schrijfzaalbestanden(const opdracht& o, const uitvoering& r, QTextStream& fout) {
    const csvvorm vorm = o.csvruw ? csvvorm::ruw : csvvorm::beschermd;
    if (!o.csv.isEmpty() && !gemeld(schrijfschemacsv(o.csv, r.schema(), r.uitslag(), vorm), fout))
        return uitgang::ongeldig;
    if (!o.standcsv.isEmpty() &&
        !gemeld(schrijfstandcsv(o.standcsv, r.schema(), r.uitslag(), r.punten(), vorm), fout))
        return uitgang::ongeldig;
    if (!o.eindstandcsv.isEmpty() &&
        !gemeld(schrijfeindstandcsv(o.eindstandcsv, r.schema(), r.uitslag(), r.punten(), vorm), fout))
        return uitgang::ongeldig;
    if (!o.xlsx.isEmpty() && !gemeld(schrijfexcel(o.xlsx, r.schema(), r.uitslag(), r.punten()), fout))
        return uitgang::ongeldig;
    if (!o.ical.isEmpty() &&
        !gemeld(schrijfkalenders(o.ical, r.schema(), r.uitslag(), r.punten(), agendavan(r.wedstrijd.optie)),
                fout))
        return uitgang::ongeldig;
    if (!o.scorebord.isEmpty()) {
        const QString nu = QTime::currentTime().toString(QStringLiteral("HH:mm"));
        if (!gemeld(schrijfscorebord(o.scorebord, r.schema(), r.uitslag(), r.punten(), nu,
                                     toernooiregel(r.wedstrijd.optie.toernooi, vandaag())),
                    fout))
            return uitgang::ongeldig;
    }
    return uitgang::gelukt;
}

// One message a line on the error stream.
void meld(QTextStream& fout, const QString& tekst) {
    fout << tekst << '\n';
}
void meldalle(QTextStream& fout, const QStringList& teksten) {
    for (const QString& t : teksten)
        meld(fout, t);
}

void voegverlorentoe(std::vector<verlorenuitslag>& verloren, std::vector<verlorenuitslag>&& erbij) {
    for (verlorenuitslag& v : erbij)
        verloren.push_back(std::move(v));
}

bool eindrondegegeven(const opdracht& o) {
    return o.eindronde || o.eindrondeschema || o.eindrondeplaatsen;
}

// The final round's options over the file's settings, checked against the teams of the schedule
// the run will use.
uitkomst zeteindrondeopties(const opdracht& o, invoer& in) {
    if (!eindrondegegeven(o))
        return {};
    eindrondeinstelling& e = in.wedstrijd.eindronde;
    if (o.eindronde)
        e.aantal = *o.eindronde;
    if (o.eindrondeschema)
        e.schema = o.eindrondeschema;
    if (o.eindrondeplaatsen)
        e.plaatsen = *o.eindrondeplaatsen;
    std::vector<QStringList> lijsten;
    if (in.opgeslagen && !wijzigtcompetitie(o))
        lijsten = in.opgeslagen->teams;
    else
        for (int p = 0; p < in.wedstrijd.aantalpoules; ++p)
            lijsten.push_back(in.wedstrijd.poules[std::size_t(p)].teams);
    if (const leesuitkomst<eindschema> t = toetseindronde(e, lijsten); !t)
        return uitkomst::mislukt(t.fout());
    return {};
}

// The working directory and FILE read, the names cut short and the draw reported, and the final
// round's options applied; all that can be refused before anything is made.
leesuitkomst<invoer> leesopdracht(const opdracht& o, const werkmap& map, lotgenerator& generator,
                                  QTextStream& fout) {
    if (!QFileInfo(map.datamap()).isDir())
        return leesuitkomst<invoer>::mislukt(
            QStringLiteral("De werkmap %1 bestaat niet.").arg(map.datamap()));
    leesuitkomst<invoer> in = leesinvoer(o, map);
    if (!in)
        return in;
    meldalle(fout, in->ingekort);
    if (!o.teams.isEmpty()) {
        const leesuitkomst<QStringList> t = vulteams(o, in.waarde().wedstrijd, generator);
        if (!t)
            return leesuitkomst<invoer>::mislukt(t.fout());
        meldalle(fout, *t);
    } else if (o.loten) {
        meldalle(fout, lootteams(in.waarde().wedstrijd, generator));
    }
    if (const uitkomst e = zeteindrondeopties(o, in.waarde()); !e)
        return leesuitkomst<invoer>::mislukt(e.fout());
    return in;
}

// A refused generation still keeps the drawn competition with --opslaan; then why it refused.
int weigerschema(const opdracht& o, const competitie& opgegeven, const QStringList& meldingen,
                 QTextStream& fout) {
    if (!o.opslaan.isEmpty() && !gemeld(bewaarwedstrijd(o.opslaan, opgegeven), fout))
        return uitgang::ongeldig;
    meldalle(fout, meldingen);
    return uitgang::geweigerd;
}

// A stored schedule gets the final round asked for, its pool matches untouched.
uitkomst geefeindronde(const opdracht& o, const invoer& in, schemakeuze& k) {
    if (!eindrondegegeven(o) || k.schema().eindronde == in.wedstrijd.eindronde)
        return {};
    // The results that no longer hold are listed, and the run goes on.
    const std::optional<QString> fout =
        k.toernooi->zeteindronde(in.wedstrijd.eindronde, in.wedstrijd.optie, in.wedstrijd.aantalvelden,
                                 [&k](const std::vector<verlorenuitslag>& weg) {
                                     k.verloren.insert(k.verloren.end(), weg.begin(), weg.end());
                                     return true;
                                 });
    return fout ? uitkomst::mislukt(*fout) : uitkomst{};
}

// The results file of --uitslagen, numbered as this run's schedule.
uitkomst voerbestandin(const QString& pad, schemakeuze& k) {
    leesuitkomst<std::vector<verlorenuitslag>> u = leesuitslagenbestand(pad, *k.toernooi);
    if (!u)
        return uitkomst::mislukt(u.fout());
    voegverlorentoe(k.verloren, std::move(u).waarde());
    return {};
}

// The evening of --verloop up to --nu after the file's, with the results of its steps; the settings
// of the options over the file's. The steps stay with the run's tournament (a new schedule has
// none: their numbers were the old one's).
uitkomst volgavond(const opdracht& o, invoer& in, schemakeuze& k, QTextStream& fout) {
    if (o.toewijzing)
        in.avond.toewijzing = *o.toewijzing;
    if (o.rust)
        in.avond.rust = *o.rust;
    if (!in.verloop.empty() && (!in.opgeslagen || wijzigtcompetitie(o))) {
        fout << "Het verloop van de avond vervalt: het schema is opnieuw gemaakt.\n";
        in.verloop.clear();
    }
    if (o.verloop.isEmpty() && !o.live && !o.nu)
        return {};
    // The evening's steps on a copy; the results they bring then go into the evening, one at a
    // time in match order, so each final-round match has its teams when its result comes.
    speelschema schema = k.schema();
    uitslagen u = k.toernooi->uitslag();
    leesuitkomst<avonduitkomst> a =
        speelavond(o.verloop, o.nu, in.verloop, in.avond, in.wedstrijd, schema, u, in.punten);
    if (!a)
        return uitkomst::mislukt(a.fout());
    k.avond = std::move(a).waarde();
    in.verloop = k.avond.stappen;
    const wedstrijdindex index(schema);
    std::vector<std::pair<std::size_t, uitslagwijziging>> nieuw;
    for (const auto& [sleutel, score] : u)
        if (const auto was = k.toernooi->uitslag().find(sleutel);
            was == k.toernooi->uitslag().end() || was->second != score)
            nieuw.push_back({index.zoek(sleutel).value_or(0), {sleutel, score}});
    std::sort(nieuw.begin(), nieuw.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [rij, w] : nieuw) {
        leesuitkomst<avondinvoer> g = k.toernooi->voerin({w}, false);
        if (!g)
            return uitkomst::mislukt(g.fout());
        voegverlorentoe(k.verloren, std::move(g.waarde().vervallen));
    }
    return {};
}

// Withdrawals after the results, so what was played stays played; a final-round match of a
// team withdrawn before is forfeited once the results name its opponent.
uitkomst trekteamsterug(const opdracht& o, schemakeuze& k) {
    // The forfeits of teams withdrawn before that the results now make due: no change of results
    // of its own, only what follows from those in.
    if (leesuitkomst<avondinvoer> g = k.toernooi->voerin({}); g)
        voegverlorentoe(k.verloren, std::move(g.waarde().vervallen));
    for (const auto& [poule, naam] : o.terugtrekken) {
        const std::optional<int> team = teamvan(k.schema(), poule, naam);
        if (poule > int(k.schema().teams.size()) || !team)
            return uitkomst::mislukt(
                poule > int(k.schema().teams.size())
                    ? QStringLiteral("--terugtrekken: het schema heeft geen poule %1.").arg(poulenaam(poule))
                    : QStringLiteral("--terugtrekken: poule %1 heeft geen team \"%2\".")
                          .arg(poulenaam(poule), zonderstuurtekens(naam)));
        leesuitkomst<terugtrekgevolg> g = k.toernooi->trekterug(poule, *team, o.reglementair);
        if (!g)
            return uitkomst::mislukt(QStringLiteral("--terugtrekken: ") + g.fout());
        voegverlorentoe(k.verloren, std::move(g.waarde().vervallen));
    }
    return {};
}

// Full ties settled by lot where asked, with the results in; the order goes into the
// standings and the tournament file.
void lootgelijken(const opdracht& o, schemakeuze& k, lotgenerator& generator, QTextStream& fout) {
    for (int p = 1; p <= maxpoules; ++p)
        if (o.lotengelijk[std::size_t(p - 1)])
            for (const gelijkbeslissing& b : k.toernooi->lootgelijk(generator, p))
                meld(fout, beslissingtekst(k.schema(), b));
}

// What standard output shows: the final ranking, the standings or the schedule.
void toonuitkomst(const opdracht& o, const schemakeuze& k, QTextStream& uit) {
    if (o.eindstand) {
        for (const eindstandregel& r : k.toernooi->eindstand())
            uit << r.plaats << '\t' << zonderstuurtekens(r.naam) << '\t' << poulenaam(r.team.poule)
                << (r.teruggetrokken ? QLatin1Char('\t') + teruggetrokkentekst() : QString()) << '\n';
    } else if (o.stand) {
        uit << standtekst(*k.toernooi);
    } else if (o.live) {
        uit << k.avond.regels;
    } else {
        schrijfschema(uit, k.schema().rijen);
    }
    uit.flush();
}

// The competition file, results.dat, standard output and the RTF export, in that order.
int schrijfschemabestanden(const opdracht& o, const werkmap& map, const competitie& opgegeven,
                           const schemakeuze& k, QTextStream& uit, QTextStream& fout) {
    if (!o.opslaan.isEmpty() && !gemeld(bewaarwedstrijd(o.opslaan, opgegeven), fout))
        return uitgang::ongeldig;
    if (!gemeld(schrijfresultaten(map.resultaten(), poulerijen(k.schema())), fout))
        return uitgang::ongeldig;
    toonuitkomst(o, k, uit);
    // The schedule this run made, not what results.dat holds by now: another copy of the program
    // in the same folder may have replaced it in the meantime.
    if (!o.rtf.isEmpty() && !gemeld(exporteerrtf(o.rtf, poulerijen(k.schema()), map), fout))
        return uitgang::ongeldig;
    return uitgang::gelukt;
}

// The venue files, printing, then the tournament file as the last step.
int schrijfslotbestanden(const opdracht& o, const uitvoering& r, const invoer& in,
                         const afdrukstap& afdrukken, QTextStream& fout) {
    if (const int code = schrijfzaalbestanden(o, r, fout); code != uitgang::gelukt)
        return code;
    if (afdrukken) {
        if (const int code = afdrukken(r); code != uitgang::gelukt)
            return code;
    }
    if (!o.toernooiopslaan.isEmpty()) {
        toernooi t{r.wedstrijd, r.punten(), r.schema(), r.uitslag(), in.netwerk};
        t.scorebord = in.scorebord;
        t.avond = in.avond;
        t.verloop = in.verloop;
        QString melding;
        if (!gemeld(schrijftoernooionderslot(o.toernooiopslaan, t, &melding), fout))
            return uitgang::ongeldig;
        if (!melding.isEmpty())
            fout << melding << '\n';
    }
    return uitgang::gelukt;
}

} // namespace

int voeruit(const opdracht& o, const werkmap& map, QTextStream& uit, QTextStream& fout,
            const afdrukstap& afdrukken) {
    // 1. Read. One generator for the run, as in the program: the draw and the lot of ties share it.
    lotgenerator generator;
    leesuitkomst<invoer> gelezen = leesopdracht(o, map, generator, fout);
    if (!gemeld(gelezen, fout))
        return uitgang::ongeldig;
    invoer in = std::move(gelezen).waarde();
    const competitie opgegeven = in.wedstrijd; // as opened and drawn, before generation

    // 2. The schedule, with the final round asked for.
    schemakeuze k = kiesschema(o, in, map);
    if (!k.gelukt)
        return weigerschema(o, opgegeven, k.meldingen, fout);
    if (!gemeld(geefeindronde(o, in, k), fout))
        return uitgang::ongeldig;

    // 3. The results to enter, the withdrawals, the lot of full ties.
    if (!o.uitslagen.isEmpty() && !gemeld(voerbestandin(o.uitslagen, k), fout))
        return uitgang::ongeldig;
    if (!gemeld(volgavond(o, in, k, fout), fout))
        return uitgang::ongeldig;
    if (!gemeld(trekteamsterug(o, k), fout))
        return uitgang::ongeldig;
    lootgelijken(o, k, generator, fout);

    // 4. Write, in order; nothing above wrote anything. The working folder's results lock is held
    // until the last file is written, so parallel runs there each leave a whole set.
    const leesuitkomst<std::unique_ptr<resultatenslot>> slot = resultatenslot::neem(map.resultaten());
    if (!gemeld(slot, fout))
        return uitgang::ongeldig;
    for (const verlorenuitslag& v : k.verloren)
        meld(fout, verlorenregel(v));
    if (const int code = schrijfschemabestanden(o, map, opgegeven, k, uit, fout); code != uitgang::gelukt)
        return code;

    // 5. The venue files, printing, then the tournament file as the last step.
    const uitvoering r{std::move(in.wedstrijd), *k.toernooi};
    return schrijfslotbestanden(o, r, in, afdrukken, fout);
}

} // namespace wp
