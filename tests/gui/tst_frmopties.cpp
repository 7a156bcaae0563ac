// The options dialog: its controls and their arrangement, focus order, OK hiding it, and leesopties reloading
// the file values on every opening while the break boxes keep what was typed.
#include "frmopties.h"
#include "menstart.h"
#include "proefmap.h"
#include "toepassing.h"
#include "twips.h"
#include "vensterproef.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace wp;

// Most tests build the dialog directly on a directory they put nothing in and look at its starting
// values; leesopties instead runs the whole application on a directory with an options file. The
// controls are public members and also carry object names, and the tests rely on both.
class tst_frmopties : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The first column is the object name used for the lookup, so renaming a control breaks its
    // row. The empty texts of the three break boxes mean that no break is filled in at the start.
    void besturing_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("tekst");
        // Uses the control's name as the row label as well, so a failure report names the control.
        auto rij = [](const char* naam, const char* tekst) {
            QTest::newRow(naam) << QString::fromLatin1(naam) << QString::fromLatin1(tekst);
        };
        rij("Label1", "Duur wedstrijd (minuten)");
        rij("txtduurwedstrijd", "12");
        rij("Label2", "Tussen wedstrijden(minuten)");
        rij("txtduurpauze", "3");
        rij("Label30", "Aanvang eerste wedstrijd");
        rij("txtbeginuur", "9");
        rij("Label50", ":");
        rij("txtbeginmin", "30");
        rij("Label31", "Tijdstip pauze");
        rij("txtuurpauze", "");
        rij("Label51", ":");
        rij("txtminpauze", "");
        rij("Label32", "Duur pauze (minuten)");
        rij("txtpauze", "");
        rij("Label4", "Meerdere wedstrijden uit een poule per ronde toestaan");
        rij("chkmeerdaneen", "");
        rij("comok", "OK");
    }
    void besturing() {
        QFETCH(QString, naam);
        QFETCH(QString, tekst);
        werkmap map(QStringLiteral("/nergens"));
        frmopties d(map);
        QWidget* w = d.findChild<QWidget*>(naam);
        // Ends the test when no control has that name, before the pointer is used below.
        QVERIFY(w);
        // Stays null for a widget that is neither label, line edit nor button. QString treats null
        // and empty as equal, so such a widget would match only a row with an empty text.
        QString werkelijk;
        if (auto* l = qobject_cast<QLabel*>(w))
            werkelijk = l->text();
        else if (auto* t = qobject_cast<QLineEdit*>(w))
            werkelijk = t->text();
        else if (auto* k = qobject_cast<QAbstractButton*>(w))
            werkelijk = k->text();
        QCOMPARE(werkelijk, tekst); // the check box shows no caption of its own
        // The caption alone says nothing about the state: the box has to start ticked.
        if (naam == QStringLiteral("chkmeerdaneen"))
            QVERIFY(d.chkmeerdaneen->isChecked());
        if (naam == QStringLiteral("Label4"))
            QVERIFY(d.Label4->wordWrap());
    }

    // Every value on the line of its label, right of it; the hour and minute boxes either side
    // of their colon; nothing outside the dialog and no two controls on top of each other (the
    // colons may touch the minute boxes).
    void indeling() {
        werkmap map(QStringLiteral("/nergens"));
        frmopties d(map);
        // Each label is paired with the first control on its line; the minute boxes are covered by
        // the table of times further down.
        const std::pair<QLabel*, QWidget*> regels[] = {
            {d.Label1, d.txtduurwedstrijd}, {d.Label2, d.txtduurpauze}, {d.Label3[0], d.txtbeginuur},
            {d.Label3[1], d.txtuurpauze},   {d.Label3[2], d.txtpauze},  {d.Label4, d.chkmeerdaneen},
            {d.lbltoernooi, d.txttoernooi}};
        for (const auto& [label, waarde] : regels) {
            // The tops have to be exactly equal, so label and value are placed at the same height
            // and not merely near each other.
            QCOMPARE(waarde->y(), label->y());
            QVERIFY(waarde->x() > label->x());
        }
        const std::tuple<QWidget*, QLabel*, QWidget*> tijden[] = {
            {d.txtbeginuur, d.Label5[0], d.txtbeginmin}, {d.txtuurpauze, d.Label5[1], d.txtminpauze}};
        for (const auto& [uur, dubbelepunt, minuut] : tijden) {
            QCOMPARE(dubbelepunt->y(), uur->y());
            QCOMPARE(minuut->y(), uur->y());
            QVERIFY(uur->geometry().right() < dubbelepunt->x());
            // Compares left edges only, which leaves room for the colon to touch the minute box,
            // while the check before it demands a real gap after the hour box.
            QVERIFY(dubbelepunt->x() < minuut->x());
        }
        QList<QWidget*> besturingen;
        // Takes direct children with a name, so the inner parts of composite widgets and unnamed
        // helpers are not counted.
        for (QWidget* w : d.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!w->objectName().isEmpty())
                besturingen.append(w);
        // Nine labels, eight line edits, the check box and the button: 9 + 8 + 2 = 19. A new named
        // control has to be added to this count.
        QCOMPARE(besturingen.size(), 19);
        QCOMPARE(d.lbltoernooi->text(), QStringLiteral("&Toernooi"));
        // The "&" in the caption makes T a shortcut, and the buddy is the box that then receives
        // the focus.
        QCOMPARE(d.lbltoernooi->buddy(), d.txttoernooi);
        proef::binnen(&d, besturingen);
        // Taken out only after the check that everything lies within the dialog, so the colons are
        // still covered by that one.
        besturingen.removeOne(d.Label5[0]);
        besturingen.removeOne(d.Label5[1]);
        proef::geenoverlap(besturingen);
        QVERIFY(d.comok->y() > d.Label4->geometry().bottom());
    }

    void venster() {
        werkmap map(QStringLiteral("/nergens"));
        frmopties d(map);
        QCOMPARE(d.windowTitle(), QStringLiteral("Opties"));
        QVERIFY(!d.isModal());
        QCOMPARE(d.palette().color(QPalette::Window), QColor(192, 192, 192));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Compares the outer frame, whose size is known only once the window is on screen, so this
        // has to follow the wait above.
        QCOMPARE(d.frameGeometry(), twipsrechthoek(345, 2985, 7365, 4020));
        QCOMPARE(d.minimumSize(), d.maximumSize()); // fixed border
        // Top to bottom.
        proef::focusvolgorde({d.txtduurwedstrijd, d.txtduurpauze, d.txtbeginuur, d.txtbeginmin, d.txtuurpauze,
                              d.txtminpauze, d.txtpauze, d.txttoernooi, d.chkmeerdaneen, d.comok});
        QTest::mouseClick(d.comok, Qt::LeftButton);
        QVERIFY(!d.isVisible());
    }

    void waardenheenenweer() {
        werkmap map(QStringLiteral("/nergens"));
        frmopties d(map);
        opties o;
        // A different letter in each field shows two swapped boxes at once, and text that is not a
        // number shows that the dialog passes its contents on unchecked.
        o.duurwedstrijd = QStringLiteral("a");
        o.duurpauze = QStringLiteral("b");
        o.beginuur = QStringLiteral("c");
        o.beginmin = QStringLiteral("d");
        o.uurpauze = QStringLiteral("e");
        o.minpauze = QStringLiteral("f");
        o.pauze = QStringLiteral("g");
        // The opposite of the starting state, so a zetopties that skipped the check box would be
        // noticed.
        o.meerdaneen = false;
        o.toernooi = QStringLiteral("Clubtoernooi");
        d.zetopties(o);
        QCOMPARE(d.waarden(), o);
        // The trailing spaces have to come back unchanged: nothing is trimmed on the way in or
        // out.
        d.zetwedstrijdopties(QStringLiteral("12 "), QStringLiteral("3 "), QStringLiteral("9 "),
                             QStringLiteral("30"));
        o.duurwedstrijd = QStringLiteral("12 ");
        o.duurpauze = QStringLiteral("3 ");
        o.beginuur = QStringLiteral("9 ");
        o.beginmin = QStringLiteral("30");
        // The comparison covers all of opties, so it also shows that the tournament name survived.
        QCOMPARE(d.waarden(), o); // break boxes and check box untouched
    }

    void leesopties() {
        // Two records: the second counts; 10 and 0 are shown as "10" and "0".
        proef::map map(proef::optie(9, 30, 12, 3, 1) + proef::optie(10, 0, 20, 5, 0));
        // The application works on the directory owned by map, which is declared first and
        // therefore outlives it.
        toepassing app{werkmap(map.dir.path())};
        QCOMPARE(app.start(), 0);
        // A reference to the application's own dialog, so the menu action below opens this same
        // object.
        frmopties& d = app.optievenster();
        QVERIFY(!d.isVisible()); // created hidden
        // The second record, optie(10, 0, 20, 5, 0), read from left to right: start at 10 and 0,
        // matches of 20, 5 in between, and a last 0 for the unticked box.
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
        // The typed 15 has given way to the 20 from the file, and the tick is gone as well.
        QCOMPARE(d.txtduurwedstrijd->text(), QStringLiteral("20"));
        QVERIFY(!d.chkmeerdaneen->isChecked());
        // These three have no counterpart in the record, so reloading has nothing to put in their
        // place and the typed values remain.
        QCOMPARE(d.txtuurpauze->text(), QStringLiteral("12"));
        QCOMPARE(d.txtminpauze->text(), QStringLiteral("15"));
        QCOMPARE(d.txtpauze->text(), QStringLiteral("30"));

        // Opened twice: still one dialog, shown; the main window stays usable.
        app.hoofdvenster().menopties->trigger();
        QVERIFY(d.isVisible());
        QVERIFY(app.hoofdvenster().isEnabled());
        // Typing into the main window while the options are open shows that the dialog does not
        // claim the input for itself.
        QTest::keyClicks(app.hoofdvenster().txtteam[0], QStringLiteral("x"));
        QCOMPARE(app.hoofdvenster().txtteam[0]->text(), QStringLiteral("x"));
        // Generation reads the boxes as they stand.
        d.txtduurpauze->setText(QStringLiteral("7"));
        // The 7 exists only in the box, as the file still says 5, so the competition is put
        // together from the dialog and not from the file.
        QCOMPARE(app.hoofdvenster().huidigecompetitie().optie.duurpauze, QStringLiteral("7"));
    }
};

// Creates the QApplication that the widgets need and runs the slots above, each data table feeding
// its own test.
QTEST_MAIN(tst_frmopties)
#include "tst_frmopties.moc"
