// "&Netwerk...": nothing listens until "Starten"; a result sent to a field's link lands in the
// program as one typed in the entry window (results, history, the bound file's journal); "Nieuwe
// codes" shuts the old links at once; the field sheets print; "Stoppen" closes the port.
#include "basis/naad.h"
#include "bestanden/toernooijournaal.h"
#include "frmnetwerk.h"
#include "melding.h"
#include "menstart.h"
#include "printer.h"
#include "toepassing.h"
#include "zaal/zaalsite.h"
#include "zaalserver/zaalserver.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace wp;

namespace {

// One request on a fresh connection to 127.0.0.1:`poort`; the status of the answer (0: none).
int status(quint16 poort, const QByteArray& verzoek, QByteArray* lijf = nullptr) {
    QByteArray terug; // outlives the socket, which signals as it goes
    QTcpSocket s;
    QObject::connect(&s, &QTcpSocket::readyRead, &s, [&] { terug += s.readAll(); });
    s.connectToHost(QHostAddress::LocalHost, poort);
    if (!QTest::qWaitFor([&] { return s.state() == QAbstractSocket::ConnectedState; }, 2000))
        return 0;
    s.write(verzoek);
    (void)QTest::qWaitFor([&] { return s.state() != QAbstractSocket::ConnectedState; }, 3000);
    if (lijf)
        *lijf = terug;
    return terug.mid(9, 3).toInt();
}

quint16 vrijepoort() {
    QTcpServer vrij;
    return vrij.listen(QHostAddress::LocalHost, 0) ? vrij.serverPort() : 0;
}

} // namespace

void tst_frmnetwerk_herstart(QTemporaryDir& map);

class tst_frmnetwerk : public QObject {
    Q_OBJECT
    QTemporaryDir map;
    std::unique_ptr<toepassing> app;

private Q_SLOTS:
    void initTestCase() {
        for (const char* n : {"optie.dat", "recht.fnt", "cvrtf.dtf", "poule4.dat"})
            QVERIFY(QFile::copy(QStringLiteral(WP_DATAMAP "/") + QLatin1String(n),
                                map.filePath(QLatin1String(n))));
    }

    void avond() {
        app = std::make_unique<toepassing>(werkmap(map.path()));
        app->zeteinde([](int) {});
        QCOMPARE(app->start(), 0);
        menstart& m = app->hoofdvenster();
        for (const char* t : {"Rood", "Wit", "Blauw", "Geel"}) {
            m.txtteam[0]->setText(QLatin1String(t));
            QTest::keyClick(m.txtteam[0], Qt::Key_Return);
        }
        QTest::mouseClick(m.comveldplus, Qt::LeftButton);
        QTest::mouseClick(m.comschema, Qt::LeftButton);
        QVERIFY(app->gedeeld().avond.schema());
        const QString pad = map.filePath(QStringLiteral("avond.toernooi"));
        QVERIFY(app->bewaartoernooi(pad).gelukt());

        m.mennetwerk->trigger();
        frmnetwerk* f = app->netwerkvenster();
        QVERIFY(f && f->isVisible());
        QVERIFY(!app->netwerkserver()->luistert());
        f->cmbadres->setCurrentIndex(f->cmbadres->findText(QStringLiteral("127.0.0.1")));
        const quint16 poort = vrijepoort();
        f->txtpoort->setValue(poort);
        QTest::mouseClick(f->comstarten, Qt::LeftButton);
        QVERIFY(app->netwerkserver()->luistert());
        QCOMPARE(f->basis(), QStringLiteral("http://127.0.0.1:%1").arg(poort));
        // The scoreboard, the organiser and two fields, each with its code.
        auto* veld1 = f->findChild<QLabel*>(QStringLiteral("link2"));
        QVERIFY(veld1);
        const QString code = app->netwerksite()->codes().code(1);
        QVERIFY(veld1->text().contains(QStringLiteral("/veld/1?code=") + code));
        auto* qr = f->findChild<QLabel*>(QStringLiteral("qr2"));
        QVERIFY(qr && qr->pixmap().width() >= 160);

        // The first match of field 1, sent from a phone.
        const speelschema& s = *app->gedeeld().avond.schema();
        std::size_t rij = 0;
        while (s.rijen[rij][4].trimmed() != QStringLiteral("1"))
            ++rij;
        const QByteArray form = "code=" + code.toLatin1() + "&nr=" + QByteArray::number(qulonglong(rij + 1)) +
                                "&score1=21&score2=15&id=tafel-00000001";
        const QByteArray post =
            "POST /uitslag HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
            "Connection: close\r\nContent-Length: " +
            QByteArray::number(form.size()) + "\r\n\r\n" + form;
        QCOMPARE(status(poort, post), 200);
        QCOMPARE(app->gedeeld().avond.uitslag().at(s.sleutels[rij]), (uitslag{21, 15}));
        QCOMPARE(f->grdgeschiedenis->rowCount(), 1);
        QCOMPARE(f->grdgeschiedenis->item(0, 1)->text(), QStringLiteral("Veld 1"));
        QCOMPARE(f->grdgeschiedenis->item(0, 5)->text(), QStringLiteral("21-15"));
        // Stored as the entry window stores: a line in the bound file's journal.
        const leesuitkomst<toernooi> bewaard = leestoernooimetjournaal(pad);
        QVERIFY2(bewaard.gelukt(), qPrintable(bewaard.fout()));
        QCOMPARE(bewaard->uitslag.at(s.sleutels[rij]), (uitslag{21, 15}));

        // New codes: the old link is refused at once.
        const QByteArray oud =
            "GET /veld/1?code=" + code.toLatin1() + " HTTP/1.1\r\nConnection: close\r\n\r\n";
        QCOMPARE(status(poort, oud), 200);
        QTest::mouseClick(f->comnieuwecodes, Qt::LeftButton);
        QCOMPARE(status(poort, oud), 403);
        QVERIFY(!f->findChild<QLabel*>(QStringLiteral("link2"))->text().contains(code));

        // A sheet per field.
        const QString pdf = map.filePath(QStringLiteral("velden.pdf"));
        int gevraagd = 0;
        const naadwissel<printerkiezer> kiezer(zetprinterkiezer, [&](QWidget*, QPrinter& printer) {
            ++gevraagd;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        QTest::mouseClick(f->comafdrukken, Qt::LeftButton);
        QCOMPARE(gevraagd, 1);
        QFile blad(pdf);
        QVERIFY(blad.open(QIODevice::ReadOnly));
        const QByteArray bytes = blad.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "),
                 2);

        // Pictures for the documentation, when asked for.
        if (const QString fotos = qEnvironmentVariable("WP_SCHERMAFDRUKMAP"); !fotos.isEmpty()) {
            f->grab().save(fotos + QStringLiteral("/netwerkvenster.png"));
            QFile::copy(pdf, fotos + QStringLiteral("/veldbladen.pdf"));
        }

        // A backup copied over the bound file: the next phone's result is not stored, the phone is
        // told so, and the dialog and the entry window say it.
        const QString reserve = map.filePath(QStringLiteral("reserve.toernooi"));
        QVERIFY(QFile::copy(pad, reserve));
        QVERIFY(QFile::remove(pad));
        QVERIFY(QFile::copy(reserve, pad));
        std::size_t tweede = rij + 1;
        while (s.rijen[tweede][4].trimmed() != QStringLiteral("1"))
            ++tweede;
        const QString nieuwecode = app->netwerksite()->codes().code(1);
        const QByteArray nogeen = "code=" + nieuwecode.toLatin1() +
                                  "&nr=" + QByteArray::number(qulonglong(tweede + 1)) +
                                  "&score1=3&score2=4&id=tafel-00000002";
        QCOMPARE(status(poort, "POST /uitslag HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                               "Connection: close\r\nContent-Length: " +
                                   QByteArray::number(nogeen.size()) + "\r\n\r\n" + nogeen),
                 503);
        QVERIFY2(f->lblstatus->text().contains(QStringLiteral("Niet opgeslagen: 1 uitslag")),
                 qPrintable(f->lblstatus->text()));
        QCOMPARE(f->grdgeschiedenis->item(0, 5)->text(), QStringLiteral("3-4 (niet opgeslagen)"));
        QCOMPARE(f->grdgeschiedenis->item(1, 5)->text(), QStringLiteral("21-15"));

        QTest::mouseClick(f->comstarten, Qt::LeftButton);
        QVERIFY(!app->netwerkserver()->luistert());
        QCOMPARE(status(poort, oud), 0);
        app.reset();
    }

    void herstart() { tst_frmnetwerk_herstart(map); }
};

// The program stops while the venue is served (a crash, a quit): opening the file again offers to
// serve it on the same address and port, and the phones' links still work.
void tst_frmnetwerk_herstart(QTemporaryDir& map) {
    const QString pad = map.filePath(QStringLiteral("herstart.toernooi"));
    const quint16 poort = vrijepoort();
    QString oud;
    {
        toepassing app(werkmap(map.path()));
        app.zeteinde([](int) {});
        QCOMPARE(app.start(), 0);
        menstart& m = app.hoofdvenster();
        for (const char* t : {"Rood", "Wit", "Blauw", "Geel"}) {
            m.txtteam[0]->setText(QLatin1String(t));
            QTest::keyClick(m.txtteam[0], Qt::Key_Return);
        }
        QTest::mouseClick(m.comschema, Qt::LeftButton);
        QVERIFY(app.bewaartoernooi(pad).gelukt());
        m.mennetwerk->trigger();
        frmnetwerk* f = app.netwerkvenster();
        f->cmbadres->setCurrentIndex(f->cmbadres->findText(QStringLiteral("127.0.0.1")));
        f->txtpoort->setValue(poort);
        QTest::mouseClick(f->comstarten, Qt::LeftButton);
        QVERIFY(app.netwerkserver()->luistert());
        oud = QStringLiteral("/veld/1?code=") + app.netwerksite()->codes().code(1);
        QVERIFY(leestoernooimetjournaal(pad)->zaal.bezig);
    }
    toepassing app(werkmap(map.path()));
    app.zeteinde([](int) {});
    QCOMPARE(app.start(), 0);
    {
        vragenbeantwoorder ja(true);
        app.opentoernooi(pad);
        QCOMPARE(ja.teksten.size(), 1);
        QVERIFY2(ja.teksten[0].contains(QStringLiteral("poort %1").arg(poort)), qPrintable(ja.teksten[0]));
    }
    QVERIFY(app.netwerkserver() && app.netwerkserver()->luistert());
    QCOMPARE(app.netwerkserver()->poort(), poort);
    QCOMPARE(status(poort, "GET " + oud.toLatin1() + " HTTP/1.1\r\nConnection: close\r\n\r\n"), 200);
    QCOMPARE(QStringLiteral("/veld/1?code=") + app.netwerksite()->codes().code(1), oud);
    // Stopped by hand: the next opening asks nothing.
    QTest::mouseClick(app.netwerkvenster()->comstarten, Qt::LeftButton);
    QVERIFY(!leestoernooimetjournaal(pad)->zaal.bezig);
}

QTEST_MAIN(tst_frmnetwerk)
#include "tst_frmnetwerk.moc"
