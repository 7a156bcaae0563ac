// The print-selection dialog, headless: columns spread over the width, ticks that last, previews
// that follow the pools, and printing only the ticked pools.
#include "basis/naad.h"
#include "bestanden/lettervorm.h"
#include "frmprinter.h"
#include "opnamevlak.h"
#include "printer.h"
#include "printing/drukproef.h"
#include "twips.h"
#include "vensterproef.h"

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
    void besturingen();
    void kolommen_data();
    void kolommen();
    void bijschriftenpassen();
    void voorbeeldenvolgenpoules();
    void vinkjesblijven();
    void druktalleenaangevinkt();
    void nietsaangevinktniets();

private:
    staat s;
    competitie c;
    std::unique_ptr<frmprinter> dlg;
    std::function<competitie()> bron() {
        return [this] { return c; };
    }
};

void tst_frmprinter::init() {
    // A fresh shared state for every case.
    s.avond.zetschema(std::nullopt, {});
    s.schema.reset();
    s.aantalpoules = 3;
    for (int i = 0; i < maxpoules; ++i)
        s.poulenaam[i] = poulenaam(i + 1);
    const leesuitkomst<QStringList> lezing = leeslettervorm(QStringLiteral(WP_DATAMAP "/recht.fnt"));
    QVERIFY2(lezing, qPrintable(lezing.fout()));
    s.lettervorm = *lezing;
    c = competitie{};
    c.poules[0].teams = QStringList{QStringLiteral("Ajax"), QStringLiteral("PSV"), QStringLiteral("Vitesse")};
    c.poules[1].teams = QStringList{QStringLiteral("Twente"), QStringLiteral("Utrecht")};
    c.poules[3].teams = QStringList{QStringLiteral("Verborgen")};
    dlg = std::make_unique<frmprinter>(s, bron());
}

void tst_frmprinter::besturingen() {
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

// The worked examples of the 7265 twips the columns share: one pool a gap of 726.5 and a preview
// 5812 wide, seven pools gaps of about 181.6 and previews of about 830.3.
void tst_frmprinter::kolommen_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("tussen");
    QTest::addColumn<double>("breedte");
    QTest::newRow("een poule") << 1 << 726.5 << 5812.0;
    QTest::newRow("drie poules") << 3 << 363.25 << 1937.33;
    QTest::newRow("zeven poules") << 7 << 181.6 << 830.3;
}

void tst_frmprinter::kolommen() {
    QFETCH(int, n);
    QFETCH(double, tussen);
    QFETCH(double, breedte);
    s.aantalpoules = n;
    dlg->show();
    QList<QWidget*> zichtbaar;
    for (int i = 0; i < maxpoules; ++i) {
        QCheckBox* vak = dlg->Check1[i];
        poulevoorbeeld* beeld = dlg->Picture1[i];
        QCOMPARE(vak->isVisible(), i < n);
        QCOMPARE(beeld->isVisible(), i < n);
        if (i >= n)
            continue;
        zichtbaar << vak << beeld;
        // Within the rounding to whole pixels (15 twips).
        QVERIFY2(std::abs(linkstwips(vak) - ((i + 1) * tussen + i * breedte)) <= 15,
                 qPrintable(QString::number(linkstwips(vak))));
        QVERIFY(std::abs(breedtetwips(vak) - breedte) <= 15);
        // The check box above its preview, both in the column.
        QCOMPARE(beeld->x(), vak->x());
        QCOMPARE(beeld->width(), vak->width());
        QVERIFY(vak->geometry().bottom() < beeld->y());
    }
    zichtbaar << dlg->Command1 << dlg->Command2;
    proef::binnen(dlg.get(), zichtbaar);
    proef::geenoverlap(zichtbaar);
    // The two text lines (which touch) above the columns.
    proef::binnen(dlg.get(), {dlg->Label1, dlg->Label2});
    QVERIFY(dlg->Label2->geometry().bottom() < dlg->Check1[0]->y());
    // The last column ends a gap from the right: the columns span the width.
    const QWidget* laatste = dlg->Picture1[n - 1];
    QVERIFY(std::abs(linkstwips(laatste) + breedtetwips(laatste) + tussen - 7265) <= 30);
}

// Every caption stands whole beside its box, at every pool count: at seven pools at least the
// letter, and the full caption again when the columns widen.
void tst_frmprinter::bijschriftenpassen() {
    for (int n : {7, 1, 2, 3, 4, 5, 6, 7}) {
        s.aantalpoules = n;
        dlg->show();
        dlg->hide();
        for (int i = 0; i < n; ++i) {
            QCheckBox* vak = dlg->Check1[i];
            const QString letter = poulenaam(i + 1);
            QVERIFY2(vak->text() == letter || vak->text() == QStringLiteral("Poule ") + letter,
                     qPrintable(vak->text()));
            QVERIFY2(vak->sizeHint().width() <= vak->width(),
                     qPrintable(QStringLiteral("%1 pools, %2: %3 > %4")
                                    .arg(n)
                                    .arg(vak->text())
                                    .arg(vak->sizeHint().width())
                                    .arg(vak->width())));
        }
        if (n == 1)
            QCOMPARE(dlg->Check1[0]->text(), QStringLiteral("Poule A"));
    }
}

void tst_frmprinter::voorbeeldenvolgenpoules() {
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

void tst_frmprinter::vinkjesblijven() {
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

void tst_frmprinter::druktalleenaangevinkt() {
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("bladen.pdf"));
    int gevraagd = 0;
    const naadwissel<printerkiezer> kiezer(zetprinterkiezer, [&](QWidget*, QPrinter& printer) {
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
    QCOMPARE(gevraagd, 1);
    QCOMPARE(proef::pdfpaginas(pad), 2);
    QVERIFY(dlg->isHidden());
}

void tst_frmprinter::nietsaangevinktniets() {
    int gevraagd = 0;
    const naadwissel<printerkiezer> kiezer(zetprinterkiezer, [&](QWidget*, QPrinter&) {
        ++gevraagd;
        return false;
    });
    dlg->show();
    for (int i = 0; i < 3; ++i)
        dlg->Check1[i]->setChecked(false);
    QTest::mouseClick(dlg->Command2, Qt::LeftButton);
    QCOMPARE(gevraagd, 0);
    QVERIFY(dlg->isHidden());
}

QTEST_MAIN(tst_frmprinter)
#include "tst_frmprinter.moc"
