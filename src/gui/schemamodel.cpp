#include "schemamodel.h"

#include "basis/tekst.h"

namespace wp {

schemamodel::schemamodel(QObject* ouder) : QAbstractTableModel(ouder) {}

int schemamodel::rowCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : int(getoonderijen_.size()) + 1;
}

int schemamodel::columnCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : kolommen;
}

QString schemamodel::tekst(int rij, int kolom) const {
    if (rij < 0 || rij >= int(getoonderijen_.size()) || kolom < 0 || kolom >= kolommen)
        return {};
    return getoonderijen_[std::size_t(rij)][std::size_t(kolom)];
}

QVariant schemamodel::data(const QModelIndex& index, int rol) const {
    // A team's whole name as the tooltip of a cell too narrow for it.
    if (index.isValid() && rol == Qt::ToolTipRole && (index.column() == 5 || index.column() == 6))
        return tekst(index.row(), index.column()).trimmed();
    if (!index.isValid() || (rol != Qt::DisplayRole && rol != Qt::EditRole))
        return {};
    // A name is shown without the blanks that pad it to its field, so one too wide for its
    // column ends in "…"; the stored text keeps them.
    if (rol == Qt::DisplayRole && (index.column() == 5 || index.column() == 6))
        return kaal(tekst(index.row(), index.column()));
    return tekst(index.row(), index.column());
}

QVariant schemamodel::headerData(int sectie, Qt::Orientation richting, int rol) const {
    if (rol != Qt::DisplayRole)
        return {};
    if (richting == Qt::Horizontal)
        return koptekst(sectie);
    return QVariant();
}

Qt::ItemFlags schemamodel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QString schemamodel::koptekst(int kolom) {
    return kolom >= 0 && kolom < kolommen ? schemakoppen()[std::size_t(kolom)] : QString();
}

void schemamodel::leeg() {
    beginResetModel();
    getoonderijen_.clear();
    endResetModel();
}

void schemamodel::voegtoe(const schemarij& rij) {
    // The new row takes the place of the empty row, which moves down by one.
    const int plek = int(getoonderijen_.size());
    beginInsertRows(QModelIndex(), plek, plek);
    getoonderijen_.push_back(rij);
    endInsertRows();
}

void schemamodel::vervang(std::vector<schemarij> nieuw) {
    beginResetModel();
    getoonderijen_ = std::move(nieuw);
    endResetModel();
}

} // namespace wp
