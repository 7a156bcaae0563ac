#include "frmopslaan.h"

#include "melding.h"
#include "rtfexport.h"
#include "twips.h"
#include "wedstrijdbestand.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTreeView>

namespace wp {

opslaanactie kiesactie(const QString& naam, int type) {
    const QString ext = extensie(naam).toLower();
    if (ext == QLatin1String("rtf"))
        return opslaanactie::exporteren;
    if (ext == QLatin1String("wed"))
        return opslaanactie::bewaren;
    if (type == 0)
        return opslaanactie::bewaren;
    if (type == 1)
        return opslaanactie::exporteren;
    return opslaanactie::geen;
}

QStringList bestandspatroon(const QString& typetekst) {
    QString patroon = QStringLiteral("*.") + typetekst.right(4).left(3);
    while (patroon.endsWith(QLatin1Char(' ')))
        patroon.chop(1);
    // "*.*" would need a dot in the name; the system's file list shows every file for it.
    if (patroon == QLatin1String("*.*"))
        return {QStringLiteral("*")};
    return {patroon};
}

QString doelpad(const QString& map, const QString& naam) {
    if (map.endsWith(QLatin1Char('/')) || map.endsWith(QLatin1Char('\\')))
        return map + naam;
    return map + QLatin1Char('/') + naam;
}

namespace {
bool leesbaar(const QString& pad) {
    const QFileInfo f(pad);
    return f.isDir() && f.isReadable() && f.isExecutable();
}
} // namespace

frmopslaan::frmopslaan(wedstrijdfunctie w, werkmapfunctie m, const QString& beginmap, QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), wedstrijd(std::move(w)),
      werkmapbron(std::move(m)) {
    setObjectName(QStringLiteral("frmopslaan"));
    setWindowTitle(QStringLiteral("Opslaan als"));
    setModal(false);
    setFixedSize(twipsnaarpixels(5085), twipsnaarpixels(4230));
    move(twipsnaarpixels(2250), twipsnaarpixels(1500));

    // Created in focus order: name, files, folders, type, then the buttons left to right.
    txtfile = new QLineEdit(this);
    txtfile->setObjectName(QStringLiteral("txtfile"));
    plaats(txtfile, 480, 360, 4095, 285);

    bestanden = new QFileSystemModel(this);
    bestanden->setFilter(QDir::Files);
    bestanden->setNameFilterDisables(false); // hide what does not match, as a file list does
    bestanden->setNameFilters({QStringLiteral("*.wed")});
    File1 = new QListView(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setModel(bestanden);
    File1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    File1->setSelectionMode(QAbstractItemView::SingleSelection);
    plaats(File1, 480, 720, 2175, 1785);

    // The folders of the whole tree, the current one opened and selected: the folder list shows
    // where the user is and lets him go up or down with one click.
    mappen = new QFileSystemModel(this);
    mappen->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    mappen->setRootPath(QDir::rootPath());
    Dir1 = new QTreeView(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setModel(mappen);
    Dir1->setRootIndex(mappen->index(QDir::rootPath()));
    for (int k = 1; k < mappen->columnCount(); ++k)
        Dir1->hideColumn(k);
    Dir1->setHeaderHidden(true);
    Dir1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Dir1->setSelectionMode(QAbstractItemView::SingleSelection);
    Dir1->setIndentation(8);
    plaats(Dir1, 2760, 720, 1815, 1830);

    comfilter = new QComboBox(this);
    comfilter->setObjectName(QStringLiteral("comfilter"));
    comfilter->setEditable(true);
    comfilter->setInsertPolicy(QComboBox::NoInsert);
    comfilter->addItems({QStringLiteral("TAVO wedstrijd (*.wed)"), QStringLiteral("Rich text format (*.rtf)"),
                         QStringLiteral("Alle bestanden (*.*  )")});
    comfilter->setCurrentIndex(0);
    plaats(comfilter, 480, 3000, 4095, 300);

    comannuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    comannuleren->setObjectName(QStringLiteral("comannuleren"));
    comannuleren->setAutoDefault(false);
    plaats(comannuleren, 480, 3480, 1935, 375);
    comok = new QPushButton(QStringLiteral("OK"), this);
    comok->setObjectName(QStringLiteral("comok"));
    comok->setAutoDefault(false);
    plaats(comok, 2640, 3480, 1935, 375);

    connect(comfilter, &QComboBox::activated, this, &frmopslaan::kiestype);
    // Typed text is no type: the pattern stays and only a typed extension decides "OK".
    connect(comfilter->lineEdit(), &QLineEdit::textEdited, this, [this] { gekozentype = -1; });
    connect(Dir1, &QTreeView::clicked, this, &frmopslaan::mapgekozen);
    connect(Dir1, &QTreeView::activated, this, &frmopslaan::mapgekozen);
    // A file the user picks (click or arrow keys) selects it; the current index alone also moves
    // when the list merely takes the focus, and that must not replace a typed name.
    connect(File1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& gekozen) {
                if (const QModelIndexList i = gekozen.indexes(); !i.isEmpty())
                    bestandgekozen(i.first());
            });
    // A click on the file that is already selected changes nothing in the selection model, yet
    // must put its name back over a name typed since.
    connect(File1, &QListView::clicked, this, &frmopslaan::bestandgekozen);
    connect(comannuleren, &QPushButton::clicked, this, &QWidget::hide);
    connect(comok, &QPushButton::clicked, this, &frmopslaan::ok);

    const QString begin = beginmap.isEmpty() ? QDir::currentPath() : beginmap;
    if (!zetmap(begin))
        zetmap(QDir::homePath());
}

bool frmopslaan::zetmap(const QString& pad) {
    const QString schoon = QDir::cleanPath(QFileInfo(pad).absoluteFilePath());
    if (!leesbaar(schoon)) {
        toonmelding(
            this, QStringLiteral("De map %1 kan niet gelezen worden.").arg(QDir::toNativeSeparators(schoon)));
        return false;
    }
    map = schoon;
    File1->clearSelection();
    File1->setRootIndex(bestanden->setRootPath(map));
    const QModelIndex m = mappen->index(map);
    for (QModelIndex ouder = m.parent(); ouder.isValid(); ouder = ouder.parent())
        Dir1->expand(ouder);
    Dir1->expand(m);
    Dir1->setCurrentIndex(m);
    Dir1->scrollTo(m);
    return true;
}

QStringList frmopslaan::patroon() const {
    return bestanden->nameFilters();
}

void frmopslaan::kiestype(int index) {
    if (index < 0)
        return;
    gekozentype = index;
    bestanden->setNameFilters(bestandspatroon(comfilter->itemText(index)));
}

void frmopslaan::mapgekozen(const QModelIndex& index) {
    if (!index.isValid())
        return;
    const QString pad = mappen->filePath(index);
    if (pad == map)
        return;
    if (!zetmap(pad)) {
        // Keep the selection on the folder that is still shown.
        Dir1->setCurrentIndex(mappen->index(map));
    }
}

void frmopslaan::bestandgekozen(const QModelIndex& index) {
    if (!index.isValid() || index.model() != bestanden)
        return;
    txtfile->setText(bestanden->fileName(index));
}

void frmopslaan::ok() {
    hide();
    const QString naam = txtfile->text();
    if (naam.isEmpty())
        return;
    const QString pad = doelpad(map, naam);
    schrijfuitkomst uitkomst;
    switch (kiesactie(naam, gekozentype)) {
    case opslaanactie::exporteren:
        uitkomst = exporteerrtf(pad, werkmapbron ? werkmapbron() : werkmap());
        break;
    case opslaanactie::bewaren:
        uitkomst = bewaarwedstrijd(pad, wedstrijd ? wedstrijd() : competitie());
        break;
    case opslaanactie::geen:
        break;
    }
    if (!uitkomst)
        toonmelding(parentWidget(), uitkomst.fout());
}

} // namespace wp
