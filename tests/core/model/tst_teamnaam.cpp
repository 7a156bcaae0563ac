/*
 * Checks that team names are cut to 25 characters and that each cut is reported to the user. A
 * table of names goes through knipteamnaam() one by one; kortteamnamenin() is then run on a whole
 * competition, where it changes the pools and seeds in place and returns the messages. The last
 * step shows how a cut can make two names in a pool equal.
 */
#include "model/teamnaam.h"

#include <QTest>

using namespace wp;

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
    const QString lang = QStringLiteral("Biljartvereniging Óns Genoegen 1");
    QTest::newRow("25 blijft") << lang.left(25) << lang.left(25);
    // Counted in characters, not UTF-8 bytes: "Biljartvereniging " is 18, "Óns " makes 22 and
    // "Gen" fills it to 25.
    QTest::newRow("langer") << lang << QStringLiteral("Biljartvereniging Óns Gen");
    QTest::newRow("blanks achter tellen mee")
        << QStringLiteral("Rood") + QString(30, u' ') << QStringLiteral("Rood") + QString(21, u' ');
    // A character outside the BMP across the cut is dropped whole.
    QTest::newRow("lach op de grens")
        << QString(24, u'x') + QStringLiteral("\U0001F600") << QString(24, u'x');
}

void tst_teamnaam::knippen() {
    QFETCH(QString, naam);
    QFETCH(QString, bewaard);
    QCOMPARE(knipteamnaam(naam), bewaard);
}

void tst_teamnaam::eenmaalgemeld() {
    // The same long name in two pools and as a seed: cut everywhere, told once.
    const QString lang = QStringLiteral("Biljartvereniging Óns Genoegen 1");
    competitie c;
    c.poules[0].teams = {lang, QStringLiteral("Wit")};
    c.poules[6].teams = {lang, lang + QStringLiteral("2")};
    c.reekshoofden = {lang};
    const QStringList meldingen = kortteamnamenin(c);
    // Four long entries give two messages, one for each distinct full name, in the order in which
    // the pools hold them.
    QCOMPARE(
        meldingen,
        (QStringList{
            QStringLiteral("Teamnaam ingekort tot 25 tekens: \"%1\" wordt \"Biljartvereniging Óns Gen\".")
                .arg(lang),
            QStringLiteral("Teamnaam ingekort tot 25 tekens: \"%1\" wordt \"Biljartvereniging Óns Gen\".")
                .arg(lang + QStringLiteral("2"))}));
    QCOMPARE(c.poules[0].teams, (QStringList{lang.left(25), QStringLiteral("Wit")}));
    QCOMPARE(c.reekshoofden, QStringList{lang.left(25)});
    // The message reaches a terminal: control characters in the name are blanks there only.
    competitie stuur;
    stuur.poules[0].teams = {QStringLiteral("Caf\u00e9\t\x1b[0m een hele lange naam hier")};
    QCOMPARE(kortteamnamenin(stuur),
             QStringList{QStringLiteral(
                 "Teamnaam ingekort tot 25 tekens: \"Caf\u00e9  [0m een hele lange naam hier\" wordt "
                 "\"Caf\u00e9  [0m een hele lange \".")});
    // The stored name keeps its tab and escape character, and its 25th character is the blank
    // after "lange".
    QCOMPARE(stuur.poules[0].teams, QStringList{QStringLiteral("Caf\u00e9\t\x1b[0m een hele lange ")});
    // Now equal in pool G: generation would refuse.
    c.aantalpoules = 7;
    // The names in pool G differed only from character 33 on, so the cut removed the difference.
    QVERIFY(dubbeleteamnaam(c).startsWith(
        QStringLiteral("Poule G heeft twee teams met de naam \"Biljartvereniging Óns Gen\"")));
}

QTEST_APPLESS_MAIN(tst_teamnaam)
#include "tst_teamnaam.moc"
