#include "model/teamnaam.h"

#include <QTest>

using namespace wp;
using namespace Qt::StringLiterals;

class tst_teamnaam : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void knippen_data();
    void knippen();
    void eenmaalgemeld();
};

void tst_teamnaam::knippen_data() {
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("bewaard");
    const QString lang = u"Biljartvereniging Óns Genoegen 1"_s;
    QTest::newRow("25 blijft") << lang.left(25) << lang.left(25);
    QTest::newRow("langer") << lang << u"Biljartvereniging Óns Gen"_s;
    QTest::newRow("blanks achter tellen mee")
        << u"Rood"_s + QString(30, u' ') << u"Rood"_s + QString(21, u' ');
    // A character outside the BMP across the cut is dropped whole.
    QTest::newRow("lach op de grens") << QString(24, u'x') + u"\U0001F600"_s << QString(24, u'x');
}

void tst_teamnaam::knippen() {
    QFETCH(QString, naam);
    QFETCH(QString, bewaard);
    QCOMPARE(knipteamnaam(naam), bewaard);
}

void tst_teamnaam::eenmaalgemeld() {
    // The same long name in two pools and as a seed: cut everywhere, told once.
    const QString lang = u"Biljartvereniging Óns Genoegen 1"_s;
    competitie c;
    c.poules[0].teams = {lang, u"Wit"_s};
    c.poules[6].teams = {lang, lang + u"2"_s};
    c.reekshoofden = {lang};
    const QStringList meldingen = kortteamnamenin(c);
    QCOMPARE(meldingen,
             (QStringList{
                 u"Teamnaam ingekort tot 25 tekens: \"%1\" wordt \"Biljartvereniging Óns Gen\"."_s.arg(lang),
                 u"Teamnaam ingekort tot 25 tekens: \"%1\" wordt \"Biljartvereniging Óns Gen\"."_s.arg(
                     lang + u"2"_s)}));
    QCOMPARE(c.poules[0].teams, (QStringList{lang.left(25), u"Wit"_s}));
    QCOMPARE(c.reekshoofden, QStringList{lang.left(25)});
    // The message reaches a terminal: control characters in the name are blanks there only.
    competitie stuur;
    stuur.poules[0].teams = {u"Caf\u00e9\t\x1b[0m een hele lange naam hier"_s};
    QCOMPARE(
        kortteamnamenin(stuur),
        QStringList{u"Teamnaam ingekort tot 25 tekens: \"Caf\u00e9  [0m een hele lange naam hier\" wordt "
                    u"\"Caf\u00e9  [0m een hele lange \"."_s});
    QCOMPARE(stuur.poules[0].teams, QStringList{u"Caf\u00e9\t\x1b[0m een hele lange "_s});
    // Now equal in pool G: generation would refuse.
    c.aantalpoules = 7;
    QVERIFY(dubbeleteamnaam(c).startsWith(
        u"Poule G heeft twee teams met de naam \"Biljartvereniging Óns Gen\""_s));
}

QTEST_APPLESS_MAIN(tst_teamnaam)
#include "tst_teamnaam.moc"
