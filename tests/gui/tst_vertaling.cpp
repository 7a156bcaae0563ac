// Qt's Dutch texts: found in Qt's translations folder and installed, so a standard dialog speaks
// Dutch; a folder without them leaves English and is no error.
#include "vertaling.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace wp;

class tst_vertaling : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void geinstalleerdevertalingwordtgeladen() {
        const QString map = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!QFile::exists(map + QStringLiteral("/qtbase_nl.qm")))
            QSKIP("qtbase_nl.qm is not installed here (Debian package qt6-translations-l10n)");
        QTranslator* vertaler = laadqtvertaling();
        QVERIFY(vertaler);
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Zoeken in:"));

        // Qt's own file dialog, as "Op&vragen" shows it where no desktop dialog takes over.
        QFileDialog d;
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.setFileMode(QFileDialog::ExistingFile);
        const QLabel* zoeken = d.findChild<QLabel*>(QStringLiteral("lookInLabel"));
        QVERIFY(zoeken);
        QCOMPARE(zoeken->text(), QStringLiteral("Zoeken in:"));
        const auto* knoppen = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QVERIFY(knoppen);
        QCOMPARE(knoppen->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annuleren"));

        QCoreApplication::removeTranslator(vertaler);
        delete vertaler;
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    }

    void ontbrekendevertalingisgeenfout() {
        QTemporaryDir leeg;
        QVERIFY(leeg.isValid());
        QVERIFY(!laadqtvertaling(leeg.path()));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    }
};

QTEST_MAIN(tst_vertaling)
#include "tst_vertaling.moc"
