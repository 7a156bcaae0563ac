// Printing without a printer: the sheet settings, the painter surface, PDF documents (pages,
// whole or not at all, a short write anywhere).
#include "bestanden/toernooibestand.h"
#include "bestanden/wedstrijdbestand.h"
#include "drukproef.h"
#include "eindrondeproef.h"
#include "faalapparaat.h"
#include "opnamevlak.h"
#include "qrcode.h"
#include "schemaproef.h"
#include "schildervlak.h"
#include "tekenen/standblad.h"
#include "tekenen/teamschemas.h"
#include "tekenen/veldlijsten.h"
#include "uitvoer/scorebord.h"
#include "veldbladen.h"

#include <QBuffer>
#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QLibraryInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace wp;
using proef::bladen;
using proef::glyphs;
using proef::lijst;
using proef::pdfpaginas;

class tst_drukwerk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bladinstellingen();
    void gevuldblad();
    void bladvoet();
    void vlakrekentgebruikerseenhedenom();
    void tekstenalstekenopdracht();
    void tekstbinnenderegel();
    void bladenalspdf_data();
    void bladenalspdf();
    void lijstpdfloopdoor();
    void pdffouten();
    void korteschrijfbewaartvorigepdf_data();
    void korteschrijfbewaartvorigepdf();
    void teamqr_data();
    void teamqr();
    void zaalpdfs_data();
    void zaalpdfs();
    void wandblad_data();
    void wandblad();
    void eindstandoppapier();
    void veldbladen();
    void veldbladenbijserveer();
    void affiche();
    void eindrondealspdf();
    void opdrachtregelzondermodule();
    void opdrachtregelverkeerdemodule_data();
    void opdrachtregelverkeerdemodule();
};

void tst_drukwerk::bladinstellingen() {
    opnamevlak vlak;
    tekenprintblad(vlak, glyphs(), bladen(1).front());
    QCOMPARE(vlak.opnamen[0].wat, opname::soort::lijndikte);
    QCOMPARE(vlak.opnamen[0].getal, 5);
    QCOMPARE(vlak.opnamen[1].wat, opname::soort::schaal);
    QCOMPARE(vlak.opnamen[1].x1, 10000.0);
    QCOMPARE(vlak.opnamen[1].y1, 20000.0);
    for (const opname& o : vlak.van(opname::soort::lijn))
        QCOMPARE(o.dikte, 5);
}

// The tournament's line under a sheet: the sheet's own calls first and unchanged, then the line
// right-aligned within the frame's width, just below it; no line, no call.
void tst_drukwerk::bladvoet() {
    const pouleblad blad = bladen(1).front();
    opnamevlak zonder, met;
    tekenprintblad(zonder, glyphs(), blad);
    const QString regel = QStringLiteral("Clubdag, 24 december 2026");
    tekenprintblad(met, glyphs(), blad, regel);
    QCOMPARE(met.opnamen.size(), zonder.opnamen.size() + 2);
    for (std::size_t i = 0; i < zonder.opnamen.size(); ++i) {
        QCOMPARE(met.opnamen[i].wat, zonder.opnamen[i].wat);
        QCOMPARE(met.opnamen[i].x1, zonder.opnamen[i].x1);
        QCOMPARE(met.opnamen[i].y1, zonder.opnamen[i].y1);
    }
    const opname& t = met.opnamen.back();
    QCOMPARE(t.wat, opname::soort::tekst);
    QCOMPARE(t.tekst, regel);
    QCOMPARE(t.getal, 8);
    QVERIFY(t.y1 > bladhoogte && t.y1 < bladhoogte * 1.01);
    QVERIFY(t.x1 > 0);
    QCOMPARE(t.x1 + met.tekstbreedte(regel), bladbreedte);
}

// A sheet with a fill draws the empty sheet first and the fill after it, in the same settings.
void tst_drukwerk::gevuldblad() {
    pouleblad blad = bladen(1).front();
    opnamevlak leeg;
    tekenprintblad(leeg, glyphs(), blad);
    blad.invulling = bladinvulling{{{QString(), QStringLiteral("a"), QString()},
                                    {QStringLiteral("b"), QString(), QString()},
                                    {QString(), QString(), QString()}},
                                   {QStringLiteral("a"), QStringLiteral("b"), QString()},
                                   {QStringLiteral("a"), QStringLiteral("a"), QString()}};
    opnamevlak gevuld;
    tekenprintblad(gevuld, glyphs(), blad);
    QVERIFY(gevuld.opnamen.size() > leeg.opnamen.size());
    for (std::size_t i = 0; i < leeg.opnamen.size(); ++i) {
        QCOMPARE(gevuld.opnamen[i].wat, leeg.opnamen[i].wat);
        QCOMPARE(gevuld.opnamen[i].x1, leeg.opnamen[i].x1);
        QCOMPARE(gevuld.opnamen[i].y1, leeg.opnamen[i].y1);
    }
    for (const opname& o : gevuld.van(opname::soort::lijn))
        QCOMPARE(o.dikte, 5);
}

void tst_drukwerk::vlakrekentgebruikerseenhedenom() {
    // 10 x 20 units over a 100 x 400 picture: one unit is 10 pixels across and 20 down.
    QImage beeld(101, 401, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    {
        QPainter painter(&beeld);
        schildervlak vlak(painter, QRectF(0, 0, 100, 400));
        vlak.schaal(10, 20);
        vlak.lijndikte(1);
        vlak.lijn(2, 0, 2, 20);
        vlak.lijndikte(5);
        vlak.lijn(0, 10, 10, 10);
    }
    QCOMPARE(QColor(beeld.pixel(20, 100)), QColor(Qt::black));
    QCOMPARE(QColor(beeld.pixel(22, 100)), QColor(Qt::white)); // one pixel wide
    QCOMPARE(QColor(beeld.pixel(50, 198)), QColor(Qt::black));
    QCOMPARE(QColor(beeld.pixel(50, 202)), QColor(Qt::black)); // five pixels wide
    QCOMPARE(QColor(beeld.pixel(50, 205)), QColor(Qt::white));
    QCOMPARE(QColor(beeld.pixel(50, 100)), QColor(Qt::white));
}

void tst_drukwerk::tekstenalstekenopdracht() {
    // The surface shapes each text once, leaves out blanks and draws a row's texts as one run; the
    // picture must be what drawing every text on its own with drawText gives.
    const QStringList teksten{
        QStringLiteral("A team 99") + QString(16, QLatin1Char(' ')),
        QStringLiteral("\u00dcnal \u00d8rsted\u2013Fu\u00dfball \u201cNoord\u201d \u20ac"),
        QStringLiteral("x \U0001F600 y \u0644\u0627 z"),
        QStringLiteral("9 :30"),
        QStringLiteral("A team 99") + QString(16, QLatin1Char(' ')),
        QStringLiteral("   "),
        QStringLiteral("\u0633\u0644\u0627\u0645 abc")};
    const auto teken = [&](bool oud) {
        QImage beeld(600, 420, QImage::Format_RGB32);
        beeld.fill(Qt::white);
        QPainter painter(&beeld);
        {
            schildervlak vlak(painter, QRectF(0, 0, 600, 420));
            vlak.schaal(600, 420);
            for (const int punten : {10, 14}) {
                vlak.lettertype(QStringLiteral("Arial"), punten);
                for (int i = 0; i < teksten.size(); ++i) {
                    const double y = (punten == 10 ? 0 : 200) + i * 25;
                    if (oud) {
                        // The surface as it drew before: every text on its own, from the top.
                        const QFontMetricsF maat(painter.font(), painter.device());
                        painter.drawText(QPointF(5, y + maat.ascent()), teksten[i]);
                        painter.drawText(QPointF(300, y + maat.ascent()), teksten[i]);
                    } else {
                        vlak.tekst(5, y, teksten[i]);
                        vlak.tekst(300, y, teksten[i]);
                    }
                    if (i % 3 == 2)
                        vlak.lijn(0, y + 12, 600, y + 12);
                }
            }
        }
        return beeld;
    };
    const QImage nieuw = teken(false);
    const QImage oud = teken(true);
    QVERIFY(nieuw != QImage(600, 420, QImage::Format_RGB32)); // something was drawn
    QCOMPARE(nieuw, oud);
}

// A text is clipped to its line: a letter under hundreds of combining marks draws nothing far
// above or below the line it stands on, while the letter itself is drawn.
void tst_drukwerk::tekstbinnenderegel() {
    for (const QString& tekst : {QStringLiteral("A") + QString(300, QChar(0x0301)) + QStringLiteral("B"),
                                 QStringLiteral("g") + QString(300, QChar(0x0323)) + QStringLiteral("h")}) {
        QImage beeld(400, 600, QImage::Format_RGB32);
        beeld.fill(Qt::white);
        QPainter painter(&beeld);
        double hoogte = 0;
        {
            schildervlak vlak(painter, QRectF(0, 0, 400, 600));
            vlak.lettertype(QString(), 20);
            hoogte = QFontMetricsF(painter.font(), painter.device()).height();
            vlak.tekst(20, 280, tekst);
        }
        painter.end();
        int donkerbuiten = 0, donkerbinnen = 0;
        for (int y = 0; y < beeld.height(); ++y)
            for (int x = 0; x < beeld.width(); ++x)
                if (qGray(beeld.pixel(x, y)) < 128)
                    ++(y < 280 - hoogte / 2 || y > 280 + hoogte * 1.5 ? donkerbuiten : donkerbinnen);
        QCOMPARE(donkerbuiten, 0);
        QVERIFY(donkerbinnen > 20);
    }
}

void tst_drukwerk::bladenalspdf_data() {
    QTest::addColumn<int>("aantal");
    QTest::newRow("one pool") << 1;
    QTest::newRow("seven pools") << 7;
}

void tst_drukwerk::bladenalspdf() {
    QFETCH(int, aantal);
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("bladen.pdf"));
    QCOMPARE(bladenpdf(pad, glyphs(), bladen(aantal)).fout(), QString());
    QCOMPARE(pdfpaginas(pad), aantal);
}

void tst_drukwerk::lijstpdfloopdoor() {
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("lijst.pdf"));
    QCOMPARE(lijstpdf(pad, lijst(3)).fout(), QString());
    QCOMPARE(pdfpaginas(pad), 1);
    QCOMPARE(lijstpdf(pad, lijst(500)).fout(), QString());
    QCOMPARE(pdfpaginas(pad), lijstpaginas(501));
    QVERIFY(pdfpaginas(pad) > 1);
}

void tst_drukwerk::pdffouten() {
    QTemporaryDir map;
    const QString nergens = map.filePath(QStringLiteral("bestaat/niet/bladen.pdf"));
    const schrijfuitkomst fout = bladenpdf(nergens, glyphs(), bladen(2));
    QVERIFY(!fout);
    QVERIFY2(fout.fout().startsWith(QStringLiteral("Het bestand ") + nergens +
                                    QStringLiteral(" kan niet geschreven worden")),
             qPrintable(fout.fout()));
    QVERIFY(!QFile::exists(nergens));
    QVERIFY(lijstpdf(nergens, lijst(2)).fout().contains(nergens));

    // No sheets: an error, and an existing file is left as it was.
    const QString pad = map.filePath(QStringLiteral("oud.pdf"));
    proef::schrijfbytes(pad, "oud");
    QVERIFY(!bladenpdf(pad, glyphs(), {}));
    QCOMPARE(proef::leesbytes(pad), QByteArray("oud"));
}

void tst_drukwerk::korteschrijfbewaartvorigepdf_data() {
    QTest::addColumn<bool>("lijst");
    QTest::addColumn<qint64>("limiet");
    for (const bool l : {false, true}) {
        const char* wat = l ? "list" : "sheets";
        QTest::addRow("%s, nothing written", wat) << l << qint64(0);
        QTest::addRow("%s, header only", wat) << l << qint64(20);
        QTest::addRow("%s, cut in the middle", wat) << l << qint64(4000);
        QTest::addRow("%s, all but the end", wat) << l << qint64(-1);
    }
}

// Every cut of the PDF stream is reported with the file's name, leaves the previous PDF byte for
// byte and leaves no temporary file beside it.
void tst_drukwerk::korteschrijfbewaartvorigepdf() {
    QFETCH(bool, lijst);
    QFETCH(qint64, limiet);
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("afdruk.pdf"));
    const auto schrijf = [&] {
        return lijst ? lijstpdf(pad, proef::lijst(300)) : bladenpdf(pad, glyphs(), bladen(7));
    };
    QVERIFY(schrijf());
    const QByteArray vorige = proef::leesbytes(pad);
    if (limiet < 0)
        limiet = vorige.size() - 1;
    QVERIFY(limiet < vorige.size());

    schrijfuitkomst uitkomst;
    {
        proef::faalna guard(limiet);
        uitkomst = schrijf();
    }
    QVERIFY(!uitkomst);
    QVERIFY2(uitkomst.fout().contains(pad), qPrintable(uitkomst.fout()));
    QCOMPARE(proef::leesbytes(pad), vorige);
    QCOMPARE(QDir(map.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("afdruk.pdf")});
}

// The venue printouts as PDF: as many pages as their layouts, an empty schedule refused, and a
// short write anywhere leaving the previous file as it was.
// Where the venue's address is known each team slip carries the QR code of its team's page, the
// table made narrower for it; where it is not (never served, or on every address at once) the
// slips are drawn as they always were.
void tst_drukwerk::teamqr_data() {
    QTest::addColumn<QString>("adres");
    QTest::addColumn<int>("poort");
    QTest::addColumn<QString>("basis");
    QTest::newRow("bekend") << QStringLiteral("192.168.1.10") << 8080
                            << QStringLiteral("http://192.168.1.10:8080");
    QTest::newRow("ipv6") << QStringLiteral("fe80::1") << 80 << QStringLiteral("http://[fe80::1]:80");
    QTest::newRow("nooit geserveerd") << QString() << 0 << QString();
    QTest::newRow("elk adres") << QStringLiteral("0.0.0.0") << 8080 << QString();
    QTest::newRow("geen poort") << QStringLiteral("192.168.1.10") << 0 << QString();
}

void tst_drukwerk::teamqr() {
    QFETCH(QString, adres);
    QFETCH(int, poort);
    QFETCH(QString, basis);
    zaalinstelling z;
    z.adres = adres;
    z.poort = poort;
    QCOMPARE(zaalbasis(z), basis);
    const speelschema s = proef::reeks(12, 1);
    const auto teken = [&s](const zaalinstelling& zaal) {
        std::unique_ptr<toernooiavond> a = toernooiavond::van(s, {});
        a->zetbuitenbron([zaal] { return toernooiavond::buitendelen{{}, {}, {}, zaal}; });
        opnamevlak vlak;
        if (!teamschemasstuk(*a).teken(vlak))
            vlak.opnamen.clear();
        return vlak;
    };
    const opnamevlak met = teken(z), zonder = teken({});
    QVERIFY(!zonder.opnamen.empty());
    QVERIFY(zonder.van(opname::soort::vulvlak).empty());
    if (basis.isEmpty()) {
        QCOMPARE(met.opnamen.size(), zonder.opnamen.size());
        return;
    }
    // Every slip its own team's code: as many dark runs as the codes of the teams' links have.
    const std::vector<teamoverzicht> teams = teamoverzichten(s, wedstrijdoverzicht(s, {}));
    std::size_t runs = 0;
    for (const teamoverzicht& t : teams)
        for (const std::vector<bool>& rij : qrrijen(basis + teamlink(t.poule, t.team)))
            for (std::size_t k = 0; k < rij.size(); ++k)
                runs += rij[k] && (k == 0 || !rij[k - 1]);
    QCOMPARE(met.van(opname::soort::vulvlak).size(), runs);
    // The codes at the slips' right, the texts of the slips left of them.
    for (const opname& o : met.van(opname::soort::vulvlak))
        QVERIFY(o.x1 >= 19.5 - 2.2 - 1e-9 && o.x2 <= 19.5 + 1e-9);
    for (const opname& o : met.van(opname::soort::tekst))
        if (o.y1 > teamschemaboven)
            QVERIFY2(o.x1 < 19.5 - 2.2 - 0.3, qPrintable(o.tekst));
}

void tst_drukwerk::zaalpdfs_data() {
    QTest::addColumn<int>("soort");
    QTest::newRow("per field") << 0;
    QTest::newRow("team slips") << 1;
    QTest::newRow("standings") << 2;
}

void tst_drukwerk::zaalpdfs() {
    QFETCH(int, soort);
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("afdruk.pdf"));
    const speelschema s = proef::reeks(60, 2);
    uitslagen u;
    u[s.sleutels[0]] = {3, 1};
    const auto schrijf = [&](const speelschema& schema) {
        return soort == 0   ? veldenpdf(pad, schema, u)
               : soort == 1 ? teamspdf(pad, schema, u)
                            : standpdf(pad, schema, u, {});
    };
    QCOMPARE(schrijf(s).fout(), QString());
    const std::vector<overzichtwedstrijd> w = wedstrijdoverzicht(s, u);
    opnamevlak vlak;
    QVERIFY(soort == 0   ? tekenveldlijsten(vlak, w)
            : soort == 1 ? tekenteamschemas(vlak, teamoverzichten(s, w))
                         : tekenstand(vlak, allestanden(s, u, {})));
    QCOMPARE(pdfpaginas(pad), vlak.paginas());
    QVERIFY(soort == 2 || vlak.paginas() > 1);

    const QByteArray vorige = proef::leesbytes(pad);
    const schrijfuitkomst leeg = schrijf(speelschema{});
    QVERIFY(!leeg);
    QVERIFY2(leeg.fout().contains(pad), qPrintable(leeg.fout()));
    for (const qint64 limiet : {qint64(0), qint64(3000), qint64(vorige.size() - 1)}) {
        proef::faalna guard(limiet);
        const schrijfuitkomst fout = schrijf(s);
        QVERIFY(!fout);
        QVERIFY2(fout.fout().contains(pad), qPrintable(fout.fout()));
    }
    QCOMPARE(proef::leesbytes(pad), vorige);
    QCOMPARE(QDir(map.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("afdruk.pdf")});
}

namespace {

// Passes every call on to a real surface and keeps each text with its size and its width as that
// surface measures it (the font the PDF gets).
class meetvlak : public tekenvlak {
public:
    explicit meetvlak(tekenvlak& echt) : echt(echt) {}
    struct tekstmaat {
        double x, y, breedte;
        int punten;
        QString tekst;
    };
    std::vector<tekstmaat> teksten;
    double breedte = 0;

    void schaal(double b, double h) override {
        breedte = b;
        echt.schaal(b, h);
    }
    void lijndikte(int p) override { echt.lijndikte(p); }
    void lijn(double x1, double y1, double x2, double y2) override { echt.lijn(x1, y1, x2, y2); }
    void rechthoek(double x1, double y1, double x2, double y2) override { echt.rechthoek(x1, y1, x2, y2); }
    void lettertype(const QString& naam, int p) override {
        punten = p;
        echt.lettertype(naam, p);
    }
    void tekst(double x, double y, const QString& t) override {
        teksten.push_back({x, y, echt.tekstbreedte(t), punten, t});
        echt.tekst(x, y, t);
    }
    double tekstbreedte(const QString& t) override { return echt.tekstbreedte(t); }
    bool nieuwepagina() override { return echt.nieuwepagina(); }

private:
    tekenvlak& echt;
    int punten = 0;
};

} // namespace

// The standings for the wall in the font they are printed in: no text below 8 points, every text
// inside its page's tables, every head whole (the narrow tables across the page are laid out for
// it), only a name too long for its column cut; the final ranking as the last table once the
// final round has begun.
void tst_drukwerk::wandblad_data() {
    QTest::addColumn<int>("poules");
    QTest::addColumn<int>("teams");
    QTest::addColumn<bool>("liggend");
    QTest::newRow("one column down the page") << 2 << 6 << false;
    QTest::newRow("two columns across") << 4 << 5 << true;
    QTest::newRow("seven pools of twelve") << 7 << 12 << true;
}

void tst_drukwerk::wandblad() {
    QFETCH(int, poules);
    QFETCH(int, teams);
    QFETCH(bool, liggend);
    std::vector<QStringList> lijsten;
    for (int p = 0; p < poules; ++p) {
        QStringList l;
        for (int t = 0; t < teams; ++t)
            l << (t == 1 ? QStringLiteral("De Snelle Jongens uit Zuid").left(25)
                         : QStringLiteral("Team %1%2").arg(QChar(u'A' + p)).arg(t + 1));
        lijsten.push_back(l);
    }
    speelschema s = proef::maakschema(lijsten, {});
    std::vector<poulestand> standen = allestanden(s, {}, {});
    for (poulestand& p : standen) // what decided, the longest text its column holds
        for (standregel& r : p.regels)
            r.beslistdoor = QStringLiteral("door loting");
    eindstanddeel eind{{{1, {1, 2}, lijsten[0][1], true}, {2, {1, 1}, lijsten[0][0], false}},
                       QStringLiteral("Nog niet beslist: 2 van 8 plaatsen bekend.")};
    const standindeling indeling = kiesstandindeling(standen, &eind);
    QCOMPARE(indeling.liggend, liggend);

    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QPdfWriter schrijver(&buffer);
    schrijver.setResolution(300);
    QPageLayout layout = a4layout();
    layout.setOrientation(liggend ? QPageLayout::Landscape : QPageLayout::Portrait);
    schrijver.setPageLayout(layout);
    QPainter painter(&schrijver);
    schildervlak echt(painter, schildervlak::heelapparaat(painter), &schrijver);
    meetvlak vlak(echt);
    QVERIFY(
        tekenstand(vlak, standen, QStringLiteral("Punten: winst 2, gelijk 1, verlies 0."), indeling, &eind));
    echt.af();
    painter.end();

    const double rand = vlak.breedte - (liggend ? 1.0 : 1.5);
    int koppen = 0, eindregels = 0;
    for (const meetvlak::tekstmaat& t : vlak.teksten) {
        QVERIFY2(t.punten >= 8, qPrintable(QStringLiteral("%1 at %2 pt").arg(t.tekst).arg(t.punten)));
        QVERIFY2(t.x + t.breedte <= rand + 1e-6, qPrintable(t.tekst));
        if (t.tekst.endsWith(QChar(0x2026)))
            QVERIFY2(QStringLiteral("De Snelle Jongens uit Zuid").startsWith(t.tekst.chopped(1).trimmed()),
                     qPrintable(t.tekst));
        koppen += t.tekst == QStringLiteral("Beslist door");
        eindregels += t.tekst == lijsten[0][1] || t.tekst.startsWith(QStringLiteral("Nog niet beslist"));
    }
    QCOMPARE(koppen, poules); // whole in every table
    QVERIFY(eindregels >= 2); // the final ranking's line and how far it is decided
    // A number sits inside its own column: the figures of a row never touch.
    for (std::size_t i = 1; i < vlak.teksten.size(); ++i) {
        const auto& a = vlak.teksten[i - 1];
        const auto& b = vlak.teksten[i];
        if (std::abs(a.y - b.y) < 1e-9 && a.x < b.x && !a.tekst.isEmpty())
            QVERIFY2(a.x + a.breedte <= b.x + 1e-6, qPrintable(a.tekst + QStringLiteral(" | ") + b.tekst));
    }
}

// The final ranking on paper: last on the standings once the final round has begun (the teams of
// a match known), and alone as the prize list, a withdrawn team marked; nothing to print without
// a final round.
void tst_drukwerk::eindstandoppapier() {
    uitslagen u;
    speelschema s = proef::halvefinales(u);
    s.teruggetrokken.push_back({1, 3, {1, 0}});
    const auto teksten = [](const drukstuk& stuk) {
        opnamevlak vlak;
        if (!stuk.teken || !stuk.teken(vlak))
            return QStringList();
        QStringList uit;
        for (const opname& o : vlak.van(opname::soort::tekst))
            uit.append(o.tekst);
        return uit;
    };
    QVERIFY(teksten(standstuk(s, u, {})).contains(QStringLiteral("Eindstand")));
    uitslagen open = u;
    open.erase(open.begin()); // pool A not done: no semi-final has both its teams
    QVERIFY(!teksten(standstuk(s, open, {})).contains(QStringLiteral("Eindstand")));
    QVERIFY(teksten(standstuk(s, open, {})).contains(QStringLiteral("Poule A")));

    const QStringList eind = teksten(eindstandstuk(s, u, {}));
    QCOMPARE(eind.filter(QStringLiteral("Eindstand")).size(), 1);
    QVERIFY(eind.contains(QStringLiteral("A3")));
    QVERIFY(eind.contains(QStringLiteral("teruggetrokken")));
    QVERIFY(eind.contains(QStringLiteral("Nog niet beslist: 2 van 6 plaatsen bekend.")));
    QVERIFY(!eind.contains(QStringLiteral("Poule A")));

    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("eindstand.pdf"));
    QCOMPARE(eindstandpdf(pad, s, u, {}).fout(), QString());
    QCOMPARE(pdfpaginas(pad), 1);
    const QString zonder = map.filePath(QStringLiteral("zonder.pdf"));
    QCOMPARE(eindstandpdf(zonder, proef::reeks(4), {}, {}).fout(),
             QStringLiteral("Er is geen eindronde om in %1 te zetten.").arg(zonder));
    QVERIFY(!QFileInfo::exists(zonder));
}

// A sheet per field, whole or not at all; none without a field.
void tst_drukwerk::veldbladen() {
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("veldbladen.pdf"));
    const std::vector<veldbladlink> links{{1, QStringLiteral("http://127.0.0.1:8080/veld/1?code=ab")},
                                          {3, QStringLiteral("http://127.0.0.1:8080/veld/3?code=cd")}};
    const QString toernooi = QStringLiteral("Clubavond, 5 januari 2027");
    QCOMPARE(veldbladenpdf(pad, links, toernooi).fout(), QString());
    QCOMPARE(pdfpaginas(pad), 2);
    const QByteArray vorige = proef::leesbytes(pad);
    for (const qint64 limiet : {qint64(0), qint64(vorige.size() / 2), qint64(vorige.size() - 1)}) {
        proef::faalna guard(limiet);
        QVERIFY(veldbladenpdf(pad, links, toernooi).fout().contains(pad));
    }
    QCOMPARE(proef::leesbytes(pad), vorige);
    QCOMPARE(veldbladenpdf(pad, {}, {}).fout(),
             QStringLiteral("Er zijn geen velden met wedstrijden om in %1 te zetten.").arg(pad));
    QCOMPARE(proef::leesbytes(pad), vorige);
}

// --serveer --veldbladen-pdf: the sheets carry the links the run prints, the codes of this serving,
// and the tournament's name and date.
void tst_drukwerk::veldbladenbijserveer() {
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("avond.toernooi"));
    toernooi t;
    t.wedstrijd.poules[0].teams = {QStringLiteral("Rood"), QStringLiteral("Wit"), QStringLiteral("Blauw")};
    t.wedstrijd.aantalvelden = 2;
    t.wedstrijd.optie.toernooi = QStringLiteral("Clubavond TAVO");
    t.schema = proef::maakschema({t.wedstrijd.poules[0].teams}, {{1, 1, 2, 1, QStringLiteral("9:30")},
                                                                 {1, 1, 3, 2, QStringLiteral("9:30")},
                                                                 {1, 2, 3, 1, QStringLiteral("9:45"), 2}});
    QVERIFY(schrijftoernooi(pad, t).gelukt());
    // A port of this process's own (the printing tests have no network library to ask for a free one).
    const auto poort = quint16(20000 + QCoreApplication::applicationPid() % 20000);
    const QString pdf = map.filePath(QStringLiteral("veldbladen.pdf"));
    QProcess cli;
    cli.start(QStringLiteral(WP_CLI), {QStringLiteral("--serveer"), QStringLiteral("--adres"),
                                       QStringLiteral("127.0.0.1"), QStringLiteral("--poort"),
                                       QString::number(poort), QStringLiteral("--veldbladen-pdf"), pdf, pad});
    QByteArray uit;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     uit += cli.readAllStandardOutput();
                     return uit.contains("Stoppen: Ctrl+C.");
                 },
                 10000),
             uit.constData());
    cli.terminate();
    QVERIFY(cli.waitForFinished(5000));
    QCOMPARE(cli.exitCode(), 0);
    QCOMPARE(pdfpaginas(pdf), 2);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QProcess p;
    p.start(pdftotext, {pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(10000));
    const QString tekst = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpression veld(
        QStringLiteral("Veld (\\d): (http://127\\.0\\.0\\.1:%1/veld/\\d\\?code=[0-9a-f]{32})").arg(poort));
    int velden = 0;
    for (auto m = veld.globalMatch(QString::fromUtf8(uit)); m.hasNext(); ++velden) {
        const QRegularExpressionMatch v = m.next();
        QVERIFY2(tekst.contains(QStringLiteral("Veld ") + v.captured(1)), qPrintable(tekst));
        QVERIFY2(tekst.contains(v.captured(2)), qPrintable(v.captured(2) + u' ' + tekst));
    }
    QCOMPARE(velden, 2);
    QCOMPARE(tekst.count(QStringLiteral("Clubavond TAVO, ")), 2);
}

// A poster's type grows with its paper: A3 is 1.41 times A4 whichever way it is turned; A4, a
// paper hardly larger and a smaller one keep the sizes. The bracket on A3 takes the same share
// of its page as on A4.
void tst_drukwerk::affiche() {
    const auto layout = [](QPageSize::PageSizeId id, QPageLayout::Orientation o) {
        return QPageLayout(QPageSize(id), o, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    };
    QCOMPARE(papiervergroting(a4layout()), 1.0);
    QCOMPARE(papiervergroting(layout(QPageSize::Letter, QPageLayout::Landscape)), 1.0);
    QCOMPARE(papiervergroting(layout(QPageSize::A5, QPageLayout::Portrait)), 1.0);
    for (const auto o : {QPageLayout::Portrait, QPageLayout::Landscape})
        QVERIFY(std::abs(papiervergroting(layout(QPageSize::A3, o)) - std::sqrt(2.0)) < 0.01);
    QVERIFY(heefta3({QPageSize(QPageSize::A4), QPageSize(QPageSize::A3)}));
    QVERIFY(!heefta3({QPageSize(QPageSize::A4), QPageSize(QPageSize::Letter)}));

    std::vector<eindrondevak> vakken;
    for (int g = 8; g >= 2; g /= 2)
        for (int i = 0; i < g / 2; ++i) {
            eindrondevak v;
            v.grootte = g;
            v.index = i;
            v.nr = int(vakken.size()) + 1;
            v.ronde = rondetekst(1, g);
            v.naam = {QStringLiteral("Thuis"), QStringLiteral("Uit")};
            vakken.push_back(v);
        }
    QTemporaryDir map;
    const QString a4 = map.filePath(QStringLiteral("a4.pdf")), a3 = map.filePath(QStringLiteral("a3.pdf"));
    QCOMPARE(stukpdf(a4, eindrondestuk(vakken)).fout(), QString());
    QCOMPARE(stukpdf(a3, eindrondestuk(vakken), layout(QPageSize::A3, QPageLayout::Portrait)).fout(),
             QString());
    QCOMPARE(proef::pdfbladmaat(a3).toSize(), QSize(1191, 842));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    // The width of the word "Hoofdschema" as a share of the page's.
    const auto aandeel = [&](const QString& pad) {
        QProcess p;
        p.start(pdftotext, {QStringLiteral("-bbox"), pad, QStringLiteral("-")});
        p.waitForFinished(10000);
        const QString uit = QString::fromUtf8(p.readAllStandardOutput());
        const QRegularExpression pagina(QStringLiteral("<page width=\"([0-9.]+)\""));
        const QRegularExpression woord(
            QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>Hoofdschema<"));
        const QRegularExpressionMatch b = pagina.match(uit), w = woord.match(uit);
        return b.hasMatch() && w.hasMatch()
                   ? (w.captured(2).toDouble() - w.captured(1).toDouble()) / b.captured(1).toDouble()
                   : 0.0;
    };
    const double op4 = aandeel(a4), op3 = aandeel(a3);
    QVERIFY(op4 > 0);
    QVERIFY2(std::abs(op3 / op4 - 1) < 0.06, qPrintable(QStringLiteral("%1 %2").arg(op4).arg(op3)));
}

// The bracket across an A4 page, whatever the layout handed in: a page up to 16 slots, more
// beyond; no final round is refused and the file is left alone.
void tst_drukwerk::eindrondealspdf() {
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("eindronde.pdf"));
    std::vector<eindrondevak> vakken;
    for (int g = 16; g >= 2; g /= 2)
        for (int i = 0; i < g / 2; ++i) {
            eindrondevak v;
            v.grootte = g;
            v.index = i;
            v.nr = int(vakken.size()) + 1;
            v.naam = {QStringLiteral("Thuis"), QStringLiteral("Uit")};
            vakken.push_back(v);
        }
    const drukstuk stuk = eindrondestuk(vakken);
    QVERIFY(stuk.liggend);
    QCOMPARE(stukpdf(pad, stuk).fout(), QString());
    QCOMPARE(pdfpaginas(pad), 1);
    QCOMPARE(proef::pdfbladmaat(pad), QSizeF(842, 595));
    const QByteArray vorige = proef::leesbytes(pad);
    const schrijfuitkomst leeg = stukpdf(pad, eindrondestuk(std::vector<eindrondevak>{}));
    QVERIFY(!leeg);
    QCOMPARE(leeg.fout(), QStringLiteral("Er is geen eindronde om in %1 te zetten.").arg(pad));
    QCOMPARE(proef::leesbytes(pad), vorige);
}

// The command line loads its printing only for a PDF option; without the module it still runs and
// says so instead of printing, and writes nothing.
void tst_drukwerk::opdrachtregelzondermodule() {
    QTemporaryDir map;
    // One folder down, so the module's place (../lib/...) is inside the temporary folder, never a
    // lib folder that happens to stand beside it in /tmp.
    QVERIFY(QDir(map.path()).mkdir(QStringLiteral("bin")));
    const QString cli = map.filePath(QStringLiteral("bin/wedstrijdplanner-cli"));
    QVERIFY(QFile::copy(QStringLiteral(WP_CLI), cli));
    const QString pdf = map.filePath(QStringLiteral("lijst.pdf"));
    const auto start = [&](const QStringList& argumenten) {
        QProcess p;
        p.start(cli, argumenten);
        p.waitForFinished(30000);
        return std::pair{p.exitCode(), p.readAllStandardError()};
    };
    QCOMPARE(start({QStringLiteral("--version")}).first, 0);
    const auto [code, fout] =
        start({QStringLiteral("--lijst-pdf"), pdf, map.filePath(QStringLiteral("a.wed"))});
    QCOMPARE(code, 2);
    QVERIFY2(fout.contains("De printmodule ") && fout.contains("kan niet geladen worden"), fout.constData());
    QCOMPARE(QDir(map.path()).entryList(QDir::Files), QStringList());
    QCOMPARE(QDir(map.filePath(QStringLiteral("bin"))).entryList(QDir::Files),
             QStringList{QStringLiteral("wedstrijdplanner-cli")});
}

// At the module's place in the installed layout: a file that is no library, a Qt plugin of
// another kind, and the real module. Only the last prints; the others are refused with the
// message, and nothing is written.
void tst_drukwerk::opdrachtregelverkeerdemodule_data() {
    QTest::addColumn<QString>("module"); // copied to the module's place; empty: the real one
    QTest::addColumn<QByteArray>("reden");
    QTest::newRow("no library") << QStringLiteral(WP_BRONMAP "/tst_drukwerk.cpp") << QByteArray();
    const QString ander =
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqminimal.so");
    if (QFileInfo::exists(ander))
        QTest::newRow("other plugin") << ander << QByteArray("het is geen printmodule van deze versie.");
    QTest::newRow("the module") << QString() << QByteArray();
}

void tst_drukwerk::opdrachtregelverkeerdemodule() {
    QFETCH(QString, module);
    QFETCH(QByteArray, reden);
    QTemporaryDir map;
    const QString bin = map.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    const QString cli = bin + QStringLiteral("/wedstrijdplanner-cli");
    QVERIFY(QFile::copy(QStringLiteral(WP_CLI), cli));
    const QString echt = QStringLiteral(WP_DRUKMODULEPAD);
    const QString plek = QDir::cleanPath(
        bin + QLatin1Char('/') + QFileInfo(QStringLiteral(WP_CLI)).absoluteDir().relativeFilePath(echt));
    QVERIFY(QDir().mkpath(QFileInfo(plek).absolutePath()));
    QVERIFY(QFile::copy(module.isEmpty() ? echt : module, plek));
    const QString uit = map.filePath(QStringLiteral("uit"));
    QVERIFY(QDir().mkpath(uit));
    const QString werk = map.filePath(QStringLiteral("werk"));
    QVERIFY(QDir().mkpath(werk));
    for (const char* naam : {"optie.dat", "poule2.dat"})
        QVERIFY(QFile::copy(QStringLiteral(WP_DATAMAP "/") + QLatin1String(naam),
                            werk + QLatin1Char('/') + QLatin1String(naam)));
    competitie c;
    c.poules[0].teams = QStringList{QStringLiteral("Rood"), QStringLiteral("Wit")};
    const QString wed = map.filePath(QStringLiteral("a.wed"));
    QVERIFY(bewaarwedstrijd(wed, c));
    const QString pdf = uit + QStringLiteral("/lijst.pdf");
    QProcess p;
    p.start(cli, {QStringLiteral("--werkmap"), werk, QStringLiteral("--lijst-pdf"), pdf, wed});
    QVERIFY(p.waitForFinished(30000));
    const QByteArray fout = p.readAllStandardError();
    if (module.isEmpty()) {
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(pdfpaginas(pdf), 1);
        return;
    }
    QCOMPARE(p.exitCode(), 2);
    QVERIFY2(fout.contains("De printmodule " + plek.toUtf8() + " kan niet geladen worden: " + reden),
             fout.constData());
    QCOMPARE(QDir(uit).entryList(QDir::Files), QStringList());
}

QTEST_MAIN(tst_drukwerk)
#include "tst_drukwerk.moc"
