// The options dialog: its controls, focus order, OK hiding it, and leesopties reloading the file
// values on every opening while the break boxes keep what was typed.
#include "frmopties.h"
#include "menstart.h"
#include "proefmap.h"
#include "toepassing.h"
#include "twips.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace wp;

class tst_frmopties : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void besturing_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QRect>("twips");
        auto rij = [](const char* naam, const char* tekst, int l, int t, int b, int h) {
            QTest::newRow(naam) << QString::fromLatin1(naam) << QString::fromLatin1(tekst) << QRect(l, t, b, h);
        };
        rij("Label1", "Duur wedstrijd (minuten)", 240, 240, 2175, 255);
        rij("txtduurwedstrijd", "12", 3360, 240, 1215, 285);
        rij("Label2", "Tussen wedstrijden(minuten)", 240, 600, 2895, 255);
        rij("txtduurpauze", "3", 3360, 600, 1215, 285);
        rij("Label30", "Aanvang eerste wedstrijd", 240, 960, 2295, 255);
        rij("txtbeginuur", "9", 3360, 960, 495, 285);
        rij("Label50", ":", 3960, 960, 135, 375);
        rij("txtbeginmin", "30", 4080, 960, 495, 285);
        rij("Label31", "Tijdstip pauze", 240, 1320, 2295, 255);
        rij("txtuurpauze", "", 3360, 1320, 495, 285);
        rij("Label51", ":", 3960, 1320, 135, 375);
        rij("txtminpauze", "", 4080, 1320, 495, 285);
        rij("Label32", "Duur pauze (minuten)", 240, 1680, 2295, 255);
        rij("txtpauze", "", 3360, 1680, 1215, 285);
        rij("Label4", "Meerdere wedstrijden uit een poule per ronde toestaan", 240, 2520, 3135, 495);
        rij("chkmeerdaneen", "", 3480, 2520, 255, 255);
        rij("comok", "OK", 240, 3240, 1695, 375);
    }
    void besturing() {
        QFETCH(QString, naam);
        QFETCH(QString, tekst);
        QFETCH(QRect, twips);
        werkmap map(QStringLiteral("/nergens"));
        frmopties d(map);
        QWidget* w = d.findChild<QWidget*>(naam);
        QVERIFY(w);
        QCOMPARE(w->geometry(), twipsrect(twips.x(), twips.y(), twips.width(), twips.height()));
        QString werkelijk;
        if (auto* l = qobject_cast<QLabel*>(w))
            werkelijk = l->text();
        else if (auto* t = qobject_cast<QLineEdit*>(w))
            werkelijk = t->text();
        else if (auto* k = qobject_cast<QAbstractButton*>(w))
            werkelijk = k->text();
        QCOMPARE(werkelijk, tekst); // the check box shows no caption of its own
        if (naam == QStringLiteral("chkmeerdaneen"))
            QVERIFY(d.chkmeerdaneen->isChecked());
        if (naam == QStringLiteral("Label4"))
            QVERIFY(d.Label4->wordWrap());
    }

    void venster() {
        werkmap map(QStringLiteral("/nergens"));
        frmopties d(map);
        QCOMPARE(d.windowTitle(), QStringLiteral("Opties"));
        QVERIFY(!d.isModal());
        QCOMPARE(d.palette().color(QPalette::Window), QColor(192, 192, 192));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.frameGeometry(), twipsrect(345, 2985, 7365, 4020));
        QCOMPARE(d.minimumSize(), d.maximumSize()); // fixed border
        // Tab order.
        const QList<QWidget*> verwacht{d.txtduurwedstrijd, d.txtduurpauze, d.txtbeginuur, d.txtbeginmin, d.chkmeerdaneen,
                                       d.comok,            d.txtpauze,     d.txtuurpauze, d.txtminpauze};
        for (qsizetype i = 0; i + 1 < verwacht.size(); ++i)
            QCOMPARE(verwacht[i]->nextInFocusChain(), verwacht[i + 1]);
        QTest::mouseClick(d.comok, Qt::LeftButton);
        QVERIFY(!d.isVisible());
    }

    void waardenheenenweer() {
        werkmap map(QStringLiteral("/nergens"));
        frmopties d(map);
        opties o;
        o.duurwedstrijd = QStringLiteral("a");
        o.duurpauze = QStringLiteral("b");
        o.beginuur = QStringLiteral("c");
        o.beginmin = QStringLiteral("d");
        o.uurpauze = QStringLiteral("e");
        o.minpauze = QStringLiteral("f");
        o.pauze = QStringLiteral("g");
        o.meerdaneen = false;
        d.zetopties(o);
        QCOMPARE(d.waarden(), o);
        d.zetwedstrijdopties(QStringLiteral("12 "), QStringLiteral("3 "), QStringLiteral("9 "), QStringLiteral("30"));
        o.duurwedstrijd = QStringLiteral("12 ");
        o.duurpauze = QStringLiteral("3 ");
        o.beginuur = QStringLiteral("9 ");
        o.beginmin = QStringLiteral("30");
        QCOMPARE(d.waarden(), o); // break boxes and check box untouched
    }

    void leesopties() {
        // Two records: the second counts; 10 and 0 are shown as "10" and "0".
        proef::map map(proef::optie(9, 30, 12, 3, 1) + proef::optie(10, 0, 20, 5, 0));
        toepassing app{werkmap(map.dir.path())};
        QCOMPARE(app.start(), 0);
        frmopties& d = app.optievenster();
        QVERIFY(!d.isVisible()); // created hidden
        QCOMPARE(d.txtbeginuur->text(), QStringLiteral("10"));
        QCOMPARE(d.txtbeginmin->text(), QStringLiteral("0"));
        QCOMPARE(d.txtduurwedstrijd->text(), QStringLiteral("20"));
        QCOMPARE(d.txtduurpauze->text(), QStringLiteral("5"));
        QVERIFY(!d.chkmeerdaneen->isChecked());

        // Changes last until the next opening; the break settings persist.
        app.hoofdvenster().menopties->trigger();
        QVERIFY(d.isVisible());
        d.txtduurwedstrijd->setText(QStringLiteral("15"));
        d.chkmeerdaneen->setChecked(true);
        d.txtuurpauze->setText(QStringLiteral("12"));
        d.txtminpauze->setText(QStringLiteral("15"));
        d.txtpauze->setText(QStringLiteral("30"));
        QTest::mouseClick(d.comok, Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.txtduurwedstrijd->text(), QStringLiteral("15")); // OK writes nothing, keeps the boxes
        app.hoofdvenster().menopties->trigger();
        QVERIFY(d.isVisible());
        QCOMPARE(d.txtduurwedstrijd->text(), QStringLiteral("20"));
        QVERIFY(!d.chkmeerdaneen->isChecked());
        QCOMPARE(d.txtuurpauze->text(), QStringLiteral("12"));
        QCOMPARE(d.txtminpauze->text(), QStringLiteral("15"));
        QCOMPARE(d.txtpauze->text(), QStringLiteral("30"));

        // Opened twice: still one dialog, shown; the main window stays usable.
        app.hoofdvenster().menopties->trigger();
        QVERIFY(d.isVisible());
        QVERIFY(app.hoofdvenster().isEnabled());
        QTest::keyClicks(app.hoofdvenster().txtteam[0], QStringLiteral("x"));
        QCOMPARE(app.hoofdvenster().txtteam[0]->text(), QStringLiteral("x"));
        // Generation reads the boxes as they stand.
        d.txtduurpauze->setText(QStringLiteral("7"));
        QCOMPARE(app.hoofdvenster().huidigecompetitie().optie.duurpauze, QStringLiteral("7"));
    }
};

QTEST_MAIN(tst_frmopties)
#include "tst_frmopties.moc"
