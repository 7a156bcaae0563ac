// The main window driven headless: layout figures, pool and field limits with their help line,
// team entry, hidden pools, "&Wis selectie", "&Kopieren", "&Loten" and "Op&vragen".
#include "basis/naad.h"
#include "bestanden/wedstrijdbestand.h"
#include "bestandskiezer.h"
#include "frmopties.h"
#include "klembord.h"
#include "melding.h"
#include "menstart.h"
#include "proefmap.h"
#include "toepassing.h"
#include "twips.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace wp;

namespace {
// Reads the items from the top row down, so a comparison with an expected list checks the order of
// the teams as well as their names.
QStringList teams(const QListWidget* l) {
    QStringList t;
    for (int r = 0; r < l->count(); ++r)
        t.append(l->item(r)->text());
    return t;
}

// Fills the list widget directly, past the team box. No * is interpreted and no limit applies on
// this path, so a test can set up a hidden pool or a name with trailing spaces in one call.
void vul(QListWidget* l, const QStringList& t) {
    l->clear();
    l->addItems(t);
}

// A mouse move without a pressed button, as the pointer passing over the widget.
void beweeg(QWidget* w) {
    // The first point is local to the widget and the second is the same spot on the screen. Both
    // button arguments are empty, which tells a hover from a drag.
    QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    // The event is handled before sendEvent returns, so a test may read the help line on the very
    // next line without waiting.
    QApplication::sendEvent(w, &e);
}
} // namespace

// Each test function, and each row of a data-driven one, gets its own folder, application and
// window through init and cleanup. No test may therefore count on pools, texts or undo steps left
// by another. Pool and field arrays are indexed from 0, while the texts on screen count from 1 or
// use letters: index 0 is "poule A" or "poule 1".
class tst_menstart : public QObject {
    Q_OBJECT
    std::unique_ptr<proef::map> map;
    // Declared after the folder it works in, so that it is also destroyed before it if cleanup has
    // not run.
    std::unique_ptr<toepassing> app;
    // Borrowed from the application and not owned here. It is set again in init and must not be
    // used once cleanup has reset the application.
    menstart* m = nullptr;

    QPushButton* knop(const char* naam) { return m->findChild<QPushButton*>(QString::fromLatin1(naam)); }
    // Takes the text as it is at this moment, so the hover or click under test has to come first.
    QString hulp() { return m->opmerking->text(); }

private Q_SLOTS:
    // The folder must exist before the application is built on its path, and start must succeed
    // before the main window is fetched. The wait at the end matters because the tests ask
    // isVisible and compare positions, which mean little until the window is really on the screen.
    void init() {
        map = std::make_unique<proef::map>();
        app = std::make_unique<toepassing>(werkmap(map->dir.path()));
        QCOMPARE(app->start(), 0);
        m = &app->hoofdvenster();
        QVERIFY(QTest::qWaitForWindowExposed(m));
    }
    // Reverse order of init: the application goes first, so that its working folder still exists
    // while it shuts down.
    void cleanup() {
        app.reset();
        map.reset();
    }

    // Pins the starting layout in twips, 15 to a pixel. The usable width W and height H are the
    // outer size less 100 twips, and the other figures follow from them. With one pool the column
    // takes 80% of W (0.8 * 7820 = 6256) and the two gaps share the rest (782 each). With one
    // field the icon is centred: (7820 - 480) / 2 = 3670.
    void beginindeling() {
        QCOMPARE(m->windowTitle(), QStringLiteral("TAVO wedstrijdschema planner 1.2"));
        // The height is the least at which the lower row clears the field icons.
        QCOMPARE(m->frameGeometry(), twipsrechthoek(960, 1545, 7920, 5980));
        QCOMPARE(m->palette().color(QPalette::Window), QColor(192, 192, 192));
        // The frame is 7920 twips wide, exactly 528 pixels, so W = 7920 - 100 = 7820 without any
        // rounding.
        QCOMPARE(app->gedeeld().vensterbreedte, 7820);
        // 5980 twips is not a whole number of pixels: 5980 / 15 = 398.67 becomes 399, and 399 * 15
        // = 5985. H is taken from that rounded size, so it is 5885 and not 5880.
        QCOMPARE(app->gedeeld().vensterhoogte, 5885); // 399 pixels, 5985 twips
        QCOMPARE(m->poulekolommen().size(), size_t(1));
        QCOMPARE(m->poulekolommen()[0].links, 782.0);
        QCOMPARE(m->poulekolommen()[0].breedte, 6256.0);
        QCOMPARE(m->veldlinks().size(), size_t(1));
        QCOMPARE(m->veldlinks()[0], 3670.0);
        // The widgets stand where the twips say, rounded to whole pixels.
        QCOMPARE(m->lstpoule[0]->geometry(), twipsrechthoek(782, 1440, 6256, 1980));
        QCOMPARE(m->txtteam[0]->geometry(), twipsrechthoek(782, 1080, 6256, 285));
        QCOMPARE(m->comaantal[0]->geometry(), twipsrechthoek(782, 600, 6256, 375));
        QCOMPARE(m->picveld[0]->geometry(), twipsrechthoek(3670, 3600, 480, 480));
        // The four buttons of the top row each take a quarter of W: 7820 / 4 = 1955, so the second
        // one starts at 1955.
        QCOMPARE(m->compoulemin->geometry(), twipsrechthoek(1955, 0, 1955, 375));
        QCOMPARE(m->comschema->geometry(), twipsrechthoek(5400, 5885 - 1500, 2175, 375));
        QCOMPARE(m->opmerking->geometry(), twipsrechthoek(0, 5885 - 990, 7820, 570));
        // The widgets of the further pools and fields already exist at the start but are hidden.
        // Adding a pool or field shows them, which is why index 1 can be asked here without a null
        // check.
        QVERIFY(m->picveld[0]->isVisible() && !m->picveld[1]->isVisible());
        QVERIFY(m->lstpoule[0]->isVisible() && !m->lstpoule[1]->isVisible());
        QVERIFY(!m->windowIcon().isNull());
        QVERIFY(!m->picveld[0]->pixmap().isNull());
        QCOMPARE(m->picveld[0]->pixmap().size(), QSize(32, 32));
        // The captions of the window.
        const QStringList knoppen{QStringLiteral("Poule &toevoegen"), QStringLiteral("Poule &verwijderen"),
                                  QStringLiteral("Veld toevoegen"),   QStringLiteral("veld verwijderen"),
                                  QStringLiteral("&Loten"),           QStringLiteral("&Wis selectie"),
                                  QStringLiteral("&Schema genereren")};
        // Has to list the buttons in the same order as the captions above, since the two lists are
        // compared place by place. Note that comannuleren is the button that carries "&Loten".
        const QStringList werkelijk{m->compouleplus->text(), m->compoulemin->text(),  m->comveldplus->text(),
                                    m->comveldmin->text(),   m->comannuleren->text(), m->comwis->text(),
                                    m->comschema->text()};
        QCOMPARE(werkelijk, knoppen);
        QCOMPARE(m->menbestand->title(), QStringLiteral("&Bestand"));
        QStringList menu;
        for (QAction* a : m->menbestand->actions())
            menu.append(a->text());
        // The extra parentheses keep the commas of the braced list from being read as separate
        // arguments of the QCOMPARE macro.
        QCOMPARE(menu, (QStringList{QStringLiteral("&Nieuw"), QStringLiteral("Op&vragen..."),
                                    QStringLiteral("&Recente bestanden"),
                                    QStringLiteral("&Teams importeren..."), QStringLiteral("&Opslaan..."),
                                    QStringLiteral("Toernooi op&slaan"), QStringLiteral("&Uitprinten..."),
                                    QStringLiteral("Ongedaan maken"), QStringLiteral("&Afsluiten")}));
        QCOMPARE(m->menkopie->text(), QStringLiteral("&Kopieren"));
        QCOMPARE(m->menopties->text(), QStringLiteral("&Opties..."));
        // The standard shortcuts.
        QCOMPARE(m->mennieuw->shortcut(), QKeySequence(QKeySequence::New));
        QCOMPARE(m->menopvragen->shortcut(), QKeySequence(QKeySequence::Open));
        QCOMPARE(m->mentoernooiopslaan->shortcut(), QKeySequence(QKeySequence::Save));
        QCOMPARE(m->menprinten->shortcut(), QKeySequence(QKeySequence::Print));
        QCOMPARE(m->menafsluiten->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QCOMPARE(m->menongedaan->shortcut(), QKeySequence(QKeySequence::Undo));
        QVERIFY(!m->menongedaan->isEnabled()); // nothing to undo yet
    }

    // The menu bar as the user meets it: every item in order with its name, caption, shortcut
    // and whether it can be chosen at the start ("-" a separator line).
    void menubalk() {
        // Turns one item into a line such as "mennieuw|&Nieuw|Ctrl+N|aan". An item without a
        // shortcut leaves an empty part, hence the "||" in the expected lines. PortableText keeps
        // the shortcut the same under every interface language.
        const auto regel = [](const QAction* a) {
            if (a->isSeparator())
                return QStringLiteral("-");
            return QStringList{a->objectName(), a->text(), a->shortcut().toString(QKeySequence::PortableText),
                               a->isEnabled() ? QStringLiteral("aan") : QStringLiteral("uit")}
                .join(QLatin1Char('|'));
        };
        QStringList werkelijk;
        // Walks the bar two levels deep. A top entry with a menu gives its name and title followed
        // by its items, indented by two spaces. A top entry without one, such as menkopie, is a
        // command itself and gets the full line with shortcut and state.
        for (const QAction* a : m->menuBar()->actions()) {
            if (QMenu* menu = a->menu()) {
                werkelijk.append(menu->objectName() + QLatin1Char('|') + menu->title());
                for (const QAction* b : menu->actions())
                    werkelijk.append(QStringLiteral("  ") + regel(b));
            } else {
                werkelijk.append(regel(a));
            }
        }
        // The whole bar in order. An item that is added, moved, renamed or enabled at the start
        // changes this list, and an item that opens a menu is written as its action, as menrecent
        // is. The items marked "uit" are those that cannot be chosen in a fresh window.
        const QStringList verwacht{
            QStringLiteral("menbestand|&Bestand"),
            QStringLiteral("  mennieuw|&Nieuw|Ctrl+N|aan"),
            QStringLiteral("  menopvragen|Op&vragen...|Ctrl+O|aan"),
            QStringLiteral("  menrecent|&Recente bestanden||aan"),
            QStringLiteral("  menimporteren|&Teams importeren...||aan"),
            QStringLiteral("  menopslaan|&Opslaan...||aan"),
            QStringLiteral("  mentoernooiopslaan|Toernooi op&slaan|Ctrl+S|aan"),
            QStringLiteral("  menprinten|&Uitprinten...|Ctrl+P|aan"),
            QStringLiteral("  menongedaan|Ongedaan maken|Ctrl+Z|uit"),
            QStringLiteral("  menafsluiten|&Afsluiten|Ctrl+Q|aan"),
            QStringLiteral("menkopie|&Kopieren||aan"),
            QStringLiteral("menopties|&Opties...||aan"),
            QStringLiteral("menuitslagen|&Uitslagen"),
            QStringLiteral("  meninvoeren|&Invoeren||aan"),
            QStringLiteral("  menstand|&Stand||aan"),
            QStringLiteral("  menterugtrekken|Team &terugtrekken...||uit"),
            QStringLiteral("  -"),
            QStringLiteral("  menveldlijsten|Wedstrijden per &veld afdrukken||uit"),
            QStringLiteral("  menteamschemas|Tea&mschema's afdrukken||uit"),
            QStringLiteral("  menstandafdrukken|Stand &afdrukken||uit"),
            QStringLiteral("  -"),
            QStringLiteral("  menscorebord|Score&bord...||aan"),
            QStringLiteral("  mennetwerk|&Netwerk...||aan"),
            QStringLiteral("  -"),
            QStringLiteral("  meneindronde|&Eindronde...||aan"),
            QStringLiteral("  menschemaeindronde|Schema eind&ronde||aan"),
            QStringLiteral("  meneindstand|Eindstan&d||aan"),
            QStringLiteral("menavond|&Avond"),
            QStringLiteral("  menavondbeginnen|Avond &beginnen||uit"),
            QStringLiteral("  menvelden|&Velden||uit"),
        };
        // One comparison of the complete lists, so that a failure reports the first place where
        // they differ.
        QCOMPARE(werkelijk, verwacht);
    }

    // Checks that width and height work independently: the width spreads columns, icons and top
    // buttons, while the height shifts just the lower row and the help line. Three pools and two
    // fields are shown first, so that the gaps between neighbours can be measured too.
    void breder_en_hoger() {
        for (int i = 0; i < 2; ++i)
            QTest::mouseClick(m->compouleplus, Qt::LeftButton);
        QTest::mouseClick(m->comveldplus, Qt::LeftButton);
        // The positions are noted after the clicks and before the resize, so that any later
        // difference in y comes from the resize alone.
        const QRect lijstvoor = m->lstpoule[0]->geometry();
        const QRect veldvoor = m->picveld[0]->geometry();
        // Wider: 900 px = 13500 twips, W = 13400.
        m->resize(900 - (m->frameGeometry().width() - m->width()), m->height());
        // A resize may reach the window with a delay, so the value is polled. The exact
        // comparisons below rely on the new layout being in place.
        QTRY_COMPARE(app->gedeeld().vensterbreedte, 13400);
        // Three equal columns with four equal gaps, the gaps a fifth of the width together.
        QCOMPARE(m->poulekolommen().size(), size_t(3));
        // Holds the right edge of the previous column, starting at the window's left edge. Each
        // gap should then be 13400 * 0.2 / 4 = 670, and the columns share the remaining 10720,
        // about 3573.3 each.
        double rechts = 0;
        for (const kolom& k : m->poulekolommen()) {
            // The figures are fractions computed along different routes, so they are compared with
            // a tolerance. Widgets are compared exactly, because twipsrechthoek gives whole
            // pixels.
            QVERIFY(qFuzzyCompare(k.links - rechts, 13400 * 0.2 / 4));
            QVERIFY(qFuzzyCompare(k.breedte, m->poulekolommen()[0].breedte));
            rechts = k.links + k.breedte;
        }
        // The fourth gap, right of the last column, closes the sum: three columns and four gaps
        // fill the width exactly.
        QVERIFY(qFuzzyCompare(13400 - rechts, 13400 * 0.2 / 4));
        // The pool's controls stand in its column, the top buttons share the width.
        const kolom& derde = m->poulekolommen()[2];
        QCOMPARE(m->lstpoule[2]->geometry(), twipsrechthoek(derde.links, 1440, derde.breedte, 1980));
        // A quarter of 13400 is 3350, and the fourth button starts at three times that, 10050.
        QCOMPARE(m->comveldmin->geometry(), twipsrechthoek(10050, 0, 3350, 375));
        // Two field icons with three equal gaps.
        const double veldtussen = m->veldlinks()[0];
        // Two icons of 480 leave 13400 - 960 = 12440 twips for three gaps, about 4146.7 each. The
        // left gap is taken as the measure for the other two.
        QVERIFY(qFuzzyCompare(m->veldlinks()[1] - (veldtussen + 480), veldtussen));
        QVERIFY(qFuzzyCompare(13400 - (m->veldlinks()[1] + 480), veldtussen));
        QCOMPARE(m->picveld[0]->y(), veldvoor.y());
        QCOMPARE(m->lstpoule[0]->y(), lijstvoor.y());

        // Taller: the lower row and the help line move down, nothing else does.
        const int schemavoor = m->comschema->y();
        // resize sets the size without the frame, while the layout figures count it. The frame's
        // own height is therefore subtracted so that the outer height is exactly 600 pixels.
        m->resize(m->width(), 600 - (m->frameGeometry().height() - m->height())); // 9000 twips, H = 8900
        QTRY_COMPARE(app->gedeeld().vensterhoogte, 8900);
        // 8900 - 1500 = 7400, the same distance from the bottom as at the start. The help line
        // follows at 8900 - 990 = 7910.
        QCOMPARE(m->knoppen().ondertop, 7400.0);
        QCOMPARE(m->comschema->geometry(), twipsrechthoek(5400, 7400, 2175, 375));
        QCOMPARE(m->comannuleren->geometry(), twipsrechthoek(360, 7400, 2175, 375));
        QCOMPARE(m->opmerking->geometry(), twipsrechthoek(0, 7910, 13400, 570));
        QVERIFY(m->comschema->y() > schemavoor);
        QCOMPARE(m->lstpoule[0]->y(), lijstvoor.y());
        QCOMPARE(m->picveld[0]->y(), veldvoor.y());
        QCOMPARE(m->compouleplus->y(), 0);
    }

    // Both rows run the same steps, because pools and fields have the same limits and wording. The
    // first two columns are object names to look up, and the third is the word in the help text,
    // which also selects what is counted.
    void grenzen_data() {
        QTest::addColumn<QString>("plus");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("woord");
        QTest::newRow("poules") << QStringLiteral("compouleplus") << QStringLiteral("compoulemin")
                                << QStringLiteral("poule");
        QTest::newRow("velden") << QStringLiteral("comveldplus") << QStringLiteral("comveldmin")
                                << QStringLiteral("veld");
    }
    void grenzen() {
        QFETCH(QString, plus);
        QFETCH(QString, min);
        QFETCH(QString, woord);
        auto* kplus = m->findChild<QPushButton*>(plus);
        auto* kmin = m->findChild<QPushButton*>(min);
        const bool poules = woord == QStringLiteral("poule");
        // Reads the count from the shared state, while zichtbaar counts the widgets on screen.
        // Checking both after each step shows that they stay in line.
        auto aantal = [&] { return poules ? app->gedeeld().aantalpoules : app->gedeeld().aantalvelden; };
        auto zichtbaar = [&] {
            int n = 0;
            // Goes over all seven widgets and not just the expected ones, so one that wrongly
            // stays visible is counted as well.
            for (int i = 0; i < 7; ++i)
                n += poules ? m->lstpoule[size_t(i)]->isVisible() : m->picveld[size_t(i)]->isVisible();
            return n;
        };
        const QString meervoud = poules ? QStringLiteral("poules") : QStringLiteral("velden");

        beweeg(kmin);
        QCOMPARE(
            hulp(),
            QStringLiteral("Het minimum aantal %1 is 1. Verwijderen is dus niet mogelijk.").arg(meervoud));
        // A click at the minimum must change nothing: both the count and the number of visible
        // widgets stay at 1.
        QTest::mouseClick(kmin, Qt::LeftButton);
        QCOMPARE(aantal(), 1);
        QCOMPARE(zichtbaar(), 1);

        beweeg(kplus);
        // The number is the count plus one: 2 with one pool, and 8 once seven are shown. arg with
        // two strings fills both places in one go, so a replacement is never searched for places
        // again.
        QCOMPARE(hulp(), QStringLiteral("Hiermee wordt een extra 2e %1 toegevoegd. Maximum is 7 %2.")
                             .arg(woord, meervoud));
        for (int k = 0; k < 9; ++k)
            QTest::mouseClick(kplus, Qt::LeftButton);
        // Nine clicks starting from 1 would reach 10. The first six bring the count to 7 and the
        // other three are ignored.
        QCOMPARE(aantal(), 7);
        QCOMPARE(zichtbaar(), 7);
        beweeg(kplus);
        QCOMPARE(hulp(), QStringLiteral("Hiermee wordt een extra 8e %1 toegevoegd. Maximum is 7 %2.")
                             .arg(woord, meervoud));
        beweeg(kmin);
        // The minus button names the last one shown by its number, which equals the count: 7 here,
        // before the click takes it to 6.
        QCOMPARE(hulp(), QStringLiteral("Hiermee wordt %1 7 verwijderd.").arg(woord));
        QTest::mouseClick(kmin, Qt::LeftButton);
        QCOMPARE(aantal(), 6);
        QCOMPARE(zichtbaar(), 6);
        for (int k = 0; k < 9; ++k)
            QTest::mouseClick(kmin, Qt::LeftButton);
        // From 6, five of the nine clicks remove something and the remaining four run into the
        // lower limit.
        QCOMPARE(aantal(), 1);
        QCOMPARE(zichtbaar(), 1);
    }

    // Two pools are shown so that the hover texts can be checked on a second pool as well as on
    // the first.
    void hulpregel() {
        QTest::mouseClick(m->compouleplus, Qt::LeftButton);
        const QString lijst =
            QStringLiteral("Dit is een lijst met de teams die zich in deze poule bevinden.");
        // A list widget receives its mouse events on the viewport, so the move has to be sent
        // there and not to the list itself.
        beweeg(m->lstpoule[1]->viewport());
        QCOMPARE(hulp(), lijst);
        beweeg(m->txtteam[0]);
        QCOMPARE(hulp(),
                 QStringLiteral("Vul hier de namen van de teams in, elk hoogstens 25 tekens. Een * voor "
                                "de naam maakt het team reekshoofd; die * telt niet mee."));
        beweeg(m->comaantal[1]);
        QCOMPARE(hulp(), QStringLiteral("Klik om te wisselen tussen een enkele of een dubbele competitie"));
        beweeg(m->comwis);
        QCOMPARE(hulp(), QStringLiteral("Hiermee worden de geselecteerde teams uit de poule verwijderd."));
        // These leave the text alone.
        for (QWidget* w :
             std::initializer_list<QWidget*>{m->picveld[0], m->comannuleren, m->comschema, m->opmerking}) {
            // The text of comwis is still showing when this loop starts. If one of these widgets
            // set or cleared the help line, the comparison would fail on it.
            beweeg(w);
            QCOMPARE(hulp(),
                     QStringLiteral("Hiermee worden de geselecteerde teams uit de poule verwijderd."));
        }
        // The bare background is different from the widgets above: passing over it empties the
        // line.
        beweeg(m->centralWidget());
        QCOMPARE(hulp(), QString());
        // The count in the texts is a count, not a letter.
        beweeg(m->compoulemin);
        QCOMPARE(hulp(), QStringLiteral("Hiermee wordt poule 2 verwijderd."));
    }

    // Follows a name from the box to the list. Names are entered as typed: an empty name,
    // surrounding spaces and the same name twice are all accepted, and the box is emptied after
    // each entry.
    void teaminvoer() {
        QLineEdit* t = m->txtteam[0];
        QListWidget* l = m->lstpoule[0];
        QTest::keyClick(t, Qt::Key_Return); // empty box: an empty entry
        QTest::keyClicks(t, QStringLiteral("  Rood "));
        QTest::keyClick(t, Qt::Key_Return);
        QCOMPARE(t->text(), QString());
        QTest::keyClicks(t, QStringLiteral("  Rood "));
        QTest::keyClick(t, Qt::Key_Enter); // the keypad Enter counts too
        QTest::keyClicks(t, QStringLiteral("Wit"));
        // Three entries after three times Enter. "Wit" is not among them, because it is still just
        // text in the box.
        QCOMPARE(teams(l), (QStringList{QString(), QStringLiteral("  Rood "), QStringLiteral("  Rood ")}));
        QCOMPARE(t->text(), QStringLiteral("Wit")); // no Enter yet
        // A full pool takes no more teams: the name stays in the box and the help line says why.
        for (int i = l->count(); i < 99; ++i)
            l->addItem(QString::number(i));
        // The list now holds 99 entries, so this Enter must be refused without losing what was
        // typed.
        QTest::keyClick(t, Qt::Key_Return);
        QCOMPARE(l->count(), 99);
        QCOMPARE(t->text(), QStringLiteral("Wit"));
        QCOMPARE(hulp(), QStringLiteral("Poule A heeft al 99 teams; meer teams passen niet in een poule."));
        l->clear();
    }

    // The button shows the current mode and switches it on each click. The competition built from
    // the window has to give the same answer as the caption.
    void modus() {
        QCOMPARE(m->comaantal[0]->text(), QStringLiteral("Enkel"));
        QTest::mouseClick(m->comaantal[0], Qt::LeftButton);
        QCOMPARE(m->comaantal[0]->text(), QStringLiteral("Dubbel"));
        QVERIFY(m->huidigecompetitie().poules[0].dubbel);
        QTest::mouseClick(m->comaantal[0], Qt::LeftButton);
        QCOMPARE(m->comaantal[0]->text(), QStringLiteral("Enkel"));
    }

    // Removing a pool merely hides it: its teams, the unfinished text in its box and its mode are
    // all there again when it is shown once more. The competition nevertheless counts just the
    // pools in view.
    void verborgenpoulebewaart() {
        QTest::mouseClick(m->compouleplus, Qt::LeftButton);
        QTest::mouseClick(m->compouleplus, Qt::LeftButton);
        vul(m->lstpoule[2], {QStringLiteral("Oranje"), QStringLiteral("Paars")});
        QTest::keyClicks(m->txtteam[2], QStringLiteral("half"));
        // Sets the mode to "Dubbel", which differs from the starting value, so the last check can
        // tell a kept mode from one that was reset.
        QTest::mouseClick(m->comaantal[2], Qt::LeftButton);
        QTest::mouseClick(m->compoulemin, Qt::LeftButton);
        QVERIFY(!m->lstpoule[2]->isVisible() && !m->txtteam[2]->isVisible() && !m->comaantal[2]->isVisible());
        QCOMPARE(m->huidigecompetitie().aantalpoules, 2);
        QTest::mouseClick(m->compouleplus, Qt::LeftButton);
        QVERIFY(m->lstpoule[2]->isVisible());
        QCOMPARE(teams(m->lstpoule[2]), (QStringList{QStringLiteral("Oranje"), QStringLiteral("Paars")}));
        QCOMPARE(m->txtteam[2]->text(), QStringLiteral("half"));
        QCOMPARE(m->comaantal[2]->text(), QStringLiteral("Dubbel"));
    }

    void wisselectie() {
        QTest::mouseClick(m->compouleplus, Qt::LeftButton);
        vul(m->lstpoule[0], {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        vul(m->lstpoule[1], {QStringLiteral("d"), QStringLiteral("e")});
        vul(m->lstpoule[2], {QStringLiteral("f")});
        // Clearing the selection does not have to clear the current row. The click below thus
        // shows that a team needs to be selected, and not merely current, to be removed.
        m->lstpoule[0]->clearSelection();
        m->lstpoule[1]->clearSelection();
        QTest::mouseClick(m->comwis, Qt::LeftButton);
        QCOMPARE(teams(m->lstpoule[0]).size(), 3); // nothing selected: nothing removed
        QCOMPARE(teams(m->lstpoule[1]).size(), 2);

        // Only the list worked in last loses its selected team, and Ctrl+Z brings it back.
        m->lstpoule[0]->setCurrentRow(1);
        m->lstpoule[1]->setCurrentRow(0);
        // Both lists have a selected row by now. Pool 2 was touched last, so "d" goes and the "b"
        // selected in pool 1 stays.
        QTest::mouseClick(m->comwis, Qt::LeftButton);
        QCOMPARE(teams(m->lstpoule[0]),
                 (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
        QCOMPARE(teams(m->lstpoule[1]), QStringList{QStringLiteral("e")});
        m->lstpoule[0]->setCurrentRow(2);
        QTest::mouseClick(m->comwis, Qt::LeftButton);
        QCOMPARE(teams(m->lstpoule[0]), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        // Two removals in two different lists were made, so two undo steps are needed. Each puts
        // its team back at its old place in its own pool.
        m->menongedaan->trigger();
        m->menongedaan->trigger();
        QCOMPARE(teams(m->lstpoule[0]),
                 (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
        QCOMPARE(teams(m->lstpoule[1]), (QStringList{QStringLiteral("d"), QStringLiteral("e")}));
        // This makes the hidden list the one worked in last. The button must leave it alone all
        // the same, since the user cannot see what would be removed.
        m->lstpoule[2]->setCurrentRow(0); // hidden pool 3: stays
        QTest::mouseClick(m->comwis, Qt::LeftButton);
        QCOMPARE(teams(m->lstpoule[2]), QStringList{QStringLiteral("f")});
    }

    // The removed team takes its selection with it: a second click must not remove the team that
    // moved up into its place, which the user never selected.
    void wisselectietweemaal() {
        vul(m->lstpoule[0], {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        QListWidget* l = m->lstpoule[0];
        // A real click at the centre of the first row, unlike setCurrentRow in the test above, so
        // the selection comes about the way a user makes it.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
        QCOMPARE(l->selectedItems().size(), 1);
        QTest::mouseClick(m->comwis, Qt::LeftButton);
        QCOMPARE(teams(l), (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
        // The second click has no effect precisely because nothing is selected at this point. If
        // the selection passed to "b", that click would remove it.
        QVERIFY(l->selectedItems().isEmpty());
        QTest::mouseClick(m->comwis, Qt::LeftButton);
        QCOMPARE(teams(l), (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
    }

    // The text has one line for each row and one column for each visible pool. Every cell is
    // followed by a tab, also the last, and each line ends in a carriage return alone.
    void kopieren() {
        QTest::mouseClick(m->compouleplus, Qt::LeftButton);
        vul(m->lstpoule[0], {QStringLiteral("Rood"), QStringLiteral("Wit")});
        vul(m->lstpoule[1], {QStringLiteral("Geel"), QStringLiteral("Blauw"), QStringLiteral("Groen")});
        vul(m->lstpoule[2], {QStringLiteral("Verborgen")});
        m->menkopie->trigger();
        // The longest visible pool sets the number of lines. Pool 1 has two teams and pool 2
        // three, so the third line starts with an empty cell: a tab, then "Groen". The hidden pool
        // adds no column.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Rood\tGeel\t\rWit\tBlauw\t\r\tGroen\t\r"));

        for (int i = 0; i < 2; ++i)
            m->lstpoule[size_t(i)]->clear();
        QTest::mouseClick(m->compoulemin, Qt::LeftButton);
        // Puts known text on the clipboard first, so that an empty result proves it was
        // overwritten and not simply left untouched.
        zetklembord(QStringLiteral("oud"));
        m->menkopie->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString()); // one empty pool shown: the empty text
    }

    // A draw may move teams between the visible pools, but each pool keeps its size, no team is
    // lost or doubled, and a hidden pool takes no part.
    void loten() {
        QTest::mouseClick(m->compouleplus, Qt::LeftButton);
        const QStringList a{QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a3")};
        const QStringList b{QStringLiteral("b1"), QStringLiteral("b2")};
        vul(m->lstpoule[0], a);
        vul(m->lstpoule[1], b);
        vul(m->lstpoule[2], {QStringLiteral("verborgen")});
        QStringList alles = a + b;
        bool verschoven = false;
        // Chance may return the very order it started from, so one unchanged draw is no failure.
        // The test stops at the first draw that changes something and fails only after five
        // without a change.
        for (int keer = 0; keer < 5 && !verschoven; ++keer) {
            QTest::mouseClick(m->comannuleren, Qt::LeftButton);
            QCOMPARE(m->lstpoule[0]->count(), 3);
            QCOMPARE(m->lstpoule[1]->count(), 2);
            QStringList na = teams(m->lstpoule[0]) + teams(m->lstpoule[1]);
            // Compared before sorting, as the order is what counts here. After sorting, only the
            // set of names is left to check, and that works because "alles" is already in
            // alphabetical order.
            verschoven = na != alles;
            na.sort();
            QCOMPARE(na, alles);
        }
        QVERIFY(verschoven);
        QCOMPARE(teams(m->lstpoule[2]), QStringList{QStringLiteral("verborgen")});
    }

    // Ctrl+Z puts back the pools of before the last draw, once, and not after an edit.
    void lotenongedaan() {
        QTest::mouseClick(m->compouleplus, Qt::LeftButton);
        const QStringList a{QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a3")};
        const QStringList b{QStringLiteral("b1"), QStringLiteral("b2")};
        vul(m->lstpoule[0], a);
        vul(m->lstpoule[1], b);
        QCOMPARE(m->menongedaan->shortcut(), QKeySequence(QKeySequence::Undo));
        // Draws until pool 1 differs from its starting list, ten times at most. The number of
        // draws is therefore not known afterwards, which is why the undo loop further down allows
        // for the highest number.
        auto getrokken = [&] {
            for (int keer = 0; keer < 10; ++keer) {
                QTest::mouseClick(m->comannuleren, Qt::LeftButton);
                if (teams(m->lstpoule[0]) != a)
                    return true;
            }
            return false;
        };
        QVERIFY(getrokken());
        QTest::mouseClick(m->comannuleren, Qt::LeftButton); // undo goes back one draw only
        // The state before the last draw is recorded here, so that one Ctrl+Z can be told apart
        // from a return to the very beginning.
        const QStringList vorige0 = teams(m->lstpoule[0]);
        const QStringList vorige1 = teams(m->lstpoule[1]);
        QTest::mouseClick(m->comannuleren, Qt::LeftButton);
        QVERIFY(m->menongedaan->isEnabled());
        QCOMPARE(m->menongedaan->text(), QStringLiteral("Loting ongedaan maken"));
        // The key goes to the window and not to the menu item, so this also shows that the
        // shortcut really leads to the undo command.
        QTest::keyClick(m, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(teams(m->lstpoule[0]), vorige0);
        QCOMPARE(teams(m->lstpoule[1]), vorige1);
        // Draw by draw: a second Ctrl+Z goes back one more, to the pools before the draws.
        for (int keer = 0; keer < 12; ++keer) // at most 10 + 1 draws are left
            QTest::keyClick(m, Qt::Key_Z, Qt::ControlModifier);
        // Presses beyond the oldest step do nothing. With fewer than eleven draws left, the
        // surplus ones leave the starting pools in place.
        QCOMPARE(teams(m->lstpoule[0]), a);
        QCOMPARE(teams(m->lstpoule[1]), b);

        // After a team was added there is nothing to undo; the menu item is the same command.
        QTest::mouseClick(m->comannuleren, Qt::LeftButton);
        // Entering a team changes the pools outside the draw. The steps kept so far no longer fit,
        // so the item turns grey and its caption loses the word "Loting".
        QTest::keyClicks(m->txtteam[1], QStringLiteral("b3"));
        QTest::keyClick(m->txtteam[1], Qt::Key_Return);
        QVERIFY(!m->menongedaan->isEnabled()); // grey: nothing to undo
        QCOMPARE(m->menongedaan->text(), QStringLiteral("Ongedaan maken"));
        const QStringList na0 = teams(m->lstpoule[0]);
        const QStringList na1 = teams(m->lstpoule[1]);
        m->menongedaan->trigger();
        QCOMPARE(teams(m->lstpoule[0]), na0);
        QCOMPARE(teams(m->lstpoule[1]), na1);

        // In a team box Ctrl+Z undoes the draw, also in the box where "b3" was entered before it;
        // typing since the draw is undone first.
        vul(m->lstpoule[1], b);
        const QStringList voor0 = teams(m->lstpoule[0]);
        QTest::mouseClick(m->comannuleren, Qt::LeftButton);
        m->txtteam[1]->setFocus();
        // A line edit has an undo history of its own that answers the same keys. The empty text
        // checked below shows that the entered "b3" is not brought back in place of undoing the
        // draw.
        QTest::keyClick(m->txtteam[1], Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(teams(m->lstpoule[0]), voor0);
        QCOMPARE(teams(m->lstpoule[1]), b);
        QCOMPARE(m->txtteam[1]->text(), QString());
        QTest::mouseClick(m->comannuleren, Qt::LeftButton);
        const QStringList getrokken0 = teams(m->lstpoule[0]);
        m->txtteam[1]->setFocus();
        QTest::keyClicks(m->txtteam[1], QStringLiteral("x"));
        // The first press takes away the typed "x" and leaves the drawn pools as they are. The
        // second finds nothing more to undo in the box and goes to the draw.
        QTest::keyClick(m->txtteam[1], Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m->txtteam[1]->text(), QString());
        QCOMPARE(teams(m->lstpoule[0]), getrokken0);
        QTest::keyClick(m->txtteam[1], Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(teams(m->lstpoule[0]), voor0);
    }

    // The help line follows a click at once, without the mouse moving again.
    void hulpregelnaklik() {
        // n is the number of pools after the click, and the text announces the next one. The first
        // click gives 2 pools and speaks of the "3e".
        for (int n = 2; n <= 4; ++n) {
            QTest::mouseClick(m->compouleplus, Qt::LeftButton);
            QCOMPARE(hulp(),
                     QStringLiteral("Hiermee wordt een extra %1e poule toegevoegd. Maximum is 7 poules.")
                         .arg(n + 1));
        }
        // Takes the count from 4 to 3. The text then names pool 3, the one that the next click
        // would remove, and not the one just removed.
        QTest::mouseClick(m->compoulemin, Qt::LeftButton);
        QCOMPARE(hulp(), QStringLiteral("Hiermee wordt poule 3 verwijderd."));
        QTest::mouseClick(m->comveldplus, Qt::LeftButton);
        QCOMPARE(hulp(), QStringLiteral("Hiermee wordt een extra 3e veld toegevoegd. Maximum is 7 velden."));
        // Back at a single field, so the text switches from announcing a removal to explaining
        // that none is possible.
        QTest::mouseClick(m->comveldmin, Qt::LeftButton);
        QCOMPARE(hulp(), QStringLiteral("Het minimum aantal velden is 1. Verwijderen is dus niet mogelijk."));
    }

    // With 7 pools and 7 fields no two controls overlap and every one lies inside the window, at
    // the initial size and at the minimum size; the window cannot be made smaller than that.
    void geenoverlap_data() {
        QTest::addColumn<bool>("minimum");
        QTest::newRow("beginmaat") << false;
        QTest::newRow("minimummaat") << true;
    }
    void geenoverlap() {
        QFETCH(bool, minimum);
        for (int i = 0; i < 6; ++i) {
            QTest::mouseClick(m->compouleplus, Qt::LeftButton);
            QTest::mouseClick(m->comveldplus, Qt::LeftButton);
        }
        if (minimum) {
            // Asks for far less than is allowed, so the window should stop at its minimum. 7680 by
            // 5985 twips is 512 by 399 pixels, frame included.
            m->resize(10, 10);
            QTRY_COMPARE(m->size(), m->minimumSize());
            QCOMPARE(m->frameGeometry().size(), twipsrechthoek(0, 0, 7680, 5985).size());
        }
        QList<QWidget*> zichtbaar;
        for (QWidget* w : m->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                zichtbaar.append(w);
        // Four top buttons, a list, box and mode button for each of 7 pools, 7 field icons, three
        // lower buttons, the help line and the check box: 37 in all. Without this count a control
        // that failed to appear would pass the overlap check unnoticed.
        QCOMPARE(zichtbaar.size(), 4 + 7 * 3 + 7 + 3 + 1 + 1);
        const QRect binnen = m->centralWidget()->rect();
        for (qsizetype i = 0; i < zichtbaar.size(); ++i) {
            const QWidget* w = zichtbaar[i];
            QVERIFY2(binnen.contains(w->geometry()), qPrintable(w->objectName()));
            // Starting at i + 1 compares each pair once and never a widget with itself. Controls
            // that merely touch do not intersect, so adjoining buttons are allowed.
            for (qsizetype j = i + 1; j < zichtbaar.size(); ++j)
                QVERIFY2(!w->geometry().intersects(zichtbaar[j]->geometry()),
                         qPrintable(w->objectName() + QLatin1Char('/') + zichtbaar[j]->objectName()));
        }
    }

    // Each command must emit its signal exactly once. The collector is created before the clicks,
    // so that the message about the failed generation is gathered instead of asking for a user.
    void signalen() {
        meldingenverzamelaar meldingen; // generation finds no pairing tables in the fixture
        QSignalSpy schema(m, &menstart::schemagevraagd);
        QSignalSpy opslaan(m, &menstart::opslaangevraagd);
        QSignalSpy printen(m, &menstart::uitprintengevraagd);
        QTest::mouseClick(m->comschema, Qt::LeftButton);
        m->menopslaan->trigger();
        m->menprinten->trigger();
        QCOMPARE(schema.count(), 1);
        QCOMPARE(opslaan.count(), 1);
        QCOMPARE(printen.count(), 1);
    }

    // Two outcomes are told apart: quietly doing nothing, or giving one message. A cancelled
    // choice, a missing .wed file and another extension stay quiet, whereas a damaged file and a
    // missing tournament file are reported. The rows in mixed case also show that the extension is
    // recognised whatever its capitals.
    void opvragen_data() {
        QTest::addColumn<QString>("naam");      // file chosen; empty: cancelled
        QTest::addColumn<QByteArray>("inhoud"); // written when not empty
        QTest::addColumn<bool>("melding");
        QTest::newRow("geannuleerd") << QString() << QByteArray() << false;
        QTest::newRow("bestand ontbreekt") << QStringLiteral("weg.wed") << QByteArray() << false;
        QTest::newRow("verkeerde extensie") << QStringLiteral("goed.txt") << QByteArray("x") << false;
        QTest::newRow("lengte geen hele records")
            << QStringLiteral("kapot.wed") << QByteArray(70, 'x') << true;
        QTest::newRow("aantallen geen getallen")
            << QStringLiteral("kapot.WED") << QByteArray(126, 'x') << true;
        QTest::newRow("toernooibestand geen JSON")
            << QStringLiteral("kapot.toernooi") << QByteArray("{") << true;
        QTest::newRow("toernooibestand ontbreekt") << QStringLiteral("weg.Toernooi") << QByteArray() << true;
    }
    void opvragen() {
        QFETCH(QString, naam);
        QFETCH(QByteArray, inhoud);
        QFETCH(bool, melding);
        const QString pad = naam.isEmpty() ? QString() : QDir(map->dir.path()).filePath(naam);
        // A row without content writes nothing, which is how the missing files stay missing.
        if (!inhoud.isEmpty())
            proef::schrijfbytes(pad, inhoud);
        QString titel, filter;
        const naadwissel<bestandskeuze> kiezer(
            zetbestandskiezer, [&](QWidget*, const QString& t, const QString& f) -> std::optional<QString> {
                titel = t;
                filter = f;
                if (pad.isEmpty())
                    return std::nullopt;
                return pad;
            });
        // An extra pool, a team and a changed starting hour make the window differ from a fresh
        // one. Had a failed read emptied or reset anything, the comparison with "voor" would show
        // it.
        QTest::mouseClick(m->compouleplus, Qt::LeftButton);
        vul(m->lstpoule[0], {QStringLiteral("blijft")});
        app->optievenster().txtbeginuur->setText(QStringLiteral("11"));
        const competitie voor = m->huidigecompetitie();
        meldingenverzamelaar meldingen;
        m->menopvragen->trigger();
        QCOMPARE(titel, QStringLiteral("Opvragen"));
        QCOMPARE(filter,
                 QStringLiteral("Alle plannerbestanden (*.wed *.toernooi)|*.wed;*.toernooi|"
                                "TAVO wedstrijd (*.wed)|*.wed|TAVO toernooi (*.toernooi)|*.toernooi"));
        // The file dialog's type list: both kinds first (the one shown), then each kind.
        QCOMPARE(qtfilter(filter).split(QStringLiteral(";;")),
                 (QStringList{QStringLiteral("Alle plannerbestanden (*.wed *.toernooi)"),
                              QStringLiteral("TAVO wedstrijd (*.wed)"),
                              QStringLiteral("TAVO toernooi (*.toernooi)")}));
        QCOMPARE(meldingen.teksten.size(), melding ? 1 : 0);
        // The message has to carry the full path, so that the user knows which file is meant.
        if (melding)
            QVERIFY2(meldingen.teksten.at(0).contains(pad), qPrintable(meldingen.teksten.at(0)));
        const competitie na = m->huidigecompetitie();
        QCOMPARE(na.aantalpoules, voor.aantalpoules);
        QCOMPARE(na.aantalvelden, voor.aantalvelden);
        QCOMPARE(na.poules[0].teams, voor.poules[0].teams);
        QCOMPARE(na.optie, voor.optie);
    }

    // A round trip: a competition is saved, read through the menu item, and compared with what the
    // window then shows. Three pools and four fields are used so that a mix-up of the two counts
    // would be noticed.
    void opvragen_leest() {
        competitie c;
        c.aantalpoules = 3;
        c.aantalvelden = 4;
        c.poules[0].teams = QStringList{QStringLiteral("Rood"), QStringLiteral("Wit")};
        c.poules[1].teams = QStringList{QStringLiteral("Geel")};
        c.poules[2].teams = QStringList{QStringLiteral("Zwart"), QStringLiteral("Grijs")};
        c.optie.duurwedstrijd = QStringLiteral("20");
        c.optie.beginuur = QStringLiteral("9");
        c.clubsuitelkaar = true;
        c.reekshoofden = QStringList{QStringLiteral("Wit")};
        const QString pad = map->pad("toernooi.wed");
        QVERIFY(bewaarwedstrijd(pad, c).gelukt());
        vul(m->lstpoule[5], {QStringLiteral("weg")}); // every list is emptied, hidden ones too
        // The new value has to survive the reading, as the check on the break below shows.
        app->optievenster().txtpauze->setText(QStringLiteral("15"));
        const naadwissel<bestandskeuze> kiezer(
            zetbestandskiezer,
            [&](QWidget*, const QString&, const QString&) -> std::optional<QString> { return pad; });
        m->menopvragen->trigger();
        QCOMPARE(app->gedeeld().aantalpoules, 3);
        QCOMPARE(app->gedeeld().aantalvelden, 4);
        QVERIFY(m->lstpoule[2]->isVisible() && !m->lstpoule[3]->isVisible());
        QVERIFY(m->picveld[3]->isVisible() && !m->picveld[4]->isVisible());
        QCOMPARE(m->lstpoule[0]->count(), 2);
        // Trimmed before comparing, so that spaces used to fill up a name in the file do not
        // matter here.
        QCOMPARE(m->lstpoule[0]->item(0)->text().trimmed(), QStringLiteral("Rood"));
        QCOMPARE(m->lstpoule[2]->item(1)->text().trimmed(), QStringLiteral("Grijs"));
        QCOMPARE(m->lstpoule[5]->count(), 0);
        const frmopties& o = app->optievenster();
        // Saved as "20" and shown as "20 ": the option fields keep the trailing space from the
        // file, and the comparison is exact on purpose.
        QCOMPARE(o.txtduurwedstrijd->text(), QStringLiteral("20 "));
        QCOMPARE(o.txtbeginuur->text(), QStringLiteral("9 "));
        QCOMPARE(o.txtpauze->text(), QStringLiteral("15")); // the break is not in the file
        // The draw's choices come back with the competition.
        QVERIFY(m->chkclubsuitelkaar->isChecked());
        // Bold marks a seed. "Wit" was saved as the only one and keeps its second place, so
        // reading the file does not move it to the top.
        QVERIFY(m->lstpoule[0]->item(1)->font().bold() && !m->lstpoule[0]->item(0)->font().bold());
        QCOMPARE(m->huidigecompetitie().reekshoofden, QStringList{QStringLiteral("Wit")});
    }

    // The box takes 25 characters of a name and no more (a seed's * does not count); the help line
    // says why, for typing and pasting.
    void naamvan25() {
        QLineEdit* t = m->txtteam[0];
        // 32 characters, of which the first 25 end in "Óns Gen". The Ó is a single character but
        // two bytes in UTF-8, so a limit counted in bytes would cut the name at another place.
        const QString lang = QStringLiteral("Biljartvereniging Óns Genoegen 1");
        t->setFocus();
        QTest::keyClicks(t, lang.left(25));
        // Exactly 25 characters is still allowed, so no warning may appear yet. It comes with the
        // 26th.
        QVERIFY(!hulp().startsWith(QStringLiteral("Een teamnaam heeft hoogstens")));
        QTest::keyClicks(t, lang.mid(25));
        QCOMPARE(t->text(), lang.left(25));
        QCOMPARE(hulp(),
                 QStringLiteral("Een teamnaam heeft hoogstens 25 tekens: meer bewaren de bestanden niet."));
        t->clear();
        // Empties the help line first. Otherwise the message left by the typing would make the
        // check after the paste succeed by itself.
        m->opmerking->clear();
        QGuiApplication::clipboard()->setText(lang);
        QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(t->text(), lang.left(25));
        QVERIFY(hulp().startsWith(QStringLiteral("Een teamnaam heeft hoogstens 25 tekens")));
        // A seed: the * and 25 characters, typed or pasted after the *, and the name kept whole.
        for (const bool plakken : {false, true}) {
            t->clear();
            m->opmerking->clear();
            QTest::keyClick(t, Qt::Key_Asterisk);
            if (plakken)
                QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
            else
                QTest::keyClicks(t, lang);
            QCOMPARE(t->text(), QLatin1Char('*') + lang.left(25));
            QVERIFY(hulp().startsWith(QStringLiteral("Een teamnaam heeft hoogstens 25 tekens")));
        }
        QTest::keyClick(t, Qt::Key_Return);
        // The box held 26 characters, the * included. The * becomes the seed mark and is dropped
        // from the name, so all 25 remaining characters arrive in the list and among the seeds.
        QCOMPARE(m->lstpoule[0]->item(0)->text(), lang.left(25));
        QCOMPARE(m->huidigecompetitie().reekshoofden, QStringList{lang.left(25)});
        // Without the * in front the 26th character stays refused, also typed in the middle.
        QTest::keyClicks(t, lang.left(25));
        t->setCursorPosition(3);
        // The box is full, so the new character itself is refused. The text stays as it was, and
        // the last character is not pushed out to make room.
        QTest::keyClicks(t, QStringLiteral("x"));
        QCOMPARE(t->text(), lang.left(25));
    }

    // Typing a name that stands elsewhere says what it means.
    void naamelders() {
        QTest::mouseClick(m->compouleplus, Qt::LeftButton);
        // The trailing spaces are deliberate: "Rood  " in the list and "Rood" in the box count as
        // the same name.
        vul(m->lstpoule[0], {QStringLiteral("Rood  ")});
        QTest::keyClicks(m->txtteam[1], QStringLiteral("Rood"));
        QCOMPARE(hulp(),
                 QStringLiteral("\"Rood\" staat ook in poule A: dat is hetzelfde team, dat nooit twee "
                                "wedstrijden tegelijk speelt."));
        // Now the name stands in the same pool as the box, so the other message applies. It
        // appears while typing, before Enter.
        QTest::keyClicks(m->txtteam[0], QStringLiteral("Rood"));
        QVERIFY(hulp().startsWith(QStringLiteral("\"Rood\" staat al in deze poule;")));
    }

    // A * before the name makes a seed: first in its pool, bold, kept in the competition.
    void reekshoofd() {
        for (const char* naam : {"Rood", "Wit", "*Geel", "*Zwart", "Blauw"}) {
            QTest::keyClicks(m->txtteam[0], QString::fromLatin1(naam));
            QTest::keyClick(m->txtteam[0], Qt::Key_Return);
        }
        // A new seed is placed after the seeds already there and before the other teams: "Geel"
        // goes ahead of "Rood" and "Wit", "Zwart" comes behind "Geel", and "Blauw" simply joins at
        // the end.
        QCOMPARE(teams(m->lstpoule[0]),
                 (QStringList{QStringLiteral("Geel"), QStringLiteral("Zwart"), QStringLiteral("Rood"),
                              QStringLiteral("Wit"), QStringLiteral("Blauw")}));
        QVERIFY(m->lstpoule[0]->item(0)->font().bold());
        QVERIFY(!m->lstpoule[0]->item(2)->font().bold());
        QCOMPARE(m->huidigecompetitie().reekshoofden,
                 (QStringList{QStringLiteral("Geel"), QStringLiteral("Zwart")}));
        // The context menu unmarks a seed (it goes below the seeds) and marks another (it goes up).
        QListWidget* l = m->lstpoule[0];
        // The action is found by name below the list and triggered directly, so no context menu
        // needs to open. It works on the current row, and its check mark follows that row.
        QAction* zaad = l->findChild<QAction*>(QStringLiteral("menreekshoofd0"));
        QVERIFY(zaad && l->actions().contains(zaad));
        l->setCurrentRow(0);
        QVERIFY(zaad->isChecked());
        zaad->trigger();
        QCOMPARE(teams(l),
                 (QStringList{QStringLiteral("Zwart"), QStringLiteral("Geel"), QStringLiteral("Rood"),
                              QStringLiteral("Wit"), QStringLiteral("Blauw")}));
        QVERIFY(!l->item(1)->font().bold());
        l->setCurrentRow(4);
        QVERIFY(!zaad->isChecked());
        zaad->trigger();
        QCOMPARE(teams(l),
                 (QStringList{QStringLiteral("Zwart"), QStringLiteral("Blauw"), QStringLiteral("Geel"),
                              QStringLiteral("Rood"), QStringLiteral("Wit")}));
        // The current row moves along with the team, from 4 to 1. The next trigger therefore
        // unmarks "Blauw" again and does not hit the team now in row 4.
        QCOMPARE(l->currentRow(), 1);
        zaad->trigger(); // and back, so the draw below has Geel and Zwart
        // With "Blauw" unmarked the order is Zwart, Blauw, Geel, Rood, Wit, so row 2 is "Geel".
        l->setCurrentRow(2);
        zaad->trigger();
        // A draw over two pools puts one seed in each, first.
        QTest::mouseClick(m->compouleplus, Qt::LeftButton);
        vul(m->lstpoule[1], {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        QTest::mouseClick(m->comannuleren, Qt::LeftButton);
        QStringList eerste{teams(m->lstpoule[0]).first(), teams(m->lstpoule[1]).first()};
        // Which seed lands in which pool is left to chance. Sorting the two first names makes the
        // check hold for either outcome.
        eerste.sort();
        QCOMPARE(eerste, (QStringList{QStringLiteral("Geel"), QStringLiteral("Zwart")}));
        QVERIFY(m->lstpoule[1]->item(0)->font().bold());
    }

    // Ctrl+arrows move the current team within its pool and to the neighbouring pools; each move
    // is one step for Ctrl+Z. Seeds stay first.
    void verplaatsen() {
        QTest::mouseClick(m->compouleplus, Qt::LeftButton);
        const QStringList a{QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a3")};
        const QStringList b{QStringLiteral("b1"), QStringLiteral("b2")};
        vul(m->lstpoule[0], a);
        vul(m->lstpoule[1], b);
        QListWidget* l = m->lstpoule[0];
        l->setCurrentRow(0);
        QTest::keyClick(l, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(teams(l), (QStringList{QStringLiteral("a2"), QStringLiteral("a1"), QStringLiteral("a3")}));
        QCOMPARE(l->currentRow(), 1);
        // Follows "a1" to the next pool, where it takes the same row it had, 1, between "b1" and
        // "b2". It becomes the current team there, so a further key press would go on with it.
        QTest::keyClick(l, Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(teams(l), (QStringList{QStringLiteral("a2"), QStringLiteral("a3")}));
        QCOMPARE(teams(m->lstpoule[1]),
                 (QStringList{QStringLiteral("b1"), QStringLiteral("a1"), QStringLiteral("b2")}));
        QCOMPARE(m->lstpoule[1]->currentRow(), 1);
        // No pool to the right of the last shown one, none above the first row.
        QTest::keyClick(m->lstpoule[1], Qt::Key_Right, Qt::ControlModifier);
        m->lstpoule[1]->setCurrentRow(0);
        QTest::keyClick(m->lstpoule[1], Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(teams(m->lstpoule[1]),
                 (QStringList{QStringLiteral("b1"), QStringLiteral("a1"), QStringLiteral("b2")}));
        // The first undo already reverses the move to pool 2, so the two refused moves just before
        // it left no undo step behind. The second reverses the move down within pool 1.
        m->menongedaan->trigger();
        QCOMPARE(teams(m->lstpoule[1]), b);
        QTest::keyClick(m, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(teams(l), a);

        // A seed is not moved below the other teams, nor another team above it.
        vul(l, {});
        for (const char* naam : {"*s", "t", "u"}) {
            QTest::keyClicks(m->txtteam[0], QString::fromLatin1(naam));
            QTest::keyClick(m->txtteam[0], Qt::Key_Return);
        }
        // "t" stands directly below the seed "s", so moving it up would put an ordinary team ahead
        // of a seed. The key must do nothing.
        l->setCurrentRow(1);
        QTest::keyClick(l, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(teams(l), (QStringList{QStringLiteral("s"), QStringLiteral("t"), QStringLiteral("u")}));
        QVERIFY(l->item(0)->font().bold());
        // A seed wiped and brought back by Ctrl+Z is a seed again.
        l->setCurrentRow(0);
        QTest::mouseClick(m->comwis, Qt::LeftButton);
        QCOMPARE(teams(l), (QStringList{QStringLiteral("t"), QStringLiteral("u")}));
        // The undo has to bring back the seed mark as well as the name and the place, which the
        // bold font shows.
        m->menongedaan->trigger();
        QCOMPARE(teams(l), (QStringList{QStringLiteral("s"), QStringLiteral("t"), QStringLiteral("u")}));
        QVERIFY(l->item(0)->font().bold());
    }

    // The check box sits by "&Loten" and is part of the competition.
    void clubsuitelkaar() {
        QCheckBox* c = m->findChild<QCheckBox*>(QStringLiteral("chkclubsuitelkaar"));
        QVERIFY(c && c == m->chkclubsuitelkaar && c->isVisible());
        QCOMPARE(c->text(), QStringLiteral("Clubs uit elkaar"));
        QVERIFY(!m->huidigecompetitie().clubsuitelkaar);
        QCOMPARE(c->x(), m->comannuleren->x());
        // The bottom of a QRect is its last row of pixels, so this allows the box to touch the
        // button but not to share a row with it.
        QVERIFY(c->geometry().bottom() < m->comannuleren->y());
        c->click();
        QVERIFY(m->huidigecompetitie().clubsuitelkaar);
        competitie w = m->huidigecompetitie();
        w.clubsuitelkaar = false;
        // The competition is changed in a copy and then shown, so the box can be cleared only
        // through toonwedstrijd and not by a click.
        m->toonwedstrijd(w);
        QVERIFY(!c->isChecked());
    }
};

QTEST_MAIN(tst_menstart)
#include "tst_menstart.moc"
