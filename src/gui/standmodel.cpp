#include "standmodel.h"

#include <array>

namespace wp {

namespace {
const std::array<QString, standmodel::kolommen>& koppen() {
    static const std::array<QString, standmodel::kolommen> k{
        QStringLiteral("Plaats"),   QStringLiteral("Team"),   QStringLiteral("Gespeeld"),
        QStringLiteral("Gewonnen"), QStringLiteral("Gelijk"), QStringLiteral("Verloren"),
        QStringLiteral("Voor"),     QStringLiteral("Tegen"),  QStringLiteral("Saldo"),
        QStringLiteral("Punten")};
    return k;
}
} // namespace

standmodel::standmodel(QObject* ouder) : QAbstractTableModel(ouder) {}

int standmodel::rowCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : int(stand.size());
}

int standmodel::columnCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : kolommen;
}

QString standmodel::tekst(int rij, int kolom) const {
    if (rij < 0 || rij >= int(stand.size()))
        return {};
    const standregel& r = stand[std::size_t(rij)];
    switch (kolom) {
    case 0:
        return QString::number(r.plaats);
    case 1: {
        QString naam = r.naam;
        while (naam.endsWith(QLatin1Char(' ')))
            naam.chop(1);
        return naam;
    }
    case 2:
        return QString::number(r.gespeeld);
    case 3:
        return QString::number(r.gewonnen);
    case 4:
        return QString::number(r.gelijk);
    case 5:
        return QString::number(r.verloren);
    case 6:
        return QString::number(r.voor);
    case 7:
        return QString::number(r.tegen);
    case 8:
        return QString::number(r.saldo);
    case 9:
        return QString::number(r.punten);
    default:
        return {};
    }
}

QVariant standmodel::data(const QModelIndex& index, int rol) const {
    if (!index.isValid())
        return {};
    if (rol == Qt::DisplayRole)
        return tekst(index.row(), index.column());
    if (rol == Qt::TextAlignmentRole && index.column() != 1)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant standmodel::headerData(int sectie, Qt::Orientation richting, int rol) const {
    if (rol != Qt::DisplayRole || richting != Qt::Horizontal || sectie < 0 || sectie >= kolommen)
        return {};
    return koppen()[std::size_t(sectie)];
}

void standmodel::zet(std::vector<standregel> regels) {
    if (regels.size() == stand.size()) {
        // Same teams, new figures: repaint only, the view keeps its scroll position.
        stand = std::move(regels);
        if (!stand.empty())
            Q_EMIT dataChanged(index(0, 0), index(int(stand.size()) - 1, kolommen - 1));
        return;
    }
    beginResetModel();
    stand = std::move(regels);
    endResetModel();
}

} // namespace wp
