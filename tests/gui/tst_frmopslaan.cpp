/*
 * Drives the save dialog frmopslaan with simulated clicks and keys and compares the files it
 * leaves on disk, byte for byte, with bytes made by calling the writers directly. Each test builds
 * its own opzet, which owns the temporary folders, the reference bytes and the dialog. Most
 * writing tests then set a type and a name through kiesopgave, press comok and look at the target
 * folder and at the messages gathered meanwhile. The file and folder views are filled in the
 * background, so checks on their contents have to wait with the QTRY macros.
 */
#include "basis/klok.h"
#include "bestanden/resultatenbestand.h"
#include "bestanden/wedstrijdbestand.h"
#include "bestandshulp.h"
#include "frmopslaan.h"
#include "melding.h"
#include "schemaproef.h"
#include "uitvoer/csvexport.h"
#include "uitvoer/rtfexport.h"
#include "uitvoer/xlsxexport.h"
#include "vensterproef.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <algorithm>

#include <unistd.h>

using namespace wp;

namespace {
using proef::leesbytes;
using proef::schrijfbytes;

// Only the first field and the last two vary; the other four are fixed. The three rows opzet
// writes therefore differ in number and teams alone.
schemarij wedstrijd(const char* nr, const char* s1, const char* s2) {
    return {QString::fromLatin1(nr), QStringLiteral("1"),     QStringLiteral("9 :30"), QStringLiteral("A"),
            QStringLiteral("1"),     QString::fromLatin1(s1), QString::fromLatin1(s2)};
}

// A competition, a results.dat in a working directory of its own, an empty target folder, and
// the bytes the two actions write when called directly.
struct opzet {
    // Declared first and so destroyed last: the dialog is gone before its folders are removed from
    // disk.
    QTemporaryDir tmp;
    QString werk, doel;
    // Tests may change this after the dialog has been built. The dialog holds a callable that
    // copies c at the moment of the call, so the change is seen by the next save.
    competitie c;
    QByteArray wedbytes, rtfbytes;
    // Its callables capture this, so an opzet has to stay at the address where it was constructed.
    std::unique_ptr<frmopslaan> d;

    // A failed write only prints a warning and construction goes on, so the reference bytes have
    // to be checked for being non-empty before a comparison with them means anything.
    opzet() {
        werk = tmp.filePath(QStringLiteral("werk"));
        doel = tmp.filePath(QStringLiteral("doel"));
        QDir().mkpath(werk);
        QDir().mkpath(doel);
        c.aantalpoules = 1;
        // Three teams give 3 * 2 / 2 = 3 pairings, exactly the three matches written to the
        // results below.
        c.poules[0].teams =
            QStringList{QStringLiteral("Rood"), QStringLiteral("Wit"), QStringLiteral("Blauw")};
        // Has to come before the reference files: exporteerrtf is handed only the working
        // directory through kaart(), not a schedule of its own.
        const schrijfuitkomst resultaten =
            schrijfresultaten(werkmap(werk).resultaten(),
                              schematabel{wedstrijd("1", "Rood", "Wit"), wedstrijd("2", "Blauw", "Rood"),
                                          wedstrijd("3", "Wit", "Blauw")});
        if (!resultaten)
            qWarning("%s", qPrintable(resultaten.fout()));
        // The references go next to doel, not into it, because the tests list doel and expect to
        // find nothing there but what the dialog wrote.
        const QString refwed = tmp.filePath(QStringLiteral("ref.wed"));
        const QString refrtf = tmp.filePath(QStringLiteral("ref.rtf"));
        if (!bewaarwedstrijd(refwed, c) || !exporteerrtf(refrtf, kaart()))
            qWarning("reference files could not be written");
        wedbytes = leesbytes(refwed);
        rtfbytes = leesbytes(refrtf);
        d = std::make_unique<frmopslaan>([this] { return c; }, [this] { return kaart(); }, doel);
    }
    // Combines the data directory fixed at compile time by WP_DATAMAP with this fixture's own
    // working directory, so results written by one test cannot reach another.
    werkmap kaart() const { return werkmap(QStringLiteral(WP_DATAMAP), werk); }
};

// Chooses a type as the user does: an entry of the drop-down list.
void kiestype(frmopslaan& d, int index) {
    // The row in the drop-down list is also the type number, which the last check confirms. The
    // list has to be open first, since its rows have no usable position on screen before that.
    d.comfilter->showPopup();
    QAbstractItemView* v = d.comfilter->view();
    // On failure this macro returns from kiestype alone: the helper has to return void, and the
    // calling test runs on to its own next check.
    QTRY_VERIFY(v->isVisible());
    const QModelIndex i = v->model()->index(index, 0);
    // Item views receive the mouse on their viewport, and visualRect is expressed in the
    // viewport's coordinates, so the click has to go there and not to the view itself.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(i).center());
    // Waits for the list to close, because an open popup would catch the mouse and key events the
    // test sends next.
    QTRY_VERIFY(!v->isVisible());
    QCOMPARE(d.type(), index);
}

// A type of 0 or higher picks that row; a negative one stands for free text in the type box. The
// name is put in last and at once, without key events.
void kiesopgave(frmopslaan& d, int type, const QString& naam) {
    if (type >= 0) {
        kiestype(d, type);
    } else {
        // A text typed into the type box selects no type.
        d.comfilter->lineEdit()->selectAll();
        // The keys replace the selected text. Without the selection they would be added to the
        // current entry's text instead.
        QTest::keyClicks(d.comfilter->lineEdit(), QStringLiteral("*.txt"));
        QCOMPARE(d.type(), -1);
    }
    d.txtfile->setText(naam);
}

// The names File1 shows, sorted.
QStringList getoond(const frmopslaan& d) {
    // Gives the rows present at this moment. The model reads folders in the background, so callers
    // repeat the call with QTRY_COMPARE until the expected list appears.
    QStringList uit;
    const QFileSystemModel* m = d.bestandsmodel();
    for (int r = 0; r < m->rowCount(d.File1->rootIndex()); ++r)
        uit << m->fileName(m->index(r, 0, d.File1->rootIndex()));
    // This sort is case sensitive, so capitals come first: "C.WED" precedes "b.wed". Expected
    // lists have to be written in that order.
    uit.sort();
    return uit;
}
} // namespace

// Qt Test runs the private slots one by one; a slot whose name ends in _data fills the table for
// the slot of the same name, which then runs once per row. Expected file contents come from the
// writers themselves, so a change in a format needs no change here, while a change in the rules
// for names, types and folders does.
class tst_frmopslaan : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opbouw() {
        opzet o;
        frmopslaan& d = *o.d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Opslaan als"));
        QVERIFY(!d.isModal());
        QCOMPARE(d.minimumSize(), d.maximumSize());
        // The order of these entries is a contract: the tests pass the row numbers 0 to 5 as
        // types, so inserting an entry in the middle shifts every later number.
        QCOMPARE(d.comfilter->count(), 6);
        QCOMPARE(d.comfilter->itemText(0), QStringLiteral("TAVO wedstrijd (*.wed)"));
        QCOMPARE(d.comfilter->itemText(1), QStringLiteral("Rich text format (*.rtf)"));
        QCOMPARE(d.comfilter->itemText(2), QStringLiteral("Alle bestanden (*.*  )"));
        QCOMPARE(d.comfilter->itemText(3), QStringLiteral("TAVO toernooi (*.toernooi)"));
        QCOMPARE(d.comfilter->itemText(4), QStringLiteral("CSV (*.csv)"));
        QCOMPARE(d.comfilter->itemText(5), QStringLiteral("Excel-werkmap (*.xlsx)"));
        QCOMPARE(d.comfilter->currentIndex(), 0);
        QCOMPARE(d.type(), 0);
        QCOMPARE(d.patroon(), QStringList{QStringLiteral("*.wed")});
        QCOMPARE(d.huidigemap(), o.doel);
        QCOMPARE(d.comok->text(), QStringLiteral("OK"));
        QCOMPARE(d.comannuleren->text(), QStringLiteral("Annuleren"));
        QVERIFY(d.txtfile->text().isEmpty());
        // The order in this list matters: focusvolgorde receives it as the expected tab order, in
        // which "Annuleren" precedes "OK".
        const QList<QWidget*> besturingen{d.txtfile,   d.File1,        d.Dir1, d.comfilter,
                                          d.chkcsvruw, d.comannuleren, d.comok};
        QCOMPARE(d.chkcsvruw->text(), QStringLiteral("CSV: namen precies zoals getypt, ook formules"));
        proef::binnen(&d, besturingen);
        proef::geenoverlap(besturingen);
        proef::focusvolgorde(besturingen);
        // The name above the two lists, the file list left of the folder list, the type below
        // them, the buttons at the bottom with "OK" on the right.
        QVERIFY(d.txtfile->geometry().bottom() < d.File1->y());
        QVERIFY(d.File1->geometry().right() < d.Dir1->x());
        QVERIFY(d.Dir1->geometry().bottom() < d.comfilter->y());
        QVERIFY(d.comfilter->geometry().bottom() < d.comok->y());
        QVERIFY(d.comannuleren->x() < d.comok->x());
    }

    // The current folder stands open and in view once the tree has read its folders, and its full
    // path stands above the lists; after choosing another folder, that one.
    void mapinbeeld() {
        opzet o;
        frmopslaan& d = *o.d;
        // The folder tree has a model of its own, separate from bestandsmodel(), so an index from
        // one is not valid in the other.
        auto* mappen = qobject_cast<QFileSystemModel*>(d.Dir1->model());
        QVERIFY(mappen);
        // Attached before the event loop first runs, so that loads reported by the model's
        // background thread are recorded from the start.
        QSignalSpy gelezen(mappen, &QFileSystemModel::directoryLoaded);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Searches every recorded signal, because folders may finish loading in any order. The
        // first argument of directoryLoaded is the path.
        auto ingelezen = [&](const QString& pad) {
            for (const QList<QVariant>& s : gelezen)
                if (s.at(0).toString() == pad)
                    return true;
            return false;
        };
        // Rows still shift while folders are being filled in, so the position is judged only after
        // both the root and the target have been read.
        QTRY_VERIFY(ingelezen(QDir::rootPath()) && ingelezen(o.doel));
        // The whole row has to lie inside the viewport; a partly visible one fails. A row under a
        // collapsed parent has a null rectangle, which contains() rejects too.
        auto inbeeld = [&](const QString& pad) {
            const QModelIndex i = mappen->index(pad);
            return d.Dir1->currentIndex() == i && d.Dir1->viewport()->rect().contains(d.Dir1->visualRect(i));
        };
        QTRY_VERIFY(inbeeld(o.doel));
        // This is the parent of doel: it has to be open for the row of doel to exist on screen at
        // all.
        QVERIFY(d.Dir1->isExpanded(mappen->index(o.tmp.path())));
        QCOMPARE(d.lblmap->toolTip(), QDir::toNativeSeparators(o.doel));
        QCOMPARE(d.lblmap->text(), QDir::toNativeSeparators(o.doel));
        QVERIFY(d.lblmap->geometry().bottom() < d.txtfile->y());
        proef::binnen(&d, {d.lblmap});

        QVERIFY(d.zetmap(o.werk));
        QTRY_VERIFY(ingelezen(o.werk));
        QTRY_VERIFY(inbeeld(o.werk));
        QCOMPARE(d.lblmap->text(), QDir::toNativeSeparators(o.werk));
    }

    // Type -1 means free text in the type box. In these rows a known extension decides, in
    // capitals or not; otherwise the selected type does; if neither names a format, nothing is
    // written.
    void schrijven_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("verwacht"); // "wed", "rtf" or nothing written
        QTest::newRow("wed zonder extensie") << 0 << QStringLiteral("toernooi") << QStringLiteral("wed");
        QTest::newRow("rtf zonder extensie") << 1 << QStringLiteral("schema") << QStringLiteral("rtf");
        QTest::newRow("alle, .rtf") << 2 << QStringLiteral("uitslag.rtf") << QStringLiteral("rtf");
        QTest::newRow("alle, .wed") << 2 << QStringLiteral("uitslag.wed") << QStringLiteral("wed");
        // Type 2 has no format of its own and ".txt" names none, so nothing is left to decide. One
        // row further the same name is saved, because type 0 supplies the format.
        QTest::newRow("alle, .txt") << 2 << QStringLiteral("uitslag.txt") << QString();
        QTest::newRow("wed-type, .txt") << 0 << QStringLiteral("uitslag.txt") << QStringLiteral("wed");
        QTest::newRow("rtf-type, .RTF") << 1 << QStringLiteral("UITSLAG.RTF") << QStringLiteral("rtf");
        QTest::newRow("wed-type, .Wed") << 0 << QStringLiteral("uitslag.Wed") << QStringLiteral("wed");
        // Typed extension against the selected type: the extension alone decides, one file once.
        QTest::newRow("wed-type, .rtf") << 0 << QStringLiteral("uitslag.rtf") << QStringLiteral("rtf");
        QTest::newRow("rtf-type, .wed") << 1 << QStringLiteral("uitslag.wed") << QStringLiteral("wed");
        QTest::newRow("wed-type, .RTF") << 0 << QStringLiteral("UITSLAG.RTF") << QStringLiteral("rtf");
        QTest::newRow("rtf-type, .Wed") << 1 << QStringLiteral("uitslag.Wed") << QStringLiteral("wed");
        QTest::newRow("getypt filter, geen extensie") << -1 << QStringLiteral("toernooi") << QString();
        QTest::newRow("getypt filter, .rtf") << -1 << QStringLiteral("toernooi.rtf") << QStringLiteral("rtf");
        // The part after the dot, "1", is no known extension, so type 1 decides and the name stays
        // "ronde.1".
        QTest::newRow("punt in de naam") << 1 << QStringLiteral("ronde.1") << QStringLiteral("rtf");
    }
    void schrijven() {
        QFETCH(int, type);
        QFETCH(QString, naam);
        QFETCH(QString, verwacht);
        opzet o;
        frmopslaan& d = *o.d;
        // Two empty byte arrays compare equal, so a failed reference would otherwise let the
        // comparison at the end pass.
        QVERIFY(!o.wedbytes.isEmpty() && !o.rtfbytes.isEmpty());
        meldingenverzamelaar meldingen;
        d.show();
        kiesopgave(d, type, naam);
        QTest::mouseClick(d.comok, Qt::LeftButton);
        QVERIFY(d.isHidden());
        QCOMPARE(meldingen.teksten, QStringList());
        // Hidden files are listed too, so a temporary file left behind under a dotted name would
        // show up.
        const QStringList inhoud = QDir(o.doel).entryList(QDir::Files | QDir::Hidden);
        // With no format to write, the dialog still closes and stays silent; the checks above have
        // already covered both.
        if (verwacht.isEmpty()) {
            QCOMPARE(inhoud, QStringList());
            return;
        }
        // Exactly the typed name, no extension added, and exactly one action's bytes.
        QCOMPARE(inhoud, QStringList{naam});
        QCOMPARE(leesbytes(QDir(o.doel).filePath(naam)),
                 verwacht == QLatin1String("wed") ? o.wedbytes : o.rtfbytes);
    }

    // The CSV type writes the schedule with its results, exactly the bytes of the CSV writer, at
    // the typed name with ".csv" added when it has no extension.
    void csv_data() {
        // Unlike the .wed and .rtf rows of schrijven, a bare name gets an extension here, so the
        // expected file name has its own column: "schema" becomes "schema.csv", while "schema.txt"
        // stays as typed.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("bestand");
        QTest::newRow("csv zonder extensie") << 4 << QStringLiteral("schema") << QStringLiteral("schema.csv");
        QTest::newRow("csv, .txt") << 4 << QStringLiteral("schema.txt") << QStringLiteral("schema.txt");
        QTest::newRow("alle, .csv") << 2 << QStringLiteral("uitslag.csv") << QStringLiteral("uitslag.csv");
        QTest::newRow("wed-type, .CSV")
            << 0 << QStringLiteral("UITSLAG.CSV") << QStringLiteral("UITSLAG.CSV");
        // The name "ruw" is also the switch: csv() ticks the check box for this row alone, so
        // renaming it turns the row into a repeat of the first.
        QTest::newRow("csv, namen zoals getypt") << 4 << QStringLiteral("ruw") << QStringLiteral("ruw.csv");
    }
    void csv() {
        QFETCH(int, type);
        QFETCH(QString, naam);
        QFETCH(QString, bestand);
        opzet o;
        // The names are picked to strain the format: one holds a semicolon, one holds quotes, and
        // one starts with "=" and contains a line break.
        const speelschema s = proef::maakschema(
            {{QStringLiteral("a;b"), QStringLiteral("\"c\""), QStringLiteral("=regel\r\nbreuk")}},
            {{1, 1, 2, 1, QStringLiteral("9:30")}, {1, 3, 1, 2, QStringLiteral("9:30")}});
        // Only the second match has a score, so the file covers both a played and an unplayed
        // match.
        const uitslagen u{{s.sleutels[1], {21, 15}}};
        // Captures s and u by reference, so "OK" has to be pressed while both are still in scope.
        o.d->zetcsvbewaarder(
            [&](const QString& pad, csvvorm vorm) { return schrijfschemacsv(pad, s, u, vorm); });
        meldingenverzamelaar meldingen;
        o.d->show();
        // Off until the user ticks it: a name that starts like a formula is guarded.
        QVERIFY(!o.d->chkcsvruw->isChecked());
        const bool ruw = naam == QLatin1String("ruw");
        if (ruw)
            QTest::mouseClick(o.d->chkcsvruw, Qt::LeftButton);
        kiesopgave(*o.d, type, naam);
        QTest::mouseClick(o.d->comok, Qt::LeftButton);
        QCOMPARE(meldingen.teksten, QStringList());
        QCOMPARE(QDir(o.doel).entryList(QDir::Files | QDir::Hidden), QStringList{bestand});
        // schrijfschemacsv wrote the file and schemacsv gives the expected bytes from the same
        // data, in the form that belongs to the state of the check box.
        QCOMPARE(leesbytes(QDir(o.doel).filePath(bestand)),
                 schemacsv(s, u, ruw ? csvvorm::ruw : csvvorm::beschermd));
        // Looks for the guard itself: an apostrophe between the opening quote and the "=". Without
        // this the test would also pass if both forms produced the same bytes.
        QCOMPARE(leesbytes(QDir(o.doel).filePath(bestand)).contains("\"'=regel"), !ruw);
    }

    // The workbook type writes the workbook's bytes at the typed name, ".xlsx" added.
    void werkmap() {
        // Within this class the slot's name hides the type werkmap, so a test that needs the type
        // has to qualify it.
        opzet o;
        const speelschema s = proef::maakschema({{QStringLiteral("Rood"), QStringLiteral("Wit")}},
                                                {{1, 1, 2, 1, QStringLiteral("9:30")}});
        // The workbook is produced twice, once on "OK" and once for the comparison. A fixed date
        // keeps a run across midnight from giving the two different dates.
        const naadwissel<datumbron> dag(zetdatumbron, [] { return QDate(2027, 1, 5); });
        o.d->zetexcelbewaarder([&](const QString& pad) { return schrijfexcel(pad, s, {}, {}); });
        meldingenverzamelaar meldingen;
        o.d->show();
        kiesopgave(*o.d, 5, QStringLiteral("avond"));
        QCOMPARE(o.d->patroon(), QStringList{QStringLiteral("*.xlsx")});
        QTest::mouseClick(o.d->comok, Qt::LeftButton);
        QCOMPARE(meldingen.teksten, QStringList());
        QCOMPARE(QDir(o.doel).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("avond.xlsx")});
        QCOMPARE(leesbytes(QDir(o.doel).filePath(QStringLiteral("avond.xlsx"))), *excelbytes(s, {}, {}));
    }

    // A full path typed in the name box is the file, whatever folder is shown; Enter in the name
    // box saves like "OK".
    void volledigpadenenter() {
        opzet o;
        frmopslaan& d = *o.d;
        meldingenverzamelaar meldingen;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Lies in werk while the dialog shows doel, so a save that looked only at the shown folder
        // would end up in the wrong place.
        const QString pad = QDir(o.werk).filePath(QStringLiteral("elders.wed"));
        d.txtfile->setFocus();
        QTest::keyClicks(d.txtfile, pad);
        QTest::keyClick(d.txtfile, Qt::Key_Return);
        QVERIFY(d.isHidden());
        QCOMPARE(meldingen.teksten, QStringList());
        QCOMPARE(leesbytes(pad), o.wedbytes);
        QVERIFY(QDir(o.doel).isEmpty());
    }

    // Enter in the folder tree enters the folder, in the file list takes the file's name; neither
    // saves nor closes the dialog.
    void enterinlijsten() {
        opzet o;
        frmopslaan& d = *o.d;
        // The content "x" is a marker: if Enter saved over the file, the later read would show it.
        schrijfbytes(QDir(o.doel).filePath(QStringLiteral("oud.wed")), "x");
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTRY_COMPARE(getoond(d), QStringList{QStringLiteral("oud.wed")});
        d.File1->setFocus();
        d.File1->setCurrentIndex(d.bestandsmodel()->index(QDir(o.doel).filePath(QStringLiteral("oud.wed"))));
        // Making the row current may already have filled in the name, as an arrow key does, so the
        // box is emptied to let Enter alone account for it.
        d.txtfile->clear();
        QTest::keyClick(d.File1, Qt::Key_Return);
        QVERIFY(d.isVisible());
        QCOMPARE(d.txtfile->text(), QStringLiteral("oud.wed"));
        QCOMPARE(leesbytes(QDir(o.doel).filePath(QStringLiteral("oud.wed"))), QByteArray("x"));

        auto* mappen = qobject_cast<QFileSystemModel*>(d.Dir1->model());
        d.Dir1->setFocus();
        d.Dir1->setCurrentIndex(mappen->index(o.werk));
        QTest::keyClick(d.Dir1, Qt::Key_Return);
        QVERIFY(d.isVisible());
        QCOMPARE(d.huidigemap(), o.werk);
        // The name box still holds "oud.wed", so a save triggered by this Enter would have created
        // that file here.
        QCOMPARE(QDir(o.werk).entryList(QDir::Files), QStringList{QStringLiteral("results.dat")});
    }

    // An empty name counts as nothing to save: "OK" closes the dialog without writing a file and
    // without a message.
    void legenaam() {
        opzet o;
        meldingenverzamelaar meldingen;
        o.d->show();
        QTest::mouseClick(o.d->comok, Qt::LeftButton);
        QVERIFY(o.d->isHidden());
        QVERIFY(QDir(o.doel).isEmpty());
        QVERIFY(meldingen.teksten.isEmpty());
    }

    void annuleren() {
        opzet o;
        o.d->show();
        // The name is one "OK" would save, so the empty folder afterwards is due to the cancel
        // button.
        o.d->txtfile->setText(QStringLiteral("toernooi.wed"));
        QTest::mouseClick(o.d->comannuleren, Qt::LeftButton);
        QVERIFY(o.d->isHidden());
        QVERIFY(QDir(o.doel).isEmpty());
    }

    // The competition and schedule are read when "OK" is pressed, not when the dialog opened.
    void toestandbijok() {
        opzet o;
        o.d->show();
        o.d->txtfile->setText(QStringLiteral("later.wed"));
        // Changes the fixture's competition after the dialog is on screen; a copy taken at opening
        // would lack the fourth team.
        o.c.poules[0].teams.append(QStringLiteral("Groen"));
        QTest::mouseClick(o.d->comok, Qt::LeftButton);
        const QString ref = o.tmp.filePath(QStringLiteral("later-ref.wed"));
        QVERIFY(bewaarwedstrijd(ref, o.c).gelukt());
        QCOMPARE(leesbytes(QDir(o.doel).filePath(QStringLiteral("later.wed"))), leesbytes(ref));
        // Shows that the fourth team really alters the file. If it did not, the comparison above
        // would hold for the old competition too.
        QVERIFY(leesbytes(ref) != o.wedbytes);
    }

    void bestandenlijst() {
        opzet o;
        frmopslaan& d = *o.d;
        // Covers lower case, capitals, a foreign extension and no extension at all.
        for (const char* n : {"a.rtf", "b.wed", "C.WED", "d.txt", "e"})
            schrijfbytes(QDir(o.doel).filePath(QString::fromLatin1(n)), "x");
        QDir(o.doel).mkdir(QStringLiteral("map.wed")); // folders never show in the file list
        d.show();
        // "C.WED" is listed for the pattern "*.wed", so the filter ignores case.
        QTRY_COMPARE(getoond(d), (QStringList{QStringLiteral("C.WED"), QStringLiteral("b.wed")}));
        kiestype(d, 1);
        QCOMPARE(d.patroon(), QStringList{QStringLiteral("*.rtf")});
        QTRY_COMPARE(getoond(d), QStringList{QStringLiteral("a.rtf")});

        // Clicking the file puts its name into txtfile, so "OK" overwrites it.
        const QModelIndex i = d.bestandsmodel()->index(QDir(o.doel).filePath(QStringLiteral("a.rtf")));
        QTest::mouseClick(d.File1->viewport(), Qt::LeftButton, {}, d.File1->visualRect(i).center());
        QCOMPARE(d.txtfile->text(), QStringLiteral("a.rtf"));
        QTest::mouseClick(d.comok, Qt::LeftButton);
        QCOMPARE(leesbytes(QDir(o.doel).filePath(QStringLiteral("a.rtf"))), o.rtfbytes);

        d.show();
        kiestype(d, 2);
        // "e" has no dot and is still listed, because the pattern behind this entry is "*" and not
        // the "*.*" of its caption.
        QTRY_COMPARE(getoond(d),
                     (QStringList{QStringLiteral("C.WED"), QStringLiteral("a.rtf"), QStringLiteral("b.wed"),
                                  QStringLiteral("d.txt"), QStringLiteral("e")}));
        // Typed text leaves the pattern as it was.
        kiesopgave(d, -1, QString());
        // The type is now -1, yet the pattern of type 2 still applies: the two can differ after
        // free text.
        QCOMPARE(d.patroon(), QStringList{QStringLiteral("*")});
    }

    // Every click on a file puts its name back, also a click on the file that is already current
    // after the name was typed over.
    void zelfdebestandopnieuwgeklikt() {
        opzet o;
        frmopslaan& d = *o.d;
        schrijfbytes(QDir(o.doel).filePath(QStringLiteral("oud.wed")), "x");
        d.show();
        QTRY_COMPARE(getoond(d), QStringList{QStringLiteral("oud.wed")});
        const QModelIndex i = d.bestandsmodel()->index(QDir(o.doel).filePath(QStringLiteral("oud.wed")));
        QTest::mouseClick(d.File1->viewport(), Qt::LeftButton, {}, d.File1->visualRect(i).center());
        QCOMPARE(d.txtfile->text(), QStringLiteral("oud.wed"));
        d.txtfile->setText(QStringLiteral("nieuw.wed"));
        // The row is already current, so the selection model reports no change; only the click
        // itself can bring the name back.
        QTest::mouseClick(d.File1->viewport(), Qt::LeftButton, {}, d.File1->visualRect(i).center());
        QCOMPARE(d.txtfile->text(), QStringLiteral("oud.wed"));
    }

    // Tabbing into the file list picks no file: the typed name stays. An arrow key then picks one.
    void tabnaarbestandenlijst() {
        opzet o;
        frmopslaan& d = *o.d;
        schrijfbytes(QDir(o.doel).filePath(QStringLiteral("a.wed")), "x");
        schrijfbytes(QDir(o.doel).filePath(QStringLiteral("b.wed")), "x");
        d.show();
        // Tab moves the focus only within an active window, so being exposed is not enough here.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QTRY_COMPARE(getoond(d), (QStringList{QStringLiteral("a.wed"), QStringLiteral("b.wed")}));
        d.txtfile->setFocus();
        QTest::keyClicks(d.txtfile, QStringLiteral("nieuw.wed"));
        QTest::keyClick(d.txtfile, Qt::Key_Tab);
        QTRY_VERIFY(d.File1->hasFocus());
        // Qt's item views make a row current by themselves when they first get the focus, and that
        // must not count as a choice.
        QCOMPARE(d.txtfile->text(), QStringLiteral("nieuw.wed"));
        QTest::keyClick(d.File1, Qt::Key_Down);
        // Which row the arrow reaches is left open; the name box only has to agree with the
        // current row.
        const QString gekozen = d.bestandsmodel()->fileName(d.File1->currentIndex());
        QVERIFY(gekozen.endsWith(QLatin1String(".wed")));
        QCOMPARE(d.txtfile->text(), gekozen);
    }

    void mapkiezenenbewaren() {
        opzet o;
        frmopslaan& d = *o.d;
        const QString sub = QDir(o.doel).filePath(QStringLiteral("sub"));
        QVERIFY(QDir().mkpath(sub));
        schrijfbytes(QDir(sub).filePath(QStringLiteral("oud.rtf")), "x");
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // A click on the folder in Dir1 enters it.
        auto* mappen = qobject_cast<QFileSystemModel*>(d.Dir1->model());
        QVERIFY(mappen);
        QModelIndex m;
        // Looks the index up again on every attempt: it is invalid until the model knows the
        // folder, and the row's rectangle stays empty until its parents are open.
        QTRY_VERIFY((m = mappen->index(sub)).isValid() && !d.Dir1->visualRect(m).isEmpty());
        // The tree shows the whole system's temporary folder, whose other entries come and go while
        // the test runs (other tests write there) and move the rows: the click is aimed at the row
        // as laid out just before it, and made again if a change moved the row in between.
        const auto klik = [&] {
            d.Dir1->scrollTo(m);
            QCoreApplication::processEvents();
            QTest::mouseClick(d.Dir1->viewport(), Qt::LeftButton, {}, d.Dir1->visualRect(m).center());
            return d.huidigemap() == sub;
        };
        // QTRY_VERIFY may evaluate its expression more than once, so klik has to be repeatable:
        // another click on sub leaves it the current folder.
        QTRY_VERIFY(klik());

        kiestype(d, 1);
        QTRY_COMPARE(getoond(d), QStringList{QStringLiteral("oud.rtf")});
        d.txtfile->setText(QStringLiteral("nieuw"));
        QTest::mouseClick(d.comok, Qt::LeftButton);
        // Written into sub under the bare name, in the format of type 1.
        QCOMPARE(leesbytes(QDir(sub).filePath(QStringLiteral("nieuw"))), o.rtfbytes);

        // Shown again: folder, type and name as they were left.
        d.show();
        QCOMPARE(d.huidigemap(), sub);
        QCOMPARE(d.type(), 1);
        QCOMPARE(d.comfilter->currentText(), QStringLiteral("Rich text format (*.rtf)"));
        QCOMPARE(d.patroon(), QStringList{QStringLiteral("*.rtf")});
        QCOMPARE(d.txtfile->text(), QStringLiteral("nieuw"));
        QCOMPARE(d.File1->rootIndex(), d.bestandsmodel()->index(sub));
    }

    void onleesbaremap() {
        opzet o;
        frmopslaan& d = *o.d;
        meldingenverzamelaar meldingen;
        // A refused folder makes zetmap return false with one message that names the path, and the
        // previous folder stays current.
        const QString weg = QDir(o.doel).filePath(QStringLiteral("bestaatniet"));
        QVERIFY(!d.zetmap(weg));
        QCOMPARE(meldingen.teksten.size(), 1);
        QVERIFY(meldingen.teksten[0].contains(weg));
        QCOMPARE(d.huidigemap(), o.doel);

        const QString dicht = QDir(o.doel).filePath(QStringLiteral("dicht"));
        QVERIFY(QDir().mkpath(dicht));
        // An empty set of permissions denies even the owner reading and entering the folder.
        QFile::setPermissions(dicht, QFileDevice::Permissions());
        // The superuser is not held back by permissions, so for that user the refusal cannot be
        // tested.
        if (geteuid() != 0) {
            QVERIFY(!d.zetmap(dicht));
            QCOMPARE(meldingen.teksten.size(), 2);
            QCOMPARE(d.huidigemap(), o.doel);
        }
        // Restored both for the successful zetmap below and so that the temporary folder can be
        // cleaned up.
        QFile::setPermissions(dicht,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The lists stay usable.
        QVERIFY(d.zetmap(dicht));
        QCOMPARE(d.huidigemap(), dicht);
    }

    // Two causes for each format: a path through a folder that does not exist, and a name already
    // taken by a folder.
    void schrijffouten_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("naam");
        QTest::newRow("map bestaat niet, wed") << 0 << QStringLiteral("geen/toernooi.wed");
        QTest::newRow("map bestaat niet, rtf") << 1 << QStringLiteral("geen/schema.rtf");
        QTest::newRow("naam is een map, wed") << 0 << QStringLiteral("sub");
        QTest::newRow("naam is een map, rtf") << 1 << QStringLiteral("sub");
    }
    void schrijffouten() {
        QFETCH(int, type);
        QFETCH(QString, naam);
        opzet o;
        // Made for all rows, also those that do not use it, so the listing at the end is the same
        // for each.
        QVERIFY(QDir(o.doel).mkdir(QStringLiteral("sub")));
        meldingenverzamelaar meldingen;
        o.d->show();
        kiesopgave(*o.d, type, naam);
        QTest::mouseClick(o.d->comok, Qt::LeftButton);
        QCOMPARE(meldingen.teksten.size(), 1);
        QVERIFY2(meldingen.teksten[0].contains(QDir(o.doel).filePath(naam)),
                 qPrintable(meldingen.teksten[0]));
        // Every kind of entry is listed, so neither a folder "geen" created on the way nor a
        // leftover temporary file goes unnoticed.
        QCOMPARE(QDir(o.doel).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("sub")});
        QVERIFY(QDir(QDir(o.doel).filePath(QStringLiteral("sub"))).isEmpty());
    }

    void alleenlezenmap() {
        if (geteuid() == 0)
            QSKIP("permissions do not stop the superuser");
        opzet o;
        const QString oud = QDir(o.doel).filePath(QStringLiteral("oud.wed"));
        schrijfbytes(oud, "oude inhoud");
        // Blocks both ways of replacing the file: no new file can be created in the folder, and
        // the next line stops writing into the old one. The file has to exist before this.
        QFile::setPermissions(o.doel, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(oud, QFileDevice::ReadOwner);
        meldingenverzamelaar meldingen;
        o.d->show();
        o.d->txtfile->setText(QStringLiteral("oud.wed"));
        QTest::mouseClick(o.d->comok, Qt::LeftButton);
        QCOMPARE(meldingen.teksten.size(), 1);
        QCOMPARE(leesbytes(oud), QByteArray("oude inhoud"));
        // Without write permission on the folder, tmp could not delete oud.wed when o is
        // destroyed.
        QFile::setPermissions(o.doel,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
};

// Supplies main with a QApplication. The .moc file is included below because the class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_frmopslaan)
#include "tst_frmopslaan.moc"
