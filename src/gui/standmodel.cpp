#include "standmodel.h"
#include "basis/tekst.h"

#include <array>

namespace wp {

namespace {
const std::array<QString, standmodel::kolommen>& koppen() {
    static const std::array<QString, standmodel::kolommen> k{
        QStringLiteral("Plaats"),   QStringLiteral("Team"),        QStringLiteral("Gespeeld"),
        QStringLiteral("Gewonnen"), QStringLiteral("Gelijk"),      QStringLiteral("Verloren"),
        QStringLiteral("Voor"),     QStringLiteral("Tegen"),       QStringLiteral("Saldo"),
        QStringLiteral("Punten"),   QStringLiteral("Beslist door")};
    return k;
}
} // namespace

standmodel::standmodel(QObject* ouder) : QAbstractTableModel(ouder) {}

int standmodel::rowCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : int(regels_.size());
}

int standmodel::columnCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : kolommen;
}

QString standmodel::tekst(int rij, int kolom) const {
    if (rij < 0 || rij >= int(regels_.size()))
        return {};
    const standregel& r = regels_[std::size_t(rij)];
    if (kolom == beslistkolom)
        return r.beslistdoor;
    if (kolom == 1) {
        return kaal(r.naam) + teruggetrokkenmerk(r);
    }
    // Every other column is a figure of the line.
    static constexpr std::array<int standregel::*, kolommen> getallen{&standregel::plaats,
                                                                      nullptr,
                                                                      &standregel::gespeeld,
                                                                      &standregel::gewonnen,
                                                                      &standregel::gelijk,
                                                                      &standregel::verloren,
                                                                      &standregel::voor,
                                                                      &standregel::tegen,
                                                                      &standregel::saldo,
                                                                      &standregel::punten,
                                                                      nullptr};
    if (kolom < 0 || kolom >= kolommen)
        return {};
    return QString::number(r.*getallen[std::size_t(kolom)]);
}

QVariant standmodel::data(const QModelIndex& index, int rol) const {
    if (!index.isValid())
        return {};
    if (rol == Qt::DisplayRole)
        return tekst(index.row(), index.column());
    if (rol == Qt::TextAlignmentRole && index.column() != 1 && index.column() != beslistkolom)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant standmodel::headerData(int sectie, Qt::Orientation richting, int rol) const {
    if (rol != Qt::DisplayRole || richting != Qt::Horizontal || sectie < 0 || sectie >= kolommen)
        return {};
    return koppen()[std::size_t(sectie)];
}

void standmodel::zet(std::vector<standregel> regels) {
    if (regels.size() == regels_.size()) {
        // Same teams, new figures: repaint only, the view keeps its scroll position.
        regels_ = std::move(regels);
        if (!regels_.empty())
            Q_EMIT dataChanged(index(0, 0), index(int(regels_.size()) - 1, kolommen - 1));
        return;
    }
    beginResetModel();
    regels_ = std::move(regels);
    endResetModel();
}

} // namespace wp
