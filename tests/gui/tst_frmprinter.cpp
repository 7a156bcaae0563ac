// The print-selection dialog, headless: columns spread over the width, ticks that last, previews
// that follow the pools, and printing only the ticked pools.
#include "frmprinter.h"
#include "lettervorm.h"
#include "opnamevlak.h"
#include "printer.h"
#include "printing/drukproef.h"
#include "twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace wp;

namespace {

bool heeftinkt(const QImage& beeld) {
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (qGray(beeld.pixel(x, y)) < 64)
                return true;
    return false;
}

} // namespace

class tst_frmprinter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void controls();
    void columns_data();
    void columns();
    void previewsfollowthepools();
    void tickslast();
    void printsonlytickedpools();
    void nothingtickedprintsnothing();

private:
    staat s;
    competitie c;
    std::unique_ptr<frmprinter> dlg;
    std::function<competitie()> bron() {
        return [this] { return c; };
    }
};

void tst_frmprinter::init() {
    s = staat{};
    s.aantalpoules = 3;
    for (int i = 0; i < maxpoules; ++i)
        s.poulenaam[i] = poulenaam(i + 1);
    const lettervormlezing lezing = leeslettervorm(QStringLiteral(WP_DATAMAP "/recht.fnt"));
    QVERIFY2(lezing.fout.isEmpty(), qPrintable(lezing.fout));
    s.lettervorm = lezing.lettervorm;
    c = competitie{};
    c.poules[0].teams = QStringList{QStringLiteral("Ajax"), QStringLiteral("PSV"), QStringLiteral("Vitesse")};
    c.poules[1].teams = QStringList{QStringLiteral("Twente"), QStringLiteral("Utrecht")};
    c.poules[3].teams = QStringList{QStringLiteral("Verborgen")};
    dlg = std::make_unique<frmprinter>(s, bron());
}

void tst_frmprinter::controls() {
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Print"));
    QCOMPARE(dlg->size(), QSize(491, 332)); // 7365 x 4980 twips
    QCOMPARE(dlg->palette().color(QPalette::Window), QColor(192, 192, 192));
    QVERIFY(!dlg->isModal());
    QCOMPARE(dlg->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
             QStringLiteral("Selecteer de poules die uitgeprint moeten worden."));
    QCOMPARE(dlg->findChild<QLabel*>(QStringLiteral("Label2"))->text(),
             QStringLiteral("Schema's worden uitgevuld op A4-formaat"));
    QCOMPARE(dlg->findChild<QPushButton*>(QStringLiteral("Command1"))->text(), QStringLiteral("&Annuleren"));
    QCOMPARE(dlg->findChild<QPushButton*>(QStringLiteral("Command2"))->text(), QStringLiteral("&Print"));
    for (int i = 0; i < maxpoules; ++i) {
        auto* vak = dlg->findChild<QCheckBox*>(QStringLiteral("Check1%1").arg(i));
        QVERIFY(vak);
        QCOMPARE(vak->text(), QStringLiteral("Poule %1").arg(QChar(u'A' + i)));
        QVERIFY(vak->isChecked());
        QVERIFY(dlg->findChild<poulevoorbeeld*>(QStringLiteral("Picture1%1").arg(i)));
    }
    // A preview draws exactly the printed sheet, with 1-pixel lines.
    dlg->show();
    opnamevlak vlak;
    dlg->Picture1[0]->teken(vlak);
    QCOMPARE(vlak.opnamen[0].getal, 1);
    QCOMPARE(vlak.opnamen[1].x1, 10000.0);
    QCOMPARE(vlak.opnamen[1].y1, 20000.0);
}

void tst_frmprinter::columns_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("tussen");
    QTest::newRow("one pool") << 1 << 726.5;
    QTest::newRow("three pools") << 3 << 363.25;
    QTest::newRow("seven pools") << 7 << 7265 * 0.2 / 8;
}

void tst_frmprinter::columns() {
    QFETCH(int, n);
    QFETCH(double, tussen);
    s.aantalpoules = n;
    dlg->show();
    const double w = (7265 - (n + 1) * tussen) / n;
    for (int i = 0; i < maxpoules; ++i) {
        QCheckBox* vak = dlg->Check1[i];
        poulevoorbeeld* beeld = dlg->Picture1[i];
        QCOMPARE(vak->isVisible(), i < n);
        QCOMPARE(beeld->isVisible(), i < n);
        if (i >= n)
            continue;
        const double links = (i + 1) * tussen + i * w;
        // Within the rounding to whole pixels (15 twips).
        QVERIFY2(std::abs(lefttwips(vak) - links) <= 15, qPrintable(QString::number(lefttwips(vak))));
        QVERIFY(std::abs(widthtwips(vak) - w) <= 15);
        QCOMPARE(lefttwips(beeld), lefttwips(vak));
        QCOMPARE(widthtwips(beeld), widthtwips(vak));
        QCOMPARE(beeld->y(), twipsnaarpixels(1320));
        QCOMPARE(beeld->height(), twipsnaarpixels(2415));
        QCOMPARE(vak->y(), twipsnaarpixels(960));
    }
    // The last column ends a gap from the right: the columns span the width.
    const QWidget* laatste = dlg->Picture1[n - 1];
    QVERIFY(std::abs(lefttwips(laatste) + widthtwips(laatste) + tussen - 7265) <= 30);
}

void tst_frmprinter::previewsfollowthepools() {
    dlg->show();
    QCOMPARE(dlg->Picture1[0]->teams(), c.poules[0].teams);
    QCOMPARE(dlg->Picture1[1]->teams(), c.poules[1].teams);
    QVERIFY(dlg->Picture1[2]->heeftblad()); // a pool without teams still has its sheet
    QVERIFY(!dlg->Picture1[3]->heeftblad());
    QVERIFY(heeftinkt(dlg->Picture1[2]->grab().toImage()));
    const QString schermafdruk = qEnvironmentVariable("WP_SCHERMAFDRUK");
    if (!schermafdruk.isEmpty())
        dlg->grab().save(schermafdruk);

    // Changed while open: the next activation shows the pools as they are then.
    c.poules[0].teams.append(QStringLiteral("Heracles"));
    s.aantalpoules = 4;
    QEvent actief(QEvent::WindowActivate);
    QCoreApplication::sendEvent(dlg.get(), &actief);
    QCOMPARE(dlg->Picture1[0]->teams().size(), 4);
    QVERIFY(dlg->Picture1[3]->isVisible());
    QCOMPARE(dlg->Picture1[3]->teams(), QStringList{QStringLiteral("Verborgen")});
}

void tst_frmprinter::tickslast() {
    dlg->show();
    dlg->Check1[1]->setChecked(false);
    QTest::mouseClick(dlg->Command1, Qt::LeftButton);
    QVERIFY(dlg->isHidden());
    dlg->show();
    QVERIFY(!dlg->Check1[1]->isChecked());
    QVERIFY(dlg->Check1[0]->isChecked());

    // Pool C unticked, removed and added again: still unticked.
    dlg->Check1[2]->setChecked(false);
    dlg->hide();
    s.aantalpoules = 2;
    dlg->show();
    QVERIFY(dlg->Check1[2]->isHidden());
    dlg->hide();
    s.aantalpoules = 3;
    dlg->show();
    QVERIFY(dlg->Check1[2]->isVisible());
    QVERIFY(!dlg->Check1[2]->isChecked());
}

void tst_frmprinter::printsonlytickedpools() {
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("bladen.pdf"));
    int gevraagd = 0;
    const printerkiezer vorige = zetprinterkiezer([&](QWidget*, QPrinter& printer) {
        ++gevraagd;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pad);
        return true;
    });
    s.aantalpoules = 2;
    dlg->show();
    // Ticked but beyond the pools in use: ignored.
    QVERIFY(dlg->Check1[4]->isChecked());
    QTest::mouseClick(dlg->Command2, Qt::LeftButton);
    zetprinterkiezer(vorige);
    QCOMPARE(gevraagd, 1);
    QCOMPARE(proef::pdfpaginas(pad), 2);
    QVERIFY(dlg->isHidden());
}

void tst_frmprinter::nothingtickedprintsnothing() {
    int gevraagd = 0;
    const printerkiezer vorige = zetprinterkiezer([&](QWidget*, QPrinter&) {
        ++gevraagd;
        return false;
    });
    dlg->show();
    for (int i = 0; i < 3; ++i)
        dlg->Check1[i]->setChecked(false);
    QTest::mouseClick(dlg->Command2, Qt::LeftButton);
    zetprinterkiezer(vorige);
    QCOMPARE(gevraagd, 0);
    QVERIFY(dlg->isHidden());
}

QTEST_MAIN(tst_frmprinter)
#include "tst_frmprinter.moc"
