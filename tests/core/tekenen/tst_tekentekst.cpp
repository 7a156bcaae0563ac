// Stroke lettering: fitting arithmetic, glyph lookup and damaged entries, on a recording surface;
// and the installed font file.
#include "bestanden/lettervorm.h"
#include "opnamevlak.h"
#include "tekenen/tekentekst.h"

#include <QLineF>
#include <QSet>
#include <QTest>

using namespace wp;

// QTest::addColumn and QFETCH look a column's type up in the meta-type system. The macro
// specialises a template of the global namespace, so it has to stay outside the anonymous
// namespace below.
Q_DECLARE_METATYPE(QList<QLineF>)

namespace {

// Keeps the order of drawing, which the tests rely on when they compare line by line by index.
QList<QLineF> lijnen(const opnamevlak& vlak) {
    QList<QLineF> uit;
    for (const opname& o : vlak.van(opname::soort::lijn))
        uit.append(QLineF(o.x1, o.y1, o.x2, o.y2));
    return uit;
}

// Direction counts: a stroke drawn from its end to its start is not equal, so the tests also fix
// the order of a glyph's points.
bool gelijk(const QLineF& a, const QLineF& b) {
    auto dicht = [](double p, double q) { return std::abs(p - q) < 1e-9; };
    return dicht(a.x1(), b.x1()) && dicht(a.y1(), b.y1()) && dicht(a.x2(), b.x2()) && dicht(a.y2(), b.y2());
}

// "a" is one diagonal stroke, "b" one upright, so every drawn line names its glyph and place.
const QStringList proefglyphs{QStringLiteral("a0066"), QStringLiteral("b0006")};

} // namespace

// Qt Test runs a slot ending in _data first and then its namesake once per row. The slots without
// one run once and build their own glyph tables, or read the installed font.
class tst_tekentekst : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tekst_data();
    void tekst();
    void beschadigdeingangleestnietvoorbijhetslechtepaar();
    void stuurtekenalsblanco();
    void geinstalleerdlettertypedektletterscijfers();
    void vouwen_data();
    void vouwen();
    void gevouwenletterstekenenalsdebasisletter();
};

void tst_tekentekst::tekst_data() {
    // Each row below must stream its values in this order and with exactly these types.
    QTest::addColumn<QStringList>("glyphs");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("orientatie");
    QTest::addColumn<QRectF>("vak");
    QTest::addColumn<QList<QLineF>>("verwacht");

    // The figures below follow from the box: 5 % of 1200 and 25 % of 240 both give 60. Two letters
    // share 90 % of 1200, so a cell is 540 long and e = 540 / 6 = 90; s is 80 % of e. Half of 240
    // over six steps gives u = 20. "b" therefore starts at 60 + 540 = 600.
    const QRectF liggend(0, 0, 1200, 240);
    const QRectF staand(0, 0, 240, 1200);
    // x0 = 60, y0 = 60, e = 90, u = 20, s = 72: a point of the first glyph goes to (60 + 72dx, 180 - 20dy).
    const QList<QLineF> abliggend{QLineF(60, 180, 492, 60), QLineF(600, 180, 600, 60)};
    // Upright text swaps the axes without a mirror: a point goes to (60 + 20dy, 60 + 72dx), so 66
    // of "a" lands on (180, 492).
    const QList<QLineF> abstaand{QLineF(60, 60, 180, 492), QLineF(60, 600, 180, 600)};

    QTest::newRow("liggend, ab") << proefglyphs << QStringLiteral("ab") << 0 << liggend << abliggend;
    QTest::newRow("staand, ab") << proefglyphs << QStringLiteral("ab") << 1 << staand << abstaand;
    // Guards against a test for exactly 1: the value 2 must give the same lines as 1.
    QTest::newRow("elke richting behalve nul is staand")
        << proefglyphs << QStringLiteral("ab") << 2 << staand << abstaand;
    QTest::newRow("hoofdletter tekent de kleine letter")
        << proefglyphs << QStringLiteral("AB") << 0 << liggend << abliggend;
    QTest::newRow("verschoven vak verschuift alles")
        << proefglyphs << QStringLiteral("ab") << 0 << QRectF(100, 1000, 1200, 240)
        << QList<QLineF>{QLineF(160, 1180, 592, 1060), QLineF(700, 1180, 700, 1060)};
    // The missing character still counts in the division, so "b" stays at 600 instead of moving up
    // to 60.
    QTest::newRow("ontbrekend teken laat zijn cel leeg")
        << proefglyphs << QStringLiteral(" b") << 0 << liggend << QList<QLineF>{QLineF(600, 180, 600, 60)};
    QTest::newRow("ster zonder ingang laat zijn cel leeg")
        << proefglyphs << QStringLiteral("*b") << 0 << liggend << QList<QLineF>{QLineF(600, 180, 600, 60)};
    QTest::newRow("ster wordt opgezocht als elk teken")
        << QStringList{QStringLiteral("*0060")} << QStringLiteral("*") << 0
        << liggend
        // One letter: cell of 90 %, glyph 72 % of the length (e = 180, s = 144).
        << QList<QLineF>{QLineF(60, 180, 924, 180)};
    // The second entry would give a line along the bottom, from (60, 180) to (924, 180), so the
    // upright shows which one was used.
    QTest::newRow("eerste van twee ingangen met een sleutel wint")
        << QStringList{QStringLiteral("b0006"), QStringLiteral("b0060")} << QStringLiteral("b") << 0
        << liggend << QList<QLineF>{QLineF(60, 180, 60, 60)};
    // Three points, 06, 66 and 00, make two lines, the second starting where the first ends: 60 +
    // 6 * 144 = 924 is both x2 of the first and x1 of the second.
    QTest::newRow("lijnstuk verbindt de punten op volgorde")
        << QStringList{QStringLiteral("z066600")} << QStringLiteral("z") << 0 << liggend
        << QList<QLineF>{QLineF(60, 60, 924, 60), QLineF(924, 60, 60, 180)};
    QTest::newRow("alleen een sleutel tekent niets")
        << QStringList{QStringLiteral("a"), QStringLiteral("b0006")} << QStringLiteral("ab") << 0 << liggend
        << QList<QLineF>{QLineF(600, 180, 600, 60)};
    // A line needs two points; the lone 33 has nothing to connect to, but its cell stays reserved.
    QTest::newRow("een punt tekent niets")
        << QStringList{QStringLiteral("a33"), QStringLiteral("b0006")} << QStringLiteral("ab") << 0 << liggend
        << QList<QLineF>{QLineF(600, 180, 600, 60)};
    // The pairs are 00 and 66; the final 5 has no partner and must not be read as half a point.
    QTest::newRow("oneven slotteken telt niet")
        << QStringList{QStringLiteral("a00665")} << QStringLiteral("a") << 0 << liggend
        << QList<QLineF>{QLineF(60, 180, 924, 60)};
    QTest::newRow("lege tekst tekent niets") << proefglyphs << QString() << 0 << liggend << QList<QLineF>{};
    // An empty entry has no first character to serve as key, so the lookup has to step over it to
    // reach "a".
    QTest::newRow("lege ingangen worden overgeslagen")
        << QStringList{QString(), QStringLiteral("a0066")} << QStringLiteral("a") << 0 << liggend
        << QList<QLineF>{QLineF(60, 180, 924, 60)};
    // Four letters make cells of 1080 / 4 = 270, hence the steps 60, 330, 600, 870. The height
    // stays half of 480, from 360 to 120, however many letters share the length.
    QTest::newRow("hoogte hangt alleen van de kruismaat af")
        << proefglyphs << QStringLiteral("bbbb") << 0 << QRectF(0, 0, 1200, 480)
        << QList<QLineF>{QLineF(60, 360, 60, 120), QLineF(330, 360, 330, 120), QLineF(600, 360, 600, 120),
                         QLineF(870, 360, 870, 120)};
}

void tst_tekentekst::tekst() {
    QFETCH(QStringList, glyphs);
    QFETCH(QString, tekst);
    QFETCH(int, orientatie);
    QFETCH(QRectF, vak);
    QFETCH(QList<QLineF>, verwacht);
    opnamevlak vlak;
    tekentekst(vlak, glyphs, tekst, orientatie, vak.x(), vak.y(), vak.width(), vak.height());
    const QList<QLineF> kregen = lijnen(vlak);
    // A failed QCOMPARE leaves the function, so the loop can index both lists by the same i.
    QCOMPARE(kregen.size(), verwacht.size());
    for (qsizetype i = 0; i < kregen.size(); ++i)
        QVERIFY2(gelijk(kregen[i], verwacht[i]), qPrintable(QStringLiteral("line %1: (%2,%3)-(%4,%5)")
                                                                .arg(i)
                                                                .arg(kregen[i].x1())
                                                                .arg(kregen[i].y1())
                                                                .arg(kregen[i].x2())
                                                                .arg(kregen[i].y2())));
    // Lettering only draws lines; it never changes the caller's surface instellingen.
    QCOMPARE(vlak.opnamen.size(), static_cast<std::size_t>(kregen.size()));
}

void tst_tekentekst::beschadigdeingangleestnietvoorbijhetslechtepaar() {
    // Each entry breaks in another way: a letter opening a pair, a letter closing one, a digit
    // outside ASCII, and minus signs that a number parser would accept.
    const QStringList glyphs{QStringLiteral("a0011x2233"), QStringLiteral("b00111a"),
                             QStringLiteral("c0\u0663"), QStringLiteral("d-1-2")};
    opnamevlak vlak;
    // Four cells in 90 % of 2400 are 540 long each, so "a" starts at 120 and "b" at 660; one grid
    // step is 72 across and 20 up.
    tekentekst(vlak, glyphs, QStringLiteral("abcd"), 0, 0, 0, 2400, 240);
    // "a": 00-11 only; "b": 00-11 only; "c" (an Arabic-Indic digit is no digit) and "d": nothing.
    const QList<QLineF> kregen = lijnen(vlak);
    QCOMPARE(kregen.size(), 2);
    QVERIFY(gelijk(kregen[0], QLineF(120, 180, 120 + 72, 160)));
    QVERIFY(gelijk(kregen[1], QLineF(660, 180, 660 + 72, 160)));
}

// A control character is drawn as the blank, even where the font has an entry keyed by it.
void tst_tekentekst::stuurtekenalsblanco() {
    // The tab's own entry is a line of no length at 06. Were it used, the count could still be
    // three, so the lines themselves are compared below, not just their number.
    const QStringList glyphs = proefglyphs + QStringList{QStringLiteral(" 0060"), QStringLiteral("\t0606")};
    opnamevlak metblanco, mettab;
    tekentekst(metblanco, glyphs, QStringLiteral("a b"), 0, 0, 0, 2400, 240);
    tekentekst(mettab, glyphs, QStringLiteral("a\tb"), 0, 0, 0, 2400, 240);
    QCOMPARE(lijnen(metblanco).size(), 3);
    QCOMPARE(lijnen(mettab), lijnen(metblanco));
}

void tst_tekentekst::geinstalleerdlettertypedektletterscijfers() {
    const leesuitkomst<QStringList> lezing = leeslettervorm(QStringLiteral(WP_DATAMAP "/recht.fnt"));
    QVERIFY2(lezing, qPrintable(lezing.fout()));
    QCOMPARE(lezing->size(), aantalglyphs);
    QSet<QChar> sleutels;
    for (const QString& ingang : *lezing) {
        // One key plus at least two points of two digits: five characters or more, and an odd
        // number.
        QVERIFY2(ingang.size() >= 5 && ingang.size() % 2 == 1, qPrintable(ingang));
        for (qsizetype i = 1; i < ingang.size(); ++i)
            QVERIFY2(ingang.at(i) >= QLatin1Char('0') && ingang.at(i) <= QLatin1Char('6'),
                     qPrintable(ingang));
        // The first entry with a key wins, so a duplicate could never be drawn.
        QVERIFY2(!sleutels.contains(ingang.at(0)), qPrintable(ingang));
        sleutels.insert(ingang.at(0));
    }
    // Going through a std::string leaves out the terminating zero that a loop over the bare
    // literal would visit.
    for (char c : std::string("abcdefghijklmnopqrstuvwxyz0123456789"))
        QVERIFY2(sleutels.contains(QLatin1Char(c)), std::string(1, c).c_str());
    // Every character of a printed sheet's own words gets strokes.
    opnamevlak vlak;
    tekentekst(vlak, *lezing, QStringLiteral("poule punten plaats"), 0, 0, 0, 1000, 100);
    // The three words have 5 + 6 + 6 = 17 letters, so this asks for one line per letter on
    // average; the spaces are not counted.
    QVERIFY(vlak.van(opname::soort::lijn).size() >= 17);
}

namespace {
// A failed read gives an empty list, so callers check for that before they use the glyphs.
QStringList geinstalleerd() {
    leesuitkomst<QStringList> lezing = leeslettervorm(QStringLiteral(WP_DATAMAP "/recht.fnt"));
    return lezing ? std::move(lezing).waarde() : QStringList{};
}
} // namespace

void tst_tekentekst::vouwen_data() {
    // The expectations depend on the installed font, because a character with an entry of its own
    // is left as it is.
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("verwacht");
    QTest::newRow("cafe") << QStringLiteral("Café 't Hoekje") << QStringLiteral("Cafe 't Hoekje");
    QTest::newRow("e-klanken") << QStringLiteral("éèëê") << QStringLiteral("eeee");
    QTest::newRow("o en c") << QStringLiteral("ôöç") << QStringLiteral("ooc");
    // Drawing ignores case, but folding must keep it: É becomes E, not e.
    QTest::newRow("hoofdletters blijven hoofdletters")
        << QStringLiteral("ÉCOLE ÇA") << QStringLiteral("ECOLE CA");
    QTest::newRow("ringel-s wordt twee letters") << QStringLiteral("Straße") << QStringLiteral("Strasse");
    QTest::newRow("ligaturen") << QStringLiteral("Æsop Œuvre ﬁnale") << QStringLiteral("AEsop OEuvre finale");
    // Unicode has no decomposition for Ø and Ł, unlike ó and ź, so stripping accents alone would
    // not pass this row.
    QTest::newRow("letters zonder ontleding") << QStringLiteral("Øster Łódź") << QStringLiteral("Oster Lodz");
    QTest::newRow("compatibiliteitsvorm") << QStringLiteral("x²") << QStringLiteral("x2");
    QTest::newRow("zonder basisletter blijft het teken")
        << QStringLiteral("€ 日 - '") << QStringLiteral("€ 日 - '");
}

void tst_tekentekst::vouwen() {
    QFETCH(QString, tekst);
    QFETCH(QString, verwacht);
    const QStringList glyphs = geinstalleerd();
    QVERIFY(!glyphs.isEmpty());
    QCOMPARE(vouwtekst(glyphs, tekst), verwacht);
}

void tst_tekentekst::gevouwenletterstekenenalsdebasisletter() {
    const QStringList glyphs = geinstalleerd();
    QVERIFY(!glyphs.isEmpty());
    // Both spellings are drawn in the same box, so equal lines mean equal places as well as equal
    // shapes. "Straße" must be divided into seven cells, as "Strasse" is; counting its six
    // characters would shift and widen every letter.
    auto strepen = [&](const QString& tekst) {
        opnamevlak vlak;
        tekentekst(vlak, glyphs, tekst, 0, 0, 0, 4000, 400);
        return lijnen(vlak);
    };
    // The same strokes in the same places, also when a letter becomes two and the rest move up.
    for (const auto& [met, zonder] :
         {std::pair{QStringLiteral("CAFÉ 'T HOEKJE"), QStringLiteral("CAFE 'T HOEKJE")},
          std::pair{QStringLiteral("Straße"), QStringLiteral("Strasse")}}) {
        const QList<QLineF> a = strepen(met);
        const QList<QLineF> b = strepen(zonder);
        // Two empty drawings would also be equal, so this keeps the comparison from passing on
        // nothing.
        QVERIFY(!a.isEmpty());
        QCOMPARE(a.size(), b.size());
        for (qsizetype i = 0; i < a.size(); ++i)
            QVERIFY(gelijk(a[i], b[i]));
    }
    // A glyph a table has is never replaced: a table with "é" draws it.
    const QStringList eigen{QStringLiteral("e0006"), QStringLiteral("é0066")};
    // The plain "e" is in the table too, so folding was possible here and is held back only by the
    // entry for "é".
    QCOMPARE(vouwtekst(eigen, QStringLiteral("é")), QStringLiteral("é"));
}

// This main creates no application object, so no test here may depend on one.
QTEST_APPLESS_MAIN(tst_tekentekst)
#include "tst_tekentekst.moc"
