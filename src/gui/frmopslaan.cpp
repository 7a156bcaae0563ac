#include "frmopslaan.h"

#include "bestanden/wedstrijdbestand.h"
#include "besturingen.h"
#include "melding.h"
#include "uitvoer/rtfexport.h"
#include "vensterregels/opslaankeuze.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

namespace wp {

namespace {
bool leesbaar(const QString& pad) {
    const QFileInfo f(pad);
    return f.isDir() && f.isReadable() && f.isExecutable();
}
} // namespace

frmopslaan::frmopslaan(wedstrijdfunctie w, werkmapfunctie m, const QString& beginmap, QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), wedstrijd(std::move(w)),
      werkmapbron(std::move(m)) {
    vastvenster(this, QStringLiteral("frmopslaan"), QStringLiteral("Opslaan als"), {2250, 1500, 5085, 4230});
    setModal(false);
    maakbesturingen();
    richtbestandenin();
    richtmappenin();
    richttypein();
    verbind();
    // The folder asked for, or the home folder where that one cannot be read.
    const QString begin = beginmap.isEmpty() ? QDir::currentPath() : beginmap;
    if (!zetmap(begin))
        zetmap(QDir::homePath());
}

void frmopslaan::maakbesturingen() {
    // In focus order: name, files, folders, type, then the buttons left to right.
    bouw({
        {maak(lblmap, this), QStringLiteral("lblmap"), {}, {480, 60, 4095, 255}},
        {maak(txtfile, this), QStringLiteral("txtfile"), {}, {480, 360, 4095, 285}},
        {maak(File1, this), QStringLiteral("File1"), {}, {480, 720, 2175, 1785}},
        {maak(Dir1, this), QStringLiteral("Dir1"), {}, {2760, 720, 1815, 1830}},
        {maak(comfilter, this), QStringLiteral("comfilter"), {}, {480, 3000, 4095, 300}},
        {maak(chkcsvruw, this),
         QStringLiteral("chkcsvruw"),
         QStringLiteral("CSV: namen precies zoals getypt, ook formules"),
         {480, 2640, 4095, 255}},
        {maak(comannuleren, this),
         QStringLiteral("comannuleren"),
         QStringLiteral("Annuleren"),
         {480, 3480, 1935, 375}},
        {maak(comok, this), QStringLiteral("comok"), QStringLiteral("OK"), {2640, 3480, 1935, 375}},
    });
}

void frmopslaan::richtbestandenin() {
    bestandsmodel_ = new QFileSystemModel(this);
    bestandsmodel_->setFilter(QDir::Files);
    bestandsmodel_->setNameFilterDisables(false); // hide what does not match, as a file list does
    bestandsmodel_->setNameFilters(bestandspatroon(opslaantypen().first()));
    File1->setModel(bestandsmodel_);
    File1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    File1->setSelectionMode(QAbstractItemView::SingleSelection);
}

void frmopslaan::richtmappenin() {
    // The folders of the whole tree, the current one opened and selected: the folder list shows
    // where the user is and lets him go up or down with one click.
    mappen = new QFileSystemModel(this);
    mappen->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    mappen->setRootPath(QDir::rootPath());
    Dir1->setModel(mappen);
    Dir1->setRootIndex(mappen->index(QDir::rootPath()));
    for (int k = 1; k < mappen->columnCount(); ++k)
        Dir1->hideColumn(k);
    Dir1->setHeaderHidden(true);
    Dir1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Dir1->setSelectionMode(QAbstractItemView::SingleSelection);
    Dir1->setIndentation(8);
    // The tree fills in the background: folders arriving above the current one push it down,
    // so it is brought back into view each time a folder on its path has been read.
    connect(mappen, &QFileSystemModel::directoryLoaded, this, [this](const QString& pad) {
        if (huidigemap_ == pad ||
            huidigemap_.startsWith(pad.endsWith(QLatin1Char('/')) ? pad : pad + QLatin1Char('/')))
            toonhuidigemap();
    });
}

void frmopslaan::richttypein() {
    comfilter->setEditable(true);
    comfilter->setInsertPolicy(QComboBox::NoInsert);
    comfilter->addItems(opslaantypen());
    comfilter->setCurrentIndex(0);
    // The entry field made by setEditable joins the focus chain where the type list stands.
    setTabOrder(comfilter->lineEdit(), chkcsvruw);
    setTabOrder(chkcsvruw, comannuleren);
    setTabOrder(comannuleren, comok);
}

void frmopslaan::verbind() {
    connect(comfilter, &QComboBox::activated, this, &frmopslaan::kiestype);
    // Typed text is no type: the pattern stays and only a typed extension decides "OK".
    connect(comfilter->lineEdit(), &QLineEdit::textEdited, this, [this] { type_ = -1; });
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
    // Enter in the name box saves; without this the first button, "Annuleren", would take it.
    comok->setDefault(true);
    Dir1->installEventFilter(this);
    File1->installEventFilter(this);
    connect(comannuleren, &QPushButton::clicked, this, &QWidget::hide);
    connect(comok, &QPushButton::clicked, this, &frmopslaan::ok);
}

bool frmopslaan::zetmap(const QString& pad) {
    return zetmap(pad, true);
}

bool frmopslaan::zetmap(const QString& pad, bool midden) {
    const QString schoon = QDir::cleanPath(QFileInfo(pad).absoluteFilePath());
    if (!leesbaar(schoon)) {
        toonmelding(
            this, QStringLiteral("De map %1 kan niet gelezen worden.").arg(QDir::toNativeSeparators(schoon)));
        return false;
    }
    huidigemap_ = schoon;
    centreren = midden;
    File1->clearSelection();
    File1->setRootIndex(bestandsmodel_->setRootPath(huidigemap_));
    const QModelIndex m = mappen->index(huidigemap_);
    for (QModelIndex ouder = m.parent(); ouder.isValid(); ouder = ouder.parent())
        Dir1->expand(ouder);
    Dir1->expand(m);
    Dir1->setCurrentIndex(m);
    const QString volledig = QDir::toNativeSeparators(huidigemap_);
    lblmap->setText(QFontMetrics(lblmap->font()).elidedText(volledig, Qt::ElideMiddle, lblmap->width()));
    lblmap->setToolTip(volledig);
    toonhuidigemap();
    return true;
}

void frmopslaan::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    centreren = true;
    toonhuidigemap();
}

bool frmopslaan::eventFilter(QObject* object, QEvent* e) {
    if (e->type() == QEvent::KeyPress && (object == Dir1 || object == File1)) {
        const int toets = static_cast<QKeyEvent*>(e)->key();
        if (toets == Qt::Key_Return || toets == Qt::Key_Enter) {
            if (object == Dir1)
                mapgekozen(Dir1->currentIndex());
            else
                bestandgekozen(File1->currentIndex());
            return true;
        }
    }
    return QDialog::eventFilter(object, e);
}

void frmopslaan::toonhuidigemap() {
    // Queued: the tree lays out rows just added only when control returns to the event loop.
    QTimer::singleShot(0, this, [this] {
        const QModelIndex m = mappen->index(huidigemap_);
        if (m.isValid())
            Dir1->scrollTo(m, centreren ? QAbstractItemView::PositionAtCenter
                                        : QAbstractItemView::EnsureVisible);
    });
}

QStringList frmopslaan::patroon() const {
    return bestandsmodel_->nameFilters();
}

void frmopslaan::kiestype(int index) {
    if (index < 0)
        return;
    type_ = index;
    bestandsmodel_->setNameFilters(bestandspatroon(comfilter->itemText(index)));
}

void frmopslaan::mapgekozen(const QModelIndex& index) {
    if (!index.isValid())
        return;
    const QString pad = mappen->filePath(index);
    if (pad == huidigemap_)
        return;
    if (!zetmap(pad, false)) {
        // Keep the selection on the folder that is still shown.
        Dir1->setCurrentIndex(mappen->index(huidigemap_));
    }
}

void frmopslaan::bestandgekozen(const QModelIndex& index) {
    if (!index.isValid() || index.model() != bestandsmodel_)
        return;
    txtfile->setText(bestandsmodel_->fileName(index));
}

void frmopslaan::ok() {
    hide();
    const QString naam = txtfile->text();
    if (naam.isEmpty())
        return;
    const QString pad = doelpad(huidigemap_, naam);
    schrijfuitkomst uitkomst;
    switch (kiesactie(naam, type_)) {
    case opslaanactie::exporteren:
        uitkomst = exporteerrtf(pad, werkmapbron ? werkmapbron() : werkmap());
        break;
    case opslaanactie::bewaren:
        uitkomst = bewaarwedstrijd(pad, wedstrijd ? wedstrijd() : competitie());
        break;
    case opslaanactie::toernooi:
        if (toernooibewaarder)
            uitkomst = toernooibewaarder(toernooidoelpad(huidigemap_, naam));
        break;
    case opslaanactie::csv:
        if (csvbewaarder)
            uitkomst = csvbewaarder(csvdoelpad(huidigemap_, naam),
                                    chkcsvruw->isChecked() ? csvvorm::ruw : csvvorm::beschermd);
        break;
    case opslaanactie::excel:
        if (excelbewaarder)
            uitkomst = excelbewaarder(xlsxdoelpad(huidigemap_, naam));
        break;
    case opslaanactie::geen:
        break;
    }
    if (!uitkomst)
        toonmelding(parentWidget(), uitkomst.fout());
}

} // namespace wp
