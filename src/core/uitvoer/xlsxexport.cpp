#include "uitvoer/xlsxexport.h"

#include "basis/heelbestand.h"
#include "basis/klok.h"
#include "basis/tekst.h"
#include "model/eindronde.h"
#include "model/wedstrijdoverzicht.h"
#include "uitvoer/csvexport.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <optional>

namespace wp {

QString xlsxfilter() {
    return QStringLiteral("Excel-werkmap (*.xlsx)");
}

QString xlsxextensie() {
    return QStringLiteral("xlsx");
}

namespace {

const QString soort = QStringLiteral("Excel-bestand");

// Writes one sheet row by row; the first error the library reports is kept.
class blad {
public:
    blad(lxw_workbook* boek, const char* naam, lxw_format* kop, lxw_format* tijd)
        : ws(workbook_add_worksheet(boek, naam)), kopformaat(kop), tijdformaat(tijd) {
        if (!ws)
            fout = LXW_ERROR_MEMORY_MALLOC_FAILED;
    }
    // A row of headings; the sheet's first stays in view while the rows scroll.
    void koppen(std::initializer_list<const char*> namen) {
        lxw_col_t c = 0;
        for (const char* n : namen)
            gevolg(worksheet_write_string(ws, r, c++, n, kopformaat));
        if (r == 0) {
            breedte = c;
            worksheet_freeze_panes(ws, 1, 0);
        }
        volgende();
    }
    // A text a spreadsheet would run as a formula gets the CSV's "'"; a text cell either way. A
    // control character, which no cell can show, is a blank (the file format would carry it as
    // an escape that not every reader undoes).
    void tekst(const QString& t) {
        if (t.isEmpty()) {
            ++k;
            return;
        }
        const QString getoond = zonderstuurtekens(t);
        const QByteArray b = (csvformule(t) ? QLatin1Char('\'') + getoond : getoond).toUtf8();
        gevolg(worksheet_write_string(ws, r, k++, b.constData(), nullptr));
    }
    void getal(double g) { gevolg(worksheet_write_number(ws, r, k++, g, nullptr)); }
    void leeg() { ++k; }
    // "9:30" as a time of day (a fraction of a day), shown as 9:30; another text as text.
    void tijd(const QString& t) {
        const qsizetype d = t.indexOf(u':');
        const auto uur = d > 0 ? leesgetal(QStringView(t).left(d), 0, 99) : std::nullopt;
        const auto minuut = d > 0 ? leesgetal(QStringView(t).mid(d + 1), 0, 59) : std::nullopt;
        if (!uur || !minuut) {
            tekst(t);
            return;
        }
        gevolg(worksheet_write_number(ws, r, k++, (*uur * 60 + *minuut) / 1440.0, tijdformaat));
    }
    // A whole number as a number, anything else as text.
    void getalofTekst(const QString& t) {
        if (const auto g = leesgetal(t))
            getal(*g);
        else
            tekst(t);
    }
    void volgende() {
        ++r;
        k = 0;
    }
    // Column widths in characters, and a filter over the table once it is written.
    void klaar(std::initializer_list<double> breedten, bool filter = true) {
        lxw_col_t c = 0;
        for (double b : breedten) {
            gevolg(worksheet_set_column(ws, c, c, b, nullptr));
            ++c;
        }
        if (filter && r > 1 && breedte > 0)
            gevolg(worksheet_autofilter(ws, 0, 0, r - 1, lxw_col_t(breedte - 1)));
    }
    lxw_error fout = LXW_NO_ERROR;
    lxw_worksheet* ws;
    lxw_row_t r = 0;
    lxw_col_t k = 0;

private:
    void gevolg(lxw_error e) {
        if (fout == LXW_NO_ERROR)
            fout = e;
    }
    lxw_format* kopformaat;
    lxw_format* tijdformaat;
    lxw_col_t breedte = 0;
};

// A final-round team's name once the bracket knows it, else what the row says ("Winnaar 25").
QString eindnaam(const speelschema& s, const overzichtwedstrijd& w, int i) {
    if (const auto& t = w.eindteams[std::size_t(i)]) {
        const auto p = std::size_t(t->poule - 1);
        if (p < s.teams.size() && t->team >= 1 && t->team <= s.teams[p].size())
            return kaal(s.teams[p].at(t->team - 1));
    }
    return i == 0 ? w.team1 : w.team2;
}

void scores(blad& b, const std::optional<uitslag>& u, bool beslissing) {
    if (u) {
        b.getal(u->score1);
        b.getal(u->score2);
    } else {
        b.leeg();
        b.leeg();
    }
    if (!beslissing)
        return;
    if (u && u->heeftbeslissing()) {
        b.getal(u->beslissing1);
        b.getal(u->beslissing2);
    }
}

lxw_error schrijfbladen(lxw_workbook* boek, const speelschema& s, const uitslagen& u,
                        const puntentelling& telling) {
    lxw_format* kop = workbook_add_format(boek);
    format_set_bold(kop);
    lxw_format* tijd = workbook_add_format(boek);
    format_set_num_format(tijd, "h:mm");
    const eindronde e = berekeneindronde(s, u, telling);
    std::vector<overzichtwedstrijd> w = wedstrijdoverzicht(s, u);
    vuleindronde(w, e);
    const bool meteindronde = poulewedstrijden(s) < s.rijen.size();

    blad schema(boek, "Schema", kop, tijd);
    if (meteindronde)
        schema.koppen({"Nr", "Ronde", "Tijd", "Poule", "Veld", "Team 1", "Team 2", "Score 1", "Score 2",
                       "Beslissing 1", "Beslissing 2"});
    else
        schema.koppen({"Nr", "Ronde", "Tijd", "Poule", "Veld", "Team 1", "Team 2", "Score 1", "Score 2"});
    for (const overzichtwedstrijd& m : w) {
        schema.getal(m.nr);
        schema.getalofTekst(m.ronde);
        schema.tijd(m.tijd);
        schema.tekst(poulekolom(m));
        if (m.veld > 0)
            schema.getal(m.veld);
        else
            schema.leeg();
        schema.tekst(m.eindronde.isEmpty() ? m.team1 : eindnaam(s, m, 0));
        schema.tekst(m.eindronde.isEmpty() ? m.team2 : eindnaam(s, m, 1));
        scores(schema, m.score, meteindronde);
        schema.volgende();
    }
    schema.klaar({6, 7, 7, 7, 6, 28, 28, 9, 9, 12, 12});

    blad stand(boek, "Stand", kop, tijd);
    stand.koppen({"Poule", "Plaats", "Team", "Gespeeld", "Gewonnen", "Gelijk", "Verloren", "Voor", "Tegen",
                  "Saldo", "Punten", "Beslist door"});
    for (const poulestand& p : allestanden(s, u, telling))
        for (const standregel& r : p.regels) {
            stand.tekst(poulenaam(p.poule));
            stand.getal(r.plaats);
            stand.tekst(kaal(r.naam));
            for (const int g :
                 {r.gespeeld, r.gewonnen, r.gelijk, r.verloren, r.voor, r.tegen, r.saldo, r.punten})
                stand.getal(g);
            stand.tekst(r.beslistdoor);
            stand.volgende();
        }
    stand.klaar({7, 7, 28, 10, 10, 8, 10, 7, 7, 7, 8, 14});
    if (schema.fout != LXW_NO_ERROR || stand.fout != LXW_NO_ERROR)
        return schema.fout != LXW_NO_ERROR ? schema.fout : stand.fout;
    if (e.aantal <= 0)
        return LXW_NO_ERROR;

    blad eind(boek, "Eindronde", kop, tijd);
    eind.koppen({"Nr", "Ronde", "Tijd", "Veld", "Team 1", "Team 2", "Score 1", "Score 2", "Beslissing 1",
                 "Beslissing 2"});
    for (const overzichtwedstrijd& m : w) {
        if (m.eindronde.isEmpty())
            continue;
        eind.getal(m.nr);
        eind.tekst(m.eindronde);
        eind.tijd(m.tijd);
        if (m.veld > 0)
            eind.getal(m.veld);
        else
            eind.leeg();
        eind.tekst(eindnaam(s, m, 0));
        eind.tekst(eindnaam(s, m, 1));
        scores(eind, m.score, true);
        eind.volgende();
    }
    eind.volgende();
    // The final ranking below the matches, with a heading of its own.
    eind.koppen({"Plaats", "Team", "Poule"});
    for (const eindstandregel& r : eindstand(e, s, u, telling)) {
        eind.getal(r.plaats);
        eind.tekst(r.teruggetrokken ? r.naam + QStringLiteral(" (") + teruggetrokkentekst() + QLatin1Char(')')
                                    : r.naam);
        eind.tekst(poulenaam(r.team.poule));
        eind.volgende();
    }
    eind.klaar({7, 7, 28, 28, 28, 28, 9, 9, 12, 12}, false);
    return eind.fout;
}

} // namespace

leesuitkomst<QByteArray> excelbytes(const speelschema& s, const uitslagen& u, const puntentelling& telling) {
    using uit = leesuitkomst<QByteArray>;
    // The library writes a file of its own: made in a folder only this user can read, then read
    // back, so the target is written whole by the one writer.
    QTemporaryDir map;
    if (!map.isValid())
        return uit::mislukt(QStringLiteral("geen tijdelijke map: %1").arg(map.errorString()));
    const QByteArray pad = QFile::encodeName(map.filePath(QStringLiteral("werkmap.xlsx")));
    const QByteArray tijdelijk = QFile::encodeName(map.path());
    lxw_workbook_options opties{};
    opties.tmpdir = const_cast<char*>(tijdelijk.constData());
    lxw_workbook* boek = workbook_new_opt(pad.constData(), &opties);
    if (!boek)
        return uit::mislukt(QStringLiteral("de bibliotheek kon geen werkmap beginnen."));
    // Made on today's date (the printouts' date): the same evening gives the same bytes that day.
    lxw_doc_properties eigenschappen{};
    eigenschappen.created = time_t(QDateTime(vandaag(), QTime(0, 0)).toSecsSinceEpoch());
    workbook_set_properties(boek, &eigenschappen);
    const lxw_error bladen = schrijfbladen(boek, s, u, telling);
    const lxw_error sluiten = workbook_close(boek); // frees the workbook either way
    if (bladen != LXW_NO_ERROR || sluiten != LXW_NO_ERROR)
        return uit::mislukt(QString::fromUtf8(lxw_strerror(bladen != LXW_NO_ERROR ? bladen : sluiten)));
    return leesheel(map.filePath(QStringLiteral("werkmap.xlsx")), soort, qint64(1) << 31);
}

schrijfuitkomst schrijfexcel(const QString& pad, const speelschema& s, const uitslagen& u,
                             const puntentelling& telling) {
    const leesuitkomst<QByteArray> bytes = excelbytes(s, u, telling);
    if (!bytes)
        return schrijfuitkomst::mislukt(bestandsfout(soort, pad, QStringLiteral("geschreven"), bytes.fout()));
    return schrijfheel(pad, *bytes, soort);
}

} // namespace wp
