#pragma once
// Driving the whole program as a user does: teams typed into the main window, results typed into
// the entry window's grid.
#include "frmuitslagen.h"
#include "menstart.h"
#include "toepassing.h"
#include "uitslagmodel.h"

#include <QAction>
#include <QLineEdit>
#include <QObject>
#include <QStringList>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cstddef>
#include <memory>

namespace wp::proef {

// Enters `teams` in pool `poule` (0-based) of the main window, each with Enter.
inline void typteams(menstart& m, int poule, const QStringList& teams) {
    for (const QString& t : teams) {
        m.txtteam[std::size_t(poule)]->setText(t); // keyClicks cannot type accents
        QTest::keyClick(m.txtteam[std::size_t(poule)], Qt::Key_Return);
    }
}

// The entry window, opened through its menu item.
inline frmuitslagen& openinvoer(menstart& m, toepassing& app) {
    m.meninvoeren->trigger();
    return *app.invoervenster();
}

// Types `tekst` into the result cell of the shown row `rij` and presses Enter.
inline void typuitslag(frmuitslagen& f, int rij, const QString& tekst) {
    QTableView* g = f.grduitslagen;
    g->setCurrentIndex(f.model()->index(rij, uitslagmodel::uitslagkolom));
    QTest::keyClick(g, tekst.at(0).toLatin1());
    auto* cel = qobject_cast<QLineEdit*>(g->indexWidget(g->currentIndex()));
    QVERIFY(cel);
    QTest::keyClicks(cel, tekst.mid(1));
    QTest::keyClick(cel, Qt::Key_Return);
}

// The base of a test that drives the whole program in a folder of its own.
class programmaproef : public QObject {
protected:
    QTemporaryDir map;
    std::unique_ptr<toepassing> app;
    menstart* m = nullptr;

    QString pad(const QString& naam) const { return map.filePath(naam); }
    // Starts the program on `w` (by default the data folder, with the test folder as the working
    // folder), its end collected rather than quitting.
    void start(const werkmap& w) {
        app = std::make_unique<toepassing>(w);
        app->zeteinde([](int) {});
        QCOMPARE(app->start(), 0);
        m = &app->hoofdvenster();
    }
    void start() { start(werkmap(QStringLiteral(WP_DATAMAP), map.path())); }
    void typ(int poule, const QStringList& teams) { typteams(*m, poule, teams); }
    frmuitslagen& invoer() { return openinvoer(*m, *app); }
};

} // namespace wp::proef
