#include "result.h"

#include "besturingen.h"
#include "klembord.h"
#include "schemamodel.h"
#include "twips.h"
#include "vensterregels/indeling.h"
#include "vensterregels/klembordtekst.h"
#include "vensterregels/selectie.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenuBar>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace wp {

namespace {
constexpr int standaardbreedte = 600; // twips, the columns without a width of their own
// The columns' own widths (twips): what they get in proportion when the view is wider or narrower.
constexpr std::array<int, 7> kolomwens{
    standaardbreedte, 650, standaardbreedte, standaardbreedte, standaardbreedte, 1700, 1700};
} // namespace

result::result(const staat& s, QWidget* ouder) : QMainWindow(ouder), gedeeld(s) {
    // Closing discards the window; the next generation makes a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    // Title, system menu, close and maximise: the user can make the window larger, never smaller
    // than it starts.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setObjectName(QStringLiteral("frmresult"));
    setWindowTitle(QStringLiteral("Resultaten"));
    move(twipsnaarpixels(1185), twipsnaarpixels(2985));
    resize(twipsmaat(6345, 4920));
    setMinimumSize(size());

    menprint = menuactie(menuBar(), QStringLiteral("menprint"), QStringLiteral("&Print"));
    mencopy = menuactie(menuBar(), QStringLiteral("mencopy"), QStringLiteral("&Kopieer"));
    mensave = menuactie(menuBar(), QStringLiteral("mensave"), QStringLiteral("&Opslaan"));
    menselect = menuactie(menuBar(), QStringLiteral("menselect"), QStringLiteral("&Selecteren"));
    menalles = menuactie(menuBar(), QStringLiteral("menalles"), QStringLiteral("&Selecteer alles"));

    model_ = new schemamodel(this);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("result"));
    grid_->setModel(model_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One rectangle of cells at a time, as the grid's clip format describes a rectangle.
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid_->setWordWrap(false);
    // A name too wide for its column ends in "…" (the model shows names without their padding).
    grid_->setTextElideMode(Qt::ElideRight);
    grid_->setCornerButtonEnabled(false);
    vasterijen(grid_, 4);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid_->horizontalHeader()->setHighlightSections(false);
    grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The standard width: narrow enough that both team columns show without scrolling.
    grid_->horizontalHeader()->setDefaultSectionSize(twipsnaarpixels(standaardbreedte));
    grid_->setColumnWidth(1, twipsnaarpixels(650));
    grid_->setColumnWidth(5, twipsnaarpixels(1700));
    grid_->setColumnWidth(6, twipsnaarpixels(1700));
    setCentralWidget(grid_);
    // The columns fill the view's width whenever it changes (the window's size, a scroll bar).
    grid_->viewport()->installEventFilter(this);

    connect(menprint, &QAction::triggered, this, &result::printgevraagd);
    connect(mencopy, &QAction::triggered, this, &result::kopieer);
    // Ctrl+C copies in the grid's clip format too, not the view's single-cell copy.
    mencopy->setShortcut(QKeySequence::Copy);
    connect(mensave, &QAction::triggered, this, &result::opslaangevraagd);
    connect(menselect, &QAction::triggered, this, &result::selecterengevraagd);
    connect(menalles, &QAction::triggered, this, &result::selecteeralles);
}

result::~result() = default;

bool result::eventFilter(QObject* object, QEvent* e) {
    if (object == grid_->viewport() && e->type() == QEvent::Resize)
        paskolommen();
    return QMainWindow::eventFilter(object, e);
}

void result::paskolommen() {
    const QHeaderView* kop = grid_->horizontalHeader();
    const int marge = 2 * kop->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kop) + 2;
    std::vector<int> wens, minimum;
    for (int k = 0; k < schemamodel::kolommen; ++k) {
        wens.push_back(twipsnaarpixels(kolomwens[std::size_t(k)]));
        const QString tekst = model_->headerData(k, Qt::Horizontal).toString();
        minimum.push_back(kop->fontMetrics().horizontalAdvance(tekst) + marge);
    }
    const std::vector<int> maat = passendekolommen(wens, minimum, grid_->viewport()->width());
    for (int k = 0; k < schemamodel::kolommen; ++k)
        grid_->setColumnWidth(k, maat[std::size_t(k)]);
}

void result::leeg() {
    model_->leeg();
}

void result::resultaatregel(const schemarij& rij) {
    model_->voegtoe(rij);
}

void result::vul(const schematabel& rijen) {
    model_->vervang(rijen);
}

void result::toonselectie(selectiekolom kolom, const QString& waarde) {
    if (!gedeeld.schema) {
        model_->leeg();
        return;
    }
    const schematabel& schema = *gedeeld.schema;
    // The final round's rows follow the pool rows of the same generation.
    const std::size_t eindronde =
        gedeeld.avond.schema() && gedeeld.avond.schema()->rijen.size() == schema.size()
            ? poulewedstrijden(*gedeeld.avond.schema())
            : schema.size();
    const std::vector<std::size_t> gekozen = selectie(schema, int(kolom), waarde, eindronde);
    std::vector<schemarij> rijen;
    rijen.reserve(gekozen.size());
    for (std::size_t i : gekozen)
        rijen.push_back(schema[i]);
    model_->vervang(std::move(rijen));
}

int result::rijtal() const {
    return model_->getoond() + 2;
}

std::vector<std::array<QString, 7>> result::printrijen() const {
    std::vector<std::array<QString, 7>> uit;
    uit.reserve(std::size_t(model_->getoond()) + 1);
    uit.push_back(schemakoppen());
    const auto& rijen = model_->getoonderijen();
    uit.insert(uit.end(), rijen.begin(), rijen.end());
    return uit;
}

QString result::selectietekst() const {
    // The bounding rectangle of the selected ranges; without a selection the current cell alone.
    int boven = -1, onder = -1, links = -1, rechts = -1;
    const QItemSelection gekozen = grid_->selectionModel()->selection();
    for (const QItemSelectionRange& r : gekozen) {
        if (!r.isValid())
            continue;
        boven = boven < 0 ? r.top() : std::min(boven, r.top());
        onder = std::max(onder, r.bottom());
        links = links < 0 ? r.left() : std::min(links, r.left());
        rechts = std::max(rechts, r.right());
    }
    if (boven < 0) {
        const QModelIndex huidig = grid_->currentIndex();
        if (!huidig.isValid())
            return {};
        boven = onder = huidig.row();
        links = rechts = huidig.column();
    }
    return kliptekst(model_->getoonderijen(), {boven, onder, links, rechts});
}

void result::kopieer() {
    zetklembord(selectietekst());
}

void result::selecteeralles() {
    toonselectie(selectiekolom::alles, QStringLiteral("0"));
    const QModelIndex begin = model_->index(0, 0);
    const QModelIndex eind = model_->index(model_->rowCount() - 1, schemamodel::kolommen - 1);
    grid_->selectionModel()->setCurrentIndex(begin, QItemSelectionModel::NoUpdate);
    grid_->selectionModel()->select(QItemSelection(begin, eind), QItemSelectionModel::ClearAndSelect);
}

} // namespace wp
